-- Consumption of a production by a third party: the raw materials of the produced product
-- sent for processing under its schedule, at the product's yield, per day and item; the first
-- line of each day takes up the difference to the produced quantity.
with produzido as (
  select p.codigo_material, p.id_grupo,
         coalesce(nullif(p.rendimento_composto, 0), p.rendimento_padrao, 0) / 100 fator
    from tresk_ven.produto p
   where p.codigo_produto = cast(:CODIGO_PRODUTO as text)
),
consumo as (
  select nf.data_saida_entrada dt_cons, pi.codigo_produto, sum(it.quantidade * k.fator) qtd
    from produzido k
    join tresk_pcp.grupo g on g.id_grupo = k.id_grupo
    join tresk_pcp.familia_materia_prima fm on fm.id_familia = g.id_familia and fm.codigo_material = k.codigo_material
    join tresk_pcp.grupo_materia_prima gm on gm.id_grupo = g.id_grupo
    join tresk_ven.produto pi on pi.sequencial_produto = gm.sequencial_produto
    join tresk_mat.material mi on mi.codigo_material = pi.codigo_material
    join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = mi.id_tipo_item_efd
    join tresk_pcp.tabela_pcp_rem_beneficiamento rb on rb.id_tabela_pcp = :ID_TABELA_PCP
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = rb.sequencial_nota_saida
    join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal
    join tresk_nfe.item_nota it on it.id_nota_fiscal = nf.id_nota_fiscal and it.codigo_produto = pi.codigo_produto
   where ns.codigo_empresa = :codigo_empresa
     and nf.data_saida_entrada between cast(:data_inicial as date) and cast(:data_final as date)
     and t.codigo_tipo_efd in ('00', '01', '02', '03', '04', '05', '06', '10')
   group by nf.data_saida_entrada, pi.codigo_produto
),
ajustado as (
  select c.dt_cons, c.codigo_produto,
         c.qtd + case when row_number() over (partition by c.dt_cons) = 1
                      then cast(:QUANTIDADE as numeric) - sum(c.qtd) over () else 0 end qtd
    from consumo c
)
select /*PRG# 8819*/ 'K255' reg,
       to_char(a.dt_cons, 'ddmmyyyy') dt_cons,
       left(a.codigo_produto, 60) cod_item,
       replace(to_char(round(a.qtd, 3), 'fm9999999999999990.000'), '.', ',') qtd,
       ' ' cod_ins_subst
  from ajustado a
