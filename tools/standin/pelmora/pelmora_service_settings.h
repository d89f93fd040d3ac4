// Points Pelmora at a stand-in service: writes the "Service" group of
// Pelmora's settings store (service_config_store.h) with the stand-in's
// hosts, the data server's account per course and the flat-rate settings-file
// URLs (the last two enciphered as the shipped values are), and, when given,
// the file of the stand-in's certificate authority. The tests point their
// main windows at their stand-in this way, and ruv_standin --pelmora-settings
// a demo's settings store.
#pragma once

#include <QByteArray>
#include <QString>

#include "downloader/config/settings_store.h"
#include "tools/standin/standin_service.h"

namespace standin {

// `authorityFile`: the stand-in's authority as PEM, for Pelmora to trust;
// empty writes no TrustedAuthorities (tests give their clients the authority
// themselves).
void StorePelmoraService(pelmora::SettingsStore& store, const Service& service,
                         const QString& authorityFile = {}, const QByteArray& dataUser = "ruvdata",
                         const QByteArray& dataPassword = "ruvpass");

}  // namespace standin
