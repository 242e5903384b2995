-- An earlier period closed after this one was last computed.
--#include ApuracaoAnteriorAberta
   and a.data_final < :data_inicial
   and a.data_fechamento > :data_apuracao
