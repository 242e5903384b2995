-- What the first-generation EFD files (layouts 002 and 003) read of the transport documents of
-- the exit and entry books (records C130 and D100 to D190): the totals, dates and volumes kept on
-- the book notes themselves, the tax details of their service and entry items, and the weight unit
-- of a product. Safe to apply again.
set local role tresk;
\ir lib/tabela.sql

call pg_temp.colunas('tresk_mat.nota_saida', $$
  valor_total numeric(15,2), total_produtos numeric(15,2), desconto_valor numeric(15,2),
  data_saida date, tipo_frete varchar(1), quantidade_volumes numeric(10), peso_bruto numeric(15,3),
  peso_liquido numeric(15,3)
$$);

call pg_temp.colunas('tresk_mat.nota_entrada',
                     'valor_total numeric(15,2), descontos numeric(15,2)');

call pg_temp.colunas('tresk_mat.item_nota_servico', $$
  codigo_produto varchar(20), unidade_medida varchar(6), peso numeric(15,3),
  situacao_tributaria_icms varchar(3), codigo_natureza_operacao numeric(4),
  aliquota_icms_nfe numeric(7,4), base_calculo_icms numeric(15,2), reducao_base_icms numeric(15,2)
$$);

call pg_temp.colunas('tresk_mat.item_entrada', $$
  valor_total numeric(15,2), situacao_tributaria_icms varchar(3),
  codigo_natureza_operacao numeric(4), aliquota_icms_nfe numeric(7,4),
  base_calculo_icms numeric(15,2), valor_icms_nfe numeric(15,2)
$$);

call pg_temp.colunas('tresk_ven.produto', 'unidade_peso varchar(6)');

-- The nature of operation of a tax row: the CFOP of documents without item lines.
call pg_temp.colunas('tresk_fis.tributacao_saida', 'codigo_natureza_operacao numeric(4)');
call pg_temp.colunas('tresk_mat.tributacao_entrada', 'codigo_natureza_operacao numeric(4)');

-- The series of a freight bill, part of its CT-e access key.
call pg_temp.colunas('tresk_pec.frete_ctrc', 'serie varchar(5)');

-- The list-price unit value of an item, base of the ICMS reduction of a sale at list price.
call pg_temp.colunas('tresk_nfe.item_nota', 'valor_unitario_pauta numeric(15,6)');
