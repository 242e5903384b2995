-- Record 23 (quadro 02): exits of the company group issued in the month, one line per CFOP; from
-- August 2013 with the ST base, the ST and the rate difference after the other amounts. The rate
-- difference of a sale is the interstate DIFAL to a consumer, both states' shares.
--#include GrupoDoMes
, totais as (
  select cast(left(cast(v.cfop as text), 4) as integer) cfop,
         sum(coalesce(v.valor_contabil, 0)) valor_contabil,
         sum(coalesce(v.base_calculo_icms, 0)) base_icms,
         sum(coalesce(v.valor_icms, 0)) valor_icms,
         sum(coalesce(v.valor_icms_isentas, 0)) isentas,
         sum(coalesce(v.valor_icms_outras, 0)) outras,
         sum(coalesce(v.base_calculo_icms_st, 0)) base_icms_st,
         sum(coalesce(v.valor_icms_st, 0)) valor_icms_st,
         sum(coalesce(v.valor_icms_inter_uf_destino, 0) + coalesce(v.valor_icms_inter_uf_rem, 0)) diferencial_aliquota
    from tresk_fis.v_nota_saida_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and v.data_emissao >= date '2003-01-01'
     and v.cfop is not null
     and cast(left(cast(v.cfop as text), 4) as integer) not in (1602, 5602)
     and v.data_emissao >= periodo.inicio
     and v.data_emissao < periodo.inicio + interval '1 month'
   group by cast(left(cast(v.cfop as text), 4) as integer)
)
select '23' tipo_registro,
       '02' quadro,
--#include ValoresDoQuadro
