-- The production sources of the window in the companies whose block K the layout reads (the
-- function gives them), with the grouping key of the documents by tipo_agrupamento (0 the month,
-- 1 the day, 2 the order) and an open end far ahead.
  select f.*,
         case cast(:tipo_agrupamento as integer)
              when 0 then to_char(f.data_programacao, 'YYYYMM')
              when 1 then to_char(f.data_programacao, 'YYYYMMDD')
              else cast(f.id_tabela_pcp as text) end agrupamento,
         coalesce(f.data_encerramento, date '9999-12-31') data_fim
    from pkg_bloco_k.fontes_producao(cast(:data_inicial as date), cast(:data_final as date),
                                     array(
--#include GrupoBlocoK
                                     ),
