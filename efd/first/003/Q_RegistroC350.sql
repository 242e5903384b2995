-- Consumer invoices one by one: documents not cancelled with counted items.
select /*PRG# 8424*/ 'C350' reg, substr(n.serie, 1, 3) ser, cast(n.numero_documento as text) num_doc,
       to_char(n.data_emissao, 'DDMMYYYY') dt_doc,
       tresk.cnpj_do_campo(n.cnpj_cpf_dest, coalesce(n.tipo_dest, e.tipo_entidade)) cnpj_cpj,
       replace(to_char(trunc(n.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_merc,
       replace(to_char(trunc(n.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       replace(to_char(trunc(n.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       replace(to_char(trunc(coalesce(n.valor_pis, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(coalesce(n.valor_cofins, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       n.id_nota_fiscal
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  -- the buyer's person type: the invoice's, else its entity's
  left join tresk_ven.entidade e on e.id_entidade = n.id_entidade_dest
 where n.tipo_documento = 1 and c.efd_registroc350 = 1 and c.livro_fiscal = 1 and n.situacao <> 'C'
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
   and exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal
                  and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0)
