// The table of known tags. A tag's code is its row number (1 to 33); a start
// tag is looked up as +code, an end tag as -code. Each row belongs to a group,
// and only enabled groups are recognised: the renderer enables groups 0 to 6,
// so "html", "head", "script" and "title" (group 7) are dropped and the text
// between them shows as ordinary text.
#pragma once

#include <array>
#include <cstdint>

#include "downloader/notice/core/text.h"

namespace notice {

struct THTMLTagInfo {
  std::u16string_view name;
  uint8_t group;
};

inline constexpr std::array<THTMLTagInfo, 33> kHtmlTagTable{{
    {u"html", 7},       {u"head", 7},    {u"script", 7}, {u"body", 0},  {u"font", 0},
    {u"blockquote", 0}, {u"indent", 0},  {u"p", 1},      {u"div", 1},   {u"br", 1},
    {u"u", 0},          {u"b", 0},       {u"s", 0},      {u"i", 0},     {u"a", 0},
    {u"ul", 5},         {u"ol", 5},      {u"li", 5},     {u"title", 7}, {u"img", 2},
    {u"hr", 2},         {u"dynamic", 3}, {u"form", 6},   {u"input", 6}, {u"user", 3},
    {u"selection", 0},  {u"hi", 0},      {u"sub", 0},    {u"sup", 0},   {u"table", 4},
    {u"tr", 4},         {u"td", 4},      {u"th", 4},
}};

// The groups the renderer recognises: 0 to 6.
inline constexpr uint8_t kEnabledGroups = 0x7F;

// +code for a start tag, -code for an end tag ("/name"), 0 when the name is
// not in the table or its group is not enabled. A name written as "<name>"
// loses its brackets and keeps its case; any other name is lower-cased.
int FindTagCode(TextView name, uint8_t groups = kEnabledGroups);

}  // namespace notice
