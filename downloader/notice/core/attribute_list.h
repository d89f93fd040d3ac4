// A tag's attributes: an ordered name=value list with the rules of the string
// lists notices were written against: setting an empty value removes the name,
// names and values arrive lower-cased.
#pragma once

#include <utility>
#include <vector>

#include "downloader/notice/core/text.h"

namespace notice {

class AttributeList {
 public:
  // Replaces the value of `name` in place, appends a new name, or removes the
  // name when `value` is empty. Past kMaxAttributes names, new names are dropped.
  void Set(TextView name, TextView value);
  bool Has(TextView name) const { return Find(name) != nullptr; }
  // The value, or nullptr when the name is absent.
  const Text* Find(TextView name) const;
  // The value, or empty text when the name is absent.
  Text Value(TextView name) const;

  const std::vector<std::pair<Text, Text>>& entries() const { return entries_; }
  bool operator==(const AttributeList&) const = default;

  static constexpr size_t kMaxAttributes = 256;

 private:
  std::vector<std::pair<Text, Text>> entries_;
};

// Reads the attribute text of a tag (everything after its name). Quirks kept
// on purpose, since notices rely on them:
// - a bare word before a pair joins that pair's name ("noshade size=3" stores
//   "noshade size" and, parsed again after the blank, "size");
// - a quoted value keeps its blanks; an unclosed quote gives an empty value;
// - what is left without "=" becomes one name with the value "true";
// - names and values are lower-cased.
// Work is linear in the length of the text.
AttributeList ParseAttributeList(TextView text);

}  // namespace notice
