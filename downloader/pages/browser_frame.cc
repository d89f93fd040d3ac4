// The browser page and the two operations that end a sign-in.
#include "downloader/pages/browser_frame.h"

#include <QVBoxLayout>

#include "downloader/pages/download_page.h"
#include "downloader/pages/form_services.h"
#include "downloader/pages/picture_strip.h"
#include "downloader/session/session_state.h"

namespace pelmora {

// Only kNiftyProvider has a name; any other index leaves the status text empty.
QString ProviderName(int provider) {
  return provider == kNiftyProvider ? QStringLiteral("@nifty") : QString();
}

// Courses 0 to 2 pick a name from the table; any other value, negative included, gives an empty
// string instead of reading past it.
QString CourseName(int course) {
  static const char16_t* const kNames[] = {u"Aコース", u"Bコース", u"Cコース"};
  return course >= 0 && course < 3 ? QString::fromUtf16(kNames[course]) : QString();
}

// The auto-filled white window background is all that makes this widget look like an empty page.
BlankBrowser::BlankBrowser(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette blank = palette();
  blank.setColor(QPalette::Window, Qt::white);
  setPalette(blank);
}

TfraBrowser::TfraBrowser(SessionState& session, FormServices& form, QWidget* parent)
    : QWidget(parent), session_(session), form_(form) {
  setObjectName(QStringLiteral("fraBrowser1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Picture strip, waiting text and spSkinPanel1 are stacked; the panel alone gets stretch factor
  // 1, so the browser control takes the remaining height.
  layout->addWidget(new PictureStrip(QStringLiteral("ログイン"), this));
  lblSetsumei =
      new QLabel(QStringLiteral("ログインページに移動中です。しばらくお待ちください。"), this);
  lblSetsumei->setObjectName(QStringLiteral("lblSetsumei"));
  lblSetsumei->setContentsMargins(24, 8, 24, 8);
  layout->addWidget(lblSetsumei);
  spSkinPanel1 = new QWidget(this);
  spSkinPanel1->setObjectName(QStringLiteral("spSkinPanel1"));
  // The panel gets its layout here because CreateBrowser later adds the control through
  // spSkinPanel1->layout().
  auto* panel_layout = new QVBoxLayout(spSkinPanel1);
  panel_layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(spSkinPanel1, 1);
}

void TfraBrowser::CreateBrowser() {
  // The previous control is deleted first (deleting null does nothing), so the panel holds one
  // browser however often this runs.
  delete browser_;
  browser_ = new BlankBrowser(spSkinPanel1);
  spSkinPanel1->layout()->addWidget(browser_);
  browser_->setVisible(true);
}

void TfraBrowser::ParkAndShowDownloadPage(const QString& status1, const QString& status2) {
  // Set before the browser is touched, so it already holds while the browser is stopped and sent
  // to the empty page.
  quiet = true;
  if (!browser_) CreateBrowser();  // a sign-in that skipped it still parks a browser
  browser_->Stop();
  browser_->NavigateBlank();
  form_.ShowStatus(status1, status2);
  // The grid is emptied before the page is shown and the listing starts, so rows of an earlier run
  // never appear while the new settings file is fetched.
  form_.downloadPage().ResetForListing();
  form_.ShowPage(kDownloadPage, false);
  form_.downloadPage().LoadFileList();
}

// Flat rate: provider and course, e.g. "@nifty" and "Bコース" for kNiftyProvider and gCourse 1.
void TfraBrowser::ShowDownloadPage() {
  ParkAndShowDownloadPage(ProviderName(session_.providerIndex),
                          CourseName(session_.settings.gCourse));
}

// Pay per use shows member or guest status in place of a course.
void TfraBrowser::ShowDownloadPagePayPerUse() {
  ParkAndShowDownloadPage(
      ProviderName(session_.providerIndex),
      session_.IsMember ? QStringLiteral("従量制(メンバー)") : QStringLiteral("従量制(ゲスト)"));
}

}  // namespace pelmora
