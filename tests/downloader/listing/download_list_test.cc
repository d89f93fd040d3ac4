// The download list's rules without a network: the ini reader, the kind
// rules, month classes and date ranges, comma items, the flat-rate and
// pay-per-use section readers with their carry-over, and the names that are
// never stored.
#include "downloader/listing/download_list.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/cp932.h"
#include "downloader/listing/listing_values.h"
#include "downloader/listing/short_date.h"
#include "downloader/platform/qt_cp932.h"
#include "tests/downloader/file_lines.h"

namespace {

using pelmora::IniFile;
using pelmora::ListingChoice;
using pelmora::RuvList;
using pelmora_test::FileLines;

// Converts UTF-8 test text into the CP932 bytes that settings files arrive in, so Japanese lines
// compare byte for byte.
QByteArray Cp932(const char* utf8) { return QByteArray::fromStdString(cp932::FromUtf8(utf8)); }

// --- Ini reader

TEST(IniFile, KeepsLinesAsTheyStandInFileOrder) {
  // Lines before the first header belong to no section and are dropped. Section lines keep their
  // blanks and semicolons, CR LF and LF endings both work, and [Info] and [info] join into one
  // section in file order.
  const IniFile ini(Cp932(
      "before=dropped\r\n[Info]\r\n<b>お知らせ</b>\r\n\r\n; not a comment\r\n  blanks stay  \r\n"
      "[SITE]\nURL =spaced\nurl=second\nURL=third\n[info]\nmore\n[Empty]\n"));

  // A section name keeps the case it was first written in. Naming it again in another case adds no
  // entry, and an empty section still counts.
  EXPECT_EQ(ini.SectionNames(), QList<QByteArray>({"Info", "SITE", "Empty"}));
  EXPECT_EQ(
      ini.SectionLines("INFO"),
      QList<QByteArray>({Cp932("<b>お知らせ</b>"), "; not a comment", "  blanks stay  ", "more"}));
  // Keys match without case but nothing is trimmed: "URL " is another key.
  EXPECT_EQ(ini.ReadString("site", "URL"), "second");
  // The first URL key was written with a trailing space, so only a lookup with that space finds
  // it.
  EXPECT_EQ(ini.ReadString("SITE", "URL "), "spaced");
  EXPECT_EQ(ini.ReadString("SITE", "TYPE"), "");
  EXPECT_TRUE(ini.SectionExists("empty"));
  EXPECT_FALSE(ini.SectionExists("before"));
  EXPECT_TRUE(ini.SectionLines("missing").isEmpty());
}

TEST(IniFile, HeaderNeedsBothBracketsAtTheLineEnds) {
  // A leading or trailing space keeps a line from being a header, so " [A]" and "[B] " are plain
  // lines before any section and are dropped. "[]" opens a section with an empty name.
  const IniFile ini(" [A]\n[B] \n[C]\nx=1\n[]\ny=2\n");
  EXPECT_EQ(ini.SectionNames(), QList<QByteArray>({"C", ""}));
  EXPECT_EQ(ini.SectionLines("C"), QList<QByteArray>({"x=1"}));
}

TEST(IniFile, ManySectionsAreEachFoundWithTheirOwnLines) {
  // Checks that lookups stay correct with 50,000 sections. ReadString is sampled every 997th
  // section, plus the last one.
  constexpr int kSections = 50'000;
  QByteArray text;
  for (int n = 0; n < kSections; ++n)
    text += "[Section" + QByteArray::number(n) + "]\nK=" + QByteArray::number(n) + "\n";
  // Named again in other case: continues where it was first opened.
  text += "[SECTION123]\nK=again\n";
  const IniFile ini(text);

  const QList<QByteArray> names = ini.SectionNames();
  ASSERT_EQ(names.size(), kSections);
  EXPECT_EQ(names.first(), "Section0");
  EXPECT_EQ(names.last(), "Section49999");
  for (int n = 0; n < kSections; n += 997)
    EXPECT_EQ(ini.ReadString("section" + QByteArray::number(n), "k"), QByteArray::number(n)) << n;
  EXPECT_EQ(ini.ReadString("Section49999", "K"), "49999");
  // The reopened section's line follows its first lines, so both K lines are listed.
  EXPECT_EQ(ini.SectionLines("section123"), QList<QByteArray>({"K=123", "K=again"}));
  EXPECT_FALSE(ini.SectionExists("Section50000"));
}

TEST(IniFile, LoadReadsAFileUpToItsLimitAndNoFurther) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("settei.tmp");
  const QByteArray text = "[A]\nx=1\n";  // 9 bytes
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(text), text.size());
  file.close();

  // A file exactly as large as the limit loads, and one byte over it does not. A missing file also
  // gives nullopt.
  const std::optional<IniFile> at_limit = IniFile::Load(path, text.size());
  ASSERT_TRUE(at_limit.has_value());
  EXPECT_EQ(at_limit->ReadString("A", "x"), "1");
  EXPECT_FALSE(IniFile::Load(path, text.size() - 1).has_value());
  EXPECT_FALSE(IniFile::Load(dir.filePath("missing"), 100).has_value());
}

// --- Values

TEST(CommaItems, TrimsBlanksAndControlsAndCountsEmptyTextAsOne) {
  // Items are trimmed of blanks and control characters on both sides. An index past the last item,
  // or an empty item, gives empty text.
  EXPECT_EQ(pelmora::CommaItem(" 300 ,\t200\x01", 0), "300");
  EXPECT_EQ(pelmora::CommaItem(" 300 ,\t200\x01", 1), "200");
  EXPECT_EQ(pelmora::CommaItem("300", 1), "");
  EXPECT_EQ(pelmora::CommaItem("a,,b", 1), "");
  // Empty text counts as one item. CP932 names count only by their commas.
  EXPECT_EQ(pelmora::CommaCount(""), 1);
  EXPECT_EQ(pelmora::CommaCount(Cp932("東京,京都,阪神")), 3);
}

TEST(ParseDecimal, TakesSignedDecimalsAndRefusesTheRest) {
  // A leading blank is accepted but a trailing one is not. 2147483647 is the largest value
  // accepted; one more raises, as do a bare sign, inner blanks and a decimal point.
  EXPECT_EQ(pelmora::ParseDecimal(" 42", "x"), 42);
  EXPECT_EQ(pelmora::ParseDecimal("-7", "x"), -7);
  EXPECT_EQ(pelmora::ParseDecimal("2147483647", "x"), 2147483647);
  for (const char* bad : {"", "4 2", "42 ", "x1", "2147483648", "+", "1.5"}) {
    EXPECT_THROW(pelmora::ParseDecimal(bad, "x"), pelmora::SettingsFileError) << bad;
  }
}

// --- Kind rules

const pelmora::StorageFolders kFolders = {"/d/hb",    "/d/hz",   "/d/dkis", "/d/ekyu", "/d/fket",
                                          "/d/fket5", "/d/gsyu", "/d/nd",   "/d/jb",   "/d/mb",
                                          "/d/ib",    "/d/kd",   "/d/lb"};
// Fixes now at 12 December 2026 so month classes are stable. Names dated 2612 or 2701 get class 1,
// 2611 gets class 2, and older ones get 0.
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 0));

// A file name with the kind, folder and month class it should get; a null kind means no rule
// should match.
struct ClassCase {
  const char* name;
  const char* kind;  // nullptr: no rule matches
  const char* folder;
  int monthClass;
};
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

class ClassifyFileTest : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassifyFileTest, FirstMatchingRuleDecides) {
  const ClassCase& c = GetParam();
  const auto found = pelmora::ClassifyFile(c.name, kFolders, kNow);
  // Cases without a kind only check that nothing is returned.
  if (!c.kind) {
    EXPECT_FALSE(found.has_value());
    return;
  }
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->kind, QString::fromUtf8(c.kind));
  EXPECT_EQ(found->folder, QString::fromUtf8(c.folder));
  EXPECT_EQ(found->monthClass, c.monthClass);
}

// Covers the rn3_ and short forms of each kind and the ha_ names by two-letter code, where an
// unknown code or a bare "ha" falls to the generic entry. Undated kinds get month class 0. The
// names that must not match are fket6, rn3 without an underscore, and upper case.
INSTANTIATE_TEST_SUITE_P(
    Names, ClassifyFileTest,
    testing::Values(ClassCase{"rn3_nd261212.lzh", "特別登録出走予定馬", "/d/nd", 1},
                    ClassCase{"nd261101.lzh", "特別登録出走予定馬", "/d/nd", 2},
                    ClassCase{"rn3_mb261212.lzh", "出馬コメント", "/d/mb", 1},
                    ClassCase{"lb270105.lzh", "成績コメント", "/d/lb", 1},
                    ClassCase{"rn3_kd261010.lzh", "確定オッズ", "/d/kd", 0},
                    ClassCase{"jx261212.lzh", "予想オッズ", "/d/jb", 1},  // old "j" alone
                    ClassCase{"rn3_jb261212.lzh", "予想オッズ", "/d/jb", 1},
                    ClassCase{"rn3_ib261211.lzh", "成績+競走馬", "/d/ib", 1},
                    ClassCase{"ab261211.lzh", "成績", "/d/ib", 1},
                    ClassCase{"rn3_hz261212.lzh", "出馬表+競走馬(重賞付)", "/d/hz", 1},
                    ClassCase{"bz261212.lzh", "出馬表(重賞付)", "/d/hz", 1},
                    ClassCase{"hb261212.lzh", "出馬表+競走馬(全場)", "/d/hb", 1},
                    ClassCase{"bb261212.lzh", "出馬表", "/d/hb", 1},
                    ClassCase{"ha_to261212.lzh", "出馬表+競走馬(東京)", "/d/hb", 0},
                    ClassCase{"ha_sa1.lzh", "出馬表+競走馬(札幌)", "/d/hb", 0},
                    ClassCase{"ha_hd1.lzh", "出馬表+競走馬(函館)", "/d/hb", 0},
                    ClassCase{"ha_na1.lzh", "出馬表+競走馬(中山)", "/d/hb", 0},
                    ClassCase{"ha_ha1.lzh", "出馬表+競走馬(阪神)", "/d/hb", 0},
                    ClassCase{"ha_ky1.lzh", "出馬表+競走馬(京都)", "/d/hb", 0},
                    ClassCase{"ha_ch1.lzh", "出馬表+競走馬(中京)", "/d/hb", 0},
                    ClassCase{"ha_ni1.lzh", "出馬表+競走馬(新潟)", "/d/hb", 0},
                    ClassCase{"ha_fu1.lzh", "出馬表+競走馬(福島)", "/d/hb", 0},
                    ClassCase{"ha_xx1.lzh", "出馬表+競走馬(場別)", "/d/hb", 0},
                    ClassCase{"ha", "出馬表+競走馬(場別)", "/d/hb", 0},
                    ClassCase{"rn3_gsyu.lzh", "種牡馬", "/d/gsyu", 0},
                    ClassCase{"fket5.lzh", "5代血統図", "/d/fket5", 0},
                    ClassCase{"rn3_fket.lzh", "3代血統図", "/d/fket", 0},
                    ClassCase{"fket6.lzh", nullptr, "", 0},  // neither "fket5" nor "fket."
                    ClassCase{"ekyu.lzh", "厩舎", "/d/ekyu", 0},
                    ClassCase{"rn3_dkis.lzh", "騎手", "/d/dkis", 0},
                    ClassCase{"rn3dkis.lzh", nullptr, "",
                              0},  // "rn3" without "_" is neither format
                    ClassCase{"RN3_DKIS.LZH", nullptr, "", 0},  // case counts
                    ClassCase{"zz261212.lzh", nullptr, "", 0}),
    [](const auto& info) {
      // Makes a valid gtest name by replacing every character other than a letter or digit with an
      // underscore.
      std::string name = info.param.name;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

struct MonthCase {
  const char* name;
  QDate today;
  int monthClass;
};

TEST(MonthClassOfName, ThisAndNextMonthAreOneLastMonthIsTwo) {
  // The yymm digits are read relative to the dot. On 31 December 2026, 2612 and 2701 give 1, 2611
  // gives 2 and 2610 gives 0. In January 2027 the previous December gives 2 across the year
  // change.
  const MonthCase cases[] = {
      {"hb261231.lzh", QDate(2026, 12, 31), 1},
      {"hb270101.lzh", QDate(2026, 12, 31), 1},
      {"hb261130.lzh", QDate(2026, 12, 31), 2},
      {"hb261031.lzh", QDate(2026, 12, 31), 0},
      {"hb261215.lzh", QDate(2027, 1, 15), 2},
      {"hb270215.lzh", QDate(2027, 1, 15), 1},
      {"hb270315.lzh", QDate(2027, 1, 15), 0},
      // One month back from 31 March is 28 February.
      {"hb270228.lzh", QDate(2027, 3, 31), 2},
      // The dot must come at the sixth character or later; at the sixth,
      // yymm starts at the first character.
      {"2612.lzh", QDate(2026, 12, 1), 0},
      {"b2612.lzh", QDate(2026, 12, 1), 0},
      {"26121.lzh", QDate(2026, 12, 1), 1},
      {"261212.lzh", QDate(2026, 12, 1), 1},
      {"hb2612", QDate(2026, 12, 1), 0},
  };
  for (const MonthCase& c : cases) {
    EXPECT_EQ(pelmora::MonthClassOfName(c.name, QDateTime(c.today, QTime(23, 59))), c.monthClass)
        << c.name << " on " << c.today.toString(Qt::ISODate).toStdString();
  }
}

// Both ends of the range count as inside. A non-numeric date, month 13, 30 February, or a name too
// short to hold a date raises SettingsFileError instead of returning false.
TEST(InDateRange, BoundsIncludedAndNonDatesRaise) {
  const QDate from(2026, 12, 1), to(2026, 12, 10);
  EXPECT_TRUE(pelmora::InDateRange("ib261201.lzh", from, to));
  EXPECT_TRUE(pelmora::InDateRange("ib261210.lzh", from, to));
  EXPECT_FALSE(pelmora::InDateRange("ib261211.lzh", from, to));
  EXPECT_FALSE(pelmora::InDateRange("ib261130.lzh", from, to));
  for (const char* bad : {"ibxx1201.lzh", "ib261301.lzh", "ib260230.lzh", "ib26"}) {
    EXPECT_THROW(pelmora::InDateRange(bad, from, to), pelmora::SettingsFileError) << bad;
  }
}

// --- Section readers

ListingChoice Choice() {
  // Uses the fixed folders and now, with a results range of 1 to 10 December 2026 written as short
  // dates. Other fields keep their defaults.
  ListingChoice choice;
  choice.folders = kFolders;
  choice.now = kNow;
  choice.rangeFrom = pelmora::FormatShortDate(QDate(2026, 12, 1));
  choice.rangeTo = pelmora::FormatShortDate(QDate(2026, 12, 10));
  return choice;
}

QStringList Urls(const RuvList& list) {
  QStringList urls;
  for (const auto& entry : list) urls << entry.Url;
  return urls;
}

// A section is read only if its TYPE contains the course letter, compared without case: AbC holds
// a, while bc does not. A missing section adds nothing. The entry keeps the TYPE lower-cased, and
// its price is 0.
TEST(ReadFlatSection, TypeMustHoldTheCourseLetter) {
  const IniFile ini("[KISYU]\nTYPE=AbC\nFILE=rn3_dkis.lzh\n[KYUSYA]\nTYPE=bc\nFILE=rn3_ekyu.lzh\n");
  RuvList list;
  pelmora::ReadFlatSection(ini, "KISYU", "a", "http://h/rn3/a/", Choice(), list);
  pelmora::ReadFlatSection(ini, "KYUSYA", "a", "http://h/rn3/a/", Choice(), list);
  pelmora::ReadFlatSection(ini, "MISSING", "a", "http://h/rn3/a/", Choice(), list);
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0], (pelmora::TRuv{"rn3_dkis.lzh", "騎手", "/d/dkis", "abc",
                                    "http://h/rn3/a/rn3_dkis.lzh", false, 0}));
}

TEST(ReadFlatSection, DirectoryPartGoesIntoTheUrlAndOnlyExactFileLinesCount) {
  // Only lines whose key is exactly FILE count, so "file=" and "FILE =" are skipped. The text
  // before the first slash stays in the URL as a directory, and anything after the name is cut
  // off.
  const IniFile ini(
      "[SEISEKI+KYOUSOUBA]\nTYPE=abc\nFILE=2612/rn3_ib261211.lzh\nFILE=a/rn3_ib261210.lzh/x\n"
      "file=rn3_ib261209.lzh\nFILE =rn3_ib261208.lzh\nFILE=rn3_ib261211.lzh\n");
  RuvList list;
  pelmora::ReadFlatSection(ini, "SEISEKI+KYOUSOUBA", "b", "http://h/", Choice(), list);
  EXPECT_EQ(Urls(list), QStringList({"http://h/2612/rn3_ib261211.lzh",
                                     "http://h/a/rn3_ib261210.lzh", "http://h/rn3_ib261211.lzh"}));
}

TEST(ReadFlatSection, MonthFilterDropsByClassAndKeepsUndatedNames) {
  const IniFile ini(
      "[SYUTUBA+KYOUSOUBA]\nTYPE=a\nFILE=hb261212.lzh\nFILE=hb270105.lzh\nFILE=hb261120.lzh\n"
      "FILE=hb261020.lzh\nFILE=ha_to.lzh\n");
  // With now in December 2026, filter 1 drops class-2 names (November) and filter 2 drops class-1
  // names (December and January). Class 0 and undated names stay under every filter.
  const struct {
    int filter;
    QStringList names;
  } cases[] = {
      {0, {"hb261212.lzh", "hb270105.lzh", "hb261120.lzh", "hb261020.lzh", "ha_to.lzh"}},
      {1, {"hb261212.lzh", "hb270105.lzh", "hb261020.lzh", "ha_to.lzh"}},
      {2, {"hb261120.lzh", "hb261020.lzh", "ha_to.lzh"}},
  };
  for (const auto& c : cases) {
    ListingChoice choice = Choice();
    choice.dateFilter = c.filter;
    RuvList list;
    pelmora::ReadFlatSection(ini, "SYUTUBA+KYOUSOUBA", "a", "http://h/", choice, list);
    QStringList names;
    for (const auto& entry : list) names << entry.FileName;
    EXPECT_EQ(names, c.names) << "filter " << c.filter;
  }
}

// The flat-rate reader does not remove duplicates across sections, unlike the pay-per-use reader.
TEST(ReadFlatSection, TheSameFileInTwoSectionsIsListedTwice) {
  const IniFile ini(
      "[NEW_A]\nTYPE=a\nFILE=hb261212.lzh\n[SYUTUBA+KYOUSOUBA]\nTYPE=a\n"
      "FILE=hb261212.lzh\n");
  RuvList list;
  pelmora::ReadFlatSection(ini, "NEW_A", "a", "http://h/", Choice(), list);
  pelmora::ReadFlatSection(ini, "SYUTUBA+KYOUSOUBA", "a", "http://h/", Choice(), list);
  EXPECT_EQ(list.size(), 2);
}

TEST(ReadNewList, TakesTheNameAfterADirectory) {
  // The section name matches without case, and the part after a slash is the name. FILED is not a
  // FILE line.
  const IniFile ini("[NEW_B]\nTYPE=b\nFILE=hb261212.lzh\nFILE=2612/ib261211.lzh\nFILED=x\n");
  EXPECT_EQ(pelmora::ReadNewList(ini, "new_b"), QStringList({"hb261212.lzh", "ib261211.lzh"}));
  EXPECT_TRUE(pelmora::ReadNewList(ini, "NEW_C").isEmpty());
}

// Pay per use: every kind chosen, options as given.
ListingChoice PayPerUseChoice(int syubetSyu = 0, int syubetSei = 0) {
  // Starts from the flat-rate choice so folders, now and range are the same, then selects every
  // kind.
  ListingChoice choice = Choice();
  choice.kinds.fill(true);
  choice.syubetSyu = syubetSyu;
  choice.syubetSei = syubetSei;
  return choice;
}

struct Listed {
  QString url;
  int price;
};

// URL and price of each entry in list order, so whole rows can be compared.
std::vector<std::pair<QString, int>> UrlsAndPrices(const RuvList& list) {
  std::vector<std::pair<QString, int>> rows;
  for (const auto& entry : list) rows.emplace_back(entry.Url, entry.Price);
  return rows;
}

TEST(ReadPayPerUseSections, PriceAndPathCarryOverToSectionsWithoutThem) {
  const IniFile ini(
      "[KYUSYA]\nDAYS=1\nFILE=ekyu.lzh\nPRICE=300,200\nPATHN=g/,m/\n"  // lines apply in order
      "[KISYU]\nDAYS=1\nPRICE=310,210\nPATHN=kg/,km/\nFILE=dkis.lzh\n"
      "[SYUBOBA]\nDAYS=1\nFILE=gsyu.lzh\n");
  // For item 0, KISYU sets kg/ and 310 before its own FILE line. KYUSYA's FILE line still sees
  // those values, then KYUSYA sets g/ and 300, which SYUBOBA inherits.
  for (const int item : {0, 1}) {
    RuvList list;
    pelmora::ReadPayPerUseSections(ini, "https://h/", item, "PATHN", PayPerUseChoice(), list);
    // KISYU is read before KYUSYA, whose FILE line comes before its own PRICE.
    const std::vector<std::pair<QString, int>> expected =
        item == 0 ? std::vector<std::pair<QString, int>>{{"https://h/kg/dkis.lzh", 310},
                                                         {"https://h/kg/ekyu.lzh", 310},
                                                         {"https://h/g/gsyu.lzh", 300}}
                  : std::vector<std::pair<QString, int>>{{"https://h/km/dkis.lzh", 210},
                                                         {"https://h/km/ekyu.lzh", 210},
                                                         {"https://h/m/gsyu.lzh", 200}};
    EXPECT_EQ(UrlsAndPrices(list), expected) << "item " << item;
    // Pay-per-use entries carry no course type.
    for (const auto& entry : list) EXPECT_TRUE(entry.CourseType.isEmpty());
  }
}

TEST(ReadPayPerUseSections, SectionsAreReadOnlyForTheirKindAndOption) {
  const IniFile ini(
      "[SYUTSUBA+KYOUSOUBA_TAN]\nDAYS=1\nFILE=x,ha_to261212.lzh\n"
      "[SYUTSUBA+KYOUSOUBA_ALL]\nDAYS=1\nFILE=hb261212.lzh\n"
      "[SYUTSUBA]\nDAYS=1\nFILE=bb261212.lzh\n"
      "[SUNDBL_SYUTSUBA+KYOUSOUBA]\nDAYS=1\nFILE=hz261212.lzh\n"
      "[SUNDBL_SYUTSUBA]\nDAYS=1\nFILE=bz261212.lzh\n"
      "[SEISEKI+KYOUSOUBA]\nDAYS=1\nFILE=ib261211.lzh\n"
      "[SEISEKI]\nDAYS=1\nFILE=ab261211.lzh\n");
  // syubetSyu 0, 1 and 2 choose the _ALL, plain and _TAN race card sections. The SUNDBL sections
  // are read only for 0 and 1. syubetSei picks results with or without KYOUSOUBA, and in a _TAN
  // line the first comma item is the place.
  const struct {
    int syu, sei;
    QStringList names;
  } cases[] = {
      {0, 0, {"hb261212.lzh", "hz261212.lzh", "ib261211.lzh"}},
      {1, 1, {"bb261212.lzh", "bz261212.lzh", "ab261211.lzh"}},
      {2, 0, {"ha_to261212.lzh", "ib261211.lzh"}},
  };
  for (const auto& c : cases) {
    RuvList list;
    pelmora::ReadPayPerUseSections(ini, "https://h/", 0, "PATHN", PayPerUseChoice(c.syu, c.sei),
                                   list);
    QStringList names;
    for (const auto& entry : list) names << entry.FileName;
    EXPECT_EQ(names, c.names) << c.syu << "/" << c.sei;
  }
  ListingChoice none = PayPerUseChoice();
  none.kinds.fill(false);
  RuvList list;
  pelmora::ReadPayPerUseSections(ini, "https://h/", 0, "PATHN", none, list);
  // With no kind chosen, no section is read.
  EXPECT_TRUE(list.isEmpty());
}

TEST(ReadPayPerUseSections, LatestOnlyLimitsRaceDaySectionsAfterTheirFirstFile) {
  const IniFile ini(
      "[SUNDBL_SYUTSUBA]\nDAYS=5\nFILE=bz261212.lzh\nFILE=bz261211.lzh\nFILE=bz261210.lzh\n"
      "[SYUTSUBA+KYOUSOUBA_TAN]\nPLACE=A,B\nFILE=A,ha_to1.lzh\nFILE=B,ha_ky1.lzh\n"
      "FILE=C,ha_ha1.lzh\nFILE=D,ha_ni1.lzh\n");
  const struct {
    bool latest;
    int syu;
    int count;
  } cases[] = {
      {true, 1, 1},   // one race card however large DAYS is
      {false, 1, 3},  // DAYS 5 allows all three
      {true, 2, 3},   // no DAYS line: places starts at 3
      {false, 2, 1},  // no DAYS line: the limit stays 1
  };
  for (const auto& c : cases) {
    ListingChoice choice = PayPerUseChoice(c.syu);
    choice.latestSyu = c.latest;
    RuvList list;
    pelmora::ReadPayPerUseSections(ini, "https://h/", 0, "PATHN", choice, list);
    EXPECT_EQ(list.size(), c.count) << c.latest << "/" << c.syu;
  }
}

TEST(ReadPayPerUseSections, PerRacecourseDaysCountsEveryPlace) {
  const IniFile ini(Cp932(
      "[SYUTSUBA+KYOUSOUBA_TAN]\nPLACE=東京,京都\nDAYS=2\nFILE=東京,ha_to1.lzh\n"
      "FILE=京都,ha_ky1.lzh\nFILE=東京,ha_to2.lzh\nFILE=京都,ha_ky2.lzh\nFILE=東京,ha_to3.lzh\n"));
  // Two places times DAYS=2 allow four files, so the fifth is left out. The per-place kind of the
  // second entry comes from its CP932 place name.
  ListingChoice choice = PayPerUseChoice(2);
  choice.latestSyu = false;
  RuvList list;
  pelmora::ReadPayPerUseSections(ini, "https://h/", 1, "PATHN", choice, list);
  EXPECT_EQ(list.size(), 4);
  EXPECT_EQ(list[1].Kind, QStringLiteral("出馬表+競走馬(京都)"));
}

TEST(ReadPayPerUseSections, EveryDaysLineCountsThePlacesWhereverPlaceStands) {
  // The first PLACE line counts, also for the DAYS lines above it.
  const IniFile ini(
      "[SYUTSUBA+KYOUSOUBA_TAN]\nDAYS=1\nFILE=A,ha_to1.lzh\nFILE=B,ha_ky1.lzh\nFILE=A,ha_to2.lzh\n"
      "DAYS=2\nFILE=B,ha_ky2.lzh\nFILE=A,ha_to3.lzh\nFILE=B,ha_ky3.lzh\nPLACE=A,B\nPLACE=A\n"
      "[SEISEKI]\nPLACE=A,B,C,D\n");
  // The limit is DAYS times the place count from the first PLACE line. That gives 2 for the first
  // three files, so ha_to2 is dropped; the next DAYS raises it to 4, admitting ha_ky2 and ha_to3.
  // A dropped file does not add to the count, and PLACE in another section has no effect.
  ListingChoice choice = PayPerUseChoice(2);
  choice.latestSyu = false;
  RuvList list;
  pelmora::ReadPayPerUseSections(ini, "https://h/", 0, "PATHN", choice, list);
  EXPECT_EQ(Urls(list), QStringList({"https://h/ha_to1.lzh", "https://h/ha_ky1.lzh",
                                     "https://h/ha_ky2.lzh", "https://h/ha_to3.lzh"}));

  // Without a PLACE line each DAYS counts one place.
  list.clear();
  pelmora::ReadPayPerUseSections(
      IniFile("[SYUTSUBA+KYOUSOUBA_TAN]\nDAYS=2\nFILE=A,ha_to1.lzh\nFILE=B,ha_ky1.lzh\n"
              "FILE=A,ha_to2.lzh\n"),
      "https://h/", 0, "PATHN", choice, list);
  // With one place, DAYS=2 allows only the first two files.
  EXPECT_EQ(Urls(list), QStringList({"https://h/ha_to1.lzh", "https://h/ha_ky1.lzh"}));
}

// DAYS times the place count does not overflow. The largest int with two places sets no limit, and
// the smallest int lists nothing.
TEST(ReadPayPerUseSections, ADaysCountPastTheLargestNumberLimitsNothing) {
  ListingChoice choice = PayPerUseChoice(2);
  choice.latestSyu = false;
  const QByteArray files = "FILE=A,ha_to1.lzh\nFILE=B,ha_ky1.lzh\nFILE=C,ha_ha1.lzh\n";
  RuvList list;
  pelmora::ReadPayPerUseSections(
      IniFile("[SYUTSUBA+KYOUSOUBA_TAN]\nPLACE=A,B\nDAYS=2147483647\n" + files), "https://h/", 0,
      "PATHN", choice, list);
  EXPECT_EQ(list.size(), 3);
  list.clear();
  pelmora::ReadPayPerUseSections(
      IniFile("[SYUTSUBA+KYOUSOUBA_TAN]\nPLACE=A,B\nDAYS=-2147483648\n" + files), "https://h/", 0,
      "PATHN", choice, list);
  EXPECT_TRUE(list.isEmpty());
}

TEST(ReadPayPerUseSections, ResultsByDateRangeWhenLatestIsOff) {
  const IniFile ini(
      "[SEISEKI+KYOUSOUBA]\nDAYS=1\nPATHN=s/,s/\nFILE=2612/ib261210.lzh\nFILE=2612/ib261211.lzh\n"
      "FILE=2612/ib261205.lzh\nFILE=2612/ib261201.lzh\nFILE=2611/ib261130.lzh\n");
  ListingChoice choice = PayPerUseChoice();
  choice.latestSei = false;
  RuvList list;
  // With latestSei off, results are filtered by the 1 to 10 December range, so 261211 and the
  // November file are left out. With it on, only the first file stays.
  pelmora::ReadPayPerUseSections(ini, "https://h/", 0, "PATHN", choice, list);
  // The first directory joins the sub path once, for the whole section.
  EXPECT_EQ(Urls(list),
            QStringList({"https://h/s/2612/ib261210.lzh", "https://h/s/2612/ib261205.lzh",
                         "https://h/s/2612/ib261201.lzh"}));

  choice.latestSei = true;
  list.clear();
  pelmora::ReadPayPerUseSections(ini, "https://h/", 0, "PATHN", choice, list);
  EXPECT_EQ(Urls(list), QStringList({"https://h/s/2612/ib261210.lzh"}));
}

TEST(ReadPayPerUseSections, TheSameUrlInTwoSectionsGivesOneEntry) {
  // jb261212 is listed once, from OZZ, with the o/ path that carries over. In KAKUTEI_OZZ the
  // duplicate still uses one of the two DAYS.
  const IniFile ini(
      "[OZZ]\nDAYS=1\nPATHN=o/,o/\nFILE=jb261212.lzh\n"
      "[KAKUTEI_OZZ]\nDAYS=2\nFILE=jb261212.lzh\nFILE=kd261211.lzh\n");
  RuvList list;
  pelmora::ReadPayPerUseSections(ini, "https://h/", 0, "PATHN", PayPerUseChoice(), list);
  // The duplicate still counts towards DAYS.
  EXPECT_EQ(Urls(list), QStringList({"https://h/o/jb261212.lzh", "https://h/o/kd261211.lzh"}));
}

TEST(ReadPayPerUseSections, ConversionErrorsRaiseAndKeepWhatWasListed) {
  // A non-numeric DAYS, or a PRICE with no item at index 1, raises SettingsFileError after KISYU's
  // file is already listed. An unreadable range start raises too.
  const char* const files[] = {
      "[KISYU]\nDAYS=1\nFILE=dkis.lzh\n[KYUSYA]\nDAYS=one\nFILE=ekyu.lzh\n",
      "[KISYU]\nDAYS=1\nFILE=dkis.lzh\n[KYUSYA]\nPRICE=300\nFILE=ekyu.lzh\n",  // no member item
  };
  for (const char* text : files) {
    RuvList list;
    EXPECT_THROW(pelmora::ReadPayPerUseSections(IniFile(text), "https://h/", 1, "PATHN",
                                                PayPerUseChoice(), list),
                 pelmora::SettingsFileError);
    EXPECT_EQ(list.size(), 1);
  }
  ListingChoice choice = PayPerUseChoice();
  choice.latestSei = false;
  choice.rangeFrom = "not a date";
  RuvList list;
  EXPECT_THROW(pelmora::ReadPayPerUseSections(IniFile("[SEISEKI+KYOUSOUBA]\nFILE=ib261201.lzh\n"),
                                              "https://h/", 0, "PATHN", choice, list),
               pelmora::SettingsFileError);
}

TEST(ReadPayPerUseSections, AUrlListedBeforeKeepsItsFirstEntry) {
  RuvList list = {{"dkis1.lzh", "騎手", "/d/dkis", "", "https://h/k/dkis1.lzh", false, 999}};
  const IniFile ini(
      "[KISYU]\nDAYS=4\nPRICE=300,200\nPATHN=k/,k/\nFILE=dkis1.lzh\nFILE=dkis2.lzh\n"
      "FILE=dkis2.lzh\nFILE=dkis3.lzh\nFILE=dkis4.lzh\n"
      "[KYUSYA]\nDAYS=3\nPATHN=k/,k/\nFILE=dkis3.lzh\nFILE=ekyu.lzh\nFILE=dkis2.lzh\n");
  // A URL already in the list keeps its first entry and price 999. KISYU counts dkis1, dkis2,
  // dkis2 again and dkis3 against its 4, leaving out dkis4. KYUSYA counts dkis3, ekyu and dkis2
  // against its 3.
  pelmora::ReadPayPerUseSections(ini, "https://h/", 0, "PATHN", PayPerUseChoice(), list);
  // Every duplicate counts towards DAYS, so dkis4 is past KISYU's limit.
  EXPECT_EQ(UrlsAndPrices(list),
            (std::vector<std::pair<QString, int>>{{"https://h/k/dkis1.lzh", 999},
                                                  {"https://h/k/dkis2.lzh", 300},
                                                  {"https://h/k/dkis3.lzh", 300},
                                                  {"https://h/k/ekyu.lzh", 300}}));
}

// --- The number of files

// Each reader stops with TooManyFilesText past kMaxListedFiles files, counted
// over the whole list; a pay-per-use duplicate is no file of its own.
enum class CapReader { kFlat, kFlatTwoSections, kPayPerUseEachTwice, kNewList };

// A reader to fill, with the name its test is given.
struct CapCase {
  const char* name;
  CapReader reader;
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

// A reader, and the files it meets past the limit (0 or 1).
class FileCountLimit : public testing::TestWithParam<std::tuple<CapCase, int>> {};

TEST_P(FileCountLimit, RefusesOneFilePastTheLimit) {
  const auto& c = std::get<0>(GetParam());
  const int past = std::get<1>(GetParam());
  // files is the limit plus 0 or 1. The two-section case splits them in half between KISYU and
  // KYUSYA, so the count runs over the whole list.
  const qsizetype files = pelmora::kMaxListedFiles + past;
  const qsizetype half = files / 2;
  RuvList list;
  qsizetype listed = 0;
  const auto read = [&] {
    switch (c.reader) {
      case CapReader::kFlat:
        pelmora::ReadFlatSection(IniFile("[KISYU]\nTYPE=a\n" + FileLines("dkis", 0, files)),
                                 "KISYU", "a", "http://h/", Choice(), list);
        break;
      case CapReader::kFlatTwoSections: {
        const IniFile ini("[KISYU]\nTYPE=a\n" + FileLines("dkis", 0, half) + "[KYUSYA]\nTYPE=a\n" +
                          FileLines("ekyu", half, files));
        pelmora::ReadFlatSection(ini, "KISYU", "a", "http://h/", Choice(), list);
        pelmora::ReadFlatSection(ini, "KYUSYA", "a", "http://h/", Choice(), list);
        break;
      }
      case CapReader::kPayPerUseEachTwice:
        // Every name appears twice, and DAYS is twice the line count. Only distinct files reach
        // the limit; the repeated lines are duplicates.
        pelmora::ReadPayPerUseSections(
            IniFile("[KISYU]\nDAYS=" + QByteArray::number(2 * files) + "\n" +
                    FileLines("dkis", 0, files) + FileLines("dkis", 0, files)),
            "https://h/", 0, "PATHN", PayPerUseChoice(), list);
        break;
      case CapReader::kNewList:
        // ReadNewList returns names rather than entries, so its count comes from the returned
        // list.
        listed =
            pelmora::ReadNewList(IniFile("[NEW_A]\n" + FileLines("hb", 0, files)), "NEW_A").size();
        return;
    }
    listed = list.size();
  };
  if (past == 0) {
    read();
    EXPECT_EQ(listed, files);
    return;
  }
  // One file past the limit must raise with TooManyFilesText. Reaching ADD_FAILURE means every
  // file was listed.
  try {
    read();
    ADD_FAILURE() << "listed " << listed << " files";
  } catch (const pelmora::SettingsFileError& error) {
    EXPECT_EQ(error.message(), pelmora::TooManyFilesText());
  }
  // The files up to the limit stay where the reader put them.
  if (c.reader != CapReader::kNewList) {
    // Entries are added as they are read, so exactly the limit remains when the error is raised.
    EXPECT_EQ(list.size(), pelmora::kMaxListedFiles);
  }
}

// Each reader, run at the limit and one file past it.
INSTANTIATE_TEST_SUITE_P(
    Readers, FileCountLimit,
    testing::Combine(testing::Values(CapCase{"Flat", CapReader::kFlat},
                                     CapCase{"FlatTwoSections", CapReader::kFlatTwoSections},
                                     CapCase{"PayPerUse", CapReader::kPayPerUseEachTwice},
                                     CapCase{"NewList", CapReader::kNewList}),
                     testing::Values(0, 1)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "OnePast" : "AtTheLimit");
    });

// --- Names that never become files

TEST(UnsafeNames, AreLeftOutOfBothPlans) {
  // Names with parent or current directory parts, backslashes or their percent-encoded forms,
  // control characters, a drive prefix, excess length, or nothing at all. Each must be skipped
  // while the plain name after it is kept.
  const QByteArray unsafe[] = {"dkis/../x.lzh",
                               "dkis\\..\\x.lzh",
                               "dkis%2F..%2Fx.lzh",
                               "dkis%5Cx.lzh",
                               "dkis\x01.lzh",
                               "dkis\x7f.lzh",
                               "C:dkis.lzh",
                               "..",
                               ".",
                               "dkis" + QByteArray(200, 'x'),
                               ""};
  for (const QByteArray& name : unsafe) {
    RuvList list;
    pelmora::ReadPayPerUseSections(IniFile("[KISYU]\nDAYS=9\nFILE=" + name + "\nFILE=dkis.lzh\n"),
                                   "https://h/", 0, "PATHN", PayPerUseChoice(), list);
    ASSERT_EQ(list.size(), 1) << name.toStdString();
    EXPECT_EQ(list[0].FileName, "dkis.lzh");
    list.clear();
    // In a flat-rate line the name follows x/, so for a name without a slash the whole name is the
    // file name.
    pelmora::ReadFlatSection(IniFile("[KISYU]\nTYPE=a\nFILE=x/" + name + "\n"), "KISYU", "a",
                             "http://h/", Choice(), list);
    // A flat-rate value splits at "/" itself; what follows the first one is the name.
    if (!name.contains('/')) {
      EXPECT_TRUE(list.isEmpty()) << name.toStdString();
    }
  }
  // A kanji whose second byte is 0x5C is no separator.
  EXPECT_TRUE(pelmora::IsPlainFileName(pelmora::FromCp932(Cp932("dkis表.lzh"))));
  // A name exactly kMaxFileNameLength characters long is still accepted.
  EXPECT_TRUE(pelmora::IsPlainFileName(QString(pelmora::kMaxFileNameLength, 'x')));
}

TEST(UnclassifiedNames, AreLeftOut) {
  RuvList list;
  // A name that no kind rule matches is skipped without raising, and the classified name after it
  // is still listed.
  pelmora::ReadFlatSection(IniFile("[KISYU]\nTYPE=a\nFILE=readme.txt\nFILE=rn3_dkis.lzh\n"),
                           "KISYU", "a", "http://h/", Choice(), list);
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list[0].FileName, "rn3_dkis.lzh");
}

}  // namespace
