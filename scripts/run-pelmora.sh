#!/usr/bin/env bash
# Builds Pelmora and the stand-in data service, starts the stand-in on
# 127.0.0.1 and Pelmora pointed at it; the stand-in stops when Pelmora ends,
# however it ends. The demo keeps its settings in build/demo-settings (the
# stand-in writes their "Service" group at every start: hosts, data account,
# its certificate authority) and its work folder and downloads in
# build/demo-data, apart from the user's own.
#   bash scripts/run-pelmora.sh [stand-in options...]
# At the first start Pelmora asks for a plan and course; then enter a test
# account in its options: member01 / pass01 (member) or guest01 / pass02
# (guest). The stand-in's addresses and log: build/demo-settings/standin.log.
# Stand-in options: see build/tools/standin/ruv_standin --help.
# Run again while the demo's Pelmora runs, it says so and changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

settings="$PWD/build/demo-settings"
data="$PWD/build/demo-data"
mkdir -p "$settings" "$data/Documents"
# Held while this run lasts, which is while its Pelmora runs: a second run
# would point the running demo's settings at a stand-in of its own and stop
# that stand-in at once. Neither the stand-in nor Pelmora inherits it, so
# nothing they leave behind (a browser opened from a link) keeps it held.
exec {demo_lock}>"$settings/run-pelmora.lock"
if ! flock -n "$demo_lock"; then
  echo "run-pelmora: the demo's Pelmora is already running; its settings and" \
    "stand-in are left as they are" >&2
  exit 1
fi

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target pelmora ruv_standin

# Pelmora's settings file, work folder and documents folder, all of the demo.
export XDG_CONFIG_HOME="$settings" XDG_DATA_HOME="$data"
printf 'XDG_DOCUMENTS_DIR="%s"\n' "$data/Documents" >"$settings/user-dirs.dirs"

log="$settings/standin.log"
build/tools/standin/ruv_standin --ca-file "$settings/standin-ca.pem" \
  --pelmora-settings "$settings/Pelmora/Pelmora.ini" "$@" >"$log" 2>&1 {demo_lock}>&- &
standin=$!
stop_standin() {
  kill "$standin" 2>/dev/null || true
  wait "$standin" 2>/dev/null || true
}
trap stop_standin EXIT
trap 'exit 143' TERM

# The stand-in names Pelmora's settings last, once it listens and has written them.
until grep -qs '^Pelmora settings:' "$log"; do
  if ! kill -0 "$standin" 2>/dev/null; then
    cat "$log" >&2
    echo "run-pelmora: the stand-in did not start" >&2
    exit 1
  fi
  sleep 0.1
done
cat "$log"
build/downloader/pelmora {demo_lock}>&-
