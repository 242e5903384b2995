-- Record 88-11, operations by CFOP: entries, then exits. A sum of empty amounts is written as
-- zero, so that every line keeps its 78 characters.
--#include GrupoDaEmpresa
, linhas as (
  select 1 direcao, v.cfop, sum(v.valor_contabil) valor_contabil, sum(v.base_calculo_icms) base_calculo_icms,
         sum(v.valor_icms) valor_icms, sum(v.valor_icms_isentas) valor_icms_isentas,
         sum(v.valor_icms_outras) valor_icms_outras
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
   group by v.cfop
  union all
  select 2, v.cfop, sum(v.valor_contabil), sum(v.base_calculo_icms), sum(v.valor_icms),
         sum(v.valor_icms_isentas), sum(v.valor_icms_outras)
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
     and v.situacao_nfe not in ('C', 'G')
   group by v.cfop
)
select '88' registro, '11' subtipo, lpad(coalesce(l.cfop::text, ''), 4, '0') cfop,
       tresk_fis.dief_n14(coalesce(l.valor_contabil, 0)) valor_contabil,
       tresk_fis.dief_n14(coalesce(l.base_calculo_icms, 0)) base_calculo_icms,
       tresk_fis.dief_n14(coalesce(l.valor_icms, 0)) valor_icms,
       tresk_fis.dief_n14(coalesce(l.valor_icms_isentas, 0)) valor_icms_isentas,
       tresk_fis.dief_n14(coalesce(l.valor_icms_outras, 0)) valor_icms_outras
  from linhas l
 order by l.direcao, l.cfop
