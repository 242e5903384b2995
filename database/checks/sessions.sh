#!/usr/bin/env bash
# Checks that need several connections of fiscal at once: the session privacy of
# tresk.clausula_in (also against a session that names another's id), and the messages for real lock conflicts.
#
#   database/checks/sessions.sh DBNAME [--timing]
#
# Run with PGHOST etc. from scripts/lib/pg.sh, on a database built by database/migrate.
# --timing also times 100,000 single-row inserts and a join on the list.
set -euo pipefail

db=${1:?usage: sessions.sh DBNAME [--timing]}
timing=${2:-}
work=$(mktemp -d)
declare -A fd_of pid_of mark_of start_of
cleanup() {
  local s
  for s in "${!pid_of[@]}"; do kill "${pid_of[$s]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "sessions: FAILED: $*" >&2
  exit 1
}

# An interactive psql of fiscal (as tresk_user) fed through a fifo, so the steps of several
# sessions interleave in a known order.
open_session() {
  local name=$1 fd
  mkfifo "$work/$name.in"
  # The new psql must not hold the other sessions' fifos open, or they never see an end.
  (
    for f in "${fd_of[@]}"; do exec {f}>&-; done
    exec psql -X -q -A -t -v ON_ERROR_STOP=1 -U fiscal -d "$db" <"$work/$name.in" >"$work/$name.out" 2>&1
  ) &
  pid_of[$name]=$!
  exec {fd}>"$work/$name.in"
  fd_of[$name]=$fd
  run "$name" "set role tresk_user;" >/dev/null
}

# send SESSION SQL: sends SQL without waiting for it; await SESSION prints what it printed
# once it has finished. run SESSION SQL does both (also inside a command substitution, whose
# changes to the variables are lost: every step has a marker of its own).
send() {
  local name=$1 sql=$2
  mark_of[$name]=@@$(date +%s%N)$RANDOM
  start_of[$name]=$(grep -c '' "$work/$name.out" || true)
  printf '%s\n\\echo %s\n' "$sql" "${mark_of[$name]}" >&"${fd_of[$name]}"
}

await() {
  local name=$1 mark=${mark_of[$1]}
  for _ in $(seq 1 200); do
    if grep -qx -- "$mark" "$work/$name.out"; then
      tail -n +"$(( start_of[$name] + 1 ))" "$work/$name.out" | grep -vx -- "$mark" || true
      return 0
    fi
    kill -0 "${pid_of[$name]}" 2>/dev/null || { cat "$work/$name.out" >&2; fail "session $name ended"; }
    sleep 0.05
  done
  cat "$work/$name.out" >&2
  fail "session $name did not finish: $(tail -n 5 "$work/$name.out")"
}

run() {
  send "$1" "$2"
  await "$1"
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
b_id=$(run b "select tresk.clausula_in_sessao_atual();")

# Another session that names B's id in the setting the lists once read, or reads it out of
# pg_locks, still sees only its own rows, and its inserts never reach B's list.
open_session x
run x "select set_config('tresk.clausula_sessao', '$b_id', false);" >/dev/null
expect "taker sees none of B's rows" "$(run x "$list2")" "-"
run x "insert into tresk.clausula_in (chave, caracter, numero) values (2, 'ZZZZ', 7);" >/dev/null
expect "taker's insert stays its own" "$(run x "$list2")" "7"
[ "$(run x "select tresk.clausula_in_sessao_atual();")" != "$b_id" ] || fail "the taker got B's id"
expect "B after the taker's insert" "$(run b "$list2")" "10,20,30"
expect "taker cannot hold B's lock" "$(run x "select pg_try_advisory_lock(tresk.clausula_in_classe_lock(), $b_id);")" "f"
close_session x

b_pid=$(run b "select pg_backend_pid();")
close_session b
for _ in $(seq 1 100); do
  [ "$(psql -X -A -t -U postgres -d "$db" -c "select count(*) from pg_stat_activity where pid = $b_pid")" = 0 ] && break
  sleep 0.05
done
open_session c
expect "new session before inserting" "$(run c "$list2")" "-"
expect "new session has no id yet" "$(run c "select tresk.clausula_in_sessao_atual();")" "0"
run c "insert into tresk.clausula_in (chave, numero) values (2, 99);" >/dev/null
expect "new session" "$(run c "$list2")" "99"
c_id=$(run c "select tresk.clausula_in_sessao_atual();")
[ "$c_id" != "$b_id" ] || fail "the new session got the ended session's id $b_id"
expect "rows of the ended session cleared" \
  "$(psql -X -A -t -U postgres -d "$db" -c "select count(*) from tresk.clausula_in_dados where sessao = $b_id")" "0"
expect "registry of the ended session cleared" \
  "$(psql -X -A -t -U postgres -d "$db" -c "select count(*) from tresk.clausula_in_sessao where id = $b_id")" "0"
expect "A's registry row kept" \
  "$(psql -X -A -t -U postgres -d "$db" -c "select count(*) from tresk.clausula_in_sessao where id = $(run a "select tresk.clausula_in_sessao_atual();")")" "1"

# A first use that is rolled back: the rows go with it, the next insert starts clean under the
# same id (its lock outlives the rollback).
open_session d
run d "begin; insert into tresk.clausula_in (chave, numero) values (5, 1); rollback;" >/dev/null
d_id=$(run d "select tresk.clausula_in_sessao_atual();")
run d "insert into tresk.clausula_in (chave, numero) values (5, 2);" >/dev/null
expect "same id after the rollback" "$(run d "select tresk.clausula_in_sessao_atual();")" "$d_id"
expect "after a rolled-back first use" "$(run d "select string_agg(numero::text, ',') from tresk.clausula_in;")" "2"
close_session d

# Real lock conflicts on hand-off rows, each caught inside the session that got it and passed
# through the message function.
catch_into_erro() {  # SQL run in a block that keeps the message of its error in table erro
  # shellcheck disable=SC2016 # $b$ quotes the block for the server
  printf 'do $b$ begin %s exception when others then insert into erro values (pkg_erro.mensagem_erro(sqlerrm)); end $b$;' "$1"
}
run a "create temporary table erro (mensagem text);
       insert into tresk.tresk_session (name, n_value) values ('lock-check-1', 1), ('lock-check-2', 2);" >/dev/null
run c "create temporary table erro (mensagem text);" >/dev/null

run a "begin; update tresk.tresk_session set c_value = 'a' where name = 'lock-check-1';" >/dev/null
run c "set lock_timeout = '200ms';
       $(catch_into_erro "update tresk.tresk_session set c_value = 'c' where name = 'lock-check-1';")
       select mensagem from erro; delete from erro;" >"$work/lock.out"
expect "lock timeout" "$(cat "$work/lock.out")" "O registro está bloqueado por outro usuário. Tente novamente em instantes."
run a "rollback;" >/dev/null

# Opposite order: whichever session the server picks gets the deadlock.
run c "reset lock_timeout; begin; update tresk.tresk_session set c_value = 'c' where name = 'lock-check-2';" >/dev/null
run a "begin; update tresk.tresk_session set c_value = 'a' where name = 'lock-check-1';" >/dev/null
send a "$(catch_into_erro "update tresk.tresk_session set c_value = 'a' where name = 'lock-check-2';")"
sleep 0.2
send c "$(catch_into_erro "update tresk.tresk_session set c_value = 'c' where name = 'lock-check-1';")"
# The victim's block ends at once but its transaction still holds its first row, on which the
# other one waits: the victim commits first.
victim=
for _ in $(seq 1 200); do
  if grep -qx -- "${mark_of[a]}" "$work/a.out"; then victim=a; other=c; break; fi
  if grep -qx -- "${mark_of[c]}" "$work/c.out"; then victim=c; other=a; break; fi
  sleep 0.05
done
[ -n "$victim" ] || fail "no deadlock reported"
await "$victim" >/dev/null
run "$victim" "commit;" >/dev/null
await "$other" >/dev/null
run "$other" "commit;" >/dev/null
expect "deadlock" "$(run a "select mensagem from erro;")$(run c "select mensagem from erro;")" \
  "A operação foi cancelada por um conflito com outro usuário (deadlock). Tente novamente."
run a "delete from tresk.tresk_session where name like 'lock-check-%';" >/dev/null

close_session a
close_session c
echo "sessions: all checks passed"

[ "$timing" = "--timing" ] || exit 0

# Timing: the module inserts one row per statement; a generator then joins the list into its
# queries.
elapsed() {  # elapsed COMMAND...: runs it, prints the wall time
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null
  t1=$(date +%s%N)
  printf '  %d ms\n' $(( (t1 - t0) / 1000000 ))
}
inserts() {  # inserts KEY [begin]: 100,000 statements as the module sends them
  echo "set role tresk_user;"
  [ -z "${2:-}" ] || echo "begin;"
  for i in $(seq 1 100000); do echo "INSERT INTO TRESK.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( $1 , '$i' );"; done
  [ -z "${2:-}" ] || echo "commit;"
}
inserts 2 begin >"$work/tx.sql"
inserts 3 >"$work/auto.sql"
psql -X -q -v ON_ERROR_STOP=1 -U postgres -d "$db" -c "
  set client_min_messages = warning;
  drop table if exists public.t_documento;
  create table public.t_documento as
    select g::numeric id_nota_fiscal, (g % 97)::numeric valor from generate_series(1, 1000000) g;
  alter table public.t_documento add primary key (id_nota_fiscal);
  analyze public.t_documento;
  grant select on public.t_documento to tresk_user;"
echo "100,000 single-row INSERT statements from psql, one transaction:"
elapsed psql -X -q -v ON_ERROR_STOP=1 -U fiscal -d "$db" -f "$work/tx.sql"
echo "the same in autocommit (each statement its own transaction):"
elapsed psql -X -q -v ON_ERROR_STOP=1 -U fiscal -d "$db" -f "$work/auto.sql"
psql -X -q -v ON_ERROR_STOP=1 -U fiscal -d "$db" <<'SQL'
set role tresk_user;
-- The lists of the earlier connections are gone with them; this one fills its own.
\timing on
\echo INSERT ... SELECT of 100,000 rows:
insert into tresk.clausula_in (chave, numero) select 4, g from generate_series(1, 100000) g;
\echo join of the 100,000-row list with a 1,000,000-row table (IN subquery, then plain join):
select count(*), sum(d.valor) from public.t_documento d
 where d.id_nota_fiscal in (select numero from tresk.clausula_in where chave = 4);
select count(*), sum(d.valor) from public.t_documento d
  join tresk.clausula_in c on c.chave = 4 and c.numero = d.id_nota_fiscal;
\echo a 10-row list, filled and joined with the same table:
insert into tresk.clausula_in (chave, numero) select 6, g * 1000 from generate_series(1, 10) g;
select count(*), sum(d.valor) from public.t_documento d
 where d.id_nota_fiscal in (select numero from tresk.clausula_in where chave = 6);
\echo delete of the list:
delete from tresk.clausula_in;
SQL
psql -X -q -U postgres -d "$db" -c "drop table public.t_documento"
