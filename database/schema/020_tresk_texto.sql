-- Text and format functions of schema tresk that the module's SQL calls inside its queries
-- (tax-file fields, company lists). They are here, among the schema files, so that views of
-- the later schema files may use them.
--
-- Rules shared by all of them:
--   * a null argument gives null (the one-expression SQL functions get it from their body and
--     are not declared strict, so that the planner inlines them into the queries' rows);
--   * a result that would be the empty text is null instead: the suite's SQL was written for a
--     database where '' is null, and its "blank when null" fallbacks (coalesce/nvl) rely on it;
--   * they are immutable, so they may be used in indexes and are evaluated once per value.
-- Safe to apply again.

set local role tresk;

------------------------------------------------------------------------------------------------
-- Blanks, line breaks, digits, letters
------------------------------------------------------------------------------------------------

-- Cleans the blanks of a text: leading and trailing blanks go and every run of inner blanks
-- becomes one space (space, no-break space U+00A0 and tab count as blanks). Line breaks stay
-- (see retira_espacos_enter). Used on names, addresses and descriptions of block 0 ("JOSE  DA
-- SILVA " -> "JOSE DA SILVA"), and on series, NCM and bar codes, which hold no inner blanks.
create or replace function tresk.retira_espacos(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select nullif(btrim(regexp_replace(p_texto, E'[ \u00A0\t]+', ' ', 'g'), ' '), '')
$$;

-- As retira_espacos, with line breaks (CR, LF) taken as blanks too: a value typed in a
-- multi-line field becomes one line.
create or replace function tresk.retira_espacos_enter(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select nullif(btrim(regexp_replace(p_texto, E'[ \u00A0\t\r\n]+', ' ', 'g'), ' '), '')
$$;

-- The digits 0-9 of the text, in their order; null when it holds none.
create or replace function tresk.so_numero(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- A number column passed straight in: its digits (a decimal point is dropped, as for text).
create or replace function tresk.so_numero(p_numero numeric)
  returns text
  language sql immutable parallel safe
as $$
  select tresk.so_numero(p_numero::text)
$$;

-- The letters of the text, in their order: A-Z, a-z and the accented letters of Latin-1
-- (À-ÿ except × and ÷); digits, blanks and punctuation are dropped; null when it holds no
-- letter. The export-registration rule of the Nova GIA asks "does the number carry letters?"
-- with it and cuts the number where those letters begin.
create or replace function tresk.so_caracter(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select nullif(regexp_replace(p_texto, '[^A-Za-zÀ-ÖØ-öø-ÿ]', '', 'g'), '')
$$;

------------------------------------------------------------------------------------------------
-- Accents
------------------------------------------------------------------------------------------------

-- Accented Latin letters become their plain letter, in the same case: á à â ã ä å -> a,
-- é è ê ë -> e, í ì î ï -> i, ó ò ô õ ö -> o, ú ù û ü -> u, ç -> c, ñ -> n, ý ÿ -> y (and the
-- capitals likewise). Every other character stays as it is.
create or replace function tresk.tira_acento(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select nullif(translate(p_texto,
                          'ÁÀÂÃÄÅáàâãäåÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñÝýÿ',
                          'AAAAAAaaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNnYyy'), '')
$$;

-- Plain ASCII for tax-file texts (account names of record 0500 and the like): the letters as
-- tira_acento maps them, the ordinal and degree signs º ª ° as o a o, tab, CR and LF as one
-- blank each, and every other character outside printable ASCII (U+0020 to U+007E) removed.
create or replace function tresk.sem_acento(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select nullif(regexp_replace(translate(tresk.tira_acento(p_texto), E'ºª°\t\r\n', 'oao   '),
                               '[^ -~]', '', 'g'), '')
$$;

------------------------------------------------------------------------------------------------
-- Formats
------------------------------------------------------------------------------------------------

-- Writes the digits of p_digitos into p_mascara, where each '9' of the mask takes the next digit
-- and any other character is copied. The caller makes sure the counts agree.
create or replace function tresk.aplica_mascara(p_digitos text, p_mascara text)
  returns text
  language plpgsql immutable strict parallel safe
as $$
declare
  v_saida text := '';
  v_i     integer := 1;
  c       text;
begin
  foreach c in array regexp_split_to_array(p_mascara, '')
  loop
    if c = '9' then
      v_saida := v_saida || substr(p_digitos, v_i, 1);
      v_i := v_i + 1;
    else
      v_saida := v_saida || c;
    end if;
  end loop;
  return v_saida;
end
$$;

-- A CNPJ of 14 digits as 99.999.999/9999-99, a CPF of 11 digits as 999.999.999-99, whatever
-- punctuation the argument carries; any other text comes back trimmed and unchanged.
create or replace function tresk.formata_cnpj(p_cnpj text)
  returns text
  language plpgsql immutable strict parallel safe
as $$
declare
  v_digitos text := coalesce(tresk.so_numero(p_cnpj), '');
begin
  if btrim(p_cnpj) ~ '^[0-9./ -]+$' then
    if length(v_digitos) = 14 then
      return tresk.aplica_mascara(v_digitos, '99.999.999/9999-99');
    elsif length(v_digitos) = 11 then
      return tresk.aplica_mascara(v_digitos, '999.999.999-99');
    end if;
  end if;
  return nullif(btrim(p_cnpj), '');
end
$$;

-- A state registration written with its state's usual mask, for a legal person (type other than
-- 'F'). A natural person's field holds an identity card number, and "ISENTO", an SP rural
-- producer's "P..." or a registration whose digit count is not the state's come back trimmed
-- and unchanged, as does everything of an unknown state.
create or replace function tresk.formata_rg_inscricao(p_inscricao text, p_tipo_pessoa text, p_uf text)
  returns text
  language plpgsql immutable parallel safe
as $$
declare
  v_texto   text := nullif(btrim(p_inscricao), '');
  v_digitos text;
  v_mascara text;
begin
  if v_texto is null or upper(btrim(coalesce(p_tipo_pessoa, ''))) = 'F'
     or v_texto !~ '^[0-9./ -]+$' then
    return v_texto;
  end if;
  v_digitos := coalesce(tresk.so_numero(v_texto), '');
  v_mascara := case upper(btrim(coalesce(p_uf, ''))) || ':' || length(v_digitos)
                 when 'AC:13' then '99.999.999/999-99'
                 when 'AM:9'  then '99.999.999-9'
                 when 'BA:8'  then '999999-99'
                 when 'BA:9'  then '9999999-99'
                 when 'CE:9'  then '99999999-9'
                 when 'DF:13' then '99.999999.999-99'
                 when 'ES:9'  then '999.999.99-9'
                 when 'GO:9'  then '99.999.999-9'
                 when 'MG:13' then '999.999.999/9999'
                 when 'MS:9'  then '99.999.999-9'
                 when 'MT:11' then '9999999999-9'
                 when 'PA:9'  then '99-999999-9'
                 when 'PB:9'  then '99999999-9'
                 when 'PE:9'  then '9999999-99'
                 when 'PR:10' then '99999999-99'
                 when 'RJ:8'  then '99.999.99-9'
                 when 'RN:9'  then '99.999.999-9'
                 when 'RN:10' then '99.9.999.999-9'
                 when 'RO:14' then '9999999999999-9'
                 when 'RR:9'  then '99999999-9'
                 when 'RS:10' then '999/9999999'
                 when 'SC:9'  then '999.999.999'
                 when 'SE:9'  then '99999999-9'
                 when 'SP:12' then '999.999.999.999'
               end;
  if v_mascara is null then
    return v_texto;
  end if;
  return tresk.aplica_mascara(v_digitos, v_mascara);
end
$$;

-- A number as a code of p_digitos digits, zeros on the left ("5" -> "005"): the text of
-- trim(to_char(p_numero, '000...')) with p_digitos zeros, for any number. The CST and CFOP
-- columns of the item streams call it on every item: a number from 0 to below the largest code
-- plus one half takes the cheap lpad of its rounded value, anything else (negative, too large,
-- NaN, null) the to_char it stands for. Stable, as to_char is, so that the planner inlines it.
create or replace function tresk.zeros_a_esquerda(p_numero numeric, p_digitos int)
  returns text
  language sql stable parallel safe
as $$
  select case when p_numero >= 0 and p_numero < power(10::numeric, p_digitos) - 0.5
              then lpad(cast(round(p_numero) as text), p_digitos, '0')
              else trim(to_char(p_numero, repeat('0', p_digitos))) end
$$;

-- An amount as the tax files write it, with p_casas decimals and a comma ("12.5" -> "12,50"):
-- the text of replace(cast(round(p_valor, p_casas) as text), '.', ','), or of trunc for the cut
-- form, for any number. The item streams write a dozen amounts a row and many are zero, which
-- skips the rounding and the text work. Not strict, so that the planner inlines it.
create or replace function tresk.decimal_com_virgula(p_valor numeric, p_casas int)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_valor = 0 and p_casas > 0 then '0,' || repeat('0', p_casas)
              else replace(cast(round(p_valor, p_casas) as text), '.', ',') end
$$;

create or replace function tresk.decimal_truncado_com_virgula(p_valor numeric, p_casas int)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_valor = 0 and p_casas > 0 then '0,' || repeat('0', p_casas)
              else replace(cast(trunc(p_valor, p_casas) as text), '.', ',') end
$$;

-- Two-digit IBGE code of a state ("MS" -> "50"), the first field of NF-e and CT-e access keys;
-- null for "EX" and anything that is no state.
create or replace function tresk.codigo_uf_ibge(p_uf text)
  returns text
  language sql immutable strict parallel safe
as $$
  select case upper(btrim(p_uf))
           when 'RO' then '11' when 'AC' then '12' when 'AM' then '13' when 'RR' then '14'
           when 'PA' then '15' when 'AP' then '16' when 'TO' then '17' when 'MA' then '21'
           when 'PI' then '22' when 'CE' then '23' when 'RN' then '24' when 'PB' then '25'
           when 'PE' then '26' when 'AL' then '27' when 'SE' then '28' when 'BA' then '29'
           when 'MG' then '31' when 'ES' then '32' when 'RJ' then '33' when 'SP' then '35'
           when 'PR' then '41' when 'SC' then '42' when 'RS' then '43' when 'MS' then '50'
           when 'MT' then '51' when 'GO' then '52' when 'DF' then '53'
         end
$$;

------------------------------------------------------------------------------------------------
-- Check digits
------------------------------------------------------------------------------------------------

-- Modulo 11 check of a clean code whose last two characters are its check digits: the first
-- over the weights but the first, the second over all of them. A character counts as its code
-- less 48, so a digit as itself and a letter of the alphanumeric CNPJ from 17 ("A") to 42 ("Z").
create or replace function tresk.modulo11_confere(p_codigo text, p_pesos int[])
  returns boolean
  language plpgsql immutable strict parallel safe
as $$
declare
  n    int := cardinality(p_pesos) + 1;
  soma int;
  dv   int;
begin
  if length(p_codigo) <> n then
    return false;
  end if;
  for k in 1 .. 2 loop
    soma := 0;
    for j in 1 .. n - 3 + k loop
      soma := soma + (ascii(substr(p_codigo, j, 1)) - 48) * p_pesos[j + 2 - k];
    end loop;
    dv := case when soma % 11 < 2 then 0 else 11 - soma % 11 end;
    if dv <> ascii(substr(p_codigo, n - 2 + k, 1)) - 48 then
      return false;
    end if;
  end loop;
  return true;
end
$$;

-- True when the text's digits (dots, dashes, slashes and blanks ignored) are a number one digit
-- longer than p_pesos whose last two digits are its modulo 11 check digits. A run of one digit
-- is not valid.
create or replace function tresk.digitos_verificadores(p_texto text, p_pesos int[])
  returns boolean
  language plpgsql immutable parallel safe
as $$
declare
  n int := cardinality(p_pesos) + 1;
  d text := translate(coalesce(p_texto, ''), './- ', '');
begin
  return case
           when char_length(d) <> n or ltrim(d, '0123456789') <> '' or d = repeat(left(d, 1), n) then false
           else tresk.modulo11_confere(d, p_pesos)
         end;
end
$$;

-- The CNPJ and the CPF are checked on every participant of a period's documents: their two
-- check digits are written out below as one expression over the characters (no loop), with the
-- weights of modulo11_confere and each character as its code less 48, the same check.
do $do$
declare
  v_cnpj int[] := array[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
  v_cpf  int[] := array[11, 10, 9, 8, 7, 6, 5, 4, 3, 2];
  v_dv   text := '(11 - (%s) %% 11) %% 11 %% 10 = ascii(substr(d, %s, 1)) - 48';
  v_soma text := '(ascii(substr(d, %1$s, 1)) - 48) * %2$s';
  v_cnpj_dv text[];
  v_cpf_dv  text[];
begin
  -- A check digit over the n characters before it and the last n weights: of a remainder 0 or
  -- 1 the digit is 0, else 11 less the remainder.
  for k in 1 .. 2 loop
    v_cnpj_dv[k] := format(v_dv, (select string_agg(format(v_soma, j, v_cnpj[j + 2 - k]), ' + ' order by j)
                                    from generate_series(1, 11 + k) j), 12 + k);
    v_cpf_dv[k] := format(v_dv, (select string_agg(format(v_soma, j, v_cpf[j + 2 - k]), ' + ' order by j)
                                   from generate_series(1, 8 + k) j), 9 + k);
  end loop;

  -- True when the text (dots, dashes, slashes and blanks ignored, letters in either case) is a
  -- CNPJ with valid check digits: 14 digits, or the alphanumeric form of 12 characters 0-9 or
  -- A-Z and two digits. A run of one character is not valid.
  execute format($f$
    create or replace function tresk.cnpj_valido(p_texto text)
      returns boolean
      language plpgsql immutable parallel safe
    as $b$
    declare
      d text := upper(translate(coalesce(p_texto, ''), './- ', ''));
    begin
      return case
               when char_length(d) <> 14 or ltrim(left(d, 12), '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ') <> ''
                    or ltrim(right(d, 2), '0123456789') <> '' or d = repeat(left(d, 1), 14) then false
               else %s and %s
             end;
    end
    $b$ $f$, v_cnpj_dv[1], v_cnpj_dv[2]);

  -- True when the text holds a CPF with valid check digits (punctuation ignored).
  execute format($f$
    create or replace function tresk.cpf_valido(p_texto text)
      returns boolean
      language plpgsql immutable parallel safe
    as $b$
    declare
      d text := translate(coalesce(p_texto, ''), './- ', '');
    begin
      return case
               when char_length(d) <> 11 or ltrim(d, '0123456789') <> '' or d = repeat(left(d, 1), 11) then false
               else %s and %s
             end;
    end
    $b$ $f$, v_cpf_dv[1], v_cpf_dv[2]);
end
$do$;

-- A CNPJ as the files and comparisons take it. The alphanumeric CNPJ keeps its 14 characters,
-- punctuation and blanks dropped and letters upper-cased ("12.abc.345/01DE-35" ->
-- "12ABC34501DE35"), only when it is one: 12 characters 0-9 or A-Z with at least one letter and
-- two check digits that cnpj_valido takes. Any other text gives its digits, as so_numero does, so
-- that a numeric CNPJ, a CPF written "CPF 123.456.789-01" or a foreign id reads as it always did.
create or replace function tresk.so_cnpj(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_texto ~ '[A-Za-z]'
                   and upper(regexp_replace(p_texto, '[^0-9A-Za-z]', '', 'g')) ~ '^[0-9A-Z]{12}[0-9]{2}$'
                   and tresk.cnpj_valido(regexp_replace(p_texto, '[^0-9A-Za-z]', '', 'g'))
              then upper(regexp_replace(p_texto, '[^0-9A-Za-z]', '', 'g'))
              else tresk.so_numero(p_texto) end
$$;

-- True when the text is a CNPJ whose letters so_cnpj keeps, which a numeric file field cannot take.
create or replace function tresk.cnpj_com_letras(p_texto text)
  returns boolean
  language sql immutable parallel safe
as $$
  select coalesce(tresk.so_cnpj(p_texto) ~ '[A-Z]', false)
$$;

-- A participant's identification without a leading label: "CNPJ", "CPF" or both ("CNPJ/CPF:"),
-- in either case, with the signs around it. The text is read the same with or without one.
create or replace function tresk.sem_rotulo(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select regexp_replace(p_texto, '^([^0-9A-Za-z]*(cnpj|cpf))+[^0-9A-Za-z]*', '', 'i')
$$;

-- A person's CPF in a text: its 11 digits when they make a valid CPF and the text holds no letter
-- but its label (dots, dashes and blanks are punctuation); else null.
create or replace function tresk.cpf_do_texto(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select case when tresk.sem_rotulo(p_texto) !~ '[A-Za-z]' and tresk.cpf_valido(tresk.so_numero(p_texto))
              then tresk.so_numero(p_texto) end
$$;

-- A legal person's CNPJ in a text (its label ignored):
--  - digits with the punctuation and blanks of a CNPJ (. / -, any white space): its digits, as
--    typed;
--  - a CNPJ with letters whose check digits are valid: its 14 characters in upper case;
--  - any other text (a comma, a stray sign): its digits when they make a valid CNPJ;
--  - else none (null): the text is no CNPJ.
create or replace function tresk.cnpj_do_texto(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_texto ~ '^[0-9./[:space:]\u00a0-]*$' then tresk.so_numero(p_texto)
              when tresk.cnpj_com_letras(tresk.sem_rotulo(p_texto)) then tresk.so_cnpj(tresk.sem_rotulo(p_texto))
              when tresk.sem_rotulo(p_texto) ~ '^[0-9./[:space:]\u00a0-]*$' or tresk.cnpj_valido(tresk.so_numero(p_texto))
              then tresk.so_numero(p_texto) end
$$;

-- Who a participant is, the one reading of every file's fields and lists: its person type when one
-- is stored (p_tipo: the document's, else its entity's; F person, J legal person, E foreign);
-- with none, the text decides: a valid CPF is a person (F), a valid CNPJ, numeric or with
-- letters, a legal person (J); any other text is mistyped (null), as is a blank one.
create or replace function tresk.tipo_participante(p_texto text, p_tipo text)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_tipo in ('F', 'J', 'E') then p_tipo
              when tresk.cpf_do_texto(p_texto) is not null then 'F'
              when tresk.cnpj_valido(tresk.so_cnpj(tresk.sem_rotulo(p_texto))) then 'J' end
$$;

-- The one rule of every file's CNPJ or CPF field: what the field writes of a participant's text,
-- told by its stored person type p_tipo (or none) as tipo_participante reads it. A person's is
-- its CPF's 11 digits, and none when the text is no valid CPF (never its digits cut short); a
-- foreign participant's its digits, whatever else the text holds; a legal person's the CNPJ of
-- cnpj_do_texto. None (null) is a text the run refuses or lists (participante_recusado), unless
-- it is blank.
create or replace function tresk.cnpj_do_campo(p_texto text, p_tipo text)
  returns text
  language sql immutable parallel safe
as $$
  select case tresk.tipo_participante(p_texto, p_tipo)
              when 'F' then tresk.cpf_do_texto(p_texto)
              when 'E' then tresk.so_numero(p_texto)
              when 'J' then tresk.cnpj_do_texto(p_texto) end
$$;

-- True when the file's field cannot take the participant's text: it is not blank and the field
-- would write none of it (a mistyped text, or a person's that is no CPF), or a CNPJ with letters
-- where the field takes only numbers (p_aceita_letras false). A foreign participant's never.
create or replace function tresk.participante_recusado(p_texto text, p_tipo text, p_aceita_letras boolean)
  returns boolean
  language sql immutable parallel safe
as $$
  -- One expression, no FROM: the planner inlines it into the statements over every document.
  select case when coalesce(p_texto ~ '^[./[:space:]\u00a0-]*$', true) or p_tipo = 'E' then false
              -- letters > accepted: letters where they are not; no field (null): refused
              else coalesce(tresk.cnpj_do_campo(p_texto, p_tipo) ~ '[A-Z]' > coalesce(p_aceita_letras, false), true) end
$$;

-- The same of a text known to be a legal person's CNPJ (a company's, an accounting office's).
create or replace function tresk.cnpj_recusado(p_texto text, p_aceita_letras boolean)
  returns boolean
  language sql immutable parallel safe
as $$
  select tresk.participante_recusado(p_texto, 'J', p_aceita_letras)
$$;

-- A refused CNPJ as the refusal or the list names it: a CNPJ with letters as so_cnpj writes it
-- (its label left out), anything else whole, its punctuation and blanks dropped, in upper case.
create or replace function tresk.cnpj_listado(p_texto text)
  returns text
  language sql immutable parallel safe
as $$
  select case when tresk.cnpj_com_letras(tresk.sem_rotulo(p_texto)) then tresk.so_cnpj(tresk.sem_rotulo(p_texto))
              else nullif(upper(regexp_replace(p_texto, '[./[:space:]\u00a0-]', '', 'g')), '') end
$$;

grant execute on function
  tresk.retira_espacos(text), tresk.retira_espacos_enter(text), tresk.so_numero(text),
  tresk.so_numero(numeric), tresk.so_cnpj(text), tresk.cnpj_com_letras(text),
  tresk.cnpj_recusado(text, boolean), tresk.cnpj_listado(text), tresk.cnpj_do_campo(text, text),
  tresk.sem_rotulo(text), tresk.cpf_do_texto(text), tresk.cnpj_do_texto(text), tresk.tipo_participante(text, text),
  tresk.participante_recusado(text, text, boolean), tresk.so_caracter(text), tresk.tira_acento(text),
  tresk.sem_acento(text), tresk.aplica_mascara(text, text), tresk.formata_cnpj(text),
  tresk.formata_rg_inscricao(text, text, text), tresk.zeros_a_esquerda(numeric, int),
  tresk.codigo_uf_ibge(text), tresk.modulo11_confere(text, int[]), tresk.digitos_verificadores(text, int[]),
  tresk.cnpj_valido(text), tresk.cpf_valido(text) to tresk_user;
