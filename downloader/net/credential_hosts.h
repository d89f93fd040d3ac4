// Where the subscriber's ID and password may go: only over HTTPS (whose
// certificate the HTTP client always verifies) and only to the hosts the
// program is configured with for sign-in and purchase, the provider's
// gateway and the service's pay-per-use data hosts. A settings file or a
// redirect naming any other place never receives them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include "downloader/config/service_config.h"

namespace pelmora {

// "host" or "host:port" entries, lower case, from the configuration; empty
// configured hosts are left out.
QList<QByteArray> CredentialHosts(const ServiceConfig& config);

// True when `url` is https and its host (with its port when the URL names
// one, or the entry names one) is on `allowed`. An entry without a port
// allows the default HTTPS port only.
bool MayCarryCredentials(const QUrl& url, const QList<QByteArray>& allowed);

}  // namespace pelmora
