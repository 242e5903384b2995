-- The goods documents of the period: entries by entry book date, exits by issue date.
with docs as (
  select n.*, 0 saida, m.codigo modelo,
         case when n.data_saida_entrada > n.data_emissao then n.data_saida_entrada
              when n.data_saida_entrada < n.data_emissao then n.data_emissao
              else n.data_saida_entrada end data_livro
    from tresk_nfe.nota_fiscal n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registroc100 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and case when n.data_saida_entrada > n.data_emissao then n.data_saida_entrada
              when n.data_saida_entrada < n.data_emissao then n.data_emissao
              else n.data_saida_entrada end between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select n.*, 1, m.codigo,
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
              else '00' end cod_sit
    from docs
)
select /*PRG# 8424*/ 'C100' reg,
       cast(d.tipo_documento as text) ind_oper,
       cast(d.emitente as text) ind_emit,
       cast(d.id_entidade_dest as text) cod_part,
       d.cod_mod,
       d.cod_sit,
       case when cast(:cod_ver as text) = '002' then substr(d.serie, 1, 3)
            else substr(tresk.retira_espacos(d.serie), 1, 3) end ser,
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
       replace(to_char(trunc(d.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(d.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(coalesce(d.base_calculo_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(coalesce(d.valor_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       -- IPI from the invoice's IPI tax rows (kind 2): credited on entries, debited on exits.
       replace(to_char(trunc(case when d.saida = 0
                                  then (select sum(t.imposto_creditado)
                                          from tresk_mat.nota_entrada e
                                          join tresk_mat.tributacao_entrada t on t.sequencial_nota_entrada = e.sequencial_nota_entrada
                                         where e.id_nota_fiscal = d.id_nota_fiscal and t.codigo_tipo_imposto = 2)
                                  else (select sum(t.imposto_debitado)
                                          from tresk_mat.nota_saida s
                                          join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = s.sequencial_nota_saida
                                         where s.id_nota_fiscal = d.id_nota_fiscal and t.codigo_tipo_imposto = 2) end, 2),
                       'FM9999999999999990.00'), '.', ',') vl_ipi,
       replace(to_char(trunc(d.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(d.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       '0' vl_pis_st,
       '0' vl_cofins_st,
       d.id_nota_fiscal
  from d
