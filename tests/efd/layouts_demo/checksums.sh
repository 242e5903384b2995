#!/usr/bin/env bash
# Runs every demo period through layouts 014 to 019 and prints the sha256 of each file written,
# so that a change can be shown to leave every byte as it was.
#   tests/efd/layouts_demo/checksums.sh [folder to keep the files in]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
keep=${1:-$(mktemp -d /tmp/efd-layouts-demo.XXXXXX)}
mkdir -p "$keep"
keep=$(cd "$keep" && pwd)
rm -f "$keep"/EFD-*.txt
FISCAL_DEMO_OUT=$keep GTEST_FILTER='*WritesEveryDemoMonth*' FISCAL_TARGETS=efd_layouts_demo_test \
  FISCAL_SANITIZE=0 "$root/scripts/test" >&2
cd "$keep" && sha256sum EFD-*.txt
