-- Communication and telecommunication services of the company group: received ones by the later
-- of entry and issue date, issued ones by issue date (not for profile B); one row per document,
-- whose items may carry different accounts: the greatest one is written, as D100 does. A
-- cancelled document keeps only its identification.
--#include GrupoDoDeclarante
),
doc as (
  select v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
         v.data_saida_entrada, v.valor_total, v.cod_obs, v.situacao_nfe, v.id_nota_fiscal,
         max(v.cod_cta_item) cod_cta_item, sum(trunc(v.valor_desconto, 2)) valor_desconto,
         sum(trunc(v.base_calculo_icms, 2)) base_calculo_icms, sum(trunc(v.valor_icms, 2)) valor_icms, sum(trunc(v.valor_pis, 2)) valor_pis,
         sum(trunc(v.valor_cofins, 2)) valor_cofins
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd = 'D500'
--#include CategoriasEntradaD500
--#include SemInutilizadasNemDenegadas
   group by v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
            v.data_saida_entrada, v.valor_total, v.cod_obs, v.situacao_nfe, v.id_nota_fiscal
  union all
  select v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
         v.data_saida_entrada, v.valor_total, v.cod_obs, v.situacao_nfe, v.id_nota_fiscal,
         max(v.cod_cta_item), sum(trunc(v.valor_desconto, 2)),
         sum(trunc(v.base_calculo_icms, 2)), sum(trunc(v.valor_icms, 2)), sum(trunc(v.valor_pis, 2)),
         sum(trunc(v.valor_cofins, 2))
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.ind_perfil <> 'B'
     and v.registro_efd = 'D500'
--#include CategoriasSaidaD500
--#include SemInutilizadasNemDenegadas
   group by v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
            v.data_saida_entrada, v.valor_total, v.cod_obs, v.situacao_nfe, v.id_nota_fiscal
)
--#include CamposDoDocumentoD500
       substr(replace(d.serie, ' ', ''), 1, 3) ser,
       ' ' sub,
       substr(d.documento, 1, 9) num_doc,
       to_char(d.data_emissao, 'ddmmyyyy') dt_doc,
       case when x.cancelado then ' ' else to_char(d.data_saida_entrada, 'ddmmyyyy') end dt_a_p,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_doc,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') end vl_desc,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_serv,
       case when x.cancelado then ' ' else '0' end vl_serv_nt,
       case when x.cancelado then ' ' else '0' end vl_terc,
       case when x.cancelado then ' ' else '0' end vl_da,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when x.cancelado then ' ' else d.cod_obs end cod_inf,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') end vl_cofins,
       coalesce(d.cod_cta_item, ' ') cod_cta,
       case when d.situacao_nfe in ('C', 'G') then ' ' else '1' end tp_assinante,
       d.id_nota_fiscal
  from doc d
 cross join lateral (select d.cod_sit in ('02', '03') cancelado) x
 order by d.tipo_documento, d.data_emissao, cast(d.documento as numeric), d.id_nota_fiscal
