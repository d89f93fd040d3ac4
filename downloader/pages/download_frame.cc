// The download page: its components, the reset before a listing and the
// shared pieces of listing and download run.
#include "downloader/pages/download_frame.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "downloader/pages/download_grid.h"
#include "downloader/pages/download_run.h"
#include "downloader/pages/picture_strip.h"
#include "downloader/session/session_state.h"

namespace pelmora {
namespace {

// The instructions lblSetsumei shows in turn: searching while the list loads, then either no files
// or tick-and-start once ShowFileList has run.
const QString kSearchingText =
    QStringLiteral("ダウンロード可能なファイルを検索中です。しばらくお待ちください。");
const QString kNoFilesText = QStringLiteral(
    "ダウンロード可能なファイルはありません。ツールバーの中止ボタンを押してください。");
const QString kTickFilesText =
    QStringLiteral("必要なファイルにチェックをして、ダウンロード開始ボタンを押してください。");
const QString kBoughtEarlierText = QStringLiteral(
    "「済」アイコンのファイルは前回購入済みで有効期間内のため、今回は課金されていません。");

// Every grid button starts disabled; ShowFileList enables the two check buttons only when the list
// has entries.
QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setEnabled(false);
  return button;
}

}  // namespace

TfraDownload::TfraDownload(SessionState& session, FormServices& form, QWidget* parent)
    : QWidget(parent), session_(session), form_(form) {
  setObjectName(QStringLiteral("fraDownload1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new PictureStrip(QStringLiteral("データのダウンロード"), this));

  auto* body = new QVBoxLayout;
  body->setContentsMargins(16, 8, 16, 8);
  layout->addLayout(body, 1);
  htmlbox = new notice::TMhHtmlScrollBox2(this);
  htmlbox->setObjectName(QStringLiteral("htmlbox"));
  // A fixed 140 px keeps the notice from growing into the grid, which takes the stretch.
  htmlbox->setFixedHeight(140);
  body->addWidget(htmlbox);
  lblSetsumei = new QLabel(kSearchingText, this);
  lblSetsumei->setObjectName(QStringLiteral("lblSetsumei"));
  body->addWidget(lblSetsumei);
  grid1 = MakeDownloadGrid(this);
  body->addWidget(grid1, 1);
  CreateButtons(body);
  lblKakinzumi = new QLabel(kBoughtEarlierText, this);
  lblKakinzumi->setObjectName(QStringLiteral("lblKakinzumi"));
  lblKakinzumi->setVisible(false);
  body->addWidget(lblKakinzumi);

  // The client shares the session's cookie jar and, parented to the page, is deleted with it.
  FWinInetHttpClient = new http::HttpClient(session.cookieJar, this);
  FWinInetHttpClient->setObjectName(QStringLiteral("FWinInetHttpClient"));

  // Only check-column changes reach grid1CheckBoxClick; the fill and the clear block the grid's
  // signals, so ticks set there never arrive.
  connect(grid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() == kCheckColumn) {
      grid1CheckBoxClick(item->row(), item->checkState() == Qt::Checked);
    }
  });
  InstallDownloadRun(*this);
}

void TfraDownload::CreateButtons(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  btnCheckAll = Button("btnCheckAll", QStringLiteral("すべてチェックする"), this);
  btnUnCheckAll = Button("btnUnCheckAll", QStringLiteral("すべてチェックを外す"), this);
  btnDownload = Button("btnDownload", QStringLiteral("ダウンロード開始"), this);
  row->addWidget(btnCheckAll);
  row->addWidget(btnUnCheckAll);
  row->addStretch();
  row->addWidget(btnDownload);
  layout->addLayout(row);
  connect(btnCheckAll, &QPushButton::clicked, this, &TfraDownload::btnCheckAllClick);
  connect(btnUnCheckAll, &QPushButton::clicked, this, &TfraDownload::btnUnCheckAllClick);
  connect(btnDownload, &QPushButton::clicked, this, &TfraDownload::btnDownloadClick);
}

// The same state the constructor leaves, so each sign-in starts the page from the searching
// screen.
void TfraDownload::ResetForListing() {
  ClearDownloadGrid(*grid1);
  lblKakinzumi->setVisible(false);
  for (QPushButton* button : {btnCheckAll, btnUnCheckAll, btnDownload}) {
    button->setEnabled(false);
  }
  // FBusy is cleared here but FAbort is not; LoadFileList sets FAbort itself.
  FBusy = false;
  lblSetsumei->setText(kSearchingText);
}

// FAbort is set first so every loop testing it stops; quitting pause_ ends a retry wait at once
// rather than after retryDelayMs; the emptied credentials keep any later request from carrying the
// data account.
void TfraDownload::AbortRun() {
  FAbort = true;
  if (pause_) pause_->quit();
  FWinInetHttpClient->Abort();
  FWinInetHttpClient->SetCredentials({}, {});
}

// FCourseLetter stays; ListFiles overwrites it only for a known course.
void TfraDownload::ClearList() {
  FBaseUrl.clear();
  FList.clear();
}

void TfraDownload::ShowFileList(const RuvList& list, bool payPerUse, const QStringList& newNames) {
  // Kept so grid row i and FList entry i stay paired for the download run.
  FList = list;
  FillDownloadGrid(*grid1, FList, payPerUse, newNames);
  if (FList.isEmpty()) {
    lblSetsumei->setText(kNoFilesText);
  } else {
    btnCheckAll->setEnabled(true);
    btnUnCheckAll->setEnabled(true);
    lblSetsumei->setText(kTickFilesText);
  }
  grid1->setVisible(false);
  grid1->setVisible(true);
  grid1->setFocus();
}

// Only success or failure comes back; the kind of failure is read afterwards from LastResponse, as
// LoadFileList does.
bool TfraDownload::DownloadFile(const QUrl& url, const QString& path,
                                const http::RequestLimits& limits) {
  return FWinInetHttpClient->GetToFile(url, path, limits);
}

}  // namespace pelmora
