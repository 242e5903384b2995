-- Utility bills of the declared companies with a positive total: entries by the later of entry
-- and issue date, exits by issue date as the profile rule lets them; one row per bill. A cancelled
-- bill (02, 03) keeps only its identification and, where the layout writes them, connection type
-- and voltage group.
with doc as (
  select v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
         v.data_saida_entrada, v.valor_total, v.id_nota_fiscal, v.cod_obs, v.codigo_tipo_ligacao, v.codigo_grupo_tensao,
--#include ChaveEntradaC500
         sum(coalesce(v.valor_desconto, 0)) valor_desconto, sum(coalesce(v.despesas_acessorias, 0)) despesas_acessorias,
         sum(coalesce(v.base_calculo_icms, 0)) base_calculo_icms, sum(coalesce(v.valor_icms, 0)) valor_icms,
         sum(coalesce(v.valor_pis, 0)) valor_pis, sum(coalesce(v.valor_cofins, 0)) valor_cofins, 0 ordem
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa
--#include EmpresaDeclarada
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd = 'C500'
     and v.valor_total > 0
   group by v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
--#include AgrupamentoEntradaC500
            v.data_saida_entrada, v.valor_total, v.id_nota_fiscal, v.cod_obs, v.codigo_tipo_ligacao, v.codigo_grupo_tensao
  union all
  select v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
         v.data_saida_entrada, v.valor_total, v.id_nota_fiscal, v.cod_obs, v.codigo_tipo_ligacao, v.codigo_grupo_tensao,
--#include ChaveSaidaC500
         sum(coalesce(v.valor_desconto, 0)), sum(coalesce(v.despesas_acessorias, 0)),
         sum(coalesce(v.base_calculo_icms, 0)), sum(coalesce(v.valor_icms, 0)),
         sum(coalesce(v.valor_pis, 0)), sum(coalesce(v.valor_cofins, 0)), 1
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa
--#include EmpresaDeclarada
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd = 'C500'
     and v.valor_total > 0
--#include PerfilSaidasC500
   group by v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
--#include AgrupamentoSaidaC500
            v.data_saida_entrada, v.valor_total, v.id_nota_fiscal, v.cod_obs, v.codigo_tipo_ligacao, v.codigo_grupo_tensao
)
select 'C500' reg,
       cast(d.tipo_documento as text) ind_oper,
       cast(d.emitente as text) ind_emit,
       case when c.cancelado then ' ' else cast(d.cod_part as text) end cod_part,
--#include IdentificacaoC500
       case when c.cancelado then ' ' else to_char(greatest(d.data_saida_entrada, d.data_emissao), 'ddmmyyyy') end dt_e_s,
--#include ValoresC500
--#include LigacaoC500
--#include CamposFinaisC500
       d.id_nota_fiscal
  from doc d
 cross join lateral (select d.cod_sit in ('02', '03') cancelado) c
 order by d.ordem, d.data_emissao, d.documento, d.id_nota_fiscal