-- What the GIA files read beyond the documents and the period: the company's GIA data (program
-- version, CNAE and the Mato Grosso registration data), the recipient's tax domicile code of
-- the free-trade-zone exits, the export registrations of containers, the GIA class of material
-- families, and the field forms of the positional records as functions.
-- Every object is created or extended column by column, so that other declarations reading the
-- same tables add their own columns beside these. Safe to apply again.

set local role tresk;
\ir lib/tabela.sql

call pg_temp.colunas('tresk_fis.empresa', $$
  versao_front_end varchar(10), -- GIA program version, "4.07"
  cnae varchar(10),
  tipo_contribuinte varchar(2), -- Mato Grosso GIA
  escrita_contabil_regular varchar(1), data_jucemat date, data_sefaz date
$$);

-- The SUFRAMA tax domicile of a recipient in the free-trade zone (GIA record 18).
alter table tresk_ven.entidade add column if not exists codigo_domicilio_tributario numeric(5);

-- Sales note situation: 'C' cancelled, 'R' returned; null or any other letter counts.
alter table tresk_mat.nota_saida add column if not exists situacao varchar(1);

------------------------------------------------------------------------------------------------
-- Export registrations: a container (situacao 'C' cancelled, 'D' dismissed) and its product
-- rows may carry the registration number (numero_re) of what they ship; an order's currency
-- is an index of tresk_fin.indice.
------------------------------------------------------------------------------------------------

create table if not exists tresk_fin.indice (
  codigo_indice numeric(6) primary key
);
alter table tresk_fin.indice add column if not exists descricao varchar(60);
grant select on tresk_fin.indice to tresk_user;

alter table tresk_ven.ordem_venda add column if not exists codigo_indice numeric(6);
call pg_temp.colunas('tresk_ven.container', 'situacao varchar(1), numero_re varchar(20)');

call pg_temp.tabela('tresk_ven.container_produto', 'id_container_produto numeric(15) primary key', $$
  id_container numeric(15), sequencial_pedido numeric(15), codigo_produto varchar(20),
  numero_re varchar(20)
$$);
create index if not exists container_produto_container on tresk_ven.container_produto (id_container);

------------------------------------------------------------------------------------------------
-- GIA class of a material family for the stock block of the Mato Grosso GIA: 'PR' raw
-- material, 'ME' goods, 'PA' finished, 'PE' in process, 'MC' consumption, 'BA' fixed assets.
-- A row without company holds for every company.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.classificacao_material_gia', 'id_classificacao_material_gia numeric(10) primary key', $$
  codigo_empresa numeric(6), codigo_familia numeric(6), tipo varchar(2)
$$);
create index if not exists classificacao_material_gia_familia
  on tresk_fis.classificacao_material_gia (codigo_familia);

------------------------------------------------------------------------------------------------
-- Field forms of the GIA records.
------------------------------------------------------------------------------------------------

-- Amount in hundredths, rounded half away from zero, 15 digits; "-" in front when negative
-- (16 characters then). A null is zero. 10^12 or more does not fit the layout: an error.
create or replace function tresk_fis.gia_valor(p_valor numeric)
  returns text
  language plpgsql immutable parallel safe
as $$
declare
  v numeric := round(coalesce(p_valor, 0), 2);
begin
  if abs(v) >= 1e12 then
    raise exception 'Valor % excede o campo de 15 posições da GIA', p_valor;
  end if;
  return case when v < 0 then '-' else '' end || lpad((abs(v) * 100)::bigint::text, 15, '0');
end
$$;

-- A whole number zero-padded to p_largura (longer ones keep their left digits); null is 0.
create or replace function tresk_fis.gia_numero(p_valor numeric, p_largura integer)
  returns text
  language sql immutable parallel safe
as $$
  select lpad(trunc(coalesce(p_valor, 0))::bigint::text, p_largura, '0')
$$;

-- A percentage in hundredths, 5 digits (12 gives 01200).
create or replace function tresk_fis.gia_aliquota(p_valor numeric)
  returns text
  language sql immutable parallel safe
as $$
  select lpad((round(coalesce(p_valor, 0), 2) * 100)::bigint::text, 5, '0')
$$;

-- Stable, as to_char is: the planner inlines a function only when it is declared no stricter
-- than its body, and a call a row costs more than the row.
-- A history's sub-item as 5 digits: a whole code alone (7 gives 00007), a fractional one
-- truncated to two decimals without the point (2.18 gives 00218, 2.1 gives 00210).
create or replace function tresk_fis.gia_subitem(p_codigo numeric)
  returns text
  language sql stable parallel safe
as $$
  select lpad(case when coalesce(p_codigo, 0) = trunc(coalesce(p_codigo, 0))
                   then trunc(coalesce(p_codigo, 0))::bigint::text
                   else replace(to_char(trunc(p_codigo, 2), 'FM999999990.00'), '.', '') end,
              5, '0')
$$;

-- Amount of the XML document: point and two decimals, no padding (1234.50, 0.00).
create or replace function tresk_fis.gia_valor_xml(p_valor numeric)
  returns text
  language sql stable parallel safe
as $$
  select to_char(round(coalesce(p_valor, 0), 2), 'FM9999999999999990.00')
$$;

-- One value line of the XML document: the indentation, the element and its value, with the
-- characters XML reserves written as references (a company name may hold "&"); null leaves the
-- element empty.
create or replace function tresk_fis.gia_xml(p_indentacao integer, p_elemento text, p_valor text)
  returns text
  language sql immutable parallel safe
as $$
  select repeat(' ', p_indentacao) || '<' || p_elemento || '>'
         || coalesce(replace(replace(replace(p_valor, '&', '&amp;'), '<', '&lt;'), '>', '&gt;'), '')
         || '</' || p_elemento || '>'
$$;

grant execute on function tresk_fis.gia_valor(numeric), tresk_fis.gia_numero(numeric, integer),
  tresk_fis.gia_aliquota(numeric), tresk_fis.gia_subitem(numeric), tresk_fis.gia_valor_xml(numeric),
  tresk_fis.gia_xml(integer, text, text)
  to tresk_user;
