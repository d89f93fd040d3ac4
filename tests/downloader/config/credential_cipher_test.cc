/*
 * Checks the credential cipher from its parts up: AES-256 in CFB8 mode against fixed vectors,
 * Base64 coding on good and malformed text, and the key string built from one half of 32 integers.
 * It then checks what the cipher gives for each selector: round trips and a fixed expected cipher
 * text. EncryptText yields Base64 text and DecryptText takes it back. The selector picks which
 * half of the key integers feeds the key.
 */
#include "downloader/config/credential_cipher.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "common/cp932.h"
#include "downloader/config/service_config.h"
#include "tests/support/param_names.h"

namespace {

using pelmora::CredentialCipher;
using pelmora::KeyIntegers;

// Takes two hex digits per byte, so a trailing odd digit is dropped: "abc" gives the one byte
// 0xab.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// The bytes fill a zeroed array from the front, so a shorter hex string leaves the tail zero.
template <size_t N>
std::array<uint8_t, N> ArrayFromHex(std::string_view hex) {
  const std::string bytes = FromHex(hex);
  std::array<uint8_t, N> out{};
  std::copy(bytes.begin(), bytes.end(), out.begin());
  return out;
}

// Fills the 32 key integers with 1, 2, ... 32, so each half's key string is easy to trace.
KeyIntegers OneToThirtyTwo() {
  KeyIntegers key;
  std::iota(key.begin(), key.end(), 1);
  return key;
}

TEST(Aes256Cfb8, MatchesPublishedVector) {
  // NIST SP 800-38A, F.3.17 / F.3.18 (CFB8-AES256).
  const auto key =
      ArrayFromHex<32>("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const auto iv = ArrayFromHex<16>("000102030405060708090a0b0c0d0e0f");
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d");
  const std::string cipher = FromHex("dc1f1a8520a64db55fcc8ac554844e889700");
  EXPECT_EQ(pelmora::Aes256Cfb8(key, iv, plain, true), cipher);
  EXPECT_EQ(pelmora::Aes256Cfb8(key, iv, cipher, false), plain);
}

struct Base64Case {
  const char* plain;
  const char* coded;
};

// Lets gtest name a failing case by its text and its Base64 form instead of raw bytes.
void PrintTo(const Base64Case& c, std::ostream* out) {
  *out << "\"" << c.plain << "\" as \"" << c.coded << "\"";
}
class Base64Vectors : public testing::TestWithParam<Base64Case> {};
INSTANTIATE_TEST_SUITE_P(
    Rfc4648, Base64Vectors,
    testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                    Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
                    Base64Case{"fooba", "Zm9vYmE="}, Base64Case{"foobar", "Zm9vYmFy"},
                    Base64Case{"\xff\xfe\xfd", "//79"}),
    [](const auto& info) { return test_support::NameForTest(info.param.plain); });

TEST_P(Base64Vectors, EncodesAndDecodes) {
  EXPECT_EQ(pelmora::Base64Encode(GetParam().plain), GetParam().coded);
  EXPECT_EQ(pelmora::Base64Decode(GetParam().coded), std::string(GetParam().plain));
}

class BadBase64 : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Rejected, BadBase64,
                         testing::Values("Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9",
                                         "Zm9*", "Z=g=", "Zm9v Zm9v"),
                         test_support::ByPrintedParam());

// Malformed Base64 must also make DecryptText give nothing, so bad input is refused before any
// deciphering.
TEST_P(BadBase64, DecodesToNothing) {
  EXPECT_EQ(pelmora::Base64Decode(GetParam()), std::nullopt);
  EXPECT_EQ(CredentialCipher(OneToThirtyTwo()).DecryptText(GetParam(), 1), std::nullopt);
}

// Selector 1 joins entries 0 to 15 as "1", "-7", "3" ... "16"; selector 2 starts at entry 16,
// whose lowest int value is written as -2147483647 - 1 because 2147483648 does not fit in an int.
TEST(CredentialCipher, KeyStringJoinsSignedDecimalsOfTheSelectedHalf) {
  KeyIntegers key = OneToThirtyTwo();
  key[1] = -7;
  key[16] = -2147483647 - 1;
  const CredentialCipher cipher(key);
  EXPECT_EQ(cipher.KeyString(1), "1-7345678910111213141516");
  EXPECT_EQ(cipher.KeyString(2), "-2147483648181920212223242526272829303132");
  EXPECT_EQ(cipher.KeyString(0), cipher.KeyString(2));  // any selector but 1 takes the last half
  EXPECT_EQ(cipher.KeyString(7), cipher.KeyString(2));
}

TEST(CredentialCipher, MatchesAnIndependentlyComputedCipherText) {
  // Worked out with the openssl command line: key = HAVAL-256/5 of the key
  // string "12345678910111213141516", IV = AES-256-ECB of a zero block under
  // that key, then AES-256-CFB8 of "secret".
  const CredentialCipher cipher(OneToThirtyTwo());
  // Six plain bytes come out as eight Base64 characters.
  EXPECT_EQ(cipher.EncryptText("secret", 1), "Dc4p/1Sx");
}

struct RoundTrip {
  std::string plain;
  int selector;
};

void PrintTo(const RoundTrip& c, std::ostream* out) {
  *out << "\"" << c.plain << "\" with selector " << c.selector;
}
class RoundTrips : public testing::TestWithParam<RoundTrip> {};
INSTANTIATE_TEST_SUITE_P(Texts, RoundTrips,
                         testing::Values(RoundTrip{"password", 1}, RoundTrip{"password", 2},
                                         RoundTrip{cp932::FromUtf8("パスワード１２３"), 1},
                                         RoundTrip{cp932::FromUtf8("競馬データ"), 2},
                                         RoundTrip{";;;", 1}, RoundTrip{std::string(300, 'z'), 1},
                                         RoundTrip{std::string(1, '\0'), 2}),
                         [](const auto& info) {
                           return test_support::NameForTest(info.param.plain) + "_selector" +
                                  std::to_string(info.param.selector);
                         });

TEST_P(RoundTrips, GivesTheTextBackOnlyWithTheSameSelector) {
  // Uses the shipped default key integers, so the round trips cover the key the program itself
  // uses.
  const CredentialCipher cipher(pelmora::ServiceConfig::Defaults().keyIntegers);
  const std::string& plain = GetParam().plain;
  const int selector = GetParam().selector;
  const std::string coded = cipher.EncryptText(plain, selector);

  // For "password", 8 bytes give (8 + 2) / 3 * 4 = 12 characters, padding included.
  EXPECT_EQ(coded.size(), (plain.size() + 2) / 3 * 4);  // CFB keeps the length
  // The cipher text must be more than the plain text in Base64.
  EXPECT_NE(pelmora::Base64Decode(coded), plain);
  EXPECT_EQ(cipher.DecryptText(coded, selector), plain);
  const int other = selector == 1 ? 2 : 1;
  // The other selector takes the other half of the key integers, so it derives another key and
  // deciphers to different bytes.
  EXPECT_NE(cipher.DecryptText(coded, other), plain);
  EXPECT_EQ(cipher.EncryptText(plain, selector), coded);  // deterministic, as stored values need
}

// An empty text gives an empty result in both directions and for either selector.
TEST(CredentialCipher, EmptyTextStaysEmpty) {
  const CredentialCipher cipher(OneToThirtyTwo());
  EXPECT_EQ(cipher.EncryptText("", 1), "");
  EXPECT_EQ(cipher.EncryptText("", 2), "");
  EXPECT_EQ(cipher.DecryptText("", 1), "");
}

TEST(CredentialCipher, OtherKeyIntegersGiveAnotherCipherText) {
  KeyIntegers key = OneToThirtyTwo();
  const std::string coded = CredentialCipher(key).EncryptText("password", 1);
  key[31] = 0;  // the last half does not take part in selector 1
  EXPECT_EQ(CredentialCipher(key).EncryptText("password", 1), coded);
  // Entry 15 is the last one in the first half, so changing it alters the selector-1 key and thus
  // the cipher text.
  key[15] = 17;
  EXPECT_NE(CredentialCipher(key).EncryptText("password", 1), coded);
}

}  // namespace
