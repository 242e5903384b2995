-- The ST apportionments of the state (or without state) for the period's month, each with a
-- row of zeros; a state without one still gets a line of zeros.
--#include ApuracoesStE210
z as (select id_apuracao_icms, id_apuracao_icms_st, valor_saida, devolucao_st, saldo_credor_periodo_anterior,
             saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar, aj_deb, aj_cred from a
      union all
      select null, null, 0, 0, 0, 0, 0, 0, 0, 0, 0
       where not exists (select 1 from a))
select /*PRG# 8424*/ 'E210' reg, '1' ind_mov_st,
       replace(to_char(trunc(sum(coalesce(saldo_credor_periodo_anterior, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_st,
       replace(to_char(trunc(sum(devolucao_st), 2), 'FM9999999999999990.00'), '.', ',') vl_devol_st,
       '0,00' vl_ressarc_st,
       replace(to_char(trunc(sum(coalesce(aj_cred, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_st,
--#include SaldosStE210
