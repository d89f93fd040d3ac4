#!/usr/bin/env bash
# run-pelmora.sh started while the demo's Pelmora runs says so and changes
# nothing of the demo; once that Pelmora has ended, the next run starts the
# demo again. The script runs in a tree of its own where the build does
# nothing and the stand-in and Pelmora are small fakes: the stand-in writes
# the settings file it is given as the real one does, and Pelmora, like the
# real one, ends at once when one of it runs already, else tells the test it
# runs and waits until the test lets it end. No display is needed.
#
#   tests/scripts/run_pelmora_test.sh <source root>
set -euo pipefail

source_root=$(cd "${1:?source root}" && pwd)
tree=$(mktemp -d)
mkdir -p "$tree/scripts" "$tree/bin" "$tree/build/tools/standin" "$tree/build/downloader"
cp "$source_root/scripts/run-pelmora.sh" "$tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/install-deps.sh"
printf '#!/bin/sh\nexit 0\n' >"$tree/bin/cmake"

cat >"$tree/build/tools/standin/ruv_standin" <<'EOF'
#!/usr/bin/env bash
while (($#)); do
  [[ $1 == --pelmora-settings ]] && ini=$2
  shift
done
mkdir -p "$(dirname "$ini")"
printf '[Service]\nstandin=%s\n' "$$" >"$ini"
echo "Pelmora settings: $ini"
exec sleep infinity
EOF

cat >"$tree/build/downloader/pelmora" <<EOF
#!/usr/bin/env bash
exec {instance}>"$tree/pelmora.lock"
flock -n "\$instance" || exit 0
echo started >"$tree/events"
read -r _ <"$tree/release"
EOF
chmod +x "$tree/bin/cmake" "$tree/build/tools/standin/ruv_standin" "$tree/build/downloader/pelmora"

# Both ends of each pipe stay open here, so no writer or reader waits to open.
mkfifo "$tree/events" "$tree/release"
exec {events}<>"$tree/events" {release}<>"$tree/release"
finish() {
  echo end >&"$release"  # lets a Pelmora still running end
  wait
  rm -rf "$tree"
}
trap finish EXIT

export PATH="$tree/bin:$PATH"
demo() { bash "$tree/scripts/run-pelmora.sh"; }
# Starts a run in the background; it reports "exited <status>" when it ends.
start_demo() {
  (
    status=0
    demo >"$tree/$1.out" 2>&1 || status=$?
    echo "exited $status" >"$tree/events"
  ) &
}
next_event() {
  local event
  read -r event <&"$events"
  echo "$event"
}

failures=0
check() {
  local name=$1 got=$2 want=$3
  if [[ $got == "$want" ]]; then
    echo "ok   $name"
  else
    echo "FAIL $name: got '$got', wanted '$want'"
    failures=$((failures + 1))
  fi
}

start_demo first
check first_run_starts_pelmora "$(next_event)" started
if ((failures)); then  # with no demo running, the runs below would not mean anything
  cat "$tree/first.out"
  exit 1
fi
cp -a "$tree/build" "$tree/before"

status=0
output=$(demo 2>&1) || status=$?
check second_run_refuses "$status" 1
check second_run_says_so "$(grep -c "the demo's Pelmora is already running" <<<"$output")" 1
check second_run_changes_nothing "$(diff -r "$tree/before" "$tree/build" 2>&1)" ""

echo end >&"$release"
check first_run_ends_with_its_pelmora "$(next_event)" "exited 0"

start_demo third
check run_after_the_end_starts_pelmora "$(next_event)" started
echo end >&"$release"
check run_after_the_end_ends_with_its_pelmora "$(next_event)" "exited 0"

if ((failures)); then
  echo "second run's output: $output"
  cat "$tree"/*.out
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
