-- Transport documents of the company: issued ones by issue date (with their CT-e key, where the
-- layout finds it), received ones by the later of entry and issue date, one row per document,
-- then the voided CT-e numbers. Cancelled: 02 to 05. The non-taxed value of received documents
-- is their exempt ICMS, as for issued ones. The freight indicator is the layout's own.
with doc as (
  select '1' ind_oper, 0 ind_emit, v.cod_part, v.modelo cod_mod, v.cod_sit, v.serie, v.documento numero,
--#include ColunasSaidaD100
         case when v.situacao_nfe in ('C', 'G') and coalesce(v.modelo, '') <> '57' then null
--#include ChaveCteD100
         sum(coalesce(v.valor_desconto, 0)) vl_desc, sum(coalesce(v.base_calculo_icms, 0)) vl_bc_icms,
         sum(coalesce(v.valor_icms, 0)) vl_icms, sum(coalesce(v.valor_icms_isentas, 0)) vl_nt,
         sum(coalesce(v.valor_pis, 0)) vl_pis, sum(coalesce(v.valor_cofins, 0)) vl_cofins, v.id_nota_fiscal, 0 ordem
    from tresk_fis.v_nota_saida_icms v
--#include JuncaoCteD100
   where v.codigo_empresa = :CODIGO_EMPRESA
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd = 'D100'
   group by v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
--#include GrupoSaidaD100
  union all
  select '0', coalesce(v.emitente, 1), v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento,
--#include ColunasEntradaD100
         case when trim(v.modelo) = '57' and coalesce(v.situacao_nfe, ' ') not in ('C', 'G') then v.chave_acesso end,
         sum(coalesce(v.valor_desconto, 0)), sum(coalesce(v.base_calculo_icms, 0)),
         sum(coalesce(v.valor_icms, 0)), sum(coalesce(v.valor_icms_isentas, 0)),
         sum(coalesce(v.valor_pis, 0)), sum(coalesce(v.valor_cofins, 0)), v.id_nota_fiscal, 1
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa = :CODIGO_EMPRESA
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd = 'D100'
   group by v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
--#include GrupoEntradaD100
  union all
  select '1', 0, null, '57', '05', u.serie, cast(u.numero as text), null, null, 0, null, null, null,
         0, 0, 0, 0, 0, 0, 0, 2
--#include InutilizadasD100
)
--#include CamposDoDocumentoD100
--#include FreteD100
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_serv,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_nt, 2), 'FM9999999999999990.00'), '.', ',') end vl_nt,
       case when x.cancelado then ' ' else coalesce(d.cod_obs, ' ') end cod_inf,
       ' ' cod_cta,
       -- not written
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_pis, 2), 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_cofins, 2), 'FM9999999999999990.00'), '.', ',') end vl_cofins,
       d.id_nota_fiscal
  from doc d
 cross join lateral (select d.cod_sit in ('02', '03', '04', '05') cancelado) x
 order by d.ordem, d.data_emissao nulls last, substr(d.numero, 1, 9) collate "C", d.id_nota_fiscal