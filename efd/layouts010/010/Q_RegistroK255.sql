-- Inputs of a K250 line: what the company sent for the schedule's processing in the period,
-- of the components of the K250 product, times the product's yield; the first line of each
-- day takes what the K250 quantity leaves over the sum of all lines.
with k250 as (
  select p.sequencial_produto, p.id_grupo, gr.id_familia,
         case when coalesce(p.rendimento_composto, 0) = 0 then p.rendimento_padrao
              else p.rendimento_composto end / 100 rendimento
    from tresk_ven.produto p
    join tresk_pcp.grupo gr on gr.id_grupo = p.id_grupo
   where p.codigo_produto = cast(:codigo_produto as text)
),
itens as (
  select n.data_saida_entrada dt_cons, it.codigo_produto,
         sum(it.quantidade * k.rendimento) qtd
    from tresk_pcp.tabela_pcp_rem_beneficiamento rm
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = rm.sequencial_nota_saida
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = ns.id_nota_fiscal
    join tresk_nfe.item_nota it on it.id_nota_fiscal = n.id_nota_fiscal
    join tresk_ven.produto pc on pc.codigo_produto = it.codigo_produto
    join tresk_mat.material m on m.codigo_material = pc.codigo_material
    join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    cross join k250 k
   where rm.id_tabela_pcp = :id_tabela_pcp
     and ns.codigo_empresa = :codigo_empresa
     and n.data_saida_entrada between :data_inicial and :data_final
     and t.codigo_tipo_efd in ('00', '01', '02', '03', '04', '05', '06', '10')
     and exists (select 1 from tresk_pcp.grupo_materia_prima gm
                  where gm.id_grupo = k.id_grupo and gm.sequencial_produto = pc.sequencial_produto)
     and exists (select 1 from tresk_pcp.familia_materia_prima fm
                  where fm.id_familia = k.id_familia and fm.codigo_material = pc.codigo_material)
   group by n.data_saida_entrada, it.codigo_produto
),
numeradas as (
  select i.*, row_number() over (partition by i.dt_cons order by i.codigo_produto) linha,
         sum(i.qtd) over () total
    from itens i
)
select /*PRG# 8819*/ 'K255' reg,
       to_char(x.dt_cons, 'ddmmyyyy') dt_cons,
       left(x.codigo_produto, 60) cod_item,
       replace(to_char(round(x.qtd + case when x.linha = 1 then cast(:quantidade as numeric) - x.total else 0 end, 3),
                       'FM9999999999999990.000'), '.', ',') qtd,
       ' ' cod_ins_subst
  from numeradas x
 order by x.dt_cons, x.linha
