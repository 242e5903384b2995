-- Joint production documents: the production of the company group's joint orders (lots,
-- product ledger and slaughter), grouped as the own production documents but without the
-- product; start dates stay as they are.
with fontes as (
  select f.*,
         case cast(:tipo_agrupamento as integer)
              when 0 then to_char(f.data_programacao, 'YYYYMM')
              when 1 then to_char(f.data_programacao, 'YYYYMMDD')
              else cast(f.id_tabela_pcp as text) end agrupamento,
         coalesce(f.data_encerramento, date '9999-12-31') data_fim
    from pkg_bloco_k.fontes_producao(cast(:data_inicial as date), cast(:data_final as date),
                                     :codigo_empresa, 0) f
   where f.producao_conjunta = 1
     and f.fonte <> 4
     and coalesce(f.tipo_processo, ' ') <> 'B'
),
documentos as (
  select f.tipo_processo, f.ordem_custo, f.agrupamento,
/*CRITERIO-A(I)*/
         min(f.data_programacao) inicio, max(f.data_fim) fim
/*CRITERIO-A(F)*/
/*CRITERIO-C(I)*/
         f.data_programacao inicio, f.data_fim fim
/*CRITERIO-C(F)*/
    from fontes f
   group by f.tipo_processo, f.ordem_custo, f.agrupamento
/*CRITERIO-D(I)*/
          , f.data_programacao, f.data_fim
/*CRITERIO-D(F)*/
)
select * from (
  select 'K290' reg,
         to_char(d.inicio, 'ddmmyyyy') dt_ini_op,
         coalesce(to_char(case when d.fim > cast(:data_final as date) then null else d.fim end, 'ddmmyyyy'), ' ') dt_fin_op,
         cast(d.ordem_custo as text) || '-' || d.agrupamento cod_doc_op,
         d.agrupamento,
         d.inicio dt_inicio,
         case when d.fim > cast(:data_final as date) then null else d.fim end dt_final
    from documentos d
) k
order by cod_doc_op collate "C", dt_ini_op collate "C"
