-- Computes and closes the demo periods the way the period detail window does, with the
-- window's own statements (apportionment/*.sql as the module embeds them, fragments in place,
-- read by psql through scripts/sqltext from the checkout that database/migrate passes as the
-- variable fiscal_raiz):
--
--   "Apurar": FEEF, FUNDERSUL (from March 2019), FUNDEINFRA, the IPI row from the summary,
--     ICMS ST, DIFAL and ICMS, each call stamping the period as computed;
--   the payment data a user types before closing: the own ICMS obligation is the period's own
--     (set by the file that made it), the ST, DIFAL and FCP states with an amount to pay get
--     the obligation, revenue code and due date of demo_pagamento_estado below;
--   "Fechar": the order checks (no earlier period open, no later one closed), the payment
--     checks, the eleven summary totals copied into the period, the IPI, ST and DIFAL rows
--     rewritten from their summaries, the partial periods stamped.
--
-- So every stored total is the module's own figure for the documents and adjustment lines.
-- Computed: every main period with tipo 'P' not computed yet, in date order; closed: those of
-- them not named in demo_periodo_aberto below. Period 1401 (the meat-packing plant) keeps
-- its own state. The stamps are those of the demo user FISCAL, computed on the 8th and closed
-- on the 10th after the month's end, or a day before the loading when that day is still to
-- come: a stamp after it would make the user's own "Apurar" older than an earlier month's
-- closing, and "Fechar" would then ask for a computation that cannot catch up with it (the
-- day keeps that true for a host whose time zone is not the one the demo was loaded in).
-- Safe to apply again: computed periods are left as they are.

\set ApurarFeef `:'fiscal_raiz'/scripts/sqltext apportionment/ApurarFeef.sql`
\set ApurarFundersul `:'fiscal_raiz'/scripts/sqltext apportionment/ApurarFundersul.sql`
\set ApurarFundeinfra `:'fiscal_raiz'/scripts/sqltext apportionment/ApurarFundeinfra.sql`
\set ApurarIcmsST `:'fiscal_raiz'/scripts/sqltext apportionment/ApurarIcmsST.sql`
\set ApurarDIFAL `:'fiscal_raiz'/scripts/sqltext apportionment/ApurarDIFAL.sql`
\set GerarApuracaoIcms `:'fiscal_raiz'/scripts/sqltext apportionment/GerarApuracaoIcms.sql`
\set QryResumo `:'fiscal_raiz'/scripts/sqltext apportionment/QryResumo.sql`
\set QryApuracaoIpi `:'fiscal_raiz'/scripts/sqltext apportionment/QryApuracaoIpi.sql`
\set InsApuracaoIpi `:'fiscal_raiz'/scripts/sqltext apportionment/InsApuracaoIpi.sql`
\set UpdApuracaoIpi `:'fiscal_raiz'/scripts/sqltext apportionment/UpdApuracaoIpi.sql`
\set Q_ResumoIcmsST `:'fiscal_raiz'/scripts/sqltext apportionment/Q_ResumoIcmsST.sql`
\set Q_ResumoDIFAL `:'fiscal_raiz'/scripts/sqltext apportionment/Q_ResumoDIFAL.sql`
\set Q_ResumoFCP `:'fiscal_raiz'/scripts/sqltext apportionment/Q_ResumoFCP.sql`
\set GravaPagamentoIcmsST `:'fiscal_raiz'/scripts/sqltext apportionment/GravaPagamentoIcmsST.sql`
\set GravaPagamentoDIFAL `:'fiscal_raiz'/scripts/sqltext apportionment/GravaPagamentoDIFAL.sql`
\set GravaTotaisIcmsST `:'fiscal_raiz'/scripts/sqltext apportionment/GravaTotaisIcmsST.sql`
\set GravaTotaisDIFAL `:'fiscal_raiz'/scripts/sqltext apportionment/GravaTotaisDIFAL.sql`
\set FechaParciaisIcms `:'fiscal_raiz'/scripts/sqltext apportionment/FechaParciaisIcms.sql`
\set FechaParciaisIpi `:'fiscal_raiz'/scripts/sqltext apportionment/FechaParciaisIpi.sql`
\set ExisteApuracaoAnterior `:'fiscal_raiz'/scripts/sqltext apportionment/ExisteApuracaoAnterior.sql`
\set ExisteApuracaoAnteriorDataFechamento `:'fiscal_raiz'/scripts/sqltext apportionment/ExisteApuracaoAnteriorDataFechamento.sql`
\set ExisteApuracaoPosterior `:'fiscal_raiz'/scripts/sqltext apportionment/ExisteApuracaoPosterior.sql`

create temp table janela_sql (nome text primary key, texto text not null) on commit drop;
insert into janela_sql values
  ('ApurarFeef', :'ApurarFeef'), ('ApurarFundersul', :'ApurarFundersul'),
  ('ApurarFundeinfra', :'ApurarFundeinfra'), ('ApurarIcmsST', :'ApurarIcmsST'),
  ('ApurarDIFAL', :'ApurarDIFAL'), ('GerarApuracaoIcms', :'GerarApuracaoIcms'),
  ('QryResumo', :'QryResumo'), ('QryApuracaoIpi', :'QryApuracaoIpi'),
  ('InsApuracaoIpi', :'InsApuracaoIpi'), ('UpdApuracaoIpi', :'UpdApuracaoIpi'),
  ('Q_ResumoIcmsST', :'Q_ResumoIcmsST'), ('Q_ResumoDIFAL', :'Q_ResumoDIFAL'), ('Q_ResumoFCP', :'Q_ResumoFCP'),
  ('GravaPagamentoIcmsST', :'GravaPagamentoIcmsST'), ('GravaPagamentoDIFAL', :'GravaPagamentoDIFAL'),
  ('GravaTotaisIcmsST', :'GravaTotaisIcmsST'), ('GravaTotaisDIFAL', :'GravaTotaisDIFAL'),
  ('FechaParciaisIcms', :'FechaParciaisIcms'), ('FechaParciaisIpi', :'FechaParciaisIpi'),
  ('ExisteApuracaoAnterior', :'ExisteApuracaoAnterior'),
  ('ExisteApuracaoAnteriorDataFechamento', :'ExisteApuracaoAnteriorDataFechamento'),
  ('ExisteApuracaoPosterior', :'ExisteApuracaoPosterior');

-- What the user types on the ST, DIFAL and FCP pages of a state with an amount to pay. The
-- obligations of EFD table 5.4: ST withheld for the own state 002, for another state 999; DIFAL
-- and FCP 003, the code their E316 lines declare.
create temp table demo_pagamento_estado (
  tipo                     text not null,        -- ST, DIFAL, FCP
  uf                       varchar(2) not null,
  id_tabela_obrigacao_icms numeric(10) not null,
  codigo_receita_efd       varchar(20) not null,
  dia_vencimento           int not null,         -- of the month after the period
  primary key (tipo, uf)
) on commit drop;
insert into demo_pagamento_estado values
  ('ST', 'PR', 999, '1016', 9), ('ST', 'MS', 2, '3150', 10), ('ST', 'SP', 2, '0465', 20),
  ('ST', 'SC', 2, '1619', 10), ('ST', 'BA', 2, '1006', 9), ('ST', 'MT', 2, '2810', 10),
  ('DIFAL', 'RJ', 3, '0316', 9), ('FCP', 'RJ', 3, '0348', 9),
  ('DIFAL', 'MS', 3, '1141', 10), ('DIFAL', 'SP', 3, '0632', 20), ('DIFAL', 'SC', 3, '1627', 10),
  ('DIFAL', 'BA', 3, '0791', 9), ('DIFAL', 'MT', 3, '1112', 10);

-- Periods the demo leaves open on purpose (computed, not closed).
create temp table demo_periodo_aberto (
  id_apuracao_icms numeric(15) primary key,
  motivo           text not null
) on commit drop;

-- A parameter value as the module binds it: its text, of no declared type, or null.
create function pg_temp.v(p anyelement) returns text
  language sql immutable as $$
  select coalesce(quote_literal(p::text), 'null')
$$;

-- A window statement with its :name parameters bound (names compared in lower case).
create function pg_temp.sql_janela(p_nome text, p_valores jsonb) returns text
  language plpgsql as $$
declare
  v_texto text;
  v_nome  text;
begin
  select texto into strict v_texto from pg_temp.janela_sql where nome = p_nome;
  for v_nome in select distinct lower(m[1])
                  from regexp_matches(v_texto, '(?<![:A-Za-z0-9_]):([A-Za-z_][A-Za-z0-9_]*)', 'g') m loop
    if not p_valores ? v_nome then
      raise exception 'demo: parameter % of % has no value', v_nome, p_nome;
    end if;
    v_texto := regexp_replace(v_texto, '(?<![:A-Za-z0-9_]):' || v_nome || '(?![A-Za-z0-9_])',
                              replace(p_valores ->> v_nome, '\', '\\'), 'gi');
  end loop;
  return v_texto;
end
$$;

create function pg_temp.linhas(p_nome text, p_valores jsonb) returns setof jsonb
  language plpgsql as $$
begin
  return query execute 'select to_jsonb(x) from (' || pg_temp.sql_janela(p_nome, p_valores) || ') x';
end
$$;

create function pg_temp.resumo(a tresk_fis.apuracao_icms) returns jsonb
  language sql as $$
  select pg_temp.linhas('QryResumo', jsonb_build_object(
           'codigo_empresa', pg_temp.v(a.codigo_empresa), 'id_apuracao', pg_temp.v(a.id_apuracao_icms),
           'data_inicial', pg_temp.v(a.data_inicial), 'data_final', pg_temp.v(a.data_final)))
$$;

-- A stamp of the demo: the day it names, or a day before the loading when that is earlier. The
-- order of the stamps stays (ties allowed), which is all the closing checks compare.
create function pg_temp.no_passado(p timestamp) returns timestamp
  language sql stable as $$ select least(p, date_trunc('minute', localtimestamp) - interval '1 day') $$;

create function pg_temp.selo(a tresk_fis.apuracao_icms) returns timestamp
  language sql stable as $$ select pg_temp.no_passado((a.data_final + 8) + time '16:40') $$;

-- One step of the run: the package call, then the computation stamp.
create procedure pg_temp.etapa(p_id numeric, p_nome text, p_valores jsonb)
  language plpgsql as $$
declare
  a tresk_fis.apuracao_icms;
begin
  execute pg_temp.sql_janela(p_nome, p_valores);
  select * into strict a from tresk_fis.apuracao_icms where id_apuracao_icms = p_id;
  update tresk_fis.apuracao_icms set usuario_apuracao = 'FISCAL', data_apuracao = pg_temp.selo(a)
   where id_apuracao_icms = p_id;
end
$$;

-- The period's IPI row from the summary and the period record.
create procedure pg_temp.grava_ipi(p_id numeric, p_data_apuracao timestamp)
  language plpgsql as $$
declare
  a tresk_fis.apuracao_icms;
  r jsonb;
  v_valores jsonb;
begin
  select * into strict a from tresk_fis.apuracao_icms where id_apuracao_icms = p_id;
  r := pg_temp.resumo(a);
  v_valores := jsonb_build_object(
    'id_apuracao_ipi', pg_temp.v(a.id_apuracao_icms), 'codigo_empresa', pg_temp.v(a.codigo_empresa),
    'estorno_credito', pg_temp.v((r ->> 'estornos_credito_ipi')::numeric),
    'estorno_debito', pg_temp.v((r ->> 'estornos_debito_ipi')::numeric),
    'saldo_credor_periodo_anterior', pg_temp.v((r ->> 'saldo_credor_ipi')::numeric),
    'deducao', pg_temp.v((r ->> 'deducao_ipi')::numeric),
    'imposto_recolher', pg_temp.v((r ->> 'imposto_recolher_ipi')::numeric),
    'saldo_credor_transportar', pg_temp.v((r ->> 'saldocr_trans_seguinte_ipi')::numeric),
    'valor_saida', pg_temp.v((r ->> 'valor_imposto_ipi_debito')::numeric),
    'valor_entrada', pg_temp.v((r ->> 'valor_imposto_ipi_credito')::numeric),
    'saldo_devedor', pg_temp.v((r ->> 'saldo_devedor_ipi')::numeric),
    'total_debito', pg_temp.v((r ->> 'total_debito_imposto_ipi')::numeric),
    'total_credito', pg_temp.v((r ->> 'total_credito_imposto_ipi')::numeric),
    'ano', pg_temp.v(extract(year from a.data_inicial)::int), 'mes', pg_temp.v(extract(month from a.data_inicial)::int),
    'data_inicial', pg_temp.v(a.data_inicial::timestamp), 'data_final', pg_temp.v(a.data_final::timestamp),
    'tipo_escrituracao', pg_temp.v(a.tipo_escrituracao), 'atividade_preponderante', pg_temp.v(a.atividade_preponderante),
    'nome_contador', pg_temp.v(a.nome_contador), 'cpf_contador', pg_temp.v(a.cpf_contador),
    'crc_contador', pg_temp.v(a.crc_contador), 'id_entidade_escritorio', pg_temp.v(a.id_entidade_escritorio),
    'usuario_apuracao', pg_temp.v(a.usuario_apuracao), 'data_apuracao', pg_temp.v(p_data_apuracao::date),
    'usuario_fechamento', pg_temp.v(a.usuario_fechamento), 'data_fechamento', pg_temp.v(a.data_fechamento));
  if exists (select 1 from pg_temp.linhas('QryApuracaoIpi', v_valores)) then
    execute pg_temp.sql_janela('UpdApuracaoIpi', v_valores);
  else
    execute pg_temp.sql_janela('InsApuracaoIpi', v_valores);
  end if;
end
$$;

-- "Apurar".
create procedure pg_temp.apurar(p_id numeric)
  language plpgsql as $$
declare
  a tresk_fis.apuracao_icms;
  v_fundo jsonb;
  v_id jsonb;
begin
  update tresk_fis.apuracao_icms
     set ano = extract(year from data_inicial), mes = extract(month from data_inicial)
   where id_apuracao_icms = p_id
  returning * into strict a;
  v_fundo := jsonb_build_object(
    'codigo_empresa', pg_temp.v(a.codigo_empresa::float8), 'p_data_inicio', pg_temp.v(a.data_inicial),
    'p_data_fim', pg_temp.v(a.data_final), 'p_id_apuracao_icms', pg_temp.v(a.id_apuracao_icms::float8),
    'p_id_apuracao_parcial', pg_temp.v(0::float8), 'p_consolidar_empresa_cnpj', pg_temp.v(1::float8));
  v_id := jsonb_build_object('p_id_apuracao_icms', pg_temp.v(a.id_apuracao_icms::float8));
  call pg_temp.etapa(p_id, 'ApurarFeef', v_fundo);
  if a.data_inicial >= date '2019-03-01' then
    call pg_temp.etapa(p_id, 'ApurarFundersul', v_fundo);
  end if;
  call pg_temp.etapa(p_id, 'ApurarFundeinfra',
                     v_fundo - 'p_consolidar_empresa_cnpj' || jsonb_build_object('p_data_vencimento', pg_temp.v(null::date)));
  call pg_temp.grava_ipi(p_id, pg_temp.selo(a));
  call pg_temp.etapa(p_id, 'ApurarIcmsST', v_id);
  call pg_temp.etapa(p_id, 'ApurarDIFAL', v_id);
  call pg_temp.etapa(p_id, 'GerarApuracaoIcms', jsonb_build_object(
    'p_codigo_empresa', pg_temp.v(a.codigo_empresa::float8), 'p_data_inicio', pg_temp.v(a.data_inicial),
    'p_data_final', pg_temp.v(a.data_final), 'p_id_apuracao_icms', pg_temp.v(a.id_apuracao_icms::float8),
    'p_id_apuracao_parcial', pg_temp.v(0::float8), 'p_consolidar_empresa_cnpj', pg_temp.v(1::float8)));
end
$$;

-- The payment data of the states with an amount to pay, typed on their pages.
create procedure pg_temp.paga_estados(p_id numeric)
  language plpgsql as $$
declare
  a tresk_fis.apuracao_icms;
  r jsonb;
  p pg_temp.demo_pagamento_estado;
  c record;
begin
  select * into strict a from tresk_fis.apuracao_icms where id_apuracao_icms = p_id;
  for c in select 'ST' as tipo, 'Q_ResumoIcmsST' as consulta, 'GravaPagamentoIcmsST' as grava,
                  'imposto_recolher_icms' as valor, 'id_apuracao_icms_st' as chave
           union all select 'DIFAL', 'Q_ResumoDIFAL', 'GravaPagamentoDIFAL', 'imposto_recolher', 'id_apuracao_difal'
           union all select 'FCP', 'Q_ResumoFCP', 'GravaPagamentoDIFAL', 'imposto_recolher', 'id_apuracao_difal' loop
    for r in select * from pg_temp.linhas(c.consulta, jsonb_build_object('p_id_apuracao_icms', pg_temp.v(p_id::float8))) loop
      continue when coalesce((r ->> c.valor)::numeric, 0) <= 0;
      select * into p from pg_temp.demo_pagamento_estado where tipo = c.tipo and uf = r ->> 'uf';
      if not found then
        raise exception 'demo: no payment data for % of %', c.tipo, r ->> 'uf';
      end if;
      execute pg_temp.sql_janela(c.grava, jsonb_build_object(
        'data_vencimento_recolher',
          pg_temp.v(to_char((date_trunc('month', a.data_final) + interval '1 month')::date + p.dia_vencimento - 1, 'DD/MM/YYYY')),
        'codigo_receita_efd', pg_temp.v(p.codigo_receita_efd::text),
        'id_tabela_obrigacao_icms', pg_temp.v(p.id_tabela_obrigacao_icms::text),
        'old_' || c.chave, pg_temp.v((r ->> c.chave)::float8)));
    end loop;
  end loop;
end
$$;

-- "Fechar".
create procedure pg_temp.fechar(p_id numeric)
  language plpgsql as $$
declare
  a tresk_fis.apuracao_icms;
  r jsonb;
  e jsonb;
  v_fechamento timestamp;
  v_chaves jsonb;
  k record;
begin
  select * into strict a from tresk_fis.apuracao_icms where id_apuracao_icms = p_id;
  v_chaves := jsonb_build_object('codigo_empresa', pg_temp.v(a.codigo_empresa::float8),
                                 'id_apuracao_icms', pg_temp.v(a.id_apuracao_icms::float8));
  if (select (x ->> 'quantidade')::int from pg_temp.linhas('ExisteApuracaoAnterior',
        v_chaves || jsonb_build_object('data_inicial', pg_temp.v(a.data_inicial))) x) > 0 then
    raise exception 'demo: period % — Existem períodos anteriores em aberto.', p_id;
  end if;
  if (select (x ->> 'quantidade')::int from pg_temp.linhas('ExisteApuracaoPosterior',
        v_chaves || jsonb_build_object('data_final', pg_temp.v(a.data_final))) x) > 0 then
    raise exception 'demo: period % — Existem períodos de apuração posterior ao atual já fechados.', p_id;
  end if;
  if (select (x ->> 'quantidade')::int from pg_temp.linhas('ExisteApuracaoAnteriorDataFechamento',
        v_chaves || jsonb_build_object('data_inicial', pg_temp.v(a.data_inicial::timestamp),
                                       'data_apuracao', pg_temp.v(coalesce(a.data_apuracao, timestamp '1899-12-30')))) x) > 0 then
    raise exception 'demo: period % — apure novamente o período', p_id;
  end if;
  r := pg_temp.resumo(a);
  if (r ->> 'imposto_recolher_icms')::numeric > 0
     and (coalesce(a.id_tabela_obrigacao_icms, 0) = 0 or trim(coalesce(a.codigo_receita_efd, '')) = ''
          or a.data_vencimento_recolher is null) then
    raise exception 'demo: period % owes % of ICMS and has no payment data', p_id, r ->> 'imposto_recolher_icms';
  end if;
  for e in select * from pg_temp.linhas('Q_ResumoIcmsST', jsonb_build_object('p_id_apuracao_icms', pg_temp.v(p_id::float8)))
           union all
           select * from pg_temp.linhas('Q_ResumoDIFAL', jsonb_build_object('p_id_apuracao_icms', pg_temp.v(p_id::float8)))
           union all
           select * from pg_temp.linhas('Q_ResumoFCP', jsonb_build_object('p_id_apuracao_icms', pg_temp.v(p_id::float8))) loop
    if coalesce((e ->> 'imposto_recolher_icms')::numeric, (e ->> 'imposto_recolher')::numeric, 0) > 0
       and (coalesce((e ->> 'id_tabela_obrigacao_icms')::numeric, 0) = 0
            or trim(coalesce(e ->> 'codigo_receita_efd', '')) = '' or e ->> 'data_vencimento_recolher' is null) then
      raise exception 'demo: period % has no payment data for %', p_id, e ->> 'uf';
    end if;
  end loop;

  v_fechamento := pg_temp.no_passado((a.data_final + 10) + time '09:15');
  update tresk_fis.apuracao_icms
     set ano = extract(year from data_inicial), mes = extract(month from data_inicial),
         data_fechamento = v_fechamento, usuario_fechamento = 'FISCAL',
         saldo_credor_periodo_anterior = (r ->> 'saldo_credor_icms')::numeric,
         saldo_credor_transportar = (r ->> 'saldocr_trans_seguinte_icms')::numeric,
         total_debito = (r ->> 'total_debito_imposto_icms')::numeric,
         total_credito = (r ->> 'total_credito_imposto_icms')::numeric,
         saldo_devedor = (r ->> 'saldo_devedor_icms')::numeric,
         imposto_recolher = (r ->> 'imposto_recolher_icms')::numeric,
         deducao = (r ->> 'deducao_icms')::numeric,
         estorno_credito = (r ->> 'estornos_credito_icms')::numeric,
         estorno_debito = (r ->> 'estornos_debito_icms')::numeric,
         valor_saida = (r ->> 'valor_imposto_icms_debito')::numeric,
         valor_entrada = (r ->> 'valor_imposto_icms_credito')::numeric
   where id_apuracao_icms = p_id;
  select * into strict a from tresk_fis.apuracao_icms where id_apuracao_icms = p_id;
  call pg_temp.grava_ipi(p_id, a.data_apuracao);

  -- The ST and the DIFAL lines give their statements the same totals, named with their suffix.
  for k in select * from (values ('Q_ResumoIcmsST', 'GravaTotaisIcmsST', 'icms'),
                                 ('Q_ResumoDIFAL', 'GravaTotaisDIFAL', 'difal')) t(consulta, janela, sufixo) loop
    for e in select * from pg_temp.linhas(k.consulta, jsonb_build_object('p_id_apuracao_icms', pg_temp.v(p_id::float8))) loop
      execute pg_temp.sql_janela(k.janela, jsonb_build_object(
        'p_total_debito', pg_temp.v((e ->> ('total_debito_imposto_' || k.sufixo))::numeric),
        'p_outro_debito', pg_temp.v((e ->> ('outros_debitos_' || k.sufixo))::numeric),
        'p_total_credito', pg_temp.v((e ->> ('total_credito_imposto_' || k.sufixo))::numeric),
        'p_outro_credito', pg_temp.v((e ->> ('outros_credito_' || k.sufixo))::numeric),
        'p_estorno_credito', pg_temp.v((e ->> ('estornos_credito_' || k.sufixo))::numeric),
        'p_estorno_debito', pg_temp.v((e ->> ('estornos_debito_' || k.sufixo))::numeric),
        'p_saldo_devedor', pg_temp.v((e ->> ('saldo_devedor_' || k.sufixo))::numeric),
        'p_imposto_recolher', pg_temp.v((e ->> ('imposto_recolher_' || k.sufixo))::numeric),
        'p_saldo_credor_transportar', pg_temp.v((e ->> ('saldocr_trans_seguinte_' || k.sufixo))::numeric),
        'p_valor_deducao', pg_temp.v((e ->> ('deducao_' || k.sufixo))::numeric))
        || case when k.sufixo = 'icms'
                then jsonb_build_object('p_id_apuracao_icms_st', pg_temp.v((e ->> 'id_apuracao_icms_st')::float8))
                else jsonb_build_object('p_id_apuracao_difal', pg_temp.v((e ->> 'id_apuracao_difal')::float8),
                                        'p_devolucao_difal', pg_temp.v((e ->> 'devolucao_difal')::numeric)) end);
    end loop;
  end loop;
  for e in select jsonb_build_object('data_fechamento', pg_temp.v(v_fechamento), 'usuario_fechamento', pg_temp.v('FISCAL'::text),
                                     'id_apuracao_icms', pg_temp.v(p_id::float8)) loop
    execute pg_temp.sql_janela('FechaParciaisIcms', e);
    execute pg_temp.sql_janela('FechaParciaisIpi', e);
  end loop;
end
$$;

do $$
declare
  p record;
begin
  for p in select a.id_apuracao_icms
             from tresk_fis.apuracao_icms a
            where a.tipo = 'P' and a.data_apuracao is null and a.data_fechamento is null
              and a.id_apuracao_icms <> 1401
              and not exists (select 1 from tresk_fis.relacionamento_apuracao_icms r
                               where r.id_apuracao_icms_parcial = a.id_apuracao_icms)
            order by a.data_inicial, a.codigo_empresa loop
    call pg_temp.apurar(p.id_apuracao_icms);
    if not exists (select 1 from pg_temp.demo_periodo_aberto o where o.id_apuracao_icms = p.id_apuracao_icms) then
      call pg_temp.paga_estados(p.id_apuracao_icms);
      call pg_temp.fechar(p.id_apuracao_icms);
    end if;
  end loop;
end
$$;

-- The windows draw the next ids from the sequence: move it past the ids of the demo files.
do $$
declare
  v_max numeric := (select max(id_apuracao_icms) from tresk_fis.apuracao_icms);
begin
  if v_max is not null
     and v_max >= (select case when is_called then last_value + 1 else last_value end
                     from tresk_fis.sq_apuracao_icms) then
    perform setval('tresk_fis.sq_apuracao_icms', v_max::bigint);
  end if;
end
$$;
