// The downloader's settings: the values the main window holds from its
// creation to its closing, their defaults, and how they are read from and
// written to the settings store. Every value is stored as a string: integers
// in decimal, Booleans as "0" and "1". A missing value, or an integer or
// Boolean that does not parse as an integer, reads as its default; a Boolean
// is true for every integer but 0. The password and the prepaid-card value
// are stored enciphered (selector 1) and held in clear in memory.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "downloader/config/credential_cipher.h"
#include "downloader/config/settings_store.h"
#include "downloader/listing/data_kinds.h"

namespace pelmora {

// Plan (gJuryo) and course (gCourse) values.
constexpr int kNoPlan = -1;
constexpr int kFlatRate = 0;   // 定額制
constexpr int kPayPerUse = 1;  // 従量制
constexpr int kNoCourse = -1;

// The start page's button states (section "fraStart1.").
struct StartPageState {
  bool radAll = true;
  bool radSelect = false;
  std::array<bool, kDataKindCount> chk{};
};

struct PelmoraSettings {
  // Section frmRuvNavi: the window position; nullopt centres the window.
  std::optional<int> Top;
  std::optional<int> Left;
  // Section frmOption.
  int gJuryo = kNoPlan;
  int gCourse = kNoCourse;
  QString gUserName;
  QString gPass;
  QString gBitCash;  // four card fields joined by ";"
  std::array<QString, kDataKindCount> gDir;
  bool gNewData = true;
  bool gOverwrite = true;
  int gDateSeigen = 0;
  int gSyubetSyu = 0;
  int gSyubetSei = 0;
  bool gLatestSyu = true;
  bool gLatestSei = true;
  QString gRangeSei1;
  QString gRangeSei2;
  // Section "fraStart1.".
  StartPageState start;
};

// What the defaults depend on at run time.
struct SettingsDefaults {
  QString dataFolder;  // every gDir
  QString today;       // gRangeSei1 and gRangeSei2, in the user's short date format
};

PelmoraSettings LoadSettings(const SettingsStore& store, const CredentialCipher& cipher,
                             const SettingsDefaults& defaults);

// Writes every value, defaults included, so the store is complete after the
// first run. `height` is the window height (written, never read).
void SaveSettings(SettingsStore& store, const CredentialCipher& cipher,
                  const PelmoraSettings& settings, int top, int left, int height);

// The parse rules, shared with the service configuration.
int ReadInt(const SettingsStore& store, const QString& section, const QString& key, int fallback);
bool ReadBool(const SettingsStore& store, const QString& section, const QString& key,
              bool fallback);
QString ReadString(const SettingsStore& store, const QString& section, const QString& key,
                   const QString& fallback = {});

}  // namespace pelmora
