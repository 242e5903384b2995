-- Utility bills (electricity, water, gas) of the company group: entries by the later of entry
-- and issue date, exits by issue date (models 06, 28 and 29 only for profile A); one row per
-- document. A cancelled bill keeps only its identification.
--#include GrupoDoDeclarante
),
doc as (
  select v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
         greatest(v.data_saida_entrada, v.data_emissao) data_entrada, v.valor_total, v.id_nota_fiscal, v.cod_obs,
         v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso, cast(null as numeric) codigo_municipio,
         sum(coalesce(v.valor_desconto, 0)) valor_desconto, sum(v.despesas_acessorias) despesas_acessorias,
         sum(v.base_calculo_icms) base_calculo_icms, sum(v.valor_icms) valor_icms,
         sum(v.valor_pis) valor_pis, sum(v.valor_cofins) valor_cofins
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd = 'C500'
--#include CategoriasEntradaC500
     and v.valor_total > 0
--#include SemInutilizadasNemDenegadas
   group by v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
            greatest(v.data_saida_entrada, v.data_emissao), v.valor_total, v.id_nota_fiscal, v.cod_obs,
            v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso
  union all
  select v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
         greatest(v.data_saida_entrada, v.data_emissao), v.valor_total, v.id_nota_fiscal, v.cod_obs,
         v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso, v.codigo_municipio,
         sum(coalesce(v.valor_desconto, 0)), sum(v.despesas_acessorias),
         sum(v.base_calculo_icms), sum(v.valor_icms),
         sum(v.valor_pis), sum(v.valor_cofins)
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
--#include PerfilSaidasC500
     and v.registro_efd = 'C500'
--#include CategoriasSaidaC500
     and v.valor_total > 0
--#include SemInutilizadasNemDenegadas
   group by v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
            greatest(v.data_saida_entrada, v.data_emissao), v.valor_total, v.id_nota_fiscal, v.cod_obs,
            v.codigo_tipo_ligacao, v.codigo_grupo_tensao, v.chave_acesso, v.codigo_municipio
)
select 'C500' reg,
       cast(d.tipo_documento as text) ind_oper,
       cast(d.emitente as text) ind_emit,
       case when d.cod_sit in ('02', '03') then ' ' else cast(d.cod_part as text) end cod_part,
--#include IdentificacaoC500
       case when c.cancelado then ' ' else to_char(d.data_entrada, 'ddmmyyyy') end dt_e_s,
--#include ValoresC500
--#include LigacaoETensaoC500
--#include DocumentoEletronicoC500
       case when d.tipo_documento = 1 then '1' else ' ' end ind_dest,
       case when d.tipo_documento = 1 then cast(d.codigo_municipio as text) else ' ' end cod_mun_dest,
--#include ReferenciasC500
       d.id_nota_fiscal
  from doc d
 cross join lateral (select d.cod_sit in ('02', '03') cancelado) c
 order by d.tipo_documento, d.data_emissao, cast(d.documento as numeric), d.id_nota_fiscal
