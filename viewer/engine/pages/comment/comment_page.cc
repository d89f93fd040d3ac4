// The comment page: heading table, then the free-text sections.
#include "viewer/engine/pages/comment/comment_page.h"

#include <algorithm>
#include <array>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/shared/race_formatters.h"
#include "viewer/engine/records/code_tables.h"
#include "viewer/engine/records/finish_texts.h"
#include "viewer/engine/records/kinsoku_line_breaker.h"
#include "viewer/engine/records/record_field.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

// Fields of the comment record; the first 20 bytes are the race key.
struct CommentFields {
  // Byte offsets into the record; place, meeting, day, race, runners, number, finish, result code
  // and popularity are all two-digit fields.
  static constexpr size_t kPlace = 0, kMeeting = 6, kDay = 8, kRace = 10, kTwoDigits = 2;
  static constexpr size_t kDate = 12, kDateWidth = 8;
  static constexpr size_t kHorseName = 27, kHorseNameWidth = 18;
  static constexpr size_t kHeadingThird = 45, kHeadingThirdWidth = 18;
  static constexpr size_t kRunners = 67;
  static constexpr size_t kFrame = 69, kFrameWidth = 1;
  static constexpr size_t kNumber = 70, kFinish = 72, kResultCode = 74, kPopularity = 76;
  static constexpr size_t kHeadingSecond = 83, kHeadingSecondWidth = 8;
  static constexpr size_t kTextWidth = 960;
  // The three free-text fields are back to back, each 960 bytes: 91 + 960 = 1051, 1051 + 960 =
  // 2011, and the last ends at 2971.
  static constexpr size_t kComment = 91, kNextRaceMemo = 1051, kTalk = 2011;
};
using F = CommentFields;

// Heading column widths in characters; the second heading row spans all three, 52 characters in
// all.
constexpr std::array<int32_t, 3> kHeadingColumns = {20, 12, 20};
constexpr PageColourName kTextColour = PageColourName::kBlack,
                         kFrameColour = PageColourName::kNearBlack,
                         kHeadingColour = PageColourName::kDarkGrey,
                         kHeadingBackground = PageColourName::kWhite;
// The byte budget per line passed to BreakLineKinsoku.
constexpr size_t kLineBytes = 100;

PageFontHandle Font() { return PageFont(1, 0, 0, 1); }

// clang-format off
const TextTable& Words() {
  // The order of these words must match the Word enum below, which indexes them.
  static const TextTable t{"回", "日", "Ｒ", "頭", "枠", "番", "人気", "着", "　"};
  return t;
}
enum Word { kMeeting, kDay, kRace, kRunners, kFrame, kNumber, kPopularity, kFinish, kIndent };
// clang-format on

std::string Word(int word) { return std::string(Words().At(size_t(word))); }

std::string FullWidth(std::string_view record, size_t offset) {
  return ToFullWidthDigit(StoredField(record, offset, F::kTwoDigits));
}

// An accident code replaces the finish place with the accident's name; otherwise the finish number
// is printed without leading zeros and followed by the finish word, so "01" gives "1" and the
// word.
std::string FinishText(std::string_view record) {
  const int code = FieldToInt(record, F::kResultCode, F::kTwoDigits);
  if (IsAccidentCode(code)) return std::string(AccidentName(code));
  return std::to_string(FieldToInt(record, F::kFinish, F::kTwoDigits)) + Word(kFinish);
}

// Every heading cell has the same font, colours, left alignment and flat border.
void SetHeadingCell(PageDoc* doc, PageTable* table, int32_t col, int32_t col_to, int32_t row,
                    std::string_view text) {
  SetTableCellSpan(doc, table, Font(), PageColour(kHeadingColour), PageColour(kHeadingBackground),
                   col, col_to, row, int32_t(CellAlign::kLeft), kBorderFlat, text);
}

// Row 0 holds the horse name and the second and third heading fields; row 1 is one cell spanning
// all three columns. When the table cannot be made, each SetTableCellSpan gets a null table and
// returns 0, so the page simply has no heading.
void AddHeading(PageDoc* doc, std::string_view record) {
  PageTable* table = NewPageTable(doc, Font(), 2, kHeadingColumns);
  SetHeadingCell(doc, table, 0, 0, 0, DisplayField(record, F::kHorseName, F::kHorseNameWidth));
  SetHeadingCell(doc, table, 1, 1, 0,
                 DisplayField(record, F::kHeadingSecond, F::kHeadingSecondWidth));
  SetHeadingCell(doc, table, 2, 2, 0,
                 DisplayField(record, F::kHeadingThird, F::kHeadingThirdWidth));
  SetHeadingCell(doc, table, 0, 2, 1, FormatCommentRaceLine(record));
}

int AddFrameText(PageDoc* doc, std::string_view text) {
  return AddPageText(doc, text, PageColour(kFrameColour), Font());
}

}  // namespace

// The titles are views into a function-local static table, so the returned sections stay valid
// after the call.
std::span<const CommentSection> CommentSections() {
  static const TextTable titles{"■コメント", "■次走へのメモ", "■談話"};
  static const CommentSection sections[] = {{titles.At(0), F::kComment, F::kTextWidth},
                                            {titles.At(1), F::kNextRaceMemo, F::kTextWidth},
                                            {titles.At(2), F::kTalk, F::kTextWidth}};
  return sections;
}

std::string FormatCommentRaceLine(std::string_view record) {
  const std::string date = FormatYmd(StoredField(record, F::kDate, F::kDateWidth)) + ' ';
  // Meeting, day and race keep their two stored digits as full-width digits, while runners goes
  // through FieldToInt first, so a stored "08" becomes one full-width digit.
  const std::string meeting = FullWidth(record, F::kMeeting) + Word(kMeeting) +
                              std::string(PlaceName(FieldToInt(record, F::kPlace, F::kTwoDigits))) +
                              FullWidth(record, F::kDay) + Word(kDay) +
                              FullWidth(record, F::kRace) + Word(kRace) + ' ';
  const std::string runners =
      ToFullWidthDigit(std::to_string(FieldToInt(record, F::kRunners, F::kTwoDigits))) +
      Word(kRunners) + ' ';
  // Frame, number and popularity are written in half-width digits, unlike the meeting part.
  const std::string result =
      std::to_string(FieldToInt(record, F::kFrame, F::kFrameWidth)) + Word(kFrame) +
      std::to_string(FieldToInt(record, F::kNumber, F::kTwoDigits)) + Word(kNumber) + ' ' +
      std::to_string(FieldToInt(record, F::kPopularity, F::kTwoDigits)) + Word(kPopularity) + ' ' +
      FinishText(record);
  return date + meeting + runners + result;
}

void AddCommentSection(PageDoc* doc, std::string_view record, const CommentSection& section) {
  const std::string text = DisplayField(record, section.offset, section.width);
  // A blank field adds nothing, not even the blank lines around it.
  if (text.empty()) return;
  AddFrameText(doc, " ");
  NewPageRow(doc);
  AddFrameText(doc, section.title);
  NewPageRow(doc);
  // The full-width blank indents only the first line of the section.
  const std::string indented = Word(kIndent) + text;
  std::string_view rest = indented;
  for (;;) {
    const KinsokuLine line = BreakLineKinsoku(rest, kLineBytes);
    NewPageRow(doc);
    AddPageText(doc, line.text, PageColour(kTextColour), Font());
    // The min keeps remove_prefix within `rest` even if the breaker returns a longer text.
    rest.remove_prefix(std::min(line.text.size(), rest.size()));
    // Stopping on an empty line keeps a breaker that makes no progress from looping forever.
    if (line.last || line.text.empty()) break;
  }
  AddFrameText(doc, " ");
  NewPageRow(doc);
}

PageDocPtr BuildCommentPage(std::string_view record, std::span<const CommentSection> sections) {
  // An empty record gives no page; a short one still builds, with its missing fields blank.
  if (record.empty()) return nullptr;
  PageDocPtr doc = NewStandardPageDoc();
  if (!doc) return nullptr;
  NewPageRow(doc.get());
  AddHeading(doc.get(), record);
  NewPageRow(doc.get());
  NewPageRow(doc.get());
  for (const CommentSection& section : sections) {
    AddCommentSection(doc.get(), record, section);
    NewPageRow(doc.get());
  }
  return doc;
}

}  // namespace ruv
