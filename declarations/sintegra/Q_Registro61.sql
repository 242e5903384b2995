-- Record 61, fiscal-printer documents summed per day, series and rate. None in GRF mode.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, resumo as (
  select v.data_emissao, v.serie, coalesce(v.aliquota_icms, 0) aliquota,
         min(cast(v.documento as numeric)) primeiro, max(cast(v.documento as numeric)) ultimo,
         sum(coalesce(v.valor_contabil, 0)) valor_contabil, sum(coalesce(v.base_calculo_icms, 0)) base,
         sum(coalesce(v.valor_icms, 0)) icms, sum(coalesce(v.valor_icms_isentas, 0)) isentas,
         sum(coalesce(v.valor_icms_outras, 0)) outras
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.operacao in ('B', 'V') and v.registro_61 = 1 and par.grf = 1
   group by v.data_emissao, v.serie, coalesce(v.aliquota_icms, 0)
)
select '61' campo01,
       rpad(' ', 14) campo02,
       rpad(' ', 14) campo03,
       tresk_fis.sintegra_data(r.data_emissao) campo04,
       '02' campo05,
       rpad(replace(coalesce(r.serie, ''), '-', ' '), 3) campo06,
       '  ' campo07,
       tresk_fis.sintegra_numero(r.primeiro::text) campo08,
       tresk_fis.sintegra_numero(r.ultimo::text) campo09,
       tresk_fis.sintegra_valor(r.valor_contabil, 13) campo10,
       tresk_fis.sintegra_valor(r.base, 13) campo11,
       tresk_fis.sintegra_valor(r.icms, 12) campo12,
       tresk_fis.sintegra_valor(r.isentas, 13) campo13,
       tresk_fis.sintegra_valor(r.outras, 13) campo14,
       tresk_fis.sintegra_aliquota(r.aliquota) campo15,
       ' ' campo16,
       count(*) over () registro61
  from resumo r
 order by r.data_emissao, r.serie, r.aliquota
