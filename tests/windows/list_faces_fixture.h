// Every list of an archive, in each face a desktop may give the lists and in
// each face a style sheet sets, opened as the user opens it: File Open in a
// shown main frame, then each window maximised in turn, a race list stepped
// to its last race with the keyboard, a name list shown under every kana row
// the user picks. No list may cut a text or a heading short or hide part of
// a column behind its edge. Screenshots of the race card list and the jockey
// list in each case.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QTest>
#include <QTextLayout>
#include <optional>
#include <string>

#include "tests/windows/list_fit.h"
#include "tests/windows/name_windows/name_window_fixture.h"

namespace viewer::testing {

// An archive of race lists and name lists, and how many of each it opens.
struct ListsArchive {
  QString name;
  std::string bytes;
  const char* program;  // prefixes the screenshots' names
  int raceLists;
  int nameLists;
};

class ListsWholeTest : public NameWindowTest {
 protected:
  // The family of the face that draws `text` in `font`, fallbacks included.
  static QString FaceDrawing(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.front().rawFont().familyName() : QString();
  }
  // The columns from `first` on, which the templates close, stay closed
  // until the user drags them open, whatever font the list is fitted to.
  static void ExpectClosedFrom(const QTreeWidget& list, int first) {
    for (int column = first; column < list.columnCount(); ++column) {
      EXPECT_EQ(list.header()->sectionSize(column), 0) << "column " << column << " stays closed";
    }
  }

  // Starts a viewer in a shown main frame and opens `archive` through File Open.
  void OpenInShownFrame(const ListsArchive& archive) {
    Start();
    Frame().resize(1200, 800);
    Frame().show();
    OpenArchiveBytes(archive.name, archive.bytes);
  }

  // Checks every list the archive opened, which must be drawn in `face` (null:
  // any) at `pointSize` points (0: any); `caseName` ends the screenshots' names.
  void ExpectEveryListWhole(const ListsArchive& archive, const char* caseName, const char* face,
                            int pointSize) {
    QDir().mkpath(RUV_ARTIFACT_DIR);
    const auto screenshot = [&](QWidget* window, const char* list) {
      const QString path = QStringLiteral(RUV_ARTIFACT_DIR "/%1_%2_list_%3.png")
                               .arg(QString::fromUtf8(archive.program), QString::fromUtf8(list),
                                    QString::fromUtf8(caseName));
      EXPECT_TRUE(window->grab().save(path)) << qPrintable(path);
    };
    int races = 0, names = 0;
    for (CChildFrame* window : Windows()) {
      SCOPED_TRACE(qPrintable(window->windowTitle()));
      Frame().MdiClient()->setActiveSubWindow(window);
      window->showMaximized();
      ProcessEvents();
      auto* data = qobject_cast<CDataFrame*>(window);
      ASSERT_NE(data, nullptr);
      QTreeWidget* list = data->m_pSelView->List();
      if (face) {
        ASSERT_EQ(QFontInfo(list->font()).family(), QString::fromUtf8(face));
      }
      if (pointSize) {
        ASSERT_EQ(list->font().pointSize(), pointSize);
      }
      // The racecourses' kanji: from an IPA face, the face's own or its fallback.
      const QString kanjiFace = FaceDrawing(list->font(), QStringLiteral("東京"));
      EXPECT_TRUE(kanjiFace.startsWith("IPA", Qt::CaseInsensitive)) << qPrintable(kanjiFace);
      if (auto* frame = qobject_cast<CRaceListFrame*>(window)) {
        ++races;
        ASSERT_GT(list->topLevelItemCount(), 0);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
        EXPECT_EQ(list->currentItem(), list->topLevelItem(list->topLevelItemCount() - 1));
        const QStringList cut = TextsCutShort(*list, kColumnRace + 1);
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
        ExpectClosedFrom(*list, kColumnRace + 1);
        if (frame->m_nKind == FRAME_KIND_DENMA) {
          screenshot(window, "race");
        }
      } else if (auto* frame = qobject_cast<CNameIndexFrame*>(window)) {
        ++names;
        for (int bucket = 0; bucket < KANA_BUCKET_COUNT; ++bucket) {
          KeyToRow(frame, bucket);
          ProcessEvents();
          SCOPED_TRACE(qPrintable(Combo(frame)->currentText()));
          const QStringList cut = TextsCutShort(*list, 1);
          EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
          ExpectClosedFrom(*list, 1);
        }
        if (frame->m_nKind == FRAME_KIND_JOCKEY) {
          KeyToRow(frame, 0);
          screenshot(window, "name");
        }
      }
    }
    EXPECT_EQ(races, archive.raceLists);
    EXPECT_EQ(names, archive.nameLists);
  }
};

// The lists in each face a desktop may give the dialog face.
class ListFacesTest : public ListsWholeTest, public ::testing::WithParamInterface<ListFace> {
 protected:
  void ExpectEveryListWhole(const ListsArchive& archive) {
    const ListFace& face = GetParam();
    const DialogFaceSubstitution substitution(face);
    OpenInShownFrame(archive);
    ListsWholeTest::ExpectEveryListWhole(archive, face.name, face.face, 0);
  }
};

// The lists in the face of a style sheet, set before the viewer starts (as
// -stylesheet sets it) or once the windows are open.
class ListStyleSheetsTest : public ListsWholeTest,
                            public ::testing::WithParamInterface<ListStyleSheet> {
 protected:
  void ExpectEveryListWhole(const ListsArchive& archive) {
    const ListStyleSheet& sheet = GetParam();
    std::optional<ApplicationStyleSheet> applied;
    if (!sheet.whileOpen) applied.emplace(sheet.sheet);
    OpenInShownFrame(archive);
    if (sheet.whileOpen) {
      applied.emplace(sheet.sheet);
      ProcessEvents();
    }
    const std::string caseName = std::string("StyleSheet") + sheet.name;
    ListsWholeTest::ExpectEveryListWhole(archive, caseName.c_str(), sheet.face, sheet.pointSize);
  }
};

}  // namespace viewer::testing
