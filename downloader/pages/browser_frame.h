// TfraBrowser, page 1: it would host a web browser for other providers' login
// pages, but on the program's road the browser only ever shows an empty page,
// so a blank panel of our own stands in for it. The page also ends every
// successful sign-in: ShowDownloadPage (flat rate) and
// ShowDownloadPagePayPerUse park the browser, fill the status bar, reset the
// download page, switch to it and start the listing.
#pragma once

#include <QLabel>
#include <QWidget>

namespace pelmora {

class FormServices;
struct SessionState;

// The stand-in browser control: always blank.
class BlankBrowser : public QWidget {
 public:
  explicit BlankBrowser(QWidget* parent);
  void Stop() {}
  void NavigateBlank() { update(); }
};

class TfraBrowser : public QWidget {
  Q_OBJECT

 public:
  TfraBrowser(SessionState& session, FormServices& form, QWidget* parent = nullptr);

  // Replaces the browser control with a new one filling spSkinPanel1.
  void CreateBrowser();
  // The sign-in creates the browser first; without one a new one is made.
  void ShowDownloadPage();
  void ShowDownloadPagePayPerUse();

  BlankBrowser* Browser() const { return browser_; }

  QLabel* lblSetsumei;
  QWidget* spSkinPanel1;
  // True while the program parks the browser on the empty page.
  bool quiet = false;

 private:
  void ParkAndShowDownloadPage(const QString& status1, const QString& status2);

  SessionState& session_;
  FormServices& form_;
  BlankBrowser* browser_ = nullptr;
};

// Status-bar texts: the provider name by provider index ("@nifty" for 1), the
// course name by gCourse ("Aコース" ...; empty for a course that has none).
QString ProviderName(int provider);
QString CourseName(int course);

}  // namespace pelmora
