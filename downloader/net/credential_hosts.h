// Where the program's accounts may go. The subscriber's ID and password go
// only over HTTPS (whose certificate the HTTP client always verifies) and only
// to the hosts the program is configured with for sign-in and purchase, the
// provider's gateway and the service's pay-per-use data hosts. The data
// server's account goes, as the service has it, over plain http with its
// Basic challenge, but only to the configured flat-rate data hosts. A
// settings file or a redirect naming any other place never receives either.
#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include "downloader/config/service_config.h"

namespace pelmora {

// "host" or "host:port" entries, lower case, from the configuration; empty
// configured hosts are left out.
QList<QByteArray> CredentialHosts(const ServiceConfig& config);

// True when `url` is https, names no user, and its host (with its port when
// the URL names one, or the entry names one) is on `allowed`. An entry
// without a port allows the default port of the URL's scheme only.
bool MayCarryCredentials(const QUrl& url, const QList<QByteArray>& allowed);

// The hosts offered the data server's account for a flat-rate data file: the
// configured flat-rate data hosts, or when none are configured the host of
// `settingsFileUrl` (with its port when the URL names one).
QList<QByteArray> FlatRateDataHosts(const ServiceConfig& config, const QUrl& settingsFileUrl);

// True when `url` is http or https and on `hosts`, as MayCarryCredentials
// has it.
bool MayOfferDataAccount(const QUrl& url, const QList<QByteArray>& hosts);

}  // namespace pelmora
