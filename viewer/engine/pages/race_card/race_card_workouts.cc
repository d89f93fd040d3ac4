// The parts of the race card below the runner table: the note on who made
// the second forecast, and one workout section per runner.
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_card/race_card_fields.h"
#include "viewer/engine/pages/race_card/race_card_sections.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"
#include "viewer/engine/records/workout_line.h"

namespace ruv {
namespace {

using F = DenmaRunnerFields;

// Every workout text, the note included, is black in the same font.
constexpr PageColourName kTextColour = PageColourName::kBlack;
// The workout after which the comment goes for position byte '2' (the
// second); byte '3' puts it after the last.
constexpr size_t kCommentAfterSecond = 1;

// clang-format off
const ruv::TextTable& Words() {
  static const ruv::TextTable words{
      "※予想２の予想者は", "。", "　　【", "】", "本数:", "コース(", "坂路(", "プール(", ") "};
  return words;
}
// clang-format on
enum Word {
  kNoteOpen,
  kNoteClose,
  kHeadingOpen,
  kHeadingClose,
  kCounts,
  kCourse,
  kSlope,
  kPool,
  kCountClose
};

std::string WordText(Word word) { return std::string(Words().At(word)); }

// Appends to the current row; AddTextRow starts a new row first.
int AddText(PageDoc* doc, std::string_view text) {
  return AddPageText(doc, text, PageColour(kTextColour), PageFont(1, 0, 0, 1));
}

int AddTextRow(PageDoc* doc, std::string_view text) {
  NewPageRow(doc);
  return AddText(doc, text);
}

// "コース(%d) " and the like.
std::string CountText(Word label, std::string_view runner, size_t offset) {
  return WordText(label) + std::to_string(ruv::FieldToInt(runner, offset, F::kWorkoutCountWidth)) +
         WordText(kCountClose);
}

// A new row holds the rule and another the name, so the rule separates each runner from the one
// before.
void AddWorkoutSection(PageDoc* doc, std::string_view runner, const RaceCardLayout& layout) {
  NewPageRow(doc);
  AddPageRule(doc);
  NewPageRow(doc);
  AddText(doc, ruv::DisplayField(runner, F::kName, F::kNameWidth));
  // The heading appears only when the layout has the field and its first byte is not blank.
  if (layout.workout_heading && ruv::FieldByte(runner, *layout.workout_heading) != ' ') {
    AddText(doc, WordText(kHeadingOpen) +
                     ruv::DisplayField(runner, *layout.workout_heading, F::kWorkoutHeadingWidth) +
                     WordText(kHeadingClose));
  }
  // Only '2' and '3' place the comment; any other position byte leaves it out.
  const char comment_position = ruv::FieldByte(runner, layout.comment_position);
  const std::string comment = ruv::DisplayField(runner, layout.comment, F::kCommentWidth);
  // Each workout entry takes its own row, and entries are WorkoutEntry::kSize bytes apart from
  // `layout.workout`.
  for (size_t j = 0; j < F::kWorkoutCount; ++j) {
    const size_t offset = layout.workout + j * ruv::WorkoutEntry::kSize;
    AddTextRow(doc, ruv::FormatWorkoutLine(ruv::WorkoutEntryAt(runner, offset)));
    // With position '2' the comment row goes between the second and third workout lines.
    if (j == kCommentAfterSecond && comment_position == '2') AddTextRow(doc, comment);
  }
  if (comment_position == '3') AddTextRow(doc, comment);
  // Layouts without workout counts end the section after the workouts and comment.
  if (!layout.workout_counts) return;
  const size_t counts = *layout.workout_counts;
  // The "本数:" label starts a new row, and the three counts follow on that same row.
  AddTextRow(doc, WordText(kCounts));
  AddText(doc, CountText(kCourse, runner, counts));
  AddText(doc, CountText(kSlope, runner, counts + F::kWorkoutCountWidth));
  AddText(doc, CountText(kPool, runner, counts + 2 * F::kWorkoutCountWidth));
}

}  // namespace

// The note starts on its own row; the name is read from the race record at the layout's offset.
void AddForecasterNote(PageDoc* doc, std::string_view race, size_t forecaster) {
  AddTextRow(doc, WordText(kNoteOpen) +
                      ruv::DisplayField(race, forecaster, DenmaRaceFields::kSecondForecasterWidth) +
                      WordText(kNoteClose));
}

void AddWorkoutSections(PageDoc* doc, std::span<const std::string_view> runners,
                        const RaceCardLayout& layout) {
  // One section per runner, in runner order, with nothing added between sections beyond each one's
  // own rule.
  for (std::string_view runner : runners) AddWorkoutSection(doc, runner, layout);
}

}  // namespace ruv
