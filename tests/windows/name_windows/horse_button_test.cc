// The horse window, which only the race windows' horse button opens: the
// horses of the window whose button was pressed, in a window of their own
// with a copy of the block, refreshed in place by the next press; the button
// stays off in a program without a horse window.
#include <gtest/gtest.h>

#include <QPushButton>

#include "tests/windows/name_windows/name_window_fixture.h"
#include "viewer/windows/race_windows/race_frame.h"

namespace viewer::testing {
namespace {

// Flattens the kana rows into one sorted list, so two windows compare by the names they hold,
// whatever row each name fell in and in whatever order the rows listed them; a name that appears
// twice stays twice.
std::vector<std::string> AllNames(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.insert(names.end(), row.begin(), row.end());
  std::sort(names.begin(), names.end());
  return names;
}

// The names the horse window should list for `members`: the rows that the horse traits expect from
// ruv_uma.rn3, flattened and sorted by AllNames.
std::vector<std::string> HorseNames(const Members& members) {
  Members copy = members;
  const NameWindowTraits& traits = *VistrelNameWindow(FRAME_KIND_HORSE);
  return AllNames(ExpectedRows(traits, BytesOf(copy, "ruv_uma.rn3")));
}

class HorseButtonTest : public NameWindowTest {};

// One press from the card window opens the horse window. A press from the result window refreshes
// that same window. Closing it frees its copy, and a later press builds a new window.
TEST_F(HorseButtonTest, EachRaceWindowShowsItsOwnHorsesInOneHorseWindow) {
  const Members cards = Pick(RaceDayMembers(), {"ruv_den1.rn3", "ruv_den2.rn3", "ruv_uma.rn3"});
  const Members results =
      Pick(samples::BuildSampleMembers(samples::Preset::kMinimal, samples::kDefaultSeed),
           {"ruv_sei1.rn3", "ruv_sei2.rn3", "ruv_uma.rn3"});
  // Without two different horse files, the check after the second press could pass even if the
  // window still listed the card horses.
  ASSERT_NE(HorseNames(cards), HorseNames(results)) << "two archives of other horses";
  Start();
  const QString cardsPath = OpenMembers("cards.lzh", cards);
  const QString resultsPath = OpenMembers("results.lzh", results);
  auto* cardWindow = Window<CDenmaFrame>();
  auto* resultWindow = Window<CRaceFrame>();
  ASSERT_NE(cardWindow, nullptr);
  ASSERT_NE(resultWindow, nullptr);

  cardWindow->RaceListView()->HorseButton()->click();
  auto* horses = Window<CHorseFrame>();
  ASSERT_NE(horses, nullptr);
  EXPECT_EQ(horses->m_nKind, FRAME_KIND_HORSE);
  EXPECT_EQ(horses->windowTitle(), QStringLiteral("競走馬 : ") + cardsPath);
  EXPECT_EQ(Frame().ActiveChild(), horses);
  EXPECT_EQ(horses->NameView()->metaObject()->className(), std::string("viewer::CHorseSelView"));
  ASSERT_EQ(NameList(horses)->columnCount(), 2);
  EXPECT_EQ(NameList(horses)->headerItem()->text(1), QStringLiteral("性齢"));
  EXPECT_EQ(AllNames(NamesByRow(horses)), HorseNames(cards));
  // The horse window's records block is not the card window's horses block but a copy of it.
  EXPECT_NE(horses->m_blocks.records.get(), cardWindow->m_blocks.horses.get()) << "a copy";
  EXPECT_TRUE(cardWindow->m_blocks.horses) << "the race card window keeps its block";
  EXPECT_TRUE(Frame().m_strArchivePath.isEmpty());

  // The result window's button reuses the open horse window, so only three windows exist: cards,
  // results and horses.
  resultWindow->RaceListView()->HorseButton()->click();
  EXPECT_EQ(Window<CHorseFrame>(), horses) << "the open horse window is refreshed";
  EXPECT_EQ(Windows().size(), 3u);
  EXPECT_EQ(horses->windowTitle(), QStringLiteral("競走馬 : ") + resultsPath);
  EXPECT_EQ(AllNames(NamesByRow(horses)), HorseNames(results));
  // A refresh puts the kana combo back on its first row, and the page shown is the first record of
  // that row in the results' horse file.
  EXPECT_EQ(Combo(horses)->currentIndex(), 0);
  const NameWindowTraits& traits = horses->Traits();
  Members copy = results;
  EXPECT_EQ(Shown(horses),
            ruv::DumpPageDoc(
                traits.buildPage(RecordUnder(traits, BytesOf(copy, "ruv_uma.rn3"), 0, 0)).get()));

  // Closed, it frees its copy only; the next press makes a new one.
  const size_t before = ruv::BlockBytesInUse();
  // The check allows more to be freed than the copy's count, but not less.
  const size_t copySize = horses->m_blocks.records.count();
  horses->close();
  ProcessEvents();
  EXPECT_EQ(Window<CHorseFrame>(), nullptr);
  EXPECT_LE(ruv::BlockBytesInUse() + copySize, before);
  // With no horse window open, the card button builds a new one from the card archive's horses.
  cardWindow->RaceListView()->HorseButton()->click();
  ASSERT_NE(Window<CHorseFrame>(), nullptr);
  EXPECT_EQ(AllNames(NamesByRow(Window<CHorseFrame>())), HorseNames(cards));

  // Saves a screenshot of the whole main frame with the horse window maximised.
  Window<CHorseFrame>()->showMaximized();
  ProcessEvents();
  QDir().mkpath(RUV_ARTIFACT_DIR);
  EXPECT_TRUE(
      Frame().grab().toImage().save(QStringLiteral(RUV_ARTIFACT_DIR "/vistrel_horse_window.png")));
}

// Rows are chosen out of order (2, 0, 1) so each page shown must follow the row just chosen, not
// the one before. Column 1 must match the sex-and-age text built from the same record.
TEST_F(HorseButtonTest, AHorseListShowsSexAndAgeAndEachChosenHorse) {
  const Members cards = Pick(RaceDayMembers(), {"ruv_den1.rn3", "ruv_uma.rn3"});
  Start();
  OpenMembers("cards.lzh", cards);
  Window<CDenmaFrame>()->RaceListView()->HorseButton()->click();
  auto* horses = Window<CHorseFrame>();
  ASSERT_NE(horses, nullptr);
  Members copy = cards;
  const std::string& bytes = BytesOf(copy, "ruv_uma.rn3");
  const NameWindowTraits& traits = horses->Traits();
  // Rows 0 to 2 must exist for the loop below.
  ASSERT_GE(NameList(horses)->topLevelItemCount(), 3);
  for (int row : {2, 0, 1}) {
    ChooseItem(horses, row);
    const std::string record = RecordUnder(traits, bytes, 0, size_t(row));
    EXPECT_EQ(Shown(horses), ruv::DumpPageDoc(traits.buildPage(record).get())) << row;
    EXPECT_EQ(NameList(horses)->topLevelItem(row)->text(1), HorseSexAgeText(record));
  }
}

ViewerProfile WithoutHorseWindow() {
  ViewerProfile p = VistrelProfile();
  p.showHorse = nullptr;
  return p;
}

TEST_F(HorseButtonTest, WithoutAHorseWindowTheButtonStaysOff) {
  // Static, so the address kept in profile_ stays valid after the test body returns.
  static const ViewerProfile profile = WithoutHorseWindow();
  profile_ = &profile;
  Start();
  OpenMembers("cards.lzh", Pick(RaceDayMembers(), {"ruv_den1.rn3", "ruv_uma.rn3"}));
  auto* cards = Window<CDenmaFrame>();
  ASSERT_NE(cards, nullptr);
  // The card window still has its horses block, so the button is off only because the profile has
  // no horse window, not for want of data.
  ASSERT_TRUE(cards->m_blocks.horses);
  EXPECT_FALSE(cards->RaceListView()->HorseButton()->isEnabled());
}

}  // namespace
}  // namespace viewer::testing
