-- Transformations of one item into another in the period: composite entry items, the
-- slaughter-price settlement of raw materials, and shipped batches of another product.
with tipos as (
--#include TiposK220
),
fontes as (
  select n.data_emissao dt_mov,
         cast(po.codigo_produto as text) cod_ori, cast(pd.codigo_produto as text) cod_dest,
         c.quantidade qtde, 'P' tipo_material
--#include ItensCompostosK220
--#include ProdutosCompostosK220
   where n.data_entrada between :data_inicial and :data_final
     and md.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
  union all
  select l.data_saldo, cast(l.material_ori as text), cast(l.material_dest as text), sum(l.qtde), 'M'
    from (select c.id_lote_abate_preco, c.data_saldo,
--#include LotesDeAbateK220
            join tresk_mat.material m on m.codigo_material = c.codigo_material
           where c.id_acerto is not null
--#include AcertosDeAbateK220
   group by l.material_ori, l.material_dest, l.data_saldo
  union all
  select cc.data_saldo, cast(pl.codigo_produto as text), cast(pc.codigo_produto as text), sum(il.peso), 'P'
    from tresk_ven.item_pedido ip
    join tresk_ven.conta_corrente_produto cc on cc.sequencial_conta_corrente = ip.seq_conta_corrente_entrada
--#include LotesExpedidosK220
   where cc.data_saldo between :data_inicial and :data_final
     and mc.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
     and pl.sequencial_produto <> pc.sequencial_produto
   group by pl.codigo_produto, pc.codigo_produto, cc.data_saldo
)
select /*PRG# 8819*/ 'K220' reg,
       to_char(f.dt_mov, 'ddmmyyyy') dt_est,
       left(case when f.tipo_material = 'M' then 'M' else '' end || f.cod_ori, 60) cod_item_ori,
       left(case when f.tipo_material = 'M' then 'M' else '' end || f.cod_dest, 60) cod_item_dest,
       replace(to_char(round(f.qtde, 3), 'fm9999999999999990.000'), '.', ',') qtd,
       f.cod_ori codigo_material_ori,
       f.cod_dest codigo_material_dest,
       f.tipo_material
  from fontes f
 where f.cod_ori <> f.cod_dest
