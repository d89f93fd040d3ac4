// The Connect command: signs the subscriber in at the provider's gateway and,
// on success, opens the download page. Flat rate posts the sign-in form to
// the chosen course's member page; pay per use posts it to the charge login
// page, follows one "302" by hand, and tells a member from a guest by the
// page's marker texts.
//
// Contract:
// - Runs on the GUI thread; each request is synchronous for the caller while
//   window messages go on being processed. Connect, Option and About stay
//   disabled from the first request to the end.
// - The subscriber's ID and password go only to https URLs on the allow-list
//   of credential_hosts.h; a sign-in or redirect URL off it is a failed
//   sign-in and nothing is sent there.
// - The account is given to httpCredit for the sign-in only and forgotten
//   when it ends.
// - Pages are held in memory up to kMaxPageBytes (answer_limits.h).
// - Every failure ends with the plan's error message and the window back in
//   its signed-out state; success sets the signed-in state, parks the
//   browser page and runs ShowDownloadPage / ShowDownloadPagePayPerUse.
#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include "downloader/net/transport/request_limits.h"

namespace pelmora {

class TfrmRuvNavi;

// What one step of the dialogue brought back.
struct SignInResponse {
  QByteArray header;    // raw response header
  QByteArray status;    // status code as text; empty when no response came
  QByteArray location;  // Location header of a redirect
  QByteArray body;
  // An answer was longer than kMaxPageBytes and refused: the sign-in fails
  // whatever its status, and the message says why.
  bool tooLarge = false;
  // The flat-rate form went out and no answer came back at all: the message
  // names the line as well as the account.
  bool unanswered = false;
};

class SignIn {
 public:
  explicit SignIn(TfrmRuvNavi& form);

  // The whole Connect command (btnConnectClick).
  void Run();

  // Flat rate: POST the form; a "302" is answered by a GET of the same URL.
  // True when a page came back (in `*response`). A failed GET after the 302
  // writes the error log with place "pHttpPostNifty".
  bool PostLoginNifty(const QUrl& url, SignInResponse* response);
  // Pay per use: POST the form. On success header, status, location and body;
  // on failure header, status and location as far as they came, the body left
  // as it was.
  void PostChargeLogin(const QUrl& url, SignInResponse* response);
  // GET `url`: on success header, status and body replace the earlier ones;
  // on failure only the status does.
  void FollowRedirect(const QUrl& url, SignInResponse* response);

 private:
  bool CheckPreconditions();
  void SignInPayPerUse();
  void SignInFlatRate();
  void SucceedWith(void (*opener)(TfrmRuvNavi&));
  void Fail(const QString& message, const SignInResponse& response);
  // Notes in `response` whether httpCredit's last answer was refused as too large.
  void NoteRefusal(SignInResponse* response) const;
  void Finish();  // the account forgotten, the commands back
  QList<QByteArray> FormLines() const;
  // A gateway page's size limit and time bound.
  http::RequestLimits PageLimits() const;
  // The window's closing, or the program's quitting, ended the sign-in (no
  // one else can: Abort is not offered while it runs).
  bool Ended() const;
  // The account may go to `url`, and the window is not closing.
  bool Allowed(const QUrl& url) const;

  TfrmRuvNavi& form_;
};

// True when the header holds " OK" and the body both marker texts of the
// member page ("フレーム" and "天翔譜", CP932).
bool CheckNiftyPage(const QByteArray& header, const QByteArray& body);

// Binds Connect (toolbar and menu) of `form` to the sign-in.
void InstallSignIn(TfrmRuvNavi& form);

}  // namespace pelmora
