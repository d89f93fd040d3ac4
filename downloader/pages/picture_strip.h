// The 100-pixel picture strip across the top of the pages: a drawn band with
// the application's name, in place of a stored picture.
#pragma once

#include <QWidget>

namespace pelmora {

class PictureStrip : public QWidget {
 public:
  explicit PictureStrip(const QString& subtitle, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString subtitle_;
};

}  // namespace pelmora
