// The download page's grid and reset: rows from a list, the kind column by
// plan, the NEW3 mark, the buttons and texts around them; and its abort.
#include "downloader/pages/download_frame.h"

#include <gtest/gtest.h>

#include "downloader/pages/download_grid.h"
#include "tests/downloader/main_form_fixture.h"
#include "tests/downloader/signal_wait.h"
#include "tools/standin/standin.h"

namespace {

using pelmora::RuvList;
using pelmora::TfraDownload;
using pelmora::TRuv;

// The explanation label's three texts: for an empty list, for a list to tick from, and while
// searching after ResetForListing. They are compared whole, so any change of wording fails the
// tests.
const QString kNoFiles = QStringLiteral(
    "ダウンロード可能なファイルはありません。ツールバーの中止ボタンを押してください。");
const QString kTickFiles =
    QStringLiteral("必要なファイルにチェックをして、ダウンロード開始ボタンを押してください。");
const QString kSearching =
    QStringLiteral("ダウンロード可能なファイルを検索中です。しばらくお待ちください。");

class DownloadFrameTest : public testing::Test {
 protected:
  // Builds the main form on the flat-rate plan through the fixture and returns its download page.
  // Each test calls this once, before anything else on the page.
  TfraDownload& Page() {
    f_.CreatedFlatRate();
    return *static_cast<TfraDownload*>(&f_.form->downloadPage());
  }

  // Two entries, the second a CSV-less https file with price 600; the pay-per-use test shows that
  // price in the kind column, and 0 for the first.
  static RuvList TwoFiles() {
    return {
        {"rn3_dkis.lzh", "騎手", "/data/dkis", "abc", "http://h/a/rn3_dkis.lzh", false, 0},
        {"hb261212.lzh", "出馬表+競走馬(全場)", "/data/hb", "", "https://h/p/hb261212.lzh", false,
         600},
    };
  }

  // Reads columns 1 to kGridColumnCount - 1 and skips the check column, so the strings follow the
  // header order: name, kind, folder, result.
  static QStringList Row(const QTableWidget& grid, int row) {
    QStringList cells;
    for (int column = 1; column < pelmora::kGridColumnCount; ++column) {
      cells << grid.item(row, column)->text();
    }
    return cells;
  }

  pelmora_test::MainFormFixture f_;
};

TEST_F(DownloadFrameTest, TheMainWindowMakesTheRealPage) {
  TfraDownload& page = Page();
  // The object name ties the page to the real one the main window creates, which backs the
  // static_cast in Page.
  EXPECT_EQ(page.objectName(), "fraDownload1");
  EXPECT_EQ(page.grid1->columnCount(), pelmora::kGridColumnCount);
  const QStringList headers = {"", "ファイル名", "データ種別", "保存先", "結果"};
  for (int column = 0; column < headers.size(); ++column) {
    EXPECT_EQ(page.grid1->horizontalHeaderItem(column)->text(), headers[column]);
  }
  // Expected pixel widths of the five columns, in header order.
  const int widths[] = {26, 145, 177, 240, 33};
  for (int column = 0; column < 5; ++column) {
    EXPECT_EQ(page.grid1->columnWidth(column), widths[column]) << column;
  }
  EXPECT_FALSE(page.btnDownload->isEnabled());
  EXPECT_FALSE(page.btnCheckAll->isEnabled());
  // isVisibleTo(&page) judges visibility relative to the page, so the answer does not depend on
  // whether the window itself is shown.
  EXPECT_FALSE(page.lblKakinzumi->isVisibleTo(&page));
}

TEST_F(DownloadFrameTest, FlatRateRowsShowKindAndFolderAndMarkNewFiles) {
  TfraDownload& page = Page();
  // The third argument lists the names to mark as new. "other.lzh" matches no row and marks
  // nothing.
  page.ShowFileList(TwoFiles(), /*payPerUse=*/false, {"hb261212.lzh", "other.lzh"});

  ASSERT_EQ(page.grid1->rowCount(), 2);
  EXPECT_EQ(Row(*page.grid1, 0), QStringList({"rn3_dkis.lzh", "騎手", "/data/dkis", ""}));
  EXPECT_EQ(Row(*page.grid1, 1),
            QStringList({"hb261212.lzh", "出馬表+競走馬(全場)", "/data/hb", ""}));
  EXPECT_FALSE(pelmora::HasNewMark(*page.grid1, 0));
  EXPECT_TRUE(pelmora::HasNewMark(*page.grid1, 1));
  for (int row = 0; row < 2; ++row) {
    EXPECT_FALSE(pelmora::IsRowTicked(*page.grid1, row));
    // Every row's check cell is user-checkable but starts unticked, which is why download stays
    // disabled.
    EXPECT_TRUE(page.grid1->item(row, pelmora::kCheckColumn)->flags() & Qt::ItemIsUserCheckable);
  }
  EXPECT_EQ(page.FList, TwoFiles());
  EXPECT_TRUE(page.btnCheckAll->isEnabled());
  EXPECT_TRUE(page.btnUnCheckAll->isEnabled());
  EXPECT_FALSE(page.btnDownload->isEnabled());
  EXPECT_EQ(page.lblSetsumei->text(), kTickFiles);
}

TEST_F(DownloadFrameTest, NewMarksGoToEveryRowOfANameThatMatchesExactly) {
  TfraDownload& page = Page();
  RuvList list = TwoFiles();
  // A duplicate of row 1 at row 2 checks that the mark follows the name, not only its first row.
  list.append(list[1]);  // listed again by another section
  list.append(
      {"rn3_ib261211.lzh", "成績+競走馬", "/data/ib", "", "http://h/rn3_ib261211.lzh", false, 0});
  // A different case ("RN3_DKIS"), a trailing space and an empty string match nothing. A name
  // listed twice is harmless, so only rows 1 and 2 are marked.
  page.ShowFileList(list, /*payPerUse=*/false,
                    {"hb261212.lzh", "RN3_DKIS.lzh", "hb261212.lzh", "rn3_ib261211.lzh ", ""});
  ASSERT_EQ(page.grid1->rowCount(), 4);
  QList<bool> marks;
  for (int row = 0; row < 4; ++row) marks << pelmora::HasNewMark(*page.grid1, row);
  EXPECT_EQ(marks, QList<bool>({false, true, true, false}));
}

TEST_F(DownloadFrameTest, PayPerUseRowsShowThePriceAndNoNewMark) {
  TfraDownload& page = Page();
  // On pay per use, the kind column gains "/<price>円". New marks are not shown even for a listed
  // name.
  page.ShowFileList(TwoFiles(), /*payPerUse=*/true, {"hb261212.lzh"});

  EXPECT_EQ(page.grid1->item(0, pelmora::kKindColumn)->text(), "騎手/0円");
  EXPECT_EQ(page.grid1->item(1, pelmora::kKindColumn)->text(), "出馬表+競走馬(全場)/600円");
  EXPECT_FALSE(pelmora::HasNewMark(*page.grid1, 1));
}

TEST_F(DownloadFrameTest, AnEmptyListKeepsTheHeaderAndSaysSo) {
  TfraDownload& page = Page();
  // No rows, but the header row and its column texts stay.
  page.ShowFileList({}, false, {});
  EXPECT_EQ(page.grid1->rowCount(), 0);
  EXPECT_EQ(page.lblSetsumei->text(), kNoFiles);
  EXPECT_FALSE(page.btnCheckAll->isEnabled());
  EXPECT_FALSE(page.btnUnCheckAll->isEnabled());
}

TEST_F(DownloadFrameTest, ResetForListingEmptiesTheGridAndDisablesTheButtons) {
  TfraDownload& page = Page();
  // Puts the page into a used state first (rows, enabled download, visible label, busy flag), so
  // each of the reset's undoings is observed.
  page.ShowFileList(TwoFiles(), false, {});
  page.btnDownload->setEnabled(true);
  page.lblKakinzumi->setVisible(true);
  page.FBusy = true;

  page.ResetForListing();
  EXPECT_EQ(page.grid1->rowCount(), 0);
  EXPECT_FALSE(page.btnCheckAll->isEnabled());
  EXPECT_FALSE(page.btnUnCheckAll->isEnabled());
  EXPECT_FALSE(page.btnDownload->isEnabled());
  EXPECT_FALSE(page.lblKakinzumi->isVisibleTo(&page));
  EXPECT_FALSE(page.FBusy);
  EXPECT_EQ(page.lblSetsumei->text(), kSearching);
}

// Abort against a service that holds its answer: the transfer under way ends
// at once, and the data account is forgotten, so the next request goes out
// without it.
class DownloadFrameAbortTest : public DownloadFrameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(standin_.ok()) << standin_.error().toStdString(); }
  standin::StandIn standin_;
};

TEST_F(DownloadFrameAbortTest, StopsTheTransferAndForgetsTheDataAccount) {
  TfraDownload& page = Page();
  // The page's own client, which the abort is expected to reach.
  http::HttpClient& client = *page.FWinInetHttpClient;
  client.SetCredentials(QStringLiteral("ruvdata"), QStringLiteral("ruvpass"));
  // Only a transfer that Abort fails to stop meets this.
  client.SetTimeout(pelmora_test::kHangLimitMs);
  const QUrl settings = standin_->HttpUrl(standin::kFlatSettingsNewPath);
  QByteArray body;
  // Proves the account opens the settings file before the abort, so the later 401 can only come
  // from forgetting it.
  ASSERT_TRUE(client.Get(settings, &body)) << "the account opens the settings file";

  const QByteArray held = "/data/rn3/a/rn3_hb1.lzh";
  // The service keeps its answer to this path, so the transfer is still under way when the abort
  // comes.
  standin_->Hold(held);
  // When the held request reaches the service, the main form's abort is clicked. The page as
  // context drops the connection when the page is destroyed.
  QObject::connect(&standin_.service(), &standin::Service::RequestReceived, &page,
                   [this, held](const QByteArray& path) {
                     if (path == held) f_.form->btnAbortClick();
                   });
  // Get returns false with kAborted rather than waiting out the long timeout set above.
  EXPECT_FALSE(client.Get(standin_->HttpUrl(held), &body));
  EXPECT_EQ(client.LastResponse().error, http::HttpError::kAborted);
  EXPECT_TRUE(page.FAbort);

  // The count before the retry, so only requests made after the abort are checked.
  const qsizetype earlier = standin_->RequestsTo(standin::kFlatSettingsNewPath).size();
  EXPECT_FALSE(client.Get(settings, &body));
  EXPECT_EQ(client.LastResponse().status, 401);
  const auto after = standin_->RequestsTo(standin::kFlatSettingsNewPath).mid(earlier);
  ASSERT_FALSE(after.isEmpty());
  // None of the retry's requests, including any made after the 401, carries a user name.
  for (const standin::RecordedRequest& request : after) {
    EXPECT_TRUE(request.authUser.isEmpty()) << request.authUser.toStdString();
  }
}

}  // namespace
