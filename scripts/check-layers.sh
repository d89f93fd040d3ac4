#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it. The folders are the
# layers (README, Layout). Linking catches an upward call only when the lower
# layer is a library of its own and the header is not header-only, so the
# includes themselves are checked here; ctest runs this.
#
#   scripts/check-layers.sh [source root]     (default: this checkout)
#
# Prints each offending line as "file:line:<include> (why)" and exits 1 when
# there is one; 2 when the tree lacks a folder a rule names (a renamed folder
# would otherwise pass unchecked).
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'

# folders ; extended regex of a header those folders may not include ; why
rules=(
  'common;"(viewer|downloader)/;common serves everything and uses nothing of it'
  'viewer/engine/archive;"viewer/engine/(records|page|pages|testing|qt)/;archive is the bottom of the engine'
  'viewer/engine/records;"viewer/engine/(page|pages|testing|qt)/;the records sit below the page model'
  'viewer/engine/page;"viewer/engine/(pages|testing|qt)/;the page model sits below the page builders'
  'viewer/engine/pages;"viewer/engine/(testing|qt)/;the page builders draw through the page model only'
  'viewer/engine;"(viewer/windows|viewer/second|downloader)/;the engine knows no window and no configuration'
  'viewer/engine/archive viewer/engine/records viewer/engine/page viewer/engine/pages viewer/engine/testing;<Q;the engine is plain C++: Qt only in viewer/engine/qt'
  'viewer/windows;"(viewer/second|downloader)/;the window library knows no configuration'
  'downloader/notice;"downloader/(app|pages|net|listing|config|platform)/;the notice renderer stands on its own'
  'downloader/notice/core;<Q;the notice core is plain C++'
  'downloader/net downloader/config downloader/listing downloader/platform;"downloader/(app|pages)/;the lower layers know nothing of the form and its pages'
)

failed=0
for rule in "${rules[@]}"; do
  IFS=';' read -r folders header why <<<"$rule"
  for folder in $folders; do
    if [[ ! -d $folder ]]; then
      echo "check-layers: no folder $root/$folder" >&2
      exit 2
    fi
    status=0
    hits=$(grep -rnE --include='*.h' --include='*.cc' "$include$header" "$folder") || status=$?
    if ((status > 1)); then
      echo "check-layers: grep failed in $folder" >&2
      exit 2
    fi
    while IFS= read -r hit; do
      [[ -n $hit ]] || continue
      echo "$hit ($why)"
      failed=1
    done <<<"$hits"
  done
done

if ((failed)); then
  echo "check-layers: includes run upward" >&2
  exit 1
fi
echo "check-layers: every layer includes only those below it"
