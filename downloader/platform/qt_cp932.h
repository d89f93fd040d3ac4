// CP932 text and QString, both ways: the form of every text the downloader
// sends, looks for in a page or reads from the service's files.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "common/cp932.h"
#include "downloader/platform/qt_bytes.h"

namespace pelmora {

// A character CP932 cannot hold becomes '?'.
inline QByteArray ToCp932(const QString& text) {
  return QByteArray::fromStdString(cp932::FromUtf16(text.toStdU16String()));
}

// Bytes with no mapping become U+FFFD.
inline QString FromCp932(QByteArrayView bytes) {
  return QString::fromStdU16String(cp932::ToUtf16(View(bytes)));
}

}  // namespace pelmora
