// RUVデータ受取BOX for @nifty: program entry. One instance per user: a later
// start brings the running window to the front (or says it cannot) and ends.
#include <QApplication>

#include "downloader/app/qt_modal_forms.h"
#include "downloader/app/ruv_navi_form.h"
#include "downloader/app/sign_in.h"
#include "downloader/app/single_instance.h"
#include "downloader/config/settings_store.h"
#include "downloader/net/transport/curl_library.h"
#include "downloader/platform/app_info.h"
#include "downloader/platform/clock.h"
#include "downloader/platform/desktop.h"
#include "downloader/platform/dialogs.h"
#include "downloader/platform/folders.h"

int main(int argc, char** argv) {
  // Declared first, so it is destroyed last, after the application and every object below.
  http::CurlLibrary curl;
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Pelmora"));
  app.setApplicationDisplayName(pelmora::AppTitle());

  pelmora::QtDialogs dialogs;
  pelmora::SingleInstance instance(pelmora::SingleInstanceKey());
  // A later start hands over to the running one and exits with 0 before any settings or window
  // exist.
  if (!instance.TryAcquire()) {
    pelmora::HandOverToRunning(instance, dialogs);
    return 0;
  }

  pelmora::QSettingsStore store;
  pelmora::StandardFolders folders;
  pelmora::QtDesktop desktop;
  pelmora::SystemClock clock;
  pelmora::QtModalForms forms;
  pelmora::TfrmRuvNavi form({store, dialogs, folders, desktop, clock, forms, {}});
  // From here on, message boxes get the main window as parent, including those that FormCreate
  // shows.
  dialogs.SetParent(&form);
  pelmora::InstallSignIn(form);
  form.startBannerHook = [&form] { form.StartBanner(); };
  QObject::connect(&instance, &pelmora::SingleInstance::activationRequested, &form,
                   [&form] { pelmora::BringToFront(&form); });
  // Runs before show: the modal splash, the settings and any first-run options dialog all come
  // before the main window appears, and the banner hook that FormCreate ends with must already be
  // set.
  form.FormCreate();
  form.show();
  return app.exec();
}
