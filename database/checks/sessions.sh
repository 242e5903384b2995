#!/usr/bin/env bash
# Session privacy of tresk.clausula_in, checked with real concurrent connections of fiscal:
#
#   database/checks/clausula_in.sh DBNAME [--timing]
#
# Run with PGHOST etc. from scripts/lib/pg.sh, on a database built by database/migrate.
# --timing also times 100,000 single-row inserts and a join on the list.
set -euo pipefail

db=${1:?usage: clausula_in.sh DBNAME [--timing]}
timing=${2:-}
work=$(mktemp -d)
declare -A fd_of pid_of step_of
trap 'for s in "${!pid_of[@]}"; do kill "${pid_of[$s]}" 2>/dev/null || true; done; rm -rf "$work"' EXIT

fail() {
  echo "clausula_in: FAILED: $*" >&2
  exit 1
}

# An interactive psql of fiscal (as tresk_user) fed through a fifo, so the steps of several
# sessions interleave in a known order.
open_session() {
  local name=$1 fd
  mkfifo "$work/$name.in"
  psql -X -q -A -t -v ON_ERROR_STOP=1 -U fiscal -d "$db" <"$work/$name.in" >"$work/$name.out" 2>&1 &
  pid_of[$name]=$!
  exec {fd}>"$work/$name.in"
  fd_of[$name]=$fd
  step_of[$name]=0
  run "$name" "set role tresk_user;" >/dev/null
}

# run SESSION SQL: sends SQL, waits for it to finish, prints what it printed.
run() {
  local name=$1 sql=$2 n start
  n=$(( step_of[$name] + 1 ))
  step_of[$name]=$n
  start=$(grep -c '' "$work/$name.out" || true)
  printf '%s\n\\echo @@step%s\n' "$sql" "$n" >&"${fd_of[$name]}"
  for _ in $(seq 1 200); do
    if grep -q "^@@step$n\$" "$work/$name.out"; then
      tail -n +"$(( start + 1 ))" "$work/$name.out" | grep -v "^@@step$n\$" || true
      return 0
    fi
    kill -0 "${pid_of[$name]}" 2>/dev/null || { cat "$work/$name.out" >&2; fail "session $name ended"; }
    sleep 0.05
  done
  cat "$work/$name.out" >&2
  fail "session $name did not answer: $sql"
}

close_session() {
  local name=$1 fd=${fd_of[$1]}
  exec {fd}>&-
  wait "${pid_of[$name]}" || fail "session $name ended with an error: $(cat "$work/$name.out")"
  unset "pid_of[$name]"
}

expect() {
  local what=$1 got=$2 want=$3
  [ "$got" = "$want" ] || fail "$what: got '$got', want '$want'"
}

list2="select coalesce(string_agg(numero::text, ',' order by numero), '-') from tresk.clausula_in where chave = 2;"

open_session a
open_session b

# Both fill key 2 at once, A inside an open transaction, B partly committed.
run a "begin; insert into tresk.clausula_in (chave, numero) values (2, 1), (2, 2), (2, 3);" >/dev/null
run b "insert into tresk.clausula_in (chave, numero) values (2, 10), (2, 20);" >/dev/null
run b "begin; insert into tresk.clausula_in (chave, numero) values (2, 30);" >/dev/null
expect "A while both are open" "$(run a "$list2")" "1,2,3"
expect "B while both are open" "$(run b "$list2")" "10,20,30"
run a "commit;" >/dev/null
run b "commit;" >/dev/null
expect "A after commit" "$(run a "$list2")" "1,2,3"
expect "B after commit" "$(run b "$list2")" "10,20,30"

# A empties its list; B's stays.
expect "A deletes its own rows only" "$(run a "with d as (delete from tresk.clausula_in where chave = 2 returning 1) select count(*) from d;")" "3"
expect "B after A's delete" "$(run b "$list2")" "10,20,30"

# B ends with committed rows; a new session sees none of them, and its first insert clears them.
b_id=$(run b "select current_setting('tresk.clausula_sessao');")
b_pid=$(run b "select pg_backend_pid();")
close_session b
for _ in $(seq 1 100); do
  [ "$(psql -X -A -t -U postgres -d "$db" -c "select count(*) from pg_stat_activity where pid = $b_pid")" = 0 ] && break
  sleep 0.05
done
open_session c
expect "new session before inserting" "$(run c "$list2")" "-"
expect "new session has no id yet" "$(run c "select coalesce(nullif(current_setting('tresk.clausula_sessao', true), ''), '-');")" "-"
run c "insert into tresk.clausula_in (chave, numero) values (2, 99);" >/dev/null
expect "new session" "$(run c "$list2")" "99"
c_id=$(run c "select current_setting('tresk.clausula_sessao');")
[ "$c_id" != "$b_id" ] || fail "the new session got the ended session's id $b_id"
expect "rows of the ended session cleared" \
  "$(psql -X -A -t -U postgres -d "$db" -c "select count(*) from tresk.clausula_in_dados where sessao = $b_id")" "0"
expect "registry of the ended session cleared" \
  "$(psql -X -A -t -U postgres -d "$db" -c "select count(*) from tresk.clausula_in_sessao where id = $b_id")" "0"
expect "A's registry row kept" \
  "$(psql -X -A -t -U postgres -d "$db" -c "select count(*) from tresk.clausula_in_sessao where id = $(run a "select current_setting('tresk.clausula_sessao');")")" "1"

# A first use that is rolled back: the id goes with it, the next insert starts clean.
open_session d
run d "begin; insert into tresk.clausula_in (chave, numero) values (5, 1); rollback;" >/dev/null
expect "id undone by rollback" "$(run d "select coalesce(nullif(current_setting('tresk.clausula_sessao', true), ''), '-');")" "-"
run d "insert into tresk.clausula_in (chave, numero) values (5, 2);" >/dev/null
expect "after a rolled-back first use" "$(run d "select string_agg(numero::text, ',') from tresk.clausula_in;")" "2"
close_session d

close_session a
close_session c
echo "clausula_in: session checks passed"

[ "$timing" = "--timing" ] || exit 0

# Timing: the module inserts one row per statement; a generator then joins the list into its
# queries.
gen="$work/inserts.sql"
{
  echo "set role tresk_user;"
  echo "delete from tresk.clausula_in where chave = 2;"
  echo "\\timing on"
  echo "begin;"
  echo "\\timing off"
  for i in $(seq 1 100000); do echo "INSERT INTO TRESK.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( 2 , '$i' );"; done
  echo "\\timing on"
  echo "commit;"
} >"$gen"
psql -X -q -v ON_ERROR_STOP=1 -U postgres -d "$db" -c "
  drop table if exists public.t_documento;
  create table public.t_documento as
    select g::numeric id_nota_fiscal, (g % 97)::numeric valor from generate_series(1, 1000000) g;
  alter table public.t_documento add primary key (id_nota_fiscal);
  analyze public.t_documento;
  grant select on public.t_documento to tresk_user;"
echo "100,000 single-row INSERT statements, one transaction, one connection:"
/usr/bin/time -f "  %e s wall" psql -X -q -v ON_ERROR_STOP=1 -U fiscal -d "$db" -f "$gen" >/dev/null
psql -X -q -v ON_ERROR_STOP=1 -U fiscal -d "$db" <<'SQL'
set role tresk_user;
\timing on
\echo 100,000 single-row inserts in autocommit (each its own transaction), server side:
do $$ begin for i in 1..100000 loop insert into tresk.clausula_in (chave, numero) values (3, i); commit; end loop; end $$;
\echo INSERT ... SELECT of 100,000 rows:
insert into tresk.clausula_in (chave, numero) select 4, g from generate_series(1, 100000) g;
\echo join of a 100,000-row list with a 1,000,000-row table (IN subquery, then plain join):
select count(*), sum(d.valor) from public.t_documento d
 where d.id_nota_fiscal in (select numero from tresk.clausula_in where chave = 4);
select count(*), sum(d.valor) from public.t_documento d
  join tresk.clausula_in c on c.chave = 4 and c.numero = d.id_nota_fiscal;
\echo join of a 10-row list with the same table:
insert into tresk.clausula_in (chave, numero) select 6, g * 1000 from generate_series(1, 10) g;
select count(*), sum(d.valor) from public.t_documento d
 where d.id_nota_fiscal in (select numero from tresk.clausula_in where chave = 6);
\echo delete of the 300,000 rows:
delete from tresk.clausula_in;
SQL
psql -X -q -U postgres -d "$db" -c "drop table public.t_documento"
