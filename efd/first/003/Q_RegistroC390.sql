-- Per CST, CFOP and rate of one consumer invoice; reductions as in the analytic lines.
with i as (
  select i.*, n.inf_complementares, n.id_nota_fiscal doc,
         round(case when coalesce(c.nota_complemento, 0) = 1 and n.origem = 'A'
                    then coalesce(i.base_calculo_icms, 0) * coalesce(i.aliquota_reducao_icms, 0) / 100
                    else round(coalesce(i.total_item, 0), 2) * coalesce(i.aliquota_reducao_icms, 0) / 100 end, 2) reducao,
         coalesce(c.nota_complemento, 0) <> 0 and n.origem = 'A' complemento
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
   where n.id_nota_fiscal = :id_nota_fiscal and n.situacao <> 'C'
     and c.efd_registroc390 = 1 and c.livro_fiscal = 1
     and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0
)
select /*PRG# 8424*/ 'C390' reg,
       lpad(cast(i.cst_icms as text), 3, '0') cst_icms,
       to_char(trunc(i.codigo_natureza_operacao), 'FM0000') cfop,
       replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(case when cast(:cod_ver as text) = '002' then trunc(sum(i.total_item), 2)
                            else sum(round(i.total_item, 2)) end, 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)
                                 - case when cast(:cod_ver as text) <> '002' and i.complemento then i.reducao else 0 end), 2),
                       'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(sum(case when cast(:cod_ver as text) <> '002' then i.reducao
                                when coalesce(i.aliquota_reducao_icms, 0) > 0
                                then round(i.total_item * i.aliquota_reducao_icms / 100, 2) else 0 end),
                       'FM9999999999999990.00'), '.', ',') vl_red_bc,
       case when cast(:cod_ver as text) <> '002' and i.inf_complementares is not null
            then to_char(mod(i.doc, 1000000), 'FM000000') end cod_obs,
       case when i.inf_complementares is not null then i.doc end id_nota_fiscal
  from i
 group by i.cst_icms, i.codigo_natureza_operacao, coalesce(i.aliquota_icms, 0), i.inf_complementares, i.doc
