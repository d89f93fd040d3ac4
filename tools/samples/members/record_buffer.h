// One fixed-size record being written: a byte string of ASCII blanks into
// which fields are put by their place in the layout table. Numbers become
// ASCII digits, texts CP932 padded on the right with blanks, so the record
// reads exactly as the service's own files do.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/samples/members/record_layouts.h"

namespace samples {

// A value that does not fit its field, or a text CP932 cannot hold. It is a
// fault of the generator, never of its input, so it is thrown.
class FieldError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class RecordBuffer {
 public:
  // A record of `size` blanks.
  explicit RecordBuffer(int size) : bytes_(static_cast<size_t>(size), ' ') {}

  // Decimal digits filling the whole field, zero-padded ("0598"). A negative
  // value is padded with blanks before its sign ("  -13"), as printf's "%5d".
  // Throws FieldError when the value needs more digits than the field has.
  void Digits(Field field, int64_t value);
  // As Digits, but leaves the field blank when there is no value.
  void Digits(Field field, std::optional<int64_t> value);
  // As Digits, but 0 leaves the field blank (a blank reads as none or 0).
  void DigitsOrBlank(Field field, int64_t value) {
    if (value != 0) Digits(field, value);
  }
  // Digits padded on the left with blanks instead of zeros ("  12").
  void BlankPaddedDigits(Field field, int64_t value);

  // A UTF-8 text stored as CP932 and padded with blanks. Throws FieldError
  // when it is longer than the field or has a character CP932 lacks.
  void Text(Field field, std::string_view utf8);
  // One byte (a code or flag), at the field's first byte.
  void Byte(Field field, char value);
  // Bytes as given, padded with blanks; throws FieldError when too long.
  void Raw(Field field, std::string_view bytes);

  const std::string& bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  void Place(Field field, std::string_view bytes);

  std::string bytes_;
};

}  // namespace samples
