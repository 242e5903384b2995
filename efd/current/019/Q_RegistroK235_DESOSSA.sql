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
--#include PesagensDesossaK
    join tresk_pcp.grupo_materia_prima gm on gm.sequencial_produto = w.sequencial_produto
    join tresk_ven.produto k on k.codigo_produto = :codigo_produto and k.id_grupo = gm.id_grupo
--#include FichaTecnicaK235
   where pd.data_pesagem::date between cast(:data_inicial as date) and cast(:data_final as date)
--#include SemProducaoConjunta
--#include ProprioProdutoK235Desossa
--#include SemLotesDeSobraK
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
