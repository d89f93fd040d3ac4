// The purchase dialogue with the gateway, one file at a time.
#include "downloader/net/purchase.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "downloader/net/answer_limits.h"
#include "downloader/net/credential_hosts.h"
#include "downloader/net/form_fields.h"
#include "downloader/net/lha_sniff.h"
#include "downloader/platform/qt_cp932.h"

namespace pelmora {
namespace {

constexpr char kPurchaseCgiPath[] = "/member/charge/cgi-bin/pfirst.cgi";
constexpr char kDefaultTemporaryFile[] = "/cruiser/backup/member/kkn/ruvvisitor/PRSbhMWD_tqFaJ.loc";

// A hidden input of a purchase page and the line posted when it is missing.
struct FormField {
  QByteArray marker;
  QByteArray prefix;
  QByteArray fallback;
};

QByteArray FieldLine(const QByteArray& page, const FormField& field) {
  static const QByteArray value_key = "value=\"";
  const QByteArray line = ExtractInputValue(page, field.marker, field.prefix, value_key);
  return line.isEmpty() ? field.fallback : line;
}

const FormField& PaymentField() {
  static const FormField loctmp{"name=\"LOCTMP\"", "LOCTMP=", DefaultLoctmpLine()};
  return loctmp;
}

// The confirmation page's fields, in the order they are posted.
const QList<FormField>& ConfirmationFields() {
  static const QList<FormField> fields = {
      {"name=\"mode\"", "mode=", "mode=BUY"},
      {"name=\"type\"", "type=", "type=1"},
      {"name=\"sp1\"", "sp1=", "sp1=0"},
      {"name=\"loctmp\"", "loctmp=", DefaultLowerLoctmpLine()},
  };
  return fields;
}

}  // namespace

QByteArray DefaultLoctmpLine() { return QByteArray("LOCTMP=") + kDefaultTemporaryFile; }
QByteArray DefaultLowerLoctmpLine() { return QByteArray("loctmp=") + kDefaultTemporaryFile; }

QUrl PurchaseCgiUrl(const QString& gatewayHost) {
  return QUrl(QStringLiteral("https://") + gatewayHost + QLatin1String(kPurchaseCgiPath));
}

// One run of the dialogue for one file, writing into its open target.
class Purchase::Dialogue {
 public:
  Dialogue(Purchase& owner, const QUrl& url, QSaveFile& target)
      : client_(owner.client_), setup_(owner.setup_), url_(url), target_(target) {}

  FetchResult Run() {
    if (!MayCarryCredentials(url_, setup_.credentialHosts) || Stopped())
      return FetchResult::kFailed;
    QByteArray answer;
    const bool signed_in = client_.Post(url_, setup_.signInForm, &answer, Limits(kMaxPageBytes));
    const http::HttpResponse& response = client_.LastResponse();
    if (signed_in && response.status == 200) return PageStep(false);
    if (response.error == http::HttpError::kStatus && response.status == 302) return PageStep(true);
    return Fail({});
  }

 private:
  FetchResult PageStep(bool afterRedirect) {
    static const QByteArray payment_marker = ToCp932(QStringLiteral("決済方法の決定"));
    const QString redirect_place = afterRedirect ? QStringLiteral("302リダイレクト") : QString();
    if (Stopped()) return FetchResult::kFailed;
    QByteArray page;
    PageOrArchiveBuffer page_sink(&page, kMaxPageBytes, setup_.maxDataFileBytes);
    if (!client_.Get(url_, page_sink, PageOrArchiveLimits())) return Fail(redirect_place);
    if (client_.LastResponse().status != 200) return FetchResult::kFailed;
    // An archive first: a stored (uncompressed) archive may hold the marker's
    // bytes, and taking it for the payment page would buy it again.
    if (StartsWithLhaHeader(page)) return Save(page, FetchResult::kBoughtEarlier, redirect_place);
    if (page.contains(payment_marker)) {
      const QString place = QStringLiteral("決済方法の決定");
      if (Stopped()) return FetchResult::kFailed;
      QByteArray answer;
      PageOrArchiveBuffer answer_sink(&answer, kMaxPageBytes, setup_.maxDataFileBytes);
      if (!client_.Post(setup_.purchaseCgiUrl, {FieldLine(page, PaymentField()), "sp1=0", "type=1"},
                        answer_sink, PageOrArchiveLimits()))
        return Fail(place);
      // Some answers skip the confirmation: the archive, bought with this post.
      if (StartsWithLhaHeader(answer)) return Save(answer, FetchResult::kDownloaded, place);
      return Confirm(answer);
    }
    return Confirm(page);
  }

  FetchResult Confirm(const QByteArray& page) {
    static const QByteArray confirmation = ToCp932(QStringLiteral("購入確認"));
    static const QByteArray buy = ToCp932(QStringLiteral("購入する"));
    if (!page.contains(confirmation) || !page.contains(buy) || Stopped())
      return FetchResult::kFailed;
    QList<QByteArray> lines;
    for (const FormField& field : ConfirmationFields()) lines.append(FieldLine(page, field));
    ArchiveSink sink(target_);
    const bool posted = client_.Post(setup_.purchaseCgiUrl, lines, sink, Limits(setup_.maxDataFileBytes));
    if (!posted || !sink.IsArchive() || !target_.commit()) return Fail(QStringLiteral("購入確認"));
    return FetchResult::kDownloaded;
  }

  FetchResult Save(const QByteArray& archive, FetchResult saved, const QString& place) {
    if (target_.write(archive) == archive.size() && target_.commit()) return saved;
    return Fail(place);
  }

  // Logs the last response under `place` (none when empty); an answer
  // refused as too large is always logged, as such.
  FetchResult Fail(QString place) {
    const http::HttpResponse& response = client_.LastResponse();
    if (response.error == http::HttpError::kTooLarge)
      place = TooLargeLogPlace(QFileInfo(target_.fileName()).fileName());
    if (!place.isEmpty() && setup_.writeErrorLog) setup_.writeErrorLog(place, response);
    return FetchResult::kFailed;
  }

  http::RequestLimits Limits(qint64 maxBytes) const { return {maxBytes, setup_.time}; }
  // For an answer that may be a page or the archive: each kind's own limit
  // holds in its PageOrArchiveBuffer.
  http::RequestLimits PageOrArchiveLimits() const {
    return Limits(std::max(kMaxPageBytes, setup_.maxDataFileBytes));
  }

  bool Stopped() const { return setup_.stopRequested && setup_.stopRequested(); }

  http::HttpClient& client_;
  const PurchaseSetup& setup_;
  const QUrl url_;
  QSaveFile& target_;
};

Purchase::Purchase(http::HttpClient& client, PurchaseSetup setup)
    : client_(client), setup_(std::move(setup)) {}

FetchResult Purchase::PurchaseAndDownload(const QUrl& url, const QString& path) {
  targetError_.clear();
  QSaveFile target(path);
  if (!target.open(QIODevice::WriteOnly)) {
    targetError_ = QStringLiteral("%1: %2").arg(path, target.errorString());
    return FetchResult::kTargetError;
  }
  return Dialogue(*this, url, target).Run();
}

}  // namespace pelmora
