-- Interstate sale to a final consumer: the DIFAL and poverty-fund totals of the document.
select 'C101' reg,
       replace(to_char(trunc(coalesce(s.vlr_combate_pobreza_tot, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_fcp_uf_dest,
       replace(to_char(trunc(s.vlr_icms_inter_uf_destino_tot, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_dest,
       replace(to_char(trunc(s.vr_icms_inter_uf_rem_tot, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_rem,
       s.id_nota_fiscal
  from tresk_fis.v_nota_saida_icms s
 where s.id_nota_fiscal = :id_nota_fiscal
   and coalesce(s.situacao_nfe, ' ') not in ('C', 'G')
   and s.tipo_documento = 1
   and s.vlr_icms_inter_uf_destino_tot > 0
   and s.aliq_icms_interna_uf_destino > 0
   and s.uf <> s.uf_empresa
 group by s.id_nota_fiscal, s.vlr_combate_pobreza_tot, s.vlr_icms_inter_uf_destino_tot, s.vr_icms_inter_uf_rem_tot
--#include EntradasC101
