-- Consumption of a K230 document from the deboning weighings of its range: the raw materials
-- of the K230 product's group weighed into deboning by the group's own orders that are not
-- joint, leftover lots and the product itself apart; the produced quantity is shared out by
-- each product's part of the weight weighed (six decimals, then three in the file).
with grupo as (
--#include GrupoBlocoK
),
pesagens as (
  select w.sequencial_produto, w.codigo_produto, w.codigo_material,
--#include SubstitutoK235Desossa
         max(pd.data_pesagem::date) data_pesagem, sum(pd.peso) peso
    from tresk_pec.pesagem_desossa pd
    join tresk_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = op.id_tabela_pcp
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join grupo g on g.codigo_empresa = lp.codigo_empresa
    join tresk_ven.produto w on w.sequencial_produto = pd.sequencial_produto
    join tresk_pcp.grupo_materia_prima gm on gm.sequencial_produto = w.sequencial_produto
    join tresk_ven.produto k on k.codigo_produto = :codigo_produto and k.id_grupo = gm.id_grupo
--#include FichaTecnicaK235
   where pd.data_pesagem::date between cast(:data_inicial as date) and cast(:data_final as date)
--#include SemProducaoConjunta
--#include ProprioProdutoK235Desossa
     and not exists (select 1
                       from tresk_pcp.lote_entrada le
                       join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
                      where le.id_lote_entrada = pd.id_lote_entrada
                        and pl.sobra_producao = 1)
--#include AgrupamentoK235Desossa
),
partes as (
  select p.*, sum(p.peso) over () peso_total
    from pesagens p
)
select 'K235' reg,
--#include DataSaidaK235Desossa
       left(p.codigo_produto, 60) cod_item,
       replace(to_char(round(cast(:peso_produzido as numeric) * p.peso / p.peso_total, 6),
                       'FM9999999999999990.000'), '.', ',') qtd_enc,
--#include SubstitutoDaLinhaK235Desossa
       p.codigo_material,
       'P' tipo_material
  from partes p
 where p.peso_total > 0
 order by p.codigo_produto collate "C"
