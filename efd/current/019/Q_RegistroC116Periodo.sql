-- C116 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC116 gives them for it alone.
select distinct 'C116' reg,
       trim(m.codigo) cod_mod,
       coalesce(substr(p.sat_numero_serie_equipamento, 1, 9), ' ') nr_sat,
       coalesce(r.chave_acesso, ' ') chv_cfe,
       substr(cast(r.numero_documento as text), 1, 6) num_cfe,
       to_char(r.data_emissao, 'ddmmyyyy') dt_doc,
       c.efd_ordem
  from tresk_mat.nota_saida ns
  join tresk_nfe.nota_fiscal r on r.id_nota_fiscal = ns.id_nota_fiscal_referencia
  join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = r.id_modelo_documento_efd
  left join tresk_fin.pdv p on p.sequencial_pdv = ns.sequencial_pdv
  join pg_temp.efd_c100 c on c.id_nota_fiscal = ns.id_nota_fiscal
 where true
   and ns.origem = 'M'
   and m.codigo = '59'
 order by c.efd_ordem, 4
