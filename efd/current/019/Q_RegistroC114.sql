select distinct 'C114' reg,
       coalesce(m.codigo, ' ') cod_mod,
       coalesce(substr(p.numero_serie, 1, 21), ' ') ecf_fab,
       coalesce(substr(p.codigo_pdv, 1, 3), ' ') ecf_cx,
       coalesce(substr(cast(ns.numero_cupom_fiscal as text), 1, 6), ' ') num_doc,
       coalesce(to_char(ns.data_emissao_cupom_fiscal, 'ddmmyyyy'), ' ') dt_doc
  from tresk_mat.nota_saida ns
  join tresk_fin.pdv p on p.sequencial_pdv = ns.sequencial_pdv
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = p.id_modelo_documento_efd
 where ns.id_nota_fiscal = :ID_NOTA_FISCAL
   and coalesce(m.codigo, '55') <> '65'
 order by 2, 3, 4, 5
