// Where the downloader finds the data service and the provider's gateway, and
// the key table of the stored-credential cipher. Users run with the defaults;
// tests and a local stand-in service override them through the settings
// store's "Service" group (see settings_store.h) to point at 127.0.0.1.
#pragma once

#include <array>
#include <string>

#include "downloader/config/credential_cipher.h"

namespace pelmora {

struct ServiceConfig {
  // The cipher's 32 key integers; stored values enciphered under other
  // integers no longer decipher when these change.
  KeyIntegers keyIntegers;
  // Host (and optional ":port") of the provider's content gateway: sign-in
  // pages and the purchase CGI.
  std::string gatewayHost;
  // The data server's account per course A, B, C: Base64 of EncryptText with
  // selector 2.
  std::array<std::string, 3> dataUsers;
  std::array<std::string, 3> dataPasswords;
  // The flat-rate settings-file URLs of the old (RN2) and new (RN3) format,
  // enciphered like the account.
  std::string settingsUrlOld;
  std::string settingsUrlNew;
  // Host (and optional ":port") serving the pay-per-use settings file.
  std::string payPerUseSettingsHost;
  // Hosts (each with an optional ":port", separated by ",") serving the
  // pay-per-use data files, which are bought with the subscriber's account.
  // A setting of its own: the settings file's host does not imply it.
  std::string payPerUseDataHosts;
  // Hosts (each with an optional ":port", separated by ",") serving the
  // flat-rate data files: the only hosts the data server's account goes to
  // for a file the settings file names, since that file comes over plain
  // http. Empty: the host (and port) of the flat-rate settings file's URL.
  std::string flatRateDataHosts;
  // Host (and optional ":port") of the service's web server (banner file).
  std::string webHost;
  // A file of certificate authorities (PEM) that the program trusts besides
  // the system's: a local stand-in service's. Empty: the system's alone.
  std::string trustedAuthoritiesFile;

  // The values the program ships with.
  static ServiceConfig Defaults();
};

}  // namespace pelmora
