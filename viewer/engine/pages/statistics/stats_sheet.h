// The statistics sheets of jockeys, trainers and sires share one shape: a
// short profile, a career table, and then for this year and last year the
// same set of counter tables read from a fixed-size period block of the
// record. The three sheets differ only in where the blocks lie, how many
// digits a counter has and which tables stand in which row; this file
// describes each sheet as data and draws any of them.
//
// A counter row is four counters side by side (1st, 2nd, 3rd and unplaced;
// in the running-style tables the four styles). Counters are ASCII digits
// read with FieldToInt, so blanks show as 0; a field past the record's end
// reads as blank.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/pages/shared/placing_counter_table.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {

// The kinds of table in a period section.
enum class StatsTableKind {
  kCounters,  // a title, row labels and one counter row per label
  kMoney,     // the prize money of the period, four fields of their own widths
};

// One table of a period section. `texts` gives the title at row 0 and the row
// labels after it; an empty label leaves its cell unset.
struct StatsTableLayout {
  StatsTableKind kind;
  const TextTable& (*texts)();
  size_t offset;  // into the period block
  CounterHeading heading = CounterHeading::kPlacings;
};

// The tables of one page row of a period section, left to right.
using StatsTableRow = std::span<const StatsTableLayout>;

// Where a sheet's period blocks lie and what each shows.
struct StatsSheetLayout {
  size_t period_base;                   // offset of this year's block
  size_t period_size;                   // last year's block follows at + period_size
  size_t counter_digits;                // digits of one counter in the blocks
  const TextTable& (*period_titles)();  // this year's section title, then last year's
  std::span<const StatsTableRow> rows;
  bool blank_line_after_period;
};

// The three sheets.
const StatsSheetLayout& JockeySheetLayout();
const StatsSheetLayout& TrainerSheetLayout();
const StatsSheetLayout& SireSheetLayout();

// A counter table (see placing_counter_table.h) on the current page row:
// counter columns of 5 characters; counters at `offset`, `digits` bytes each,
// one row of four after another.
PageTable* AddCounterTable(PageDoc* doc, std::string_view record, const TextTable& texts,
                           size_t offset, size_t digits,
                           CounterHeading heading = CounterHeading::kPlacings);

// After a blank line, on a new row, the career table "累計通算成績": the flat
// counter row at `offset`, the jumps row after it, five digits a counter.
void AddCareerSection(PageDoc* doc, std::string_view record, size_t offset);

// Both period sections of a sheet: this year's, then last year's.
void AddPeriodSections(PageDoc* doc, std::string_view record, const StatsSheetLayout& layout);

// A profile cell: dark grey text, a flat border, the table's font unless given.
void SetProfileCell(PageDoc* doc, PageTable* table, int32_t col, int32_t row, std::string_view text,
                    PageFontHandle font = nullptr,
                    PageColourName background = PageColourName::kWhite,
                    CellAlign align = CellAlign::kLeft);

// A free text line in the sheets' free-text style, on the current row.
int AddSheetText(PageDoc* doc, std::string_view text);

// The closing lines of a sheet: a blank line, `footer`, and a new row.
void AddSheetFooter(PageDoc* doc, std::string_view footer);

}  // namespace ruv
