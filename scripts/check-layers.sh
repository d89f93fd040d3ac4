#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it. The folders are the
# layers (README, Layout). Linking catches an upward call only when the lower
# layer is a library of its own and the header is not header-only, so the
# includes themselves are checked here; ctest runs this. Each include is
# judged by the file it names, whatever its form ("../x.h", angle brackets,
# "." or ".." inside a path), so no spelling slips an upward include past.
#
#   scripts/check-layers.sh [source root]     (default: this checkout)
#
# Prints each offending line as "file:line:<include> (<file named>: why)" and
# exits 1 when there is one; 2 when the tree lacks a folder a rule names (a
# renamed folder would otherwise pass unchecked).
set -euo pipefail
set -f  # lists of folders and paths are split at blanks or slashes, never expanded

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

# An include's form, its delimiter and the name between them.
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]'

# folders ; extended regex of the files (named from the source root, as
# resolved below) those folders may not include ; why
rules=(
  'common;^(viewer|downloader)/;common serves everything and uses nothing of it'
  'viewer/engine/archive;^viewer/engine/(records|page|pages|testing|qt)/;archive is the bottom of the engine'
  'viewer/engine/records;^viewer/engine/(page|pages|testing|qt)/;the records sit below the page model'
  'viewer/engine/page;^viewer/engine/(pages|testing|qt)/;the page model sits below the page builders'
  'viewer/engine/pages;^viewer/engine/(testing|qt)/;the page builders draw through the page model only'
  'viewer/engine;^(viewer/windows|viewer/second|downloader)/;the engine knows no window and no configuration'
  'viewer/engine/archive viewer/engine/records viewer/engine/page viewer/engine/pages viewer/engine/testing;^Q;the engine is plain C++: Qt only in viewer/engine/qt'
  'viewer/windows;^(viewer/second|downloader)/;the window library knows no configuration'
  'downloader/notice;^downloader/(app|pages|session|net|listing|config|platform)/;the notice renderer stands on its own'
  'downloader/notice/core;^Q;the notice core is plain C++'
  'downloader/pages;^downloader/app/;the pages stand below the form: they reach it through FormServices'
  'downloader/session;^downloader/(app|pages)/;the session state is plain data below the form and its pages'
  'downloader/net downloader/config downloader/listing downloader/platform;^downloader/(app|pages|session)/;the lower layers know nothing of the form, its pages and their session'
  'downloader/net/transport;^downloader/(notice|listing|config|platform)/|^downloader/net/[^/]+$;the HTTP engine stands below the code that speaks to the service through it'
)

# Sets `normalised` to the relative path $1 with "." and empty parts left out
# and each ".." taking away the part before it.
normalise() {
  local part IFS=/
  local -a kept=()
  for part in $1; do
    case $part in
      '' | .) ;;
      ..)
        if ((${#kept[@]})) && [[ ${kept[-1]} != .. ]]; then
          unset 'kept[-1]'
        else
          kept+=(..)
        fi
        ;;
      *) kept+=("$part") ;;
    esac
  done
  normalised="${kept[*]}"
}

# Sets `resolved` to the file that `#include <delimiter><name>` in file $1
# names, as the compiler finds it: a quoted name first beside the including
# file, then (like an angle-bracket name) from the source root, the one
# include folder of the program code. A name found in neither place (a
# system header, or a file the tree lacks) is taken from the source root.
resolve() {
  local from=$1 delimiter=$2 name=$3
  if [[ $delimiter == '"' ]]; then
    normalise "${from%/*}/$name"
    if [[ -f $normalised ]]; then
      resolved=$normalised
      return
    fi
  fi
  normalise "$name"
  resolved=$normalised
}

folders=() rule_folders=() rule_headers=() rule_whys=()
for rule in "${rules[@]}"; do
  IFS=';' read -r ruled header why <<<"$rule"
  rule_folders+=("$ruled") rule_headers+=("$header") rule_whys+=("$why")
  for folder in $ruled; do
    if [[ ! -d $folder ]]; then
      echo "check-layers: no folder $root/$folder" >&2
      exit 2
    fi
    folders+=("$folder")
  done
done

# Every include line of the checked folders once: "file:line:text".
status=0
hits=$(grep -rnE --include='*.h' --include='*.cc' "$include" "${folders[@]}" | sort -u) ||
  status=$?
if ((status > 1)); then
  echo "check-layers: grep failed" >&2
  exit 2
fi

failed=0
while IFS= read -r hit; do
  [[ -n $hit ]] || continue
  file=${hit%%:*}
  text=${hit#*:*:}
  [[ $text =~ $include ]] || continue
  resolve "$file" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
  for i in "${!rules[@]}"; do
    [[ $resolved =~ ${rule_headers[i]} ]] || continue
    for folder in ${rule_folders[i]}; do
      if [[ $file == "$folder"/* ]]; then
        echo "$hit ($resolved: ${rule_whys[i]})"
        failed=1
        break
      fi
    done
  done
done <<<"$hits"

if ((failed)); then
  echo "check-layers: includes run upward" >&2
  exit 1
fi
echo "check-layers: every layer includes only those below it"
