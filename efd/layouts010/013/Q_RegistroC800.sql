-- Electronic tax coupons (CF-e SAT) of a company of profile A, one row per coupon. Cancelled:
-- 02 to 05; special: 08.
with doc as (
  select v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit,
         substr(tresk.retira_espacos(v.serie), 1, 3) serie, substr(v.documento, 1, 9) documento, v.chave_acesso,
         v.data_emissao, v.data_saida_entrada, v.valor_total, v.forma_pagamento, v.cpf_cnpj, v.origem,
         v.total_produtos, v.modalidade_frete, v.id_nota_fiscal, v.uf,
--#include SituacaoNfeC800
         sum(coalesce(v.valor_desconto, 0)) valor_desconto, sum(coalesce(v.total_item, 0)) total_itens,
         sum(coalesce(v.despesas_acessorias, 0)) despesas_acessorias, sum(coalesce(v.valor_icms, 0)) valor_icms,
         sum(coalesce(v.valor_pis, 0)) valor_pis, sum(coalesce(v.valor_cofins, 0)) valor_cofins
    from tresk_fis.v_nota_saida_icms v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
   where v.codigo_empresa
--#include EmpresaDeclarada
     and v.data_emissao between :data_inicial and :data_final
     and v.registro_efd = 'C800'
     and e.perfil_efd = 'A'
   group by v.tipo_documento, v.emitente, v.cod_part, v.modelo, v.cod_sit, substr(tresk.retira_espacos(v.serie), 1, 3),
            substr(v.documento, 1, 9), v.chave_acesso, v.data_emissao, v.data_saida_entrada, v.valor_total,
--#include AgrupamentoSituacaoC800
)
select 'C800' reg,
       trim(d.modelo) cod_mod,
       d.cod_sit,
       d.documento num_cfe,
       case when x.vazio then null when x.cancelado then ' ' else to_char(d.data_emissao, 'ddmmyyyy') end dt_doc,
       case when x.vazio then null when x.cancelado or x.especial then ' '
            else replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') end vl_cfe,
       case when x.vazio then null when x.cancelado or x.especial or trim(d.modelo) = '65' then ' '
            else replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when x.vazio then null when x.cancelado or x.especial or trim(d.modelo) = '65' then ' '
            else replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') end vl_cofins,
       case when x.vazio then null when d.cpf_cnpj = '000.000.000-00' then ' ' end cnpj_cpf,
       p.sat_numero_serie_equipamento nr_sat,
       case when coalesce(trim(d.modelo), '') not in ('01', '1B', '04')
                 and (cast(:data_inicial as date) >= date '2012-04-01' or d.emitente = 0)
            then d.chave_acesso else ' ' end chv_cfe,
       case when x.vazio then null when x.cancelado or x.especial then ' '
            else replace(to_char(trunc(d.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') end vl_desc,
       case when x.vazio then null when x.cancelado or x.especial then ' '
            else replace(to_char(trunc(case when d.tipo_documento = 0
                                            then case when d.origem in ('FE', 'ES', 'DS') and d.total_itens <> d.valor_total
                                                      then d.total_produtos else d.valor_total end
                                            else d.total_itens end, 2), 'FM9999999999999990.00'), '.', ',') end vl_merc,
       case when x.vazio then null when x.cancelado or x.especial then ' '
            else replace(to_char(trunc(d.despesas_acessorias, 2), 'FM9999999999999990.00'), '.', ',') end vl_out_da,
       case when x.vazio then null when x.cancelado or x.especial then ' '
            else replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when x.vazio then null else '0' end vl_pis_st,
       case when x.vazio then null else '0' end vl_cofins_st,
--#include FimC800
       d.id_nota_fiscal
  from doc d
 cross join lateral (select d.cod_sit in ('02', '03', '04', '05') cancelado, d.cod_sit = '08' especial,
--#include VazioC800
  left join tresk_mat.nota_saida ns on ns.id_nota_fiscal = d.id_nota_fiscal
  left join tresk_pdv.cupom cu on cu.id_cupom = ns.id_cupom
  left join tresk_fin.pdv p on p.sequencial_pdv = cu.sequencial_pdv
 order by d.data_emissao, d.documento, d.id_nota_fiscal
