// The "Service" group for a stand-in.
#include "tools/standin/pelmora/pelmora_service_settings.h"

#include "downloader/config/credential_cipher.h"
#include "downloader/config/service_config.h"
#include "downloader/config/service_config_store.h"

namespace standin {

// Writes each value into the store's service section through the write lambda: the HTTPS port goes
// to the gateway and pay-per-use data hosts, the plain port to the pay-per-use settings and web
// hosts.
void StorePelmoraService(pelmora::SettingsStore& store, const Service& service,
                         const QString& authorityFile, const QByteArray& dataUser,
                         const QByteArray& dataPassword) {
  // The cipher is keyed with the default configuration's key integers, and enciphered applies it
  // with kBuiltInValues to every secret written below.
  const pelmora::CredentialCipher cipher(pelmora::ServiceConfig::Defaults().keyIntegers);
  const auto enciphered = [&cipher](const QByteArray& plain) {
    return QString::fromStdString(cipher.EncryptText(plain.toStdString(), pelmora::kBuiltInValues));
  };
  const auto write = [&store](const QString& key, const QString& value) {
    store.Write(pelmora::kServiceSection, key, value);
  };
  const QString https = QStringLiteral("127.0.0.1:%1").arg(service.HttpsPort());
  const QString http = QStringLiteral("127.0.0.1:%1").arg(service.HttpPort());
  write(QStringLiteral("GatewayHost"), https);
  write(QStringLiteral("PayPerUseSettingsHost"), http);
  write(QStringLiteral("PayPerUseDataHosts"), https);
  write(QStringLiteral("WebHost"), http);
  // Each course gets the same account, so DataUserA, DataUserB and DataUserC all hold dataUser
  // enciphered alike.
  for (const char* course : {"A", "B", "C"}) {
    write(QStringLiteral("DataUser") + course, enciphered(dataUser));
    write(QStringLiteral("DataPassword") + course, enciphered(dataPassword));
  }
  write(QStringLiteral("SettingsUrlNew"),
        enciphered(service.HttpUrl(kFlatSettingsNewPath).toEncoded()));
  write(QStringLiteral("SettingsUrlOld"),
        enciphered(service.HttpUrl(kFlatSettingsOldPath).toEncoded()));
  // With an empty authority file no write happens, so any TrustedAuthorities already in the store
  // stays as it was.
  if (!authorityFile.isEmpty()) write(QStringLiteral("TrustedAuthorities"), authorityFile);
}

}  // namespace standin
