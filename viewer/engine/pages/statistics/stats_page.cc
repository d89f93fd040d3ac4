// The three statistics sheets: a profile, the career table where the record
// has one, the two period sections and the footer with the date of the figures.
#include "viewer/engine/pages/statistics/stats_page.h"

#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/statistics/stats_fields.h"
#include "viewer/engine/pages/statistics/stats_profiles.h"
#include "viewer/engine/pages/statistics/stats_sheet.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/records/text_table.h"

namespace ruv {
namespace {

PageDocPtr NewSheet() { return NewStandardPageDoc(); }

const TextTable& Words() {
  static const TextTable t{"Last Update：", "現在"};
  return t;
}
enum Word { kLastUpdate, kAsOf };

// Puts the "Last Update：" label before the field's display text. The sire sheet instead puts "現在"
// after its date.
std::string LastUpdate(std::string_view record, size_t offset, size_t width) {
  return std::string(Words().At(kLastUpdate)) + DisplayField(record, offset, width);
}

// The jockey's and the trainer's sheet differ only in these.
struct PersonSheet {
  // Adds the name and profile rows. It is called first so they head the sheet.
  void (*add_profile)(PageDoc* doc, std::string_view record);
  // Offset of the career counters. Their 40 bytes (two rows of four 5-digit counters) end where
  // the period blocks begin, e.g. 207 + 40 = 247 for the jockey and 158 + 40 = 198 for the
  // trainer.
  size_t career;
  const StatsSheetLayout& (*layout)();
  // Offset and width of the update date shown in the footer.
  size_t update, update_width;
};

// An empty record yields nullptr before any page is made, and a failed NewSheet is passed on as
// nullptr. Otherwise each step appends rows below the last, so the call order is the page order.
PageDocPtr BuildPersonSheet(std::string_view record, const PersonSheet& sheet) {
  if (record.empty()) return nullptr;
  PageDocPtr doc = NewSheet();
  if (!doc) return nullptr;
  sheet.add_profile(doc.get(), record);
  AddCareerSection(doc.get(), record, sheet.career);
  AddPeriodSections(doc.get(), record, sheet.layout());
  AddSheetFooter(doc.get(), LastUpdate(record, sheet.update, sheet.update_width));
  return doc;
}

}  // namespace

PageDocPtr BuildJockeyPage(std::string_view record) {
  using J = JockeyFields;
  // Static constexpr, so this set of function pointers and offsets is fixed at compile time and
  // only its address is handed on.
  static constexpr PersonSheet kJockey{AddJockeyProfile, J::kCareer, JockeySheetLayout, J::kUpdate,
                                       J::kUpdateWidth};
  return BuildPersonSheet(record, kJockey);
}

PageDocPtr BuildTrainerPage(std::string_view record) {
  using T = StableFields;
  static constexpr PersonSheet kTrainer{AddTrainerProfile, T::kCareer, TrainerSheetLayout,
                                        T::kUpdate, T::kUpdateWidth};
  return BuildPersonSheet(record, kTrainer);
}

PageDocPtr BuildSirePage(std::string_view record) {
  using S = SireFields;
  if (record.empty()) return nullptr;
  PageDocPtr doc = NewSheet();
  if (!doc) return nullptr;
  // This sheet has no career section. The header takes a row of its own; the parents and aptitude
  // tables share the next row, side by side.
  NewPageRow(doc.get());
  AddSireHeader(doc.get(), record);
  NewPageRow(doc.get());
  AddSireParents(doc.get(), record);
  AddSireAptitude(doc.get(), record);
  NewPageRow(doc.get());
  AddPeriodSections(doc.get(), record, SireSheetLayout());
  // Here the figures date comes first and its word follows it, unlike the person sheets' footer.
  AddSheetFooter(doc.get(), DisplayField(record, S::kFiguresDate, S::kFiguresDateWidth) +
                                std::string(Words().At(kAsOf)));
  return doc;
}

}  // namespace ruv
