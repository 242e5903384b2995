-- The items of the reduction's documents that are neither cancelled nor denied, per CST, CFOP
-- and ICMS rate; complements of origin "A" count their base less the reduction.
with i as (
  select i.*, n.origem, coalesce(c.nota_complemento, 0) complemento
    from tresk_fis.reducao_z z
    join tresk_fin.pdv p on p.sequencial_pdv = z.sequencial_pdv
    join tresk_mat.nota_saida ns on ns.serie = p.serie_nota and ns.data_emissao = z.data
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = ns.id_nota_fiscal and n.tipo_documento = 1
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
   where z.id_reducao_z = :id_reducao_z
     and c.efd_registroc400 = 1 and c.livro_fiscal = 1
     and case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end not in ('02', '03', '04', '05')
)
select /*PRG# 8819*/ 'C490' reg,
       trim(to_char(i.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(i.codigo_natureza_operacao), '0000')) cfop,
       replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(round(round(coalesce(i.total_item, 0) + coalesce(i.valor_frete, 0) + coalesce(i.valor_seguro, 0)
                                       + coalesce(i.valor_icms_st, 0) + coalesce(i.valor_ipi, 0)
                                       + coalesce(i.despesas_acessorias, 0), 2) - coalesce(i.valor_desconto, 0), 2)),
                       'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)
                                 - case when i.complemento <> 0 and i.origem = 'A'
                                        then round(coalesce(i.base_calculo_icms, 0) * coalesce(i.aliquota_reducao_icms, 0) / 100, 2)
                                        else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms
  from i
 group by trim(to_char(i.cst_icms, '000')), trim(to_char(trunc(i.codigo_natureza_operacao), '0000')),
          coalesce(i.aliquota_icms, 0)
