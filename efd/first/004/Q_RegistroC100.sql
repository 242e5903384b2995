-- The goods documents of the period: entries by entry book date, exits by issue date, then the
-- voided NF-e numbers of the companies.
with docs as (
  select n.*, 0 saida, m.codigo modelo, 0 sw_c114,
         -- Livestock entries whose tax the books leave out (no parameters row: printed).
         (n.origem = 'FE' and coalesce(pp.imprime_imposto_livros, 1) = 0
          and exists (select 1 from tresk_nfe.item_nota x
                       where x.id_nota_fiscal = n.id_nota_fiscal and x.codigo_natureza_operacao = 2101
                         and cast(x.cst_icms as numeric) = 0)) sem_icms,
         case when n.data_saida_entrada > n.data_emissao then n.data_saida_entrada
              when n.data_saida_entrada < n.data_emissao then n.data_emissao
              else n.data_saida_entrada end data_livro
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
    left join tresk_pec.parametros pp on pp.codigo_empresa = n.codigo_empresa
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registroc100 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and case when n.data_saida_entrada > n.data_emissao then n.data_saida_entrada
              when n.data_saida_entrada < n.data_emissao then n.data_emissao
              else n.data_saida_entrada end between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select n.*, 1, m.codigo, c.efd_registroc114, false,
         case when n.data_saida_entrada > n.data_emissao then n.data_saida_entrada
              when n.data_saida_entrada < n.data_emissao then n.data_emissao
              else n.data_saida_entrada end
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registroc100 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
),
d as (
  select docs.*,
         case when trim(modelo) in ('01', '1B', '04', '55') then trim(modelo) else '55' end cod_mod,
         case when situacao = 'C' then '02'
              when situacao = 'G' and emitente = 0 then '04'
              when finalidade_emissao = 2 then '06'
              when saida = 1 and sw_c114 = 1 then '08'
              else '00' end cod_sit
    from docs
)
select /*PRG# 8819*/ 'C100' reg,
       cast(d.tipo_documento as text) ind_oper,
       cast(d.emitente as text) ind_emit,
       cast(d.id_entidade_dest as text) cod_part,
       d.cod_mod,
       d.cod_sit,
       substr(tresk.retira_espacos(d.serie), 1, 3) ser,
       substr(cast(d.numero_documento as text), 1, 9) num_doc,
       case when d.emitente = 0 and d.cod_mod = '55' then d.chave_acesso end chv_nfe,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc,
       to_char(d.data_livro, 'DDMMYYYY') dt_e_s,
       replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       case d.forma_pagamento when 0 then '0' when 1 then '1' when 2 then '9' end ind_pgto,
       replace(to_char(trunc(d.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       '0' vl_abat_nt,
       replace(to_char(trunc(
         case when d.emitente = 0 and d.cod_mod = '55' then 0
              when d.saida = 0 and d.origem in ('FE', 'ES')
                   and (select sum(i.total_item) from tresk_nfe.item_nota i where i.id_nota_fiscal = d.id_nota_fiscal)
                       is distinct from d.valor_total then d.total_produtos
              else d.valor_total end, 2), 'FM9999999999999990.00'), '.', ',') vl_merc,
       case d.modalidade_frete when 0 then '1' when 2 then '2' else '9' end ind_frt,
       replace(to_char(trunc(d.valor_frete, 2), 'FM9999999999999990.00'), '.', ',') vl_frt,
       '0' vl_seg,
       replace(to_char(trunc(d.despesas_acessorias, 2), 'FM9999999999999990.00'), '.', ',') vl_out_da,
       case when d.sem_icms then '0,00'
            else replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when d.sem_icms then '0,00'
            else replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       replace(to_char(trunc(coalesce(d.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(coalesce(d.valor_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       -- The IPI of the document's own tax rows; empty when it has none.
       replace(to_char(trunc(case when d.saida = 0
                                  then (select sum(t.imposto_creditado) from tresk_mat.nota_entrada ne
                                          join tresk_mat.tributacao_entrada t
                                            on t.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                         where ne.id_nota_fiscal = d.id_nota_fiscal and t.codigo_tipo_imposto = 2)
                                  else (select sum(t.imposto_debitado) from tresk_mat.nota_saida ns
                                          join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = ns.sequencial_nota_saida
                                         where ns.id_nota_fiscal = d.id_nota_fiscal and t.codigo_tipo_imposto = 2) end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_ipi,
       replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       '0' vl_pis_st,
       '0' vl_confins_st,
       d.id_nota_fiscal
  from d
union all
select 'C100', '1', '0', null, '55', '05', u.serie, substr(cast(u.numero as text), 1, 9),
       null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,
       null, null, null
  from pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(:data_inicial, :data_final) u
 where u.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
