// The main frame's own values in the settings store's "option" section.
#pragma once

#include <QString>

namespace viewer {

inline const QString kOptionSection = QStringLiteral("option");
// Whether a new data window opens maximised when none is open.
inline const QString kMaximizedEntry = QStringLiteral("maximized");
// The folder of the archive opened last: where File Open starts.
inline const QString kLastDirEntry = QStringLiteral("lastdir");

}  // namespace viewer
