/*
 * Checks TDivide, which splits text at a one-character delimiter. n delimiters give n+1 parts, and
 * empty parts are kept. An embedded NUL ends the text. CP932 two-byte characters split only at the
 * delimiter.
 */
#include "downloader/listing/divide.h"
#include "tests/support/param_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAreArray;

struct DivideCase {
  std::string text;
  char delimiter;
  std::vector<std::string> parts;
};

void PrintTo(const DivideCase& c, std::ostream* out) {
  *out << "\"" << c.text << "\" split at '" << c.delimiter << "'";
}

class DivideCases : public testing::TestWithParam<DivideCase> {};

INSTANTIATE_TEST_SUITE_P(
    Splitter, DivideCases,
    testing::Values(DivideCase{"", ';', {""}},                   // empty text: one empty part
                    DivideCase{"a", ';', {"a"}},                 // no delimiter
                    DivideCase{"a;", ';', {"a", ""}},            // trailing delimiter
                    DivideCase{";", ';', {"", ""}},              // delimiter alone
                    DivideCase{"a;;b", ';', {"a", "", "b"}},     // empty middle part
                    DivideCase{";;;", ';', {"", "", "", ""}},    // the empty card value
                    DivideCase{"KEY=a/b", '=', {"KEY", "a/b"}},  // other delimiters
                    DivideCase{"a/b/c", '/', {"a", "b", "c"}},   //
                    DivideCase{std::string("a;b\0;c", 6), ';', {"a", "b"}},  // NUL ends the text
                    DivideCase{"\x83\x5c;\x95\x5c", ';', {"\x83\x5c", "\x95\x5c"}}),
    [](const auto& info) { return test_support::NameForTest(info.param.text); });  // CP932

TEST_P(DivideCases, KeepsEveryPart) {
  // Count must equal the number of items, and the items must match the expected parts in order.
  const pelmora::TDivide divide(GetParam().text, GetParam().delimiter);
  EXPECT_EQ(divide.Count(), static_cast<int>(GetParam().parts.size()));
  EXPECT_THAT(divide.Items(), ElementsAreArray(GetParam().parts));
}

}  // namespace
