-- The counted items of the summary's number range, per CST, CFOP and rate.
select /*PRG# 8424*/ 'C320' reg,
--#include AnaliticoIcms590
--#include ReducaoIcms590
       max(case when n.inf_complementares is not null
                then to_char(mod(n.id_nota_fiscal, 1000000), 'FM000000') end) cod_obs,
       max(case when n.inf_complementares is not null then n.id_nota_fiscal end) id_nota_fiscal
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
 where n.tipo_documento = 1 and c.efd_registroc320 = 1 and c.livro_fiscal = 1
   and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
   and n.numero_documento between cast(:doc_inicial as numeric) and cast(:doc_final as numeric)
 group by i.cst_icms, i.codigo_natureza_operacao, trunc(coalesce(i.aliquota_icms, 0), 2)
