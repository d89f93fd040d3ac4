#!/usr/bin/env bash
# The layer check finds an include planted in each layer that points upward,
# passes the tree as it is and an include that points downward, and refuses a
# tree that lacks a folder it checks. It judges the file an include names, so
# an upward include is found and a downward one passes in every form that
# names a file: angle brackets, a path from the including file's folder
# ("../x.h", "./x.h", a bare name) and "." or ".." inside a path.
#
#   tests/scripts/check_layers_test.sh <source root>
set -euo pipefail

source_root=$(cd "${1:?source root}" && pwd)
check="$source_root/scripts/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp -r "$source_root/common" "$source_root/viewer" "$source_root/downloader" "$tree/"

failures=0
fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

# Runs the check on the copy with `line` added to a new file `file`; expects
# exit code `want` and, for 1, the planted file named in the report.
expect() {
  local name=$1 file=$2 line=$3 want=$4
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$line" >"$tree/$file"
  local output status=0
  output=$("$check" "$tree" 2>&1) || status=$?
  rm -f "$tree/$file"
  if ((status != want)); then
    fail "$name" "exit $status, wanted $want: $output"
  elif ((want == 1)) && ! grep -q "^$file:1:" <<<"$output"; then
    fail "$name" "the report does not name $file: $output"
  else
    echo "ok   $name"
  fi
}

# name ; file planted ; its include ; exit code wanted
cases=(
  'common_includes_the_viewer;common/planted.cc;#include "viewer/engine/page/page_doc.h";1'
  'archive_includes_records;viewer/engine/archive/planted.cc;#include "viewer/engine/records/planted.h";1'
  'records_include_the_page_model;viewer/engine/records/planted.h;#include "viewer/engine/page/planted.h";1'
  'page_model_includes_a_builder;viewer/engine/page/planted.cc;#include "viewer/engine/pages/planted.h";1'
  'builder_includes_the_qt_canvas;viewer/engine/pages/planted.cc;#include "viewer/engine/qt/planted.h";1'
  'engine_includes_a_window;viewer/engine/qt/planted.cc;#include "viewer/windows/shell/planted.h";1'
  'engine_includes_qt;viewer/engine/page/planted.h;#include <QString>;1'
  'engine_include_indented;viewer/engine/records/planted.cc;  #  include "viewer/windows/views/planted.h";1'
  'windows_include_the_second_configuration;viewer/windows/views/planted.cc;#include "viewer/second/planted.h";1'
  'notice_includes_the_downloader;downloader/notice/planted.cc;#include "downloader/net/http_client.h";1'
  'notice_core_includes_qt;downloader/notice/core/planted.cc;#include <QImage>;1'
  'net_includes_the_form;downloader/net/planted.cc;#include "downloader/app/ruv_navi_form.h";1'
  'config_includes_a_page;downloader/config/planted.h;#include "downloader/pages/start_frame.h";1'
  'listing_includes_the_form;downloader/listing/planted.cc;#include "downloader/app/banner.h";1'
  'platform_includes_the_form;downloader/platform/planted.cc;#include "downloader/app/ruv_navi_form.h";1'
  'page_includes_the_form;downloader/pages/planted.cc;#include "downloader/app/ruv_navi_form.h";1'
  'page_includes_the_sign_in;downloader/pages/planted.h;#include "../app/sign_in.h";1'
  'form_includes_a_page_downward;downloader/app/planted.cc;#include "downloader/pages/download_frame.h";0'
  'session_includes_a_page;downloader/session/planted.h;#include "downloader/pages/download_page.h";1'
  'net_includes_the_session;downloader/net/planted.cc;#include "downloader/session/session_state.h";1'
  'transport_includes_the_client;downloader/net/transport/planted.cc;#include "downloader/net/http_client.h";1'
  'transport_includes_the_client_by_dot_dot;downloader/net/transport/planted.h;#include "../answer_limits.h";1'
  'transport_includes_the_form;downloader/net/transport/planted.cc;#include "downloader/app/ruv_navi_form.h";1'
  'transport_includes_the_settings;downloader/net/transport/planted.cc;#include "downloader/config/pelmora_settings.h";1'
  'transport_includes_itself;downloader/net/transport/planted.cc;#include "downloader/net/transport/web_url.h";0'
  'client_includes_the_transport_downward;downloader/net/planted.cc;#include "downloader/net/transport/exchange.h";0'
  'notice_includes_the_session;downloader/notice/planted.cc;#include "downloader/session/session_state.h";1'
  'page_includes_the_session_downward;downloader/pages/planted.cc;#include "downloader/session/session_state.h";0'
  'session_includes_net_downward;downloader/session/planted.h;#include "downloader/net/answer_limits.h";0'
  'page_includes_net_downward;downloader/pages/planted.cc;#include "downloader/net/http_client.h";0'
  'window_includes_the_engine_downward;viewer/windows/views/planted.cc;#include "viewer/engine/page/page_doc.h";0'
  'qt_canvas_includes_qt;viewer/engine/qt/planted.cc;#include <QPainter>;0'
  # The forms of an include, each upward and downward.
  'upward_in_angle_brackets;viewer/engine/archive/planted.cc;#include <viewer/engine/records/code_tables.h>;1'
  'upward_from_the_parent_folder;viewer/engine/archive/planted.cc;#include "../records/code_tables.h";1'
  'upward_from_this_folder;downloader/net/planted.cc;#include "./../app/banner.h";1'
  'upward_with_dot_dot_inside;viewer/engine/archive/planted.h;#include "viewer/engine/archive/../records/code_tables.h";1'
  'upward_with_dot_inside;downloader/net/planted.cc;#include "downloader/./app/banner.h";1'
  'upward_with_a_doubled_slash;downloader/listing/planted.cc;#include "downloader//app/banner.h";1'
  'upward_in_angle_brackets_with_dot_dot;downloader/config/planted.h;#include <downloader/net/../pages/start_frame.h>;1'
  'downward_in_angle_brackets;viewer/engine/records/planted.cc;#include <viewer/engine/archive/crc16.h>;0'
  'downward_from_the_parent_folder;viewer/engine/records/planted.cc;#include "../page/../archive/crc16.h";0'
  'downward_from_this_folder;downloader/net/planted.cc;#include "./answer_limits.h";0'
  'downward_by_a_bare_name;viewer/engine/records/planted.cc;#include "code_tables.h";0'
  'downward_with_dot_dot_inside;viewer/engine/records/planted.h;#include "viewer/engine/page/../archive/crc16.h";0'
  'downward_with_dot_inside;downloader/config/planted.cc;#include "downloader/./platform/app_info.h";0'
  'downward_in_angle_brackets_with_dot_dot;downloader/net/planted.cc;#include <downloader/app/../platform/app_info.h>;0'
)

expect tree_as_it_is common/planted.cc '// nothing' 0
for entry in "${cases[@]}"; do
  IFS=';' read -r name file line want <<<"$entry"
  expect "$name" "$file" "$line" "$want"
done

mv "$tree/downloader/listing" "$tree/listing-moved"
status=0
"$check" "$tree" >/dev/null 2>&1 || status=$?
if ((status == 2)); then echo "ok   missing_folder"; else fail missing_folder "exit $status, wanted 2"; fi

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
