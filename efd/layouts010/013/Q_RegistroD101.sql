-- Interstate transport to a final consumer, per item row: the poverty fund and the shares of the
-- destination and the sender state (an entry holds the two shares the other way round).
select 'D101' reg,
       replace(to_char(trunc(coalesce(v.vlr_combate_pobreza_tot, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_fcp_uf_dest,
       replace(to_char(trunc(v.vlr_icms_inter_uf_destino_tot, 2), 'FM9999999999999990.00'), '.', ',') vl_idms_uf_dest,
       replace(to_char(trunc(coalesce(v.vr_icms_inter_uf_rem_tot, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_idms_uf_rem,
       0 ordem, v.numero_item, v.id_item_nota
  from tresk_fis.v_nota_saida_icms v
 where v.id_nota_fiscal = :id_nota_fiscal
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
   and v.modelo in ('07', '57')
   and v.vlr_icms_inter_uf_destino_tot > 0
   and v.aliq_icms_interna_uf_destino > 0
   and v.uf <> v.uf_empresa
--#include EntradasD101
 order by 5, 6, 7
