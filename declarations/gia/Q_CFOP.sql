-- CR 10, operations by CFOP: exits and entries of the period grouped by integer CFOP, items
-- whose values add up to nothing left out. The run adds the count of record 14 lines after the
-- fields before #FIM#.
--#include GrupoDaEmpresa
, saidas as (
  select trunc(v.cfop) cfop, v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas,
--#include ColunasDaSaidaCR10
    from tresk_fis.v_nota_saida_icms v
--#include EstadoDoItemCR10
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and v.cfop is not null
--#include CfopsForaDaGia
--#include EstadosDaSaidaCR10
     and coalesce(v.valor_contabil, 0) + coalesce(v.base_calculo_icms, 0) + coalesce(v.valor_icms, 0)
         + coalesce(v.valor_icms_isentas, 0) + coalesce(v.valor_icms_outras, 0) + coalesce(v.valor_icms_st, 0) <> 0
), entradas as (
  select trunc(v.cfop) cfop, v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas,
--#include ColunasDaEntradaCR10
    from tresk_fis.v_nota_entrada_icms v
--#include EstadoDoItemCR10
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and v.cfop is not null
--#include CfopsForaDaGia
--#include EstadosDaEntradaCR10
     and coalesce(v.valor_contabil, 0) + coalesce(v.base_calculo_icms, 0) + coalesce(v.valor_icms, 0)
--#include OutrasDaEntradaCR10
), itens as (
  select * from saidas
  union all
  select * from entradas
)
select '10' cr,
       rpad(i.cfop::bigint::text, 6, '0') cfop,
       tresk_fis.gia_valor(sum(i.valor_contabil)) valor_contabil,
       tresk_fis.gia_valor(sum(i.base_calculo_icms)) base_calculo,
       tresk_fis.gia_valor(sum(i.valor_icms)) imposto,
       tresk_fis.gia_valor(sum(i.valor_icms_isentas)) isenta,
       tresk_fis.gia_valor(sum(i.valor_icms_outras)) outras,
       '000000000000000' imposto_retido_st,
       tresk_fis.gia_valor(sum(i.valor_icms_st)) imp_ret_substituto_st,
--#include OutrosImpostosCR10
       '#FIM#' fim,
       i.cfop::bigint cfop_inteiro
  from itens i
 group by i.cfop
 order by rpad(i.cfop::bigint::text, 6, '0') collate "C"
