-- C101 of entries: the sender's and the destination's shares change places.
union all
-- entries: the sender's and the destination's shares change places
select 'C101',
       replace(to_char(trunc(e.valor_combate_pobreza_total, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(e.valor_icms_inter_rem_total, 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(e.valor_icms_inter_destino_total, 2), 'FM9999999999999990.00'), '.', ','),
       e.id_nota_fiscal
  from tresk_fis.v_nota_entrada_icms e
 where e.id_nota_fiscal = :id_nota_fiscal
   and coalesce(e.situacao_nfe, ' ') not in ('C', 'G')
   and e.tipo_documento = 0
   and e.valor_icms_inter_destino_total > 0
   and e.aliq_icms_interna_uf_destino > 0
   and e.uf <> e.uf_empresa
 group by e.id_nota_fiscal, e.valor_combate_pobreza_total, e.valor_icms_inter_rem_total, e.valor_icms_inter_destino_total
