-- Layout 014: joint production orders are not left out; the start and end dates are not moved
-- into the window (an end after it is blank), and the quantity produced less the leftover is
-- written as a plain number.
-- Own production documents of the window: the production of the company group's orders that
-- are not joint, on lines that do not produce through other parties, grouped into documents
-- by AGRUPAMENTO (0 the month, 1 the day, 2 the order of the start date). With one document a
-- month (sections A, B, E, F) a document spans its orders' earliest start to latest end;
-- otherwise (sections C, D, G to J) the dates join the grouping. Leftovers are summed apart per
-- item and programming day and count against the document of that item that starts on that day.
with fontes as (
  select f.*,
         case cast(:tipo_agrupamento as integer)
              when 0 then to_char(f.data_programacao, 'YYYYMM')
              when 1 then to_char(f.data_programacao, 'YYYYMMDD')
              else cast(f.id_tabela_pcp as text) end agrupamento,
         coalesce(f.data_encerramento, date '9999-12-31') data_fim
    from pkg_bloco_k.fontes_producao(cast(:data_inicial as date), cast(:data_final as date),
                                     :codigo_empresa, 0) f
   where coalesce(f.tipo_processo, ' ') <> 'B'
),
sobras as (
  select f.codigo_produto, f.data_programacao dia, sum(f.qtde_sobra) qtde_sobra
    from fontes f
   where f.fonte = 4
   group by f.codigo_produto, f.data_programacao
),
documentos as (
  select f.codigo_produto, f.tipo_processo, f.ordem_custo, f.agrupamento,
/*CRITERIO-A(I)*/
         min(f.data_programacao) inicio, max(f.data_fim) fim,
/*CRITERIO-A(F)*/
/*CRITERIO-C(I)*/
         f.data_programacao inicio, f.data_fim fim,
/*CRITERIO-C(F)*/
         sum(f.qtde) qtde
    from fontes f
   where f.fonte <> 4
   group by f.codigo_produto, f.tipo_processo, f.ordem_custo, f.agrupamento
/*CRITERIO-D(I)*/
          , f.data_programacao, f.data_fim
/*CRITERIO-D(F)*/
),
datas as (
  select d.*,
         coalesce((select s.qtde_sobra from sobras s
                    where s.codigo_produto = d.codigo_produto and s.dia = d.inicio), 0) qtde_sobra,
         d.inicio dt_inicio,
         case when d.fim > cast(:data_final as date) then null else d.fim end dt_final
    from documentos d
)
select * from (
  select 'K230' reg,
         to_char(d.dt_inicio, 'ddmmyyyy') dt_ini_op,
         coalesce(to_char(d.dt_final, 'ddmmyyyy'), ' ') dt_fin_op,
         cast(d.ordem_custo as text) || '-' || d.agrupamento cod_doc_op,
         left(d.codigo_produto, 60) cod_item,
         d.qtde - d.qtde_sobra qtde_enc,
         d.tipo_processo,
         d.qtde,
         d.qtde_sobra,
         d.agrupamento,
         d.dt_inicio,
         d.dt_final
    from datas d
) k
order by cod_doc_op collate "C", dt_ini_op collate "C", cod_item collate "C"
