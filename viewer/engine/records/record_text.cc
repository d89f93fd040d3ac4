// Record texts cut on character boundaries.
#include "viewer/engine/records/record_text.h"

#include "common/cp932.h"
#include "viewer/engine/records/record_field.h"

namespace ruv {

std::string_view WholeCharacters(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t length = cp932::CharLength(text, pos);
    // A lead byte with nothing after it is half a character.
    if (length == 1 && cp932::IsLeadByte(text[pos])) return text.substr(0, pos);
    pos += length;
  }
  return text;
}

std::string_view DisplayText(std::string_view text) { return WholeCharacters(TrimRight(text)); }

std::string DisplayField(std::string_view record, size_t offset, size_t length) {
  return std::string(DisplayText(FieldView(record, offset, length)));
}

std::string StoredField(std::string_view record, size_t offset, size_t length) {
  std::string field(WholeCharacters(FieldView(record, offset, length)));
  field.resize(length, ' ');
  return field;
}

}  // namespace ruv
