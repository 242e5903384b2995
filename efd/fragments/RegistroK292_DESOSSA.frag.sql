-- Joint production inputs from deboning: the weighings of the company group's joint orders in
-- the range, leftover lots apart, of products that are raw material of the group of a product
-- of the period's K291 lines (scratch key 92) that has a technical sheet.
with grupo as (
--#include GrupoBlocoK
),
grupos as (
  select distinct k.id_grupo
    from tresk.clausula_in c
    join tresk_ven.produto k on k.codigo_produto = trim(c.caracter)
   where c.chave = 92
     and exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = k.sequencial_produto)
)
select * from (
  select 'K292' reg,
         left(w.codigo_produto, 60) cod_item,
         replace(to_char(round(sum(pd.peso), 6), 'FM9999999999999990.000'), '.', ',') qtd,
         w.codigo_material,
         'P' tipo_material
    from tresk_pec.pesagem_desossa pd
    join tresk_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = op.id_tabela_pcp
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join grupo g on g.codigo_empresa = lp.codigo_empresa
    join tresk_ven.produto w on w.sequencial_produto = pd.sequencial_produto
   where o.producao_conjunta = 1
     and pd.data_pesagem::date between cast(:data_inicial as date) and cast(:data_final as date)
     and exists (select 1 from tresk_pcp.grupo_materia_prima gm join grupos x on x.id_grupo = gm.id_grupo
                  where gm.sequencial_produto = w.sequencial_produto)
     and not exists (select 1
                       from tresk_pcp.lote_entrada le
                       join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
                      where le.id_lote_entrada = pd.id_lote_entrada
                        and pl.sobra_producao = 1)
   group by w.codigo_produto, w.codigo_material
) k
order by cod_item collate "C"
