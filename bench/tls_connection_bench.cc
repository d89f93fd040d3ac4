// Milliseconds per new TLS connection to the stand-in (on a thread of this
// process) through the downloader's client, beside the floor: the same
// request by libcurl alone, its certificate store loaded once before the
// loop and handed to each connection. Both run in the same iteration.
//
// Every answer closes its connection, so each request opens a new one. The
// client runs with the stand-in's authority configured (the answer arrives)
// and without it (the connection is refused at the certificate, after the
// same handshake); the floor's store holds the system's authorities and, in
// the first case, the stand-in's. `new_session`: a new client for every
// request (the first connection of a session) or one client throughout (a
// session's next connection).
//
// Single iterations swing with the machine's load, so every iteration's pair
// is kept and the median and minimum of each figure are reported.
//
//   build-release/bench/tls_connection_bench
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <openssl/ssl.h>

#include <QElapsedTimer>
#include <QNetworkCookieJar>
#include <memory>

#include "bench/curl_bench_main.h"
#include "bench/ratio_reporter.h"
#include "downloader/net/http_client.h"
#include "downloader/net/transport/system_authorities.h"
#include "downloader/net/transport/trust_store.h"
#include "tools/standin/standin.h"

namespace {

// The system's authorities, read as the client reads them, and `authority`
// when given, in a store of the peer's own: what libcurl would load for a
// connection, loaded once.
http::TrustStore LoadedStore(const QSslCertificate* authority) {
  QList<QByteArray> added;
  if (authority) added.append(authority->toDer());
  return http::CopyWithAuthorities(http::SystemAuthorities(), added);
}

CURLcode UseStore(CURL*, void* sslContext, void* store) {
  SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<X509_STORE*>(store));
  return CURLE_OK;
}

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// One GET by libcurl alone on a new connection; its result code.
CURLcode PeerGet(const QUrl& url, X509_STORE* store) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.toEncoded().constData());
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &UseStore);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, store);
  const CURLcode result = curl_easy_perform(easy);
  curl_easy_cleanup(easy);
  return result;
}

constexpr char kPath[] = "/tls-bench.txt";

// state.range(0): the client trusts the stand-in's authority;
// state.range(1): a new client (session) for every request.
void BM_NewTlsConnection(benchmark::State& state) {
  const bool trusting = state.range(0) != 0;
  const bool newSession = state.range(1) != 0;
  state.SetLabel(trusting ? "answered" : "refused at the certificate");
  standin::StandIn standin;
  if (!standin.ok()) return state.SkipWithError(standin.error().toStdString().c_str());
  standin->SetFile(kPath, "x");
  standin->SetBehaviour(kPath,
                        {.delivery = {.framing = standin::Delivery::Framing::kCloseDelimited}});
  const QUrl url = standin->HttpsUrl(kPath);
  const QSslCertificate authority = standin->Authority();
  const http::TrustStore loaded = LoadedStore(trusting ? &authority : nullptr);
  if (!loaded) return state.SkipWithError("cannot load the system's authorities");

  QObject jarOwner;
  auto* jar = new QNetworkCookieJar(&jarOwner);
  const auto newClient = [&] {
    auto client = std::make_unique<http::HttpClient>(jar);
    if (trusting) client->SetCaCertificates({authority});
    return client;
  };
  std::unique_ptr<http::HttpClient> client = newClient();
  // The program's first connection may read what later ones reuse.
  QByteArray body;
  client->Get(url, &body);

  bench_support::PairedFigures milliseconds;
  for (auto _ : state) {
    if (newSession) client = newClient();
    QElapsedTimer timer;
    timer.start();
    const bool answered = client->Get(url, &body);
    const double clientTime = double(timer.nsecsElapsed()) / 1e6;
    if (answered != trusting)
      return state.SkipWithError(client->LastResponse().errorText.toStdString().c_str());

    timer.restart();
    const CURLcode result = PeerGet(url, loaded.get());
    const double peerTime = double(timer.nsecsElapsed()) / 1e6;
    if ((result == CURLE_OK) != trusting) return state.SkipWithError(curl_easy_strerror(result));

    milliseconds.Add(clientTime, peerTime);
  }
  milliseconds.Report(state, "client_ms", "loaded_store_ms");
}

BENCHMARK(BM_NewTlsConnection)
    ->ArgNames({"authority", "new_session"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench_support::RunCurlBenchmarks(argc, argv); }
