// Workout lines, built field by field from the bounded entry.
#include "viewer/engine/records/workout_line.h"

#include <array>

#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/fixed_width_text.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// Byte offsets and widths within the entry.
constexpr size_t kKind = 0;
constexpr size_t kFirstColumn = 1, kFirstColumnWidth = 8;
constexpr size_t kText9 = 9, kText9Width = 8;
constexpr size_t kCourse = 17, kCourseWidth = 4;
constexpr size_t kText23 = 23, kText25 = 25, kShortTextWidth = 2;
constexpr size_t kTimeWidth = 6, kTimeCount = 7;
constexpr std::array<size_t, kTimeCount> kTimes = {27, 33, 39, 45, 51, 57, 63};
constexpr size_t kDigit = 69;
constexpr size_t kText70 = 70, kText70Width = 6;
constexpr size_t kMark = 76;
constexpr size_t kComment = 77, kCommentWidth = 40;
constexpr size_t kShortCommentWidth = 18;
// The short form shows times when any of the last three is set, and then the
// first of the first five that holds a decimal point.
constexpr size_t kFirstLateTime = 4;
constexpr size_t kPointSearchCount = 5;

enum CourseText { kNorthCourse, kSouthCourse, kNorthShort, kSouthShort };

const TextTable& CourseTexts() {
  static const TextTable texts{"美北", "美南", "北", "南"};
  return texts;
}

// "北" and "南" for the two courses written "美北" and "美南", else the field's
// first 2 bytes (one byte and a blank where 2 would split a character).
std::string Course(std::string_view entry) {
  const std::string course = CopyField(entry, kCourse, kCourseWidth);
  if (course == CourseTexts().At(kNorthCourse)) return std::string(CourseTexts().At(kNorthShort));
  if (course == CourseTexts().At(kSouthCourse)) return std::string(CourseTexts().At(kSouthShort));
  return PadToBytes(course, 2);
}

// Four blanks for a blank kind byte, and for one without a name.
std::string Kind(std::string_view entry) {
  const std::string_view name = WorkoutKindName(FieldByte(entry, kKind));
  return name.empty() ? std::string(4, ' ') : std::string(name);
}

// "[%s]" of the mark's text; four blanks, like a blank mark, for one without.
std::string Mark(std::string_view entry) {
  const std::string_view name = WorkoutMarkName(FieldByte(entry, kMark));
  return name.empty() ? std::string(4, ' ') : "[" + std::string(name) + "]";
}

std::string Digit(std::string_view entry) {
  if (FieldByte(entry, kDigit) == ' ') return std::string(3, ' ');
  return "(" + std::to_string(FieldToInt(entry, kDigit, 1)) + ")";
}

// Columns are read whole characters only: a column ending in a lead byte
// would otherwise swallow the first byte of the next.
std::string Time(std::string_view entry, size_t index) {
  return StoredField(entry, kTimes[index], kTimeWidth);
}

// The course and the two short texts that begin both forms.
std::string Lead(std::string_view entry) {
  return Course(entry) + StoredField(entry, kText23, kShortTextWidth) +
         StoredField(entry, kText25, kShortTextWidth);
}

}  // namespace

WorkoutEntry WorkoutEntryAt(std::string_view record, size_t offset) {
  return {FieldView(record, offset, WorkoutEntry::kSize)};
}

std::string FormatWorkoutLine(const WorkoutEntry& entry) {
  const std::string_view e = entry.bytes;
  std::string line = StoredField(e, kFirstColumn, kFirstColumnWidth) + Kind(e) +
                     StoredField(e, kText9, kText9Width) + Lead(e);
  for (size_t i = 0; i < kTimeCount; ++i) line += Time(e, i);
  line += Digit(e) + StoredField(e, kText70, kText70Width) + Mark(e);
  line += DisplayField(e, kComment, kCommentWidth);
  return line;
}

std::string FormatShortWorkoutLine(const WorkoutEntry& entry) {
  const std::string_view e = entry.bytes;
  bool has_late_times = false;
  for (size_t i = kFirstLateTime; i < kTimeCount; ++i) {
    if (!IsBlankField(e, kTimes[i], kTimeWidth)) has_late_times = true;
  }
  if (!has_late_times) {
    return Lead(e) + PadToBytes(FieldView(e, kComment, kCommentWidth), kShortCommentWidth) +
           Mark(e);
  }
  std::string first_time(kTimeWidth, ' ');
  for (size_t i = 0; i < kPointSearchCount; ++i) {
    std::string time = Time(e, i);
    if (time.find('.') != std::string::npos) {
      first_time = std::move(time);
      break;
    }
  }
  return Lead(e) + first_time + Time(e, kTimeCount - 2) + Time(e, kTimeCount - 1) + Mark(e);
}

}  // namespace ruv
