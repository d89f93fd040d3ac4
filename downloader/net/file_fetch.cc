// FileFetch: one asynchronous GET into a save file, held to a deadline and a
// size limit.
#include "downloader/net/file_fetch.h"

#include <QTimer>
#include <algorithm>

#include "downloader/net/http_client.h"
#include "downloader/net/transport/web_url.h"

namespace pelmora {

FileFetch::FileFetch(QObject* parent) : QObject(parent) {
  connect(&exchange_, &http::Exchange::Finished, this, &FileFetch::OnFinished);
}

FileFetch::~FileFetch() = default;

void FileFetch::SetCaCertificates(const QList<QSslCertificate>& authorities) {
  session_.SetAuthorities(authorities);
}

void FileFetch::Start(const QUrl& url, const QString& path, Limits limits) {
  exchange_.Cancel();
  const int ticket = ++ticket_;
  running_ = true;
  errorText_.clear();
  file_ = std::make_unique<QSaveFile>(path);
  QString refusal;
  if (!http::IsWebUrl(url)) {
    refusal = QStringLiteral("not an http(s) address: %1").arg(url.toString());
  } else if (!file_->open(QIODevice::WriteOnly)) {
    refusal = QStringLiteral("cannot create %1: %2").arg(path, file_->errorString());
  }
  if (!refusal.isEmpty()) {
    // Reported like any other failure, once control is back in the loop.
    QTimer::singleShot(0, this, [this, ticket, refusal] {
      if (ticket == ticket_) Fail(refusal);
    });
    return;
  }
  http::Request request;
  request.url = url;
  request.maxRedirects = http::HttpClient::kMaxRedirects;
  request.limits = {limits.maxBytes, {.deadlineMs = limits.deadlineMs}};
  request.inactivityMs = std::min(limits.deadlineMs, http::HttpClient::kDefaultTimeoutMs);
  exchange_.Start(request, *file_);
}

void FileFetch::OnFinished() {
  const http::HttpResponse& response = exchange_.response();
  if (!response.ok()) return Fail(response.errorText);
  if (!file_->commit()) return Fail(QStringLiteral("cannot save: %1").arg(file_->errorString()));
  End(true);
}

void FileFetch::Fail(const QString& text) {
  if (!running_) return;
  errorText_ = text;
  exchange_.Cancel();
  End(false);
}

void FileFetch::End(bool saved) {
  running_ = false;
  file_.reset();  // uncommitted: the previous file stays as it was
  emit Finished(saved);
}

}  // namespace pelmora
