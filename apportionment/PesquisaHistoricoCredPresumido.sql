--#include HistoricoIcmsPesquisa
 order by h.descricao
