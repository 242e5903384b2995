-- C114 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC114 gives them for it alone.
select distinct 'C114' reg,
       coalesce(m.codigo, ' ') cod_mod,
       coalesce(substr(p.numero_serie, 1, 21), ' ') ecf_fab,
       coalesce(substr(p.codigo_pdv, 1, 3), ' ') ecf_cx,
       coalesce(substr(cast(ns.numero_cupom_fiscal as text), 1, 6), ' ') num_doc,
       coalesce(to_char(ns.data_emissao_cupom_fiscal, 'ddmmyyyy'), ' ') dt_doc,
       c.efd_ordem
  from tresk_mat.nota_saida ns
  join tresk_fin.pdv p on p.sequencial_pdv = ns.sequencial_pdv
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = p.id_modelo_documento_efd
  join pg_temp.efd_c100 c on c.id_nota_fiscal = ns.id_nota_fiscal
 where true
   and coalesce(m.codigo, '55') <> '65'
 order by c.efd_ordem, 2, 3, 4, 5
