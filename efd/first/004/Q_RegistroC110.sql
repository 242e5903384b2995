-- The additional information of one document: entries issued by others; exits issued by others
-- or of a fiscal-printer category. Cancelled documents have none.
select /*PRG# 8819*/ 'C110' reg,
       trim(to_char(case when length(cast(n.id_nota_fiscal as text)) > 6
                         then cast(substr(cast(n.id_nota_fiscal as text), length(cast(n.id_nota_fiscal as text)) - 6 + 1, 6) as numeric)
                         else n.id_nota_fiscal end, '000000')) cod_inf,
       trim(substr(tresk.tira_acento(replace(replace(n.inf_complementares, chr(13), ''), chr(10), '')), 1, 247)) txt_compl,
       n.id_nota_fiscal
  from tresk_nfe.nota_fiscal n
  left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
  left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
 where n.id_nota_fiscal = :id_nota_fiscal
   and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
   and coalesce(ce.efd_registroc110, cs.efd_registroc110) = 1
   and nullif(trim(substr(tresk.tira_acento(replace(replace(n.inf_complementares, chr(13), ''), chr(10), '')), 1, 247)), '')
       is not null
   and ((n.tipo_documento = 0 and n.emitente = 1)
        or (n.tipo_documento = 1 and (n.emitente = 1 or cs.efd_registroc114 = 1)))
   and case when n.situacao = 'C' then '02'
            when n.situacao = 'G' and n.emitente = 0 then '04'
            when n.finalidade_emissao = 2 then '06'
            else '00' end not in ('02', '03')
