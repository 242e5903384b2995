-- IPI per CFOP and CST of the period's documents that are not cancelled: each document's total
-- counted once per CFOP and CST it has IPI items of; plain numbers.
with i as (
  select n.id_nota_fiscal, i.codigo_natureza_operacao cfop, i.cst_ipi, n.valor_total, i.base_calculo_ipi, i.valor_ipi
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and coalesce(n.situacao, ' ') <> 'C' and i.valor_ipi > 0
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select n.id_nota_fiscal, i.codigo_natureza_operacao, i.cst_ipi, n.valor_total, i.base_calculo_ipi, i.valor_ipi
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and coalesce(n.situacao, ' ') <> 'C' and i.valor_ipi > 0
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
),
por_documento as (
  select trim(to_char(trunc(i.cfop), '0000')) cfop, trim(to_char(i.cst_ipi, '00')) cst_ipi,
         trunc(coalesce(i.valor_total, 0), 2) vl_cont,
         trunc(sum(coalesce(i.base_calculo_ipi, 0)), 2) vl_bc, trunc(sum(coalesce(i.valor_ipi, 0)), 2) vl_ipi
    from i
   group by i.id_nota_fiscal, trim(to_char(trunc(i.cfop), '0000')), trim(to_char(i.cst_ipi, '00')), i.valor_total
)
select /*PRG# 8819*/ 'E510' reg, d.cfop, d.cst_ipi,
       sum(d.vl_cont) vl_cont_ipi, sum(d.vl_bc) vl_bc_ipi, sum(d.vl_ipi) vl_ipi
  from por_documento d
 group by d.cfop, d.cst_ipi
 order by d.cfop, d.cst_ipi
