// The parts of the race result below the runner table: the race notes, a
// workout line per runner, the note record's text cut into its paragraphs,
// and the update times of the records shown.
#include <string>
#include <vector>

#include "common/cp932.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/race_result/race_result_fields.h"
#include "viewer/engine/pages/race_result/race_result_sections.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"
#include "viewer/engine/records/workout_line.h"

namespace ruv {
namespace {

constexpr PageColourName kTextColour = PageColourName::kBlack,
                         kNoteColour = PageColourName::kNearBlack;
// Each name is padded with spaces, or cut, to exactly this many bytes so that every workout line
// starts at the same column.
constexpr size_t kNameColumnBytes = 34;  // the workout lines line up after the names

const TextTable& Words() {
  // Indexed by the Word enum below, so the order must match it.
  static const TextTable words{"【", "Lastupdate: ", ":"};
  return words;
}
enum Word { kParagraphMark, kLastUpdate, kSeparator };

// Every text in these sections uses the same font; only the colour varies.
int AddText(PageDoc* doc, std::string_view text, PageColourName colour) {
  return AddPageText(doc, text, PageColour(colour), PageFont(1, 0, 0, 1));
}

}  // namespace

void AddResultNotes(PageDoc* doc, std::string_view race, const ResultRaceLayout& layout) {
  using F = ResultRaceFields;
  // Up to kNoteCount lines of kNoteWidth bytes each, starting at layout.note. A line whose first
  // byte is blank ends the notes, so later lines are not shown.
  for (size_t i = 0; i < F::kNoteCount; ++i) {
    const size_t line = layout.note + i * F::kNoteWidth;
    if (FieldByte(race, line) == ' ') break;
    NewPageRow(doc);
    AddText(doc, DisplayField(race, line, F::kNoteWidth), kTextColour);
  }
}

void AddResultWorkouts(PageDoc* doc, RecordSpan runners) {
  using F = ResultRunnerFields;
  // A blank text followed by a new row leaves an empty row above the workouts.
  AddText(doc, " ", kTextColour);
  NewPageRow(doc);
  for (size_t i = 0; i < runners.size(); ++i) {
    NewPageRow(doc);
    std::string name = DisplayField(runners[i], F::kName, F::kNameWidth);
    // resize pads with spaces up to kNameColumnBytes when the name is shorter.
    name.resize(kNameColumnBytes, ' ');
    AddText(doc, name, kNoteColour);
    AddText(doc, FormatWorkoutLine(WorkoutEntryAt(runners[i], F::kWorkout)), kTextColour);
  }
}

std::vector<std::string> SplitNoteText(std::string_view text) {
  text = DisplayText(text);
  const std::string_view mark = Words().At(kParagraphMark);
  std::vector<std::string> pieces;
  size_t start = 0;
  // Steps by whole CP932 characters, so pos only ever lands on the first byte of a character and a
  // trail byte is never tested against the mark.
  for (size_t pos = 0; pos < text.size(); pos += cp932::CharLength(text, pos)) {
    // pos > start keeps a mark at the head of a piece from cutting off an empty piece, and the
    // mark stays with the piece it opens. "A【B【C" gives "A", "【B", "【C".
    if (pos > start && text.substr(pos, mark.size()) == mark) {
      pieces.emplace_back(text.substr(start, pos - start));
      start = pos;
    }
  }
  // The remainder is always added, so even an empty text yields one piece.
  pieces.emplace_back(text.substr(start));
  return pieces;
}

void AddResultNoteText(PageDoc* doc, std::string_view note) {
  using F = ResultNoteFields;
  AddText(doc, " ", kTextColour);
  for (const std::string& piece : SplitNoteText(CopyField(note, F::kText, F::kTextWidth))) {
    NewPageRow(doc);
    AddText(doc, piece, kNoteColour);
  }
}

void AddResultUpdateLine(PageDoc* doc, std::string_view race, std::string_view first_runner,
                         std::string_view note) {
  // The separator goes between the three times. Without a note the line ends with the second
  // separator.
  const std::string separator(Words().At(kSeparator));
  const std::string line =
      std::string(Words().At(kLastUpdate)) +
      DisplayField(race, ResultRaceFields::kUpdateTime, ResultRaceFields::kUpdateTimeWidth) +
      separator +
      DisplayField(first_runner, ResultRunnerFields::kUpdateTime,
                   ResultRunnerFields::kUpdateTimeWidth) +
      separator +
      (note.empty()
           ? std::string()
           : DisplayField(note, ResultNoteFields::kUpdateTime, ResultNoteFields::kUpdateTimeWidth));
  AddText(doc, line, kNoteColour);
}

}  // namespace ruv
