select 'E210' reg,
       '1' ind_mov_st,
       replace(to_char(trunc(coalesce(s.saldo_credor_periodo_anterior, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_st,
       replace(to_char(trunc(coalesce(s.valor_devolucao_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_devol_st,
       '0,00' vl_ressarc_st,
       replace(to_char(trunc(aj.creditos + coalesce(s.estorno_debito, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_st,
       '0,00' vl_aj_creditos_st,
       replace(to_char(trunc(coalesce(s.valor_saida, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_retencao_st,
       replace(to_char(trunc(aj.debitos + coalesce(s.estorno_credito, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_st,
       '0,00' vl_aj_debitos_st,
       replace(to_char(trunc(coalesce(s.saldo_devedor, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_st,
       replace(to_char(trunc(coalesce(s.deducao, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_st,
       replace(to_char(trunc(greatest(coalesce(s.imposto_recolher, 0), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recol_st,
       replace(to_char(trunc(coalesce(s.saldo_credor_transportar, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_st_transportar,
--#include DebitosEspeciaisStE210
       s.id_apuracao_icms_st
  from tresk_fis.apuracao_icms_st s
 cross join lateral (
       select coalesce(sum(i.valor) filter (where h.tipo = 'C' and h.estorno = 0), 0) creditos,
              coalesce(sum(i.valor) filter (where h.tipo = 'D' and h.estorno = 0
                                              and coalesce(h.extra_apuracao, 0) = 0), 0) debitos
         from tresk_fis.apuracao_icms_st_item i
         join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
        where i.id_apuracao_icms_st = s.id_apuracao_icms_st) aj
 where s.id_apuracao_icms_st = :id_apuracao_icms_st
