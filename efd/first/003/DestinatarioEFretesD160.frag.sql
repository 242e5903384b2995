-- The recipient of each freight bill of the note, and where the freights are read from.
       tresk.cnpj_do_campo(d.cpf_cnpj, d.tipo_entidade) cnpj_cpf_dest,
       translate(d.rg_inscricao, '.-/', '') ie_dest,
       to_char(ce.codigo_municipio_ibge, 'FM0000000') cod_mun_dest
  from tresk_mat.nota_saida s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
  join tresk_pec.frete_ctrc f on f.sequencial_nota_saida_frete = s.sequencial_nota_saida
  join tresk_ven.entidade r on r.id_entidade = f.id_entidade_remetente
  join tresk_ven.entidade d on d.id_entidade = f.id_entidade_destinatario
  left join tresk_fin.cidade co on co.id_cidade = f.id_cidade_coleta
  left join tresk_fin.cidade ce on ce.id_cidade = f.id_cidade_entrega
 where s.sequencial_nota_saida = :sequencial_nota_saida
   and coalesce(s.situacao, ' ') <> 'C' and c.efd_registrod160 = 1 and c.livro_fiscal = 1
 order by f.id_frete_ctrc
