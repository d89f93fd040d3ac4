// The allow-list of hosts that may receive the subscriber's account.
#include "downloader/net/credential_hosts.h"

namespace pelmora {
namespace {

constexpr int kHttpsPort = 443;

// The entry as "host:port", the port defaulting to HTTPS's.
QByteArray WithPort(const QByteArray& entry) {
  const QUrl parsed(QStringLiteral("https://") + QString::fromLatin1(entry));
  if (!parsed.isValid() || parsed.host().isEmpty()) return {};
  return parsed.host().toLatin1().toLower() + ':' + QByteArray::number(parsed.port(kHttpsPort));
}

}  // namespace

QList<QByteArray> CredentialHosts(const ServiceConfig& config) {
  QList<QByteArray> hosts;
  QList<QByteArray> entries = {QByteArray::fromStdString(config.gatewayHost)};
  entries += QByteArray::fromStdString(config.payPerUseDataHosts).split(',');
  for (const QByteArray& entry : entries) {
    const QByteArray host = entry.trimmed().toLower();
    if (!host.isEmpty()) hosts.append(host);
  }
  return hosts;
}

bool MayCarryCredentials(const QUrl& url, const QList<QByteArray>& allowed) {
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
    return false;
  }
  if (!url.userInfo().isEmpty()) return false;
  const QByteArray target =
      url.host().toLatin1().toLower() + ':' + QByteArray::number(url.port(kHttpsPort));
  for (const QByteArray& entry : allowed) {
    const QByteArray normalised = WithPort(entry);
    if (!normalised.isEmpty() && normalised == target) return true;
  }
  return false;
}

}  // namespace pelmora
