/*
 * Checks TfraStart, the start page, built on its own over a PelmoraSettings that it writes
 * gNewData into, and once inside the main form. A Step enum turns user and main-window actions
 * into clicks, so a table of step lists can check the enabled and down states of the kFket5 and
 * kKd toggles and the stored format after each sequence. A second table checks what
 * ApplyPlanLayout places, shows and puts down for each plan value. The page is also checked for
 * pay per use by racecourse and as the main form starts it, and screenshots are saved for both
 * plans.
 */
#include <gtest/gtest.h>
#include <QDir>

#include "downloader/pages/start_frame.h"
#include "tests/downloader/main_form_fixture.h"

namespace {

using pelmora::kDataKindCount;
using pelmora::kFket5;
using pelmora::kHz;
using pelmora::PelmoraSettings;
using pelmora::TfraStart;

// A start page on its own, as the main window lays it out at creation.
struct StartPage {
  // settings is declared first, so it exists before page receives its address; calling the handler
  // directly runs the choice setup without clicking, and the no-step case shows both toggles still
  // disabled afterwards.
  StartPage() : page(&settings) { page.radSelectClick(); }
  PelmoraSettings settings;
  TfraStart page;
};

// One step a user or the main window takes on the page.
enum class Step { kChoice, kAllLatest, kOldFormat, kNewFormat, kUndo, kDownFket5, kDownKd };

// Each step is one click on the matching button.
void Apply(StartPage& p, Step step) {
  switch (step) {
    case Step::kChoice:
      p.page.radSelect->click();
      break;
    case Step::kAllLatest:
      p.page.radAll->click();
      break;
    case Step::kOldFormat:
      p.page.radOldData->click();
      break;
    case Step::kNewFormat:
      p.page.radNewData->click();
      break;
    case Step::kUndo:
      p.page.btnUndo->click();
      break;
    case Step::kDownFket5:
      p.page.chk[kFket5]->click();
      break;
    case Step::kDownKd:
      p.page.chk[pelmora::kKd]->click();
      break;
  }
}

// The expected enabled and down state of both toggles, and gNewData, after the steps run.
struct KindRuleCase {
  const char* name;
  std::vector<Step> steps;
  bool fket5Enabled;
  bool fket5Down;
  bool kdEnabled;
  bool kdDown;
  bool newData;
};
void PrintTo(const KindRuleCase& c, std::ostream* os) { *os << c.name; }

class KindRules : public testing::TestWithParam<KindRuleCase> {};

INSTANTIATE_TEST_SUITE_P(
    Steps, KindRules,
    testing::Values(
        KindRuleCase{"AllLatestDisablesEverything", {}, false, false, false, false, true},
        KindRuleCase{"ChoiceEnablesTheToggles", {Step::kChoice}, true, false, true, false, true},
        KindRuleCase{"OldFormatPutsFket5UpAndDisablesIt",
                     {Step::kChoice, Step::kDownFket5, Step::kOldFormat},
                     false,
                     false,
                     true,
                     false,
                     false},
        KindRuleCase{"NewFormatEnablesFket5StillUp",
                     {Step::kChoice, Step::kDownFket5, Step::kOldFormat, Step::kNewFormat},
                     true,
                     false,
                     true,
                     false,
                     true},
        KindRuleCase{"ChoiceWithTheOldFormatKeepsFket5Disabled",
                     {Step::kOldFormat, Step::kChoice},
                     false,
                     false,
                     true,
                     false,
                     false},
        KindRuleCase{"AllLatestKeepsTheDownStates",
                     {Step::kChoice, Step::kDownFket5, Step::kDownKd, Step::kAllLatest},
                     false,
                     true,
                     false,
                     true,
                     true},
        KindRuleCase{"ChoiceAgainBringsThemBackEnabled",
                     {Step::kChoice, Step::kDownKd, Step::kAllLatest, Step::kChoice},
                     true,
                     false,
                     true,
                     true,
                     true},
        KindRuleCase{"UndoPutsEveryToggleUp",
                     {Step::kChoice, Step::kDownFket5, Step::kDownKd, Step::kUndo},
                     true,
                     false,
                     true,
                     false,
                     true},
        KindRuleCase{"NewFormatInAllLatestModeLeavesFket5Disabled",
                     {Step::kOldFormat, Step::kNewFormat},
                     false,
                     false,
                     false,
                     false,
                     true}),
    [](const testing::TestParamInfo<KindRuleCase>& info) { return info.param.name; });

TEST_P(KindRules, FollowTheModeAndTheFormat) {
  StartPage p;
  for (Step step : GetParam().steps) Apply(p, step);
  EXPECT_EQ(p.page.chk[kFket5]->isEnabled(), GetParam().fket5Enabled);
  EXPECT_EQ(p.page.chk[kFket5]->isChecked(), GetParam().fket5Down);
  EXPECT_EQ(p.page.chk[pelmora::kKd]->isEnabled(), GetParam().kdEnabled);
  EXPECT_EQ(p.page.chk[pelmora::kKd]->isChecked(), GetParam().kdDown);
  EXPECT_EQ(p.settings.gNewData, GetParam().newData);
  // Undo is enabled exactly when choice mode is on.
  EXPECT_EQ(p.page.btnUndo->isEnabled(), p.page.radSelect->isChecked());
}

TEST(StartPage, ModeAndFormatButtonsAreRadioPairs) {
  StartPage p;
  p.page.radAll->click();  // a down radio button stays down
  EXPECT_TRUE(p.page.radAll->isChecked());
  p.page.radSelect->click();
  EXPECT_FALSE(p.page.radAll->isChecked());
  pelmora::SetDown(p.page.radSelect, false);  // cannot be put up directly
  EXPECT_TRUE(p.page.radSelect->isChecked());
  // The toggle is enabled by hand so that clicks reach it.
  p.page.chk[kHz]->setEnabled(true);
  p.page.chk[kHz]->click();
  p.page.chk[kHz]->click();  // an independent toggle goes up again
  EXPECT_FALSE(p.page.chk[kHz]->isChecked());
}

// Expected layout per plan: visibility of the mode buttons, group and toggle geometry, the undo
// button's top, and which mode and format buttons are down.
struct LayoutCase {
  int plan;
  bool modeButtonsShown;
  int groupTop;
  int groupHeight;
  int toggleHeight;
  int hzTop;
  int lbTop;
  int undoTop;
  bool selectDown;
  bool oldFormatDown;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "plan " << c.plan; }
class PlanLayouts : public testing::TestWithParam<LayoutCase> {};
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanLayouts,
    testing::Values(LayoutCase{1, false, 125, 390, 50, 103, 304, 314, true, true},
                    LayoutCase{0, true, 163, 308, 30, 93, 264, 264, false, false},
                    LayoutCase{-1, true, 163, 308, 30, 93, 264, 264, false, false}),
    [](const auto& info) {
      return info.param.plan < 0 ? std::string("NoPlanChosen")
                                 : "Plan" + std::to_string(info.param.plan);
    });

TEST_P(PlanLayouts, PlaceAndSetTheButtons) {
  StartPage p;
  p.page.ApplyPlanLayout(1);  // from pay per use, so the flat-rate rows show a change back
  p.page.ApplyPlanLayout(GetParam().plan);
  const LayoutCase& c = GetParam();
  for (QWidget* w :
       {static_cast<QWidget*>(p.page.radAll), static_cast<QWidget*>(p.page.radSelect),
        static_cast<QWidget*>(p.page.spSkinGroupBox1), static_cast<QWidget*>(p.page.chk[kFket5])}) {
    EXPECT_EQ(!w->isHidden(), c.modeButtonsShown) << w->objectName().toStdString();
  }
  // Only the top and the height change with the plan; the left edge 50 and width 734 stay fixed.
  EXPECT_EQ(p.page.GroupBox1->geometry(), QRect(50, c.groupTop, 734, c.groupHeight));
  EXPECT_EQ(p.page.chk[kHz]->geometry(), QRect(48, c.hzTop, 177, c.toggleHeight));
  EXPECT_EQ(p.page.chk[pelmora::kLb]->geometry(), QRect(263, c.lbTop, 177, c.toggleHeight));
  EXPECT_EQ(p.page.btnUndo->y(), c.undoTop);
  EXPECT_EQ(p.page.radSelect->isChecked(), c.selectDown);
  EXPECT_EQ(p.page.radAll->isChecked(), !c.selectDown);
  EXPECT_EQ(p.page.radOldData->isChecked(), c.oldFormatDown);
  EXPECT_EQ(p.page.radNewData->isChecked(), !c.oldFormatDown);
  // The format setting follows the button the layout puts down.
  EXPECT_EQ(p.settings.gNewData, !c.oldFormatDown);
  // kHb is enabled only in choice mode, and the toggle texts stay the same for every plan.
  EXPECT_EQ(p.page.chk[pelmora::kHb]->isEnabled(), c.selectDown);
  EXPECT_EQ(p.page.chk[pelmora::kHb]->text(), QStringLiteral("出馬表+競走馬"));
  EXPECT_EQ(p.page.chk[pelmora::kIb]->text(), QStringLiteral("成績+競走馬"));
}

// The start page on its own applies the rule the dialog relays: under plan 1, gSyubetSyu 2 puts
// kHz up and disables it, and 0 enables it again.
TEST(StartPage, PayPerUseByRacecourseDisablesTheSundayGradedToggle) {
  StartPage p;
  p.page.ApplyPlanLayout(1);
  p.page.chk[kHz]->click();
  ASSERT_TRUE(p.page.chk[kHz]->isChecked());
  p.settings.gSyubetSyu = 2;
  p.page.ApplyPlanLayout(1);
  EXPECT_FALSE(p.page.chk[kHz]->isChecked());
  EXPECT_FALSE(p.page.chk[kHz]->isEnabled());
  p.settings.gSyubetSyu = 0;
  p.page.ApplyPlanLayout(1);
  EXPECT_TRUE(p.page.chk[kHz]->isEnabled());
}

TEST(StartPage, MainWindowStartsPayPerUseInItsLayout) {
  pelmora_test::MainFormFixture f;
  f.store.Set("frmOption", "gJuryo", "1");
  // The stored gNewData 1 is overridden because the pay-per-use layout puts the old format down.
  f.store.Set("frmOption", "gNewData", "1");
  pelmora::TfrmRuvNavi& form = f.Created();
  EXPECT_TRUE(form.fraStart1->radAll->isHidden());
  EXPECT_TRUE(form.fraStart1->radSelect->isChecked());
  EXPECT_FALSE(form.session.settings.gNewData);
}

// A failing ASSERT_TRUE returns from this helper only, but the test is still marked failed.
void SaveScreenshot(QWidget& widget, const char* name) {
  QDir().mkpath(RUV_ARTIFACT_DIR);
  const QString path = QStringLiteral(RUV_ARTIFACT_DIR "/") + QLatin1String(name);
  ASSERT_TRUE(widget.grab().save(path)) << path.toStdString();
}

TEST(StartPageScreenshot, BothPlansSavedForReview) {
  pelmora_test::MainFormFixture f;
  pelmora::TfrmRuvNavi& form = f.CreatedFlatRate(0);
  form.show();
  form.fraStart1->radSelect->click();
  form.fraStart1->chk[pelmora::kHb]->click();
  form.fraStart1->chk[pelmora::kKd]->click();
  SaveScreenshot(form, "pelmora_start_flat_rate.png");
  // The same form is saved again after being relaid for pay per use.
  form.ApplyPlanLayout(1);
  SaveScreenshot(form, "pelmora_start_pay_per_use.png");
}

}  // namespace
