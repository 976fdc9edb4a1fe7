#!/usr/bin/env bash
# `quorvel list --json` of a 10 MB form of distinct names against
# `grep -c Begin` on it, both writing into a pipe: with its output on
# /dev/null GNU grep stops at its first match. Prints the median wall and CPU
# milliseconds of RUNS alternating runs of each (default 9) and their ratios.
# Builds Release in build-release if needed (NO_BUILD=1: as it stands).
# Usage: bench/compare_list.sh [MB [arrays|distinct]]
set -euo pipefail
cd "$(dirname "$0")/.."
mb=${1:-10}
shape=${2:-distinct}
runs=${RUNS:-9}
build=${BUILD_DIR:-build-release}

# A build already configured is only brought up to date: configuring it
# again with other options would rebuild all of it.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_SANITIZE=OFF \
    -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=ON >/dev/null
fi
[ -n "${NO_BUILD:-}" ] || cmake --build "$build" -j2 --target quorvel MakeForm >/dev/null
quorvel=$PWD/$build/quorvel

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
form=$work/$shape.frm
"$build/bench/MakeForm" "$shape" $((mb << 20)) "$form"

# "wall cpu" milliseconds of the pipeline, both of its commands counted.
timed() {
  local TIMEFORMAT="%R %U %S" times
  times=$( { time bash -c "$1 | cat >/dev/null"; } 2>&1)
  awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' <<<"$times"
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Both read the form once before timing, so that neither pays the first read.
cat "$form" >/dev/null
qw=() qc=() gw=() gc=()
for ((i = 0; i < runs; i++)); do
  read -r wall cpu < <(timed "'$quorvel' list --json '$form'")
  qw+=("$wall") qc+=("$cpu")
  read -r wall cpu < <(timed "grep -c Begin '$form'")
  gw+=("$wall") gc+=("$cpu")
done
echo "$shape form of $(($(stat -c %s "$form") >> 20)) MB, $(grep -c Begin "$form") Begin lines, $runs runs, load $(cut -d' ' -f1 /proc/loadavg)"
printf '%-28s %6s ms wall %6s ms CPU\n' "quorvel list --json | cat" "$(median "${qw[@]}")" "$(median "${qc[@]}")"
printf '%-28s %6s ms wall %6s ms CPU\n' "grep -c Begin | cat" "$(median "${gw[@]}")" "$(median "${gc[@]}")"
awk -v qw="$(median "${qw[@]}")" -v gw="$(median "${gw[@]}")" -v qc="$(median "${qc[@]}")" -v gc="$(median "${gc[@]}")" \
  'BEGIN { printf "ratio list --json / grep -c Begin: %.2f wall, %.2f CPU\n", qw / gw, qc / gc }'
