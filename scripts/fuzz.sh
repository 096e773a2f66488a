#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) into build/fuzz and runs each for a bounded
# time (the scan reader gets three times as long: each input is an image).
# Exits non-zero when a target fails to build or finds a crash.
#   scripts/fuzz.sh [seconds per target, default 15] [build directory]
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-15}
build=${2:-build/fuzz}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ || exit 1
cmake --build "$build" -j "$(nproc)" || exit 1

status=0
for target in settings_reader:settings number_text:numbers scan_reader:scans results_csv:results-csv results_zip:results-zip; do
  name=${target%%:*}
  seeds=tests/fuzz/corpus/${target##*:}
  corpus="$build/corpus-$name"
  mkdir -p "$corpus" "$build/crashes-$name"
  time=$seconds
  [ "$name" = scan_reader ] && time=$((seconds * 3))
  echo "== fuzz_$name for ${time}s"
  if ! "$build/fuzz_$name" -max_total_time="$time" -timeout=20 -rss_limit_mb=2048 -max_len=300000 \
       -artifact_prefix="$build/crashes-$name/" "$corpus" "$seeds"; then
    echo "fuzz_$name failed; inputs in $build/crashes-$name/" >&2
    status=1
  fi
done
exit $status
