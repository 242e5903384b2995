-- Consumption of a K230 document from the offal yield: per receiving product of a cattle
-- species that is raw material of the K230 product's group, the heads of that species (each lot
-- counts for its own species' receiving product) slaughtered in the range on the company group's
-- lines, shared by the produced quantity over the weight the group produced in the range. A group that produced no weight gives no line (the run then notes
-- the document in the audit log) instead of dividing by zero.
with grupo as (
--#include GrupoBlocoK
),
produto as (
  select k.id_grupo from tresk_ven.produto k where k.codigo_produto = :codigo_produto
),
cabecas as (
  select r.codigo_produto, r.codigo_material, count(*) cabecas, max(la.data) data_abate
--#include AbatesK
    join tresk_ven.produto r on r.codigo_material = eg.codigo_material_recebimento and coalesce(r.principal, 1) = 1
    join tresk_pcp.grupo_materia_prima gm on gm.sequencial_produto = r.sequencial_produto
    join produto k on k.id_grupo = gm.id_grupo
   where la.data between cast(:data_inicial as date) and cast(:data_final as date)
   group by r.codigo_produto, r.codigo_material
),
produzido as (
  -- normal production lots of slaughter yield
  select le.peso, le.data_producao::date data_producao
--#include FichaDaProducaoK235Miudos
--#include LotesProduzidosK
    join produto k on k.id_grupo = p.id_grupo
--#include FichaTecnicaK235Miudos
--#include LotesDeRendimentoK
--#include SemProducaoConjunta
     and le.data_producao::date between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  -- product weighings of slaughter yield
  select pp.peso, pp.data_pesagem::date
--#include FichaDaProducaoK235Miudos
    from tresk_pcp.pesagem_produto pp
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = pp.id_parametro_lote
--#include PesagensDeProdutoK
    join produto k on k.id_grupo = p.id_grupo
--#include FichaTecnicaK235Miudos
   where pl.origem = 'M' and pl.rendimento = 1
     and pp.data_pesagem::date between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  -- manual stock entries for items of slaughter orders
  select c.quantidade, c.data_saldo
--#include FichaDoProdutoK235Miudos
--#include EntradasManuaisK
    join produto k on k.id_grupo = p.id_grupo
   where c.operacao = 'E' and c.origem = 'M'
     and o.origem = 'M'
--#include SemProducaoConjunta
     and c.data_saldo between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  -- carcass weights
  select coalesce(cp.peso1, 0) + coalesce(cp.peso2, 0), la.data
--#include FichaDoProdutoK235Miudos
--#include AbatesK
    join tresk_ven.produto p on p.sequencial_produto = eg.sequencial_produto
    join produto k on k.id_grupo = p.id_grupo
   where la.data between cast(:data_inicial as date) and cast(:data_final as date)
),
--#include TotalK235Miudos
select * from (
  select 'K235' reg,
--#include DataSaidaK235Miudos
         left(c.codigo_produto, 60) cod_item,
         replace(to_char(round(c.cabecas * cast(:peso_produzido as numeric) / t.peso, 6),
                         'FM9999999999999990.000'), '.', ',') qtd_enc,
--#include SubstitutoK235Miudos
         c.codigo_material,
         'P' tipo_material
    from cabecas c
   cross join total t
   where t.peso > 0
) k
order by dt_saida collate "C", cod_item collate "C"
