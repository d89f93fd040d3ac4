// Buying one pay-per-use data file through the provider's content gateway and
// saving the archive it returns (PurchaseAndDownload).
//
// The dialogue, one request at a time on the page's HTTP client:
//   1. POST the sign-in form to the file's own URL. A "200" goes on; a "302"
//      goes on too, and a failure of the next step is then written to the
//      error log as "302リダイレクト". Anything else: failed.
//   2. GET the file's URL. Not "200": failed.
//      - An LHA archive: the subscriber bought the file earlier and it is
//        still valid; saved, and nothing is charged. This is decided first,
//        whatever bytes the archive holds.
//      - The payment-method page ("決済方法の決定"): POST its LOCTMP field with
//        "sp1=0" and "type=1" to the purchase script; its answer is the next
//        page (an archive answered right here is saved as bought now).
//   3. The confirmation page ("購入確認" and "購入する"): POST its mode, type,
//      sp1 and loctmp fields to the purchase script; the archive it answers
//      is saved. An answer that is not an LHA archive is a failure.
// Failures of the two posts to the purchase script are written to the error
// log with the place "決済方法の決定" or "購入確認".
//
// Contract:
// - The target file is created before anything is sent and replaced only by a
//   whole archive: a failed, aborted or refused purchase leaves the previous
//   file, or none (QSaveFile).
// - The sign-in form (the subscriber's ID and password) goes only to a URL the
//   allow-list of credential_hosts.h accepts; any other URL fails before a
//   byte is sent.
// - Pages are held in memory up to kMaxPageBytes (answer_limits.h), an
//   archive, answered in their place or saved to the target, up to
//   `maxDataFileBytes`; a longer answer fails the dialogue there and is
//   written to the error log as too large (TooLargeLogPlace). Every request
//   is held to `time`.
// - `stopRequested` is asked before every request: once it holds, the
//   dialogue ends as a failure and nothing more is posted (no charge after an
//   abort).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

#include "downloader/net/answer_limits.h"
#include "downloader/net/http_client.h"

namespace pelmora {

// How fetching one file ended.
enum class FetchResult {
  kDownloaded,     // saved (bought now, or a flat-rate file)
  kBoughtEarlier,  // saved; bought before and still valid, not charged now
  kFailed,         // not saved; the previous file, if any, is untouched
  kTargetError,    // the target file could not be created; nothing was sent
};

struct PurchaseSetup {
  // "CRSYLW=0", "CRSPNK=NULL", the ID line and the password line (CP932).
  QList<QByteArray> signInForm;
  // The gateway's purchase script, target of both purchase forms.
  QUrl purchaseCgiUrl;
  // Hosts that may receive the sign-in form (credential_hosts.h).
  QList<QByteArray> credentialHosts;
  // Writes the error log: place, the failed response's raw header and status.
  std::function<void(const QString& place, const http::HttpResponse& response)> writeErrorLog;
  // The time bound of each request (each may answer an archive), and the
  // size limit of the archive saved to the target.
  http::TimeBound time;
  qint64 maxDataFileBytes = kMaxDataFileBytes;
  std::function<bool()> stopRequested;
};

// The default lines posted when a page lacks the field or leaves it empty.
QByteArray DefaultLoctmpLine();       // "LOCTMP=" + the default temporary file
QByteArray DefaultLowerLoctmpLine();  // "loctmp=" + the same file

// "https://" + gateway host + "/member/charge/cgi-bin/pfirst.cgi".
QUrl PurchaseCgiUrl(const QString& gatewayHost);

class Purchase {
 public:
  // REQUIRES: `client` outlives this object.
  Purchase(http::HttpClient& client, PurchaseSetup setup);

  // Buys the file at `url` (or fetches it again when bought earlier) into
  // `path`. kTargetError leaves its reason in targetError().
  FetchResult PurchaseAndDownload(const QUrl& url, const QString& path);
  const QString& targetError() const { return targetError_; }

 private:
  class Dialogue;

  http::HttpClient& client_;
  PurchaseSetup setup_;
  QString targetError_;
};

}  // namespace pelmora
