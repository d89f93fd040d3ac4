// Writing fields into a blank record; see record_buffer.h.
#include "tools/samples/members/record_buffer.h"

#include <cstring>

#include "common/cp932.h"

namespace samples {
namespace {

// Gives the field's place for error messages, such as "field at 12 of 4 bytes".
std::string Describe(Field field) {
  return "field at " + std::to_string(field.offset) + " of " + std::to_string(field.width) +
         " bytes";
}

}  // namespace

// 598 in width 4 becomes "0598", while 12345 throws. A negative value goes to blank padding
// instead, so -13 in width 5 becomes "  -13".
void RecordBuffer::Digits(Field field, int64_t value) {
  if (value < 0) {
    BlankPaddedDigits(field, value);
    return;
  }
  std::string text = std::to_string(value);
  if (text.size() > static_cast<size_t>(field.width)) {
    throw FieldError(text + " does not fit the " + Describe(field));
  }
  text.insert(0, static_cast<size_t>(field.width) - text.size(), '0');
  Place(field, text);
}

// With no value the field keeps what it already holds, which is blanks in a fresh record.
void RecordBuffer::Digits(Field field, std::optional<int64_t> value) {
  if (value) Digits(field, *value);
}

// The minus sign counts toward the width, so -1234 (five characters) does not fit a 4-wide field
// and throws.
void RecordBuffer::BlankPaddedDigits(Field field, int64_t value) {
  std::string text = std::to_string(value);
  if (text.size() > static_cast<size_t>(field.width)) {
    throw FieldError(text + " does not fit the " + Describe(field));
  }
  text.insert(0, static_cast<size_t>(field.width) - text.size(), ' ');
  Place(field, text);
}

// The loss check comes before the length check, and the width is measured in CP932 bytes, not
// UTF-8 bytes. A kanji takes two bytes here against three in UTF-8.
void RecordBuffer::Text(Field field, std::string_view utf8) {
  bool lossless = true;
  const std::string bytes = cp932::FromUtf8(utf8, &lossless);
  if (!lossless) throw FieldError("CP932 cannot hold \"" + std::string(utf8) + "\"");
  if (bytes.size() > static_cast<size_t>(field.width)) {
    throw FieldError("\"" + std::string(utf8) + "\" does not fit the " + Describe(field));
  }
  Place(field, bytes);
}

// Place rejects a zero width, and any bytes of the field after the first are blanked.
void RecordBuffer::Byte(Field field, char value) { Place(field, std::string_view(&value, 1)); }

void RecordBuffer::Raw(Field field, std::string_view bytes) {
  if (bytes.size() > static_cast<size_t>(field.width)) {
    throw FieldError("\"" + std::string(bytes) + "\" does not fit the " + Describe(field));
  }
  Place(field, bytes);
}

// Checks the bounds before anything is written. Callers must already have checked that the bytes
// are no wider than the field, since Place copies them without checking. Blanking the whole field
// first means a shorter value leaves nothing of an earlier one behind.
void RecordBuffer::Place(Field field, std::string_view bytes) {
  if (field.offset < 0 || field.width <= 0 ||
      static_cast<size_t>(field.offset + field.width) > bytes_.size()) {
    throw FieldError("the " + Describe(field) + " lies outside a record of " +
                     std::to_string(bytes_.size()) + " bytes");
  }
  char* out = bytes_.data() + field.offset;
  std::memset(out, ' ', static_cast<size_t>(field.width));
  std::memcpy(out, bytes.data(), bytes.size());
}

}  // namespace samples
