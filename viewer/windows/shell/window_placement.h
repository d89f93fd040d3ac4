// The main window's placement as the settings keep it: the ten fields of a
// Win32 WINDOWPLACEMENT after its length, written as "%i:%i:...:%i" under
// "Settings"/<name>, and how a stored placement is brought back onto today's
// screens.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace viewer {

class SettingsStore;

// Win32 values of the WINDOWPLACEMENT fields that the stored text holds.
enum : int {
  WPF_RESTORETOMAXIMIZED = 2,
  SW_SHOWNORMAL = 1,
  SW_SHOWMINIMIZED = 2,
  SW_SHOWMAXIMIZED = 3,
  SW_MINIMIZE = 6,
  SW_SHOWMINNOACTIVE = 7,
  SW_FORCEMINIMIZE = 11,
};

struct WindowPlacement {
  int flags = 0;
  int showCmd = 0;
  int minX = 0, minY = 0;
  int maxX = 0, maxY = 0;
  // The normal (restored) rectangle; right and bottom lie just outside it.
  int left = 0, top = 0, right = 0, bottom = 0;

  QRect NormalRect() const { return QRect(left, top, right - left, bottom - top); }
  void SetNormalRect(const QRect& r);
  bool IsMaximized() const { return showCmd == SW_SHOWMAXIMIZED; }
  bool IsMinimized() const;
  bool operator==(const WindowPlacement&) const = default;
};

// The stored text of a placement: ten signed decimal numbers joined by ':'.
QString FormatPlacement(const WindowPlacement& wp);
// Reads up to ten numbers as "%i" reads them (sign, then decimal, 0x hex or
// 0-led octal) separated by single ':', storing each into `wp` as it goes;
// trailing text after the tenth is ignored. True only when all ten were read.
// A number outside the int range ends the reading there.
bool ParsePlacement(const QString& text, WindowPlacement* wp);

// Settings "Settings"/`valueName`; Read is false when the value is missing,
// empty or holds fewer than ten numbers.
bool ReadWindowPlacement(const SettingsStore& store, WindowPlacement* wp, const QString& valueName);
void WriteWindowPlacement(SettingsStore& store, const WindowPlacement& wp,
                          const QString& valueName);

// A stored placement made fit to show: a minimised window comes back maximised
// when it was to restore so, else normal; a normal rectangle that meets no
// screen (or is empty) is moved, and shrunk when needed, onto the first screen.
WindowPlacement MendPlacement(WindowPlacement wp, const QList<QRect>& screens);

}  // namespace viewer
