// Points a main window's service configuration (the settings store's
// "Service" group) at a stand-in service, as ruv_standin --pelmora-settings
// does for a demo; the tests give their clients the stand-in's authority
// themselves.
#pragma once

#include "tests/downloader/settings_store_fake.h"
#include "tools/standin/pelmora/pelmora_service_settings.h"

namespace pelmora_test {

inline void StoreStandInService(pelmora::MemorySettingsStore& store,
                                const standin::Service& service,
                                const QByteArray& dataUser = "ruvdata",
                                const QByteArray& dataPassword = "ruvpass") {
  standin::StorePelmoraService(store, service, {}, dataUser, dataPassword);
}

}  // namespace pelmora_test
