-- C116: the CF-e SAT coupon's number and date, of a manual exit note.
       substr(cast(r.numero_documento as text), 1, 6) num_cfe,
       to_char(r.data_emissao, 'ddmmyyyy') dt_doc
  from tresk_mat.nota_saida ns
  join tresk_nfe.nota_fiscal r on r.id_nota_fiscal = ns.id_nota_fiscal_referencia
  join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = r.id_modelo_documento_efd
  left join tresk_fin.pdv p on p.sequencial_pdv = ns.sequencial_pdv
 where ns.id_nota_fiscal = :ID_NOTA_FISCAL
   and ns.origem = 'M'
   and m.codigo = '59'
