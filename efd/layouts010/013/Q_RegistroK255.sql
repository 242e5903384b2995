-- Inputs of a K250 line: the items of the entry invoices returning processed goods for the
-- company's processing schedules closed on the K250 day that hold the K250 product.
with k250 as (
  select p.sequencial_produto from tresk_ven.produto p where p.codigo_produto = cast(:codigo_produto as text)
),
itens as (
  select cast(o.data_encerramento as date) dt_cons,
         m.codigo_material, m.tipo_material, m.codigo_unidade_medida,
         pm.codigo_produto,
         ie.quantidade
    from tresk_pcp.tabela_pcp o
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join tresk_pcp.tabela_pcp_ret_beneficiamento rb on rb.id_tabela_pcp = o.id_tabela_pcp
    join tresk_mat.item_entrada ie on ie.sequencial_nota_entrada = rb.sequencial_nota_entrada
    join tresk_mat.material m on m.codigo_material = ie.codigo_material
    join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    left join lateral (select pr.codigo_produto from tresk_ven.produto pr
                        where pr.codigo_material = m.codigo_material
                        order by pr.sequencial_produto limit 1) pm on true
   where lp.codigo_empresa
--#include EmpresasDoBlocoK
     and lp.tipo_processo = 'B'
--#include SemProducaoConjunta
     and rb.tipo_retorno = 'A'
     and ie.aplicacao_direta = 0
     and t.codigo_tipo_efd in ('00', '01', '02', '03', '04', '05', '10')
     and cast(o.data_encerramento as date) = cast(:data_consumo as date)
     and exists (select 1 from tresk_pcp.item_tabela_pcp it join k250 k on k.sequencial_produto = it.sequencial_produto
                  where it.id_tabela_pcp = o.id_tabela_pcp)
)
select /*PRG# 8819*/ 'K255' reg,
       to_char(x.dt_cons, 'ddmmyyyy') dt_cons,
       left(case when x.tipo_material = 'P' then x.codigo_produto else 'M' || cast(x.codigo_material as text) end, 60) cod_item,
       replace(to_char(round(sum(x.quantidade), 3), 'FM9999999999999990.000'), '.', ',') qtd,
       left((select max(ps.codigo_produto)
               from tresk_pcp.ficha_tecnica ft
               join k250 k on k.sequencial_produto = ft.sequencial_produto
               join tresk_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica = ft.id_ficha_tecnica
               join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
               join tresk_ven.produto ps on ps.codigo_material = fi.codigo_material
              where fs.codigo_material = x.codigo_material), 60) cod_ins_subst,
       x.tipo_material,
       x.codigo_material,
       x.codigo_unidade_medida
  from itens x
 group by x.dt_cons, x.codigo_produto, x.tipo_material, x.codigo_unidade_medida, x.codigo_material
