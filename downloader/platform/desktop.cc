// QDesktopServices behind the desktop layer.
#include "downloader/platform/desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace pelmora {

// Only valid http, https and mailto URLs pass; the scheme is lowered first, so "HTTPS" passes too,
// while file and other schemes are refused.
bool IsOpenableLink(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                           scheme == QLatin1String("mailto"));
}

bool QtDesktop::OpenFile(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::OpenLink(const QUrl& url) {
  // The && short-circuits, so a refused link returns false without reaching openUrl.
  return IsOpenableLink(url) && QDesktopServices::openUrl(url);
}

bool QtDesktop::ShiftHeld() const {
  // This reads the keyboard state at the moment of the call, not the state of the last event.
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

}  // namespace pelmora
