#!/usr/bin/env bash
# Builds Vistrel and starts it; the sample archives are written to build/samples.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target vistrel samples
exec build/viewer/windows/vistrel "$@"
