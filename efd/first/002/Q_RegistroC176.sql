-- Layout 002: the last entry with ICMS ST of the database, when it is one of the period's.
with ultimo as (select max(i.id_nota_fiscal) id from tresk_nfe.item_nota i where i.aliquota_icms_st > 0)
select /*PRG# 8424*/ 'C176' reg,
       case when trim(m.codigo) in ('01', '55') then trim(m.codigo) else '55' end cod_mod_ult_e,
       cast(n.numero_documento as text) num_doc_ult_e, n.serie ser_ult_e,
       to_char(n.data_saida_entrada, 'DDMMYYYY') dt_ult_e, cast(n.id_entidade_dest as text) cod_part_ult,
       replace(to_char(trunc(sum(i.quantidade), 3), 'FM9999999999999990.000'), '.', ',') quant_ult_e,
       replace(to_char(trunc(sum(i.valor_unitario) / count(*), 3), 'FM9999999999999990.000'), '.', ',') vl_unit_ult_e,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms_st, 0)), 3), 'FM9999999999999990.000'), '.', ',') vl_unit_bc_st
  from ultimo u
  join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = u.id
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
  left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
  left join tresk_fis.modelo_documento_efd m
         on m.id_modelo_documento_efd = coalesce(ce.id_modelo_documento_efd, cs.id_modelo_documento_efd)
 where coalesce(ce.efd_registroc176, cs.efd_registroc176) = 1 and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and case when n.tipo_documento = 0 then greatest(n.data_saida_entrada, n.data_emissao) else n.data_emissao end
       between cast(:data_inicial as date) and cast(:data_final as date)
 group by n.numero_documento, n.serie, n.data_saida_entrada, n.id_entidade_dest, m.codigo
