-- Exits to other states: per registration and participant state, the exits of the company group
-- issued in the month, split by whether the state is Bahia.
-- The items are summed per registration as the company has it first, so that its form is
-- worked out once per state rather than once per item.
--#include GrupoDoMes
, por_inscricao as (
  select v.inscricao_empresa,
         v.uf,
         sum(case when v.uf <> 'BA' then v.valor_contabil else 0 end) valor_contabil_nao_contr,
         sum(case when v.uf = 'BA' then v.valor_contabil else 0 end) valor_contabil_contr,
         sum(case when v.uf <> 'BA' then v.base_calculo_icms else 0 end) base_nao_contr,
         sum(case when v.uf = 'BA' then v.base_calculo_icms else 0 end) base_contr,
         sum(v.valor_icms_outras) outra,
         sum(v.base_calculo_icms_st) base_st
    from tresk_fis.v_nota_saida_icms v
    cross join periodo
    join tresk_mat.estado es on es.uf = v.uf
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao >= periodo.inicio
     and v.data_emissao < periodo.inicio + interval '1 month'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and coalesce(es.codigo_regiao_uf, 'DE') <> 'DE'
   group by 1, 2
), totais as (
  select tresk_fis.dma_inscricao(inscricao_empresa) inscricao, uf,
         sum(valor_contabil_nao_contr) valor_contabil_nao_contr, sum(valor_contabil_contr) valor_contabil_contr,
         sum(base_nao_contr) base_nao_contr, sum(base_contr) base_contr, sum(outra) outra, sum(base_st) base_st
    from por_inscricao
   group by 1, 2
)
select '09' tipo_registro,
--#include AnoEMes
       t.inscricao inscricao_estadual,
       rpad(t.uf, 2) uf,
       tresk_fis.dma_valor(t.valor_contabil_nao_contr, 12) valor_contabil_nao_contr,
       tresk_fis.dma_valor(t.valor_contabil_contr, 12) valor_contabil_contr,
       tresk_fis.dma_valor(t.base_nao_contr, 12) base_calculo_nao_contribuinte,
       tresk_fis.dma_valor(t.base_contr, 12) base_calculo_contribuinte,
       tresk_fis.dma_valor(t.outra, 12) outra,
       tresk_fis.dma_valor(t.base_st, 12) icms_st
  from totais t
 order by t.inscricao collate "C", t.uf collate "C"
