// The sign-in form's lines.
#include "downloader/net/sign_in_form.h"

#include "downloader/platform/qt_cp932.h"

namespace pelmora {

QList<QByteArray> SignInFormLines(const CurrentProfile& profile, const PelmoraSettings& settings) {
  // Four lines in this order; values become CP932 here, while escaping is left to EncodeForm when
  // the lines are posted.
  return {"CRSYLW=0", "CRSPNK=NULL",
          QByteArray::fromStdString(profile.CurUserIdField) + '=' + ToCp932(settings.gUserName),
          QByteArray::fromStdString(profile.CurPasswordField) + '=' + ToCp932(settings.gPass)};
}

}  // namespace pelmora
