// Fetching one file in the background, for what must never hold anything
// else back (the banner file). Unlike HttpClient it does not wait: Start
// returns at once, the transfer runs in the event loop, and Finished follows.
//
// Contract:
// - Its own connections (a session of its own, beside HttpClient's requests):
//   no account is offered to a challenge, and no cookie goes along. TLS
//   errors are never ignored; SetCaCertificates adds authorities to the
//   system's, for this fetch alone.
// - GET only; redirects are followed (at most HttpClient::kMaxRedirects),
//   never from https to http. A status other than 2xx fails at the header,
//   its body unread.
// - A deadline bounds the whole fetch, however steadily the server trickles,
//   and a size limit bounds the body (a Content-Length past it fails at once).
// - The file is replaced only by a whole answer (QSaveFile); a failure leaves
//   the previous file, or none. A file that cannot be created fails before
//   anything is sent.
// - Finished comes once per Start, from the event loop, never from inside
//   Start. A new Start ends the fetch before it without a Finished; so does
//   destroying the fetch.
#pragma once

#include <QObject>
#include <QSaveFile>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <memory>

#include "downloader/net/transport/curl_session.h"
#include "downloader/net/transport/exchange.h"

namespace pelmora {

class FileFetch : public QObject {
  Q_OBJECT
 public:
  struct Limits {
    int deadlineMs;
    qint64 maxBytes;
  };

  explicit FileFetch(QObject* parent = nullptr);
  ~FileFetch() override;

  void SetCaCertificates(const QList<QSslCertificate>& authorities);
  void Start(const QUrl& url, const QString& path, Limits limits);
  bool IsRunning() const { return running_; }
  // Why the last fetch failed, for logs; empty after a success.
  const QString& errorText() const { return errorText_; }

 signals:
  // `saved`: the file now holds the whole answer.
  void Finished(bool saved);

 private:
  void OnFinished();
  void Fail(const QString& text);
  void End(bool saved);

  http::CurlSession session_;
  http::Exchange exchange_{session_};  // after the session: it goes first
  std::unique_ptr<QSaveFile> file_;
  bool running_ = false;
  int ticket_ = 0;  // tells a queued failure of an earlier Start from the current one
  QString errorText_;
};

}  // namespace pelmora
