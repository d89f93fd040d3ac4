// What the pages ask of the main window that holds them (TfrmRuvNavi, which
// implements it): its dialogs and clock, its status bar and progress bars,
// switching pages, the state of a running operation, the error log and the
// way back to the start page. The state they share with it is SessionState.
#pragma once

#include <QByteArray>
#include <QProgressBar>
#include <QString>

#include "downloader/platform/clock.h"
#include "downloader/platform/dialogs.h"

namespace pelmora {

class DownloadPage;
class TfraStart;

// The main window's three pages, by the number ShowPage takes.
enum Page { kStartPage = 0, kBrowserPage = 1, kDownloadPage = 2 };

class FormServices {
 public:
  virtual ~FormServices() = default;

  virtual Dialogs& dialogs() = 0;
  virtual Clock& clock() = 0;

  // The status bar: sta1 (the provider name) and sta2 (the course, or the
  // pay-per-use status), then bar1 (the current file's progress) and bar2
  // (the progress over the ticked files).
  virtual void ShowStatus(const QString& provider, const QString& course) = 0;
  virtual QProgressBar& fileProgress() = 0;
  virtual QProgressBar& runProgress() = 0;

  // Shows page `page` (Page); back pushes the old page out to the right.
  virtual void ShowPage(int page, bool back) = 0;
  virtual TfraStart& startPage() = 0;
  virtual DownloadPage& downloadPage() = 0;

  // A listing or download runs from BeginOperation to EndOperation: Connect,
  // Option, the about item and Close wait for it, and an Abort or a close
  // asked for meanwhile takes effect at its end.
  virtual void BeginOperation() = 0;
  virtual void EndOperation() = 0;
  virtual bool OperationRunning() const = 0;
  // The window was asked to close (or the program to quit) during the
  // operation: it starts no other request and shows no failure.
  virtual bool CloseRequested() const = 0;

  // Replaces the error log with the five lines of one failure; false when it
  // could not be written.
  virtual bool WriteErrorLog(const QString& place, const QByteArray& header,
                             const QString& statusCode) = 0;
  // The Abort command: back to the start page, signed out.
  virtual void btnAbortClick() = 0;
};

}  // namespace pelmora
