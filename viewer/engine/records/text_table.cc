// One conversion to CP932 per table, at construction.
#include "viewer/engine/records/text_table.h"

#include "common/cp932.h"

namespace ruv {

// The list's pointer array lives only for the call, so the span constructor copies the pointers
// into utf8_.
TextTable::TextTable(std::initializer_list<const char*> utf8_texts)
    : TextTable(std::span<const char* const>(utf8_texts.begin(), utf8_texts.size())) {}

TextTable::TextTable(std::span<const char* const> utf8_texts)
    : utf8_(utf8_texts.begin(), utf8_texts.end()) {
  cp932_.reserve(utf8_.size());
  // cp932_ rows match utf8_ rows index for index, which At and Utf8At rely on. lossless_ is handed
  // to every conversion.
  for (const char* text : utf8_) cp932_.push_back(cp932::FromUtf8(text, &lossless_));
}

std::string_view TextTable::At(size_t position) const {
  return position < cp932_.size() ? std::string_view(cp932_[position]) : std::string_view();
}

std::string_view TextTable::AtDigit(char digit) const {
  // '7' reads At(7). A digit beyond the last row falls to At's bound check and gives an empty
  // view.
  return digit >= '0' && digit <= '9' ? At(size_t(digit - '0')) : std::string_view();
}

std::string_view TextTable::Utf8At(size_t position) const {
  return position < utf8_.size() ? std::string_view(utf8_[position]) : std::string_view();
}

}  // namespace ruv
