-- Tax substitution: per registration, the ICMS ST of the entries (anticipation) and of the
-- exits (withholding) of the company group in the month.
--#include GrupoDoMes
, linhas as (
  select tresk_fis.dma_inscricao(v.inscricao_empresa) inscricao,
         case when v.situacao_nfe in ('C', 'G') then 0 else v.valor_icms_st end antecipacao,
         0 retencao
    from tresk_fis.v_nota_entrada_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) >= periodo.inicio
     and greatest(v.data_saida_entrada, v.data_emissao) < periodo.inicio + interval '1 month'
     and v.valor_icms_st > 0
  union all
  select tresk_fis.dma_inscricao(v.inscricao_empresa),
         0,
         case when v.situacao_nfe in ('C', 'R') then 0 else v.valor_icms_st end
    from tresk_fis.v_nota_saida_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao >= periodo.inicio
     and v.data_emissao < periodo.inicio + interval '1 month'
     and v.valor_icms_st > 0
), totais as (
  select inscricao, sum(antecipacao) antecipacao, sum(retencao) retencao
    from linhas
   group by inscricao
)
select '16' tipo_registro,
--#include AnoEMes
       t.inscricao inscricao_estadual,
       tresk_fis.dma_valor(t.antecipacao, 12) icms_st_antecipacao,
       tresk_fis.dma_valor(t.retencao, 12) icms_st_retencao,
       '000000000000' icms_import_ind,
       '000000000000' icms_import_imob,
       '000000000000' valor_indeferimento,
       '000000000000' imposto_recolhido
  from totais t
 order by t.inscricao collate "C"
