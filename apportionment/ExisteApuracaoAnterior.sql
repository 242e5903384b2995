-- An earlier open period of the company, main or partial.
--#include ApuracaoAnteriorAberta
   and a.data_final < :data_inicial
   and a.data_fechamento is null
