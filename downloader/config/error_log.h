// The error log "error_log.txt" in the work folder: a failed redirect of the
// flat-rate sign-in and failures of the pay-per-use purchase are written to
// it. Each write replaces the file with five CP932 lines ended by CR LF:
// the date and time, "Place=" place, "StatusCode=" code, "Header=" the raw
// response header (its own line breaks kept), and "--//".
//
// The values of Set-Cookie and Authorization header lines are blanked (the
// names stay), and no body is ever written: the log must not carry a session
// or a credential.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace pelmora {

inline const QString kErrorLogName = QStringLiteral("error_log.txt");

QByteArray RedactHeader(const QByteArray& rawHeader);

QByteArray ErrorLogText(const QDateTime& now, const QString& place, const QByteArray& rawHeader,
                        const QString& statusCode);

// Replaces the file at `path` as a whole; false when it could not be written.
bool WriteErrorLogFile(const QString& path, const QByteArray& text);

}  // namespace pelmora
