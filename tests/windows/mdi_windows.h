// What the MDI client shows of its windows: the strip of each window's title
// bar, the windows whose caption cannot be seen whole, and windows opened one
// step of the stagger apart.
#pragma once

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <vector>

#include "viewer/windows/frames/child_frame.h"
#include "viewer/windows/shell/child_window_layout.h"
#include "viewer/windows/shell/main_frame.h"

namespace viewer::testing {

// A window's title bar in the client's coordinates: the window's width and
// the height above its contents.
inline QRect CaptionOf(const QMdiSubWindow* window) {
  return QRect(window->pos(), QSize(window->width(), window->contentsMargins().top()));
}

// The titles of the open windows (bottom first) whose caption reaches out of
// the client or is covered, even in part, by a window in front of it.
inline QStringList HiddenCaptions(const QMdiArea& area) {
  QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::StackingOrder);
  windows.removeIf([](const QMdiSubWindow* window) { return window->isHidden(); });
  QStringList hidden;
  for (qsizetype i = 0; i < windows.size(); ++i) {
    const QRect caption = CaptionOf(windows[i]);
    bool seen = !caption.isEmpty() && area.viewport()->rect().contains(caption);
    for (qsizetype above = i + 1; seen && above < windows.size(); ++above) {
      seen = !windows[above]->geometry().intersects(caption);
    }
    if (!seen) hidden << windows[i]->windowTitle();
  }
  return hidden;
}

// Checks that `opened`, in the order they were opened, lie each at its step
// of the stagger over the client, which is tall enough for them all, and
// that every caption shows.
inline void ExpectOneStepApartWithEveryCaption(CMainFrame& frame,
                                               const std::vector<CChildFrame*>& opened) {
  const QMdiArea& client = *frame.MdiClient();
  const Stagger stagger(client.viewport()->rect(), frame.StaggerSpacing());
  ASSERT_GE(stagger.steps, int(opened.size()) - 1) << "a client tall enough for the stagger";
  for (size_t k = 0; k < opened.size(); ++k) {
    EXPECT_EQ(opened[k]->geometry(), stagger.PlaceOf(int(k)))
        << qPrintable(opened[k]->windowTitle());
  }
  const QStringList hidden = HiddenCaptions(client);
  EXPECT_TRUE(hidden.isEmpty()) << qPrintable(hidden.join('\n'));
}

}  // namespace viewer::testing
