-- Transport documents of the company group: issued ones (CT-e with their CT-e data, freight
-- bills) by issue date, received ones by the later of entry and issue date; one row per
-- document. A cancelled document keeps its identification, key and model.
--#include GrupoDoDeclarante
),
saidas as (
  select v.id_nota_fiscal, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
         v.data_saida_entrada data_a_p, v.valor_total, v.modalidade_frete, v.cod_obs,
--#include ChaveCteSaidasD100
              else c.chave_acesso end chave_cte,
--#include CteSaidasD100
         sum(coalesce(v.valor_desconto, 0)) valor_desconto, sum(v.base_calculo_icms) base_calculo_icms,
         sum(v.valor_icms) valor_icms, sum(v.valor_icms_isentas) valor_nt, max(v.cod_cta_item) cod_cta
    from pg_temp.efd_nota_saida v
    join tresk_fin.cep ce on ce.cep = v.cep_empresa
    join tresk_fin.cidade cc on cc.id_cidade = ce.codigo_cidade
    left join tresk_fis.cte c on c.sequencial_nota_saida = v.sequencial_nota_saida
    left join tresk_fin.cidade ci on ci.id_cidade = c.id_cidade_inicio_prestacao
    left join tresk_fin.cidade cf on cf.id_cidade = c.id_cidade_fim_prestacao
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd = 'D100'
--#include SemInutilizadasNemDenegadas
   group by v.id_nota_fiscal, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
            v.data_saida_entrada, v.valor_total, v.modalidade_frete, v.cod_obs, v.situacao_nfe, c.chave_acesso,
--#include AgrupamentoCteSaidasD100
),
entradas as (
  select v.id_nota_fiscal, coalesce(v.emitente, 1) emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento,
         v.data_emissao, greatest(v.data_saida_entrada, v.data_emissao) data_a_p, v.valor_total,
         v.modalidade_frete, v.cod_obs,
--#include ChaveCteEntradasD100
         v.municipio_destino_frete mun_destino, v.municipio_origem_frete mun_origem,
         sum(coalesce(v.valor_desconto, 0)) valor_desconto, sum(v.base_calculo_icms) base_calculo_icms,
         sum(v.valor_icms) valor_icms, max(v.cod_cta_item) cod_cta
    from pg_temp.efd_nota_entrada v
    join tresk_fin.cep ce on ce.cep = v.cep_empresa
    join tresk_fin.cidade cc on cc.id_cidade = ce.codigo_cidade
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and greatest(v.data_saida_entrada, v.data_emissao) between :data_inicial and :data_final
     and v.registro_efd = 'D100'
--#include SemInutilizadasNemDenegadas
   group by v.id_nota_fiscal, v.emitente, v.cod_part, v.modelo, v.cod_sit, v.serie, v.documento, v.data_emissao,
            v.data_saida_entrada, v.valor_total, v.modalidade_frete, v.cod_obs, v.situacao_nfe, v.chave_acesso,
            v.municipio_destino_frete, v.municipio_origem_frete
),
doc as (
  select 1 ind_oper, 0 ind_emit, s.id_nota_fiscal, s.cod_part, s.modelo, s.cod_sit, s.serie, s.documento,
         s.data_emissao, s.data_a_p, s.valor_total, s.modalidade_frete, s.cod_obs, s.chave_cte, s.tipo_cte,
         s.chave_cte_ref, s.mun_destino, s.mun_origem, s.valor_desconto, s.base_calculo_icms, s.valor_icms,
         s.valor_nt, s.cod_cta
    from saidas s
  union all
  select 0, e.emitente, e.id_nota_fiscal, e.cod_part, e.modelo, e.cod_sit, e.serie, e.documento,
         e.data_emissao, e.data_a_p, e.valor_total, e.modalidade_frete, e.cod_obs, e.chave_cte, 0,
         null, e.mun_destino, e.mun_origem, e.valor_desconto, e.base_calculo_icms, e.valor_icms,
         0, e.cod_cta
    from entradas e
--#include CteInutilizadosD100
)
select 'D100' reg,
       cast(d.ind_oper as text) ind_oper,
       cast(d.ind_emit as text) ind_emit,
       case when x.cancelado then ' ' else coalesce(cast(d.cod_part as text), ' ') end cod_part,
       d.modelo cod_mod,
       d.cod_sit,
       substr(trim(d.serie), 1, 3) ser,
       ' ' sub,
       substr(d.documento, 1, 9) num_doc,
--#include ModelosChvCteD100
       case when x.cancelado then ' ' else to_char(d.data_emissao, 'ddmmyyyy') end dt_doc,
       case when x.cancelado then ' ' else to_char(d.data_a_p, 'ddmmyyyy') end dt_a_p,
       case when x.cancelado then ' '
            when d.tipo_cte = 3 then '3'
            when nullif(trim(d.chave_cte), '') is not null then '0'
            else ' ' end tp_cte,
       case when x.cancelado then ' '
            when d.tipo_cte = 3 then coalesce(d.chave_cte_ref, ' ')
            else ' ' end chv_cte_ref,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_doc,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') end vl_desc,
       case when x.cancelado then ' '
            else case d.modalidade_frete when 0 then '1' when 1 then '2' when 2 then '0'
                                         else cast(d.modalidade_frete as text) end end ind_frt,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_serv,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when x.cancelado then ' ' else replace(to_char(trunc(d.valor_nt, 2), 'FM9999999999999990.00'), '.', ',') end vl_nt,
       case when x.cancelado then ' ' else d.cod_obs end cod_inf,
       case when x.cancelado then ' ' else coalesce(d.cod_cta, ' ') end cod_cta,
--#include MunicipiosD100
       d.id_nota_fiscal
  from doc d
 cross join lateral (select d.cod_sit in ('02', '03', '04', '05') cancelado) x
 order by substr(d.documento, 1, 9) collate "C", d.id_nota_fiscal
