// What the main window needs of its download page (page 2): the reset before
// a listing, the listing itself, and the abort of a running download.
// TfraDownload (download_frame.h) is the page; tests may put another in.
#pragma once

#include <QWidget>

namespace pelmora {

class DownloadPage {
 public:
  virtual ~DownloadPage() = default;
  virtual QWidget* Widget() = 0;
  // Before a listing: every row below the header gone, the check and download
  // buttons disabled, the busy flag cleared, the searching text shown.
  virtual void ResetForListing() = 0;
  // Fetches the settings file and lists the offered files.
  virtual void LoadFileList() = 0;
  // The main window's abort: a running download stops before its next file,
  // the page's HTTP client disconnects and forgets its user name and password.
  virtual void AbortRun() = 0;
};

}  // namespace pelmora
