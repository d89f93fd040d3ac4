// The allow-lists of hosts that may receive the program's accounts.
#include "downloader/net/credential_hosts.h"

#include "downloader/net/transport/web_url.h"

namespace pelmora {
namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

int DefaultPort(const QUrl& url) {
  return url.scheme() == QLatin1String("https") ? kHttpsPort : kHttpPort;
}

// The entry as "host:port", the port defaulting to `defaultPort`.
QByteArray WithPort(const QByteArray& entry, int defaultPort) {
  const QUrl parsed(QStringLiteral("https://") + QString::fromLatin1(entry));
  if (!parsed.isValid() || parsed.host().isEmpty()) return {};
  // E.g. entry "Example.org" with default 443 gives "example.org:443", the same form IsOnHostList
  // builds for the URL.
  return parsed.host().toLatin1().toLower() + ':' + QByteArray::number(parsed.port(defaultPort));
}

// Non-empty entries of a "," separated setting, trimmed and in lower case.
QList<QByteArray> HostEntries(const std::string& setting) {
  QList<QByteArray> hosts;
  for (const QByteArray& entry : QByteArray::fromStdString(setting).split(',')) {
    const QByteArray host = entry.trimmed().toLower();
    if (!host.isEmpty()) hosts.append(host);
  }
  return hosts;
}

// `url` names no user and its host and port are on `entries`.
bool IsOnHostList(const QUrl& url, const QList<QByteArray>& entries) {
  // A URL carrying user info is refused before any host comparison.
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  const int default_port = DefaultPort(url);
  const QByteArray target =
      url.host().toLatin1().toLower() + ':' + QByteArray::number(url.port(default_port));
  for (const QByteArray& entry : entries) {
    const QByteArray normalised = WithPort(entry, default_port);
    // An entry QUrl cannot parse normalises to empty and never matches.
    if (!normalised.isEmpty() && normalised == target) return true;
  }
  return false;
}

}  // namespace

QList<QByteArray> CredentialHosts(const ServiceConfig& config) {
  QList<QByteArray> hosts;
  // The gateway comes first; an empty or blank gateway setting adds nothing.
  const QByteArray gateway = QByteArray::fromStdString(config.gatewayHost).trimmed().toLower();
  if (!gateway.isEmpty()) hosts.append(gateway);
  return hosts + HostEntries(config.payPerUseDataHosts);
}

bool MayCarryCredentials(const QUrl& url, const QList<QByteArray>& allowed) {
  return url.scheme() == QLatin1String("https") && IsOnHostList(url, allowed);
}

QList<QByteArray> FlatRateDataHosts(const ServiceConfig& config, const QUrl& settingsFileUrl) {
  const QList<QByteArray> configured = HostEntries(config.flatRateDataHosts);
  if (!configured.isEmpty() || !settingsFileUrl.isValid() || settingsFileUrl.host().isEmpty())
    return configured;
  QByteArray host = settingsFileUrl.host().toLatin1().toLower();
  // QUrl gives an IPv6 host without brackets; they are put back so WithPort can parse the entry
  // again.
  if (host.contains(':')) host = '[' + host + ']';  // an IPv6 address
  // The port is added only when the URL names one, so the entry otherwise allows just the default
  // port of the fetched URL's scheme.
  if (settingsFileUrl.port() != -1) host += ':' + QByteArray::number(settingsFileUrl.port());
  return {host};
}

bool MayOfferDataAccount(const QUrl& url, const QList<QByteArray>& hosts) {
  return http::IsWebUrl(url) && IsOnHostList(url, hosts);
}

}  // namespace pelmora
