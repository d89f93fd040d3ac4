/*
 * Checks LoadServiceConfig. Without a Service group in the store, every value keeps its
 * ServiceConfig default. Each key present in the group replaces only its own value. KeyIntegers
 * replaces the key only when it holds 32 comma-separated integers.
 */
#include "downloader/config/service_config_store.h"

#include <gtest/gtest.h>

#include "tests/downloader/settings_store_fake.h"
#include "tests/support/param_names.h"

namespace {

using pelmora::ServiceConfig;

TEST(ServiceConfigStore, DefaultsStayWithoutAServiceGroup) {
  const pelmora::MemorySettingsStore store;
  const ServiceConfig config = pelmora::LoadServiceConfig(store);
  const ServiceConfig defaults = ServiceConfig::Defaults();
  EXPECT_EQ(config.keyIntegers, defaults.keyIntegers);
  EXPECT_EQ(config.gatewayHost, defaults.gatewayHost);
  EXPECT_EQ(config.settingsUrlNew, defaults.settingsUrlNew);
  EXPECT_EQ(config.dataPasswords, defaults.dataPasswords);
  EXPECT_EQ(config.flatRateDataHosts, "");  // the settings file's own host
  EXPECT_EQ(config.trustedAuthoritiesFile, "");  // the system's authorities alone
}

TEST(ServiceConfigStore, ServiceGroupPointsTheProgramAtAStandIn) {
  pelmora::MemorySettingsStore store;
  QString key;
  // Builds -1,-2,…,-32 with no trailing comma, so the first and last entries can be checked by
  // index.
  for (int i = 1; i <= 32; ++i) key += QString::number(-i) + (i < 32 ? "," : "");
  store.Set("Service", "KeyIntegers", key);
  store.Set("Service", "GatewayHost", "127.0.0.1:4443");
  // Only user B and password C are set. The other entries of those lists keep their defaults, as
  // the check of user A shows.
  store.Set("Service", "DataUserB", "dXNlcg==");
  store.Set("Service", "DataPasswordC", "cGFzcw==");
  store.Set("Service", "SettingsUrlOld", "b2xk");
  store.Set("Service", "SettingsUrlNew", "bmV3");
  store.Set("Service", "PayPerUseSettingsHost", "127.0.0.1:8080");
  store.Set("Service", "WebHost", "127.0.0.1:8081");
  // Host lists are kept as the comma-separated text given, not split.
  store.Set("Service", "PayPerUseDataHosts", "127.0.0.1:8443,data2.example");
  store.Set("Service", "FlatRateDataHosts", "127.0.0.1:8080,data3.example");
  store.Set("Service", "TrustedAuthorities", "/tmp/standin-ca.pem");
  const ServiceConfig config = pelmora::LoadServiceConfig(store);
  EXPECT_EQ(config.keyIntegers[0], -1);
  EXPECT_EQ(config.keyIntegers[31], -32);
  EXPECT_EQ(config.gatewayHost, "127.0.0.1:4443");
  EXPECT_EQ(config.dataUsers[1], "dXNlcg==");
  EXPECT_EQ(config.dataUsers[0], ServiceConfig::Defaults().dataUsers[0]);
  EXPECT_EQ(config.dataPasswords[2], "cGFzcw==");
  EXPECT_EQ(config.settingsUrlOld, "b2xk");
  EXPECT_EQ(config.settingsUrlNew, "bmV3");
  EXPECT_EQ(config.payPerUseSettingsHost, "127.0.0.1:8080");
  EXPECT_EQ(config.webHost, "127.0.0.1:8081");
  EXPECT_EQ(config.payPerUseDataHosts, "127.0.0.1:8443,data2.example");
  EXPECT_EQ(config.flatRateDataHosts, "127.0.0.1:8080,data3.example");
  EXPECT_EQ(config.trustedAuthoritiesFile, "/tmp/standin-ca.pem");
}

class BadKeyIntegers : public testing::TestWithParam<const char*> {};
// Empty text, three integers, and 31 integers followed by a non-number are all rejected. Each
// leaves the whole shipped key in place.
INSTANTIATE_TEST_SUITE_P(Rejected, BadKeyIntegers,
                         testing::Values("", "1,2,3",
                                         "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,"
                                         "19,20,21,22,23,24,25,26,27,28,29,30,31,x"),
                         test_support::ByPrintedParam());

TEST_P(BadKeyIntegers, KeepTheShippedKey) {
  pelmora::MemorySettingsStore store;
  store.Set("Service", "KeyIntegers", GetParam());
  EXPECT_EQ(pelmora::LoadServiceConfig(store).keyIntegers, ServiceConfig::Defaults().keyIntegers);
}

}  // namespace
