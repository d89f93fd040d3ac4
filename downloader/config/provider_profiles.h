// Provider tables and the current profile: what the sign-in, the listing and
// the purchase send depends on the access provider and the course (login
// page, member page, the names of the two sign-in form fields, the data
// server's account). Only the @nifty row is filled; the program never selects
// another provider.
#pragma once

#include <array>
#include <string>

#include "downloader/config/service_config.h"

namespace pelmora {

constexpr int kProviderCount = 8;
constexpr int kCourseCount = 3;  // 0, 1, 2 = A, B, C
constexpr int kNiftyProvider = 1;

// Indexed [provider][course].
using ProviderTable = std::array<std::array<std::string, kCourseCount>, kProviderCount>;

struct ProviderTables {
  ProviderTable LoginUrls;
  ProviderTable MemberUrls;
  ProviderTable UserIdFields;
  ProviderTable PasswordFields;
  ProviderTable DataUsers;      // enciphered, selector 2
  ProviderTable DataPasswords;  // enciphered, selector 2
  std::string SettingsUrlOld;   // enciphered, selector 2
  std::string SettingsUrlNew;   // enciphered, selector 2
};

struct CurrentProfile {
  std::string CurLoginUrl;
  std::string CurMemberUrl;
  std::string CurUserIdField;
  std::string CurPasswordField;
  std::string CurDataUser;      // enciphered, selector 2
  std::string CurDataPassword;  // enciphered, selector 2
};

// Fills the tables from the configuration; reads nothing else.
ProviderTables InitProviderTables(const ServiceConfig& config);

// The row of (provider, gCourse) for the flat-rate plan (gJuryo 0) with a
// course chosen, else (provider, 0): pay per use and "no course" use the
// first column. A course outside 0..2 (a hand-edited setting) also takes the
// first column rather than reading past the table.
// REQUIRES: 0 <= provider < kProviderCount.
CurrentProfile SelectProfile(const ProviderTables& tables, int provider, int gJuryo, int gCourse);

}  // namespace pelmora
