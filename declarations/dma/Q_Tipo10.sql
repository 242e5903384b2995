-- Entries by detail: per registration, detail number (0 Bahia, 2 abroad, 1 any other state,
-- also none) and detail code of the CFOP. Livestock entries (origem 'FE') keep their base,
-- exempt and other amounts only when the company prints their tax in the books or the document
-- is a return booked with its tax.
-- The items are summed per registration, state and CFOP first, so that the codes are worked
-- out once per CFOP rather than once per item.
--#include GrupoDoMes
, por_cfop as (
  select v.inscricao_empresa, v.uf, v.cfop,
         sum(v.valor_contabil) valor_contabil,
         sum(v.base_calculo_icms * r.conta) base_calculo,
         sum(v.valor_icms_isentas * r.conta) isenta,
         sum(v.valor_icms_outras * r.conta) outra
    from tresk_fis.v_nota_entrada_icms v
    cross join periodo
    join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = v.id_nota_fiscal
    left join tresk_pec.parametros pp on pp.codigo_empresa = v.codigo_empresa
--#include ContaDoGado
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) >= periodo.inicio
     and greatest(v.data_saida_entrada, v.data_emissao) < periodo.inicio + interval '1 month'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
   group by 1, 2, 3
), totais as (
  select tresk_fis.dma_inscricao(v.inscricao_empresa) inscricao,
         case when v.uf = 'BA' then '0' when v.uf = 'EX' then '2' else '1' end numero_detalhamento,
         tresk_fis.dma_detalhe_entrada(v.cfop) tipo_detalhamento,
--#include TotaisDoDetalhe
)
select '10' tipo_registro,
--#include AnoEMes
       t.inscricao inscricao_estadual,
       'E' status,
--#include ValoresDoDetalhe
