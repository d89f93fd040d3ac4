// Dates in the user's short date format, as the settings keep the pay-per-use
// date range. A format with a two-digit year is widened to four digits, so a
// stored date never comes back a century off.
#pragma once

#include <QDate>
#include <QString>

namespace pelmora {

QString ShortDateFormat();
QString FormatShortDate(const QDate& date);
// An invalid date when the text does not parse.
QDate ParseShortDate(const QString& text);

}  // namespace pelmora
