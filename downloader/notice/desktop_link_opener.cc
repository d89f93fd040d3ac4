// QDesktopServices behind the link allowlist.
#include "downloader/notice/desktop_link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace notice {

// Targets that LinkTarget refuses are dropped silently. Strict parsing leaves a malformed URL
// invalid, so it is not opened either.
void DesktopLinkOpener::Open(TextView target) {
  if (!LinkTarget(target)) return;
  const QUrl url(QString::fromStdU16String(Text(target)), QUrl::StrictMode);
  if (url.isValid()) QDesktopServices::openUrl(url);
}

}  // namespace notice
