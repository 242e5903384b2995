-- Communication and telecommunication services of the company: received ones by the later of
-- entry and issue date, issued ones by issue date (not for profile B); one row per document (and
-- account code, where the layout has one). A cancelled document (02, 03) keeps only its
-- identification and issue date.
with doc as (
  select 0 ordem, v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
--#include ColunasEntradasD500
         sum(trunc(v.valor_desconto, 2)) valor_desconto, sum(trunc(v.base_calculo_icms, 2)) base_calculo_icms,
         sum(trunc(v.valor_icms, 2)) valor_icms, sum(trunc(v.valor_pis, 2)) valor_pis,
         sum(trunc(v.valor_cofins, 2)) valor_cofins
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa
--#include EmpresaDeclarada
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd = 'D500'
   group by v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
--#include GrupoEntradasD500
  union all
  select 1, v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
--#include ColunasSaidasD500
         sum(trunc(v.valor_desconto, 2)), sum(trunc(v.base_calculo_icms, 2)), sum(trunc(v.valor_icms, 2)),
         sum(trunc(v.valor_pis, 2)), sum(trunc(v.valor_cofins, 2))
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa
--#include EmpresaDeclarada
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd = 'D500'
     and v.ind_perfil <> 'B'
   group by v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
--#include GrupoSaidasD500
)
--#include CamposDoDocumentoD500
       substr(tresk.retira_espacos(substr(d.serie, 1, 3)), 1, 3) ser,
       ' ' sub,
       substr(d.documento, 1, 9) num_doc,
       to_char(d.data_emissao, 'ddmmyyyy') dt_doc,
       case when x.cancelado then ' ' else to_char(d.data_saida_entrada, 'ddmmyyyy') end dt_a_p,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_doc,
       case when x.cancelado then ' ' else replace(to_char(d.valor_desconto, 'FM9999999999999990.00'), '.', ',') end vl_desc,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_serv,
       case when x.cancelado then ' ' else '0' end vl_serv_nt,
       case when x.cancelado then ' ' else '0' end vl_terc,
       case when x.cancelado then ' ' else '0' end vl_da,
       case when x.cancelado then ' ' else replace(to_char(d.base_calculo_icms, 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when x.cancelado then ' ' else replace(to_char(d.valor_icms, 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when x.cancelado then ' ' else d.cod_obs end cod_inf,
       case when x.cancelado then ' ' else replace(to_char(d.valor_pis, 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when x.cancelado then ' ' else replace(to_char(d.valor_cofins, 'FM9999999999999990.00'), '.', ',') end vl_cofins,
--#include ContaD500
       case when d.situacao_nfe in ('C', 'G') then ' ' else '1' end tp_assinante,
       d.id_nota_fiscal
  from doc d
 cross join lateral (select d.cod_sit in ('02', '03') cancelado) x
 order by d.ordem, d.data_emissao, d.documento, d.id_nota_fiscal