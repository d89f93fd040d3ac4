// FILE lines of a settings file for the tests of long lists.
#pragma once

#include <QByteArray>

namespace pelmora_test {

// "FILE=<stem><n>.lzh", one line for each n from `from` up to `to`.
inline QByteArray FileLines(const char* stem, qsizetype from, qsizetype to) {
  QByteArray lines;
  for (qsizetype n = from; n < to; ++n)
    lines += "FILE=" + QByteArray(stem) + QByteArray::number(n) + ".lzh\r\n";
  return lines;
}

}  // namespace pelmora_test
