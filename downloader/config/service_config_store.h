// Binds the service configuration to the settings store's "Service" group.
// The group is read only: a value present there replaces the shipped default
// (tests and a local stand-in service point the downloader at 127.0.0.1 this
// way); the program never writes it, so users keep the defaults of the
// version they run.
//
// Keys: KeyIntegers (32 decimal integers separated by ","), GatewayHost,
// DataUserA/B/C and DataPasswordA/B/C (enciphered, selector 2),
// SettingsUrlOld and SettingsUrlNew (enciphered, selector 2),
// PayPerUseSettingsHost, PayPerUseDataHosts and FlatRateDataHosts ("," between
// hosts), WebHost, TrustedAuthorities (a PEM file's path).
#pragma once

#include "downloader/config/service_config.h"
#include "downloader/config/settings_store.h"

namespace pelmora {

inline const QString kServiceSection = QStringLiteral("Service");

ServiceConfig LoadServiceConfig(const SettingsStore& store);

}  // namespace pelmora
