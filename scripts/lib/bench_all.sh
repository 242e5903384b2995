# shellcheck shell=bash
# scripts/bench --all: every generator on the same month, one row each, with its seconds beside
# those of a layout-019 run made right after it in the same bench run: the machine's own speed
# drifts over a bench run of several minutes, and a generator measured against a 019 run made
# long before would carry that drift. Each generator also runs through the period detail
# window's button (--dispatch: the click, with its stamp and stored copy), between the generator
# and its 019 run, in the four last columns: the click, its ratio to the 019 run, the seconds of
# opening the window and showing its closing page before the click, and the ratio of that whole
# path (window, page and click) to the 019 run. Sourced by scripts/bench once the cluster and
# the template database are up.
#   bench_all EFD_MONTH ARGS...     ARGS as scripts/bench takes them, without --all
bench_all() {
  local exe=$1
  shift
  local args=() n=""
  while [ $# -gt 0 ]; do
    case $1 in
      --synthetic) n=$2; shift 2 ;;
      --output|--generator|--dispatch) echo "scripts/bench: --all writes no single file and runs every generator" >&2; return 2 ;;
      *) args+=("$1"); shift ;;
    esac
  done
  if [ -n "$n" ]; then
    # The month is filled once into a template of its own; each generator runs on a fresh clone.
    psql -q -v ON_ERROR_STOP=1 -c "create database bench_month template fiscal_template" >/dev/null
    psql -q -v ON_ERROR_STOP=1 -d bench_month -c "select set_config('bench.documentos', '$n', false)" \
      -f bench/synthetic_month.sql >/dev/null
    args+=(--template bench_month --period 01/2026 --company 4)
  fi
  local names
  names=$("$exe" --list-generators)
  local out said019 base despacho
  printf '| generator | lines | seconds | lines/s | peak memory | raw COPY seconds | run / raw COPY | 019 right after (s) | seconds / 019 | dispatch click (s) | click / 019 | window and page before it (s) | whole dispatch / 019 |\n'
  printf '|---|---|---|---|---|---|---|---|---|---|---|---|---|\n'
  for g in efd-019 $(printf '%s\n' "$names" | grep -vx efd-019); do
    if ! out=$("$exe" --generator "$g" "${args[@]}" 2>&1); then
      printf '| %s | failed: %s | | | | | | | | | | | |\n' "$g" "$(printf '%s' "$out" | tail -n 1)"
      continue
    fi
    despacho=$(bench_dispatch "$exe" "$g" "${args[@]}")
    # The generator's 019 run comes right after it, unless it wrote no file.
    base=""
    if [ "$g" = efd-019 ]; then
      base=$(printf '%s\n' "$out" | awk '/^wall seconds:/ { print $3 }')
    elif printf '%s\n' "$out" | awk '/^lines written:/ { ok = $3 >= 0 } END { exit !ok }'; then
      if said019=$("$exe" --generator efd-019 "${args[@]}" 2>&1); then
        base=$(printf '%s\n' "$said019" | awk '/^wall seconds:/ { print $3 }')
      else
        base="019 failed"
      fi
    fi
    printf '%s\n' "$out" | awk -v g="$g" -v base="$base" -v despacho="$despacho" '
      /^lines written:/        { lines = $3 }
      /^wall seconds:/         { secs = $3 }
      /^lines per second:/     { lps = $4 }
      /^peak resident memory:/ { mem = $4 " " $5 }
      /^raw COPY of the items:/ { copy = $9; ratio = $NF; sub(/\)$/, "", ratio) }
      /^dialogs:/              { said = $0; sub(/^dialogs: /, "", said) }
      END {
        split(despacho, d, "|")
        if (lines < 0) { printf "| %s | no file: %s | | | | | | | | %s | | %s | |\n", g, said, d[1], d[2]; exit }
        ok = base ~ /^[0-9.]+$/ && base > 0
        rel = ok ? sprintf("%.2f", secs / base) : ""
        drel = ok && d[1] ~ /^[0-9.]+$/ ? sprintf("%.2f", d[1] / base) : ""
        # the whole path of the clerk: the window, its closing page and the click
        wrel = drel != "" && d[2] ~ /^[0-9.]+$/ ? sprintf("%.2f", (d[1] + d[2]) / base) : ""
        printf "| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", g, lines, secs, lps, mem, copy, ratio, base, rel, d[1], drel, d[2], wrel
      }'
  done
}

# "CLICK|BEFORE": the seconds of the generator's click through the period detail window, or why
# there are none (a failed run, a click that wrote no file or did not stamp it), and those of
# opening the window and showing its closing page.
bench_dispatch() {
  local exe=$1 g=$2
  shift 2
  local out
  if ! out=$("$exe" --dispatch "$g" "$@" 2>&1); then
    printf 'failed: %s' "$(printf '%s' "$out" | tail -n 1)"
    return
  fi
  printf '%s\n' "$out" | awk '
    /^lines written:/      { lines = $3 }
    /^wall seconds:/       { secs = $3 }
    /^stamp saved:/        { stamp = $3 }
    /^dialogs:/            { said = $0; sub(/^dialogs: /, "", said) }
    /^error:/              { err = $0 }
    /^detail window opened in/ { before = sprintf("%.2f", $5 + $12) }
    END {
      if (err != "") printf "failed: %s", err
      else if (lines < 0) printf "no file: %s", said
      else if (stamp == "none") printf "%s (not stamped)", secs
      else printf "%s", secs
      printf "|%s", before
    }'
}
