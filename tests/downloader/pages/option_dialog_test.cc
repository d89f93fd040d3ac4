/*
 * Drives the options dialog, TfrmOption, built over the session and form that a MainFormFixture
 * creates. Edits to the controls decide whether OK is enabled and which rows and panels show.
 * Values in the session fill the controls when the dialog is built. btnOKClick either copies the
 * controls into session.settings and relays the main form's start page, or reports an error
 * through the fixture's dialog recorder and stores nothing. Each test builds its own fixture, and
 * puts values meant to be loaded into the store or the settings before the form or the dialog is
 * constructed.
 */
#include "downloader/pages/option_dialog.h"

#include <gtest/gtest.h>
#include <QDir>

#include "downloader/listing/short_date.h"
#include "downloader/pages/start_frame.h"
#include "tests/downloader/main_form_fixture.h"
#include "tests/support/param_names.h"

namespace {

using pelmora::TfrmOption;
using pelmora_test::MainFormFixture;

// Tests pick a plan by setting the provider combo to one of these texts, so they must match its
// item texts exactly.
const QString kFlatRate = QStringLiteral("定額制");
const QString kPayPerUse = QStringLiteral("従量制");

// The course row counts as shown only when both the combo and its label are visible.
bool CourseRowShown(const TfrmOption& d) {
  return !d.cmbCourse->isHidden() && !d.spSkinStdLabel23->isHidden();
}

// A fresh fixture has no stored plan, so the provider combo starts blank and OK stays disabled
// until the plan, user and password requirements are all met.
TEST(OptionDialog, FirstStartNeedsPlanUserAndPasswordBeforeOk) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.Created();
  TfrmOption d(form.session, form);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("RUVデータ受取BOX for @nifty のオプション"));
  EXPECT_EQ(d.cmbProvider->currentText(), "");
  EXPECT_FALSE(d.btnOK->isEnabled());
  EXPECT_TRUE(CourseRowShown(d));

  d.cmbProvider->setCurrentText(kPayPerUse);
  // Choosing pay per use hides the course row at once, without waiting for OK.
  EXPECT_FALSE(CourseRowShown(d));
  EXPECT_TRUE(d.lblMes->isHidden());
  d.txtUserName->setText("user");
  EXPECT_FALSE(d.btnOK->isEnabled());
  d.txtPass->setText("pass");
  EXPECT_TRUE(d.btnOK->isEnabled());  // pay per use needs no course
  d.txtPass->clear();
  EXPECT_FALSE(d.btnOK->isEnabled());
}

TEST(OptionDialog, FlatRateNeedsACourse) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.Created();
  TfrmOption d(form.session, form);
  d.cmbProvider->setCurrentText(kFlatRate);
  d.txtUserName->setText("user");
  d.txtPass->setText("pass");
  EXPECT_TRUE(CourseRowShown(d));
  EXPECT_FALSE(d.btnOK->isEnabled());
  // Under the flat rate, choosing a course is the last requirement, so OK turns on only here.
  d.cmbCourse->setCurrentIndex(1);
  EXPECT_TRUE(d.btnOK->isEnabled());
  // The message label sits at y 291 here and also in the stored pay-per-use case below.
  EXPECT_EQ(d.lblMes->y(), 291);
  EXPECT_EQ(d.lblMes->text(),
            QStringLiteral("上記で選択した月額コースのログインに使用しているユーザーID・パスワード"
                           "をご入力ください。"));
}

TEST(OptionDialog, StoredValuesRunTheHandlersWhileTheDialogIsFilled) {
  MainFormFixture f;
  // Values go into the store before Created(), so the form loads them; gJuryo 1 selects pay per
  // use, as the combo check shows.
  f.store.Set("frmOption", "gJuryo", "1");
  f.store.Set("frmOption", "gUserName", "abc");
  pelmora::TfrmRuvNavi& form = f.Created();
  // The password is set on the session after the form exists but before the dialog reads it.
  form.session.settings.gPass = "secret";
  TfrmOption d(form.session, form);
  EXPECT_EQ(d.cmbProvider->currentText(), kPayPerUse);
  EXPECT_FALSE(CourseRowShown(d));
  EXPECT_EQ(d.lblMes->y(), 291);
  EXPECT_TRUE(d.btnOK->isEnabled());
  EXPECT_EQ(d.txtPass->echoMode(), QLineEdit::Password);
}

// Panel three shows pnl3 or pnl4 according to the plan currently chosen in the dialog, even before
// OK confirms it.
TEST(OptionDialog, PanelThreeShowsTheDetailsOfThePlanChosenInTheDialog) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  TfrmOption d(form.session, form);
  d.btnPnl3->click();
  EXPECT_FALSE(d.pnl3->isHidden());
  EXPECT_TRUE(d.pnl4->isHidden());
  d.cmbProvider->setCurrentText(kPayPerUse);  // not yet confirmed
  d.btnPnl3->click();
  EXPECT_TRUE(d.pnl3->isHidden());
  EXPECT_FALSE(d.pnl4->isHidden());
  d.btnPnl2->click();
  EXPECT_FALSE(d.pnl2->isHidden());
  EXPECT_TRUE(d.pnl1->isHidden() && d.pnl3->isHidden() && d.pnl4->isHidden());
}

// One card case: the stored gBitCash string and the four field texts expected from it.
struct CardCase {
  const char* stored;
  std::array<const char*, 4> fields;
};

// Lets gtest print the stored string in failure messages.
void PrintTo(const CardCase& c, std::ostream* out) { *out << "\"" << c.stored << "\""; }
class CardValues : public testing::TestWithParam<CardCase> {};
// Exactly four parts fill the fields; any other count, including the empty string, leaves all four
// blank.
INSTANTIATE_TEST_SUITE_P(
    Split, CardValues,
    testing::Values(CardCase{"1;22;333;4444", {"1", "22", "333", "4444"}},
                    CardCase{";;;", {"", "", "", ""}}, CardCase{"1;2", {"", "", "", ""}},
                    CardCase{"1;2;3;4;5", {"", "", "", ""}}, CardCase{"", {"", "", "", ""}}),
    [](const auto& info) { return test_support::NameForTest(info.param.stored); });

TEST_P(CardValues, FillTheFourFieldsOnlyWhenThereAreFourParts) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  form.session.settings.gBitCash = GetParam().stored;
  TfrmOption d(form.session, form);
  // Streaming i tags a failure with the field index.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.bit[i]->text(), GetParam().fields[i]) << i;
  EXPECT_TRUE(d.bit[0]->isHidden());
}

// Fills a dialog that OK accepts.
void MakeAcceptable(TfrmOption& d, const QString& plan, int course) {
  d.cmbProvider->setCurrentText(plan);
  d.cmbCourse->setCurrentIndex(course);
  d.txtUserName->setText("user01");
  d.txtPass->setText(QStringLiteral("ぱす"));
}

TEST(OptionDialog, OkCopiesEveryControlIntoTheSettings) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  TfrmOption d(form.session, form);
  MakeAcceptable(d, kFlatRate, 2);
  d.dir[pelmora::kHb]->setText("/data/hb");
  // btnSame makes the kHz folder take the kHb path, as the gDir[kHz] expectation shows; the lb
  // path is set afterwards and keeps its own value.
  d.btnSame->click();
  d.dir[pelmora::kLb]->setText("/data/lb");
  d.radDateLastMonth->setChecked(true);
  d.chkOverwrite->setChecked(false);
  d.chkOverwriteJuryo->setChecked(true);
  d.rad_bb->setChecked(true);
  d.rad_ab->setChecked(true);
  d.radLatestSyu2->setChecked(true);
  d.radLatestSei2->setChecked(true);
  d.date1->setDate(QDate(2026, 11, 3));
  d.date2->setDate(QDate(2026, 11, 3));
  d.btnOKClick();

  const pelmora::PelmoraSettings& s = form.session.settings;
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The flat rate is stored as gJuryo 0.
  EXPECT_EQ(s.gJuryo, 0);
  EXPECT_EQ(s.gCourse, 2);
  EXPECT_EQ(s.gUserName, "user01");
  EXPECT_EQ(s.gPass, QStringLiteral("ぱす"));
  // Four empty card fields joined by ';' give ";;;".
  EXPECT_EQ(s.gBitCash, ";;;");
  EXPECT_EQ(s.gDir[pelmora::kHz], "/data/hb");
  EXPECT_EQ(s.gDir[pelmora::kLb], "/data/lb");
  // The last-month radio is stored as 2.
  EXPECT_EQ(s.gDateSeigen, 2);
  EXPECT_FALSE(s.gOverwrite);  // the flat-rate box decides under the flat rate
  // rad_bb gives gSyubetSyu 1 and rad_ab gives gSyubetSei 1; the second latest radios store false.
  EXPECT_EQ(s.gSyubetSyu, 1);
  EXPECT_EQ(s.gSyubetSei, 1);
  EXPECT_FALSE(s.gLatestSyu);
  EXPECT_FALSE(s.gLatestSei);
  // Only date1 is checked, in the FormatShortDate form.
  EXPECT_EQ(s.gRangeSei1, pelmora::FormatShortDate(QDate(2026, 11, 3)));
  // The login URL depends on the plan; compare the pay-per-use path in the plan-change test.
  EXPECT_EQ(form.session.profile.CurLoginUrl, "https://" + form.session.serviceConfig.gatewayHost +
                                                  "/member/service/g-way/vantoro_c/m4-member/");
}

// CreatedFlatRate(1) starts under the flat rate with course 1; Cancel must leave both values and
// the start page's flat-rate layout, where radAll is visible.
TEST(OptionDialog, CancelKeepsTheSettings) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(1);
  TfrmOption d(form.session, form);
  MakeAcceptable(d, kPayPerUse, -1);
  d.btnCancel->click();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(form.session.settings.gJuryo, 0);
  EXPECT_EQ(form.session.settings.gCourse, 1);
  EXPECT_FALSE(form.fraStart1->radAll->isHidden());
}

TEST(OptionDialog, AReversedDateRangeBlocksOkWhateverThePlan) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  TfrmOption d(form.session, form);
  MakeAcceptable(d, kPayPerUse, -1);
  // The range is checked even though radLatestSei1 means it is not used.
  ASSERT_TRUE(d.radLatestSei1->isChecked());  // the range is not even in use
  d.date1->setDate(QDate(2026, 12, 2));
  d.date2->setDate(QDate(2026, 12, 1));
  d.btnOKClick();
  // The fixture records one error message instead of showing it, and the dialog stays unaccepted
  // with settings untouched.
  ASSERT_EQ(f.dialogs.asked.size(), 1u);
  EXPECT_EQ(f.dialogs.asked[0].kind, pelmora::MessageKind::kError);
  EXPECT_EQ(f.dialogs.asked[0].text,
            QStringLiteral("「ファイル詳細」の日付範囲指定が間違っています。\r\n\r\n処理を中止しま"
                           "す。"));
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_EQ(form.session.settings.gJuryo, 0);  // nothing stored
  EXPECT_EQ(form.session.settings.gUserName, "");
}

// The date pickers and their labels are enabled only while radLatestSei2 is checked.
TEST(OptionDialog, TheDateRangeIsUsableOnlyWhenARangeIsChosen) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  TfrmOption d(form.session, form);
  EXPECT_FALSE(d.date1->isEnabled());
  d.radLatestSei2->setChecked(true);
  EXPECT_TRUE(d.date1->isEnabled() && d.date2->isEnabled() && d.lblDate1->isEnabled() &&
              d.lblDate2->isEnabled());
  d.radLatestSei1->setChecked(true);
  EXPECT_FALSE(d.date2->isEnabled());
}

TEST(OptionDialog, AStoredDateThatDoesNotParseFallsBackToTodayAndTheRestIsSetUp) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  // A date that does not parse falls back to the fixture clock's date, while a valid second date
  // still loads.
  form.session.settings.gRangeSei1 = "31.31.31";
  form.session.settings.gRangeSei2 = pelmora::FormatShortDate(QDate(2027, 1, 5));
  form.session.settings.gOverwrite = false;
  TfrmOption d(form.session, form);
  EXPECT_EQ(d.date1->date(), f.clock.now.date());
  EXPECT_EQ(d.date2->date(), QDate(2027, 1, 5));
  // gOverwrite false must leave the pay-per-use overwrite box unchecked.
  EXPECT_FALSE(d.chkOverwriteJuryo->isChecked());  // not silently switched on
}

TEST(OptionDialog, ChangingThePlanRelaysTheStartPageAtOnce) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  TfrmOption d(form.session, form);
  MakeAcceptable(d, kPayPerUse, -1);
  d.chkOverwriteJuryo->setChecked(false);
  // Switching to pay per use relays the start page: radAll is hidden and radSelect is put down.
  d.btnOKClick();
  EXPECT_TRUE(form.fraStart1->radAll->isHidden());
  EXPECT_TRUE(form.fraStart1->radSelect->isChecked());
  EXPECT_EQ(form.session.settings.gJuryo, 1);
  EXPECT_FALSE(form.session.settings.gOverwrite);  // the pay-per-use box decides now
  EXPECT_EQ(form.session.profile.CurLoginUrl, "https://" + form.session.serviceConfig.gatewayHost +
                                                  "/member/service/g-way/vantoro_a/m2-member/");
}

// Under pay per use, rad_ha (stored as 2) puts the kHz start toggle up and disables it; going back
// to rad_hb (0) enables it again but leaves it up.
TEST(OptionDialog, RaceCardsByRacecourseDisableTheSundayGradedToggleUnderPayPerUse) {
  MainFormFixture f;
  f.store.Set("frmOption", "gJuryo", "1");
  pelmora::TfrmRuvNavi& form = f.Created();
  QToolButton* chk_hz = form.fraStart1->chk[pelmora::kHz];
  chk_hz->click();
  ASSERT_TRUE(chk_hz->isChecked());
  {
    // Each dialog lives in its own scope, so it is destroyed before the start page is checked.
    TfrmOption d(form.session, form);
    MakeAcceptable(d, kPayPerUse, -1);
    d.rad_ha->setChecked(true);
    d.btnOKClick();
  }
  EXPECT_EQ(form.session.settings.gSyubetSyu, 2);
  EXPECT_FALSE(chk_hz->isChecked());
  EXPECT_FALSE(chk_hz->isEnabled());
  {
    // This dialog loads the stored pay-per-use values, so OK accepts without refilling.
    TfrmOption d(form.session, form);
    d.rad_hb->setChecked(true);
    d.btnOKClick();
  }
  EXPECT_EQ(form.session.settings.gSyubetSyu, 0);
  EXPECT_TRUE(chk_hz->isEnabled());
  EXPECT_FALSE(chk_hz->isChecked());
}

// The same rad_ha choice under the flat rate leaves the start page's kHz toggle enabled and down.
TEST(OptionDialog, RaceCardsByRacecourseUnderTheFlatRateLeaveTheStartPage) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  form.fraStart1->radSelect->click();
  form.fraStart1->chk[pelmora::kHz]->click();
  TfrmOption d(form.session, form);
  MakeAcceptable(d, kFlatRate, 0);
  d.rad_ha->setChecked(true);
  d.btnOKClick();
  EXPECT_EQ(form.session.settings.gSyubetSyu, 2);
  EXPECT_TRUE(form.fraStart1->chk[pelmora::kHz]->isEnabled());
  EXPECT_TRUE(form.fraStart1->chk[pelmora::kHz]->isChecked());
}

// Empty card fields are stored as ";;;" and come back blank when the dialog is opened again.
TEST(OptionDialog, CardValueSurvivesOkAndTheNextOpening) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  {
    TfrmOption d(form.session, form);
    MakeAcceptable(d, kFlatRate, 0);
    d.btnOKClick();
  }
  EXPECT_EQ(form.session.settings.gBitCash, ";;;");
  TfrmOption again(form.session, form);
  for (QLineEdit* field : again.bit) EXPECT_EQ(field->text(), "");
}

TEST(OptionDialogScreenshot, PanelsSavedForReview) {
  MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(1);
  form.session.settings.gUserName = "abc12345";
  form.session.settings.gPass = "password";
  TfrmOption d(form.session, form);
  d.show();
  // RUV_ARTIFACT_DIR comes from the build; mkpath creates it when missing and grab renders the
  // dialog.
  QDir().mkpath(RUV_ARTIFACT_DIR);
  const std::vector<std::pair<QToolButton*, const char*>> panels = {
      {d.btnPnl1, "pelmora_options_user.png"},
      {d.btnPnl2, "pelmora_options_folders.png"},
      {d.btnPnl3, "pelmora_options_details.png"}};
  for (const auto& [button, name] : panels) {
    button->click();
    ASSERT_TRUE(d.grab().save(QStringLiteral(RUV_ARTIFACT_DIR "/") + QLatin1String(name)));
  }
  // The last shot shows the pay-per-use details panel with the date range enabled.
  d.cmbProvider->setCurrentText(kPayPerUse);
  d.radLatestSei2->setChecked(true);
  d.btnPnl3->click();
  ASSERT_TRUE(d.grab().save(QStringLiteral(RUV_ARTIFACT_DIR "/pelmora_options_pay_per_use.png")));
}

}  // namespace
