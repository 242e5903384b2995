-- Transport documents of the company: issued ones by issue date (with their CT-e key), received
-- ones by the later of entry and issue date, one row per document and account code, and the
-- voided CT-e numbers. A document whose company postcode has no city is left out. Cancelled:
-- 02 to 05.
with doc as (
  select '1' ind_oper, 0 ind_emit, v.cod_part, v.modelo cod_mod, v.cod_sit, v.serie, v.documento numero,
         v.data_emissao, v.data_saida_entrada dt_a_p, v.valor_total, v.modalidade_frete, v.cod_obs,
         case when v.situacao_nfe in ('C', 'G') and coalesce(v.modelo, '') <> '57' then null
              else c.chave_acesso end chave,
--#include MunicipiosContaSaidasD100
         sum(coalesce(v.valor_desconto, 0)) vl_desc, sum(coalesce(v.base_calculo_icms, 0)) vl_bc_icms,
         sum(coalesce(v.valor_icms, 0)) vl_icms, sum(coalesce(v.valor_icms_isentas, 0)) vl_nt,
         sum(coalesce(v.valor_pis, 0)) vl_pis, sum(coalesce(v.valor_cofins, 0)) vl_cofins, v.id_nota_fiscal
    from tresk_fis.v_nota_saida_icms v
--#include CidadeDaEmpresaSaidasD100
    left join tresk_fis.cte c on c.sequencial_nota_saida = v.sequencial_nota
--#include CidadesDaPrestacaoD100
   where v.codigo_empresa
--#include EmpresaDeclarada
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd = 'D100'
   group by v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
--#include AgrupamentoSaidasD100
  union all
  select '0', coalesce(v.emitente, 1), v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento,
         v.data_emissao, greatest(v.data_saida_entrada, v.data_emissao), v.valor_total, v.modalidade_frete, v.cod_obs,
         case when trim(v.modelo) = '57' and coalesce(v.situacao_nfe, ' ') not in ('C', 'G') then v.chave_acesso end,
--#include MunicipiosContaEntradasD100
         sum(coalesce(v.valor_desconto, 0)), sum(coalesce(v.base_calculo_icms, 0)),
         sum(coalesce(v.valor_icms, 0)), 0,
         sum(coalesce(v.valor_pis, 0)), sum(coalesce(v.valor_cofins, 0)), v.id_nota_fiscal
    from tresk_fis.v_nota_entrada_icms v
--#include CidadeDaEmpresaEntradasD100
   where v.codigo_empresa
--#include EmpresaDeclarada
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd = 'D100'
   group by v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao, v.data_saida_entrada,
--#include AgrupamentoEntradasD100
  union all
  select '1', 0, null, '57', '05', u.serie, cast(u.numero as text), null, null, 0, null, null, null, null, null, null,
         0, 0, 0, 0, 0, 0, null
--#include InutilizadosD100
)
--#include CamposDoDocumentoD100
       case when x.cancelado then ' '
            else case d.modalidade_frete when 0 then '1' when 1 then '2' when 2 then '0'
                                         else cast(d.modalidade_frete as text) end end ind_frt,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_serv,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_nt, 2), 'FM9999999999999990.00'), '.', ',') end vl_nt,
       case when x.cancelado then ' ' else coalesce(d.cod_obs, ' ') end cod_inf,
--#include ContaEMunicipiosD100
       -- not written
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_pis, 2), 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.vl_cofins, 2), 'FM9999999999999990.00'), '.', ',') end vl_cofins,
       d.id_nota_fiscal
  from doc d
 cross join lateral (select d.cod_sit in ('02', '03', '04', '05') cancelado) x
--#include OrdemD100
