-- Sources of the EFD records of fiscal printers (C400 family), electronic coupons (C800, C860),
-- utility bills (C500) and transport and communication documents (block D) that the document
-- tables lack: points of sale and their fiscal printers or SAT equipments, the Z reductions with
-- their totaliser values, the point-of-sale coupons, the CT-e data of an issued CT-e, the freight
-- documents of a carrier and the NF-e item classes.
--
-- A table 050_tresk_efd_bloco0.sql makes gets here only the columns that file leaves out.
-- Safe to apply again on a database that has it.

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk_fin, tresk_pdv, tresk_pec, tresk_fis to tresk_user;

------------------------------------------------------------------------------------------------
-- Points of sale. A fiscal printer (ECF) names the document model of its coupons (2D), the
-- series its coupons are booked with (serie_nota), its make and model and its serial number;
-- a SAT equipment its serial number (sat_numero_serie_equipamento, record C800/C860 NR_SAT).
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_fin.pdv',
                     'descricao varchar(60), modelo varchar(40), ativo numeric(1) default 1');

------------------------------------------------------------------------------------------------
-- Z reductions of a fiscal printer: the day's closing with its counters (restart CRO, reduction
-- CRZ, the COO of the reduction itself), grand total and gross sales, and the value of each
-- partial totaliser. possui_carga_tributaria = 1 marks the taxed totalisers, whose code begins
-- with the totaliser number (01T1700: totaliser 01, ICMS at 17,00%).
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.tipo_totalizador_ecf', 'id_tipo_totalizador_ecf numeric(6) primary key', $$
  codigo_totalizador varchar(10), descricao varchar(100),
  possui_carga_tributaria numeric(1) default 0
$$);

call pg_temp.tabela('tresk_fis.reducao_z', 'id_reducao_z numeric(15) primary key', $$
  sequencial_pdv numeric(10) references tresk_fin.pdv,
  codigo_empresa numeric(6) references tresk_fis.empresa, data date, numero_coo numeric(9),
  contador_reinicio numeric(3), contador_reducao_z numeric(6), valor_grande_total numeric(18,2),
  valor_venda_bruta numeric(15,2)
$$);
create index if not exists reducao_z_pdv_data on tresk_fis.reducao_z (sequencial_pdv, data);

call pg_temp.tabela('tresk_fis.reducao_z_item', 'id_reducao_z_item numeric(15) primary key', $$
  id_reducao_z numeric(15) references tresk_fis.reducao_z on delete cascade,
  id_tipo_totalizador_ecf numeric(6) references tresk_fis.tipo_totalizador_ecf,
  valor_acumulado numeric(15,2)
$$);
create index if not exists reducao_z_item_reducao on tresk_fis.reducao_z_item (id_reducao_z);

------------------------------------------------------------------------------------------------
-- Point-of-sale coupons (NFC-e and CF-e SAT): the sales note of a coupon names it by id_cupom,
-- and the coupon the point of sale that issued it.
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_pdv.cupom', $$
  sequencial_pdv numeric(10) references tresk_fin.pdv, numero_cupom numeric(10),
  valor_total numeric(15,2)
$$);
create index if not exists cupom_pdv on tresk_pdv.cupom (sequencial_pdv, data_emissao);

------------------------------------------------------------------------------------------------
-- CT-e data of a CT-e the company issued (its sales note): the key, the type (0 normal,
-- 1 complementary, 2 cancelling, 3 substitute) with the key of the substituted CT-e, and the
-- cities where the service starts and ends.
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_fis.cte', $$
  codigo_empresa numeric(6) references tresk_fis.empresa, numero_cte numeric(10), serie varchar(5),
  data_emissao date, chave_acesso varchar(44), tipo_cte numeric(1) default 0,
  id_cte_substituido numeric(15), chave_acesso_referenciado varchar(44),
  id_cidade_fim_prestacao numeric(8) references tresk_fin.cidade, id_frete_ctrc numeric(15),
  valor_total numeric(15,2)
$$);

------------------------------------------------------------------------------------------------
-- Freight documents of a carrier: the freight's own sales note (sequencial_nota_saida_frete,
-- the D100 document) and the sales note of the goods it carries (sequencial_nota_saida), sender
-- and recipient, where the goods are collected and delivered, the vehicle, who pays
-- (quempaga 0 the sender) and the freight's composition.
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_pec.frete_ctrc', $$
  codigo_empresa numeric(6) references tresk_fis.empresa, numero_ctrc numeric(10),
  especie varchar(10), data_emissao date,
  sequencial_nota_saida numeric(15) references tresk_mat.nota_saida,
  id_entidade_remetente numeric(10) references tresk_ven.entidade,
  id_entidade_destinatario numeric(10) references tresk_ven.entidade,
  id_cidade_entrega numeric(8) references tresk_fin.cidade, placa varchar(8), uf_placa varchar(2),
  quempaga numeric(1), valor_total numeric(15,2), valor_sec_cat numeric(15,2),
  valor_despesas numeric(15,2), valor_pedagio numeric(15,2), valor_outros numeric(15,2)
$$);

------------------------------------------------------------------------------------------------
-- Item classes of utility and communication bills (records C510, D510 COD_CLASS: the
-- four-digit class of the EFD table 4.4.1), named by the material.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.classificacao_item_nfe', 'id_classificacao_item_nfe numeric(6) primary key', $$
  codigo varchar(4), descricao varchar(200)
$$);
