#!/usr/bin/env bash
# Runs every declaration over every demo period and prints the sha256 of each file written (and
# of the messages each run showed), so that a change can be shown to leave every byte as it was.
#   tests/declarations/checksums.sh [folder to keep the files in]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
keep=${1:-$(mktemp -d /tmp/declarations-demo.XXXXXX)}
mkdir -p "$keep"
keep=$(cd "$keep" && pwd)
find "$keep" -maxdepth 1 -type f -delete
FISCAL_DEMO_OUT=$keep FISCAL_TARGETS=declarations_demo_test FISCAL_SANITIZE=0 "$root/scripts/test" -R declarations_demo_test >&2
cd "$keep" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum
