/*
 * Checks how InitProviderTables builds login and member URL tables from a service config, and how
 * SelectProfile picks one column from a plan and a course. Also checks that the shipped enciphered
 * values decipher with selector 2 under the shipped key. The test config swaps in a numeric
 * gateway host and readable user and password lists, so the expected URLs and names can be written
 * out.
 */
#include "downloader/config/provider_profiles.h"

#include <gtest/gtest.h>

#include "downloader/config/credential_cipher.h"
#include "tests/support/param_names.h"

namespace {

using pelmora::CurrentProfile;
using pelmora::ProviderTables;
using pelmora::ServiceConfig;

// Readable user and password lists whose last letter gives the column: A, B, C for 0, 1, 2.
ServiceConfig StandInConfig() {
  ServiceConfig config = ServiceConfig::Defaults();
  config.gatewayHost = "127.0.0.1:8443";
  config.dataUsers = {"userA", "userB", "userC"};
  config.dataPasswords = {"passA", "passB", "passC"};
  config.settingsUrlOld = "old";
  config.settingsUrlNew = "new";
  return config;
}

TEST(ProviderTables, NiftyRowIsBuiltFromTheGatewayHost) {
  const ProviderTables tables = pelmora::InitProviderTables(StandInConfig());
  const int nifty = pelmora::kNiftyProvider;
  // The gateway host is placed into an https URL for each column, and the columns differ only in
  // their path. The member URL appends index.html to the login URL.
  EXPECT_EQ(tables.LoginUrls[nifty][0],
            "https://127.0.0.1:8443/member/service/g-way/vantoro_a/m2-member/");
  EXPECT_EQ(tables.LoginUrls[nifty][1],
            "https://127.0.0.1:8443/member/service/g-way/vantoro_b/m3-member/");
  EXPECT_EQ(tables.MemberUrls[nifty][2],
            "https://127.0.0.1:8443/member/service/g-way/vantoro_c/m4-member/index.html");
  EXPECT_EQ(tables.SettingsUrlOld, "old");
  EXPECT_EQ(tables.SettingsUrlNew, "new");
  // Only the gateway provider's row is filled; the other rows stay empty.
  EXPECT_TRUE(tables.LoginUrls[0][0].empty());  // other providers are never selected
}

struct ProfileCase {
  int juryo;
  int course;
  int expected_column;
};

void PrintTo(const ProfileCase& c, std::ostream* out) {
  *out << "plan " << c.juryo << " course " << c.course;
}
class SelectProfileCases : public testing::TestWithParam<ProfileCase> {};

// Plan 0 uses the course as the column for courses 0 to 2. Plan 1, no plan, no course yet and an
// out-of-range course all give column 0.
INSTANTIATE_TEST_SUITE_P(PlansAndCourses, SelectProfileCases,
                         testing::Values(ProfileCase{0, 0, 0}, ProfileCase{0, 1, 1},
                                         ProfileCase{0, 2, 2},
                                         ProfileCase{0, -1, 0},  // flat rate, no course yet
                                         ProfileCase{1, 0, 0},
                                         ProfileCase{1, 2, 0},   // pay per use: always column 0
                                         ProfileCase{-1, 2, 0},  // no plan
                                         ProfileCase{0, 3, 0}, ProfileCase{0, 99, 0}),
                         [](const auto& info) {
                           return "Plan" + test_support::NameForTest(info.param.juryo) + "Course" +
                                  test_support::NameForTest(info.param.course);
                         });  // hand-edited course

TEST_P(SelectProfileCases, TakesTheColumnOfThePlanAndCourse) {
  const ProviderTables tables = pelmora::InitProviderTables(StandInConfig());
  const CurrentProfile profile =
      pelmora::SelectProfile(tables, pelmora::kNiftyProvider, GetParam().juryo, GetParam().course);
  // Turns the expected column into the suffix letter of the user and password, so 0 gives A.
  const char letter = char('A' + GetParam().expected_column);
  EXPECT_EQ(profile.CurLoginUrl,
            tables.LoginUrls[pelmora::kNiftyProvider][GetParam().expected_column]);
  EXPECT_EQ(profile.CurMemberUrl, profile.CurLoginUrl + "index.html");
  // The form field names are the same in every column.
  EXPECT_EQ(profile.CurUserIdField, "CRSRED");
  EXPECT_EQ(profile.CurPasswordField, "CRSBLU");
  EXPECT_EQ(profile.CurDataUser, std::string("user") + letter);
  EXPECT_EQ(profile.CurDataPassword, std::string("pass") + letter);
}

TEST(ServiceConfigDefaults, EncipheredValuesDecipherUnderTheShippedKey) {
  const ServiceConfig config = ServiceConfig::Defaults();
  const pelmora::CredentialCipher cipher(config.keyIntegers);
  // The shipped values decipher with selector 2, unlike the stored password, which uses 1.
  EXPECT_EQ(cipher.DecryptText(config.dataUsers[0], 2), "ruvdata_a");
  EXPECT_EQ(cipher.DecryptText(config.dataUsers[2], 2), "ruvdata_c");
  EXPECT_EQ(cipher.DecryptText(config.dataPasswords[1], 2), "pxq2abhwIR82");
  EXPECT_EQ(cipher.DecryptText(config.settingsUrlNew, 2),
            "http://www.ruv-service.example/redevazudu/settei/teigaku_rn3.txt");
  EXPECT_EQ(cipher.DecryptText(config.settingsUrlOld, 2),
            "http://www.ruv-service.example/redevazudu/settei/teigaku_rn2.txt");
}

}  // namespace
