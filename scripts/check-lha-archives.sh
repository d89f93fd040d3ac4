#!/usr/bin/env bash
# Passes when two LHA archivers of other makers, 7-Zip ("7z t") and lhasa
# ("lhasa t"), each test every member of each archive given as sound and both
# find the same members in it. ctest runs it on the sample archives, and the
# stand-in's tests on the archives it serves.
#
#   scripts/check-lha-archives.sh ARCHIVE...
#
# Prints what the tools said about an archive that fails and exits 1; 2 when
# a tool is missing (scripts/install-deps.sh installs both).
set -euo pipefail

for tool in 7z lhasa; do
  if ! command -v "$tool" >/dev/null; then
    echo "check-lha-archives: $tool is not installed" >&2
    exit 2
  fi
done

failed=0
for archive in "$@"; do
  # 7z lists each member it tested as "T name"; lhasa ends each member's
  # progress line, redrawn after a CR, with "name<TAB>- Tested".
  seven_status=0
  seven=$(7z t -bb1 "$archive" 2>&1) || seven_status=$?
  lhasa_status=0
  lhasa_said=$(lhasa t "$archive" 2>&1 | tr '\r' '\n') || lhasa_status=$?
  seven_members=$(sed -n 's/^T //p' <<<"$seven" | sort)
  lhasa_members=$(sed -n 's/\t- Tested *$//p' <<<"$lhasa_said" | sort -u)
  if ((seven_status != 0 || lhasa_status != 0)) || [[ -z $seven_members ]] ||
    [[ $seven_members != "$lhasa_members" ]]; then
    echo "check-lha-archives: $archive fails (7z status $seven_status, lhasa status $lhasa_status)"
    echo "--- 7z t"
    echo "$seven"
    echo "--- lhasa t"
    grep -v -- '- Testing' <<<"$lhasa_said" || true
    failed=1
  fi
done
exit "$failed"
