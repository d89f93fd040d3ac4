// The stored-credential cipher: key from the integer table through HAVAL,
// AES-256-CFB8 through OpenSSL's EVP interface, Base64 around it.
#include "downloader/config/credential_cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <QByteArray>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "downloader/config/haval.h"

namespace pelmora {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
  // The deleter frees the context on every path out of RunCipher, thrown exceptions included.
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw std::runtime_error("EVP_CIPHER_CTX_new failed");
  return ctx;
}

std::string RunCipher(const EVP_CIPHER* cipher, const uint8_t* key, const uint8_t* iv,
                      std::string_view input, bool encrypt) {
  CipherContext ctx = NewContext();
  // The ECB caller passes a null iv, as that mode takes none.
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1) {
    throw std::runtime_error("EVP_CipherInit_ex failed");
  }
  // CFB8 needs no padding and keeps the output as long as the input, and the ECB call enciphers
  // exactly one 16-byte block.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  // This leaves room for whatever Update and Final write; the string is trimmed to the real count
  // below, so an empty input gives an empty result.
  std::string out(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int written = 0;
  int final_written = 0;
  auto* out_bytes = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), out_bytes, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out_bytes + written, &final_written) != 1) {
    // Failures throw rather than return nullopt, so a nullopt from DecryptText only ever means bad
    // Base64.
    throw std::runtime_error("AES failed");
  }
  out.resize(size_t(written + final_written));
  return out;
}

// Key and initial vector of one call, wiped when the call ends.
struct CallKey {
  // The key is unset until DeriveCallKey fills it; the destructor wipes it either way, also when
  // the derivation throws.
  std::array<uint8_t, 32> key;
  std::array<uint8_t, 16> iv{};
  ~CallKey() {
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(iv.data(), iv.size());
  }
};

void DeriveCallKey(const std::string& key_string, CallKey& call) {
  call.key = Haval256Pass5(key_string);
  const std::string zeros(16, '\0');
  // The IV is the AES-256-ECB encryption of one zero block under the call's key, so it changes
  // only with the key text, and the same text and selector always give the same cipher text.
  const std::string first = RunCipher(EVP_aes_256_ecb(), call.key.data(), nullptr, zeros, true);
  std::copy(first.begin(), first.end(), call.iv.begin());
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // fromRawData wraps the bytes without copying, and toBase64 builds its own array.
  return QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())).toBase64().toStdString();
}

std::optional<std::string> Base64Decode(std::string_view text) {
  // Qt's strict mode rejects foreign characters and misplaced padding but
  // takes text whose padding was left off; stored values always carry it.
  if (text.size() % 4 != 0) return std::nullopt;
  const QByteArray::FromBase64Result result =
      QByteArray::fromBase64Encoding(QByteArray::fromRawData(text.data(), qsizetype(text.size())),
                                     QByteArray::AbortOnBase64DecodingErrors);
  // The result converts to true only when decoding finished without an error.
  if (!result) return std::nullopt;
  return result.decoded.toStdString();
}

std::string Aes256Cfb8(const std::array<uint8_t, 32>& key, const std::array<uint8_t, 16>& iv,
                       std::string_view input, bool encrypt) {
  return RunCipher(EVP_aes_256_cfb8(), key.data(), iv.data(), input, encrypt);
}

std::string CredentialCipher::KeyString(int selector) const {
  // Selector 1 reads integers 0..15; every other value reads 16..31.
  const size_t first = selector == kSubscriberValues ? 0 : 16;
  std::string key;
  // The signed decimals are joined without a separator, so -3 followed by 45 gives "-345".
  for (size_t i = first; i < first + 16; ++i) key += std::to_string(key_integers_[i]);
  return key;
}

std::string CredentialCipher::EncryptText(std::string_view plain, int selector) const {
  CallKey call;
  // Key and IV are derived anew on each call and wiped when `call` goes out of scope.
  DeriveCallKey(KeyString(selector), call);
  return Base64Encode(Aes256Cfb8(call.key, call.iv, plain, true));
}

std::optional<std::string> CredentialCipher::DecryptText(std::string_view base64,
                                                         int selector) const {
  const std::optional<std::string> cipher_text = Base64Decode(base64);
  // Base64 is checked first, so invalid text costs no hashing.
  if (!cipher_text) return std::nullopt;
  CallKey call;
  DeriveCallKey(KeyString(selector), call);
  return Aes256Cfb8(call.key, call.iv, *cipher_text, false);
}

}  // namespace pelmora
