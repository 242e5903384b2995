-- Consumption of a reprocessing document from the deboning weighings of its own order: the raw
-- materials of the product's group (the product itself included), leftover lots apart, shared
-- by weight. The product must have a technical sheet.
with grupo as (
--#include GrupoBlocoK
),
pesagens as (
  select w.codigo_produto, w.codigo_material, sum(pd.peso) peso
    from tresk_pec.pesagem_desossa pd
    join tresk_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = op.id_tabela_pcp
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join grupo g on g.codigo_empresa = lp.codigo_empresa
    join tresk_ven.produto w on w.sequencial_produto = pd.sequencial_produto
    join tresk_pcp.grupo_materia_prima gm on gm.sequencial_produto = w.sequencial_produto
    join tresk_ven.produto k on k.codigo_produto = :codigo_produto and k.id_grupo = gm.id_grupo
   where o.id_tabela_pcp = :id_tabela_pcp
     and o.operacao = 'R'
     and pd.data_pesagem::date between cast(:data_inicial as date) and cast(:data_final as date)
     and exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = k.sequencial_produto)
     and not exists (select 1
                       from tresk_pcp.lote_entrada le
                       join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
                      where le.id_lote_entrada = pd.id_lote_entrada
                        and pl.sobra_producao = 1)
   group by w.codigo_produto, w.codigo_material
),
partes as (
  select p.*, sum(p.peso) over () peso_total from pesagens p
)
select 'K265' reg,
       left(p.codigo_produto, 60) cod_item,
       replace(to_char(round(cast(:peso_produzido as numeric) * p.peso / p.peso_total, 6),
                       'FM9999999999999990.000'), '.', ',') qtd_enc,
       '0' cod_ins_subst,
       p.codigo_material,
       'P' tipo_material
  from partes p
 where p.peso_total > 0
 order by p.codigo_produto collate "C"
