// ruv_standin: runs the stand-in data service and gateway on 127.0.0.1 until
// interrupted, so Pelmora can be tried without the real service.
//
//   ruv_standin [--http-port N] [--https-port N] [--ca-file PATH]
//               [--pelmora-settings PATH]
//
// Ports default to ephemeral ones. The test authority's certificate is written
// to --ca-file (default: standin-ca.pem in the current folder); a client must
// trust it to reach the HTTPS side. --pelmora-settings writes the "Service"
// group of the Pelmora settings file at PATH (an ini file, made when missing)
// so that Pelmora reaches this stand-in and trusts its authority; the other
// groups of the file stay. The line "Pelmora settings: PATH" comes last, once
// the file is written.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "downloader/config/settings_store.h"
#include "tools/standin/pelmora/pelmora_service_settings.h"
#include "tools/standin/standin_service.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Stand-in RUV data service and gateway"));
  parser.addHelpOption();
  const QCommandLineOption httpPort(QStringLiteral("http-port"), QStringLiteral("HTTP port"),
                                    QStringLiteral("port"), QStringLiteral("0"));
  const QCommandLineOption httpsPort(QStringLiteral("https-port"), QStringLiteral("HTTPS port"),
                                     QStringLiteral("port"), QStringLiteral("0"));
  const QCommandLineOption caFile(QStringLiteral("ca-file"),
                                  QStringLiteral("Where to write the authority's certificate"),
                                  QStringLiteral("path"), QStringLiteral("standin-ca.pem"));
  const QCommandLineOption pelmoraSettings(
      QStringLiteral("pelmora-settings"),
      QStringLiteral("Pelmora settings file (ini) to point at this stand-in"),
      QStringLiteral("path"));
  parser.addOptions({httpPort, httpsPort, caFile, pelmoraSettings});
  parser.process(app);

  QTextStream out(stdout);
  standin::Service service;
  QString error;
  if (!service.Listen(quint16(parser.value(httpPort).toUInt()),
                      quint16(parser.value(httpsPort).toUInt()), &error)) {
    QTextStream(stderr) << "ruv_standin: " << error << Qt::endl;
    return 1;
  }
  QFile ca(parser.value(caFile));
  if (!ca.open(QIODevice::WriteOnly) || ca.write(service.Authority().toPem()) < 0) {
    QTextStream(stderr) << "ruv_standin: cannot write " << ca.fileName() << Qt::endl;
    return 1;
  }
  ca.close();
  out << "HTTP   " << service.HttpUrl("/").toString() << Qt::endl
      << "HTTPS  " << service.HttpsUrl("/").toString() << Qt::endl
      << "CA     " << ca.fileName() << Qt::endl
      << "Data account: ruvdata / ruvpass" << Qt::endl
      << "Subscribers: member01 / pass01 (member), guest01 / pass02 (guest)" << Qt::endl
      << "Pay-per-use settings: " << service.HttpUrl(standin::kPayPerUseSettingsPath).toString()
      << Qt::endl
      << "Flat-rate settings:   " << service.HttpUrl(standin::kFlatSettingsNewPath).toString()
      << " (RN3), " << service.HttpUrl(standin::kFlatSettingsOldPath).toString() << " (RN2)"
      << Qt::endl
      << "Gateway host: 127.0.0.1:" << service.HttpsPort() << Qt::endl;
  if (parser.isSet(pelmoraSettings)) {
    const QString path = parser.value(pelmoraSettings);
    pelmora::QSettingsStore store(path);
    standin::StorePelmoraService(store, service, QFileInfo(ca.fileName()).absoluteFilePath());
    if (!store.Flush()) {
      QTextStream(stderr) << "ruv_standin: cannot write " << path << Qt::endl;
      return 1;
    }
    out << "Pelmora settings: " << path << Qt::endl;
  }
  return app.exec();
}
