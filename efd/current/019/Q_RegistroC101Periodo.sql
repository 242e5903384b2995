-- C101 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC101 gives them for it alone.
-- Only documents with an item under the destination state's internal rate can qualify: they are
-- found first (a few rows of the copies' index) and only their rows read.
select 'C101' reg,
       replace(to_char(trunc(x.fcp, 2), 'FM9999999999999990.00'), '.', ',') vl_fcp_uf_dest,
       replace(to_char(trunc(x.destino, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_dest,
       replace(to_char(trunc(x.remetente, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_uf_rem,
       x.efd_ordem
  from (select distinct d.efd_ordem, v.fcp, v.destino, v.remetente
          from (select s.id_nota_fiscal from pg_temp.efd_nota_saida s where s.aliq_icms_interna_uf_destino > 0
                union
                select e.id_nota_fiscal from pg_temp.efd_nota_entrada e where e.aliq_icms_interna_uf_destino > 0) k
          join pg_temp.efd_c100 d on d.id_nota_fiscal = k.id_nota_fiscal
         cross join lateral (
                select 0 lado, s.vlr_combate_pobreza_tot fcp, s.vlr_icms_inter_uf_destino_tot destino,
                       s.vr_icms_inter_uf_rem_tot remetente
                  from pg_temp.efd_nota_saida s
                 where s.id_nota_fiscal = k.id_nota_fiscal
                   and coalesce(s.situacao_nfe, ' ') not in ('C', 'G')
                   and s.tipo_documento = 1
                   and s.vlr_icms_inter_uf_destino_tot > 0
                   and s.aliq_icms_interna_uf_destino > 0
                   and s.uf <> s.uf_empresa
                union all
                -- entries: the two states' shares change places
                select 1, e.valor_combate_pobreza_total, e.valor_icms_inter_rem_total,
                       e.valor_icms_inter_destino_total
                  from pg_temp.efd_nota_entrada e
                 where e.id_nota_fiscal = k.id_nota_fiscal
                   and coalesce(e.situacao_nfe, ' ') not in ('C', 'G')
                   and e.tipo_documento = 0
                   and e.valor_icms_inter_destino_total > 0
                   and e.aliq_icms_interna_uf_destino > 0
                   and e.uf <> e.uf_empresa) v) x
 order by x.efd_ordem, 2, 3, 4
