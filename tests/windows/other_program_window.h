// Another program's window for the viewer's tests. The user clicks into it
// and the viewer goes to the background: the focus moves to a window that is
// none of the viewer's widgets, so no widget of the viewer is the active
// window any more (QApplication::activeWindow() is null), and the viewer gets
// the deactivation that the window system sends a program whose windows have
// all lost the focus to another program. The offscreen platform keeps such a
// window inside this process, so it never sends that event itself.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace viewer::testing {

class OtherProgramWindow {
 public:
  OtherProgramWindow() {
    window_.setTitle(QStringLiteral("another program"));
    window_.resize(320, 200);
  }

  // Shows the window and gives it the focus; true once the viewer has no
  // active window left and has been told that it is in the background.
  [[nodiscard]] bool Activate() {
    window_.show();
    window_.requestActivate();
    if (!QTest::qWaitFor([this] {
          return QGuiApplication::focusWindow() == &window_ &&
                 QApplication::activeWindow() == nullptr;
        })) {
      return false;
    }
    QEvent deactivated(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivated);
    return true;
  }

  // Makes `window` (the viewer's frame) active again, as a click into it does:
  // the program is told it is in front again, then the window is activated.
  [[nodiscard]] static bool ActivateAgain(QWidget& window) {
    QEvent activated(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(qApp, &activated);
    window.activateWindow();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
  }

 private:
  QWindow window_;
};

}  // namespace viewer::testing
