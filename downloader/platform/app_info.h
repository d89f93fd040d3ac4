// Names the downloader shows and keys it runs under.
#pragma once

#include <QString>

namespace pelmora {

// The application title: the main window's caption, the main text of every
// message dialog and the start of the options dialog's caption.
inline QString AppTitle() { return QStringLiteral("RUVデータ受取BOX for @nifty"); }

// The key that keeps the program to one instance per user.
inline QString SingleInstanceKey() { return QStringLiteral("PelmoraMutex"); }

}  // namespace pelmora
