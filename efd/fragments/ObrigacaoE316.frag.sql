       -- what the rows of the state leave to pay, per obligation, due date and revenue code: the
       -- obligation the clerk stored on the row (table 5.4 gives FCP its own), 003 when none, so that
       -- rows storing 003 and rows storing none pay on one line
       coalesce(o.codigo_obrigacao, '003') cod_or,
       replace(to_char(trunc(sum(d.imposto_recolher), 2), 'FM9999999999999990.00'), '.', ',') vl_or,
       to_char(d.data_vencimento_recolher, 'ddmmyyyy') dt_vcto,
--#include CodigoReceitaE316
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       ' ' txt_compl,
       to_char(a.data_final, 'mmyyyy') mes_ref
  from tresk_fis.apuracao_difal d
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = d.id_apuracao_icms
  left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = d.id_tabela_obrigacao_icms
--#include FiltroE316
--#include DevidoE316
--#include OrdemE316
