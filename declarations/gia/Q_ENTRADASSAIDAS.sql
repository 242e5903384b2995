-- MT blocks ENTRADASSAIDAS: one per CFOP of the period's entries and exits.
--#include GrupoDaEmpresa
, itens as (
  select v.cfop, v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas, v.valor_icms_outras,
         v.base_calculo_ipi
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
  union all
  select v.cfop, v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas, v.valor_icms_outras,
         v.base_calculo_ipi
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
), por_cfop as (
  select case when i.cfop = trunc(i.cfop) then trunc(i.cfop)::bigint::text else to_char(i.cfop, 'FM9999990.0') end cfop,
         sum(i.valor_contabil) valor_contabil, sum(i.base_calculo_icms) base_calculo, sum(i.valor_icms) imposto,
         sum(i.valor_icms_isentas) isentas, sum(i.valor_icms_outras) outras, sum(i.base_calculo_ipi) ipi
    from itens i
   where coalesce(i.cfop, 0) <> 0
   group by 1
)
select ' <ENTRADASSAIDAS>' campo_00,
       tresk_fis.gia_xml(2, 'codgCfop', replace(c.cfop, ' ', '')) campo_01,
       tresk_fis.gia_xml(2, 'valrContabil', tresk_fis.gia_valor_xml(c.valor_contabil)) campo_02,
       tresk_fis.gia_xml(2, 'valrBaseCalculo', tresk_fis.gia_valor_xml(c.base_calculo)) campo_03,
       tresk_fis.gia_xml(2, 'valrImposto', tresk_fis.gia_valor_xml(c.imposto)) campo_04,
       tresk_fis.gia_xml(2, 'valrIsentasNaoTributadas', tresk_fis.gia_valor_xml(c.isentas)) campo_05,
       tresk_fis.gia_xml(2, 'valrOutras', tresk_fis.gia_valor_xml(c.outras)) campo_06,
       tresk_fis.gia_xml(2, 'valrIpi', tresk_fis.gia_valor_xml(c.ipi)) campo_07,
       '  <valrImpostoRetido>0.00</valrImpostoRetido>' campo_08,
       ' </ENTRADASSAIDAS>' campo_09
  from por_cfop c
 order by c.cfop collate "C"
