-- Block H: the inventory as Q_Inventario gives it (the system's stock at the base date or the
-- saved list), with its lines formatted and the total the run sums.
with grupos as (
  select l.cod_item, l.descricao, trim(l.unid) unid, sum(l.qtd) quantidade, max(l.vl_unit) vl_unit,
         case when cast(:ultimo_processamento as text) = 'S'
              then coalesce(sum(l.vl_item), trunc(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2))
              else trunc(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2) end valor_item
    from (
      select distinct p.codigo_produto cod_item, p.descricao, m.codigo_unidade_medida unid,
--#include CustoDoProduto
--#include AlmoxarifadosDaEmpresa
        join tresk_mat.material m on m.codigo_material = e.codigo_material and m.tipo_material = 'P'
                                 and coalesce(m.aplicacao_direta, 0) <> 1
        join tresk_mat.familia f on f.codigo_familia = m.codigo_familia and f.imprime_inventario = 1
        join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
       where cast(:ultimo_processamento as text) = 'N'
      union
      select distinct 'M' || m.codigo_material, m.nome, m.codigo_unidade_medida,
--#include CustoDoMaterial
--#include AlmoxarifadosDaEmpresa
        join tresk_mat.material m on m.codigo_material = e.codigo_material and m.tipo_material = 'M'
                                 and coalesce(m.aplicacao_direta, 0) <> 1
        join tresk_mat.familia f on f.codigo_familia = m.codigo_familia and f.imprime_inventario = 1
       where cast(:ultimo_processamento as text) = 'N'
      union all
      select i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item
--#include ListaSalvaDoInventario
    ) l
   group by l.cod_item, l.descricao, trim(l.unid)
  having sum(l.qtd) > 0
)
select /*PRG# 8819*/ 'H010' reg,
       g.cod_item, g.descricao, g.unid,
       replace(to_char(trunc(g.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       replace(to_char(trunc(g.vl_unit, 6), 'FM9999999999999990.000000'), '.', ',') vl_unit,
       replace(to_char(trunc(g.valor_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       '0' ind_prop, '246' cod_cta,
       g.valor_item,
       to_char(cast(:data_final as date), 'DDMMYYYY') dt_inv,
       sum(g.valor_item) over () valor_total
  from grupos g
 order by g.cod_item collate "C"
