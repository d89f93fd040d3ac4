// The three statistics sheets: a profile, the career table where the record
// has one, the two period sections and the footer with the date of the figures.
#include "viewer/engine/pages/statistics/stats_page.h"

#include "common/cp932.h"
#include "viewer/engine/page/page_colours.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/statistics/stats_fields.h"
#include "viewer/engine/pages/statistics/stats_profiles.h"
#include "viewer/engine/pages/statistics/stats_sheet.h"
#include "viewer/engine/records/record_text.h"

namespace ruv {
namespace {

PageDocPtr NewSheet() { return NewStandardPageDoc(); }

std::string LastUpdate(std::string_view record, size_t offset, size_t width) {
  static const std::string label = cp932::FromUtf8("Last Update：");
  return label + DisplayField(record, offset, width);
}

// The jockey's and the trainer's sheet differ only in these.
struct PersonSheet {
  void (*add_profile)(PageDoc* doc, std::string_view record);
  size_t career;
  const StatsSheetLayout& (*layout)();
  size_t update, update_width;
};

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
  NewPageRow(doc.get());
  AddSireHeader(doc.get(), record);
  NewPageRow(doc.get());
  AddSireParents(doc.get(), record);
  AddSireAptitude(doc.get(), record);
  NewPageRow(doc.get());
  AddPeriodSections(doc.get(), record, SireSheetLayout());
  static const std::string as_of = cp932::FromUtf8("現在");
  AddSheetFooter(doc.get(), DisplayField(record, S::kFiguresDate, S::kFiguresDateWidth) + as_of);
  return doc;
}

}  // namespace ruv
