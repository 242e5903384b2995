select /*PRG# 8819*/ 'E200' reg,
--#include ApuracoesStE200
 order by s.uf collate "C", s.id_apuracao_icms_st
