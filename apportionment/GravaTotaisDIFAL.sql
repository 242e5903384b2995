update tresk_fis.apuracao_difal
--#include GravaTotaisSaldos
       deducao = :p_valor_deducao,
       valor_devolucao_difal = :p_devolucao_difal
 where id_apuracao_difal = :p_id_apuracao_difal
