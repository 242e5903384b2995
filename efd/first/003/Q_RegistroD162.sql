-- The goods note that each freight bill of an exit transport note carries.
select /*PRG# 8424*/ 'D162' reg,
       case when trim(m.codigo) in ('08', '8B', '09', '10', '11', '26', '27') then trim(m.codigo) else '08' end cod_mod,
       g.serie ser,
       cast(g.nota_saida as text) num_doc,
       to_char(g.data_emissao, 'DDMMYYYY') dt_doc,
       replace(to_char(trunc(g.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       replace(to_char(trunc(g.total_produtos, 2), 'FM9999999999999990.00'), '.', ',') vl_merc,
       g.quantidade_volumes qtd_vol,
       replace(to_char(trunc(g.peso_bruto, 2), 'FM9999999999999990.00'), '.', ',') peso_brt,
       replace(to_char(trunc(g.peso_liquido, 2), 'FM9999999999999990.00'), '.', ',') peso_liq
  from tresk_mat.nota_saida s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = s.sequencial_nota_saida
  join tresk_ven.entidade r on r.id_entidade = f.id_entidade_remetente
  join tresk_ven.entidade d on d.id_entidade = f.id_entidade_destinatario
  join tresk_mat.nota_saida g on g.sequencial_nota_saida = f.sequencial_nota_saida
 where s.sequencial_nota_saida = :sequencial_nota_saida
   and coalesce(s.situacao, ' ') <> 'C' and c.efd_registrod162 = 1 and c.livro_fiscal = 1
 order by f.id_frete_ctrc
