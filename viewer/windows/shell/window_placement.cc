// Window placement text and its mends; see window_placement.h.
#include "viewer/windows/shell/window_placement.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "viewer/windows/shell/settings_store.h"

namespace viewer {
namespace {

constexpr int kFieldCount = 10;
// A window must show at least this much of itself on a screen to count as on it.
constexpr int kMinVisible = 32;

// FormatPlacement and ParsePlacement both walk this array, so its order is the stored text's.
// "0:1:-1:-1:-1:-1:10:20:810:620" gives flags 0, showCmd 1, both min and max points at -1, and the
// normal rectangle from 10,20 to 810,620.
std::array<int*, kFieldCount> Fields(WindowPlacement* wp) {
  return {&wp->flags, &wp->showCmd, &wp->minX, &wp->minY,  &wp->maxX,
          &wp->maxY,  &wp->left,    &wp->top,  &wp->right, &wp->bottom};
}

// The C locale's whitespace: space, tab, newline, vertical tab, form feed and carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One "%i" conversion at `*pos`: false when no number starts there or it does
// not fit an int.
bool ScanInt(const std::string& text, size_t* pos, int* out) {
  size_t i = *pos;
  while (i < text.size() && IsSpace(text[i])) ++i;
  const char* begin = text.c_str() + i;
  char* end = nullptr;
  // strtoll sets errno only on a range error, so it is cleared first. Base 0 takes a sign, 0x hex
  // and 0-led octal, as %i does. 3000000000 fits a long long but not an int, so it is refused.
  errno = 0;
  const long long value = std::strtoll(begin, &end, 0);
  if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
  *out = static_cast<int>(value);
  *pos = i + static_cast<size_t>(end - begin);
  return true;
}

}  // namespace

void WindowPlacement::SetNormalRect(const QRect& r) {
  left = r.x();
  top = r.y();
  right = r.x() + r.width();
  bottom = r.y() + r.height();
}

bool WindowPlacement::IsMinimized() const {
  return showCmd == SW_SHOWMINIMIZED || showCmd == SW_MINIMIZE || showCmd == SW_SHOWMINNOACTIVE ||
         showCmd == SW_FORCEMINIMIZE;
}

QString FormatPlacement(const WindowPlacement& wp) {
  QStringList numbers;
  // Fields takes a non-const pointer, hence the copy.
  WindowPlacement copy = wp;
  for (const int* field : Fields(&copy)) numbers << QString::number(*field);
  return numbers.join(u':');
}

bool ParsePlacement(const QString& text, WindowPlacement* wp) {
  const std::string bytes = text.toStdString();
  size_t pos = 0;
  // Fields read before a missing ':' or a bad number stay written: "1:2:3" sets flags, showCmd and
  // minX and returns false.
  int read = 0;
  for (int* field : Fields(wp)) {
    if (read > 0) {
      if (pos >= bytes.size() || bytes[pos] != ':') break;
      ++pos;
    }
    if (!ScanInt(bytes, &pos, field)) break;
    ++read;
  }
  return read == kFieldCount;
}

bool ReadWindowPlacement(const SettingsStore& store, WindowPlacement* wp,
                         const QString& valueName) {
  const QString text = store.GetString(QStringLiteral("Settings"), valueName);
  if (text.isEmpty()) return false;
  return ParsePlacement(text, wp);
}

void WriteWindowPlacement(SettingsStore& store, const WindowPlacement& wp,
                          const QString& valueName) {
  store.WriteString(QStringLiteral("Settings"), valueName, FormatPlacement(wp));
}

WindowPlacement MendPlacement(WindowPlacement wp, const QList<QRect>& screens) {
  if (wp.IsMinimized()) {
    // WPF_RESTORETOMAXIMIZED in flags picks maximised; the normal rectangle is left as it is here.
    wp.showCmd = (wp.flags & WPF_RESTORETOMAXIMIZED) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  }
  if (screens.isEmpty()) return wp;
  QRect normal = wp.NormalRect();
  // Example: a screen (0,0,1920,1080) and a rectangle at (-2000,0), 800 by 600, share nothing, so
  // the rectangle is moved.
  const bool visible =
      normal.isValid() && std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect part = screen.intersected(normal);
        return part.width() >= kMinVisible && part.height() >= kMinVisible;
      });
  if (visible) return wp;
  const QRect& screen = screens.front();
  // An invalid rectangle becomes three quarters of the first screen: 1920 by 1080 gives 1440 by
  // 810, placed 240,135 from the screen's top-left.
  if (!normal.isValid()) normal = QRect(0, 0, screen.width() * 3 / 4, screen.height() * 3 / 4);
  normal.setWidth(std::min(normal.width(), screen.width()));
  normal.setHeight(std::min(normal.height(), screen.height()));
  normal.moveTopLeft(screen.topLeft() + QPoint((screen.width() - normal.width()) / 2,
                                               (screen.height() - normal.height()) / 2));
  wp.SetNormalRect(normal);
  return wp;
}

}  // namespace viewer
