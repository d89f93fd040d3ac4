// Values of the settings file as the listing reads them: decimal numbers,
// comma-separated items, and the error that ends a listing when a
// value that must be a number or a date is not one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <exception>

namespace pelmora {

// A value of the settings file (or a date bound of the options) could not be
// converted. Ends the listing; the page shows `message` to the user.
class SettingsFileError : public std::exception {
 public:
  explicit SettingsFileError(QString message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return "settings file value"; }
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// A decimal int32: optional leading blanks, an optional sign, digits and
// nothing else. Throws SettingsFileError otherwise, naming `what`.
int32_t ParseDecimal(QByteArrayView text, const QString& what);

// Item `n` (0-based) of a comma-separated text, trimmed of blanks and control
// characters at both ends; empty when the text has fewer than n + 1 items.
QByteArray CommaItem(QByteArrayView text, int n);
// The number of comma-separated items; 1 for an empty text.
int CommaCount(QByteArrayView text);

}  // namespace pelmora
