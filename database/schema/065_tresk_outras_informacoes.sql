-- The sources of EFD block 1 (other information) that the fiscal module only reads:
--   exports (records 1100, 1105, 1110): sales orders, export invoices, their containers and
--     the purchases behind an indirect export;
--   values per municipality (1400): the DIPAM codes of the categories, livestock farmers and
--     rural properties, CT-e and freight documents;
--   card and bank receipts (1601): point-of-sale coupons and their payments, bank movements;
--   contingency issues (1700, 1710): the contingency parameters and the range function.
-- The tables 050_tresk_efd_bloco0.sql makes get here only the columns it leaves out. Safe to
-- apply again.

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk_ven, tresk_fin, tresk_pec, tresk_pdv, tresk_nfe to tresk_user;

------------------------------------------------------------------------------------------------
-- Exports. A sales order (its destination country) is shipped under export invoices; each
-- invoice carries the export declaration (tipo_declaracao_exp 0 DE/RE, 1 simplified, 2 DU-E),
-- the bill of lading and its endorsement date, and is loaded into containers, each holding the
-- goods of one sales order (pedido). A container of an indirect export names the supplier
-- that sold the goods with the export purpose and lists the purchase notes behind them.
------------------------------------------------------------------------------------------------

create table if not exists tresk_ven.ordem_venda (
  id_ordem_venda numeric(15) primary key
);
call pg_temp.colunas('tresk_ven.ordem_venda', $$
  codigo_empresa numeric(6), numero_ordem varchar(20), id_entidade numeric(10),
  pais_destino numeric(6) -- tresk_fis.pais.id_pais
$$);
grant select on tresk_ven.ordem_venda to tresk_user;

call pg_temp.colunas('tresk_ven.invoice', $$
  id_ordem_venda numeric(15), codigo_empresa numeric(6), numero_invoice varchar(20),
  tipo_declaracao_exp numeric(1), numero_declaracao_exp varchar(20), data_declaracao_exp date,
  numero_re varchar(20), numero_bl varchar(30)
$$);
create index if not exists invoice_data_bl on tresk_ven.invoice (data_bl);
create index if not exists invoice_data_averbacao on tresk_ven.invoice (data_averbacao_sd);

call pg_temp.colunas('tresk_ven.container', $$
  numero_container varchar(20), exportacao_indireta numeric(1) default 0,
  codigo_fornecedor_ind numeric(10)
$$);

call pg_temp.tabela('tresk_ven.container_export_indireta', $$
  id_container numeric(15) not null, sequencial_nota_entrada numeric(15) not null,
  primary key (id_container, sequencial_nota_entrada)
$$);

------------------------------------------------------------------------------------------------
-- Values per municipality (record 1400).
------------------------------------------------------------------------------------------------

-- Freight documents of the livestock transport, tied to the exit note that bills them.
create index if not exists frete_ctrc_nota on tresk_pec.frete_ctrc (sequencial_nota_saida_frete);

------------------------------------------------------------------------------------------------
-- Card sales at the point of sale (record 1601). A coupon (situacao 'A' issued, 'D' in
-- contingency with tipo_emissao_nfce 1 when not yet authorised, 'C' cancelled; dated by day as
-- the other files that make the table have it) is paid by
-- receipts; a card receipt carries the fee of its card operator. The coupon's category names
-- the sales intermediary, the payment form the payment institution.
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_pdv.categoria_pedido', 'descricao varchar(100)');

call pg_temp.colunas('tresk_pdv.forma_pagamento', 'descricao varchar(60)');

call pg_temp.colunas('tresk_pdv.cartao_operadora',
                     'descricao varchar(60), id_entidade numeric(10)');

call pg_temp.colunas('tresk_pdv.cartao_tarifa', $$
  descricao varchar(60),
  tipo_credito_debito varchar(1) -- 'C' credit, 'D' debit
$$);

create index if not exists cupom_empresa_emissao on tresk_pdv.cupom (codigo_empresa, data_emissao);

call pg_temp.colunas('tresk_pdv.cupom_recebimento',
                     'id_cartao_operadora numeric(6), valor numeric(15, 2)');

------------------------------------------------------------------------------------------------
-- Bank receipts (record 1601). A movement of a bank account (conta_corrente, at an agency) has
-- a kind (especie_movimento, tipo 'C' credit, 'D' debit), a history code and an origin:
-- 'B' typed by hand, 'R' receipt of titles, 'O' counterpart of another movement, 'C' from the
-- bank statement. The title and cheque receipts it settles carry their gross values.
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_fin.conta_corrente',
                     'codigo_empresa numeric(6), numero_conta varchar(20)');

call pg_temp.colunas('tresk_fin.especie_movimento', 'descricao varchar(60)');

call pg_temp.colunas('tresk_fin.movimento_bancario', 'valor numeric(15, 2)');
create index if not exists movimento_bancario_empresa_data
  on tresk_fin.movimento_bancario (codigo_empresa, data_movimento);

-- Title and cheque receipts alike: the movement that settles them and their gross value.
do $$
declare
  v record;
begin
  for v in select * from (values ('recebimento_titulo', 'recebimento_titulo_movimento'),
                                 ('recebimento_titulo_cheque', 'recebimento_cheque_movimento')) t(tabela, indice) loop
    call pg_temp.tabela('tresk_fin.' || v.tabela, format('id_%s numeric(15) primary key', v.tabela),
                        'id_movimento_bancario numeric(15), valor_bruto numeric(15, 2)');
    execute format('create index if not exists %I on tresk_fin.%I (id_movimento_bancario)', v.indice, v.tabela);
  end loop;
end
$$;

------------------------------------------------------------------------------------------------
-- Contingency issues (records 1700, 1710).
------------------------------------------------------------------------------------------------

-- The authorisation of a contingency form series (FS-DA forms, DPEC...).
call pg_temp.tabela('tresk_ven.parametros_nfe_contingencia', 'id_param_nfe_contingencia numeric(10) primary key', $$
  codigo_empresa numeric(6), descricao varchar(100), numero_autorizacao varchar(30)
$$);

-- The number that closes the contingency range holding document p_numero: the company's own
-- documents of the series and contingency parameter issued in contingency (forms 2 and 5)
-- within the period, numbered one after the other from p_numero on. A number voided within
-- the period does not break a range. A cancelled or denied document starts a range of its own
-- kind, so that a range is either used or cancelled as a whole (record 1710 lists the
-- cancelled ones under their range). A number without such a document closes its own range.
create or replace function tresk_nfe.sequencia_contingencia(p_data_inicial date, p_data_final date,
                                                           p_numero numeric, p_codigo_empresa numeric,
                                                           p_serie varchar, p_id_param_nfe_contingencia numeric)
  returns numeric
  language plpgsql stable parallel safe
as $$
declare
  v_cancelado boolean;
  v_atual     boolean;
  v_n         numeric := p_numero;
  v_fim       numeric := p_numero;
  v_inutil    numeric;
begin
  if p_numero is null then
    return null;
  end if;
  loop
    select bool_or(n.situacao in ('C', 'G'))
      into v_atual
      from tresk_nfe.nota_fiscal n
     where n.codigo_empresa = p_codigo_empresa
       and n.emitente = 0
       and coalesce(n.serie, '') = coalesce(p_serie, '')
       and n.numero_documento = v_n
       and n.forma_emissao in (2, 5)
       and n.id_param_nfe_contingencia is not distinct from p_id_param_nfe_contingencia
       and case when n.tipo_documento = 1 then n.data_emissao
                else greatest(coalesce(n.data_saida_entrada, n.data_emissao), n.data_emissao) end
           between p_data_inicial and p_data_final;
    if v_cancelado is null then
      -- p_numero itself: its kind is the range's
      if v_atual is null then
        return p_numero;
      end if;
      v_cancelado := v_atual;
    elsif v_atual is not null then
      exit when v_atual <> v_cancelado;
      v_fim := v_n;
    else
      select max(u.numero_final)
        into v_inutil
        from tresk_mat.inutilizacao_nfe u
       where u.codigo_empresa = p_codigo_empresa
         and u.serie = coalesce(p_serie, '')
         and v_n between u.numero_inicial and u.numero_final
         and u.data_criacao between p_data_inicial and p_data_final;
      exit when v_inutil is null;
      v_n := v_inutil;   -- go on after the voided range
    end if;
    v_n := v_n + 1;
  end loop;
  return v_fim;
end
$$;
grant execute on function tresk_nfe.sequencia_contingencia(date, date, numeric, numeric, varchar, numeric)
  to tresk_user;
