// What the main window shares with its pages and the sign-in for as long as
// the program runs: the settings, the service's configuration, the provider
// tables and current profile, what the sign-in found, the work folder, the
// cookie jar and the bounds of every request. TfrmRuvNavi holds it, reads it
// in at start-up and writes the settings out when it closes; the pages, the
// options dialog and the sign-in read and change it in place.
#pragma once

#include <QNetworkCookieJar>
#include <QString>
#include <memory>

#include "downloader/config/credential_cipher.h"
#include "downloader/config/pelmora_settings.h"
#include "downloader/config/provider_profiles.h"
#include "downloader/config/service_config.h"
#include "downloader/net/answer_limits.h"

namespace pelmora {

struct SessionState {
  PelmoraSettings settings;
  ServiceConfig serviceConfig;
  ProviderTables tables;
  CurrentProfile profile;
  int providerIndex = kNiftyProvider;
  // The pay-per-use sign-in found a member (true) or a guest.
  bool IsMember = false;
  // Made from the service configuration's keys when the settings are read;
  // deciphers the stored values and the tables' enciphered entries.
  std::unique_ptr<const CredentialCipher> cipher;
  // The user's application-data folder + "Pelmora/"; empty when there is none.
  QString workFolder;
  // Shared by every HTTP client of the program, so the gateway's session
  // cookie reaches the purchase. The main window owns it.
  QNetworkCookieJar* cookieJar = nullptr;
  // How long each kind of request may take, and how large a data file may
  // be (answer_limits.h).
  RequestBounds requestBounds;

  // The current profile from gJuryo and gCourse.
  void SelectProfile() {
    profile = pelmora::SelectProfile(tables, providerIndex, settings.gJuryo, settings.gCourse);
  }
};

}  // namespace pelmora
