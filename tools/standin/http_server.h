// A small HTTP/1.1 server for the stand-in service: plain and TLS listeners on
// 127.0.0.1, keep-alive, request bodies by Content-Length, and responses that can
// be delivered badly on purpose (chunked, without a length, a slow trickle, a
// connection dropped mid-body, a header or trailer of any size) so the
// downloader's client can be tried against every way a real server
// misbehaves. It knows no routes: a Handler answers.
#pragma once

#include <QAtomicInt>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <functional>
#include <limits>
#include <memory>

#include "tools/standin/test_certificates.h"

namespace standin {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// A size that stands for "without end".
inline constexpr qint64 kEndless = std::numeric_limits<qint64>::max();

// The value of the first header called `name` (any case); empty when absent.
QByteArray HeaderValue(const HeaderList& headers, QByteArrayView name);

struct Request {
  QByteArray method;  // "GET", "POST", ...
  QByteArray target;  // as sent: path and query
  QByteArray path;    // target without the query
  HeaderList headers;
  QByteArray body;
  bool tls = false;  // came in on the HTTPS listener
};

// Holds answers until a test lets them go, so tests wait on events instead of
// on time. Open() may be called from any thread; a gate stays open.
class Gate : public QObject {
  Q_OBJECT
 public:
  bool IsOpen() const { return open_.loadAcquire() != 0; }
  void Open() {
    open_.storeRelease(1);
    emit opened();
  }

 signals:
  void opened();

 private:
  QAtomicInt open_ = 0;
};

// How a body goes out on the wire.
struct Delivery {
  enum class Framing { kContentLength, kChunked, kCloseDelimited };
  Framing framing = Framing::kContentLength;
  qint64 dropAfter = -1;  // >= 0: close the connection after this many body bytes
  int pieceBytes = 0;     // > 0: write the body in pieces of this size ...
  int pieceDelayMs = 0;   // ... pausing this long before each piece (a slow trickle)
  int headerDelayMs = 0;  // pause before the status line (a server that does not answer)
  // > 0: the connection's kernel send buffer, fixed at about this size (the
  // kernel's own sizing lets megabytes wait there on loopback), so that what
  // the server has sent is close to what the client has read.
  int sendBufferBytes = 0;
  // Close the connection after reading the request, without a byte of answer
  // (a kept-alive connection the server closed just as the request came).
  bool closeWithoutAnswer = false;
  // While this gate is closed the answer waits: before its status line, or
  // with `holdAfter` >= 0 after that many body bytes.
  std::shared_ptr<Gate> gate;
  qint64 holdAfter = -1;
  // > 0: the header is filled to this many bytes, from its first status line
  // to the blank line that ends it (kEndless: it never ends), with filler
  // fields after its own, or with interim answers (103) before its status
  // line when `interimFill` is set. A filler shorter than its shortest line
  // (a few dozen bytes) is left out.
  qint64 headerBytes = 0;
  bool interimFill = false;
  // A chunked body's trailer, after its last chunk: `trailer` (whole lines),
  // then filler fields until the trailer's lines come to `trailerBytes` in all
  // (kEndless: without end), then the blank line that ends it. Other framings
  // have no trailer.
  QByteArray trailer;
  qint64 trailerBytes = 0;
};

// A body too large to hold: `size` bytes, produced piece by piece by `read`
// (offset, length) -> exactly `length` bytes.
struct StreamedBody {
  qint64 size = 0;
  std::function<QByteArray(qint64 offset, qint64 length)> read;
};

struct Response {
  int status = 200;
  QByteArray reason;  // empty: the standard phrase of `status`
  HeaderList headers;
  QByteArray body;
  StreamedBody streamed;  // used instead of `body` when `streamed.read` is set
  Delivery delivery;
};

using Handler = std::function<Response(const Request&)>;

// The standard reason phrase of a status code ("OK", "Found", ...).
QByteArray ReasonPhrase(int status);

class HttpServer : public QObject {
  Q_OBJECT
 public:
  // `handler` runs on the thread of this object, once per request.
  explicit HttpServer(Handler handler, QObject* parent = nullptr);
  ~HttpServer() override;

  // Listens on 127.0.0.1: plain HTTP on `httpPort`, HTTPS with `certificates`
  // on `httpsPort` (0 = an ephemeral port). False with *error when either fails.
  bool Listen(quint16 httpPort, quint16 httpsPort, const TestCertificates& certificates,
              QString* error);
  quint16 HttpPort() const;
  quint16 HttpsPort() const;

 signals:
  // A client's connection ended, whichever side closed it, after `bytesSent`
  // bytes of answers had been handed to its socket: headers, bodies with
  // their framing, and trailers.
  void connectionClosed(qint64 bytesSent);

 private:
  class Listener;
  class Connection;
  void Accept(qintptr socketDescriptor, bool tls);

  Handler handler_;
  TestCertificates certificates_;
  Listener* http_ = nullptr;
  Listener* https_ = nullptr;
};

}  // namespace standin
