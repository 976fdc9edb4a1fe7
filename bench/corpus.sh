#!/usr/bin/env bash
# Designs and renders every form of a folder (QUORVEL_CORPUS by default),
# each in a process of its own, and prints the worst time and the worst peak
# memory of each, with the form that took them. Targets: 1 s and 200 MB.
# BUILD_DIR names a build with bench/ in it (default build-rel, built
# Release if missing).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-rel}
folder=${1:-${QUORVEL_CORPUS:-}}
if [[ -z $folder || ! -d $folder ]]; then
    echo "usage: bench/corpus.sh FOLDER (or set QUORVEL_CORPUS)" >&2
    exit 64
fi
if [[ ! -x $build/bench/DesignForm ]]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_SANITIZE=OFF \
          -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=ON "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --target DesignForm >/dev/null
export QT_QPA_PLATFORM=offscreen

for mode in design render; do
    worst_ms=0 worst_mb=0 slowest= largest= count=0
    for form in "$folder"/*.frm; do
        read -r ms mb < <("$build/bench/DesignForm" "$mode" "$form" 2>/dev/null) || {
            echo "$mode failed: $form" >&2
            continue
        }
        count=$((count + 1))
        if ((ms > worst_ms)); then worst_ms=$ms slowest=$(basename "$form"); fi
        if awk -v a="$mb" -v b="$worst_mb" 'BEGIN { exit !(a > b) }'; then worst_mb=$mb largest=$(basename "$form"); fi
    done
    echo "$mode, $count forms: worst time $worst_ms ms ($slowest), worst peak memory $worst_mb MB ($largest)"
done
