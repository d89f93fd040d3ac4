// What a request of the downloader's network code ends with: the answer's
// status line and header as far as they came, and why it failed, if it did.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace http {

enum class HttpError {
  kNone,
  kBusy,       // another request was running on this thread
  kNetwork,    // no connection, TLS failure, connection lost mid-body
  kStatus,     // status 300 or more (body not read)
  kRedirect,   // a redirect that may not be followed, or too many
  kTimeout,    // no progress, or over its time
  kAborted,    // Abort() or the client went away
  kLocalFile,  // the target file or sink could not be written
  kTooLarge,   // the body is longer than the request allows (not read further)
};

// What came back of the last request.
struct HttpResponse {
  int status = 0;        // 0 when no response header arrived
  QByteArray reason;     // reason phrase of the status line
  QByteArray location;   // the Location header as sent, empty when none
  QByteArray rawHeader;  // the status line and header lines as received, ending "\r\n\r\n"
  QUrl url;              // the URL that answered (after redirects)
  HttpError error = HttpError::kNone;
  QString errorText;  // for logs and messages; empty on success

  bool ok() const { return error == HttpError::kNone; }
  QByteArray StatusText() const { return status ? QByteArray::number(status) : QByteArray(); }
};

}  // namespace http
