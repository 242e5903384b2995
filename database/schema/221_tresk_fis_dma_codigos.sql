-- Field forms and CFOP tables of the DMA file (Bahia), called by the record queries of the DMA
-- generator. Safe to apply again.

set local role tresk;

-- Amount field: the amount in cents, rounded half away from zero, with leading zeros to
-- p_digitos; a negative amount gets a "-" in front. Null counts as 0. Never cut: an amount
-- too wide for the field shows whole rather than losing its leading digits.
create or replace function tresk_fis.dma_valor(p_valor numeric, p_digitos integer)
  returns text
  language sql immutable parallel safe
as $$
  select case when c < 0 then '-' else '' end
         || case when length(abs(c)::text) >= p_digitos then abs(c)::text else lpad(abs(c)::text, p_digitos, '0') end
    from (select round(coalesce(p_valor, 0) * 100) c) x
$$;
grant execute on function tresk_fis.dma_valor(numeric, integer) to tresk_user;

-- Registration field: the first eight digits of a state registration, leading zeros to eight;
-- "00000000" when it holds no digit.
create or replace function tresk_fis.dma_inscricao(p_inscricao text)
  returns text
  language sql immutable parallel safe
as $$
  select lpad(coalesce(left(tresk.so_numero(p_inscricao), 8), '0'), 8, '0')
$$;
grant execute on function tresk_fis.dma_inscricao(text) to tresk_user;

-- Detail code of an entry by its CFOP (truncated to an integer): 1nnn within the state and
-- 2nnn from other states share one table, 3nnn (abroad) has its own.
create or replace function tresk_fis.dma_detalhe_entrada(p_cfop numeric)
  returns varchar
  language sql immutable parallel safe
as $$
  select case
           when c / 1000 in (1, 2) then
             case
               when n in (101, 102, 111, 113, 116, 117, 118, 120, 121, 122, 124, 125, 126, 401, 403, 501) then '01'
               when n in (151, 152, 153, 154, 408, 409) then '02'
               when n between 201 and 209 or n in (410, 411, 503, 504) then '03'
               when n between 251 and 257 then '04'
               when n between 301 and 306 then '05'
               when n between 351 and 356 then '06'
               when n in (406, 551, 552) then '07'
               when n in (407, 556, 557) then '08'
               else '09' -- the others, listed or not
             end
           when c in (3101, 3102, 3126, 3127) then '01'
           when c in (3201, 3202, 3205, 3206, 3207, 3211, 3503) then '02'
           when c = 3251 or c = 3301 or c between 3351 and 3356 then '03'
           when c = 3551 then '04'
           when c = 3556 then '05'
           when c / 1000 = 3 then '06' -- 3553, 3930, 3949 and any other
           else '09'
         end
    from (select trunc(p_cfop)::integer c, trunc(p_cfop)::integer % 1000 n) x
$$;
grant execute on function tresk_fis.dma_detalhe_entrada(numeric) to tresk_user;

-- Detail code of an exit by its CFOP (truncated to an integer).
create or replace function tresk_fis.dma_detalhe_saida(p_cfop numeric)
  returns varchar
  language sql immutable parallel safe
as $$
  select case
           when c / 1000 = 5 then
             case
               when c between 5101 and 5106 or c between 5109 and 5120 or c between 5122 and 5125
                    or c in (5401, 5402, 5403, 5405, 5501, 5502) then '01'
               when c in (5151, 5152, 5153, 5155, 5156, 5408, 5409) then '02'
               when c in (5201, 5202, 5410, 5411, 5503) or c between 5205 and 5210 then '03'
               when c between 5251 and 5258 then '04'
               when c between 5301 and 5307 then '05'
               when c between 5351 and 5357 then '06'
               else '07'
             end
           when c / 1000 = 6 then
             case
               when c between 6101 and 6120 or c between 6122 and 6125 or c between 6401 and 6404
                    or c in (6501, 6502) then '01'
               when c in (6151, 6152, 6153, 6155, 6156, 6408, 6409) then '02'
               when c in (6201, 6202, 6410, 6411, 6503) or c between 6205 and 6210 then '03'
               when c between 6251 and 6258 then '04'
               when c between 6301 and 6307 then '05'
               when c between 6351 and 6357 then '06'
               else '07'
             end
           when c in (7101, 7102, 7105, 7106, 7127, 7501) then '01'
           when c in (7201, 7202, 7205, 7206, 7207, 7210, 7211) then '02'
           when c in (7251, 7301, 7358) then '03'
           when c / 1000 = 7 then '04' -- 7551, 7553, 7556, 7930, 7949 and any other
           else '07'
         end
    from (select trunc(p_cfop)::integer c) x
$$;
grant execute on function tresk_fis.dma_detalhe_saida(numeric) to tresk_user;

-- Whether a CFOP falls under the "others" codes of record 13: entries "09" (1nnn, 2nnn) and
-- "06" (3nnn), exits "07" (5nnn, 6nnn) and "04" (7nnn).
do $do$
declare
  v record;
begin
  for v in select * from (values ('entrada', 1, '09', '06'), ('saida', 5, '07', '04')) t(lado, milhar, nacional, exterior) loop
    execute format($f$create or replace function tresk_fis.dma_outras_%1$s(p_cfop numeric)
                        returns boolean
                        language sql immutable parallel safe
                      as $b$
  select case trunc(p_cfop)::integer / 1000
           when %2$s then tresk_fis.dma_detalhe_%1$s(p_cfop) = '%4$s'
           when %3$s then tresk_fis.dma_detalhe_%1$s(p_cfop) = '%4$s'
           when %5$s then tresk_fis.dma_detalhe_%1$s(p_cfop) = '%6$s'
           else false
         end
$b$$f$, v.lado, v.milhar, v.milhar + 1, v.nacional, v.milhar + 2, v.exterior);
    execute format('grant execute on function tresk_fis.dma_outras_%s(numeric) to tresk_user', v.lado);
  end loop;
end
$do$;
