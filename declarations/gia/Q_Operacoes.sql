-- MS record 01, operations by CFOP, ICMS rate and state of the period's exits and entries: the
-- items' own state (UF of the fiscal views), two blanks when they have none (a state stored
-- blank is none).
--#include GrupoDaEmpresa
, itens as (
  select trunc(v.cfop) cfop, nullif(btrim(v.uf), '') uf, coalesce(v.aliquota_icms, 0) aliquota,
         sum(v.valor_contabil) valor_contabil, sum(v.base_calculo_icms) base_calculo, sum(v.valor_icms) imposto,
         sum(v.valor_icms_isentas) isenta, sum(v.valor_icms_outras) outras,
         sum(v.base_calculo_icms_st) base_st, sum(v.valor_icms_st) imposto_st
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and v.cfop is not null
--#include CfopsForaDaGia
   group by trunc(v.cfop), nullif(btrim(v.uf), ''), coalesce(v.aliquota_icms, 0)
  union all
  select trunc(v.cfop) cfop, nullif(btrim(v.uf), '') uf, coalesce(v.aliquota_icms, 0) aliquota,
         sum(v.valor_contabil), sum(v.base_calculo_icms), sum(v.valor_icms), sum(v.valor_icms_isentas),
         sum(v.valor_icms_outras), sum(v.base_calculo_icms_st), sum(v.valor_icms_st)
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and v.cfop is not null
--#include CfopsForaDaGia
   group by trunc(v.cfop), nullif(btrim(v.uf), ''), coalesce(v.aliquota_icms, 0)
), com_valor as (
  select *
    from itens i
   where coalesce(i.valor_contabil, 0) + coalesce(i.base_calculo, 0) + coalesce(i.imposto, 0)
         + coalesce(i.isenta, 0) + coalesce(i.outras, 0) + coalesce(i.imposto_st, 0) <> 0
)
select '01' gia_tiponumero,
       tresk_fis.gia_numero(c.cfop, 4) cfop_codigo,
       tresk_fis.gia_aliquota(c.aliquota) cargatribliquida,
       coalesce(c.uf, '  ') uf_sigla,
       tresk_fis.gia_valor(sum(c.valor_contabil)) valorcontabil,
       tresk_fis.gia_valor(sum(c.base_calculo)) basecalcintegral,
       tresk_fis.gia_valor(sum(c.imposto)) imposto,
       tresk_fis.gia_valor(sum(c.isenta)) isentanaotributada,
       tresk_fis.gia_valor(sum(c.outras)) outras,
       tresk_fis.gia_valor(sum(c.base_st)) basecalcsubsttrib,
       tresk_fis.gia_valor(sum(c.imposto_st)) impostoretidosubsttrib
  from com_valor c
 group by c.cfop, c.aliquota, c.uf
 order by c.cfop, c.uf collate "C" nulls first, c.aliquota
