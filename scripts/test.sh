#!/usr/bin/env bash
# Builds everything with gcc and runs every test headless; then builds the
# whole tree again with clang under AddressSanitizer and UBSan (build-asan/:
# tests, benchmarks and the libFuzzer programs), runs every test there too,
# and replays every stored fuzz corpus under both sanitizers (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/build_setup.sh
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${build_options[@]}"
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure

configure_sanitizer_build
cmake --build "$sanitizer_build" -j "$jobs"
ctest --test-dir "$sanitizer_build" -j "$jobs" --output-on-failure

bash scripts/fuzz.sh --replay
