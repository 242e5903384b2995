-- Sources of DIME quadros 11 and 51 and of the exit state of quadro 50 that the document
-- tables do not hold: returns booked against an exit invoice, the loose invoices' tax
-- columns, the entry invoices' tax lines, the cooperative's rural properties and the
-- point-of-sale sales that bill to them. Safe to apply again.

set local role tresk;
\ir lib/tabela.sql
grant usage on schema tresk_coop to tresk_user;

-- A return of goods sold: the exit invoice it reverses, the entries that received it and
-- their items with the tax of the electronic document.
call pg_temp.tabela('tresk_mat.nota_devolucao', $$
  nota_devolucao numeric(15) primary key,
  sequencial_nota_saida numeric(15) not null references tresk_mat.nota_saida on delete cascade,
  id_entidade numeric(10) references tresk_ven.entidade
$$);

call pg_temp.tabela('tresk_mat.entrada_nota_devolucao', $$
  entrada_nota_devolucao numeric(15) primary key,
  nota_devolucao numeric(15) not null references tresk_mat.nota_devolucao on delete cascade,
  sequencial_nota_entrada numeric(15) references tresk_mat.nota_entrada
$$);

call pg_temp.tabela('tresk_mat.item_nota_devolucao', $$
  sequencial_item_nota_devolucao numeric(15) primary key,
  entrada_nota_devolucao numeric(15) not null references tresk_mat.entrada_nota_devolucao on delete cascade,
  codigo_material numeric(10) references tresk_mat.material, quantidade numeric(15,4) not null,
  valor_unitario numeric(21,10), valor_ipi_nfe numeric(15,2), base_calculo_icms numeric(15,2),
  aliquota_icms_nfe numeric(7,4), valor_icms_nfe numeric(15,2), base_calculo_icms_st numeric(15,2)
$$);

-- Tax columns of a loose invoice's lines (icms is the line's ICMS rate).
call pg_temp.colunas('tresk_mat.item_nota_servico', $$
  valor_total numeric(15,2), ipi_valor numeric(15,2), icms numeric(7,4),
  valor_icms_nfe numeric(15,2), base_calculo_icms_st numeric(15,2)
$$);

-- Tax lines of an entry invoice: codigo_tipo_imposto 1 ICMS, 2 IPI, 11 ICMS of the producer's
-- entry; codigo_tipo_tributacao 1 taxed, 4 substitution, 5 presumed credit.
create sequence if not exists tresk_mat.sq_tributacao_entrada;
call pg_temp.tabela('tresk_mat.tributacao_entrada', $$
  id_tributacao_entrada numeric(15) primary key default nextval('tresk_mat.sq_tributacao_entrada'),
  sequencial_nota_entrada numeric(15) not null references tresk_mat.nota_entrada on delete cascade,
  codigo_tipo_imposto numeric(3) not null, codigo_tipo_tributacao numeric(3) not null,
  aliquota numeric(7,4), base_calculo numeric(15,2), imposto_creditado numeric(15,2)
$$);
create index if not exists tributacao_entrada_nota on tresk_mat.tributacao_entrada (sequencial_nota_entrada);

-- Rural properties of the cooperative's members, where goods sold to them are delivered.
call pg_temp.tabela('tresk_coop.propriedade_rural', $$
  id_propriedade_rural numeric(10) primary key, nome varchar(100), uf varchar(2)
$$);

call pg_temp.colunas('tresk_mat.nota_saida',
                     'id_propriedade_rural numeric(10) references tresk_coop.propriedade_rural');

-- Point-of-sale sales and the invoices that bill them.
call pg_temp.tabela('tresk_fin.venda_pdv', $$
  id_venda_pdv numeric(15) primary key,
  id_propriedade_rural numeric(10) references tresk_coop.propriedade_rural,
  tipo_entidade varchar(1), rg_inscricao varchar(20)
$$);

call pg_temp.tabela('tresk_fin.venda_pdv_nota', $$
  id_venda_pdv numeric(15) not null references tresk_fin.venda_pdv on delete cascade,
  sequencial_nota_saida numeric(15) not null references tresk_mat.nota_saida on delete cascade,
  primary key (id_venda_pdv, sequencial_nota_saida)
$$);
