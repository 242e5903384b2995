#!/usr/bin/env bash
# Runs every demo period through every layout from 002 to 013 and prints the sha256 of each file
# written, so that a change can be shown to leave every byte as it was.
#   tests/efd/demo002a013/checksums.sh [folder to keep the files in]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
keep=${1:-$(mktemp -d /tmp/efd-demo.XXXXXX)}
mkdir -p "$keep"
keep=$(cd "$keep" && pwd)
rm -f "$keep"/EFD-*.txt
FISCAL_DEMO_OUT=$keep FISCAL_TARGETS=efd_demo002a013_test FISCAL_SANITIZE=0 "$root/scripts/test" >&2
cd "$keep" && sha256sum EFD-*.txt
