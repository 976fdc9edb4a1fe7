#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 60), starting from the seeds under fuzz/seeds and the test fixtures. A
# crash leaves its input in build-fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null
cmake --build build-fuzz
export ASAN_OPTIONS=detect_leaks=0
for target in FormTextFuzz RegistryFileFuzz CommandOptionsFuzz FileFilterFuzz; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  seeds=fuzz/seeds/${target%Fuzz}
  [ "$target" = FormTextFuzz ] && seeds=tests/fixtures/forms
  echo "fuzzing $target for ${seconds}s"
  (cd build-fuzz && ./"$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
     -rss_limit_mb=2048 -print_final_stats=0 "corpus/$target" "../$seeds" 2>"$target.log") \
    || { tail -40 "build-fuzz/$target.log"; echo "$target failed; its input is in build-fuzz/"; exit 1; }
done
