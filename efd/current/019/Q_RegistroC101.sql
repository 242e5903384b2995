select 'C101' reg,
       replace(to_char(trunc(x.fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_fcp_uf_dest,
       replace(to_char(trunc(x.destino, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_dest,
       replace(to_char(trunc(x.remetente, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_rem
  from (select distinct s.vlr_combate_pobreza_tot fcp, s.vlr_icms_inter_uf_destino_tot destino,
               s.vr_icms_inter_uf_rem_tot remetente
          from pg_temp.efd_nota_saida s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and coalesce(s.situacao_nfe, ' ') not in ('C', 'G')
           and s.tipo_documento = 1
           and s.vlr_icms_inter_uf_destino_tot > 0
           and s.aliq_icms_interna_uf_destino > 0
           and s.uf <> s.uf_empresa
        union all
        -- entries: the two states' shares change places
        select distinct e.valor_combate_pobreza_total, e.valor_icms_inter_rem_total, e.valor_icms_inter_destino_total
          from pg_temp.efd_nota_entrada e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and coalesce(e.situacao_nfe, ' ') not in ('C', 'G')
           and e.tipo_documento = 0
           and e.valor_icms_inter_destino_total > 0
           and e.aliq_icms_interna_uf_destino > 0
           and e.uf <> e.uf_empresa) x
 order by 2, 3, 4
