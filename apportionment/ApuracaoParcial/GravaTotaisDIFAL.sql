-- Totals of a partial period's DIFAL row, with its payment data as they stand (empty stays empty).
update tresk_fis.apuracao_difal
--#include GravaTotaisSaldos
       deducao = :p_valor_deducao, valor_devolucao_difal = :p_valor_devolucao_difal,
       id_tabela_obrigacao_icms = :p_id_tabela_obrigacao_icms, codigo_receita_efd = :p_codigo_receita_efd,
       data_vencimento_recolher = :p_data_vencimento_recolher
 where id_apuracao_difal = :p_id_apuracao_difal
