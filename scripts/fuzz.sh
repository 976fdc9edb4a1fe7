#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 60), starting from the seeds under fuzz/seeds and the test fixtures. A
# crash leaves its input in build-fuzz/ and fails the script.
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]: only the targets named, all
# at once (each niced, so that they take only idle time), when any are named.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
all_targets=(FormTextFuzz RegistryFileFuzz CommandOptionsFuzz FileFilterFuzz DefinitionFuzz SettingsFileFuzz
  FrxFileFuzz FormEditFuzz RenderFuzz CommandLineFuzz ProjectFileFuzz ControlNameFuzz)
scripts/deps.sh --test
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null
if [ $# -eq 0 ]; then cmake --build build-fuzz; else cmake --build build-fuzz --target "$@"; fi
export ASAN_OPTIONS=detect_leaks=0
# Seed folders of a target, relative to the project: its own seeds or the
# forms it reads, what it once failed on, and the real forms when there are.
seeds_of() {
  local name=${1%Fuzz}
  case $1 in
    FormTextFuzz | FormEditFuzz | RenderFuzz | CommandLineFuzz) echo tests/fixtures/forms ;;
    DefinitionFuzz) printf '%s\n' tests/fixtures/forms src/app/resources src/dialogs/resources src/pages/resources ;;
    *) echo "fuzz/seeds/$name" ;;
  esac
  if [ -d "tests/fixtures/fuzz/$name" ]; then echo "tests/fixtures/fuzz/$name"; fi
  case $1 in
    FormTextFuzz | DefinitionFuzz | FormEditFuzz | RenderFuzz | CommandLineFuzz | FrxFileFuzz | ProjectFileFuzz)
      if [ -d "${QUORVEL_CORPUS:-}" ]; then echo "$QUORVEL_CORPUS"; fi ;;
  esac
}
# The longest input: forms and companions get room for deep nesting and
# long lines; the rest parse a line or a short file.
max_len_of() {
  case $1 in
    FrxFileFuzz | FormEditFuzz | RenderFuzz | CommandLineFuzz | ProjectFileFuzz) echo 1048576 ;;
    *) echo 65536 ;;
  esac
}
# Runs one target; its output goes to build-fuzz/TARGET.log.
fuzz() {
  local target=$1 corpus=build-fuzz/corpus/$1 seeds=() folders folder
  mkdir -p "$corpus"
  mapfile -t folders < <(seeds_of "$target")
  for folder in "${folders[@]}"; do
    case $folder in /*) seeds+=("$folder") ;; *) seeds+=("../$folder") ;; esac
  done
  (cd build-fuzz && $nice ./"$target" -max_total_time="$seconds" -max_len="$(max_len_of "$target")" -timeout="$timeout" \
     -rss_limit_mb=2048 -print_final_stats=1 "corpus/$target" "${seeds[@]}" 2>"$target.log") \
    || { tail -40 "build-fuzz/$target.log"; echo "$target failed; its input is in build-fuzz/"; return 1; }
  grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" | sed "s/^stat::number_of_executed_units: */$target runs: /"
}
nice=
timeout=10
if [ $# -eq 0 ]; then
  for target in "${all_targets[@]}"; do
    echo "fuzzing $target for ${seconds}s"
    fuzz "$target" || exit 1
  done
  exit 0
fi
# Niced runs take only idle time, so an input's wall time says little of
# its cost: the limit that finds a form that never ends is then a minute.
nice="nice -n 19"
timeout=60
pids=()
for target in "$@"; do
  [[ " ${all_targets[*]} " == *" $target "* ]] || { echo "no fuzz target $target" >&2; exit 64; }
  echo "fuzzing $target for ${seconds}s"
  fuzz "$target" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
