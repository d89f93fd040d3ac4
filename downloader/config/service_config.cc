// The shipped service configuration. The enciphered values were made once
// with EncryptText and selector 2 under the shipped key integers.
#include "downloader/config/service_config.h"

namespace pelmora {

// Sets every field except flatRateDataHosts and trustedAuthoritiesFile, which stay empty: the
// flat-rate settings URL's own host, and the system's authorities alone. The enciphered accounts
// and URLs below decipher only under exactly these 32 key integers.
ServiceConfig ServiceConfig::Defaults() {
  ServiceConfig config;
  config.keyIntegers = {
      2079447171,  -1475763662, 380533867,   961859262,  -1791599748, -721930570, -66171927,
      -537816993,  1337920386,  1224718081,  53230035,   1906533267,  1030709592, -1627913192,
      -1059980065, -1092226490, 1480854261,  268588308,  1135797877,  1571400376, -752095263,
      -617168351,  1817690263,  -10397205,   2027184234, 163015416,   -110787911, 1905360315,
      -2051704578, -1800027698, -1323434559, 1288271466};
  config.gatewayHost = "gateway.provider.example";
  config.dataUsers = {"gZC8sql3dcni", "gZC8sql3dcnh", "gZC8sql3dcng"};
  config.dataPasswords = {"g8AucdLt49zNMpvD", "g9Dz7htrq27m5L2E", "uq+aCEHq9PCsbkiT"};
  config.settingsUrlOld =
      "m0qMVpVs5Ok+cRGcyyVtVqzFlrxKvmjV4JyLwiLwunU6FpcxH0ZTcscce+0Syl+ZWH49zk9f0/IcQ+QmHJmZdw==";
  config.settingsUrlNew =
      "m0qMVpVs5Ok+cRGcyyVtVqzFlrxKvmjV4JyLwiLwunU6FpcxH0ZTcscce+0Syl+ZWH49zk9f0/IcQ+Qn3nwC8Q==";
  // The data hosts are set on their own even when they equal the settings host, since the one is
  // not derived from the other.
  config.payPerUseSettingsHost = "data.ruv-service.example";
  config.payPerUseDataHosts = "data.ruv-service.example";
  config.webHost = "www.ruv-service.example";
  return config;
}

}  // namespace pelmora
