-- Entries from other states: per registration and participant state, the entries of the company
-- group booked in the month (book date: the later of entry and issue). Livestock entries
-- (origem 'FE') keep their ICMS base only when the company prints their tax in the books or the
-- document is a return booked with its tax; otherwise their item value goes to "other".
-- The items are summed per registration as the company has it first, so that its form is
-- worked out once per state rather than once per item.
--#include GrupoDoMes
, linhas as (
  select v.inscricao_empresa,
         v.uf,
         v.valor_contabil,
         v.base_calculo_icms * r.conta base_icms,
         case when v.valor_icms_outras > 0 then v.valor_icms_outras
              when r.conta = 0 then v.total_item
              else 0 end outra,
         v.base_calculo_icms_st
    from tresk_fis.v_nota_entrada_icms v
    cross join periodo
    join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = v.id_nota_fiscal
    left join tresk_pec.parametros pp on pp.codigo_empresa = v.codigo_empresa
    left join tresk_mat.estado es on es.uf = v.uf
--#include ContaDoGado
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) >= periodo.inicio
     and greatest(v.data_saida_entrada, v.data_emissao) < periodo.inicio + interval '1 month'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(es.codigo_regiao_uf, 'DE') <> 'DE'
), por_inscricao as (
  select inscricao_empresa, uf, sum(valor_contabil) valor_contabil, sum(base_icms) base_icms, sum(outra) outra,
         sum(base_calculo_icms_st) base_st
    from linhas
   group by inscricao_empresa, uf
), totais as (
  select tresk_fis.dma_inscricao(inscricao_empresa) inscricao, uf, sum(valor_contabil) valor_contabil,
         sum(base_icms) base_icms, sum(outra) outra, sum(base_st) base_st
    from por_inscricao
   group by 1, 2
)
select '08' tipo_registro,
--#include AnoEMes
       t.inscricao inscricao_estadual,
       rpad(t.uf, 2) uf,
       tresk_fis.dma_valor(t.valor_contabil, 12) valor_contabil,
       tresk_fis.dma_valor(t.base_icms, 12) base_icms,
       tresk_fis.dma_valor(t.outra, 12) outra,
       tresk_fis.dma_valor(0, 12) icms_st_produtos_especificos,
       tresk_fis.dma_valor(t.base_st, 12) icms_st_outros_produtos
  from totais t
 order by t.inscricao collate "C", t.uf collate "C"
