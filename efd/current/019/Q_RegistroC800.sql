-- Electronic tax coupons (CF-e SAT) of a profile-A company group, one row per coupon. A
-- cancelled coupon keeps its identification; its date and values are empty.
--#include GrupoDoDeclarante
),
doc as (
  select v.id_nota_fiscal, v.modelo, v.cod_sit, v.situacao_nfe, v.documento, v.data_emissao, v.valor_total,
         v.total_produtos, v.tipo_documento, v.origem, v.emitente, v.chave_acesso, v.sequencial_nota_saida,
--#include CpfCnpjC800
         sum(v.valor_pis) valor_pis, sum(v.valor_cofins) valor_cofins, sum(v.valor_desconto) valor_desconto,
         sum(v.total_item) total_itens, sum(v.despesas_acessorias) despesas_acessorias,
         sum(v.valor_icms) valor_icms
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd = 'C800'
     and v.ind_perfil = 'A'
--#include SemInutilizadasNemDenegadas
   group by v.id_nota_fiscal, v.modelo, v.cod_sit, v.situacao_nfe, v.documento, v.data_emissao, v.valor_total,
--#include CpfCnpjC800
            v.total_produtos, v.tipo_documento, v.origem, v.emitente, v.chave_acesso, v.sequencial_nota_saida
)
select 'C800' reg,
       trim(d.modelo) cod_mod,
       d.cod_sit,
       substr(d.documento, 1, 9) num_cfe,
       case when d.situacao_nfe = 'C' then null
            when d.cod_sit in ('02', '03', '04', '05') then ' '
            else to_char(d.data_emissao, 'ddmmyyyy') end dt_doc,
       case when d.situacao_nfe = 'C' then null
            when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_cfe,
       case when d.situacao_nfe = 'C' then null
            when d.cod_sit in ('02', '03', '04', '05', '08') or d.modelo = '65' then ' '
            else replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when d.situacao_nfe = 'C' then null
            when d.cod_sit in ('02', '03', '04', '05', '08') or d.modelo = '65' then ' '
            else replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') end vl_cofins,
--#include CnpjCpfC800
       p.sat_numero_serie_equipamento nr_sat,
       case when d.modelo in ('01', '1B', '04') then ' '
            when cast(:data_inicial as date) >= date '2012-04-01' or d.emitente = 0 then d.chave_acesso
            else ' ' end chv_cfe,
       case when d.situacao_nfe = 'C' then null
            when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else replace(to_char(trunc(d.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') end vl_desc,
       case when d.situacao_nfe = 'C' then null
            when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            when d.tipo_documento = 0 and d.origem in ('FE', 'ES', 'DS') and d.total_itens <> d.valor_total
              then replace(to_char(trunc(d.total_produtos, 2), 'FM9999999999999990.00'), '.', ',')
            when d.tipo_documento = 0 then replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',')
            else replace(to_char(trunc(d.total_itens, 2), 'FM9999999999999990.00'), '.', ',') end vl_merc,
       case when d.situacao_nfe = 'C' then null
            when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else replace(to_char(trunc(d.despesas_acessorias, 2), 'FM9999999999999990.00'), '.', ',') end vl_out_da,
       case when d.situacao_nfe = 'C' then null
            when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when d.situacao_nfe = 'C' then null else '0' end vl_pis_st,
       case when d.situacao_nfe = 'C' then null else '0' end vl_cofins_st,
       '#FIM#' fim,
       d.id_nota_fiscal
  from doc d
  left join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = d.sequencial_nota_saida
  left join tresk_pdv.cupom cu on cu.id_cupom = ns.id_cupom
  left join tresk_fin.pdv p on p.sequencial_pdv = cu.sequencial_pdv
 order by d.data_emissao, cast(d.documento as numeric), d.id_nota_fiscal
