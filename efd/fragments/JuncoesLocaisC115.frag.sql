-- The order delivery place of a C115 exit, and the cities of the company and of that place.
  join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = s.sequencial_nota_saida
  join tresk_ven.pedido pd on pd.sequencial_pedido = ns.sequencial_pedido
  join tresk_fin.local_entrega le on le.sequencial_local_entrega = pd.sequencial_local_entrega
  left join tresk_fin.cep pc on pc.cep = s.cep_empresa
  left join tresk_fin.cidade cc on cc.id_cidade = pc.codigo_cidade
  left join tresk_fin.cep pe on pe.cep = le.cep
  left join tresk_fin.cidade ce on ce.id_cidade = pe.codigo_cidade
