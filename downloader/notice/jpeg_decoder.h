// JPEG pictures of the notice, decoded with libjpeg-turbo.
#pragma once

#include <QByteArray>
#include <QImage>

namespace notice {

// The picture, or a null image when the bytes are no JPEG or it has more
// than `max_pixels` pixels (checked from the header, before decoding).
QImage DecodeJpeg(const QByteArray& bytes, qint64 max_pixels);

}  // namespace notice
