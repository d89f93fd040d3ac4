// Helpers for engine tests: expectations written as UTF-8 and compared as the
// CP932 bytes the engine produces, and records held in exactly sized heap
// buffers so that AddressSanitizer catches any read past their end.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "common/cp932.h"

namespace engine_test {

// The CP932 bytes of a UTF-8 literal; fails the test when one has no CP932 form.
inline std::string Cp932(std::string_view utf8) {
  bool lossless = true;
  std::string text = cp932::FromUtf8(utf8, &lossless);
  EXPECT_TRUE(lossless) << utf8;
  return text;
}

// A copy of `bytes` on the heap with nothing after it.
class ExactBuffer {
 public:
  explicit ExactBuffer(std::string_view bytes)
      : data_(std::make_unique<char[]>(bytes.size())), size_(bytes.size()) {
    if (size_ > 0) std::memcpy(data_.get(), bytes.data(), size_);
  }
  std::string_view view() const { return {data_.get(), size_}; }

 private:
  std::unique_ptr<char[]> data_;
  size_t size_;
};

}  // namespace engine_test
