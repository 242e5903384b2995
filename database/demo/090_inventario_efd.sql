-- Demo rows of the EFD inventory (block H):
--
--   accounts of the inventory account search: the stock accounts of the head office 1 (which
--   its branch 3 may also use; one of them inactive) and of company 4;
--   packaging of the Dourados branch (company 3) kept in a general warehouse of the carrier
--   109: a material item (type "M") of a family printed in the inventory, own stock held by a
--   third party (ind_prop 1, participant 109) in the branch's inventory: 2000 bags bought as
--   the opening balance of 30/06/2025 for 700.00, so 0.35 each.
--
-- The saved inventory itself (tresk_fis.inventario_efd) starts empty: the generator windows
-- fill it. Safe to apply again: rows already there are left as they are.

set local role tresk;

-- The stock accounts are of the assets group (01); the telephone expense account (group 04) is
-- the one the telephone bill's item names. None has a creation date.
insert into tresk_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,
                                      grupo_contas, ativa)
values
  (7501, 1, '1141', '1.1.4.01.0001', 'ESTOQUE DE MERCADORIAS PARA REVENDA', '01', 1),
  (7502, 1, '1142', '1.1.4.01.0002', 'MERCADORIAS EM PODER DE TERCEIROS', '01', 1),
  (7503, 1, '1149', '1.1.4.01.0009', 'ESTOQUE DE MATERIAL DE CONSUMO', '01', 0),
  (7504, 4, '1141', '1.1.4.01.0001', 'ESTOQUE DE MERCADORIAS', '01', 1),
  (7511, 1, '3204', '3.2.01.004', 'DESPESAS COM TELEFONIA', '04', 1)
on conflict do nothing;

insert into tresk_mat.familia (codigo_familia, descricao, imprime_inventario) values
  (20, 'Embalagens', 1)
on conflict do nothing;

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                codigo_ncm, aliquota_icms_interno, custo_mercado, data_cadastro)
values (2101, 'Sacola plástica reciclável 40 x 50 cm', 'M', 'UN', 20, '39232190', 17, 0.35, date '2025-06-01')
on conflict do nothing;

insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada)
values (31, 3, 'Armazém geral Transportadora Serra de Maracaju', 1, 109)
on conflict do nothing;

insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade, valor)
select 31, 2101, date '2025-06-30', 'I', 2000, 700.00
 where not exists (select 1 from tresk_mat.movimento_estoque where codigo_almoxarifado = 31 and codigo_material = 2101);
