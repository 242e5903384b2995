--#include HistoricoIcmsPesquisa
 where h.estorno = 0
   and h.tipo = 'D'
 order by h.descricao
