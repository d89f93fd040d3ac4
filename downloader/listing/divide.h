// TDivide: cuts a text at one delimiter character and keeps every part, empty
// ones included. The settings-file reader splits its lines with it, the
// options dialog the stored prepaid-card value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class TDivide {
 public:
  // Parts end at the delimiter or at the end of the text; a NUL byte ends the
  // text. Two delimiters in a row enclose an empty part, a trailing delimiter
  // gives an empty last part, and an empty text is one empty part. Bytes are
  // compared as they are: CP932 trail bytes never take the ASCII punctuation
  // values the callers split at.
  TDivide(std::string_view text, char delimiter);

  int Count() const { return static_cast<int>(items_.size()); }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

}  // namespace pelmora
