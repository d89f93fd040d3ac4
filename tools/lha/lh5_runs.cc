// Writes -lh5- blocks: a 16-bit code count, then the three code tables, each
// given as "no lengths, one code" (count field 0, then the code).
#include "tools/lha/lh5_runs.h"

#include <cstdint>
#include <utility>

namespace lha {
namespace {

class BitWriter {
 public:
  void Put(uint32_t value, int bits) {
    for (int bit = bits - 1; bit >= 0; --bit) {
      current_ = uint8_t((current_ << 1) | ((value >> bit) & 1));
      if (++used_ == 8) Flush();
    }
  }
  std::string Finish() {
    if (used_ > 0) {
      current_ = uint8_t(current_ << (8 - used_));
      Flush();
    }
    return std::move(out_);
  }

 private:
  void Flush() {
    out_ += char(current_);
    current_ = 0;
    used_ = 0;
  }
  std::string out_;
  uint8_t current_ = 0;
  int used_ = 0;
};

// Field widths of -lh5-: the temporary table's count (5 bits), the literal and
// length table's (9) and the offset table's (4).
constexpr int kTempBits = 5;
constexpr int kCodeBits = 9;
constexpr int kOffsetBits = 4;
constexpr size_t kMaxBlockCodes = 0xFFFF;

}  // namespace

std::string PackLh5Runs(std::string_view data) {
  BitWriter writer;
  size_t at = 0;
  while (at < data.size()) {
    const unsigned char byte = static_cast<unsigned char>(data[at]);
    size_t run = 1;
    while (at + run < data.size() && run < kMaxBlockCodes &&
           static_cast<unsigned char>(data[at + run]) == byte)
      ++run;
    writer.Put(uint32_t(run), 16);
    writer.Put(0, kTempBits);
    writer.Put(0, kTempBits);
    writer.Put(0, kCodeBits);
    writer.Put(byte, kCodeBits);
    writer.Put(0, kOffsetBits);
    writer.Put(0, kOffsetBits);
    at += run;
  }
  // The stream ends with its last block: 7-Zip reports a member whose packed
  // data run on past its codes as damaged.
  return writer.Finish();
}

Member Lh5RunsMember(std::string name, std::string data, int header_level) {
  Member member;
  member.name = std::move(name);
  member.method = "-lh5-";
  member.packed = PackLh5Runs(data);
  member.data = std::move(data);
  member.header_level = header_level;
  return member;
}

}  // namespace lha
