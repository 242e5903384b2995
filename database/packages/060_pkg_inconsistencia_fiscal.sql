-- Package tresk_fis.pkg_inconsistencia_fiscal: the inconsistent fiscal documents of a period.
-- The apportionment counts its rows before the EFD file may be generated and whenever the
-- closing page shows a computed period, and lists them in the review window. Safe to apply again.
--
-- The documents checked are those the tax books hold (category with livro_fiscal = 1) of the
-- company, or of its group (same trimmed CNPJ and state registration) when
-- p_consolidar_empresa_cnpj is 1: exits by issue date, entries by entry date (the issue date
-- when there is none), as the document views and the apportionment take them.
--
-- One row per document and kind of fault, in the order of company, direction, date, model,
-- series, number and kind:
--
--   kind                                   TIPO/ORIGEM/BLOCO_EFD of the document; APURACAO
--   1 "Documento sem itens"                                                    ICMS/IPI
--   2 "Valor total do documento diferente da soma dos itens"                   ICMS/IPI
--   3 "Base de cálculo ou valor do ICMS do documento diferente da soma dos itens"
--   4 "Base de cálculo ou valor do ICMS ST do documento diferente da soma dos itens"
--   5 "Valor do IPI do documento diferente da soma dos itens"
--   6 "Documento eletrônico sem chave de acesso"
--   7 "Chave de acesso inválida ou de outro documento"
--   8 "Documento eletrônico sem protocolo de autorização (em processamento)"
--   9 "Documento emitido em contingência ainda não autorizado"   (the contingency issue)
--  10 "CFOP do item incompatível com o tipo do documento (entrada/saída)"
--  11 "CFOP do item incompatível com a UF do participante"
--  12 "Item sem CST do ICMS"
--  13 "Item com CST tributado sem valor do ICMS"
--  14 "Participante com CNPJ/CPF ausente ou inválido"
--  15 "Participante pessoa jurídica sem inscrição estadual"
--  16 "Documento sem participante"
--  17 "Data de entrada anterior à data de emissão"
--  18 "Categoria do documento sem registro do EFD"
--  19 "Item sem CST do PIS ou da COFINS"                                       PIS/COFINS
--
-- Only documents in use (situation 'A') are checked for content, authorisation and
-- participant; a cancelled or denied one still needs its key, and every one its EFD record.
--
-- Columns: TIPO 'Entrada' or 'Saída'; ORIGEM the register the document is kept in ('Nota de
-- Entrada', 'Nota de Saída', 'PDV' for point-of-sale sales, 'Documento Fiscal' for a fiscal
-- document without a note); BLOCO_EFD the block of its EFD record ('C' or 'D', null without a
-- record); SITUACAO the document's situation letter.
--
-- FORMA_EMISSAO: the callers tell a contingency issue, which the EFD button only asks about,
-- from every other fault, which stops it, by the texts 'Contigencia' (sic), 'SCAN', 'DPEC' and
-- 'FS-DA'. Only the rows of kind 9 carry them. Every other row names the document's form in
-- full ('Normal', 'Contingência FS-DA'...), never null (a null would slip through the callers'
-- "not in" count), so a content fault of a contingency document still stops the EFD file.

set local role tresk;

grant usage on schema pkg_inconsistencia_fiscal to tresk_user;

-- The row of the list, one type for every form of ppl_inconsistencia_fiscal.
do $$
begin
  create type pkg_inconsistencia_fiscal.inconsistencia as (
    tipo varchar, origem varchar, codigo_empresa numeric, bloco_efd varchar, pdv numeric,
    modelo varchar, especie varchar, serie varchar, documento numeric, forma_emissao varchar,
    data_emissao date, data_saida_entrada date, situacao varchar,
    descricao_inconsistencia varchar, apuracao varchar);
exception when duplicate_object then
  null;
end
$$;

-- A database built before the row type had each form declare its own columns; such a form cannot
-- be replaced in place, so it goes first.
do $$
declare
  v_forma regprocedure;
begin
  for v_forma in
    select p.oid::regprocedure
      from pg_proc p
     where p.pronamespace = 'pkg_inconsistencia_fiscal'::regnamespace
       and p.proname = 'ppl_inconsistencia_fiscal'
       and p.prorettype <> 'pkg_inconsistencia_fiscal.inconsistencia'::regtype
  loop
    execute format('drop function %s', v_forma);
  end loop;
end
$$;

-- True when an NF-e/CT-e/NF3e/CF-e access key has 44 characters (digits, letters only in the
-- issuer's CNPJ) and its modulo 11 check digit,
-- and names the document's model and, except for the CF-e SAT (its own number layout), its
-- series and number. The check digit's sum is written out by the block below (weights 2 to 9
-- from the right, repeated; of a remainder 0 or 1 the digit is 0, else 11 less the remainder),
-- over the key's bytes: a key that passes the character checks is plain ASCII, and a byte is
-- read in constant time where a character of a UTF-8 text is found by walking the text.
do $do$
begin
  execute format($f$
    create or replace function pkg_inconsistencia_fiscal.chave_acesso_confere(p_chave text, p_modelo text,
                                                                              p_serie text, p_numero numeric)
      returns boolean
      language plpgsql immutable parallel safe
    as $b$
    declare
      b bytea;
    begin
      if p_chave is null or octet_length(p_chave) <> 44
         or ltrim(substr(p_chave, 1, 6) || substr(p_chave, 19), '0123456789') <> ''
         -- the issuer's CNPJ (positions 7 to 18) may have letters, each its code minus 48
         or ltrim(substr(p_chave, 7, 12), '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ') <> '' then
        return false;
      end if;
      b := convert_to(p_chave, 'UTF8');
      return (11 - (%s) %% 11) %% 11 %% 10 = get_byte(b, 43) - 48
             and substr(p_chave, 21, 2) is not distinct from p_modelo
             and (p_modelo = '59'
                  or (substr(p_chave, 26, 9)::numeric is not distinct from p_numero
                      and case when btrim(p_serie) ~ '^[0-9]{1,3}$'
                               then substr(p_chave, 23, 3)::int = btrim(p_serie)::int
                               else true end));
    end
    $b$ $f$,
    (select string_agg(format('(get_byte(b, %s) - 48) * %s', 43 - k, 2 + (k - 1) % 8), ' + ' order by k)
       from generate_series(1, 43) k));
end
$do$;

drop function if exists pkg_inconsistencia_fiscal.cpf_valido(text);

-- The list in its order, and the same rows in none: whether a period has any inconsistency is
-- asked of the second, which stops at the first document with a fault.
do $do$
declare
  corpo constant text := $q$
create or replace function pkg_inconsistencia_fiscal.%1$s(p_codigo_empresa numeric,
                                                                               p_data_inicial date,
                                                                               p_data_final date,
                                                                               p_consolidar_empresa_cnpj numeric default 1)
  returns setof pkg_inconsistencia_fiscal.inconsistencia
  language sql stable
as $$
with empresas as (
  select g.codigo_empresa
    from tresk_fis.empresa g
   where g.codigo_empresa = p_codigo_empresa
      or (p_consolidar_empresa_cnpj = 1
          and exists (select 1
                        from tresk_fis.empresa e
                       where e.codigo_empresa = p_codigo_empresa
                         and trim(g.cgc) = trim(e.cgc)
                         and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)))
),
documentos as (
  select n.id_nota_fiscal, n.codigo_empresa, n.tipo_documento, n.emitente, m.codigo::varchar as modelo,
         n.especie, n.serie, n.numero_documento, nullif(btrim(n.chave_acesso), '') as chave_acesso,
         nullif(btrim(n.codigo_autorizacao), '') as codigo_autorizacao,
         n.data_emissao, n.data_saida_entrada as data_entrada_informada,
         coalesce(n.data_saida_entrada, n.data_emissao) as data_saida_entrada,
         n.situacao, n.forma_emissao, n.valor_total, n.base_calculo_icms, n.valor_icms,
         n.base_calculo_icms_st, n.valor_icms_st, n.valor_ipi,
         coalesce(n.sequencial_pdv, ns.sequencial_pdv) as pdv,
         case
           when n.tipo_documento = 0 then case when ne.sequencial_nota_entrada is not null
                                               then 'Nota de Entrada' else 'Documento Fiscal' end
           when ns.origem = 'C' or coalesce(n.sequencial_pdv, ns.sequencial_pdv) is not null then 'PDV'
           when ns.sequencial_nota_saida is not null then 'Nota de Saída'
           else 'Documento Fiscal'
         end as origem,
         r.registro_efd,
         -- the participant as the document views give it
         n.id_entidade_dest is not null or nullif(btrim(n.cnpj_cpf_dest), '') is not null as tem_participante,
         coalesce(nullif(btrim(n.tipo_dest), ''), ent.tipo_entidade) as tipo_participante,
         translate(coalesce(nullif(btrim(n.cnpj_cpf_dest), ''), ent.cpf_cnpj, ''), './- ', '')
           as documento_participante,
         nullif(btrim(coalesce(nullif(btrim(n.inscricao_estadual_dest), ''), ent.rg_inscricao)), '')
           as inscricao_participante,
         coalesce(nullif(btrim(n.uf_dest), ''), cid.uf, ent.uf) as uf_participante,
         e.uf as uf_empresa
    from tresk_nfe.nota_fiscal n
    join empresas g on g.codigo_empresa = n.codigo_empresa
    join tresk_fis.empresa e on e.codigo_empresa = n.codigo_empresa
    join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = n.id_modelo_documento_efd
    -- the categories of the tax books of either direction, one list (the planner estimates it
    -- far better than a filter over two outer joins)
    join (select 0 as tipo_documento, c.sequencial_categoria_entrada as categoria, c.efd_registroc100,
                 c.efd_registroc400, c.efd_registroc500, c.efd_registrod100, c.efd_registrod500
            from tresk_mat.categoria_nota_entrada c
           where c.livro_fiscal = 1
          union all
          select 1, c.sequencial_categoria_pedido, c.efd_registroc100, c.efd_registroc400,
                 c.efd_registroc500, c.efd_registrod100, c.efd_registrod500
            from tresk_ven.categoria_pedido c
           where c.livro_fiscal = 1) cat
      on cat.tipo_documento = n.tipo_documento and cat.categoria = n.categoria
    left join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = n.id_nota_fiscal
    left join tresk_mat.nota_saida ns on ns.id_nota_fiscal = n.id_nota_fiscal
    left join tresk_ven.entidade ent on ent.id_entidade = n.id_entidade_dest
    left join tresk_fin.cep cep on cep.cep = ent.cep
    left join tresk_fin.cidade cid on cid.id_cidade = cep.codigo_cidade
    -- the EFD record by the rule of the document views
    cross join lateral (
      select case
               when m.codigo = '59' then 'C800'
               when cat.efd_registroc400 = 1 or m.codigo = '2D' then 'C400'
               when cat.efd_registroc500 = 1 then 'C500'
               when cat.efd_registrod500 = 1 then 'D500'
               when cat.efd_registrod100 = 1 then 'D100'
               when cat.efd_registroc100 = 1 then 'C100'
             end::varchar as registro_efd) r
   where ((n.tipo_documento = 1 and n.data_emissao between p_data_inicial and p_data_final)
          or (n.tipo_documento = 0 and n.data_saida_entrada between p_data_inicial and p_data_final)
          or (n.tipo_documento = 0 and n.data_saida_entrada is null
              and n.data_emissao between p_data_inicial and p_data_final))
)
select case d.tipo_documento when 0 then 'Entrada' else 'Saída' end::varchar,
       d.origem::varchar,
       d.codigo_empresa,
       left(d.registro_efd, 1)::varchar,
       d.pdv,
       d.modelo,
       d.especie,
       d.serie,
       d.numero_documento,
       case when k.tipo = 9 then f.contingencia else f.nome end::varchar,
       d.data_emissao,
       d.data_saida_entrada,
       d.situacao,
       k.descricao::varchar,
       k.apuracao::varchar
  from documentos d
  -- the document's items summed, one row (no items: a count of 0), read document by document so
  -- that a question about any fault is answered at the first document that has one
  cross join lateral (
      select count(*) as itens,
             round(sum(coalesce(i.total_item, 0) - coalesce(i.valor_desconto, 0) + coalesce(i.valor_frete, 0)
                       + coalesce(i.valor_seguro, 0) + coalesce(i.despesas_acessorias, 0)
                       + coalesce(i.valor_icms_st, 0) + coalesce(i.valor_ipi, 0)), 2) as valor_total,
             round(sum(coalesce(i.base_calculo_icms, 0)), 2) as base_calculo_icms,
             round(sum(coalesce(i.valor_icms, 0)), 2) as valor_icms,
             round(sum(coalesce(i.base_calculo_icms_st, 0)), 2) as base_calculo_icms_st,
             round(sum(coalesce(i.valor_icms_st, 0)), 2) as valor_icms_st,
             round(sum(coalesce(i.valor_ipi, 0)), 2) as valor_ipi,
             bool_or(nat.operacao <> case d.tipo_documento when 0 then 'E' else 'S' end) as cfop_tipo,
             -- Goods documents only (a freight's CFOP follows where the service starts, a
             -- consumer at the counter may come from anywhere): an interstate CFOP with a
             -- participant of the company's state, a foreign-trade CFOP with a Brazilian one, a
             -- domestic CFOP with a foreign one.
             bool_or(d.registro_efd = 'C100' and d.modelo <> '65' and d.uf_participante is not null
                     and case trunc(i.codigo_natureza_operacao / 1000)
                           when 2 then d.uf_participante = d.uf_empresa
                           when 6 then d.uf_participante = d.uf_empresa
                           when 3 then d.uf_participante <> 'EX'
                           when 7 then d.uf_participante <> 'EX'
                           else d.uf_participante = 'EX'
                         end) as cfop_uf,
             bool_or(i.cst_icms is null and i.csosn is null) as sem_cst,
             bool_or(i.cst_icms %% 100 in (0, 10, 20) and coalesce(i.valor_icms, 0) = 0) as cst_sem_icms,
             bool_or(i.cst_pis is null or i.cst_cofins is null) as sem_cst_pis_cofins
        from tresk_nfe.item_nota i
        join tresk_mat.natureza_operacao nat on nat.codigo_natureza_operacao = i.codigo_natureza_operacao
       where i.id_nota_fiscal = d.id_nota_fiscal) i
  cross join lateral (
    select case d.forma_emissao when 1 then 'Normal' when 2 then 'Contingência FS' when 3 then 'Contingência SCAN'
                                when 4 then 'Contingência DPEC' when 5 then 'Contingência FS-DA'
                                when 6 then 'Contingência SVC-AN' when 7 then 'Contingência SVC-RS'
                                when 9 then 'Contingência off-line'
                                else 'Forma de emissão ' || d.forma_emissao end as nome,
           case d.forma_emissao when 3 then 'SCAN' when 4 then 'DPEC' when 5 then 'FS-DA'
                                else 'Contigencia' end as contingencia,
           d.situacao = 'A' as em_uso,
           -- documents authorised by the tax authority, which carry its protocol
           d.modelo in ('55', '57', '65', '66', '67') and d.emitente = 0 as autorizado_sefaz,
           d.modelo in ('55', '57', '59', '65', '66', '67') as tem_chave,
           d.tipo_participante = 'E' or d.uf_participante = 'EX' as estrangeiro,
           pkg_inconsistencia_fiscal.chave_acesso_confere(d.chave_acesso, d.modelo, d.serie, d.numero_documento)
             as chave_confere,
           case
             when d.tipo_participante = 'J' or (d.tipo_participante is null and length(d.documento_participante) = 14)
               then tresk_mat.cnpj(d.documento_participante) = 'S'
             when d.tipo_participante = 'F' or (d.tipo_participante is null and length(d.documento_participante) = 11)
               then tresk.cpf_valido(d.documento_participante)
             else false
           end as documento_confere
     -- the check digits here, once a document, apart from the list below, which names them
     -- more than once
     offset 0) f
  -- the kinds of fault of the document, as a list: most documents have none, and a list of
  -- every kind with its condition would make a row per kind of each
  cross join lateral unnest(array_remove(array[
    case when f.em_uso and i.itens = 0 then 1 end,
    case when f.em_uso and i.valor_total is distinct from coalesce(d.valor_total, 0) and i.itens > 0
         then 2 end,
    case when f.em_uso and i.itens > 0
              and (i.base_calculo_icms <> coalesce(d.base_calculo_icms, 0) or i.valor_icms <> coalesce(d.valor_icms, 0))
         then 3 end,
    case when f.em_uso and i.itens > 0
              and (i.base_calculo_icms_st <> coalesce(d.base_calculo_icms_st, 0)
                   or i.valor_icms_st <> coalesce(d.valor_icms_st, 0))
         then 4 end,
    case when f.em_uso and i.itens > 0 and i.valor_ipi <> coalesce(d.valor_ipi, 0) then 5 end,
    -- A voided number needs no key; a cancelled or denied document keeps its own.
    case when f.tem_chave and d.situacao <> 'I' and d.chave_acesso is null then 6 end,
    case when f.tem_chave and d.chave_acesso is not null and not f.chave_confere then 7 end,
    case when f.em_uso and f.autorizado_sefaz and d.forma_emissao = 1 and d.codigo_autorizacao is null then 8 end,
    case when f.em_uso and f.autorizado_sefaz and d.forma_emissao <> 1 and d.codigo_autorizacao is null then 9 end,
    case when f.em_uso and coalesce(i.cfop_tipo, false) then 10 end,
    case when f.em_uso and coalesce(i.cfop_uf, false) then 11 end,
    case when f.em_uso and coalesce(i.sem_cst, false) then 12 end,
    case when f.em_uso and coalesce(i.cst_sem_icms, false) then 13 end,
    -- Consumers without identification and foreign participants have no Brazilian document.
    case when f.em_uso and d.tem_participante and not coalesce(f.estrangeiro, false) and not f.documento_confere
         then 14 end,
    -- A legal person without a registration is registered as 'ISENTO'; the check digits of
    -- the registration are the EFD generator's registration report.
    case when f.em_uso and d.tipo_participante = 'J' and not coalesce(f.estrangeiro, false)
              and d.inscricao_participante is null
         then 15 end,
    -- The records that require COD_PART (an NFC-e in C100 has none).
    case when f.em_uso and not d.tem_participante and d.registro_efd in ('C100', 'C500', 'D100', 'D500')
              and d.modelo <> '65'
         then 16 end,
    case when d.tipo_documento = 0 and d.data_entrada_informada < d.data_emissao then 17 end,
    case when d.registro_efd is null then 18 end,
    case when f.em_uso and coalesce(i.sem_cst_pis_cofins, false) then 19 end], null)) u(tipo)
  -- each kind's text, looked up after the document's faults (offset 0): joined freely, the
  -- planner read the documents again for each kind when asked for the first row only
  cross join lateral (
  select k.tipo, k.descricao, k.apuracao
    from (values
    (1, 'Documento sem itens', 'ICMS/IPI'),
    (2, 'Valor total do documento diferente da soma dos itens', 'ICMS/IPI'),
    (3, 'Base de cálculo ou valor do ICMS do documento diferente da soma dos itens', 'ICMS/IPI'),
    (4, 'Base de cálculo ou valor do ICMS ST do documento diferente da soma dos itens', 'ICMS/IPI'),
    (5, 'Valor do IPI do documento diferente da soma dos itens', 'ICMS/IPI'),
    (6, 'Documento eletrônico sem chave de acesso', 'ICMS/IPI'),
    (7, 'Chave de acesso inválida ou de outro documento', 'ICMS/IPI'),
    (8, 'Documento eletrônico sem protocolo de autorização (em processamento)', 'ICMS/IPI'),
    (9, 'Documento emitido em contingência ainda não autorizado', 'ICMS/IPI'),
    (10, 'CFOP do item incompatível com o tipo do documento (entrada/saída)', 'ICMS/IPI'),
    (11, 'CFOP do item incompatível com a UF do participante', 'ICMS/IPI'),
    (12, 'Item sem CST do ICMS', 'ICMS/IPI'),
    (13, 'Item com CST tributado sem valor do ICMS', 'ICMS/IPI'),
    (14, 'Participante com CNPJ/CPF ausente ou inválido', 'ICMS/IPI'),
    (15, 'Participante pessoa jurídica sem inscrição estadual', 'ICMS/IPI'),
    (16, 'Documento sem participante', 'ICMS/IPI'),
    (17, 'Data de entrada anterior à data de emissão', 'ICMS/IPI'),
    (18, 'Categoria do documento sem registro do EFD', 'ICMS/IPI'),
    (19, 'Item sem CST do PIS ou da COFINS', 'PIS/COFINS')
  ) as k(tipo, descricao, apuracao)
   where k.tipo = u.tipo
  offset 0) k

%2$s
$$$q$;
begin
  execute format(corpo, 'ppl_inconsistencia_fiscal', $o$order by d.codigo_empresa, d.tipo_documento, d.data_saida_entrada, d.modelo collate "C", d.serie collate "C",
          d.numero_documento, d.id_nota_fiscal, k.tipo$o$);
  execute format(corpo, 'inconsistencias_sem_ordem', '');
end
$do$;

-- The period's dates also arrive as date-times (the period record's DATA_INICIAL and
-- DATA_FINAL) and as untyped texts, which PostgreSQL takes as timestamptz; the time of day does
-- not matter.
do $do$
declare
  v_tipo text;
begin
  foreach v_tipo in array array['timestamp', 'timestamptz'] loop
    execute format($f$
      create or replace function pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(p_codigo_empresa numeric,
                                                                                     p_data_inicial %1$s,
                                                                                     p_data_final %1$s,
                                                                                     p_consolidar_empresa_cnpj numeric default 1)
        returns setof pkg_inconsistencia_fiscal.inconsistencia
        language sql stable
      as $$
        select * from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(p_codigo_empresa, p_data_inicial::date,
                                                                          p_data_final::date, p_consolidar_empresa_cnpj)
      $$$f$, v_tipo);
  end loop;
end
$do$;

-- The EFD button's two questions in one reading of the rows in no order: QUANTIDADE is 1 when
-- the period has an inconsistent document other than a contingency issue (which refuses the
-- file; the reading stops at the first), TOTAL is 1 when it has a contingency issue (asked about
-- only when QUANTIDADE is 0, when every row has been read).
create or replace function pkg_inconsistencia_fiscal.pendencias_efd(p_codigo_empresa numeric, p_data_inicial date,
                                                                    p_data_final date,
                                                                    p_consolidar_empresa_cnpj numeric default 1,
                                                                    out quantidade integer, out total integer)
  language plpgsql stable
as $$
declare
  v record;
begin
  quantidade := 0;
  total := 0;
  for v in
    select i.forma_emissao
      from pkg_inconsistencia_fiscal.inconsistencias_sem_ordem(p_codigo_empresa, p_data_inicial, p_data_final,
                                                               p_consolidar_empresa_cnpj) i
     where i.apuracao = 'ICMS/IPI'
  loop
    if v.forma_emissao in ('Contigencia', 'SCAN', 'DPEC', 'FS-DA') then
      total := 1;
    elsif v.forma_emissao not in ('Contigencia', 'SCAN', 'DPEC', 'FS-DA') then
      quantidade := 1;
      return;
    end if;
  end loop;
end
$$;

grant execute on function
  pkg_inconsistencia_fiscal.chave_acesso_confere(text, text, text, numeric),
  pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(numeric, date, date, numeric),
  pkg_inconsistencia_fiscal.inconsistencias_sem_ordem(numeric, date, date, numeric),
  pkg_inconsistencia_fiscal.pendencias_efd(numeric, date, date, numeric),
  pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(numeric, timestamp, timestamp, numeric),
  pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(numeric, timestamptz, timestamptz, numeric)
  to tresk_user;
