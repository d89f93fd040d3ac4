// The race card's per-horse grid: in place of the runner table, one grid row
// per runner whose cells are small documents of their own: the rating and
// forecast mark, the frame, the horse number, the horse's profile, its
// aptitude counters, jockey, weight and trainer, and one cell for each of the
// horse's last five races (see horse_fields.h for the horse record).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "viewer/engine/page/page_doc.h"
#include "viewer/engine/records/record_span.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {

// What differs between the formats' grids: where the runner record keeps
// its rating, and the marks of an open race's grade in the past-race class
// (a table of 7 rows: blank, then '0' to '5').
struct HorseGridLayout {
  size_t rating;
  const TextTable& (*open_grades)();
};

// The horse record of `runner` in `horses`, found by the runner's horse id;
// an empty view when the id is blank or no horse has it. The view is bounded
// by the horse block.
std::string_view FindRunnerHorse(const RecordSpan& horses, std::string_view runner);

// The grid on the current page row, one row per runner, each runner's horse
// looked up in `horses` by its id (a runner whose horse is missing gets its
// runner cells with a blank profile and no past races); closed with
// NewPageRow as the runner table is. At most kGridMaxRows runners are shown.
void AddHorseGrid(PageDoc* doc, std::span<const std::string_view> runners, const RecordSpan& horses,
                  const HorseGridLayout& layout);

}  // namespace ruv
