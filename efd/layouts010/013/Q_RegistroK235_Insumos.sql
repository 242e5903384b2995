-- Inputs of a K230 line from the requisitions for its product withdrawn in the range from the
-- company's warehouses; positive sums only.
with k230 as (
  select p.sequencial_produto, p.codigo_material
    from tresk_ven.produto p
   where p.codigo_produto = cast(:codigo_produto as text)
--#include FichaDoProdutoK235
),
retiradas as (
  select m.codigo_material, m.codigo_unidade_medida, m.tipo_material,
--#include SubstitutoK235Insumos
         cast(r.data_atendimento as date) dia,
         i.quantidade_retirada
    from k230 k
    join tresk_mat.requisicao r on r.sequencial_produto = k.sequencial_produto
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = r.codigo_almoxarifado
    join tresk_mat.item_requisicao i on i.id_requisicao = r.id_requisicao
--#include OrdemDaRequisicaoK235
    join tresk_mat.material m on m.codigo_material = i.codigo_material
   where a.codigo_empresa
--#include EmpresasDoBlocoK
     and cast(r.data_atendimento as date) between cast(:data_inicial as date) and cast(:data_final as date)
)
select /*PRG# 8819*/ 'K235' reg,
--#include DataSaidaK235Insumos
       'M' || cast(x.codigo_material as text) cod_item,
       replace(to_char(round(sum(x.quantidade_retirada), 3), 'FM9999999999999990.000'), '.', ',') qtd_enc,
       case when x.cod_ins_subst = '0' then ' ' else left(x.cod_ins_subst, 60) end cod_ins_subst,
       x.codigo_unidade_medida,
       x.tipo_material,
       x.codigo_material
  from retiradas x
 group by x.codigo_material, x.codigo_unidade_medida, x.tipo_material, x.cod_ins_subst
having sum(x.quantidade_retirada) > 0
--#include OrdemK235Insumos
