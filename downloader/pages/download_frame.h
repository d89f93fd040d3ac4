// TfraDownload, page 2: after a sign-in it fetches the service's settings
// file, shows its notice in htmlbox, lists the files the plan, course, data
// kinds and filters offer in grid1 and keeps them in FList. The download run
// (ticking, fetching, buying, result icons) works on the same list and grid;
// its handlers live in download_run_slots.cc.
#pragma once

#include <QBoxLayout>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QUrl>
#include <QWidget>

#include "downloader/listing/ruv_entry.h"
#include "downloader/net/http_client.h"
#include "downloader/notice/html_scroll_box.h"
#include "downloader/pages/download_page.h"

namespace pelmora {

class FormServices;
class IniFile;
struct SessionState;

class TfraDownload : public QWidget, public DownloadPage {
  Q_OBJECT

 public:
  TfraDownload(SessionState& session, FormServices& form, QWidget* parent = nullptr);

  QWidget* Widget() override { return this; }
  // Grid emptied, grid buttons disabled, lblKakinzumi hidden, FBusy cleared,
  // the searching text shown.
  void ResetForListing() override;
  // Fetches the settings file, shows the notice and lists the offered files.
  void LoadFileList() override;
  // FAbort set; the HTTP client disconnects and forgets the data account.
  void AbortRun() override;

  // Pay per use: the pause between tries of the settings file; an abort ends
  // it at once.
  static constexpr int kRetryDelayMs = 800;
  int retryDelayMs = kRetryDelayMs;

  // Empties FBaseUrl and FList (FCourseLetter stays).
  void ClearList();
  // FList := `list` and one grid row per entry (see FillDownloadGrid); with
  // entries the check buttons are enabled and the instruction shown, without
  // them the "no files" text.
  void ShowFileList(const RuvList& list, bool payPerUse, const QStringList& newNames);

  // GETs `url` with FWinInetHttpClient into the file at `path`. A failed
  // transfer, or one past its limits, leaves the previous file, or none.
  bool DownloadFile(const QUrl& url, const QString& path, const http::RequestLimits& limits);
  // The flat-rate settings file of the chosen data format (SettingsUrlNew or
  // SettingsUrlOld, deciphered).
  QUrl FlatRateSettingsUrl() const;

  // The download run's handlers (download_run_slots.cc).
  void btnDownloadClick();
  void btnCheckAllClick();
  void btnUnCheckAllClick();
  // A check box of table row `row` (entry `row`) changed to `ticked`.
  void grid1CheckBoxClick(int row, bool ticked);

  SessionState& session() const { return session_; }
  FormServices& form() const { return form_; }

  // Components.
  QLabel* lblSetsumei;
  notice::TMhHtmlScrollBox2* htmlbox;
  QTableWidget* grid1;
  QPushButton* btnCheckAll;
  QPushButton* btnUnCheckAll;
  QPushButton* btnDownload;
  QLabel* lblKakinzumi;
  http::HttpClient* FWinInetHttpClient;

  // State.
  QString FCourseLetter;  // "a", "b" or "c": the flat-rate course looked for in TYPE
  QString FBaseUrl;       // base URL of the data files, from the settings file
  RuvList FList;          // the download list; entry i is table row i
  bool FBusy = false;     // a download run is in progress
  bool FAbort = false;    // the user asked to stop

 private:
  void CreateButtons(QBoxLayout* layout);
  void PauseBeforeRetry();
  // Notice, list and grid from the fetched settings file; throws
  // SettingsFileError on a value that does not convert.
  void ListFiles(const IniFile& ini, bool payPerUse);

  SessionState& session_;
  FormServices& form_;
  QEventLoop* pause_ = nullptr;  // while PauseBeforeRetry waits
};

}  // namespace pelmora
