// The system's authorities, read at most once while they can be read.
#include "downloader/net/transport/system_authorities.h"

#include <curl/curl.h>

#include <mutex>

#include "downloader/net/transport/trust_store.h"

namespace http {
namespace {

struct Loaded {
  std::mutex mutex;
  TrustStore store;
  int reads = 0;
};

// Freed at the program's exit, before OpenSSL's own clean-up (which was
// registered first, when libcurl was set up).
Loaded& Authorities() {
  static Loaded loaded;
  return loaded;
}

TrustStore ReadLibcurlDefaults() {
  CURL* easy = curl_easy_init();
  if (!easy) return nullptr;
  char* file = nullptr;
  char* folder = nullptr;
  const bool named = curl_easy_getinfo(easy, CURLINFO_CAINFO, &file) == CURLE_OK &&
                     curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder) == CURLE_OK;
  TrustStore store = named ? ReadAuthorities(file, folder) : nullptr;
  curl_easy_cleanup(easy);
  return store;
}

}  // namespace

X509_STORE* SystemAuthorities() {
  Loaded& loaded = Authorities();
  const std::lock_guard<std::mutex> lock(loaded.mutex);
  if (!loaded.store) {
    ++loaded.reads;
    loaded.store = ReadLibcurlDefaults();
  }
  return loaded.store.get();
}

int SystemAuthorityReads() {
  Loaded& loaded = Authorities();
  const std::lock_guard<std::mutex> lock(loaded.mutex);
  return loaded.reads;
}

}  // namespace http
