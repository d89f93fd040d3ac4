// Handlers of the download run: ticking rows, checking all and none, and the
// run itself.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "downloader/net/answer_limits.h"
#include "downloader/net/credential_hosts.h"
#include "downloader/net/lha_sniff.h"
#include "downloader/net/purchase.h"
#include "downloader/net/sign_in_form.h"
#include "downloader/pages/download_frame.h"
#include "downloader/pages/download_grid.h"
#include "downloader/pages/download_run.h"
#include "downloader/pages/download_step.h"
#include "downloader/pages/form_services.h"
#include "downloader/pages/notice_wheel.h"
#include "downloader/pages/result_icons.h"
#include "downloader/session/session_state.h"

namespace pelmora {
namespace {

// Shown in lblSetsumei by End, so it replaces the page text after every run that got past the
// price question, whether the run finished, hit a stop error or was aborted.
const QString kDoneText =
    QStringLiteral("ダウンロードが完了しました。閉じるボタンでプログラムを終了してください。");

// grid1CanEditCell: the check boxes take no clicks or keys during a run.
class CheckBoxGate : public QStyledItemDelegate {
 public:
  // Holds a reference to the page's busy flag rather than a copy, so each event reads the flag's
  // value at that moment.
  CheckBoxGate(const bool& busy, QObject* parent) : QStyledItemDelegate(parent), busy_(busy) {}

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    // Returning true reports the event as handled, so the base class never gets to toggle the
    // check box while a run is going.
    if (busy_) return true;
    return QStyledItemDelegate::editorEvent(event, model, option, index);
  }

 private:
  const bool& busy_;
};

// The result column: the row's icon centred in its cell.
class ResultIconDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The base paint draws the background first, including the ticked-row colour, so the icon is
    // drawn over it.
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant icon = index.data(kResultIconRole);
    // A row that has not been through a run has no data under kResultIconRole and shows only its
    // background.
    if (!icon.isValid()) return;
    const QPixmap& picture = ResultIconPicture(icon.toInt());
    // Centres the picture on the cell: a 16×16 picture in a cell centred at (50, 10) is drawn from
    // (42, 2).
    const QPoint at = option.rect.center() - QPoint(picture.width() / 2, picture.height() / 2);
    painter->drawPixmap(at, picture);
  }
};

// grid1GetCellColor: a ticked row in the selection colour.
void PaintRowTick(QTableWidget& grid, int row) {
  // Keeps the grid's own signals quiet while each cell's background changes; the blocker is
  // released when the function returns.
  const QSignalBlocker quiet(&grid);
  // A default QBrush puts an unticked row back to the style's own background.
  const QBrush brush = IsRowTicked(grid, row) ? QBrush(kTickedRowColour) : QBrush();
  for (int column = 0; column < grid.columnCount(); ++column)
    if (QTableWidgetItem* cell = grid.item(row, column)) cell->setBackground(brush);
}

void TickRow(QTableWidget& grid, int row, bool ticked) {
  {
    // Only the tick itself is set under this inner blocker, which is released before PaintRowTick,
    // and that function sets its own blocker for the colour.
    const QSignalBlocker quiet(&grid);
    SetRowTicked(grid, row, ticked);
  }
  PaintRowTick(grid, row);
}

// The icon index is the StepResult value itself. Only kDownloaded to kBoughtEarlier reach this
// point: FetchTicked handles kNoFolder and kTargetError without calling ShowResult.
void ShowResultIcon(QTableWidget& grid, int row, StepResult result) {
  const QSignalBlocker quiet(&grid);
  if (QTableWidgetItem* cell = grid.item(row, kResultColumn))
    cell->setData(kResultIconRole, int(result));
}

// The error-log and stop callbacks capture the page and its form by reference, so the returned
// setup may only be used while the page exists.
PurchaseSetup PurchaseSetupOf(TfraDownload& page) {
  const SessionState& session = page.session();
  FormServices& form = page.form();
  PurchaseSetup setup;
  setup.signInForm = SignInFormLines(session.profile, session.settings);
  setup.purchaseCgiUrl = PurchaseCgiUrl(QString::fromStdString(session.serviceConfig.gatewayHost));
  setup.credentialHosts = CredentialHosts(session.serviceConfig);
  setup.writeErrorLog = [&form](const QString& place, const http::HttpResponse& response) {
    form.WriteErrorLog(place, response.rawHeader, QString::fromLatin1(response.StatusText()));
  };
  // Reads FAbort each time it is called, so an Abort clicked while a purchase is running is seen
  // on the purchase's next check.
  setup.stopRequested = [&page] { return page.FAbort; };
  setup.time = session.requestBounds.archive;
  setup.maxDataFileBytes = session.requestBounds.maxDataFileBytes;
  return setup;
}

// btnDownloadClick: one run over the ticked rows.
class DownloadRun {
 public:
  // payPerUse_ and dataHosts_ read session_ in their initialisers, which works only because
  // session_ is declared before them; keep that member order.
  explicit DownloadRun(TfraDownload& page)
      : page_(page),
        form_(page.form()),
        session_(page.session()),
        grid_(*page.grid1),
        payPerUse_(session_.settings.gJuryo == kPayPerUse),
        purchase_(*page.FWinInetHttpClient, PurchaseSetupOf(page)),
        dataHosts_(FlatRateDataHosts(session_.serviceConfig, page.FlatRateSettingsUrl())) {}

  // The price question comes before Begin, so a Cancel leaves the page as it was. End runs after
  // every FetchTicked, even one that stopped early, and the stop error is shown only after End.
  // For example, three ticked rows give a run bar of 0 to 3.
  void Execute() {
    if (payPerUse_ && !ConfirmTotalPrice()) return;
    Begin();
    const int ticked = CopyTicks();
    form_.runProgress().setRange(0, ticked);
    form_.runProgress().setValue(0);
    FetchTicked();
    End();
    if (!stopError_.isEmpty()) {
      form_.dialogs().ShowMessage(MessageKind::kError, stopError_);
    }
  }

 private:
  // Totals the Price of the rows ticked in the grid now, since CopyTicks has not run yet: ticked
  // rows at 300 and 500 give 800 in the question. Only an OK answer starts the run.
  bool ConfirmTotalPrice() {
    qint64 total = 0;
    for (int row = 0; row < page_.FList.size(); ++row)
      if (IsRowTicked(grid_, row)) total += page_.FList[row].Price;
    return form_.dialogs().ShowMessage(MessageKind::kInformation, TotalPriceQuestion(total),
                                       MessageButtons::kOkCancel) == MessageResult::kOk;
  }

  // lblKakinzumi is hidden so that it shows only when this run meets a file bought earlier. FAbort
  // is cleared so that an old Abort does not stop this run.
  void Begin() {
    page_.lblKakinzumi->setVisible(false);
    form_.BeginOperation();  // Close and its menu item wait for the run
    page_.FBusy = true;
    page_.FAbort = false;
    page_.btnDownload->setEnabled(false);
  }

  // Copies the ticks into FList, so a later change to the grid (Check All during the run) does not
  // change which files this run fetches. The count becomes the maximum of the run bar.
  int CopyTicks() {
    int ticked = 0;
    for (int row = 0; row < page_.FList.size(); ++row) {
      page_.FList[row].Ticked = IsRowTicked(grid_, row);
      ticked += page_.FList[row].Ticked ? 1 : 0;
    }
    return ticked;
  }

  // The grid row and the FList index are taken to be the same row. processEvents runs before each
  // entry, so an Abort click can set FAbort and the loop stops before starting the next file.
  void FetchTicked() {
    for (int row = 0; row < page_.FList.size(); ++row) {
      QCoreApplication::processEvents();
      if (page_.FAbort) return;
      if (!page_.FList[row].Ticked) continue;
      const TRuv entry = page_.FList[row];
      grid_.scrollToItem(grid_.item(row, kCheckColumn));
      if (!payPerUse_ && !MayOfferDataAccount(QUrl(entry.Url), dataHosts_)) {
        // The settings file comes over plain http: a file it places anywhere
        // else gets no request, and so never the data account.
        ShowResult(row, StepResult::kFailed);
        // The first foreign host stops the whole run. Rows after it keep their ticks and get no
        // icon.
        stopError_ = ForeignDataHostMessage(QUrl(entry.Url));
        return;
      }
      const StepOutcome outcome =
          DownloadEntry(entry.Folder, entry.FileName, QUrl(entry.Url), session_.settings.gOverwrite,
                        [this](const QUrl& url, const QString& path) { return Fetch(url, path); });
      // A target file that cannot be created ends the run at once. This row keeps its tick and
      // gets no icon, and the message is shown after End.
      if (outcome.result == StepResult::kTargetError) {
        stopError_ = QStringLiteral("ファイル %1 を作成できません。")
                         .arg(QDir::toNativeSeparators(outcome.error));
        return;
      }
      // A missing folder shows one message per such row and the run goes on. The row keeps its
      // tick and gets no icon, but it still counts on the run bar.
      if (outcome.result == StepResult::kNoFolder) {
        form_.dialogs().ShowMessage(MessageKind::kError, MissingFolderMessage(entry.Kind));
      } else {
        ShowResult(row, outcome.result);
      }
      form_.runProgress().setValue(form_.runProgress().value() + 1);
      // A transfer ended from outside (the program quitting) stops the run
      // as an Abort does.
      if (page_.FWinInetHttpClient->LastResponse().error == http::HttpError::kAborted) return;
    }
  }

  // Pay per use hands the whole file to the purchase. Flat rate writes through a QSaveFile, which
  // writes to a temporary file and replaces `path` only on commit.
  FetchResult Fetch(const QUrl& url, const QString& path) {
    if (payPerUse_) return purchase_.PurchaseAndDownload(url, path);
    // Only an LHA archive replaces the file: an error page answered with 200
    // leaves the previous archive as it was and the entry fails.
    QSaveFile target(path);
    // Failing to open the target is reported as kTargetError, which DownloadEntry passes back and
    // which stops the run.
    if (!target.open(QIODevice::WriteOnly)) return FetchResult::kTargetError;
    ArchiveSink sink(target);
    http::HttpClient& client = *page_.FWinInetHttpClient;
    const RequestBounds& bounds = session_.requestBounds;
    // The size and time limits come from the session. Only an answer that was too large writes the
    // error log, under the name of the target file.
    if (!client.Get(url, sink, {bounds.maxDataFileBytes, bounds.archive})) {
      const http::HttpResponse& response = client.LastResponse();
      if (response.error == http::HttpError::kTooLarge) {
        form_.WriteErrorLog(TooLargeLogPlace(QFileInfo(path).fileName()), response.rawHeader,
                            QString::fromLatin1(response.StatusText()));
      }
      return FetchResult::kFailed;
    }
    // Returning without commit lets the QSaveFile discard its temporary file when it is destroyed.
    if (!sink.IsArchive() || !target.commit()) return FetchResult::kFailed;
    return FetchResult::kDownloaded;
  }

  // Unticks the row so that the next run does not fetch it again. The viewport update schedules a
  // repaint, so the icon shows at the next processEvents.
  void ShowResult(int row, StepResult result) {
    if (result == StepResult::kBoughtEarlier) page_.lblKakinzumi->setVisible(true);
    TickRow(grid_, row, false);
    ShowResultIcon(grid_, row, result);
    grid_.viewport()->update();
  }

  // Download is enabled again only while some row is still ticked. After an early stop, the rows
  // that were not reached keep their ticks.
  void End() {
    ResetFileProgress(form_.fileProgress());
    form_.runProgress().setValue(0);
    page_.FBusy = false;
    page_.btnDownload->setEnabled(AnyChecked(grid_));
    page_.lblSetsumei->setText(kDoneText);
    // Last: a pending Abort returns to the start page from here.
    form_.EndOperation();
  }

  TfraDownload& page_;
  FormServices& form_;
  const SessionState& session_;
  QTableWidget& grid_;
  const bool payPerUse_;
  Purchase purchase_;
  const QList<QByteArray> dataHosts_;  // flat rate: where the data account may go
  QString stopError_;
};

}  // namespace

// Stops at the first ticked row. An empty grid gives false.
bool AnyChecked(const QTableWidget& grid) {
  for (int row = 0; row < grid.rowCount(); ++row)
    if (IsRowTicked(grid, row)) return true;
  return false;
}

// Gives -1 both for a missing result cell and for a cell that has no icon yet.
int RowResultIcon(const QTableWidget& grid, int row) {
  const QTableWidgetItem* cell = grid.item(row, kResultColumn);
  const QVariant icon = cell ? cell->data(kResultIconRole) : QVariant();
  return icon.isValid() ? icon.toInt() : -1;
}

// The total is written without digit grouping: 1200 becomes "1200".
QString TotalPriceQuestion(qint64 total) {
  return QStringLiteral("購入合計金額は【") + QString::number(total) +
         QStringLiteral("円(+消費税)】です。\r\nダウンロードを開始してもよろしいですか？");
}

// Both delegates and the notice wheel are children of widgets on the page, so they are deleted
// with it. The progress connection uses bar1 as its context, so the connection ends when bar1 is
// destroyed. Each call adds another gate, wheel filter and connection, so call this once per page.
void InstallDownloadRun(TfraDownload& page) {
  page.grid1->setItemDelegateForColumn(kCheckColumn, new CheckBoxGate(page.FBusy, page.grid1));
  page.grid1->setItemDelegateForColumn(kResultColumn, new ResultIconDelegate(page.grid1));
  QProgressBar* bar1 = &page.form().fileProgress();
  QObject::connect(
      page.FWinInetHttpClient, &http::HttpClient::Progress, bar1,
      [bar1](qint64 received, qint64 total) { ShowFileProgress(*bar1, received, total); });
  new NoticeWheel(page.htmlbox);
}

// Execute pumps events, so this handler can be entered again in the middle of a run. FBusy, which
// Begin sets, turns those clicks away.
void TfraDownload::btnDownloadClick() {
  // One run at a time, and none under a sign-in or listing.
  if (FBusy || form_.OperationRunning() || !AnyChecked(*grid1)) return;
  DownloadRun(*this).Execute();
}

void TfraDownload::btnCheckAllClick() {
  // An empty list leaves the ticks and the Download button as they are.
  if (FList.isEmpty()) return;
  for (int row = 0; row < FList.size(); ++row) TickRow(*grid1, row, true);
  // A running download goes on with its own ticks; the next run waits for it.
  btnDownload->setEnabled(!FBusy);
  grid1->viewport()->update();
}

void TfraDownload::btnUnCheckAllClick() {
  if (FList.isEmpty()) return;
  for (int row = 0; row < FList.size(); ++row) TickRow(*grid1, row, false);
  // Disabled even in the middle of a run; End decides the button's state again from the grid.
  btnDownload->setEnabled(false);
  grid1->viewport()->update();
}

// The ticked argument is not used: the row colour and the button state are read back from the
// grid.
void TfraDownload::grid1CheckBoxClick(int row, bool /*ticked*/) {
  PaintRowTick(*grid1, row);
  btnDownload->setEnabled(!FBusy && AnyChecked(*grid1));
}

}  // namespace pelmora
