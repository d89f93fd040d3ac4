// Where the data server's account may go: the flat-rate data hosts of the
// configuration, by default the settings file's own host.
#include "downloader/net/credential_hosts.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the configured FlatRateDataHosts, the URL the settings file came from, a
// data URL, and whether MayOfferDataAccount should allow the account there.
struct DataHostCase {
  const char* name;
  const char* configured;   // FlatRateDataHosts; "" for none
  const char* settingsUrl;  // where the settings file comes from
  const char* url;          // a data file the settings file names
  bool offered;
};

// Lets gtest show a failing row by its name and data URL instead of its raw bytes.
void PrintTo(const DataHostCase& c, std::ostream* out) { *out << c.name << " " << c.url; }

class DataAccountHostTable : public ::testing::TestWithParam<DataHostCase> {};

// Starts from Defaults with only flatRateDataHosts replaced, so the host list comes from the row's
// two inputs alone. FlatRateDataHosts builds that list once and MayOfferDataAccount checks the
// data URL against it.
TEST_P(DataAccountHostTable, OnlyToTheDataHosts) {
  pelmora::ServiceConfig config = pelmora::ServiceConfig::Defaults();
  config.flatRateDataHosts = GetParam().configured;
  const QList<QByteArray> hosts =
      pelmora::FlatRateDataHosts(config, QUrl(QString::fromLatin1(GetParam().settingsUrl)));
  EXPECT_EQ(pelmora::MayOfferDataAccount(QUrl(QString::fromLatin1(GetParam().url)), hosts),
            GetParam().offered);
}

constexpr char kSettings[] = "http://data.example/settei/rn3/settei.txt";
constexpr char kSettingsWithPort[] = "http://127.0.0.1:8080/settei/rn3/settei.txt";

// The rows show how matching works. The host matches in any case, and an explicit :80 counts as
// http's default port. https to the same host is allowed. Another port, a longer host ending in
// the name, any user info, another scheme, a missing host, or an empty settings URL are all
// refused. A comma-separated configured list replaces the settings host rather than adding to it.
INSTANTIATE_TEST_SUITE_P(
    Urls, DataAccountHostTable,
    ::testing::Values(
        DataHostCase{"SettingsHost", "", kSettings, "http://data.example/rn3/a/f.lzh", true},
        DataHostCase{"SettingsHostAnyCase", "", kSettings, "http://DATA.Example:80/f.lzh", true},
        DataHostCase{"SettingsHostOverHttps", "", kSettings, "https://data.example/f.lzh", true},
        DataHostCase{"SettingsHostOtherPort", "", kSettings, "http://data.example:8080/f", false},
        DataHostCase{"OtherHost", "", kSettings, "http://evil.example/f.lzh", false},
        DataHostCase{"Suffix", "", kSettings, "http://data.example.evil.example/f", false},
        DataHostCase{"UserInfo", "", kSettings, "http://user@data.example/f.lzh", false},
        DataHostCase{"UserInfoBeforeOtherHost", "", kSettings,
                     "http://data.example@evil.example/f.lzh", false},
        DataHostCase{"OtherScheme", "", kSettings, "ftp://data.example/f.lzh", false},
        DataHostCase{"NoHost", "", kSettings, "http:///f.lzh", false},
        DataHostCase{"SettingsPort", "", kSettingsWithPort, "http://127.0.0.1:8080/f", true},
        DataHostCase{"SettingsPortOnly", "", kSettingsWithPort, "http://127.0.0.1/f", false},
        DataHostCase{"SettingsHostIpv6", "", "http://[::1]:8080/s.txt", "http://[::1]:8080/f",
                     true},
        DataHostCase{"NoSettingsUrl", "", "", "http://data.example/f.lzh", false},
        DataHostCase{"ConfiguredHost", "data1.example, Data2.example:8080", kSettings,
                     "http://data2.example:8080/f.lzh", true},
        DataHostCase{"ConfiguredHostsReplaceTheSettingsHost", "data1.example", kSettings,
                     "http://data.example/f.lzh", false}),
    [](const ::testing::TestParamInfo<DataHostCase>& info) {
      // The row's name becomes the test name, so every name must be unique and made only of
      // characters gtest accepts.
      return std::string(info.param.name);
    });

}  // namespace
