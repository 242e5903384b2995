-- The goods documents of the period, entries and exits of every situation (cancelled, denied
-- and voided ones with their values blank), one row per document with the plain sums of its
-- items; then the voided NF-e and NFC-e numbers of the period.
(
select 'C100' reg,
       t.ind_oper,
       t.ind_emit,
       case when t.cancelado or t.modelo = '65' then ' ' else coalesce(cast(t.cod_part as text), ' ') end cod_part,
       t.cod_mod,
       t.cod_sit,
       coalesce(substr(tresk.retira_espacos(t.serie), 1, 3), ' ') ser,
       coalesce(substr(t.documento, 1, 9), ' ') num_doc,
       case when t.cod_mod in ('55', '65') and (:data_inicial >= date '2012-04-01' or t.emitente = 0)
            then coalesce(t.chave_acesso, ' ') else ' ' end chv_nfe,
       case when t.cancelado then ' ' else to_char(t.data_emissao, 'ddmmyyyy') end dt_doc,
       case when t.cancelado then ' ' else to_char(t.data_e_s, 'ddmmyyyy') end dt_e_s,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.valor_documento, 2), 'FM9999999999999990.00'), '.', ',') end vl_doc,
       case when t.cancelado then ' ' else coalesce(cast(t.forma_pagamento as text), ' ') end ind_pgto,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.desconto, 2), 'FM9999999999999990.00'), '.', ',') end vl_desc,
       case when t.cancelado then ' ' else '0' end vl_abat_nt,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.valor_mercadoria, 2), 'FM9999999999999990.00'), '.', ',') end vl_merc,
       case when t.cancelado then ' ' else coalesce(t.ind_frt, ' ') end ind_frt,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.frete, 2), 'FM9999999999999990.00'), '.', ',') end vl_frt,
       case when t.cancelado then ' ' else '0' end vl_seg,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.despesas, 2), 'FM9999999999999990.00'), '.', ',') end vl_out_da,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.base_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(t.base_st, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms_st,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(case when t.base_st <> 0 then t.st else 0 end, 2), 'FM9999999999999990.00'),
                         '.', ',') end vl_icms_st,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(t.ipi, 2), 'FM9999999999999990.00'), '.', ',') end vl_ipi,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(t.pis, 2), 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(t.cofins, 2), 'FM9999999999999990.00'), '.', ',') end vl_cofins,
       case when t.cancelado or t.modelo = '65' then ' ' else '0' end vl_pis_st,
       case when t.cancelado or t.modelo = '65' then ' ' else '0' end vl_cofins_st,
       -- not written
       t.valor_documento,
       t.total_itens,
       t.id_nota_fiscal,
       t.cod_part id_entidade,
       t.uf,
       case when t.cancelado then null else t.data_emissao end data_documento
  from (
        -- One row per document, its amounts the plain sums of its items.
        select cast(e.tipo_documento as text) ind_oper,
               cast(e.emitente as text) ind_emit,
               e.emitente,
               e.cod_part,
               trim(e.modelo) modelo,
               case when trim(e.modelo) in ('01', '1B', '04', '55', '65') then trim(e.modelo) else '55' end cod_mod,
               e.cod_sit,
               e.cod_sit in ('02', '03', '04', '05') cancelado,
               e.serie,
               e.documento,
               e.chave_acesso,
               e.data_emissao,
               greatest(e.data_saida_entrada, e.data_emissao) data_e_s,
               e.valor_total valor_documento,
               e.forma_pagamento,
               case when e.origem in ('FE', 'ES', 'DS')
                    then case when sum(coalesce(e.total_item, 0))
                                   = e.valor_total
                              then e.valor_total
                              else e.total_produtos end
                    else e.valor_total
               end valor_mercadoria,
               cast(e.modalidade_frete as text) ind_frt,
               e.id_nota_fiscal,
               e.uf,
               sum(coalesce(e.valor_desconto, 0)) desconto,
               sum(coalesce(e.total_item, 0)) total_itens,
               sum(coalesce(e.valor_frete, 0)) frete,
               sum(coalesce(e.despesas_acessorias, 0)) despesas,
               sum(coalesce(e.base_calculo_icms, 0)) base_icms,
               sum(coalesce(e.valor_icms, 0)) icms,
               sum(coalesce(e.base_calculo_icms_st, 0)) base_st,
               sum(coalesce(e.valor_icms_st, 0)) st,
               sum(coalesce(e.vlr_ipi_item, 0)) ipi,
               sum(round(coalesce(e.valor_pis, 0), 2)) pis,
               sum(round(coalesce(e.valor_cofins, 0), 2)) cofins,
               0 direcao
          from (select v.*
                  from pg_temp.efd_nota_entrada v
                 where v.codigo_empresa in (select g.codigo_empresa
                                              from tresk_fis.empresa g
                                              join tresk_fis.empresa x on (trim(x.cgc) = trim(g.cgc)
                                                                      and trim(x.inscricao_estadual) = trim(g.inscricao_estadual)
                                                                      and (x.codigo_empresa = g.codigo_empresa or
--#include GrupoDeclarado
                                                                          ))
                                             where x.codigo_empresa = :codigo_empresa)
                   and v.data_saida_entrada between :data_inicial and :data_final
                   and v.registro_efd = 'C100') e
         group by e.tipo_documento, e.emitente, e.cod_part, e.modelo, e.cod_sit, e.serie, e.documento, e.chave_acesso,
                  e.data_emissao, e.data_saida_entrada, e.valor_total, e.forma_pagamento, e.origem, e.total_produtos,
                  e.modalidade_frete, e.id_nota_fiscal, e.uf
        union all
        select cast(s.tipo_documento as text) ind_oper,
               cast(s.emitente as text) ind_emit,
               s.emitente,
               s.cod_part,
               trim(s.modelo) modelo,
               case when trim(s.modelo) in ('01', '1B', '04', '55', '65') then trim(s.modelo) else '55' end cod_mod,
               s.cod_sit,
               s.cod_sit in ('02', '03', '04', '05') cancelado,
               s.serie,
               s.documento,
               s.chave_acesso,
               s.data_emissao,
               s.data_emissao data_e_s,
               s.valor_total valor_documento,
               s.forma_pagamento,
               sum(coalesce(s.total_item, 0)) valor_mercadoria,
               case when trim(s.modelo) = '65' then '9' else cast(s.modalidade_frete as text) end ind_frt,
               s.id_nota_fiscal,
               s.uf,
               sum(coalesce(s.valor_desconto, 0)) desconto,
               sum(coalesce(s.total_item, 0)) total_itens,
               sum(coalesce(s.valor_frete, 0)) frete,
               sum(coalesce(s.despesas_acessorias, 0)) despesas,
               sum(coalesce(s.base_calculo_icms, 0)) base_icms,
               sum(coalesce(s.valor_icms, 0)) icms,
               sum(coalesce(s.base_calculo_icms_st, 0)) base_st,
               sum(coalesce(s.valor_icms_st, 0)) st,
               sum(coalesce(s.vlr_ipi_item, 0)) ipi,
               sum(coalesce(s.valor_pis, 0)) pis,
               sum(coalesce(s.valor_cofins, 0)) cofins,
               1 direcao
          from pg_temp.efd_nota_saida s
         where s.codigo_empresa in (select g.codigo_empresa
                                      from tresk_fis.empresa g
                                      join tresk_fis.empresa x on (trim(x.cgc) = trim(g.cgc)
                                                              and trim(x.inscricao_estadual) = trim(g.inscricao_estadual)
                                                              and (x.codigo_empresa = g.codigo_empresa or
--#include GrupoDeclarado
                                                                  ))
                                     where x.codigo_empresa = :codigo_empresa)
           and s.data_emissao between :data_inicial and :data_final
           and s.registro_efd = 'C100'
         group by s.tipo_documento, s.emitente, s.cod_part, s.modelo, s.cod_sit, s.serie, s.documento, s.chave_acesso,
                  s.data_emissao, s.valor_total, s.forma_pagamento, s.origem, s.total_produtos, s.modalidade_frete,
                  s.id_nota_fiscal, s.uf
       ) t
 -- entries, then exits, each in book order
 order by t.direcao, t.data_e_s, t.serie collate "C", length(t.documento), t.documento collate "C", t.id_nota_fiscal
)
union all
-- voided NF-e numbers of the company: the operation as voided, else by the series of the
-- company's sales parameters
(select 'C100', cast(coalesce(u.indicador_operacao,
                              case when u.serie in (x.serie, x.serie_devolucao_entrada, x.serie_dev_materia_prima, x.serie_nfse)
                                   then 1
                                   when u.serie in (x.serie_materia_prima, x.serie_devolucao_saida) then 0
                                   else 1 end) as text),
        '0', ' ', '55', '05', u.serie, substr(cast(u.numero as text), 1, 9),
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        0, 0, null, null, null, null
   from pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(cast(:data_inicial as date), cast(:data_final as date)) u
   left join tresk_ven.parametros p on p.codigo_empresa = u.codigo_empresa
  -- the series columns are read by name: a suite without them has no series to compare
  cross join lateral (select to_jsonb(p) ->> 'serie' serie,
                             to_jsonb(p) ->> 'serie_devolucao_entrada' serie_devolucao_entrada,
                             to_jsonb(p) ->> 'serie_dev_materia_prima' serie_dev_materia_prima,
                             to_jsonb(p) ->> 'serie_nfse' serie_nfse,
                             to_jsonb(p) ->> 'serie_materia_prima' serie_materia_prima,
                             to_jsonb(p) ->> 'serie_devolucao_saida' serie_devolucao_saida) x
  where u.codigo_empresa = :codigo_empresa
  order by u.serie, u.numero)
union all
-- voided NFC-e numbers of the company
(select 'C100', '1', '0', ' ', '65', '05', u.serie, substr(cast(u.numero as text), 1, 9),
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        0, 0, null, null, null, null
   from pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(cast(:data_inicial as date), cast(:data_final as date)) u
  where u.codigo_empresa = :codigo_empresa
  order by u.serie, u.numero)
