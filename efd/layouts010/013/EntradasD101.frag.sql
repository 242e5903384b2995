-- The received documents, their two shares the other way round.
union all
select 'D101',
       replace(to_char(trunc(coalesce(v.valor_combate_pobreza_total, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(v.valor_icms_inter_rem_total, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(v.valor_icms_inter_destino_total, 2), 'FM9999999999999990.00'), '.', ','),
       1, v.numero_item, v.id_item_nota
  from tresk_fis.v_nota_entrada_icms v
 where v.id_nota_fiscal = :id_nota_fiscal
   and coalesce(v.situacao_nfe, ' ') not in ('C', 'G')
   and v.modelo in ('07', '57')
   and v.valor_icms_inter_destino_total > 0
   and v.aliq_icms_interna_uf_destino > 0
   and v.uf <> v.uf_empresa
