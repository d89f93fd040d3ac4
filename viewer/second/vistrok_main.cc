// Vistrok: program entry. The main window grows with the work that follows.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Vistrok"));
  window.setCentralWidget(new QMdiArea);
  window.show();
  return app.exec();
}
