// Every list of an archive, in each face a desktop may give the lists, opened
// as the user opens it: File Open in a shown main frame, then each window
// maximised in turn, a race list stepped to its last race with the keyboard,
// a name list shown under every kana row the user picks. No list may cut a
// text short or hide part of a column behind its edge. Screenshots of the
// race card list and the jockey list in each face.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QTest>
#include <QTextLayout>

#include "tests/windows/list_fit.h"
#include "tests/windows/name_windows/name_window_fixture.h"

namespace viewer::testing {

class ListFacesTest : public NameWindowTest, public ::testing::WithParamInterface<ListFace> {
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

  // Opens the archive `bytes` (written as `name`) in the case's face and
  // checks every list; `program` prefixes the screenshots' names. The
  // archive opens `raceLists` race lists and `nameLists` name lists.
  void ExpectEveryListWhole(const QString& name, const std::string& bytes, const char* program,
                            int raceLists, int nameLists) {
    const ListFace& face = GetParam();
    const DialogFaceSubstitution substitution(face);
    Start();
    Frame().resize(1200, 800);
    Frame().show();
    OpenArchiveBytes(name, bytes);
    QDir().mkpath(RUV_ARTIFACT_DIR);
    const auto screenshot = [&](QWidget* window, const char* list) {
      const QString path = QStringLiteral(RUV_ARTIFACT_DIR "/%1_%2_list_%3.png")
                               .arg(QString::fromUtf8(program), QString::fromUtf8(list),
                                    QString::fromUtf8(face.name));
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
      if (face.face) {
        ASSERT_EQ(QFontInfo(list->font()).family(), QString::fromUtf8(face.face));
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
        }
        if (frame->m_nKind == FRAME_KIND_JOCKEY) {
          KeyToRow(frame, 0);
          screenshot(window, "name");
        }
      }
    }
    EXPECT_EQ(races, raceLists);
    EXPECT_EQ(names, nameLists);
  }
};

}  // namespace viewer::testing
