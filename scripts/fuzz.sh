#!/usr/bin/env bash
# The fuzz targets (tools/fuzz) under libFuzzer with ASan and UBSan, built in
# the sanitizer build (build-asan/, see build_setup.sh) that test.sh also uses.
#
#   scripts/fuzz.sh [MINUTES] [TARGET...]   runs the targets side by side for
#                                           MINUTES each (default 10)
#   scripts/fuzz.sh --replay                runs every stored input once (CI)
#
# Targets: archive page notice settings. Each starts from its stored corpus,
# tests/fuzz/data/<target>; new inputs go to build-asan/fuzz/corpus/<target>, a
# crashing input and the run's log to build-asan/fuzz/findings/<target>/. Copy
# an input that found a fault into the stored corpus with its fix, so that every
# test run replays it. A set-time run is a developer's check, not a test.
set -euo pipefail
cd "$(dirname "$0")/.."
all_targets=(archive page notice settings)
replay=false
minutes=10
if [ "${1:-}" = "--replay" ]; then
  replay=true
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  minutes=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

source scripts/build_setup.sh
configure_sanitizer_build
cmake --build "$sanitizer_build" -j "$jobs" --target fuzzers
out=$sanitizer_build/fuzz

export QT_QPA_PLATFORM=offscreen
status=0
pids=()
for target in "${targets[@]}"; do
  fuzzer=$sanitizer_build/tools/fuzz/${target}_fuzzer
  stored=tests/fuzz/data/$target
  [ -x "$fuzzer" ] && [ -d "$stored" ] || { echo "unknown target: $target" >&2; exit 2; }
  findings=$out/findings/$target
  mkdir -p "$findings"
  if $replay; then
    # Every stored input once; a fault fails the run.
    "$fuzzer" -runs=0 -rss_limit_mb=4096 -artifact_prefix="$findings/" "$stored" \
      >"$findings/replay.log" 2>&1 ||
      { echo "fuzz replay failed: $target (see $findings/replay.log)" >&2; tail -30 "$findings/replay.log" >&2; status=1; }
    continue
  fi
  mkdir -p "$out/corpus/$target"
  "$fuzzer" -max_total_time=$((minutes * 60)) -rss_limit_mb=4096 -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$findings/" \
    "$out/corpus/$target" "$stored" >"$findings/run.log" 2>&1 &
  pids+=("$!")
done
for i in "${!pids[@]}"; do
  target=${targets[$i]}
  if ! wait "${pids[$i]}"; then
    echo "$target: FOUND A FAULT, see $out/findings/$target/" >&2
    status=1
  fi
  log=$out/findings/$target/run.log
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  echo "$target: ${minutes} min, ${runs:-0} runs, $(( ${runs:-0} / (minutes * 60) )) exec/s"
done
exit $status
