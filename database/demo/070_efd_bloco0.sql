-- Demo rows of EFD block 0 beyond the documents:
--   the EFD item types and a few item genres (catalogues; no demo material names one, so the
--   items keep the type of their registry: "04" with a product, else "07");
--   the substitute registrations in Paraná of the Mato Grosso do Sul companies, which sell
--     drinks there as ICMS substitutes every month (record 0015);
--   a change of a product's description in March 2025 (record 0205).
-- Safe to apply again: rows already there are left as they are.

set local role tresk;

insert into tresk_fis.tipo_item_efd (id_tipo_item_efd, codigo_tipo_efd, descricao) values
  (1, '00', 'Mercadoria para Revenda'),
  (2, '01', 'Matéria-Prima'),
  (3, '02', 'Embalagem'),
  (4, '03', 'Produto em Processo'),
  (5, '04', 'Produto Acabado'),
  (6, '05', 'Subproduto'),
  (7, '06', 'Produto Intermediário'),
  (8, '07', 'Material de Uso e Consumo'),
  (9, '08', 'Ativo Imobilizado'),
  (10, '09', 'Serviços'),
  (11, '10', 'Outros insumos'),
  (12, '99', 'Outras')
on conflict do nothing;

insert into tresk_fis.genero_item (id_genero_item, codigo, descricao) values
  (1, '00', 'Serviço'),
  (10, '10', 'Cereais'),
  (22, '22', 'Bebidas, líquidos alcoólicos e vinagres'),
  (48, '48', 'Papel e cartão; obras de pasta de celulose, de papel ou de cartão')
on conflict do nothing;

-- Registrations with the check digits of the Paraná rule (8 digits, then two modulo 11 digits).
insert into tresk_fis.substituto_tributario (id_st, codigo_empresa, uf, inscricao_estadual) values
  (1, 1, 'PR', '9051234755'),
  (2, 3, 'PR', '9069823154')
on conflict do nothing;

-- Product 10020 (sequence 2) got its brand in its description on 12 March 2025.
insert into tresk.parametro_log (id_parametro_log, nome_tabela, nome_campo, chave_tabela, valor_anterior,
                                 valor_atual, data_alteracao, usuario) values
  (1, 'TRESK_VEN.PRODUTO', 'DESCRICAO', '2', 'FEIJAO CARIOCA TIPO 1 1KG', 'FEIJAO CARIOCA PANTANAL 1KG',
   timestamp '2025-03-12 10:24:00', 'CADASTRO')
on conflict do nothing;
