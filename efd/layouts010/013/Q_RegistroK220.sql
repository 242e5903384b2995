-- Reclassifications of one item into another in the period, each kept to the company (the
-- movements of other companies are not this file's); which sources a layout reads is its own.
with tipos as (
--#include TiposK220
),
fontes as (
  -- composed entry items: the invoice item's product into the composed item's product
--#include DataDaNotaK220
         po.codigo_produto cod_ori, pd.codigo_produto cod_dest,
         po.codigo_produto codigo_material_ori, pd.codigo_produto codigo_material_dest,
--#include QuantidadesDaNotaK220
--#include ItensCompostosK220
--#include ProdutosCompostosK220
   where n.codigo_empresa = :codigo_empresa
     and n.data_entrada between :data_inicial and :data_final
     and md.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
--#include AgrupamentoDaNotaK220
  union all
  -- cattle priced by slaughter lot: the lot's exit material into its entry material
  select l.data_saldo, cast(l.material_ori as text), cast(l.material_dest as text),
         cast(l.material_ori as text), cast(l.material_dest as text),
         sum(l.qtde), sum(l.qtde), 'M', 'MP GADO'
    from (select c.id_lote_abate_preco, c.data_saldo,
--#include LotesDeAbateK220
            join tresk_mat.almoxarifado a on a.codigo_almoxarifado = c.codigo_almoxarifado
            join tresk_mat.material m on m.codigo_material = c.codigo_material
           where a.codigo_empresa = :codigo_empresa
             and c.id_acerto is not null
--#include AcertosDeAbateK220
   group by l.material_ori, l.material_dest, l.data_saldo
  union all
  -- dispatch: the batches' product leaves as the ledger row's product
  select cc.data_saldo, pl.codigo_produto, pc.codigo_produto, pl.codigo_produto, pc.codigo_produto,
         sum(il.peso), sum(il.peso), 'P', 'Expedição'
    from tresk_ven.item_pedido ip
    join tresk_ven.conta_corrente_produto cc on cc.sequencial_conta_corrente = ip.seq_conta_corrente_entrada
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = cc.codigo_almoxarifado
--#include LotesExpedidosK220
   where a.codigo_empresa = :codigo_empresa
     and cc.data_saldo between :data_inicial and :data_final
     and mc.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
   group by pl.codigo_produto, pc.codigo_produto, cc.data_saldo
--#include OrigensK220Programacoes
--#include OrigensK220Transformacoes
)
select /*PRG# 8819*/ 'K220' reg,
       to_char(f.dt_mov, 'ddmmyyyy') dt_est,
       left(case when f.tipo_material = 'M' then 'M' else '' end || f.cod_ori, 60) cod_item_ori,
       left(case when f.tipo_material = 'M' then 'M' else '' end || f.cod_dest, 60) cod_item_dest,
--#include ColunasK220
  from fontes f
 where f.cod_ori <> f.cod_dest
 order by f.dt_mov, f.cod_ori collate "C"
