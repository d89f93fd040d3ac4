// The viewer's resource files: texts exactly as the program shows them and
// representable in CP932, menus and keys as the main frame needs them, and
// every picture present.
#include "viewer/windows/shell/resources.h"

#include <gtest/gtest.h>

#include "common/cp932.h"
#include "viewer/windows/shell/command_ids.h"
#include "viewer/windows/shell/viewer_profile.h"

namespace viewer {
namespace {

const ResourceSet& Vistrel() {
  static const ResourceSet resources(VistrelProfile().resourceFolders);
  return resources;
}

TEST(ResourcesTest, EveryStringIsCp932Text) {
  ASSERT_GT(Vistrel().Strings().size(), 10);
  for (auto it = Vistrel().Strings().cbegin(); it != Vistrel().Strings().cend(); ++it) {
    bool lossless = true;
    cp932::FromUtf8(it.value().toStdString(), &lossless);
    EXPECT_TRUE(lossless) << it.key().toStdString();
  }
}

TEST(ResourcesTest, ProgramStringsOverrideSharedOnesAndKeepTheirExactText) {
  EXPECT_EQ(Vistrel().String(128), QStringLiteral("RN3ﾃﾞｰﾀﾋﾞｭﾜｰ"));
  EXPECT_EQ(Vistrel().String(IDS_APP_NAME), QStringLiteral("Vistrok3"));
  EXPECT_EQ(Vistrel().String(IDS_IDLE_MESSAGE), QStringLiteral("ﾚﾃﾞｨ"));
  EXPECT_EQ(Vistrel().StringField(IDR_NEWCHILD, 1), QStringLiteral("Vistrok"));
  EXPECT_EQ(Vistrel().StringField(ID_FILE_OPEN, 0), QStringLiteral("RUVファイルを開きます。"));
  EXPECT_EQ(Vistrel().StringField(ID_FILE_OPEN, 1), QStringLiteral("ファイルを開く。"));
  EXPECT_EQ(Vistrel().String(QStringLiteral("about.version")),
            QStringLiteral("Vistrel Version 1.0.4"));
  EXPECT_TRUE(Vistrel()
                  .String(QStringLiteral("open.filter"))
                  .endsWith(QStringLiteral("|全てのﾌｧｲﾙ (*.*)|*.*||")));
}

TEST(ResourcesTest, MainMenuHasFileViewAndHelpWithShortcutTextOnly) {
  const auto menu = Vistrel().Menu(IDR_MAINFRAME);
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->size(), 3u);
  EXPECT_EQ((*menu)[0].text, QStringLiteral("ﾌｧｲﾙ(&F)"));
  ASSERT_EQ((*menu)[0].items.size(), 3u);
  EXPECT_EQ((*menu)[0].items[0].command, ID_FILE_OPEN);
  EXPECT_EQ((*menu)[0].items[0].text, QStringLiteral("ﾌｧｲﾙを開く...(&O)\tCtrl+O"));
  EXPECT_EQ((*menu)[0].items[1].command, 0);
  EXPECT_EQ((*menu)[0].items[2].command, ID_APP_EXIT);
  EXPECT_EQ((*menu)[1].items[0].command, ID_VIEW_TOOLBAR);
  EXPECT_EQ((*menu)[1].items[1].command, ID_VIEW_STATUS_BAR);
  EXPECT_EQ((*menu)[2].items[0].text, QStringLiteral("RN3ﾃﾞｰﾀﾋﾞｭﾜｰ のﾊﾞｰｼﾞｮﾝ情報(&A)..."));
}

TEST(ResourcesTest, VistrelHasNoChildMenusOrChildAccelerators) {
  EXPECT_FALSE(Vistrel().Menu(IDR_NEWCHILD));
  EXPECT_FALSE(Vistrel().Menu(IDR_DATAMENU));
  EXPECT_FALSE(Vistrel().Accelerators(IDR_NEWCHILD));
}

TEST(ResourcesTest, AcceleratorsBindCtrlNButNotCtrlO) {
  const auto table = Vistrel().Accelerators(IDR_MAINFRAME);
  ASSERT_TRUE(table);
  auto commandOf = [&](const QKeySequence& keys) {
    for (const Accelerator& accel : *table) {
      if (accel.keys == keys) return accel.command;
    }
    return 0;
  };
  EXPECT_EQ(commandOf(QKeySequence(Qt::CTRL | Qt::Key_N)), ID_FILE_NEW);
  EXPECT_EQ(commandOf(QKeySequence(Qt::SHIFT | Qt::Key_Insert)), ID_EDIT_PASTE);
  EXPECT_EQ(commandOf(QKeySequence(Qt::ALT | Qt::Key_Backspace)), ID_EDIT_UNDO);
  EXPECT_EQ(commandOf(QKeySequence(Qt::SHIFT | Qt::Key_F6)), ID_PREV_PANE);
  EXPECT_EQ(commandOf(QKeySequence(Qt::CTRL | Qt::Key_O)), 0);
  EXPECT_EQ(table->size(), 11u);
}

TEST(ResourcesTest, PicturesAreAllThere) {
  for (int id : {128, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159}) {
    EXPECT_FALSE(Vistrel().Icon(id).isNull()) << id;
  }
  const auto toolBar = Vistrel().ToolBar(IDR_MAINFRAME);
  ASSERT_TRUE(toolBar);
  ASSERT_EQ(toolBar->size(), 2u);
  EXPECT_EQ((*toolBar)[0].command, ID_FILE_OPEN);
  EXPECT_EQ((*toolBar)[1].command, ID_APP_ABOUT);
  EXPECT_EQ((*toolBar)[1].image.size(), QSize(16, 15));
  for (int id : {IDC_HAND_OPEN, IDC_HAND_CLOSED}) {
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
