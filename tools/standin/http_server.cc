// The stand-in's HTTP/1.1 wire protocol: request parsing and paced responses.
#include "tools/standin/http_server.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <algorithm>

namespace standin {
namespace {

// A buffered head still without its blank line past this size is refused with 431.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
// A Content-Length above 16 MiB is refused with 413 before any of the body is read.
constexpr qint64 kMaxBodyBytes = 16 * 1024 * 1024;
// Write size for header and trailer parts, and for the body unless the delivery sets pieceBytes.
constexpr int kDefaultPieceBytes = 64 * 1024;
// Writing stops while more than this many bytes wait unsent, and resumes on the socket's written
// signals.
constexpr qint64 kHighWaterBytes = 256 * 1024;

// The reader captures its own copy of the bytes, so the body outlives the caller's array.
StreamedBody Fixed(const QByteArray& bytes) {
  return {bytes.size(),
          [bytes](qint64 offset, qint64 length) { return bytes.mid(offset, length); }};
}

// A filler field of exactly `length` bytes (at least kShortestField).
constexpr qint64 kShortestField = 10;
// "X-Fill: " plus the line end is 10 bytes, so length 10 gives an empty value and length 64 gives
// 54 'a's.
QByteArray FillerField(qint64 length) {
  return "X-Fill: " + QByteArray(length - kShortestField, 'a') + "\r\n";
}

// An interim answer with one filler field, exactly `length` bytes (at least
// kShortestInterim).
constexpr QByteArrayView kInterimStatus = "HTTP/1.1 103 Early Hints\r\n";
// The status line is 26 bytes. Adding a shortest field and the closing blank line makes 38.
constexpr qint64 kShortestInterim = kInterimStatus.size() + kShortestField + 2;
QByteArray FillerInterim(qint64 length) {
  return kInterimStatus.toByteArray() + FillerField(length - kInterimStatus.size() - 2) + "\r\n";
}

// `size` bytes of whole units made by `unit` (kEndless: without end), each
// `unitBytes` long but the last, which takes the rest; none when `size` is
// shorter than `shortest`.
StreamedBody Filler(qint64 size, qint64 unitBytes, qint64 shortest,
                    QByteArray (*unit)(qint64 length)) {
  // Too short to hold even one unit, so nothing is sent and the answer is shorter than asked.
  if (size < shortest) return {};
  const QByteArray regular = unit(unitBytes);
  // All units but the last are regular. The last takes the remainder plus one unit: size 200 with
  // 64-byte units gives regularEnd 128 and a last unit of 72 bytes. Below one unit, the whole size
  // is the last unit.
  const qint64 regularEnd =
      size == kEndless ? kEndless : std::max<qint64>(0, size / unitBytes - 1) * unitBytes;
  const QByteArray last = size == kEndless ? QByteArray() : unit(size - regularEnd);
  return {size, [regular, regularEnd, last](qint64 offset, qint64 length) {
            QByteArray bytes;
            bytes.reserve(length);
            while (length > 0) {
              // Offsets in the regular run repeat the one regular unit by modulo. A read that
              // crosses regularEnd is split, and the rest comes from `last`.
              const bool inRegular = offset < regularEnd;
              const QByteArray& from = inRegular ? regular : last;
              const qint64 at = inRegular ? offset % regular.size() : offset - regularEnd;
              // A single step never runs past the end of the current unit.
              qint64 take = std::min(length, from.size() - at);
              if (inRegular) take = std::min(take, regularEnd - offset);
              bytes += from.mid(at, take);
              offset += take;
              length -= take;
            }
            return bytes;
          }};
}

StreamedBody FillerFields(qint64 size) { return Filler(size, 64, kShortestField, FillerField); }

StreamedBody FillerInterims(qint64 size) {
  return Filler(size, 128, kShortestInterim, FillerInterim);
}

}  // namespace

// Returns the first match, ignoring case. A missing header and an empty value both give an empty
// array.
QByteArray HeaderValue(const HeaderList& headers, QByteArrayView name) {
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

// Used for the status line when a response has no reason of its own, and as the body of refusals.
// Any other status reads "Unknown".
QByteArray ReasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 303:
      return "See Other";
    case 307:
      return "Temporary Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Authorization Required";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 407:
      return "Proxy Authentication Required";
    case 411:
      return "Length Required";
    case 413:
      return "Payload Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Unknown";
  }
}

class HttpServer::Listener : public QTcpServer {
 public:
  Listener(HttpServer* server, bool tls) : QTcpServer(server), server_(server), tls_(tls) {}

 protected:
  // The listener builds no socket itself; the server makes a plain or TLS socket from the
  // descriptor.
  void incomingConnection(qintptr socketDescriptor) override {
    server_->Accept(socketDescriptor, tls_);
  }

 private:
  HttpServer* server_;
  bool tls_;
};

// One client connection: reads requests one after another (keep-alive) and
// writes each answer in pieces, paced by the socket's write buffer and the
// response's delivery.
class HttpServer::Connection : public QObject {
 public:
  // Parented to the socket, so the Connection is deleted together with it after disconnect.
  Connection(HttpServer* server, QTcpSocket* socket, const Handler& handler, bool tls)
      : QObject(socket), socket_(socket), handler_(handler), tls_(tls) {
    connect(socket_, &QTcpSocket::readyRead, this, &Connection::OnReadyRead);
    // Both plain and encrypted write progress resume sending, so pacing works over TLS too.
    connect(socket_, &QTcpSocket::bytesWritten, this, &Connection::SendMore);
    if (auto* tls_socket = qobject_cast<QSslSocket*>(socket_))
      connect(tls_socket, &QSslSocket::encryptedBytesWritten, this, &Connection::SendMore);
    // Reports the total bytes handed to the socket over every answer on the connection.
    connect(socket_, &QTcpSocket::disconnected, server,
            [this, server] { emit server->connectionClosed(bytesWritten_); });
    connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
  }

 private:
  // While an answer is going out, requests only pile up in the buffer. Finish parses the next one.
  void OnReadyRead() {
    buffer_ += socket_->readAll();
    if (!responding_) TakeRequest();
  }

  // Parses one whole request from the buffer, if there is one, and answers it.
  void TakeRequest() {
    // Until this blank line arrives, only the buffered size is checked. The head is parsed again
    // from the start when more data comes.
    const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
    if (headEnd < 0) {
      if (buffer_.size() > kMaxHeadBytes) Refuse(431);
      return;
    }
    // Lines are split on '\n' and then trimmed, so a trailing '\r' is dropped.
    const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // Needs exactly three space-separated parts; a doubled space makes an empty part and a 400.
    if (requestLine.size() != 3) return Refuse(400);
    Request request;
    request.method = requestLine[0];
    request.target = requestLine[1];
    const qsizetype query = request.target.indexOf('?');
    // The path drops the query, while target keeps it.
    request.path = query < 0 ? request.target : request.target.left(query);
    request.tls = tls_;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const qsizetype colon = line.indexOf(':');
      // A header line with no colon, or with nothing before it, is refused.
      if (colon <= 0) return Refuse(400);
      request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // Bodies are read only by Content-Length, so any Transfer-Encoding gets 411.
    if (!HeaderValue(request.headers, "Transfer-Encoding").isEmpty()) return Refuse(411);
    bool lengthOk = true;
    const QByteArray lengthText = HeaderValue(request.headers, "Content-Length");
    const qint64 length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&lengthOk);
    if (!lengthOk || length < 0) return Refuse(400);
    if (length > kMaxBodyBytes) return Refuse(413);
    // The head is complete but the body is not. Nothing is removed, so the whole request is parsed
    // again later.
    if (buffer_.size() < headEnd + 4 + length) return;  // body still coming
    request.body = buffer_.mid(headEnd + 4, length);
    // Removes this request, so a pipelined next one starts the buffer.
    buffer_.remove(0, headEnd + 4 + length);
    closeAfter_ =
        HeaderValue(request.headers, "Connection").compare("close", Qt::CaseInsensitive) == 0;
    // The handler runs synchronously, on this connection's thread, before any byte of the answer
    // is written.
    Respond(handler_(request));
  }

  void Refuse(int status) {
    closeAfter_ = true;
    // The rest of the buffer cannot be framed after a bad head, so it is dropped and the
    // connection closes after the answer.
    buffer_.clear();
    Response response;
    response.status = status;
    response.body = ReasonPhrase(status);
    Respond(response);
  }

  void Respond(Response response) {
    responding_ = true;
    response_ = std::move(response);
    if (!response_.streamed.read) response_.streamed = Fixed(response_.body);
    sent_ = 0;
    const Delivery& delivery = response_.delivery;
    // Disconnects without writing a single byte.
    if (delivery.closeWithoutAnswer) return Drop();
    if (delivery.sendBufferBytes > 0)
      socket_->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption,
                               delivery.sendBufferBytes);
    if (delivery.framing == Delivery::Framing::kCloseDelimited) closeAfter_ = true;
    head_ = {};
    tail_ = {};
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response_.status) + ' ' +
        (response_.reason.isEmpty() ? ReasonPhrase(response_.status) : response_.reason) + "\r\n";
    for (const auto& [name, value] : response_.headers) head += name + ": " + value + "\r\n";
    switch (delivery.framing) {
      case Delivery::Framing::kContentLength:
        // The length comes from the streamed size, which may differ from the `body` field when a
        // reader is set.
        head += "Content-Length: " + QByteArray::number(response_.streamed.size) + "\r\n";
        break;
      case Delivery::Framing::kChunked:
        head += "Transfer-Encoding: chunked\r\n";
        break;
      case Delivery::Framing::kCloseDelimited:
        break;
    }
    if (closeAfter_) head += "Connection: close\r\n";
    // headerBytes counts the whole head, including the final blank line. Headers of 150 bytes with
    // headerBytes 1000 leave 848 bytes of filler.
    const qint64 fill = delivery.headerBytes == kEndless
                            ? kEndless
                            : delivery.headerBytes - (head.size() + 2);  // with the blank line
    // Interim answers go before the real status line; filler fields go between the real headers
    // and the blank line.
    if (delivery.headerBytes > 0 && delivery.interimFill) head_.parts.append(FillerInterims(fill));
    head_.parts.append(Fixed(head));
    if (delivery.headerBytes > 0 && !delivery.interimFill) head_.parts.append(FillerFields(fill));
    head_.parts.append(Fixed("\r\n"));
    if (delivery.framing == Delivery::Framing::kChunked) {
      // The trailer is followed by optional filler fields, then the closing blank line.
      // trailerBytes counts the trailer and filler, not "0\r\n" or that line.
      tail_.parts.append(Fixed("0\r\n" + delivery.trailer));
      if (delivery.trailerBytes > 0) {
        const qint64 trailerFill = delivery.trailerBytes == kEndless
                                       ? kEndless
                                       : delivery.trailerBytes - delivery.trailer.size();
        tail_.parts.append(FillerFields(trailerFill));
      }
      tail_.parts.append(Fixed("\r\n"));
    }
    // A negative holdAfter holds the whole answer, head included, while the gate is closed.
    if (delivery.holdAfter < 0 && WaitForGate([this] { SendMore(); })) return;
    if (delivery.headerDelayMs > 0) {
      paused_ = true;
      QTimer::singleShot(delivery.headerDelayMs, this, [this] {
        paused_ = false;
        SendMore();
      });
    } else {
      SendMore();
    }
  }

  // Parts of an answer sent as they stand, and how far they have gone out.
  struct Parts {
    QList<StreamedBody> parts;
    qsizetype index = 0;
    qint64 sent = 0;  // of parts[index]
  };

  // Writes the next pieces of `out` while the socket's buffer is low; true
  // once all of it is written.
  bool SendParts(Parts& out) {
    // Moving to the next part resets `sent`, so a return mid-part resumes at the same byte on the
    // next call.
    for (; out.index < out.parts.size(); ++out.index, out.sent = 0) {
      const StreamedBody& part = out.parts[out.index];
      while (out.sent < part.size) {
        if (Unsent() > kHighWaterBytes) return false;
        const qint64 length = std::min<qint64>(kDefaultPieceBytes, part.size - out.sent);
        Write(part.read(out.sent, length));
        out.sent += length;
      }
    }
    return true;
  }

  // Counts bytes handed to the socket, not bytes that reached the peer.
  void Write(const QByteArray& data) {
    socket_->write(data);
    bytesWritten_ += data.size();
  }

  // Writes the next pieces of the answer (header, body, trailer) while the
  // socket's buffer is low; runs again on every bytesWritten until the answer
  // is out.
  void SendMore() {
    // paused_ keeps written signals from sending during a timer or a gate wait.
    if (!responding_ || paused_) return;
    // The body waits until every head part is written.
    if (!SendParts(head_)) return;
    const Delivery& delivery = response_.delivery;
    const qint64 size = response_.streamed.size;
    const int piece = delivery.pieceBytes > 0 ? delivery.pieceBytes : kDefaultPieceBytes;
    while (sent_ < size) {
      if (delivery.dropAfter >= 0 && sent_ >= delivery.dropAfter) return Drop();
      // Once the gate is open, WaitForGate returns false, so sending continues past holdAfter.
      if (delivery.holdAfter >= 0 && sent_ >= delivery.holdAfter &&
          WaitForGate([this] { SendMore(); }))
        return;
      if (Unsent() > kHighWaterBytes) return;
      qint64 length = std::min<qint64>(piece, size - sent_);
      // Pieces are cut to end exactly at dropAfter and holdAfter. With sent_ 0 and holdAfter 1000,
      // the first piece is 1000 bytes.
      if (delivery.dropAfter >= 0) length = std::min(length, delivery.dropAfter - sent_);
      if (delivery.holdAfter > sent_) length = std::min(length, delivery.holdAfter - sent_);
      const QByteArray data = response_.streamed.read(sent_, length);
      // The chunk size is the length read, in hex: 4096 bytes give "1000".
      if (delivery.framing == Delivery::Framing::kChunked)
        Write(QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n");
      else
        Write(data);
      sent_ += length;
      // The delay falls between pieces, never after the last one.
      if (delivery.pieceDelayMs > 0 && sent_ < size) {
        paused_ = true;
        QTimer::singleShot(delivery.pieceDelayMs, this, [this] {
          paused_ = false;
          SendMore();
        });
        return;
      }
    }
    if (delivery.dropAfter >= 0 && delivery.dropAfter < size) return Drop();
    // The trailer waits until the whole body has been written.
    if (!SendParts(tail_)) return;
    Finish();
  }

  // Bytes written but not yet on the wire. A TLS socket counts only those
  // still to be encrypted; what it has encrypted waits in its own buffer,
  // which would otherwise grow without end while a client reads nothing.
  qint64 Unsent() const {
    qint64 unsent = socket_->bytesToWrite();
    if (const auto* tls_socket = qobject_cast<const QSslSocket*>(socket_))
      unsent += tls_socket->encryptedBytesToWrite();
    return unsent;
  }

  // True when the answer must wait for its closed gate: `go` then runs on
  // this connection's thread once the gate opens.
  bool WaitForGate(std::function<void()> go) {
    // Holding a copy keeps the gate alive while the connection is made.
    const std::shared_ptr<Gate> gate = response_.delivery.gate;
    if (!gate || gate->IsOpen()) return false;
    paused_ = true;
    // The opened signal and the queued call can both fire. The paused_ check lets `go` run only
    // once.
    auto resume = [this, go] {
      if (!paused_) return;
      paused_ = false;
      go();
    };
    connect(gate.get(), &Gate::opened, this, resume, Qt::SingleShotConnection);
    // It may have opened before the connection was made.
    if (gate->IsOpen()) QMetaObject::invokeMethod(this, resume, Qt::QueuedConnection);
    return true;
  }

  // Finish is skipped, so no further request is parsed. The disconnect then deletes the socket and
  // this Connection.
  void Drop() {
    responding_ = false;
    socket_->disconnectFromHost();
  }

  void Finish() {
    responding_ = false;
    // Releases the old body and its reader before the next buffered request is answered.
    response_ = {};
    if (closeAfter_) {
      socket_->disconnectFromHost();
      return;
    }
    TakeRequest();
  }

  QTcpSocket* socket_;
  // Refers to the server's handler. Sockets are children of the server, so every Connection dies
  // before it.
  const Handler& handler_;
  bool tls_;
  QByteArray buffer_;
  Response response_;
  Parts head_;               // the answer's header
  qint64 sent_ = 0;          // of its body
  Parts tail_;               // what follows the body: a chunked body's end and trailer
  qint64 bytesWritten_ = 0;  // of every answer on this connection
  bool responding_ = false;
  bool paused_ = false;
  bool closeAfter_ = false;
};

HttpServer::HttpServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

HttpServer::~HttpServer() = default;

bool HttpServer::Listen(quint16 httpPort, quint16 httpsPort, const TestCertificates& certificates,
                        QString* error) {
  // Stored before listening because Accept reads them for each TLS connection.
  certificates_ = certificates;
  http_ = new Listener(this, false);
  https_ = new Listener(this, true);
  // Both listeners bind only to localhost. If the HTTP port fails, HTTPS is never tried, and
  // `error` is written.
  for (auto [listener, port] : {std::pair{http_, httpPort}, std::pair{https_, httpsPort}}) {
    if (!listener->listen(QHostAddress::LocalHost, port)) {
      *error = listener->errorString();
      return false;
    }
  }
  return true;
}

// 0 until Listen has created the listeners.
quint16 HttpServer::HttpPort() const { return http_ ? http_->serverPort() : 0; }
quint16 HttpServer::HttpsPort() const { return https_ ? https_->serverPort() : 0; }

void HttpServer::Accept(qintptr socketDescriptor, bool tls) {
  QTcpSocket* socket = nullptr;
  if (tls) {
    auto* sslSocket = new QSslSocket(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificateChain({certificates_.server, certificates_.authority});
    config.setPrivateKey(certificates_.serverKey);
    // The server asks no certificate of its clients.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    sslSocket->setSslConfiguration(config);
    socket = sslSocket;
  } else {
    socket = new QTcpSocket(this);
  }
  if (!socket->setSocketDescriptor(socketDescriptor)) {
    delete socket;
    return;
  }
  new Connection(this, socket, handler_, tls);
  // The handshake starts only after the Connection has connected to the socket's signals.
  if (tls) static_cast<QSslSocket*>(socket)->startServerEncryption();
}

}  // namespace standin
