-- Field form of the DIME file (Santa Catarina), called by the record queries of the DIME
-- generator. Safe to apply again.

set local role tresk;

-- Amount field: the amount in cents, rounded half away from zero, 17 characters with leading
-- zeros; null counts as 0. A negative amount keeps its width: "-" and 16 digits.
create or replace function tresk_fis.dime_valor(p_valor numeric)
  returns text
  language sql immutable parallel safe
as $$
  select case when c < 0 then '-' || lpad(abs(c)::text, 16, '0') else lpad(c::text, 17, '0') end
    from (select round(coalesce(p_valor, 0) * 100) c) x
$$;
grant execute on function tresk_fis.dime_valor(numeric) to tresk_user;
