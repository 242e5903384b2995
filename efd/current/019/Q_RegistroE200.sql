select 'E200' reg,
--#include ApuracoesStE200
 order by s.uf collate "C"
