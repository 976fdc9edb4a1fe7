#!/usr/bin/env bash
# Measures quorvel against fixed anchors on this machine in one run and prints
# the ratios: listing against grep, tuning against sed, and (with the window
# probe) the window's start-up against a bare Qt Widgets window. Each figure is
# the median of RUNS alternating runs (default 5). Builds Release in
# build-rel if needed; forms are generated in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
build=${BUILD_DIR:-build-rel}

scripts/deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_SANITIZE=OFF \
      -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target quorvel MakeForm BareWindow >/dev/null
quorvel=$PWD/$build/quorvel

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Wall time of one command in nanoseconds, its output thrown away.
nanos() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# ratio NAME "COMMAND A" "COMMAND B": median of A over median of B.
ratio() {
    local name=$1 a=$2 b=$3 i
    : >"$work/a"
    : >"$work/b"
    for ((i = 0; i < runs; i++)); do
        nanos bash -c "$a" >>"$work/a"
        nanos bash -c "$b" >>"$work/b"
    done
    local ma mb
    ma=$(median <"$work/a")
    mb=$(median <"$work/b")
    awk -v n="$name" -v a="$ma" -v b="$mb" 'BEGIN { printf "| %s | %.2f |\n", n, a / b }'
}

for shape in arrays distinct; do
    for size in 1 10; do
        "$build/bench/MakeForm" $shape $((size << 20)) "$work/$shape-$size.frm"
    done
done

echo "| measure | ratio |"
echo "|---|---|"
for shape in arrays distinct; do
    for size in 1 10; do
        f="$work/$shape-$size.frm"
        ratio "list --json, $size MB $shape / grep -c Begin" \
              "'$quorvel' list --json '$f'" "grep -c Begin '$f'"
    done
done
for shape in arrays distinct; do
    for size in 1 10; do
        f="$work/$shape-$size.frm"
        ratio "tune --all, $size MB $shape / sed" \
              "'$quorvel' tune '$f' --project NewKit --all -o '$work/out.frm'" \
              "sed 's/OldKit\./NewKit./' '$f' >'$work/out-sed.frm'"
    done
done

# Milliseconds from launch to the first paint of the list (the window prints
# it and ends when QUORVEL_PROBE_T0 is set), on the offscreen platform.
painted() {
    QT_QPA_PLATFORM=offscreen QUORVEL_PROBE_T0=$(date +%s%N) "$@" 2>/dev/null | awk '/^painted/ { print $2 }'
}

: >"$work/a"
: >"$work/b"
: >"$work/c"
for ((i = 0; i < runs; i++)); do
    painted "$quorvel" >>"$work/a"
    painted "$build/bench/BareWindow" >>"$work/b"
    painted "$quorvel" "$work/distinct-10.frm" >>"$work/c"
done
awk -v a="$(median <"$work/a")" -v b="$(median <"$work/b")" \
    'BEGIN { printf "| window start-up / bare Qt window | %.2f |\n", a / b }'
echo "| window on the 10 MB distinct form, launch to painted list | $(median <"$work/c") ms |"
