// FileFetch: one asynchronous GET into a save file, held to a deadline and a
// size limit.
#include "downloader/net/file_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "downloader/net/http_client.h"
#include "downloader/net/reply_end.h"
#include "downloader/net/web_url.h"

namespace pelmora {
namespace {

int StatusOf(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsRedirect(int status) { return status >= 300 && status < 400; }

}  // namespace

FileFetch::FileFetch(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)) {
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    Fail(QStringLiteral("no whole answer within %1 ms").arg(deadline_.interval()));
  });
}

FileFetch::~FileFetch() { DropReply(); }

void FileFetch::Start(const QUrl& url, const QString& path, Limits limits) {
  DropReply();
  deadline_.stop();
  const int ticket = ++ticket_;
  running_ = true;
  errorText_.clear();
  received_ = 0;
  maxBytes_ = limits.maxBytes;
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
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(http::HttpClient::kMaxRedirects);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // The body arrives as sent, so the limit counts the bytes of the file.
  request.setRawHeader("Accept-Encoding", "identity");
  reply_ = manager_->get(request);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &FileFetch::OnHeader);
  connect(reply_, &QNetworkReply::readyRead, this, &FileFetch::OnData);
  connect(reply_, &QNetworkReply::finished, this, &FileFetch::OnFinished);
  deadline_.start(limits.deadlineMs);
}

void FileFetch::OnHeader() {
  if (!reply_) return;
  const int status = StatusOf(*reply_);
  if (status == 0 || IsRedirect(status)) return;  // the redirect is Qt's to follow
  if (status >= 400) return Fail(QStringLiteral("HTTP %1").arg(status));
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > maxBytes_)
    Fail(QStringLiteral("the answer is longer than %1 bytes").arg(maxBytes_));
}

void FileFetch::OnData() {
  if (!reply_ || IsRedirect(StatusOf(*reply_))) return;
  const QByteArray data = reply_->readAll();
  if (data.size() > maxBytes_ - received_)
    return Fail(QStringLiteral("the answer is longer than %1 bytes").arg(maxBytes_));
  if (file_->write(data) != data.size())
    return Fail(QStringLiteral("cannot write: %1").arg(file_->errorString()));
  received_ += data.size();
}

void FileFetch::OnFinished() {
  OnData();
  if (!reply_) return;  // failed on the last block
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  reply->deleteLater();
  const int status = StatusOf(*reply);
  if (reply->error() != QNetworkReply::NoError) return Fail(reply->errorString());
  if (status < 200 || status >= 300) return Fail(QStringLiteral("HTTP %1").arg(status));
  if (!file_->commit()) return Fail(QStringLiteral("cannot save: %1").arg(file_->errorString()));
  End(true);
}

void FileFetch::Fail(const QString& text) {
  if (!running_) return;
  errorText_ = text;
  DropReply();
  End(false);
}

void FileFetch::End(bool saved) {
  running_ = false;
  deadline_.stop();
  file_.reset();  // uncommitted: the previous file stays as it was
  emit Finished(saved);
}

void FileFetch::DropReply() {
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  AbortReplyLater(reply, this);
}

}  // namespace pelmora
