// Whether a file name from the settings file may name a file in a storage
// folder: a plain name (no folder separators or drive colon, also after
// percent-decoding, not "." or "..", no control characters, at most
// kMaxFileNameLength characters) that every platform holds as written and
// shows as it is: none of <>:"|?*, no trailing dot or blank, no device name
// of Windows (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM and LPT with a digit
// 0-9 or a superscript ¹ ² ³, with or without an extension), no
// bidirectional control characters. The listing leaves other
// names out and the download step refuses them.
#pragma once

#include <QString>

namespace pelmora {

inline constexpr int kMaxFileNameLength = 200;

bool IsPlainFileName(const QString& name);

}  // namespace pelmora
