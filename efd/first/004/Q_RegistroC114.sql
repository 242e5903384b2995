-- The fiscal-printer coupon of an exit invoice.
select /*PRG# 8819*/ 'C114' reg,
       m.codigo cod_mod,
       substr(p.numero_serie, 1, 20) ecf_fab,
       substr(p.codigo_pdv, 1, 3) ecf_cx,
       substr(cast(ns.numero_cupom_fiscal as text), 1, 6) num_doc,
       to_char(ns.data_emissao_cupom_fiscal, 'DDMMYYYY') dt_doc
  from tresk_mat.nota_saida ns
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
  join tresk_fin.pdv p on p.sequencial_pdv = ns.sequencial_pdv
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = p.id_modelo_documento_efd
 where ns.id_nota_fiscal = :id_nota_fiscal
   and c.efd_registroc114 = 1 and c.livro_fiscal = 1
 order by ns.sequencial_nota_saida
