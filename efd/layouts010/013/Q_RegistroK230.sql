-- Own production of the period grouped into documents by tipo_agrupamento (0 the start month,
-- 1 the start day, 2 the schedule). The BeforeOpen switches the sections: with 0 a document
-- spans its schedules' earliest start and latest end (A, B, E, F), otherwise the start and end
-- days join the grouping (C, D, G to J). The leftovers of deboning count against the
-- production of their product and start day.
-- Which production lines and orders stay out is the layout's own.
with fontes as (
  -- produced batches
  select cast(o.data_programacao as date) inicio, cast(o.data_encerramento as date) fim, o.id_tabela_pcp,
         p.codigo_produto,
         case when p.codigo_unidade_medida = 'KG' then le.peso else le.quantidade end qtde,
         lp.tipo_processo, coalesce(fa.ordem_custo, 1) ordem_custo
    from tresk_pcp.lote_entrada le
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
--#include OrdemDoLoteK
    join tresk_ven.produto p on p.sequencial_produto = le.sequencial_produto
    left join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    left join tresk_pcp.familia fa on fa.id_familia = o.id_familia
   where a.codigo_empresa
--#include EmpresasDoBlocoK
     and le.especie_movimento = 'PRD'
     and cast(le.data_producao as date) between :data_inicial and :data_final
     and p.movimentacao_producao <> 'M'
--#include OrdensK230
--#include LinhasK230
  union all
  -- production entered by hand through the product ledger
  select cast(o.data_programacao as date), cast(o.data_encerramento as date), o.id_tabela_pcp,
         p.codigo_produto,
         case when p.codigo_unidade_medida = 'KG' then cc.quantidade else cc.quantidade2 end,
         lp.tipo_processo, coalesce(fa.ordem_custo, 1)
    from tresk_pcp.item_tabela_pcp it
--#include OrdemDoItemK
    join tresk_ven.conta_corrente_produto cc on cc.id_item_tabela_pcp = it.id_item_tabela_pcp
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = cc.codigo_almoxarifado
    join tresk_ven.produto p on p.sequencial_produto = it.sequencial_produto
    left join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    left join tresk_pcp.familia fa on fa.id_familia = o.id_familia
   where a.codigo_empresa
--#include EmpresasDoBlocoK
     and o.operacao = 'P'
     and cc.data_saldo between :data_inicial and :data_final
     and p.movimentacao_producao = 'M'
--#include LinhasK230
  union all
  -- slaughter: the carcasses of closed batches, on the schedule programmed for their line and day
  select cast(o.data_programacao as date), cast(o.data_encerramento as date), o.id_tabela_pcp,
         p.codigo_produto,
         case when p.codigo_unidade_medida = 'KG' then cp.peso1 + cp.peso2 else 1 end,
         lp.tipo_processo, coalesce(fa.ordem_custo, 1)
--#include CarcacasDaCompraK
    left join tresk_pcp.grupo gr on gr.id_grupo = p.id_grupo
    left join tresk_pcp.familia fa on fa.id_familia = gr.id_familia
    join (select distinct on (x.data_programacao, x.id_linha_producao) x.*
            from tresk_pcp.tabela_pcp x
            join tresk_pcp.linha_producao xl on xl.id_linha_producao = x.id_linha_producao
           where xl.codigo_empresa
--#include EmpresasDoBlocoK
             and x.operacao = 'P'
--#include ProgramacaoDoAbateK230
             and x.origem = 'M'
             and cast(x.data_programacao as date) between :data_inicial and :data_final
           order by x.data_programacao, x.id_linha_producao, x.id_tabela_pcp) o
      on cast(o.data_programacao as date) = la.data and o.id_linha_producao = oc.id_linha_producao
   cross join tresk.config_tresk cfg
   where lp.codigo_empresa
--#include EmpresasDoBlocoK
     and la.data between :data_inicial and :data_final
     and la.data_encerramento is not null
     and la.usuario_encerramento is not null
--#include LinhasK230
),
linhas as (
  select f.inicio,
         case when f.fim > cast(:data_final as date) then null else f.fim end fim,
         f.codigo_produto, f.qtde, f.tipo_processo, f.ordem_custo,
         case cast(:tipo_agrupamento as integer)
              when 0 then to_char(f.inicio, 'YYYYMM')
              when 1 then to_char(f.inicio, 'YYYYMMDD')
              when 2 then cast(f.id_tabela_pcp as text) end agrupamento
    from fontes f
),
documentos as (
  select l.codigo_produto, l.tipo_processo, l.ordem_custo, l.agrupamento,
/*CRITERIO-A(I)*/
         min(l.inicio) dt_ini_op,
/*CRITERIO-A(F)*/
/*CRITERIO-C(I)*/
         l.inicio dt_ini_op,
/*CRITERIO-C(F)*/
/*CRITERIO-B(I)*/
         max(l.fim) dt_fin_op,
/*CRITERIO-B(F)*/
/*CRITERIO-D(I)*/
         l.fim dt_fin_op,
/*CRITERIO-D(F)*/
/*CRITERIO-E(I)*/
         min(l.inicio) dt_inicio,
/*CRITERIO-E(F)*/
/*CRITERIO-G(I)*/
         l.inicio dt_inicio,
/*CRITERIO-G(F)*/
/*CRITERIO-F(I)*/
         max(l.fim) dt_final,
/*CRITERIO-F(F)*/
/*CRITERIO-H(I)*/
         l.fim dt_final,
/*CRITERIO-H(F)*/
         sum(l.qtde) qtde
    from linhas l
   group by l.codigo_produto, l.tipo_processo, l.ordem_custo, l.agrupamento
/*CRITERIO-I(I)*/
          , l.inicio
/*CRITERIO-I(F)*/
/*CRITERIO-J(I)*/
          , l.fim
/*CRITERIO-J(F)*/
),
sobras as (
  select p.codigo_produto, cast(o.data_programacao as date) inicio,
         sum(case when p.codigo_unidade_medida = 'KG' then le.peso else le.quantidade end) qtde_sobra
    from tresk_pcp.lote_entrada le
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
    join tresk_ven.produto p on p.sequencial_produto = le.sequencial_produto
    left join tresk_pcp.grupo gr on gr.id_grupo = p.id_grupo
    join (select distinct pd.id_lote_entrada, op.id_tabela_pcp
            from tresk_pec.pesagem_desossa pd
            join tresk_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao) d
      on d.id_lote_entrada = le.id_lote_entrada
--#include OrdemDaDesossaK230
    left join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
   where a.codigo_empresa
--#include EmpresasDoBlocoK
     and pl.origem = 'P' and pl.rendimento = 1 and pl.sobra_producao = 1
     and cast(o.data_programacao as date) between :data_inicial and :data_final
     and coalesce(gr.apuracao_rendimento, 'P') = 'P'
--#include OrdensK230
--#include LinhasK230
   group by p.codigo_produto, cast(o.data_programacao as date)
)
select * from (
  select /*PRG# 8819*/ 'K230' reg,
--#include DatasK230
         cast(d.ordem_custo as text) || '-' || d.agrupamento cod_doc_op,
         d.codigo_produto cod_item,
--#include QuantidadeK230
         d.tipo_processo,
--#include QuantidadesK230
         d.agrupamento,
         d.dt_inicio,
--#include ColunasK230
    from documentos d
    left join sobras s on s.codigo_produto = d.codigo_produto
   where s.codigo_produto is null or s.inicio = d.dt_ini_op
) k
 order by k.cod_doc_op collate "C", k.dt_ini_op collate "C", k.cod_item collate "C"
