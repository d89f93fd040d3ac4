// The stand-in's header and trailer filler as a plain socket reads them off
// the wire: exactly the sizes asked for, in well-formed lines, and counted in
// the bytes the stand-in reports for the connection. The client's tests of
// its header and trailer limits rest on these sizes.
#include <gtest/gtest.h>

#include <QTcpSocket>

#include "standin_fixture.h"
#include "tests/downloader/signal_wait.h"
#include "tools/standin/standin_service.h"

namespace {

constexpr char kPath[] = "/filled/answer.txt";
constexpr char kBody[] = "AAAA";

struct WireCase {
  const char* name;
  qint64 headerBytes;
  bool interimFill;
  QByteArray trailer;
  qint64 trailerBytes;
};

void PrintTo(const WireCase& c, std::ostream* out) { *out << c.name; }

const WireCase kWireCases[] = {
    {.name = "HeaderOfFields", .headerBytes = 100'003},
    {.name = "HeaderJustOverItsOwn", .headerBytes = 130},
    {.name = "HeaderWithInterimAnswers", .headerBytes = 100'003, .interimFill = true},
    {.name = "Trailer", .trailerBytes = 70'001},
    {.name = "TrailerAfterItsOwnLines",
     .trailer = "Checksum: 1\r\nExpires: never\r\n",
     .trailerBytes = 5'000},
    {.name = "TrailerOfItsOwnLinesOnly", .trailer = "Checksum: 1\r\n"},
};

// What came back for one request, cut at the ends of its parts.
struct Wire {
  QByteArray header;   // interim answers and the final header, blank line included
  QByteArray body;     // as framed
  QByteArray trailer;  // the lines after the last chunk, without the closing blank line
};

Wire Cut(const QByteArray& all) {
  Wire wire;
  qsizetype at = 0;
  for (;;) {
    const qsizetype end = all.indexOf("\r\n\r\n", at);
    if (end < 0) return wire;
    const bool interim = all.mid(at).startsWith("HTTP/1.1 1");
    at = end + 4;
    if (!interim) break;
  }
  wire.header = all.left(at);
  const qsizetype lastChunk = all.indexOf("\r\n0\r\n", at);
  if (lastChunk < 0) return wire;
  wire.body = all.mid(at, lastChunk + 2 - at);
  const qsizetype trailerAt = lastChunk + 5;
  if (all.endsWith("\r\n")) wire.trailer = all.mid(trailerAt, all.size() - 2 - trailerAt);
  return wire;
}

// True when `text` is whole lines, each a field ("name: value"), a status
// line or the blank line that ends an interim answer.
bool WellFormed(const QByteArray& text) {
  const QList<QByteArray> lines = text.split('\n');  // the last is what follows the last break
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].endsWith('\r')) return false;
    const QByteArray content = lines[i].chopped(1);
    if (content.isEmpty() || content.startsWith("HTTP/1.1 ")) continue;
    if (content.indexOf(':') <= 0) return false;
  }
  return lines.last().isEmpty();
}

class StandInWireTest : public ruv_test::StandInTest,
                        public ::testing::WithParamInterface<WireCase> {};

TEST_P(StandInWireTest, SendsTheHeaderAndTrailerAskedForAndCountsThem) {
  const WireCase& c = GetParam();
  standin_->SetFile(kPath, kBody);
  standin::Behaviour behaviour;
  behaviour.delivery.framing = standin::Delivery::Framing::kChunked;
  behaviour.delivery.headerBytes = c.headerBytes;
  behaviour.delivery.interimFill = c.interimFill;
  behaviour.delivery.trailer = c.trailer;
  behaviour.delivery.trailerBytes = c.trailerBytes;
  standin_->SetBehaviour(kPath, behaviour);
  ruv_test::ClosedConnections closed(standin_.service());

  QTcpSocket socket;
  QByteArray received;
  QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { received += socket.readAll(); });
  socket.connectToHost(QHostAddress::LocalHost, standin_->HttpPort());
  socket.write(QByteArray("GET ") + kPath +
               " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  ASSERT_TRUE(closed.WaitForFirst()) << "the answer never ended";
  ASSERT_TRUE(
      pelmora_test::WaitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
  received += socket.readAll();

  const Wire wire = Cut(received);
  EXPECT_EQ(wire.body, "4\r\nAAAA\r\n");
  if (c.headerBytes > 0) {
    EXPECT_EQ(wire.header.size(), c.headerBytes);
  }
  EXPECT_TRUE(wire.header.startsWith(c.interimFill ? "HTTP/1.1 103 " : "HTTP/1.1 200 OK\r\n"));
  EXPECT_TRUE(WellFormed(wire.header)) << wire.header.left(300).toStdString();
  EXPECT_TRUE(wire.trailer.startsWith(c.trailer));
  EXPECT_EQ(wire.trailer.size(), qMax(c.trailerBytes, qint64(c.trailer.size())));
  EXPECT_TRUE(WellFormed(wire.trailer)) << wire.trailer.left(300).toStdString();
  EXPECT_EQ(closed.bytesSent(), QList<qint64>{received.size()});
}

INSTANTIATE_TEST_SUITE_P(Fillers, StandInWireTest, ::testing::ValuesIn(kWireCases),
                         [](const ::testing::TestParamInfo<WireCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
