-- The session's own marks of the review grids ("S" exits, "E" entries), by item: no other
-- session sees them, and the grids' statements read them to show each row's mark. Made when
-- missing, without a notice when it is there.
do $$
begin
  if to_regclass('pg_temp.fiscal_marcas') is null then
    create temporary table fiscal_marcas (
      tipo char(1) not null,
      id_item_nota numeric(15) not null,
      primary key (tipo, id_item_nota));
  end if;
end
$$
