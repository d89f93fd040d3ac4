// LoadFileList: the settings file fetched into the work folder, its notice
// shown, the offered files listed.
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTimer>

#include "downloader/listing/download_list.h"
#include "downloader/listing/ini_file.h"
#include "downloader/listing/listing_values.h"
#include "downloader/net/answer_limits.h"
#include "downloader/pages/download_frame.h"
#include "downloader/pages/form_services.h"
#include "downloader/pages/start_frame.h"
#include "downloader/platform/qt_cp932.h"
#include "downloader/session/session_state.h"

namespace pelmora {
namespace {

// The settings file always lands under this one name in the work folder, so each fetch overwrites
// the last.
constexpr char kLocalSettingsName[] = "settei.tmp";
constexpr char kPayPerUseSettingsPath[] = "/redevazudu/settei/settei.txt";
// Up to three tries for the pay-per-use settings file, with retryDelayMs between them.
constexpr int kPayPerUseTries = 3;

// All three tables are indexed by gCourse 0 to 2; the callers check the range first.
constexpr const char* kNewSections[] = {"NEW_A", "NEW_B", "NEW_C"};
constexpr const char* kCourseKeys[] = {"COURSE_A", "COURSE_B", "COURSE_C"};
constexpr const char* kCourseLetters[] = {"a", "b", "c"};

// A value that does not decipher gives an empty string, never an error.
QString Deciphered(const CredentialCipher& cipher, const std::string& enciphered) {
  return QString::fromStdString(cipher.DecryptText(enciphered, kBuiltInValues).value_or(""));
}

// The filters come from the settings, but the data kinds are read from the start page's check
// boxes at the moment of listing.
ListingChoice ChoiceOf(const PelmoraSettings& s, const TfraStart& start) {
  ListingChoice choice;
  choice.folders = s.gDir;
  for (int kind = 0; kind < kDataKindCount; ++kind) {
    choice.kinds[size_t(kind)] = start.chk[size_t(kind)]->isChecked();
  }
  choice.dateFilter = s.gDateSeigen;
  choice.syubetSyu = s.gSyubetSyu;
  choice.syubetSei = s.gSyubetSei;
  choice.latestSyu = s.gLatestSyu;
  choice.latestSei = s.gLatestSei;
  choice.rangeFrom = s.gRangeSei1;
  choice.rangeTo = s.gRangeSei2;
  return choice;
}

// The INFO lines, each ended by CR LF; pay per use turns line ends into
// "<br>" unless the text has its own.
QByteArray NoticeText(const IniFile& ini, bool payPerUse) {
  // INFO lines "a" and "b" give "a\r\nb\r\n"; pay per use turns that into "a<br>b<br>", unless the
  // text already holds "<br>", when it stays as is.
  QByteArray text;
  for (const QByteArray& line : ini.SectionLines("INFO")) text += line + "\r\n";
  if (payPerUse && !text.contains("<br>")) text.replace("\r\n", "<br>");
  return text;
}

}  // namespace

void TfraDownload::LoadFileList() {
  const bool pay_per_use = session_.settings.gJuryo == kPayPerUse;
  const CredentialCipher& cipher = *session_.cipher;
  // A close asked for during the sign-in before this stands.
  FAbort = form_.CloseRequested();
  // Set before any fetch, so the settings request already carries the data account.
  FWinInetHttpClient->SetCredentials(Deciphered(cipher, session_.profile.CurDataUser),
                                     Deciphered(cipher, session_.profile.CurDataPassword));
  const QString local = session_.workFolder + QLatin1String(kLocalSettingsName);
  // The settings file is capped at kMaxSettingsFileBytes and by the session's settings-file
  // bounds.
  const http::RequestLimits settingsLimits{kMaxSettingsFileBytes,
                                           session_.requestBounds.settingsFile};

  // BeginOperation and EndOperation bracket both fetch paths alike.
  form_.BeginOperation();
  bool fetched = false;
  QString failure;
  if (pay_per_use) {
    const QUrl url(QStringLiteral("http://") +
                   QString::fromStdString(session_.serviceConfig.payPerUseSettingsHost) +
                   QLatin1String(kPayPerUseSettingsPath));
    // The loop ends at the first success, after kPayPerUseTries tries or on abort; FAbort is
    // tested again after the pause because AbortRun can end it early.
    for (int attempt = 1; attempt <= kPayPerUseTries && !fetched && !FAbort; ++attempt) {
      if (attempt > 1) PauseBeforeRetry();
      if (!FAbort) fetched = DownloadFile(url, local, settingsLimits);
    }
    // Set whether or not a try succeeded; it is shown only when none did.
    failure = QStringLiteral("設定ファイル(従量制)が取得できませんでした。処理を中止します。");
  } else {
    const bool new_data = session_.settings.gNewData;
    fetched = DownloadFile(FlatRateSettingsUrl(), local, settingsLimits);
    failure =
        new_data ? QStringLiteral("設定ファイル2が取得できませんでした。処理を中止します。")
                 : QStringLiteral("設定ファイル(定額制)が取得できませんでした。処理を中止します。");
  }
  form_.EndOperation();
  // The user's own abort has already taken the window back to the start page.
  const bool aborted =
      FAbort || FWinInetHttpClient->LastResponse().error == http::HttpError::kAborted;
  if (aborted) return;
  if (!fetched) {
    // A too-large answer adds its explanation after a CR LF.
    if (FWinInetHttpClient->LastResponse().error == http::HttpError::kTooLarge)
      failure += QStringLiteral("\r\n") + TooLargeAnswerText();
    form_.dialogs().ShowMessage(MessageKind::kError, failure);
    // After the message the run is ended through the form's abort button handler.
    form_.btnAbortClick();
    return;
  }

  form_.fileProgress().setValue(0);
  if (const std::optional<IniFile> ini = IniFile::Load(local, kMaxSettingsFileBytes)) {
    // The old list is dropped only once the saved file has loaded, just before ListFiles fills
    // FList and FBaseUrl again.
    ClearList();
    try {
      ListFiles(*ini, pay_per_use);
    } catch (const SettingsFileError& error) {
      form_.dialogs().ShowMessage(
          MessageKind::kError,
          QStringLiteral("設定ファイルを読み込めませんでした。処理を中止します。\r\n") +
              error.message());
    }
  }
  // The flat rate's copy names the data server's paths: it never stays behind.
  if (!pay_per_use) QFile::remove(local);
}

// A local event loop keeps the window handling events during the wait; pause_ lets AbortRun quit
// it early, and the timer, tied to the loop, cannot fire after the loop is gone.
void TfraDownload::PauseBeforeRetry() {
  QEventLoop loop;
  QTimer::singleShot(retryDelayMs, &loop, &QEventLoop::quit);
  pause_ = &loop;
  loop.exec();
  pause_ = nullptr;
}

// gNewData picks the new or old table entry; one that does not decipher gives an empty URL.
QUrl TfraDownload::FlatRateSettingsUrl() const {
  return QUrl(Deciphered(*session_.cipher, session_.settings.gNewData
                                               ? session_.tables.SettingsUrlNew
                                               : session_.tables.SettingsUrlOld));
}

void TfraDownload::ListFiles(const IniFile& ini, bool payPerUse) {
  htmlbox->setHtml(NoticeText(ini, payPerUse));
  // The vertical scroll bar stays on even when the notice fits in the box.
  htmlbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  htmlbox->relayout();

  ListingChoice choice = ChoiceOf(session_.settings, form_.startPage());
  // Read once, so every entry is filtered against the same moment.
  choice.now = form_.clock().Now();
  RuvList list;
  QStringList new_names;
  if (payPerUse) {
    const bool member = session_.IsMember;
    FBaseUrl = QStringLiteral("https://") +
               FromCp932(ini.ReadString(member ? "SITE_DATA_MEMBER" : "SITE_DATA_GUEST", "URLN"));
    // The member flag picks the section for the base URL and is passed on as 1 for member, 0 for
    // guest.
    ReadPayPerUseSections(ini, FBaseUrl, member ? 1 : 0, "PATHN", choice, list);
  } else {
    const int course = session_.settings.gCourse;
    const bool known_course = course >= 0 && course < 3;
    if (known_course) FCourseLetter = QLatin1String(kCourseLetters[course]);
    FBaseUrl =
        QStringLiteral("http://") + FromCp932(ini.ReadString("SITE_DATA", "URL")) +
        FromCp932(ini.ReadString("SITE_DATA", "TYPE")) + QLatin1Char('/') +
        (known_course ? FromCp932(ini.ReadString("SITE_DATA", kCourseKeys[course])) : QString()) +
        QLatin1Char('/');
    // With radAll and a known course, only the course's NEW section is read; with radAll and no
    // known course, nothing; otherwise one flat section for each ticked kind.
    if (known_course && form_.startPage().radAll->isChecked()) {
      ReadFlatSection(ini, kNewSections[course], FCourseLetter, FBaseUrl, choice, list);
    } else if (!form_.startPage().radAll->isChecked()) {
      for (int kind = 0; kind < kDataKindCount; ++kind) {
        if (choice.kinds[size_t(kind)]) {
          ReadFlatSection(ini, kFlatSections[size_t(kind)], FCourseLetter, FBaseUrl, choice, list);
        }
      }
    }
    // The NEW list is read only for a known course; ShowFileList marks those names.
    if (known_course) new_names = ReadNewList(ini, kNewSections[course]);
  }
  ShowFileList(list, payPerUse, new_names);
}

}  // namespace pelmora
