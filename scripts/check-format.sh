#!/usr/bin/env bash
# Every C++ file of the repository as .clang-format writes it; names the
# files that differ (clang-format -i FILE mends them).
set -euo pipefail
cd "$(dirname "$0")/.."
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror 2>"$report"; then
  grep -E '^[^ ].*: (error|warning):' "$report" | cut -d: -f1 | sort -u | sed 's/^/differs from .clang-format: /'
  exit 1
fi
