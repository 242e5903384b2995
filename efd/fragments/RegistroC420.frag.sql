--#include TotalizadoresC420
 order by t.codigo_totalizador collate "C"
