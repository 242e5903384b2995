-- Check digits of the demo registrations and NF-e/CT-e access keys (session-local). Included
-- by the demo files with \ir; migrate applies only the files of demo/ itself.

-- Modulo 11 check digit: remainders 0 and 1 give 0.
create function pg_temp.dv11(p_digitos text, p_pesos int[]) returns int
  language sql immutable as $$
  select case when s % 11 < 2 then 0 else 11 - s % 11 end
    from (select sum(substr(p_digitos, k, 1)::int * p_pesos[k]) as s
            from generate_subscripts(p_pesos, 1) k) x
$$;

create function pg_temp.cnpj(p_raiz text, p_filial text default '0001') returns text
  language plpgsql immutable as $$
declare
  d text := lpad(p_raiz, 8, '0') || lpad(p_filial, 4, '0');
begin
  d := d || pg_temp.dv11(d, array[5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]);
  d := d || pg_temp.dv11(d, array[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]);
  return substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/'
         || substr(d, 9, 4) || '-' || substr(d, 13, 2);
end
$$;

create function pg_temp.cpf(p_base text) returns text
  language plpgsql immutable as $$
declare
  d text := lpad(p_base, 9, '0');
begin
  d := d || pg_temp.dv11(d, array[10, 9, 8, 7, 6, 5, 4, 3, 2]);
  d := d || pg_temp.dv11(d, array[11, 10, 9, 8, 7, 6, 5, 4, 3, 2]);
  return substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
end
$$;

-- State registration with its check digits, from the digits before them, by the public rule
-- of each state used here.
create function pg_temp.ie(p_uf text, p_base text) returns text
  language plpgsql immutable as $$
declare
  d text := p_base;
  r int;
  n bigint;
begin
  case p_uf
    when 'MS', 'SC' then
      return d || pg_temp.dv11(d, array[9, 8, 7, 6, 5, 4, 3, 2]);
    when 'PR' then
      d := d || pg_temp.dv11(d, array[3, 2, 7, 6, 5, 4, 3, 2]);
      return d || pg_temp.dv11(d, array[4, 3, 2, 7, 6, 5, 4, 3, 2]);
    when 'RS' then
      return d || pg_temp.dv11(d, array[2, 9, 8, 7, 6, 5, 4, 3, 2]);
    when 'RJ' then
      return d || pg_temp.dv11(d, array[2, 7, 6, 5, 4, 3, 2]);
    when 'MT' then
      return d || pg_temp.dv11(d, array[3, 2, 9, 8, 7, 6, 5, 4, 3, 2]);
    when 'BA' then
      -- 7 digits, then two check digits: the second is worked out first and weighs in the
      -- first; modulo 11 when the second digit is 6, 7 or 9, else modulo 10.
      declare
        v_m11 boolean := substr(d, 2, 1) in ('6', '7', '9');
        v_s   int;
        v_d2  int;
        v_d1  int;
      begin
        v_s := (select sum(substr(d, k, 1)::int * (9 - k)) from generate_series(1, 7) k);
        v_d2 := case when v_m11 then case when v_s % 11 < 2 then 0 else 11 - v_s % 11 end
                     else (10 - v_s % 10) % 10 end;
        v_s := (select sum(substr(d, k, 1)::int * (10 - k)) from generate_series(1, 7) k) + v_d2 * 2;
        v_d1 := case when v_m11 then case when v_s % 11 < 2 then 0 else 11 - v_s % 11 end
                     else (10 - v_s % 10) % 10 end;
        return d || v_d1 || v_d2;
      end;
    when 'GO' then
      r := (select sum(substr(d, k, 1)::int * (10 - k)) from generate_series(1, 8) k) % 11;
      n := d::bigint;
      return d || case when r = 0 then 0
                       when r = 1 then case when n between 10103105 and 10119997 then 1 else 0 end
                       else 11 - r end;
    when 'SP' then
      -- 8 digits, check digit (units of the remainder), 2 digits, check digit.
      d := substr(d, 1, 8)
           || ((select sum(substr(d, k, 1)::int * (array[1, 3, 4, 5, 6, 7, 8, 10])[k])
                  from generate_series(1, 8) k) % 11 % 10)
           || substr(d, 9, 2);
      d := d || ((select sum(substr(d, k, 1)::int * (array[3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2])[k])
                    from generate_series(1, 11) k) % 11 % 10);
      return substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '.' || substr(d, 10, 3);
  end case;
  raise exception 'no registration rule for %', p_uf;
end
$$;

-- NF-e/CT-e access key: state, year-month, issuer CNPJ, model, series, number, emission
-- form, numeric code and the modulo 11 check digit (weights 2 to 9 from the right). A CNPJ with
-- letters is kept whole, each character counting as its code minus 48 (a digit as itself).
create function pg_temp.chave(p_uf text, p_data date, p_cnpj text, p_modelo text, p_serie text,
                              p_numero numeric, p_codigo numeric, p_forma int default 1) returns text
  language plpgsql immutable as $$
declare
  c text;
  s int := 0;
  dv int;
begin
  c := (array['50', '35', '41', '43', '42', '52', '51', '33', '29'])[array_position(array['MS', 'SP', 'PR', 'RS', 'SC', 'GO', 'MT', 'RJ', 'BA'], p_uf)]
       || to_char(p_data, 'YYMM') || lpad(upper(regexp_replace(p_cnpj, '[^0-9A-Za-z]', '', 'g')), 14, '0')
       || p_modelo || lpad(coalesce(p_serie, '0'), 3, '0') || lpad(p_numero::text, 9, '0') || p_forma
       || lpad((p_codigo % 100000000)::text, 8, '0');
  for k in 1 .. 43 loop
    s := s + (ascii(substr(c, 44 - k, 1)) - 48) * (2 + (k - 1) % 8);
  end loop;
  dv := 11 - s % 11;
  return c || case when dv >= 10 then 0 else dv end;
end
$$;
