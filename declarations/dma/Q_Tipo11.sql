-- Exits by detail: per registration, detail number (0 Bahia or no state, 2 abroad, 1 other
-- states) and detail code of the CFOP; the codes of one establishment add into one line.
-- The items are summed per registration, state and CFOP first, so that the codes are worked
-- out once per CFOP rather than once per item.
--#include GrupoDoMes
, por_cfop as (
  select v.inscricao_empresa, v.uf, v.cfop,
         sum(v.valor_contabil) valor_contabil,
         sum(v.base_calculo_icms) base_calculo,
         sum(v.valor_icms_isentas) isenta,
         sum(v.valor_icms_outras) outra
    from tresk_fis.v_nota_saida_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao >= periodo.inicio
     and v.data_emissao < periodo.inicio + interval '1 month'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
   group by 1, 2, 3
), totais as (
  select tresk_fis.dma_inscricao(v.inscricao_empresa) inscricao,
         case coalesce(nullif(btrim(v.uf), ''), 'BA') when 'BA' then '0' when 'EX' then '2' else '1' end
           numero_detalhamento,
         tresk_fis.dma_detalhe_saida(v.cfop) tipo_detalhamento,
--#include TotaisDoDetalhe
)
select '11' tipo_registro,
--#include AnoEMes
       t.inscricao inscricao_estadual,
       'S' status,
--#include ValoresDoDetalhe
