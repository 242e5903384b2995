-- The counted items of the summary's number range, per CST, CFOP and rate.
select /*PRG# 8424*/ 'C320' reg,
       lpad(cast(i.cst_icms as text), 3, '0') cst_icms,
       to_char(trunc(i.codigo_natureza_operacao), 'FM0000') cfop,
       replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(case when cast(:cod_ver as text) = '002' then trunc(sum(i.total_item), 2)
                            else sum(round(i.total_item, 2)) end, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(sum(case when coalesce(i.aliquota_reducao_icms, 0) > 0
                                then round(case when cast(:cod_ver as text) = '002' then i.total_item
                                                else round(i.total_item, 2) end * i.aliquota_reducao_icms / 100, 2)
                                else 0 end), 'FM9999999999999990.00'), '.', ',') vl_red_icms,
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
