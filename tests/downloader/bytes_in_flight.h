// How far past its limit a server may get before a client that stopped
// reading closes the connection, for the tests that count what the stand-in
// sent to a client ending an endless answer.
//
// The stand-in counts what it handed to its socket. Beyond what the client
// read, that holds the server's send buffer (held small here; the kernel
// doubles what is asked) and the client's receive buffer, which Linux grows
// while the client reads, up to the largest of net.ipv4.tcp_rmem, and which
// fills whenever the client waits for the processor on a loaded machine. So
// the bound takes the receive buffer at its largest: a client that goes on
// reading instead sends hundreds of megabytes before anything else ends it.
#pragma once

#include <QFile>
#include <QList>
#include <QtGlobal>

namespace pelmora_test {

inline constexpr int kServerSendBufferBytes = 64 << 10;

// The client's receive buffer at its largest: tcp_rmem's third figure, or
// Linux's default where it cannot be read.
inline qint64 LargestReceiveBufferBytes() {
  constexpr qint64 kLinuxDefault = 6 << 20;
  QFile rmem(QStringLiteral("/proc/sys/net/ipv4/tcp_rmem"));
  if (!rmem.open(QIODevice::ReadOnly)) return kLinuxDefault;
  const QList<QByteArray> figures = rmem.readAll().simplified().split(' ');
  bool ok = false;
  const qint64 largest = figures.size() == 3 ? figures[2].toLongLong(&ok) : 0;
  return ok && largest > 0 ? largest : kLinuxDefault;
}

// What may be on its way past the limit: both buffers, and a mebibyte for
// what libcurl reads ahead of the callback that stops it.
inline qint64 MostBytesInFlight() {
  return 2 * qint64(kServerSendBufferBytes) + LargestReceiveBufferBytes() + (qint64(1) << 20);
}

}  // namespace pelmora_test
