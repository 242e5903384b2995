-- IPI items of the period: entries first, then exits; per CFOP, CST and document total.
with i as (
  select 0 parte, i.codigo_natureza_operacao cfop, i.cst_ipi, coalesce(n.valor_total, 0) vl_cont,
         i.base_calculo_ipi, i.valor_ipi
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and coalesce(n.situacao, ' ') <> 'C' and i.valor_ipi > 0
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and greatest(n.data_saida_entrada, n.data_emissao) between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select 1, i.codigo_natureza_operacao, i.cst_ipi, coalesce(n.valor_total, 0), i.base_calculo_ipi, i.valor_ipi
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and coalesce(n.situacao, ' ') <> 'C' and i.valor_ipi > 0
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
)
select /*PRG# 8424*/ 'E510' reg,
       to_char(trunc(cfop), 'FM0000') cfop,
       lpad(cast(cst_ipi as text), 2, '0') cst_ipi,
       replace(to_char(trunc(vl_cont, 2), 'FM9999999999999990.00'), '.', ',') vl_cont_ipi,
       replace(to_char(trunc(coalesce(sum(base_calculo_ipi), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_ipi,
       replace(to_char(trunc(sum(valor_ipi), 2), 'FM9999999999999990.00'), '.', ',') vl_ipi
  from i
 group by parte, cfop, cst_ipi, vl_cont
 order by parte, cfop, cst_ipi, vl_cont
