-- What the EFD files of layouts 014 and 015 read besides layout 019's tables: the technical
-- sheets of record 0210 (a product's sheet, its lines with their quantity and unit, a line that
-- names a component sheet, lines of type 'G' that the record leaves out) and the product's net
-- weight that converts a line's quantity when the units differ.
-- These tables belong to other parts of the suite; only the columns the tax files read are
-- added, each when missing. Safe to apply again.
set local role tresk;
\ir lib/tabela.sql

call pg_temp.colunas('tresk_ven.produto',
                     'id_ficha_tecnica numeric(10), peso_liquido numeric(15,3)');

call pg_temp.colunas('tresk_pcp.ficha_tecnica_item', $$
  id_ficha_tecnica_componente numeric(10), tipo varchar(1), quantidade numeric(15,6),
  codigo_unidade_medida varchar(6)
$$);
