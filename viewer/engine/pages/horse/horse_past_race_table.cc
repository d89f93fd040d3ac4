// The horse page's table of last races: one row per present past-race entry,
// filled column by column through the renderers below (the runner-table
// pattern of runner_table.h, with the entry as the record). Data cells are
// on white in colour 19 unless a column says otherwise.
#include <string>
#include <vector>

#include "common/string_printf.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/horse/horse_page_sections.h"
#include "viewer/engine/pages/horse/past_race_entries.h"
#include "viewer/engine/pages/shared/runner_texts.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/finish_texts.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"
#include "viewer/engine/records/workout_line.h"

namespace ruv {
namespace {

using P = PastRaceFields;

// The link colour marks the meeting cell, which links to its race, and is also given to the jockey
// cell.
constexpr PageColourName kTextColour = PageColourName::kBlack,
                         kLinkColour = PageColourName::kDarkGrey,
                         kHeadingColour = PageColourName::kBlack, kWhite = PageColourName::kWhite;
// Passed to SetTableCell beside the 12-byte key when the meeting cell is made.
constexpr int32_t kMeetingLinkKind = 4;

// clang-format off
struct Words {
  // Words are read by index: the meeting suffixes 0 to 2 in meeting, day and race order, the
  // corner words for positions 0, 31 and 32, and the paces and paths by the digit in their field.
  const TextTable title{"成績"};
  const TextTable meeting{"回", "日", "Ｒ"};
  const TextTable corners{"--", "落", "止"};
  const TextTable paces{"H", "M", "S"};
  const TextTable paths{"最内", "内", "中", "外", "大外"};
};
// clang-format on

const Words& Get() {
  static const Words words;
  return words;
}

int Number(std::string_view entry, size_t offset, size_t width) {
  return FieldToInt(entry, offset, width);
}

void RenderDate(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                int32_t row) {
  // Month and day are padded with a blank to two places, so 2021, 4 and 12 give "2021/ 4/12".
  SetWhiteCell(
      doc, table, column, row,
      StringPrintf("%d/%2d/%2d", Number(entry, P::kYear, P::kYearWidth),
                   Number(entry, P::kMonth, P::kDateWidth), Number(entry, P::kDate, P::kDateWidth)),
      CellAlign::kLeft);
}

// "%2d回" of the meeting, the place, "%2d日" of the day and "%2dＲ" of the race
// number, each number part empty when it has no value; the cell links to the
// race by the first 12 bytes of the entry.
std::string MeetingText(std::string_view entry) {
  const TextTable& words = Get().meeting;
  // Meeting 3, day 5 and race 11 give " 3回", the place name, " 5日", a blank and "11Ｒ".
  const int meeting = Number(entry, P::kMeeting, P::kMeetingWidth);
  const int day = Number(entry, P::kDay, P::kDayWidth);
  const int race = Number(entry, P::kRaceNumber, P::kRaceNumberWidth);
  std::string text;
  // A meeting of 0 leaves out both its number and its suffix; the day works the same way.
  if (meeting != 0) text += StringPrintf("%2d", meeting) + std::string(words.At(0));
  text += PlaceName(Number(entry, P::kPlace, P::kPlaceWidth));
  if (day != 0) text += StringPrintf("%2d", day) + std::string(words.At(1));
  text += ' ';
  // Only race numbers below 30 are written, while the blank before them is added in every case.
  if (race < 30) text += StringPrintf("%2d", race) + std::string(words.At(2));
  return text;
}

void RenderMeeting(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                   int32_t row) {
  // SetTableCell is called directly because this is the one cell here with a link; its key is the
  // first 12 bytes of the entry: place 2, year 4, meeting 2, day 2 and race number 2.
  SetTableCell(doc, table, RunnerFont(), PageColour(kLinkColour), PageColour(kWhite), column, row,
               int32_t(CellAlign::kLeft), kBorderFlat, MeetingText(entry), kMeetingLinkKind,
               StoredField(entry, 0, P::kLinkKeyWidth));
}

std::string RaceNameText(std::string_view entry) {
  std::string text = DisplayField(entry, P::kShortName, P::kShortNameWidth);
  // A blank class field adds nothing; otherwise the signed code is named, between dashes when
  // negative and after a blank when not.
  if (!IsBlankField(entry, P::kClass, P::kClassWidth)) {
    const int code = FieldToSignedInt(entry, P::kClass, P::kClassWidth);
    text += code < 0 ? " -" + RaceClassName(code) + "-" : " " + RaceClassName(code);
  }
  // The grade name is appended whether or not a class was added.
  return text + std::string(GradeName(FieldByte(entry, P::kGrade)));
}

void RenderRaceName(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                    int32_t row) {
  SetWhiteCell(doc, table, column, row, RaceNameText(entry), CellAlign::kLeft);
}

void RenderGoing(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                 int32_t row) {
  SetWhiteCell(doc, table, column, row, GoingName(FieldByte(entry, P::kGoing)), CellAlign::kCentre);
}

// "%d" of a digit field, right aligned.
template <size_t kOffset, size_t kWidth>
void RenderNumber(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                  int32_t row) {
  // The value is shown as stored, with no scaling, so the 3F columns, kept in tenths, show 345 as
  // "345".
  SetWhiteCell(doc, table, column, row, std::to_string(Number(entry, kOffset, kWidth)),
               CellAlign::kRight);
}

void RenderFrame(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                 int32_t row) {
  // Only a digit from '0' to '8' is shown; any other byte gives a single blank.
  const char frame = FieldByte(entry, P::kFrame);
  SetWhiteCell(doc, table, column, row,
               frame >= '0' && frame <= '8' ? std::string(1, frame) : std::string(" "),
               CellAlign::kRight);
}

void RenderHorseNumber(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                       int32_t row) {
  // Horse numbers outside 1 to 29 show as two blanks.
  const int number = Number(entry, P::kNumber, P::kNumberWidth);
  SetWhiteCell(doc, table, column, row,
               number >= 1 && number <= 29 ? std::to_string(number) : std::string("  "),
               CellAlign::kRight);
}

std::string FinishText(std::string_view entry) {
  // An accident code wins over the placings; otherwise the arrival shows in brackets only when it
  // is set and differs from the finish, so arrival 3 and finish 5 give "[ 3] 5".
  const int accident = Number(entry, P::kAccident, P::kAccidentWidth);
  if (IsAccidentCode(accident)) return std::string(AccidentName(accident));
  const int finish = Number(entry, P::kFinish, P::kFinishWidth);
  const int arrival = Number(entry, P::kArrival, P::kArrivalWidth);
  if (arrival == finish || arrival == 0) return StringPrintf("%2d", finish);
  return StringPrintf("[%2d]%2d", arrival, finish);
}

void RenderFinish(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                  int32_t row) {
  SetWhiteCell(doc, table, column, row, FinishText(entry), CellAlign::kRight);
}

void RenderJockey(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                  int32_t row) {
  // Unlike the other white cells, this one passes the link colour to SetWhiteCell.
  SetWhiteCell(doc, table, column, row,
               JockeyText(FieldByte(entry, P::kJockeyMark),
                          FieldView(entry, P::kJockey, P::kJockeyWidth), ' '),
               CellAlign::kCentre, PageColour(kLinkColour));
}

void RenderWeight(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                  int32_t row) {
  // The weight field holds tenths but is shown as stored, so 550 reads "550".
  SetWhiteCell(doc, table, column, row, std::to_string(Number(entry, P::kWeight, P::kWeightWidth)),
               CellAlign::kCentre);
}

void RenderBlinkers(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                    int32_t row) {
  // Blinkers show as "B" only for '1'; any other byte gives a blank.
  SetWhiteCell(doc, table, column, row, FieldByte(entry, P::kBlinkers) == '1' ? "B" : " ",
               CellAlign::kCentre);
}

// "S" steeplechase (or no surface), "D" dirt, "T" turf, then the distance.
void RenderDistance(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                    int32_t row) {
  const char surface = FieldByte(entry, P::kCourse);
  // The steeplechase flag or a blank surface gives 'S' before the surface byte is looked at; after
  // that, '0' gives 'D' and any other byte 'T', so surface '1' and distance 1600 give "T1600".
  const char kind = FieldByte(entry, P::kSteeplechase) == '1' || surface == ' ' ? 'S'
                    : surface == '0'                                            ? 'D'
                                                                                : 'T';
  SetWhiteCell(doc, table, column, row,
               kind + std::to_string(Number(entry, P::kDistance, P::kDistanceWidth)),
               CellAlign::kCentre);
}

void RenderTime(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                int32_t row) {
  // The time field is text and is shown as stored.
  SetWhiteCell(doc, table, column, row, DisplayField(entry, P::kTime, P::kTimeWidth),
               CellAlign::kCentre);
}

void RenderMargin(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                  int32_t row) {
  SetWhiteCell(doc, table, column, row,
               MarginText(Number(entry, P::kMarginLengths, P::kMarginLengthsWidth),
                          FieldByte(entry, P::kMarginKind)),
               CellAlign::kCentre);
}

std::string CornerText(int position) {
  // Positions 0, 31 and 32 get words; above 40 the cell shows ">" and the excess, so 43 gives
  // ">3"; the rest, 33 to 40 included, show as plain numbers.
  if (position == 0) return std::string(Get().corners.At(0));
  if (position == 31) return std::string(Get().corners.At(1));
  if (position == 32) return std::string(Get().corners.At(2));
  if (position > 40) return StringPrintf(">%d", position - 40);
  return std::to_string(position);
}

template <size_t kCorner>
void RenderCorner(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                  int32_t row) {
  // Corners sit two bytes apart from 390, so template argument 3 reads bytes 396 and 397, just
  // before the fourth-corner path byte at 398.
  const size_t offset = P::kCorner + kCorner * P::kCornerWidth;
  SetWhiteCell(doc, table, column, row, CornerText(Number(entry, offset, P::kCornerWidth)),
               CellAlign::kRight);
}

void RenderPace(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                int32_t row) {
  SetWhiteCell(doc, table, column, row, Get().paces.AtDigit(FieldByte(entry, P::kPace)),
               CellAlign::kCentre);
}

void RenderFourthCornerPath(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                            int32_t row) {
  SetWhiteCell(doc, table, column, row, Get().paths.AtDigit(FieldByte(entry, P::kFourthCornerPath)),
               CellAlign::kLeft);
}

void RenderOtherHorse(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                      int32_t row) {
  SetWhiteCell(doc, table, column, row, DisplayField(entry, P::kOtherHorse, P::kOtherHorseWidth),
               CellAlign::kLeft);
}

// The change field shows beside the weight unless it says no change.
void RenderBodyWeight(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                      int32_t row) {
  // The change text is dropped when it is blank or "000"; otherwise its trailing blanks are
  // trimmed and it goes in brackets, so 480 with "12 " gives "480(12)".
  std::string text = std::to_string(Number(entry, P::kBodyWeight, P::kBodyWeightWidth));
  const std::string change = StoredField(entry, P::kWeightChange, P::kWeightChangeWidth);
  if (change != "   " && change != "000") {
    text += '(' + std::string(TrimRight(change)) + ')';
  }
  SetWhiteCell(doc, table, column, row, text, CellAlign::kRight);
}

void RenderSpeedIndex(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                      int32_t row) {
  SetWhiteCell(doc, table, column, row,
               std::to_string(Number(entry, P::kSpeedIndex, P::kSpeedIndexWidth)),
               CellAlign::kCentre);
}

void RenderWorkout(PageDoc* doc, PageTable* table, std::string_view entry, int32_t column,
                   int32_t row) {
  // Reached only through PastRaceColumns, because AddPastRaceTable builds its set from the first
  // 26 columns, which stop before this one.
  SetWhiteCell(doc, table, column, row, FormatWorkoutLine(WorkoutEntryAt(entry, P::kWorkout)),
               CellAlign::kLeft);
}

// clang-format off
constexpr RunnerColumn kColumns[] = {
    {"年月日", 1, 9, RenderDate},
    {"開催", 1, 15, RenderMeeting},
    {"ﾚｰｽ名", 1, 20, RenderRaceName},
    {"馬場", 1, 4, RenderGoing},
    {"頭数", 1, 4, RenderNumber<P::kRunners, P::kRunnersWidth>},
    {"枠番", 1, 4, RenderFrame},
    {"馬番", 1, 4, RenderHorseNumber},
    {"人気", 1, 4, RenderNumber<P::kPopularity, P::kPopularityWidth>},
    {"着順", 1, 6, RenderFinish},
    {"騎手", 1, 10, RenderJockey},
    {"斤量", 1, 4, RenderWeight},
    {"Ｂ", 1, 2, RenderBlinkers},
    {"距離", 1, 6, RenderDistance},
    {"ﾀｲﾑ", 1, 6, RenderTime},
    {"着差", 1, 6, RenderMargin},
    {"２", 1, 3, RenderCorner<0>},
    {"向", 1, 3, RenderCorner<1>},
    {"３", 1, 3, RenderCorner<2>},
    {"４", 1, 3, RenderCorner<3>},
    {"ﾍﾟｰｽ", 1, 4, RenderPace},
    {"前3F", 1, 4, RenderNumber<P::kFirst3F, P::kFurlongsWidth>},
    {"後3F", 1, 4, RenderNumber<P::kLast3F, P::kFurlongsWidth>},
    {"４角", 1, 4, RenderFourthCornerPath},
    {"1(2)着馬", 1, 20, RenderOtherHorse},
    {"馬体重", 1, 8, RenderBodyWeight},
    {"SI", 1, 3, RenderSpeedIndex},
    {"調教", 1, 120, RenderWorkout},
};
// clang-format on

}  // namespace

// Returns all 27 columns, with the workout column last.
std::span<const RunnerColumn> PastRaceColumns() { return kColumns; }

void AddPastRaceTable(PageDoc* doc, std::string_view horse) {
  // Built once on the first call; kShownPastRaceColumns must stay one less than the column count
  // for the workout column to remain hidden.
  static const RunnerColumnSet shown(PastRaceColumns().first(kShownPastRaceColumns));
  // The title takes its own page row before the table.
  AddPageText(doc, Get().title.At(0), PageColour(kTextColour), PageFont(0, 0, 0, 2));
  NewPageRow(doc);
  // These are the present entries, read up to the first absent one; they are views, so horse must
  // stay alive while the table is added.
  const std::vector<std::string_view> entries = PresentPastRaces(horse);
  // Each entry becomes one row, filled by the 26 renderers in column order.
  shown.AddTable(doc, entries, PageColour(kHeadingColour));
}

}  // namespace ruv
