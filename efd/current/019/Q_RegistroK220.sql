-- Reclassifications of one item into another within the window, from five sources, summed per
-- origin, destination and date. Every source keeps to the company group, so that the
-- movements of other companies stay out of the file.
with grupo as (
--#include GrupoBlocoK
),
tipos as (
--#include TiposK220
),
fontes as (
  -- composed entry items: the invoice item's product into the composed item's product
--#include DataDaNotaK220
         po.codigo_produto cod_item_ori, pd.codigo_produto cod_item_dest,
         po.codigo_material codigo_material_ori, pd.codigo_material codigo_material_dest,
         c.quantidade qtde, 'P' tipo_material, 'NF' origem_dados
--#include ItensCompostosK220
    join grupo g on g.codigo_empresa = n.codigo_empresa
    join tresk_mat.conta_corrente_estoque c on c.sequencial_estoque = ic.sequencial_estoque
    join tresk_ven.produto po on po.codigo_material = ie.codigo_material and coalesce(po.principal, 1) = 1
    join tresk_ven.produto pd on pd.codigo_material = ic.codigo_material and coalesce(pd.principal, 1) = 1
    join tresk_mat.material md on md.codigo_material = ic.codigo_material
   where n.data_entrada between :data_inicial and :data_final
     and md.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
  union all
  -- cattle priced by slaughter lot: the lot's exit material into its entry material
  select l.data_saldo, 'M' || l.material_ori, 'M' || l.material_dest, l.material_ori, l.material_dest,
         l.qtde, 'M', 'MP GADO'
    from (select c.id_lote_abate_preco, c.data_saldo,
--#include LotesDeAbateK220
            join tresk_mat.almoxarifado a on a.codigo_almoxarifado = c.codigo_almoxarifado
            join grupo g on g.codigo_empresa = a.codigo_empresa
            join tresk_mat.material m on m.codigo_material = c.codigo_material
           where c.id_acerto is not null
--#include AcertosDeAbateK220
   where l.material_ori is not null
     and l.material_dest is not null
  union all
  -- dispatch: the lot's product leaves as the ledger row's product
  select cc.data_saldo, pl.codigo_produto, pc.codigo_produto, pl.codigo_material, pc.codigo_material,
         il.peso, 'P', 'Expedição'
    from tresk_ven.item_pedido ip
    join tresk_ven.conta_corrente_produto cc on cc.sequencial_conta_corrente = ip.seq_conta_corrente_entrada
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = cc.codigo_almoxarifado
    join grupo g on g.codigo_empresa = a.codigo_empresa
--#include LotesExpedidosK220
   where cc.data_saldo between :data_inicial and :data_final
     and mc.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
  union all
  -- reclassification orders: the order's product into each product of its items
  select o.data_programacao::date, po.codigo_produto, pi.codigo_produto, po.codigo_material, pi.codigo_material,
         le.peso, 'P', 'OP'
    from tresk_pcp.tabela_pcp o
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join grupo g on g.codigo_empresa = lp.codigo_empresa
--#include ItensDaProgramacaoK220
   where o.operacao = 'C'
     and o.data_programacao::date between :data_inicial and :data_final
     and mo.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
  union all
  -- closed product transformations
  select t.data_fechamento::date, po.codigo_produto, pd.codigo_produto, po.codigo_material, pd.codigo_material,
         le.peso, 'P', 'Transformação Produto'
    from tresk_pcp.transformacao_produto t
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = t.codigo_almoxarifado
    join grupo g on g.codigo_empresa = a.codigo_empresa
    join tresk_pcp.transformacao_produto_item ti on ti.id_transformacao_produto = t.id_transformacao_produto
    join tresk_pcp.lote_entrada le on le.id_lote_entrada = ti.id_lote_entrada
    join tresk_ven.produto po on po.sequencial_produto = t.produto_origem
    join tresk_ven.produto pd on pd.sequencial_produto = t.produto_destino
    join tresk_mat.material mo on mo.codigo_material = po.codigo_material
   where t.data_fechamento is not null
     and t.data_fechamento::date between :data_inicial and :data_final
     and mo.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
)
select 'K220' reg,
       to_char(f.dt_est, 'ddmmyyyy') dt_est,
       left(f.cod_item_ori, 60) cod_item_ori,
       left(f.cod_item_dest, 60) cod_item_dest,
       replace(to_char(sum(f.qtde), 'FM9999999999999990.000'), '.', ',') qtde_ori,
       replace(to_char(sum(f.qtde), 'FM9999999999999990.000'), '.', ',') qtde_dest,
       f.codigo_material_ori,
       f.codigo_material_dest,
       f.tipo_material,
       f.origem_dados,
       f.dt_est
  from fontes f
 where f.cod_item_ori <> f.cod_item_dest
 group by f.dt_est, f.cod_item_ori, f.cod_item_dest, f.codigo_material_ori, f.codigo_material_dest,
          f.tipo_material, f.origem_dados
 order by f.dt_est, f.cod_item_ori collate "C"
