// Record texts as the pages show them. A text field is cut at a fixed byte
// width, so a damaged or overlong record can end a field with the first byte
// of a double-byte character; put in front of other text, that byte would
// swallow the next character. These readers keep whole characters only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruv {

// `text` without a lone lead byte at its very end. The view points into `text`.
std::string_view WholeCharacters(std::string_view text);

// `text` as the pages show it: trailing blanks removed first, then a lone lead
// byte at the end (the other order would leave the lead byte that stood before
// the padding). The view points into `text`.
std::string_view DisplayText(std::string_view text);

// The field as display text: its bytes up to a NUL, as DisplayText.
std::string DisplayField(std::string_view record, size_t offset, size_t length);

// The field "as stored": exactly `length` bytes, blank padded (see CopyField),
// with a lone lead byte at its end turned into a blank.
std::string StoredField(std::string_view record, size_t offset, size_t length);

}  // namespace ruv
