#!/usr/bin/env bash
# The archive check passes a sound archive and fails a copy with one byte of
# member data changed (both tools find the CRC wrong) and a copy whose first
# header CRC no longer matches (lhasa then lists none of the members, 7z
# does not look).
#
#   tests/scripts/check_lha_archives_test.sh <source root> <sound archive>
set -euo pipefail

source_root=$(cd "${1:?source root}" && pwd)
sound=${2:?sound archive}
check="$source_root/scripts/check-lha-archives.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# Runs the check on `archive`; expects exit code `want`.
expect() {
  local name=$1 archive=$2 want=$3 status=0
  bash "$check" "$archive" >"$work/output" 2>&1 || status=$?
  if ((status != want)); then
    echo "FAIL $name: exit $status, expected $want"
    cat "$work/output"
    failures=$((failures + 1))
  fi
}

# A copy of the sound archive with the byte at `offset` turned over.
bent() {
  local copy="$work/$1.lzh" offset=$2 byte
  cp "$sound" "$copy"
  byte=$(od -An -tu1 -j "$offset" -N1 "$copy" | tr -d ' ')
  printf "$(printf '\\%03o' $((byte ^ 0xFF)))" |
    dd of="$copy" bs=1 seek="$offset" conv=notrunc status=none
  echo "$copy"
}

header_size=$(od --endian=little -An -tu2 -N2 "$sound" | tr -d ' ')
expect sound "$sound" 0
expect data_byte "$(bent data "$((header_size + 1))")" 1
# The first extended header of a level-2 header, at 24, is the header CRC's:
# its two bytes follow the size and type.
expect header_crc "$(bent header 27)" 1

if ((failures > 0)); then
  exit 1
fi
echo "check_lha_archives_test: every case as expected"
