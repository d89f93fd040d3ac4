// A fixed list of display texts, written in the source as UTF-8 and held as
// CP932, the encoding of the pages. Each table converts its texts once, when
// it is built; lookups then hand out views of the CP932 bytes.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruv {

class TextTable {
 public:
  // `utf8_texts` are row 0, 1, ...; a row without text is written "". The
  // pointers must outlive the table (string literals do).
  TextTable(std::initializer_list<const char*> utf8_texts);
  // The same for texts gathered at run time (a column list's headings).
  explicit TextTable(std::span<const char* const> utf8_texts);

  TextTable(const TextTable&) = delete;
  TextTable& operator=(const TextTable&) = delete;

  // The CP932 text of row `position`; empty past the last row. The view
  // stays valid as long as the table.
  std::string_view At(size_t position) const;

  // The row of a digit byte: '0' row 0 up to '9' row 9; empty for any other
  // byte and past the last row. Code fields of one digit pick their text so.
  std::string_view AtDigit(char digit) const;

  size_t size() const { return cp932_.size(); }

  // The row as written in the source.
  std::string_view Utf8At(size_t position) const;

  // True when every text has a CP932 form (none became '?').
  bool lossless() const { return lossless_; }

 private:
  std::vector<const char*> utf8_;
  std::vector<std::string> cp932_;
  bool lossless_ = true;
};

}  // namespace ruv
