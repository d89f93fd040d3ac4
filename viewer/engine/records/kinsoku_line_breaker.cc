// Kinsoku line breaking over CP932 text.
#include "viewer/engine/records/kinsoku_line_breaker.h"

#include "common/cp932.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// The characters that may not begin a line (line-end: they stay on the line
// before) and those that may not end one (line-start: they move to the next).
// Each set holds its double-byte and its single-byte characters; a character
// is compared whole, so a set matches only characters of its own width. The
// ASCII double quote is in both.
enum KinsokuSet { kLineEnd, kLineStart };

const TextTable& KinsokuSets() {
  static const TextTable sets{
      "】』」］”）｝、。，．｣]\")}､｡,.",  // kLineEnd
      "【『「［“（｛｢[\"({",              // kLineStart
  };
  return sets;
}

std::string_view CharAt(std::string_view text, size_t pos) {
  return text.substr(pos, cp932::CharLength(text, pos));
}

bool InSet(KinsokuSet which, std::string_view character) {
  const std::string_view set = KinsokuSets().At(which);
  for (size_t pos = 0; pos < set.size(); pos += cp932::CharLength(set, pos)) {
    if (CharAt(set, pos) == character) return true;
  }
  return false;
}

// Start of the last character of text[0, end): walk from the front, as a
// trail byte can look like a lead byte.
size_t LastCharStart(std::string_view text, size_t end) {
  size_t pos = 0;
  for (size_t next = 0; next < end; next += cp932::CharLength(text, next)) pos = next;
  return pos;
}

}  // namespace

KinsokuLine BreakLineKinsoku(std::string_view source, size_t max_bytes) {
  if (source.size() <= max_bytes) return {std::string(source), true};

  // Whole characters while they fit; at least one, so that a line too narrow
  // for a double-byte character still moves on.
  size_t end = cp932::CharLength(source, 0);
  while (end < source.size()) {
    const size_t next = end + cp932::CharLength(source, end);
    if (next > max_bytes) break;
    end = next;
  }
  // Closing characters stay with the text they close.
  while (end < source.size() && InSet(kLineEnd, CharAt(source, end))) {
    end += cp932::CharLength(source, end);
  }
  // Opening characters move to the next line, unless the line holds nothing
  // else: then it keeps them all rather than stall.
  size_t kept = end;
  while (kept > 0) {
    const size_t last = LastCharStart(source, kept);
    if (!InSet(kLineStart, source.substr(last, kept - last))) break;
    kept = last;
  }
  if (kept > 0) end = kept;
  return {std::string(source.substr(0, end)), end == source.size()};
}

std::vector<std::string> BreakTextKinsoku(std::string_view text, size_t max_bytes) {
  std::vector<std::string> lines;
  for (;;) {
    KinsokuLine line = BreakLineKinsoku(text, max_bytes);
    text.remove_prefix(line.text.size());
    lines.push_back(std::move(line.text));
    if (line.last) return lines;
  }
}

}  // namespace ruv
