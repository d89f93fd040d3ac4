// The page dump: one golden page holding every item kind, and the escaping
// of texts.
#include "viewer/engine/testing/page_dump.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "common/cp932.h"
#include "support/golden_file.h"
#include "support/sample_page.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"

namespace ruv {
namespace {

TEST(PageDump, SamplePageMatchesItsGolden) {
  const auto doc = test_support::BuildSamplePage();
  EXPECT_TRUE(test_support::MatchesGoldenFile(
      DumpPageDoc(doc.get()),
      std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / "sample_page.txt"));
}

// A null document dumps as one fixed line instead of failing.
TEST(PageDump, NoDocument) { EXPECT_EQ(DumpPageDoc(nullptr), "no document\n"); }

TEST(PageDump, TextsAreEscapedAndDecoded) {
  auto doc = NewPageDoc(0xFFFFFF, 0, 0);
  NewPageRow(doc.get());
  // The text holds a quote, a backslash, a line feed and a control byte, which the dump must
  // escape. It also holds a CP932-encoded character, which the dump must decode back to UTF-8.
  AddPageText(doc.get(), std::string("a\"b\\c\n\x01") + cp932::FromUtf8("～"), 0x123456, nullptr);
  const std::string dump = DumpPageDoc(doc.get());
  EXPECT_NE(dump.find(R"("a\"b\\c\n\x01～")"), std::string::npos) << dump;
  // A null font prints as none, and the colour 0x123456 prints as six hex digits.
  EXPECT_NE(dump.find(" none 123456 "), std::string::npos) << dump;
}

}  // namespace
}  // namespace ruv
