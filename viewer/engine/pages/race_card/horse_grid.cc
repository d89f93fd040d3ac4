// The per-horse grid of the race card: eleven cell renderers, six for the
// runner and five for the horse's past races, each filling its own cell
// document row by row. Every cell begins and ends with a new row; the runner
// cells sit on the runner's frame colour, a past race on the colour of its
// finish.
#include "viewer/engine/pages/race_card/horse_grid.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/string_printf.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/horse/horse_fields.h"
#include "viewer/engine/pages/race_card/past_race_texts.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/pages/race_card/race_card_sections.h"
#include "viewer/engine/pages/shared/frame_colours.h"
#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/pages/shared/runner_texts.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/fixed_width_text.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/workout_line.h"

namespace ruv {
namespace {

using F = DenmaRunnerFields;
using H = HorseFields;
using P = PastRaceFields;

using C = PageColourName;
constexpr C kTextColour = C::kBlack, kNameColour = C::kDarkGrey;
// Cancellations, finishes, withdrawals and falls have colours of their own
// in the table, all the same near-black today.
constexpr C kCancelColour = C::kNearBlack, kFinishColour = C::kNearBlack;
constexpr C kWithdrawnColour = C::kNearBlack, kFellColour = C::kNearBlack;
// kRenderers names one function per cell, the six runner cells and then one RenderPastRace per
// past race, so a change to either count needs that list changed to match.
constexpr int kRunnerCells = 6, kPastRaceCells = int(H::kPastRaceCount);
// Corner positions in a past race: 31 and 32 show the fell and stopped words, and a value above 40
// is an arrival place shown after taking 40 off, so 43 shows as "( 3)".
constexpr int kFell = 31, kStopped = 32, kArrivalBase = 40;
// A time-behind field holding 998 is treated as 0 in the margin row.
constexpr int kNoTimeBehind = 998;

// Past-race backgrounds by finish 1 to 3, and the meeting text's colour by
// the going byte, as COLORREF values.
constexpr std::array<ColourRef, 3> kFinishBackgrounds{0xEEEEFF, 0xFFEEEE, 0xEEFFEE};
constexpr ColourRef kGoingDefault = 0x0A0A0A;
// Indexed by the going byte less '4'; any other byte takes kGoingDefault.
constexpr std::array<ColourRef, 4> kGoingColours{0x00FF00, 0x00FFFF, 0xC0C0C0,
                                                 0xFFFFFF};  // '4'..'7'

PageFontHandle Fixed() { return PageFont(1, 0, 0, 1); }
PageFontHandle FixedBold() { return PageFont(1, 0, 1, 1); }
PageFontHandle Proportional() { return PageFont(0, 0, 0, 1); }
PageFontHandle ProportionalBold() { return PageFont(0, 0, 1, 1); }

// clang-format off
struct Words {
  // Row 0 is the runner cell's cancellation text, row 1 the past race's.
  const TextTable cancel{"取消", "消"};
  // Forecast marks '0'..'4': padded in the runner cell, bare in a past race.
  const TextTable padded_marks{"  ◎  ", "  ○  ", "  ▲  ", "  △  ", "  ×  "};
  const TextTable marks{"◎", "○", "▲", "△", "×"};
  const TextTable frame_names{"", " 白", " 黒", " 赤", " 青", " 黄", " 緑", " 橙", " 桃"};
  const TextTable misc{"　", "歳", "･", "前", "後", "落馬", "中止", "G"};
  const TextTable aptitudes{"芝右：", "芝左：", "ダ右：", "ダ左：", "脚質："};
  const TextTable allowances{"☆", "△", "▲"};
};
// clang-format on
enum Misc { kWideBlank, kYears, kDot, kFirst, kLast, kFellText, kStoppedText, kGate };

// Built once, on first use, and shared by every renderer of the grid.
const Words& Get() {
  static const Words words;
  return words;
}

// The Misc enumerators follow the order of the misc table's rows, so a row added there needs its
// enumerator at the same place.
std::string_view MiscText(Misc word) { return Get().misc.At(word); }

// One runner of the grid with its horse (empty when it has none).
struct GridRunner {
  std::string_view runner;
  // Empty when FindRunnerHorse finds no match; PastRacePresent then reports no past races for this
  // runner.
  std::string_view horse;
  // Points at the layout AddHorseGrid was handed, which it holds by reference for the whole build.
  const HorseGridLayout* layout;
};

void Add(PageDoc* doc, std::string_view text, C colour = kTextColour,
         PageFontHandle font = Fixed()) {
  AddPageText(doc, text, PageColour(colour), font);
}

// A row that starts and ends with a blank text, as the profile, jockey and
// past-race rows do.
template <typename Fill>
void PaddedRow(PageDoc* doc, Fill fill) {
  // The blank texts at both ends pad the row and NewPageRow then closes it, so each call yields
  // exactly one row.
  AddBlankText(doc);
  fill();
  AddBlankText(doc);
  NewPageRow(doc);
}

void EndRunnerCell(PageDoc* doc, std::string_view runner) {
  // Called last in each runner cell, after its rows, so the whole cell sits on the frame colour
  // read from the runner's one-digit frame byte.
  SetPageDocBackground(doc, FrameColour(FieldToInt(runner, F::kFrame, 1)));
}

// "%6.1f" of the rating in tenths, six blanks when there is none.
std::string RatingText(int rating) {
  // A rating of 0 or less means none; otherwise 853 tenths give "85.3", padded at the front to "
  // 85.3" so every rating fills six bytes.
  if (rating <= 0) return std::string(6, ' ');
  std::string text = FormatTenths(rating);
  if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
  return text;
}

// Rows: a blank, the rating read at the format's own offset, the forecast mark, then a blank text
// with a one-blank odds text. Runner cells ignore the past-race index.
void RenderMarks(PageDoc* doc, const GridRunner& r, size_t) {
  Add(doc, " ");
  NewPageRow(doc);
  Add(doc, RatingText(FieldToInt(r.runner, r.layout->rating, F::kRatingWidth)));
  NewPageRow(doc);
  const char mark = FieldByte(r.runner, F::kForecast);
  // '9' marks a cancelled forecast; a blank byte shows a single blank, and any other byte looks up
  // its padded mark by digit.
  if (mark == '9') {
    Add(doc, Get().cancel.At(0), kCancelColour, FixedBold());
  } else {
    Add(doc, mark == ' ' ? std::string_view(" ") : Get().padded_marks.AtDigit(mark));
  }
  NewPageRow(doc);
  AddBlankText(doc);
  Add(doc, " ");  // the odds text: no race card hands one over
  NewPageRow(doc);
  EndRunnerCell(doc, r.runner);
}

void RenderFrameCell(PageDoc* doc, const GridRunner& r, size_t) {
  const int frame = FieldToInt(r.runner, F::kFrame, 1);
  Add(doc, " ");
  NewPageRow(doc);
  Add(doc, StringPrintf("%3d ", frame));
  NewPageRow(doc);
  // Row 0 is empty, so a frame of 0 shows no name; frames 1 to 8 take their own rows.
  Add(doc, Get().frame_names.At(size_t(frame)));
  NewPageRow(doc);
  EndRunnerCell(doc, r.runner);
}

void RenderNumberCell(PageDoc* doc, const GridRunner& r, size_t) {
  Add(doc, " ");
  NewPageRow(doc);
  Add(doc, StringPrintf("%3d ", FieldToInt(r.runner, F::kNumber, F::kNumberWidth)));
  NewPageRow(doc);
  EndRunnerCell(doc, r.runner);
}

void AddProfileText(PageDoc* doc, std::string_view text) {
  Add(doc, text, kTextColour, Proportional());
}

void RenderHorseCell(PageDoc* doc, const GridRunner& r, size_t) {
  // Five padded rows: sire with sex, age and coat; mark and horse name; dam; dam's sire; owner and
  // breeder.
  const std::string_view horse = r.horse;
  PaddedRow(doc, [&] {
    AddProfileText(doc, DisplayField(horse, H::kSire, H::kPedigreeWidth));
    Add(doc, MiscText(kWideBlank));
    AddProfileText(doc,
                   std::string(SexText(FieldByte(horse, H::kSex))) +
                       StringPrintf("%2d", FieldToInt(horse, H::kAge, H::kAgeWidth)) +
                       std::string(MiscText(kYears)) + " " +
                       std::string(CoatColourName(FieldToInt(horse, H::kCoat, H::kCoatWidth))));
  });
  PaddedRow(doc, [&] {
    AddProfileText(doc, HorseMarkName(FieldToInt(horse, H::kMark, H::kMarkWidth)));
    // The blinkers byte comes from the runner record, not the horse record.
    Add(doc,
        HorseNameText(FieldView(horse, H::kName, H::kNameWidth), FieldByte(r.runner, F::kBlinkers)),
        kNameColour, ProportionalBold());
  });
  PaddedRow(doc, [&] { AddProfileText(doc, DisplayField(horse, H::kDam, H::kPedigreeWidth)); });
  PaddedRow(doc, [&] { AddProfileText(doc, DisplayField(horse, H::kDamSire, H::kPedigreeWidth)); });
  PaddedRow(doc, [&] {
    // The short owner name is used when its first byte is not blank; otherwise the full owner
    // name.
    const bool has_short = FieldByte(horse, H::kOwnerShort) != ' ';
    AddProfileText(doc, has_short ? DisplayField(horse, H::kOwnerShort, H::kOwnerShortWidth)
                                  : DisplayField(horse, H::kOwner, H::kOwnerWidth));
    AddProfileText(doc, MiscText(kWideBlank));
    AddProfileText(doc, DisplayField(horse, H::kBreederShort, H::kBreederShortWidth));
  });
  EndRunnerCell(doc, r.runner);
}

// "芝右：%2d-%2d-%2d-%2d" and the like: a label and four counters.
std::string CounterRow(std::string_view horse, size_t label, size_t offset) {
  // For example row 0 with counters 3, 1, 0 and 12 gives "芝右： 3- 1- 0-12"; each counter is read
  // kCounterWidth bytes after the one before.
  std::string text(Get().aptitudes.At(label));
  for (size_t i = 0; i < H::kCounterCount; ++i) {
    if (i > 0) text += '-';
    text += StringPrintf("%2d", FieldToInt(horse, offset + i * H::kCounterWidth, H::kCounterWidth));
  }
  return text;
}

void RenderAptitudeCell(PageDoc* doc, const GridRunner& r, size_t) {
  // Group g reads aptitudes row g, so this order must match that table's first four rows.
  constexpr std::array<size_t, 4> kGroups{H::kTurfRight, H::kTurfLeft, H::kDirtRight, H::kDirtLeft};
  for (size_t g = 0; g < kGroups.size(); ++g) {
    PaddedRow(doc, [&] { Add(doc, CounterRow(r.horse, g, kGroups[g])); });
  }
  // A rule and a new row part the four course groups from the running-style row.
  AddPageRule(doc);
  NewPageRow(doc);
  // The style row takes aptitudes row 4, which is kGroups.size().
  PaddedRow(doc, [&] { Add(doc, CounterRow(r.horse, kGroups.size(), H::kStyle)); });
  EndRunnerCell(doc, r.runner);
}

void RenderJockeyCell(PageDoc* doc, const GridRunner& r, size_t) {
  const std::string_view runner = r.runner;
  PaddedRow(doc, [&] { AddProfileText(doc, " "); });
  PaddedRow(doc, [&] {
    // An allowance byte of '1' or more picks the allowances row one below it, so '2' gives row 1;
    // a blank or '0' adds no mark.
    const char allowance = FieldByte(runner, F::kAllowance);
    const std::string name =
        std::string(allowance >= '1' ? Get().allowances.At(size_t(allowance - '1')) : "") +
        DisplayField(runner, F::kJockeyFull, F::kFullNameWidth);
    Add(doc, name, kNameColour,
        FieldByte(runner, F::kJockeyFlag) == '1' ? ProportionalBold() : Proportional());
  });
  PaddedRow(doc, [&] {
    // The weight is in tenths: 570 shows as "57.0".
    AddProfileText(doc, FormatTenths(FieldToInt(runner, F::kWeight, F::kWeightWidth)));
  });
  PaddedRow(doc, [&] {
    Add(doc, DisplayField(runner, F::kTrainerFull, F::kFullNameWidth), kNameColour, Proportional());
  });
  EndRunnerCell(doc, runner);
}

// "%d" of a one-digit number, a blank for 0 or above 9.
std::string SingleDigit(int value) {
  return value >= 1 && value <= 9 ? std::to_string(value) : std::string(" ");
}

ColourRef GoingColour(char going) {
  // Going bytes '4' to '7' index the table from 0, so '5' gives row 1; every other byte takes the
  // default.
  return going >= '4' && going <= '7' ? kGoingColours[size_t(going - '4')] : kGoingDefault;
}

void AddPastRaceHeadline(PageDoc* doc, std::string_view entry, const HorseGridLayout& layout) {
  const int place = FieldToInt(entry, P::kPlace, P::kPlaceWidth);
  const int meeting = FieldToInt(entry, P::kMeeting, P::kMeetingWidth);
  // Places 1 to 9 count as central: only they show the meeting digit before the place name, and
  // their class is drawn in the name colour.
  const bool central = place <= 9;
  AddPageText(doc,
              (central ? SingleDigit(meeting) : std::string(" ")) + std::string(PlaceName(place)) +
                  SingleDigit(FieldToInt(entry, P::kDay, P::kDayWidth)) + " ",
              GoingColour(FieldByte(entry, P::kGoing)), Fixed());
  Add(doc, StringPrintf("%2d", FieldToInt(entry, P::kMonth, P::kDateWidth)) +
               std::string(MiscText(kDot)) +
               StringPrintf("%2d ", FieldToInt(entry, P::kDate, P::kDateWidth)));
  Add(doc, FormatPastRaceClass(entry, layout.open_grades()), central ? kNameColour : kTextColour);
  const int finish = FieldToInt(entry, P::kFinish, P::kFinishWidth);
  // A finish of 0 shows "--" in place of a place number.
  Add(doc, finish == 0 ? std::string("--") : StringPrintf(" %2d", finish), kFinishColour);
  const int withdrawn = FieldToInt(entry, P::kWithdrawn, P::kWithdrawnWidth);
  // The field size shown is runners less withdrawals, e.g. 16 and 2 give "/14", drawn in the
  // withdrawn colour whenever any horse was withdrawn.
  Add(doc, StringPrintf("/%2d", FieldToInt(entry, P::kRunners, P::kRunnersWidth) - withdrawn),
      withdrawn > 0 ? kWithdrawnColour : kTextColour);
}

void AddPastRaceForecast(PageDoc* doc, char mark) {
  if (mark == '9') {
    Add(doc, Get().cancel.At(1), kCancelColour, FixedBold());
  } else {
    // A blank mark becomes the full-width blank, so the row keeps the width a mark would take.
    Add(doc, mark == ' ' ? MiscText(kWideBlank) : Get().marks.AtDigit(mark));
  }
}

void AddPastRaceCourseRow(PageDoc* doc, std::string_view entry) {
  Add(doc, FormatPastRaceCourse(FieldByte(entry, P::kSteeplechase),
                                FieldView(entry, P::kCourse, P::kCourseWidth),
                                FieldToInt(entry, P::kDistance, P::kDistanceWidth)));
  // A blank first time byte shows "****"; any other time is shown as stored.
  Add(doc,
      FieldByte(entry, P::kTime) == ' ' ? std::string("****")
                                        : StoredField(entry, P::kTime, P::kTimeWidth),
      kFinishColour);
  Add(doc, " ");
  // The jockey name is padded to 6 bytes so the weight after it stays in column.
  Add(doc, PadToBytes(DisplayField(entry, P::kJockey, P::kJockeyWidth), 6), kNameColour);
  Add(doc, "   ");
  // A blank weight shows "--.-"; both branches end in two blanks before the forecast mark.
  Add(doc, FieldByte(entry, P::kWeight) == ' '
               ? std::string("--.-  ")
               : FormatTenthsWidth4(FieldToInt(entry, P::kWeight, P::kWeightWidth)) + "  ");
  AddPastRaceForecast(doc, FieldByte(entry, P::kForecast));
}

// "%4.1f" of a time in tenths, "----" for 0.
std::string FurlongText(int tenths) { return tenths == 0 ? "----" : FormatTenthsWidth4(tenths); }

void AddPastRacePaceRow(PageDoc* doc, std::string_view entry) {
  Add(doc, std::string(PaceText(FieldByte(entry, P::kPace))) + " " + std::string(MiscText(kFirst)) +
               FurlongText(FieldToInt(entry, P::kFirst3F, P::kFurlongsWidth)) + " " +
               std::string(MiscText(kLast)) +
               FurlongText(FieldToInt(entry, P::kLast3F, P::kFurlongsWidth)) + " ");
  for (size_t i = 0; i < P::kCornerCount; ++i) {
    const size_t offset = P::kCorner + i * P::kCornerWidth;
    const int position = FieldToInt(entry, offset, P::kCornerWidth);
    // Each corner takes four bytes: blanks for an empty or zero position, the fell or stopped
    // word, "( n)" for an arrival, "[ n]" for a running position.
    if (FieldByte(entry, offset) == ' ' || position == 0) {
      Add(doc, "    ");
    } else if (position == kFell) {
      Add(doc, MiscText(kFellText), kFellColour);
    } else if (position == kStopped) {
      Add(doc, MiscText(kStoppedText), kCancelColour);
    } else if (position > kArrivalBase) {
      Add(doc, StringPrintf("(%2d)", position - kArrivalBase), kFinishColour);
    } else {
      Add(doc, StringPrintf("[%2d]", position));
    }
  }
}

void AddPastRaceMarginRow(PageDoc* doc, std::string_view entry) {
  int behind = FieldToInt(entry, P::kTimeBehind, P::kTimeBehindWidth);
  if (behind == kNoTimeBehind) behind = 0;
  const std::string other(
      TrimRight(TruncateToBytes(DisplayField(entry, P::kOtherHorse, P::kOtherHorseWidth), 16)));
  const bool won = FieldToInt(entry, P::kFinish, P::kFinishWidth) == 1;
  // A winner shows the time before the other horse's name, any other finish shows it after; the
  // whole is then padded to 19 bytes.
  const std::string margin =
      won ? FormatTenths(behind) + other + " " : other + FormatTenths(behind) + " ";
  std::string text = PadToBytes(margin, 19);
  const int body = FieldToInt(entry, P::kBodyWeight, P::kBodyWeightWidth);
  const std::string change = CopyField(entry, P::kWeightChange, P::kWeightChangeWidth);
  // No change ("   " or "000") writes five blanks, so " %3d     " and " %3d(xxx)" both take nine
  // bytes and the number and popularity stay in column.
  if (change == "   " || change == "000") {
    text += StringPrintf(" %3d     ", body);
  } else {
    text += StringPrintf(" %3d(", body) + PadToBytes(TrimRight(WholeCharacters(change)), 3) + ")";
  }
  text += StringPrintf("%2d", FieldToInt(entry, P::kNumber, P::kNumberWidth)) +
          std::string(MiscText(kGate)) +
          StringPrintf("%2d", FieldToInt(entry, P::kPopularity, P::kPopularityWidth));
  Add(doc, text);
}

void RenderPastRace(PageDoc* doc, const GridRunner& r, size_t index) {
  // Bounded by the horse record: an entry cut short reads blank past its end.
  const size_t offset = H::kPastRace + index * P::kSize;
  const std::string_view entry =
      offset < r.horse.size() ? r.horse.substr(offset, P::kSize) : std::string_view();
  PaddedRow(doc, [&] { AddPastRaceHeadline(doc, entry, *r.layout); });
  PaddedRow(doc, [&] { AddPastRaceCourseRow(doc, entry); });
  PaddedRow(doc, [&] { AddPastRacePaceRow(doc, entry); });
  PaddedRow(doc, [&] { AddPastRaceMarginRow(doc, entry); });
  PaddedRow(doc, [&] {
    // The speed index, then the short form of the workout entry stored at P::kWorkout.
    Add(doc, StringPrintf("%3d  ", FieldToInt(entry, P::kSpeedIndex, P::kSpeedIndexWidth)) +
                 FormatShortWorkoutLine(WorkoutEntryAt(entry, P::kWorkout)));
  });
  const int finish = FieldToInt(entry, P::kFinish, P::kFinishWidth);
  // Finishes 1 to 3 set the cell background from kFinishBackgrounds; any other finish leaves the
  // background AddGridCell gave the cell.
  if (finish >= 1 && finish <= int(kFinishBackgrounds.size())) {
    SetPageDocBackground(doc, kFinishBackgrounds[size_t(finish - 1)]);
  }
}

using HorseBlockRenderer = void (*)(PageDoc*, const GridRunner&, size_t);

// Cells 0 to 5 are the runner's; 6 to 10 its past races 0 to 4.
constexpr std::array<HorseBlockRenderer, kRunnerCells + kPastRaceCells> kRenderers{
    RenderMarks,        RenderFrameCell,  RenderNumberCell, RenderHorseCell,
    RenderAptitudeCell, RenderJockeyCell, RenderPastRace,   RenderPastRace,
    RenderPastRace,     RenderPastRace,   RenderPastRace};

bool PastRacePresent(std::string_view horse, size_t index) {
  // Only the entry's first byte is checked; past the horse record's end, and so for a runner with
  // no horse, it reads blank and the entry counts as absent.
  return FieldByte(horse, H::kPastRace + index * P::kSize) != ' ';
}

}  // namespace

std::string_view FindRunnerHorse(const RecordSpan& horses, std::string_view runner) {
  // A view shorter than the id width means the runner record ends inside the id; that, or a blank
  // id, finds no horse.
  const std::string_view id = FieldView(runner, F::kHorseId, F::kHorseIdWidth);
  if (id.size() != F::kHorseIdWidth || IsBlankField(runner, F::kHorseId, F::kHorseIdWidth))
    return {};
  // A linear search in record order; with duplicate ids the first horse record wins.
  for (size_t i = 0; i < horses.size(); ++i) {
    if (FieldView(horses[i], H::kId, H::kIdWidth) == id) return horses[i];
  }
  return {};
}

void AddHorseGrid(PageDoc* doc, std::span<const std::string_view> runners, const RecordSpan& horses,
                  const HorseGridLayout& layout) {
  PageGrid* grid = NewPageGrid(doc);
  for (std::string_view runner : runners) {
    const GridRunner r{runner, FindRunnerHorse(horses, runner), &layout};
    PageGridRow* row = AddGridRow(grid);
    // Once AddGridRow returns nullptr, the remaining runners are dropped.
    if (row == nullptr) break;  // the grid holds no more rows
    for (size_t c = 0; c < kRenderers.size(); ++c) {
      // Runner cells get 0 and ignore it; past-race cells get c less six, so cell 8 gets past race
      // 2.
      const size_t past_race = c < size_t(kRunnerCells) ? 0 : c - size_t(kRunnerCells);
      // The past-race cells stop at the first absent entry, so entries after a gap are not shown.
      if (c >= size_t(kRunnerCells) && !PastRacePresent(r.horse, past_race)) break;
      PageGridCell* cell =
          AddGridCell(row, PageColour(C::kWhite), PageColour(C::kSilver), PageColour(C::kSilver));
      PageDoc* cell_doc = GetGridCellDoc(cell);
      // A null cell document ends this runner's cells, but EndGridRow below still closes the row.
      if (cell_doc == nullptr) break;  // the row holds no more cells
      // Every cell starts on a new row before its renderer fills it.
      NewPageRow(cell_doc);
      kRenderers[c](cell_doc, r, past_race);
      EndGridCell(cell);
    }
    EndGridRow(row);
  }
  // Laid out only after all rows and cells are in; NewPageRow then closes the grid's page row.
  LayoutPageGrid(grid);
  NewPageRow(doc);
}

}  // namespace ruv
