--#include RegistroC120
 order by e.tipo_di, e.numero_di collate "C"
