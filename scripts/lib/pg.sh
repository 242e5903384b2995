# shellcheck shell=bash
# Private PostgreSQL 15 cluster for the demo and the tests.
#
#   source scripts/lib/pg.sh
#   pg_cluster_start DIR   # initdb when DIR/data is missing, start or reuse, export PG* variables
#   pg_cluster_stop DIR    # fast stop; quiet when nothing runs
#
# The cluster listens on a Unix socket only (DIR/socket) with trust authentication, and runs
# without fsync: it is scratch, rebuilt at will. Safe to source under `set -euo pipefail`.

PG_SCRATCH_PORT=5432

pg_bin() {
  echo /usr/lib/postgresql/15/bin
}

# PostgreSQL refuses to run as root: root runs the server as the OS user postgres, any other
# user runs it as itself.
_pg_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# A socket path is limited to 107 bytes; a deep checkout gets a fixed short folder in /tmp
# derived from DIR, so a later call finds the same socket again.
_pg_socket_dir() {
  local dir=$1
  local sock=$dir/socket
  if [ $(( ${#sock} + ${#PG_SCRATCH_PORT} + 10 )) -gt 107 ]; then
    sock=/tmp/pgsock-$(printf '%s' "$dir" | sha1sum | cut -c1-16)
  fi
  echo "$sock"
}

_pg_export() {
  export PGHOST=$1 PGPORT=$2 PGUSER=postgres PGDATABASE=postgres
  # These would point libpq elsewhere than the private socket.
  unset PGHOSTADDR PGSERVICE
}

pg_cluster_start() {
  if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: pg_cluster_start DIR" >&2
    return 2
  fi
  local bin dir data sock
  bin=$(pg_bin)
  mkdir -p "$1"
  dir=$(cd "$1" && pwd -P)
  data=$dir/data
  sock=$(_pg_socket_dir "$dir")

  if [ "$(id -u)" -eq 0 ]; then
    id postgres >/dev/null 2>&1 || { echo "pg_cluster_start: no OS user postgres" >&2; return 1; }
    chown postgres:postgres "$dir"
    if ! runuser -u postgres -- test -x "$dir" -a -w "$dir"; then
      echo "pg_cluster_start: the OS user postgres cannot reach $dir (a parent folder is not searchable by others)" >&2
      return 1
    fi
  fi
  mkdir -p "$sock"
  [ "$(id -u)" -ne 0 ] || chown postgres:postgres "$sock"

  # Reuse a running cluster; the server's own lock file says where its socket is.
  if [ -f "$data/postmaster.pid" ] && (cd "$dir" && _pg_as_owner "$bin/pg_ctl" status -D "$data" >/dev/null 2>&1); then
    local run_port run_sock
    run_port=$(sed -n 4p "$data/postmaster.pid")
    run_sock=$(sed -n 5p "$data/postmaster.pid")
    if ! "$bin/pg_isready" -q -h "$run_sock" -p "$run_port" -t 10; then
      echo "pg_cluster_start: a server is registered in $data but does not answer on $run_sock" >&2
      return 1
    fi
    _pg_export "$run_sock" "$run_port"
    return 0
  fi

  if [ ! -d "$data" ]; then
    if ! (cd "$dir" && _pg_as_owner "$bin/initdb" -D "$data" --auth=trust --encoding=UTF8 \
            --locale=C.UTF-8 -U postgres --no-sync) >"$dir/initdb.log" 2>&1; then
      cat "$dir/initdb.log" >&2
      echo "pg_cluster_start: initdb failed in $data" >&2
      return 1
    fi
    echo "include_if_exists = 'scratch.conf'" >>"$data/postgresql.conf"
  fi

  # Rewritten at every start, so a changed socket folder or setting takes effect.
  cat >"$data/scratch.conf" <<EOF
listen_addresses = ''
port = $PG_SCRATCH_PORT
unix_socket_directories = '$sock'
max_connections = 200
fsync = off
full_page_writes = off
synchronous_commit = off
wal_level = minimal
max_wal_senders = 0
max_wal_size = 1GB
EOF
  [ "$(id -u)" -ne 0 ] || chown postgres:postgres "$data/scratch.conf"

  touch "$dir/server.log"
  [ "$(id -u)" -ne 0 ] || chown postgres:postgres "$dir/server.log"
  if ! (cd "$dir" && _pg_as_owner "$bin/pg_ctl" -D "$data" -l "$dir/server.log" -w -t 60 -s start); then
    tail -n 20 "$dir/server.log" >&2
    echo "pg_cluster_start: the server did not start (log: $dir/server.log)" >&2
    return 1
  fi
  _pg_export "$sock" "$PG_SCRATCH_PORT"
}

pg_cluster_stop() {
  if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: pg_cluster_stop DIR" >&2
    return 2
  fi
  [ -d "$1/data" ] || return 0
  local dir
  dir=$(cd "$1" && pwd -P)
  (cd "$dir" && _pg_as_owner "$(pg_bin)/pg_ctl" status -D "$dir/data" >/dev/null 2>&1) || return 0
  (cd "$dir" && _pg_as_owner "$(pg_bin)/pg_ctl" stop -D "$dir/data" -m fast -w -t 60 -s)
}
