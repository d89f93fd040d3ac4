// Building data records for engine tests: a record of ASCII blanks of the
// real record size, with fields written at their offsets. Texts are given as
// UTF-8 and stored as CP932, as the data service writes them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "tests/engine/cp932_literal.h"

namespace engine_test {

class RecordBuilder {
 public:
  explicit RecordBuilder(size_t size) : bytes_(size, ' ') {}

  // Writes the CP932 form of `utf8` at `offset`; the test fails when it would
  // run past the record.
  RecordBuilder& Text(size_t offset, std::string_view utf8) { return Raw(offset, Cp932(utf8)); }

  // Writes bytes as they are (digits, blanks, damaged bytes).
  RecordBuilder& Raw(size_t offset, std::string_view bytes) {
    EXPECT_LE(offset + bytes.size(), bytes_.size()) << "field at " << offset;
    if (offset + bytes.size() <= bytes_.size()) bytes_.replace(offset, bytes.size(), bytes);
    return *this;
  }

  // Writes `value` as `width` digits with leading zeros.
  RecordBuilder& Number(size_t offset, size_t width, long value) {
    std::string digits = std::to_string(value);
    EXPECT_LE(digits.size(), width) << value;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return Raw(offset, digits);
  }

  const std::string& bytes() const { return bytes_; }
  std::string_view view() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace engine_test
