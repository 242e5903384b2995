-- Consumption of a K230 document from the material requisitions for its product served in the
-- range from the company group's warehouses to orders that are not joint; one line per
-- material, positive sums only.
with grupo as (
--#include GrupoBlocoK
)
select * from (
  select 'K235' reg,
--#include DataSaidaK235Insumos
         'M' || cast(m.codigo_material as text) cod_item,
         replace(to_char(sum(i.quantidade_retirada), 'FM9999999999999990.000'), '.', ',') qtd_enc,
--#include SubstitutoK235Insumos
         m.codigo_material,
         'M' tipo_material,
         m.codigo_unidade_medida
--#include RequisicoesK
    join tresk_ven.produto k on k.sequencial_produto = r.sequencial_produto
--#include FichaTecnicaK235
    join tresk_mat.material m on m.codigo_material = i.codigo_material
--#include OrdemDaRequisicaoK235
   where k.codigo_produto = :codigo_produto
     and r.data_atendimento::date between cast(:data_inicial as date) and cast(:data_final as date)
--#include SemProducaoConjunta
--#include AgrupamentoK235Insumos
  having sum(i.quantidade_retirada) > 0
) k
order by dt_saida collate "C", cod_item collate "C"
