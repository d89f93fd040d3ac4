// The sign-in form, posted by the sign-in behind Connect and again by the
// purchase of every pay-per-use file.
#pragma once

#include <QByteArray>
#include <QList>

#include "downloader/config/pelmora_settings.h"
#include "downloader/config/provider_profiles.h"

namespace pelmora {

// "CRSYLW=0", "CRSPNK=NULL", then the profile's ID and password fields with
// gUserName and gPass (CP932).
QList<QByteArray> SignInFormLines(const CurrentProfile& profile, const PelmoraSettings& settings);

}  // namespace pelmora
