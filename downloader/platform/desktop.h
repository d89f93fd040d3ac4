// What the downloader asks of the desktop: opening a file with its handler
// (the help file, the error log), opening a link in the browser, and whether
// the Shift key is held.
#pragma once

#include <QString>
#include <QUrl>

namespace pelmora {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Opens a local file with the desktop's handler; false when none took it.
  virtual bool OpenFile(const QString& path) = 0;
  // Opens http, https and mailto links only; false for any other scheme.
  virtual bool OpenLink(const QUrl& url) = 0;
  virtual bool ShiftHeld() const = 0;
};

class QtDesktop : public Desktop {
 public:
  bool OpenFile(const QString& path) override;
  bool OpenLink(const QUrl& url) override;
  bool ShiftHeld() const override;
};

// The schemes a link may have to be opened.
bool IsOpenableLink(const QUrl& url);

}  // namespace pelmora
