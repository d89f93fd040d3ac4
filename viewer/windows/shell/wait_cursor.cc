// The wait cursor as an application override cursor.
#include "viewer/windows/shell/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace viewer {

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace viewer
