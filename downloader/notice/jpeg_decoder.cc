// TurboJPEG decoding into a QImage.
#include "downloader/notice/jpeg_decoder.h"

#include <turbojpeg.h>

#include <memory>

namespace notice {

QImage DecodeJpeg(const QByteArray& bytes, qint64 max_pixels) {
  if (bytes.isEmpty()) return {};
  // tjDestroy releases the handle on every return path.
  std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
  if (!handle) return {};
  auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto size = static_cast<unsigned long>(bytes.size());
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colour_space = 0;
  if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colour_space) !=
      0) {
    return {};
  }
  // The size is checked from the header alone, before any decoding. The 64-bit product keeps large
  // dimensions from overflowing before the comparison.
  if (width <= 0 || height <= 0 || qint64(width) * height > max_pixels) return {};
  QImage image(width, height, QImage::Format_RGBX8888);
  if (image.isNull()) return {};
  // Decodes straight into the image's rows using the image's own stride. A failure that TurboJPEG
  // reports only as a warning still keeps the image.
  if (tjDecompress2(handle.get(), data, size, image.bits(), width, int(image.bytesPerLine()),
                    height, TJPF_RGBX, 0) != 0 &&
      tjGetErrorCode(handle.get()) != TJERR_WARNING) {
    return {};
  }
  return image;
}

}  // namespace notice
