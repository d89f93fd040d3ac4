#!/usr/bin/env bash
# Builds everything and runs every test headless; then builds the Qt-free parts
# with AddressSanitizer and UBSan and runs their tests again; then builds the
# whole project with clang and the fuzz programs, and replays every stored
# fuzz corpus under ASan and UBSan (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
werror=${RUV_WERROR:-OFF}
[ "${CI:-}" = "true" ] && werror=ON
export QT_QPA_PLATFORM=offscreen
# ccache, when present, shares object files between builds and work trees.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUV_WARNINGS_AS_ERRORS=$werror "${launcher[@]}"
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRUV_SANITIZE=ON -DRUV_ENGINE_ONLY=ON \
  -DRUV_WARNINGS_AS_ERRORS=$werror "${launcher[@]}"
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan -j "$jobs" --output-on-failure

RUV_WERROR=$werror bash scripts/fuzz.sh --replay
