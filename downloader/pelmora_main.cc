// RUVデータ受取BOX for @nifty: program entry. One instance per user: a later
// start brings the running window to the front and ends.
#include <QApplication>

#include "downloader/app_info.h"
#include "downloader/clock.h"
#include "downloader/desktop.h"
#include "downloader/dialogs.h"
#include "downloader/folders.h"
#include "downloader/qt_modal_forms.h"
#include "downloader/ruv_navi_form.h"
#include "downloader/settings_store.h"
#include "downloader/sign_in.h"
#include "downloader/single_instance.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Pelmora"));
  app.setApplicationDisplayName(pelmora::AppTitle());

  pelmora::SingleInstance instance(pelmora::SingleInstanceKey());
  // When another process holds the key, it is asked to come to the front and this start exits with
  // status 0 before any window is made.
  if (!instance.TryAcquire()) {
    instance.ActivateRunning();
    return 0;
  }

  pelmora::QSettingsStore store;
  pelmora::QtDialogs dialogs;
  pelmora::StandardFolders folders;
  pelmora::QtDesktop desktop;
  pelmora::SystemClock clock;
  pelmora::QtModalForms forms;
  // The services are locals declared before the form, so they are destroyed after it when main
  // returns.
  pelmora::TfrmRuvNavi form({store, dialogs, folders, desktop, clock, forms, {}});
  // The dialogs get the main window as parent only once it exists.
  dialogs.SetParent(&form);
  pelmora::InstallSignIn(form);
  // Later starts raise activationRequested here; the lambda's reference to form stays valid
  // because exec runs inside this scope.
  QObject::connect(&instance, &pelmora::SingleInstance::activationRequested, &form,
                   [&form] { pelmora::BringToFront(&form); });
  // FormCreate runs before show, so the window appears already set up.
  form.FormCreate();
  form.show();
  return app.exec();
}
