// The viewer's resource files: texts exactly as the program shows them and
// representable in CP932, menus and keys as the main frame needs them, and
// every picture present, all checked against the program's numbers and texts
// written out here.
#include "viewer/windows/shell/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/cp932.h"
#include "viewer/windows/shell/viewer_profile.h"

namespace viewer {
namespace {

// Loaded once from the profile's resource folders and shared, read-only, by every test in this
// file.
const ResourceSet& Vistrel() {
  static const ResourceSet resources(VistrelProfile().resourceFolders);
  return resources;
}

// Each text must convert to CP932 with the lossless flag still true. The size check keeps an empty
// or missing table from passing with no iterations.
TEST(ResourcesTest, EveryStringIsCp932Text) {
  ASSERT_GT(Vistrel().Strings().size(), 10);
  for (auto it = Vistrel().Strings().cbegin(); it != Vistrel().Strings().cend(); ++it) {
    bool lossless = true;
    cp932::FromUtf8(it.value().toStdString(), &lossless);
    EXPECT_TRUE(lossless) << it.key().toStdString();
  }
}

// The resources below are checked against the numbers and texts the program
// is specified with, written out here once, not against the program's own
// constants: a constant and a resource file changed together would still
// agree with each other.

struct StringCase {
  // The resource id and its expected text in UTF-8, compared after QString::fromUtf8; a text with
  // newlines holds several fields.
  int id;
  const char* text;
};

// gtest prints the parameter with this, so a failure names only the id instead of the full text.
void PrintTo(const StringCase& c, std::ostream* os) { *os << c.id; }

class ResourceStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(ResourceStringTest, HoldsItsExactText) {
  EXPECT_EQ(Vistrel().String(GetParam().id), QString::fromUtf8(GetParam().text));
}

// Each case is named from its id, for example 57601 becomes "string57601".
INSTANTIATE_TEST_SUITE_P(
    Vistrel, ResourceStringTest,
    ::testing::Values(StringCase{128, "RN3ﾃﾞｰﾀﾋﾞｭﾜｰ"}, StringCase{129, "\nVistrok\nVistrok"},
                      StringCase{57344, "Vistrok3"}, StringCase{57345, "ﾚﾃﾞｨ"},
                      StringCase{57601, "RUVファイルを開きます。\nファイルを開く。"},
                      StringCase{32771, "表示中のすべてのウィンドウを閉じます。\nすべて閉じる。"},
                      StringCase{32772, "ヘルプドキュメント(HTML)を表示します。\nヘルプの表示"},
                      StringCase{59142, "ｶﾅ"}, StringCase{59137, "CAP"}, StringCase{59138, "NUM"},
                      StringCase{59139, "SCRL"}),
    [](const ::testing::TestParamInfo<StringCase>& info) {
      return "string" + std::to_string(info.param.id);
    });

// StringField splits at newlines and picks the n-th field: "\nVistrok\nVistrok" has an empty field
// 0 and field 1 after the first newline. Named keys such as "about.version" resolve like numeric
// ids.
TEST(ResourcesTest, ProgramStringsOverrideSharedOnesAndKeepTheirExactText) {
  EXPECT_EQ(Vistrel().StringField(129, 1), QStringLiteral("Vistrok"));
  EXPECT_EQ(Vistrel().StringField(57601, 0), QStringLiteral("RUVファイルを開きます。"));
  EXPECT_EQ(Vistrel().StringField(57601, 1), QStringLiteral("ファイルを開く。"));
  EXPECT_EQ(Vistrel().String(QStringLiteral("about.version")),
            QStringLiteral("Vistrel Version 1.0.4"));
  EXPECT_TRUE(Vistrel()
                  .String(QStringLiteral("open.filter"))
                  .endsWith(QStringLiteral("|全てのﾌｧｲﾙ (*.*)|*.*||")));
}

// Each expected popup pairs its text with its items as (command, text). The size check first makes
// sure there is no popup beyond these three, then every item is compared in order.
TEST(ResourcesTest, MainMenuHasFileViewAndHelpWithShortcutTextOnly) {
  const auto menu = Vistrel().Menu(128);
  ASSERT_TRUE(menu);
  // Command 0 is a separator.
  const std::vector<std::pair<QString, std::vector<std::pair<int, QString>>>> expected = {
      {QStringLiteral("ﾌｧｲﾙ(&F)"),
       {{57601, QStringLiteral("ﾌｧｲﾙを開く...(&O)\tCtrl+O")},
        {0, QString()},
        {57665, QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}}},
      {QStringLiteral("表示(&V)"),
       {{59392, QStringLiteral("ﾂｰﾙ ﾊﾞｰ(&T)")}, {59393, QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰ(&S)")}}},
      {QStringLiteral("ﾍﾙﾌﾟ(&H)"), {{57664, QStringLiteral("RN3ﾃﾞｰﾀﾋﾞｭﾜｰ のﾊﾞｰｼﾞｮﾝ情報(&A)...")}}},
  };
  ASSERT_EQ(menu->size(), expected.size()) << "no Window menu";
  for (size_t p = 0; p < expected.size(); ++p) {
    EXPECT_EQ((*menu)[p].text, expected[p].first);
    ASSERT_EQ((*menu)[p].items.size(), expected[p].second.size()) << p;
    for (size_t i = 0; i < expected[p].second.size(); ++i) {
      EXPECT_EQ((*menu)[p].items[i].command, expected[p].second[i].first) << p << "," << i;
      EXPECT_EQ((*menu)[p].items[i].text, expected[p].second[i].second) << p << "," << i;
    }
  }
}

// Menus and accelerator tables the resources lack come back empty instead of falling back to
// another id.
TEST(ResourcesTest, VistrelHasNoChildMenusOrChildAccelerators) {
  EXPECT_FALSE(Vistrel().Menu(129));
  EXPECT_FALSE(Vistrel().Menu(161));
  EXPECT_FALSE(Vistrel().Accelerators(129));
}

// Both lists are rendered as portable key text and sorted, so the order of the resource file does
// not matter. Several commands are bound twice, such as 57634 to Ctrl+C and Ctrl+Insert.
TEST(ResourcesTest, AcceleratorsBindCtrlNButNotCtrlO) {
  const auto table = Vistrel().Accelerators(128);
  ASSERT_TRUE(table);
  std::vector<std::pair<QString, int>> bindings;
  for (const Accelerator& accel : *table) {
    bindings.emplace_back(accel.keys.toString(QKeySequence::PortableText), accel.command);
  }
  std::sort(bindings.begin(), bindings.end());
  // File New, the edit commands that nothing handles, and the next and
  // previous pane; no Ctrl+O behind the menu's shortcut text.
  std::vector<std::pair<QString, int>> expected = {
      {QKeySequence(Qt::CTRL | Qt::Key_N).toString(), 57600},
      {QKeySequence(Qt::CTRL | Qt::Key_C).toString(), 57634},
      {QKeySequence(Qt::CTRL | Qt::Key_Insert).toString(), 57634},
      {QKeySequence(Qt::CTRL | Qt::Key_V).toString(), 57637},
      {QKeySequence(Qt::SHIFT | Qt::Key_Insert).toString(), 57637},
      {QKeySequence(Qt::CTRL | Qt::Key_X).toString(), 57635},
      {QKeySequence(Qt::SHIFT | Qt::Key_Delete).toString(), 57635},
      {QKeySequence(Qt::CTRL | Qt::Key_Z).toString(), 57643},
      {QKeySequence(Qt::ALT | Qt::Key_Backspace).toString(), 57643},
      {QKeySequence(Qt::Key_F6).toString(), 57680},
      {QKeySequence(Qt::SHIFT | Qt::Key_F6).toString(), 57681},
  };
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(bindings, expected);
}

// Every listed icon must load. The tool bar holds exactly two buttons with 16×15 images, and both
// cursors are bitmaps with hot spot 9,9, while an unknown cursor id falls back to the arrow.
TEST(ResourcesTest, PicturesAreAllThere) {
  for (int id : {128, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159}) {
    EXPECT_FALSE(Vistrel().Icon(id).isNull()) << id;
  }
  const auto toolBar = Vistrel().ToolBar(128);
  ASSERT_TRUE(toolBar);
  ASSERT_EQ(toolBar->size(), 2u);
  EXPECT_EQ((*toolBar)[0].command, 57601) << "File Open";
  EXPECT_EQ((*toolBar)[1].command, 57664) << "About";
  EXPECT_EQ((*toolBar)[1].image.size(), QSize(16, 15));
  for (int id : {131, 132}) {
    const QCursor cursor = Vistrel().Cursor(id);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << id;
    EXPECT_EQ(cursor.hotSpot(), QPoint(9, 9)) << id;
  }
  EXPECT_EQ(Vistrel().Cursor(999).shape(), Qt::ArrowCursor);
}

TEST(ResourceParsersTest, StringTableUnescapesAndSkipsComments) {
  const auto table =
      ParseStringTable(QStringLiteral("# comment\n1\ta\\nb\\tc\\\\d\r\n\nnotab\n2\t\n"));
  EXPECT_EQ(table.value(QStringLiteral("1")), QStringLiteral("a\nb\tc\\d"));
  EXPECT_TRUE(table.contains(QStringLiteral("2")));
  EXPECT_FALSE(table.contains(QStringLiteral("notab")));
  EXPECT_EQ(table.size(), 2);
}

// An ITEM before any POPUP is dropped, and a SEPARATOR inside a popup counts as an item. The text
// is the rest of the line after the number, spaces included. The SEPARATOR between popups adds no
// popup, while the empty popup B is kept.
TEST(ResourceParsersTest, MenuItemsOutsideAPopupAreIgnored) {
  const MenuResource menu = ParseMenu(QStringLiteral(
      "ITEM 1 stray\nPOPUP A\nITEM 2 two words\nSEPARATOR\nEND\nSEPARATOR\nPOPUP B\nEND\n"));
  ASSERT_EQ(menu.size(), 2u);
  ASSERT_EQ(menu[0].items.size(), 2u);
  EXPECT_EQ(menu[0].items[0].command, 2);
  EXPECT_EQ(menu[0].items[0].text, QStringLiteral("two words"));
  EXPECT_TRUE(menu[1].items.empty());
}

}  // namespace
}  // namespace viewer
