#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 60), starting from the seeds under fuzz/seeds and the test fixtures. A
# crash leaves its input in build-fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/deps.sh --test
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null
cmake --build build-fuzz
export ASAN_OPTIONS=detect_leaks=0
# Seed folders of a target, relative to the project: its own seeds or the
# forms it reads, what it once failed on, and the real forms when there are.
seeds_of() {
  local name=${1%Fuzz}
  case $1 in
    FormTextFuzz) echo tests/fixtures/forms ;;
    DefinitionFuzz) printf '%s\n' tests/fixtures/forms src/app/resources src/dialogs/resources src/pages/resources ;;
    *) echo "fuzz/seeds/$name" ;;
  esac
  if [ -d "tests/fixtures/fuzz/$name" ]; then echo "tests/fixtures/fuzz/$name"; fi
  case $1 in
    FormTextFuzz | DefinitionFuzz) if [ -d "${QUORVEL_CORPUS:-}" ]; then echo "$QUORVEL_CORPUS"; fi ;;
  esac
}
for target in FormTextFuzz RegistryFileFuzz CommandOptionsFuzz FileFilterFuzz DefinitionFuzz SettingsFileFuzz; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  seeds=()
  mapfile -t folders < <(seeds_of "$target")
  for folder in "${folders[@]}"; do
    case $folder in /*) seeds+=("$folder") ;; *) seeds+=("../$folder") ;; esac
  done
  echo "fuzzing $target for ${seconds}s"
  (cd build-fuzz && ./"$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
     -rss_limit_mb=2048 -print_final_stats=1 "corpus/$target" "${seeds[@]}" 2>"$target.log") \
    || { tail -40 "build-fuzz/$target.log"; echo "$target failed; its input is in build-fuzz/"; exit 1; }
  grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" | sed "s/^stat::number_of_executed_units: */  runs: /"
done
