// Reading generated members in the tests by raw offsets. The offsets in the
// tests are written from the record layouts independently of the generator's
// own table, so that a wrong entry there shows up here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp932.h"
#include "tools/samples/sample_archive.h"

namespace samples::testing_view {

inline constexpr int kDen1 = 848, kDen2 = 1000, kSei1 = 3200, kSei2 = 600, kSei3 = 1050,
                     kUma = 5166;
inline constexpr int kKyu = 1248, kKis = 1729, kSyu = 2010, kKet = 839, kKet5 = 4002, kCom1 = 3010;

class MemberView {
 public:
  MemberView(const std::string& bytes, int record_size) : bytes_(bytes), size_(record_size) {}

  size_t count() const { return bytes_.size() / size_t(size_); }
  std::string_view record(size_t i) const {
    return std::string_view(bytes_).substr(i * size_t(size_), size_t(size_));
  }
  std::string_view Bytes(size_t i, int offset, int width) const {
    return record(i).substr(size_t(offset), size_t(width));
  }
  // A digit field as the viewer reads it: leading blanks skipped, stopping at
  // the first non-digit, a blank field 0.
  int64_t Int(size_t i, int offset, int width) const {
    std::string_view field = Bytes(i, offset, width);
    size_t p = 0;
    while (p < field.size() && field[p] == ' ') ++p;
    int64_t value = 0;
    for (; p < field.size() && field[p] >= '0' && field[p] <= '9'; ++p) {
      value = value * 10 + (field[p] - '0');
    }
    return value;
  }
  // A text field decoded to UTF-8 with its trailing blanks removed.
  std::string Text(size_t i, int offset, int width) const {
    std::string_view field = Bytes(i, offset, width);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    return cp932::ToUtf8(field);
  }
  bool IsBlank(size_t i, int offset, int width) const {
    return Bytes(i, offset, width).find_first_not_of(' ') == std::string_view::npos;
  }

 private:
  const std::string& bytes_;
  int size_;
};

// The members of a preset, by name.
struct Members {
  explicit Members(const std::vector<MemberFile>& files) : files_(files) {}
  const std::string& Of(std::string_view name) const {
    for (const MemberFile& f : files_) {
      if (f.name == name) return f.bytes;
    }
    static const std::string kNone;
    return kNone;
  }
  MemberView den1() const { return {Of("ruv_den1.rn3"), kDen1}; }
  MemberView den2() const { return {Of("ruv_den2.rn3"), kDen2}; }
  MemberView sei1() const { return {Of("ruv_sei1.rn3"), kSei1}; }
  MemberView sei2() const { return {Of("ruv_sei2.rn3"), kSei2}; }
  MemberView sei3() const { return {Of("ruv_sei3.rn3"), kSei3}; }
  MemberView uma() const { return {Of("ruv_uma.rn3"), kUma}; }
  MemberView kyu() const { return {Of("ruv_kyu.rn3"), kKyu}; }
  MemberView kis() const { return {Of("ruv_kis.rn3"), kKis}; }
  MemberView syu() const { return {Of("ruv_syu.rn3"), kSyu}; }
  MemberView ket() const { return {Of("ruv_ket.rn3"), kKet}; }
  MemberView ket5() const { return {Of("ruv_ket5.rn3"), kKet5}; }
  MemberView com1() const { return {Of("ruv_com1.rn3"), kCom1}; }

 private:
  const std::vector<MemberFile>& files_;
};

}  // namespace samples::testing_view
