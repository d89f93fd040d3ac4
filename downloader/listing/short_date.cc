// The user's short date format, with four-digit years.
#include "downloader/listing/short_date.h"

#include <QLocale>
#include <QRegularExpression>

namespace pelmora {

QString ShortDateFormat() {
  QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
  // A format already holding "yyyy" is left alone; otherwise each run of y widens, e.g. "yy/MM/dd"
  // becomes "yyyy/MM/dd".
  if (!format.contains(QLatin1String("yyyy"))) {
    static const QRegularExpression kYears(QStringLiteral("y+"));
    format.replace(kYears, QStringLiteral("yyyy"));
  }
  return format;
}

QString FormatShortDate(const QDate& date) {
  return QLocale::system().toString(date, ShortDateFormat());
}

QDate ParseShortDate(const QString& text) {
  return QLocale::system().toDate(text.trimmed(), ShortDateFormat());
}

}  // namespace pelmora
