// Breaking long Japanese text into display lines by the kinsoku rules: a
// closing bracket or a full stop never begins a line, an opening bracket never
// ends one. The text is CP932; a cut never splits a double-byte character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ruv {

struct KinsokuLine {
  std::string text;  // the head of the source that forms the next line
  bool last;         // true when `text` holds the whole rest of the source
};

// The next display line of `source`, about `max_bytes` bytes long: as many
// whole characters as fit in `max_bytes`, then any closing characters that
// follow (the line may run over by those), less any opening characters at its
// end (they begin the next line instead). The caller shows `text`, drops
// text.size() bytes from the front of the source and calls again until `last`.
// Every call makes progress: `text` is empty only for an empty source, and
// holds at least one character, even over `max_bytes`, when nothing else
// would fit or the rules would leave it empty.
KinsokuLine BreakLineKinsoku(std::string_view source, size_t max_bytes);

// All display lines of `text` by repeated BreakLineKinsoku; an empty text gives
// one empty line.
std::vector<std::string> BreakTextKinsoku(std::string_view text, size_t max_bytes);

}  // namespace ruv
