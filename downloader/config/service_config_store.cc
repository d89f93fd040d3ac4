// Reading the "Service" group over the shipped service configuration.
#include "downloader/config/service_config_store.h"

#include <QStringList>

namespace pelmora {
namespace {

// The key integers, or nullopt unless there are exactly 32 valid ones.
std::optional<KeyIntegers> ParseKeyIntegers(const QString& text) {
  // Empty parts are kept, so a trailing or doubled "," adds a part that either breaks the count of
  // 32 or fails toInt.
  const QStringList parts = text.split(',');
  KeyIntegers key{};
  if (parts.size() != int(key.size())) return std::nullopt;
  for (size_t i = 0; i < key.size(); ++i) {
    bool ok = false;
    // Surrounding spaces are trimmed; one entry that is not a decimal int rejects the whole table,
    // never part of it, and the shipped integers stay.
    key[i] = parts[int(i)].trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
  }
  return key;
}

// An absent key keeps the default; a key stored with an empty value replaces it with an empty
// string.
void Override(const SettingsStore& store, const char* key, std::string& value) {
  if (const auto stored = store.Read(kServiceSection, QLatin1String(key))) {
    value = stored->toStdString();
  }
}

}  // namespace

ServiceConfig LoadServiceConfig(const SettingsStore& store) {
  ServiceConfig config = ServiceConfig::Defaults();
  if (const auto stored = store.Read(kServiceSection, QStringLiteral("KeyIntegers"))) {
    if (const auto key = ParseKeyIntegers(*stored)) config.keyIntegers = *key;
  }
  Override(store, "GatewayHost", config.gatewayHost);
  constexpr const char* kUserKeys[] = {"DataUserA", "DataUserB", "DataUserC"};
  constexpr const char* kPasswordKeys[] = {"DataPasswordA", "DataPasswordB", "DataPasswordC"};
  // Index 0, 1, 2 pairs DataUserA with DataPasswordA and so on; each key is replaced on its own,
  // so a user can change while its password keeps the default.
  for (int course = 0; course < 3; ++course) {
    Override(store, kUserKeys[course], config.dataUsers[course]);
    Override(store, kPasswordKeys[course], config.dataPasswords[course]);
  }
  Override(store, "SettingsUrlOld", config.settingsUrlOld);
  Override(store, "SettingsUrlNew", config.settingsUrlNew);
  Override(store, "PayPerUseSettingsHost", config.payPerUseSettingsHost);
  Override(store, "PayPerUseDataHosts", config.payPerUseDataHosts);
  Override(store, "FlatRateDataHosts", config.flatRateDataHosts);
  Override(store, "WebHost", config.webHost);
  Override(store, "TrustedAuthorities", config.trustedAuthoritiesFile);
  return config;
}

}  // namespace pelmora
