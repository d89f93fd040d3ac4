// Whether an address is one the downloader's network code fetches at all: an
// http or https URL that names a host. Everything else (file:, a bare path,
// "http:///x") is refused before any request is made.
#pragma once

#include <QLatin1String>
#include <QUrl>

namespace http {

inline bool IsWebUrl(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// Same scheme, host and port (the scheme's own port when none is written).
inline bool SameOrigin(const QUrl& a, const QUrl& b) {
  const auto port = [](const QUrl& url) {
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
  };
  return a.scheme() == b.scheme() && a.host() == b.host() && port(a) == port(b);
}

}  // namespace http
