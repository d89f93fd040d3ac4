// RUVデータ受取BOX for @nifty: program entry. The main window grows with the work that follows.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("RUVデータ受取BOX for @nifty"));
  window.setCentralWidget(new QMdiArea);
  window.show();
  return app.exec();
}
