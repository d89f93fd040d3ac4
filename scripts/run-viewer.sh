#!/usr/bin/env bash
# Builds Vistrel and starts it on the sample archives: they are written to
# build/samples, and File Open starts there. The demo keeps its settings in
# build/demo-settings, apart from the user's own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target vistrel vistrel_open_folder samples
export XDG_CONFIG_HOME="$PWD/build/demo-settings"
build/viewer/windows/vistrel_open_folder "$PWD/build/samples"
exec build/viewer/windows/vistrel "$@"
