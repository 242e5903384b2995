-- Consumer-invoice summaries: per series and issue date, documents not cancelled with counted items.
select /*PRG# 8424*/ 'C300' reg, '02' cod_mod, n.serie ser,
       cast(min(n.numero_documento) as text) num_doc_ini,
       cast(max(n.numero_documento) as text) num_doc_fin,
       to_char(n.data_emissao, 'DDMMYYYY') dt_doc,
       replace(to_char(trunc(sum(n.valor_total), 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       replace(to_char(trunc(coalesce(sum(n.valor_pis), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(coalesce(sum(n.valor_cofins), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
 where n.tipo_documento = 1 and c.efd_registroc300 = 1 and c.livro_fiscal = 1 and n.situacao <> 'C'
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
   and exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal
                  and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0)
 group by n.serie, n.data_emissao
