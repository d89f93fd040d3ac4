// The provider tables of the @nifty row and the choice of the current profile.
#include "downloader/config/provider_profiles.h"

namespace pelmora {
namespace {

// The course's path on the gateway: login page folder per course.
constexpr const char* kNiftyCoursePaths[kCourseCount] = {
    "/member/service/g-way/vantoro_a/m2-member/",
    "/member/service/g-way/vantoro_b/m3-member/",
    "/member/service/g-way/vantoro_c/m4-member/",
};

}  // namespace

ProviderTables InitProviderTables(const ServiceConfig& config) {
  ProviderTables tables;
  for (int course = 0; course < kCourseCount; ++course) {
    // Each course path ends in "/", so appending "index.html" names the member page in the same
    // folder.
    const std::string login = "https://" + config.gatewayHost + kNiftyCoursePaths[course];
    tables.LoginUrls[kNiftyProvider][course] = login;
    tables.MemberUrls[kNiftyProvider][course] = login + "index.html";
    tables.UserIdFields[kNiftyProvider][course] = "CRSRED";
    tables.PasswordFields[kNiftyProvider][course] = "CRSBLU";
    // The data account values are copied as stored, still enciphered; callers decipher them with
    // selector 2.
    tables.DataUsers[kNiftyProvider][course] = config.dataUsers[course];
    tables.DataPasswords[kNiftyProvider][course] = config.dataPasswords[course];
  }
  // The rows of the other providers stay empty strings.
  tables.SettingsUrlOld = config.settingsUrlOld;
  tables.SettingsUrlNew = config.settingsUrlNew;
  return tables;
}

CurrentProfile SelectProfile(const ProviderTables& tables, int provider, int gJuryo, int gCourse) {
  // Only the flat-rate plan (gJuryo 0) with a course in 0..2 picks its own column; gJuryo 1 with
  // gCourse 2, or gJuryo 0 with gCourse 3, both read column 0.
  const bool course_applies = gJuryo == 0 && gCourse >= 0 && gCourse < kCourseCount;
  const int course = course_applies ? gCourse : 0;
  // For any provider but kNiftyProvider every field comes back empty, since only that row is
  // filled.
  return CurrentProfile{
      tables.LoginUrls[provider][course],    tables.MemberUrls[provider][course],
      tables.UserIdFields[provider][course], tables.PasswordFields[provider][course],
      tables.DataUsers[provider][course],    tables.DataPasswords[provider][course],
  };
}

}  // namespace pelmora
