// Points a main window's service configuration (the settings store's
// "Service" group) at a stand-in service: the gateway, the pay-per-use
// settings host, the web server (banner), the data server's account per course and the flat-rate
// settings-file URLs, the last two enciphered as the shipped values are.
#pragma once

#include <QString>

#include "downloader/config/credential_cipher.h"
#include "downloader/config/service_config.h"
#include "tests/downloader/settings_store_fake.h"
#include "tools/standin/standin_service.h"

namespace pelmora_test {

inline void StoreStandInService(pelmora::MemorySettingsStore& store,
                                const standin::Service& service,
                                const QByteArray& dataUser = "ruvdata",
                                const QByteArray& dataPassword = "ruvpass") {
  const pelmora::CredentialCipher cipher(pelmora::ServiceConfig::Defaults().keyIntegers);
  const auto enciphered = [&cipher](const QByteArray& plain) {
    return QString::fromStdString(cipher.EncryptText(plain.toStdString(), pelmora::kBuiltInValues));
  };
  const QString section = QStringLiteral("Service");
  store.Set(section, "GatewayHost", QString("127.0.0.1:%1").arg(service.HttpsPort()));
  store.Set(section, "PayPerUseSettingsHost", QString("127.0.0.1:%1").arg(service.HttpPort()));
  store.Set(section, "PayPerUseDataHosts", QString("127.0.0.1:%1").arg(service.HttpsPort()));
  store.Set(section, "WebHost", QString("127.0.0.1:%1").arg(service.HttpPort()));
  for (const char* course : {"A", "B", "C"}) {
    store.Set(section, QStringLiteral("DataUser") + course, enciphered(dataUser));
    store.Set(section, QStringLiteral("DataPassword") + course, enciphered(dataPassword));
  }
  store.Set(section, "SettingsUrlNew",
            enciphered(service.HttpUrl(standin::kFlatSettingsNewPath).toEncoded()));
  store.Set(section, "SettingsUrlOld",
            enciphered(service.HttpUrl(standin::kFlatSettingsOldPath).toEncoded()));
}

}  // namespace pelmora_test
