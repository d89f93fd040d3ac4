#!/usr/bin/env bash
# Builds a viewer and starts it on the sample archives: they are written to
# build/samples, and File Open starts there. The demo keeps its settings in
# build/demo-settings, apart from the user's own.
#   bash scripts/run-viewer.sh           Vistrel, on the RN3 archives (*.lzh)
#   bash scripts/run-viewer.sh vistrok   Vistrok, on the RN2 archives (*_rn2.lzh)
set -euo pipefail
cd "$(dirname "$0")/.."
program=vistrel
folder=viewer/windows
if [ "${1:-}" = vistrok ]; then
  program=vistrok
  folder=viewer/second
  shift
fi
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target "$program" "${program}_open_folder" samples
export XDG_CONFIG_HOME="$PWD/build/demo-settings"
"build/$folder/${program}_open_folder" "$PWD/build/samples"
exec "build/$folder/$program" "$@"
