// Hidden-input values of the purchase pages, and telling an archive from a page.
#include "downloader/net/form_fields.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "downloader/net/lha_sniff.h"

namespace {

using pelmora::ExtractInputValue;

// page is searched for marker, and expected is the prefix plus the tag's value, or empty.
struct FieldCase {
  const char* name;
  QByteArray page;
  QByteArray marker;
  QByteArray expected;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class ExtractInputValueTest : public ::testing::TestWithParam<FieldCase> {};

// The last two arguments are the prefix put before the value and the key that opens the value.
// "value=\"" makes the value end at its closing quote.
TEST_P(ExtractInputValueTest, GivesPrefixAndValueOfTheTag) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(ExtractInputValue(c.page, c.marker, "loctmp=", "value=\""), c.expected);
}

// The marker includes the quotes, so it matches the attribute exactly and in its exact case.
const QByteArray kMarker = "name=\"loctmp\"";

// The search is bounded by the tag around the first marker, from its '<' to its '>'. The value may
// stand before or after the name. An empty, missing or unterminated value, or an unclosed tag,
// gives an empty result, not a bare "loctmp=".
INSTANTIATE_TEST_SUITE_P(
    Pages, ExtractInputValueTest,
    ::testing::Values(
        FieldCase{"Plain", R"(<form><input type="hidden" name="loctmp" value="/a/T1.loc"></form>)",
                  kMarker, "loctmp=/a/T1.loc"},
        FieldCase{"ValueBeforeName", R"(<input value="/a/T2.loc" name="loctmp" type="hidden">)",
                  kMarker, "loctmp=/a/T2.loc"},
        // The value ends at its own quote, not at a blank inside it.
        FieldCase{"BlankInValue", R"(<input name="loctmp" value="/a b/T3.loc">)", kMarker,
                  "loctmp=/a b/T3.loc"},
        FieldCase{"ValueRightBeforeTheEnd", R"(<input name="loctmp" value="x">)", kMarker,
                  "loctmp=x"},
        FieldCase{"SelfClosing", R"(<input name="loctmp" value="/a/T4.loc"/>)", kMarker,
                  "loctmp=/a/T4.loc"},
        FieldCase{"EmptyValue", R"(<input name="loctmp" value="">)", kMarker, ""},
        FieldCase{"NoValue", R"(<input name="loctmp">)", kMarker, ""},
        FieldCase{"NoClosingQuote", R"(<input name="loctmp" value="/a/T5.loc>)", kMarker, ""},
        FieldCase{"NoSuchField", R"(<input name="mode" value="BUY">)", kMarker, ""},
        // Markers match case exactly: LOCTMP is another field.
        FieldCase{"OtherCase", R"(<input name="LOCTMP" value="/a/T6.loc">)", kMarker, ""},
        // Only the tag around the first marker counts, not a value in the next tag.
        FieldCase{"ValueOfTheNextTag",
                  R"(<input name="loctmp"><input name="other" value="/a/T7.loc">)", kMarker, ""},
        FieldCase{"FirstOfTwo",
                  R"(<input name="loctmp" value="one"><input name="loctmp" value="two">)", kMarker,
                  "loctmp=one"},
        FieldCase{"UnclosedTag", R"(<input name="loctmp" value="/a/T8.loc")", kMarker, ""},
        FieldCase{"NoOpeningBracket", R"(name="loctmp" value="/a/T9.loc">)", kMarker, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With a key that has no quote, the value ends at the next blank ("BUY") or at the tag's '>'
// ("0").
TEST(ExtractInputValueTest, UnquotedKeyEndsAtABlankOrTheTagEnd) {
  const QByteArray page = "<input name=mode value=BUY type=hidden><input name=sp1 value=0>";
  EXPECT_EQ(ExtractInputValue(page, "name=mode", "mode=", "value="), "mode=BUY");
  EXPECT_EQ(ExtractInputValue(page, "name=sp1", "sp1=", "value="), "sp1=0");
}

// head is the start of an answer, and archive says whether it should be taken as an archive.
struct SniffCase {
  const char* name;
  QByteArray head;
  bool archive;
};
void PrintTo(const SniffCase& c, std::ostream* os) { *os << c.name; }

class LhaSniffTest : public ::testing::TestWithParam<SniffCase> {};

// The decision rests on the first header alone.
TEST_P(LhaSniffTest, KnowsAnArchiveByItsFirstHeader) {
  EXPECT_EQ(pelmora::StartsWithLhaHeader(GetParam().head), GetParam().archive);
}

// The -lh?- or -lz?- mark must sit right after the first two bytes. The same mark later in an HTML
// page does not count, and six bytes are too few to decide.
INSTANTIATE_TEST_SUITE_P(
    Heads, LhaSniffTest,
    ::testing::Values(SniffCase{"Lh5", QByteArray("\x2a\x4b-lh5-", 7), true},
                      SniffCase{"Lh0", QByteArray("\x2a\x4b-lh0-rest", 11), true},
                      SniffCase{"Lz5", QByteArray("\x20\x00-lz5-", 7), true},
                      SniffCase{"Html", "<html><body>-lh5-</body></html>", false},
                      SniffCase{"Short", QByteArray("\x2a\x4b-lh5", 6), false},
                      SniffCase{"Empty", QByteArray(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// write returns the byte count while the answer can still be an archive. The first four bytes
// cannot decide, so they are taken and passed on. A page is refused with -1 from its first block
// and stays refused afterwards.
TEST(ArchiveSinkTest, PassesAnArchiveOnAndRefusesAPage) {
  QByteArray written;
  QBuffer target(&written);
  target.open(QIODevice::WriteOnly);
  pelmora::ArchiveSink archive(target);
  // The header may arrive split over blocks.
  EXPECT_EQ(archive.write(QByteArray("\x2a\x4b-l", 4)), 4);
  EXPECT_EQ(archive.write(QByteArray("h5-body", 7)), 7);
  EXPECT_TRUE(archive.IsArchive());
  EXPECT_EQ(written, QByteArray("\x2a\x4b-lh5-body", 11));

  QByteArray page_bytes;
  QBuffer page_target(&page_bytes);
  page_target.open(QIODevice::WriteOnly);
  pelmora::ArchiveSink page(page_target);
  EXPECT_EQ(page.write("<html><body>"), -1);
  EXPECT_FALSE(page.IsArchive());
  EXPECT_EQ(page.write("more"), -1);
}

// Writes in the blocks given, each either taken whole or refused whole.
struct LimitedWrites {
  const char* name;
  QList<QByteArray> blocks;
  QList<qint64> results;
  // Size of the target after all blocks. It is always the first kept bytes of the blocks joined.
  qsizetype kept;  // bytes held at the end
};

void PrintTo(const LimitedWrites& c, std::ostream* out) { *out << c.name; }

class PageOrArchiveBufferTest : public ::testing::TestWithParam<LimitedWrites> {};

// A page may hold 10 bytes, an archive 20.
TEST_P(PageOrArchiveBufferTest, HoldsEachKindToItsOwnLimit) {
  QByteArray bytes = "stale";
  // The sink takes the page limit first and the archive limit second. Constructing it clears the
  // target, which is why "stale" is gone before any write.
  pelmora::PageOrArchiveBuffer sink(&bytes, 10, 20);
  EXPECT_TRUE(bytes.isEmpty());
  QList<qint64> results;
  for (const QByteArray& block : GetParam().blocks) results.append(sink.write(block));
  EXPECT_EQ(results, GetParam().results);
  EXPECT_EQ(bytes.size(), GetParam().kept);
  const QByteArray all = GetParam().blocks.join();
  EXPECT_EQ(bytes, all.first(GetParam().kept));
}

// A complete seven-byte archive head, so the larger limit of 20 applies.
const QByteArray kArchiveHead("\x2a\x4b-lh5-", 7);

// PageAtItsLimit takes 6 then 4 bytes, 10 in all. 6 + 5 = 11 is refused whole, leaving 6, and 13
// bytes in one block leave 0. An archive takes 7 + 13 = 20, but 7 + 14 = 21 is refused. A split
// head takes 4 then 16. "<ht" is taken while undecided, then 3 + 8 = 11 exceeds the page limit.
INSTANTIATE_TEST_SUITE_P(
    Writes, PageOrArchiveBufferTest,
    ::testing::Values(
        LimitedWrites{"PageAtItsLimit", {"<html>", "</ht"}, {6, 4}, 10},
        LimitedWrites{"PageOneByteOver", {"<html>", "</htm"}, {6, -1}, 6},
        LimitedWrites{"PageOverInOneBlock", {"<html></html>"}, {-1}, 0},
        LimitedWrites{"ArchivePastThePageLimit", {kArchiveHead, "0123456789abc"}, {7, 13}, 20},
        LimitedWrites{"ArchiveOneByteOver", {kArchiveHead, "0123456789abcd"}, {7, -1}, 7},
        // Until its head is whole an answer may still be an archive.
        LimitedWrites{"ArchiveHeadSplit", {"\x2a\x4b-l", "h5-0123456789abc"}, {4, 16}, 20},
        LimitedWrites{"PageHeadSplit", {"<ht", "ml>01234"}, {3, -1}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
