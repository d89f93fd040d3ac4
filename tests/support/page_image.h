// Pages drawn into images for the screenshot tests (include as
// "support/page_image.h"): the whole laid-out page through the Qt canvas,
// and the image saved under the build's artefact folder for people to look at.
#pragma once

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_render.h"
#include "viewer/engine/qt/qt_page_canvas.h"

namespace test_support {

// The whole page; a null image for a page without size.
inline QImage RenderWholePage(const ruv::PageDoc* doc) {
  const int width = ruv::PageDocWidth(doc), height = ruv::PageDocHeight(doc);
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  ruv::QtPageCanvas canvas(painter);
  ruv::RenderPageDoc(canvas, {0, 0, width, height}, {0, 0}, true, doc);
  painter.end();
  return image;
}

// Saves `image` as RUV_ARTIFACT_DIR/pages/<file_name>.
inline bool SavePageImage(const QImage& image, const char* file_name) {
  const QString dir = QString::fromUtf8(RUV_ARTIFACT_DIR) + "/pages";
  QDir().mkpath(dir);
  return image.save(dir + "/" + QString::fromUtf8(file_name));
}

}  // namespace test_support
