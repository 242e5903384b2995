-- C114: the coupon's till, number and date, and the printer it came from.
       substr(p.codigo_pdv, 1, 3) ecf_cx,
       substr(cast(ns.numero_cupom_fiscal as text), 1, 6) num_doc,
       to_char(ns.data_emissao_cupom_fiscal, 'ddmmyyyy') dt_doc,
       ns.id_nota_fiscal
  from tresk_mat.nota_saida ns
  join tresk_fin.pdv p on p.sequencial_pdv = ns.sequencial_pdv
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = p.id_modelo_documento_efd
 where ns.id_nota_fiscal = :ID_NOTA_FISCAL
