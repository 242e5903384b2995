-- CR 10 of the 02.10 variant: the company group's items, the CFOPs left out by the company's
-- state, interstate items only of states other than 09, 11 and 26 (an entry CT-e from 26 with
-- a 6xxx CFOP counts), and the IPI amounts.
--#include GrupoDaEmpresa
, saidas as (
  select trunc(v.cfop) cfop, v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas,
         v.valor_icms_outras, v.valor_icms_st, 0::numeric imp_ret_substituido, v.vlr_ipi_item outros_impostos
    from tresk_fis.v_nota_saida_icms v
    left join tresk_mat.estado uf on uf.uf = v.uf
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and v.cfop is not null
     and trunc(v.cfop) not in (1602, 5602)
     and (v.uf_empresa = 'SP' or trunc(v.cfop) <> 5927)
     and (not ((v.cfop > 2000 and v.cfop < 3000) or (v.cfop > 6000 and v.cfop < 7000))
          or uf.codigo_uf_gia not in (9, 11, 26))
     and coalesce(v.valor_contabil, 0) + coalesce(v.base_calculo_icms, 0) + coalesce(v.valor_icms, 0)
         + coalesce(v.valor_icms_isentas, 0) + coalesce(v.valor_icms_outras, 0) + coalesce(v.valor_icms_st, 0) <> 0
), entradas as (
  select trunc(v.cfop) cfop, v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas,
         coalesce(v.valor_icms_outras_gia, 0) - coalesce(v.valor_ipi_outras_gia, 0) valor_icms_outras,
         v.valor_icms_st, v.valor_icms_st_substituido, v.valor_ipi_outras_gia
    from tresk_fis.v_nota_entrada_icms v
    left join tresk_mat.estado uf on uf.uf = v.uf
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.situacao_nfe not in ('C', 'G')
     and v.cfop is not null
     and trunc(v.cfop) not in (1602, 5602)
     and (v.uf_empresa = 'SP' or trunc(v.cfop) <> 5927)
     and (not ((v.cfop > 2000 and v.cfop < 3000) or (v.cfop > 6000 and v.cfop < 7000))
          or uf.codigo_uf_gia not in (9, 11, 26)
          or (uf.codigo_uf_gia = 26 and upper(v.especie) = 'CTE' and left(v.cfop::text, 1) = '6'))
     and coalesce(v.valor_contabil, 0) + coalesce(v.base_calculo_icms, 0) + coalesce(v.valor_icms, 0)
         + coalesce(v.valor_icms_isentas, 0)
         + (coalesce(v.valor_icms_outras_gia, 0) - coalesce(v.valor_ipi_outras_gia, 0)) <> 0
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
       tresk_fis.gia_valor(sum(i.imp_ret_substituido)) imp_ret_substituido,
       tresk_fis.gia_valor(sum(i.outros_impostos)) outros_impostos,
       '#FIM#' fim,
       i.cfop::bigint cfop_inteiro
  from itens i
 group by i.cfop
 order by rpad(i.cfop::bigint::text, 6, '0') collate "C"
