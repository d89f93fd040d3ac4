// QString to CP932 bytes: the form of every text the downloader sends or looks
// for in a page. A character CP932 cannot hold becomes '?'.
#pragma once

#include <QByteArray>
#include <QString>

#include "common/cp932.h"

namespace pelmora {

inline QByteArray ToCp932(const QString& text) {
  return QByteArray::fromStdString(cp932::FromUtf16(text.toStdU16String()));
}

}  // namespace pelmora
