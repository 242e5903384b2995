-- What the first-generation EFD files (layouts 002 and 003) read of the transport documents of
-- the exit and entry books (records C130 and D100 to D190): the totals, dates and volumes kept on
-- the book notes themselves, the tax details of their service and entry items, and the weight unit
-- of a product. Safe to apply again.
set local role tresk;

alter table tresk_mat.nota_saida
  add column if not exists valor_total        numeric(15,2),
  add column if not exists total_produtos     numeric(15,2),
  add column if not exists desconto_valor     numeric(15,2),
  add column if not exists data_saida         date,
  add column if not exists tipo_frete         varchar(1),
  add column if not exists quantidade_volumes numeric(10),
  add column if not exists peso_bruto         numeric(15,3),
  add column if not exists peso_liquido       numeric(15,3);

alter table tresk_mat.nota_entrada
  add column if not exists valor_total numeric(15,2),
  add column if not exists descontos   numeric(15,2);

alter table tresk_mat.item_nota_servico
  add column if not exists codigo_produto            varchar(20),
  add column if not exists unidade_medida            varchar(6),
  add column if not exists peso                      numeric(15,3),
  add column if not exists situacao_tributaria_icms  varchar(3),
  add column if not exists codigo_natureza_operacao  numeric(4),
  add column if not exists aliquota_icms_nfe         numeric(7,4),
  add column if not exists base_calculo_icms         numeric(15,2),
  add column if not exists reducao_base_icms         numeric(15,2);

alter table tresk_mat.item_entrada
  add column if not exists valor_total               numeric(15,2),
  add column if not exists situacao_tributaria_icms  varchar(3),
  add column if not exists codigo_natureza_operacao  numeric(4),
  add column if not exists aliquota_icms_nfe         numeric(7,4),
  add column if not exists base_calculo_icms         numeric(15,2),
  add column if not exists valor_icms_nfe            numeric(15,2);

alter table tresk_ven.produto
  add column if not exists unidade_peso varchar(6);

-- The nature of operation of a tax row: the CFOP of documents without item lines.
alter table tresk_fis.tributacao_saida
  add column if not exists codigo_natureza_operacao numeric(4);
alter table tresk_mat.tributacao_entrada
  add column if not exists codigo_natureza_operacao numeric(4);

-- The series of a freight bill, part of its CT-e access key.
alter table tresk_pec.frete_ctrc
  add column if not exists serie varchar(5);

-- The list-price unit value of an item, base of the ICMS reduction of a sale at list price.
alter table tresk_nfe.item_nota
  add column if not exists valor_unitario_pauta numeric(15,6);
