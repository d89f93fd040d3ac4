// The statistics, pedigree and comment pages of generated sample records:
// the first record of the race-day and minimal presets and the bent records
// of the edge preset checked against golden dumps (read them against what
// the page must show), and every record of every preset built without
// reading past it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/golden_file.h"
#include "support/sample_members.h"
#include "tests/engine/cp932_literal.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/pages/comment/comment_page.h"
#include "viewer/engine/pages/pedigree/pedigree_page.h"
#include "viewer/engine/pages/statistics/stats_page.h"
#include "viewer/engine/records/record_text.h"
#include "viewer/engine/testing/page_dump.h"

namespace ruv {
namespace {

using testing_support::SampleMembers;

struct PageKind {
  const char* name;  // golden file prefix
  const char* member;
  size_t record_size;
  std::function<PageDocPtr(std::string_view)> build;
};

const PageKind kJockeys{"jockey", "ruv_kis.rn3", 1729, BuildJockeyPage};
const PageKind kTrainers{"trainer", "ruv_kyu.rn3", 1248, BuildTrainerPage};
const PageKind kSires{"sire", "ruv_syu.rn3", 2010, BuildSirePage};
const PageKind kPedigrees{"pedigree3", "ruv_ket.rn3", 839, BuildPedPage};
const PageKind kPedigrees5{"pedigree5", "ruv_ket5.rn3", 4002, BuildPed5Page};
const PageKind kComments{"comment", "ruv_com1.rn3", 3010,
                         [](std::string_view record) { return BuildCommentPage(record); }};
const PageKind* const kAllKinds[] = {&kJockeys,   &kTrainers,   &kSires,
                                     &kPedigrees, &kPedigrees5, &kComments};

std::filesystem::path Golden(const std::string& name) {
  return std::filesystem::path(RUV_TEST_DATA_DIR) / "page_dumps" / (name + ".txt");
}

// Index of the first record whose `width` bytes at `offset` read `text` (UTF-8).
size_t RecordWith(const RecordSpan& records, size_t offset, size_t width, const char* text) {
  const std::string wanted = engine_test::Cp932(text);
  for (size_t i = 0; i < records.size(); ++i) {
    if (DisplayField(records[i], offset, width) == wanted) return i;
  }
  ADD_FAILURE() << "no record with " << text;
  return records.size();
}

struct GoldenCase {
  const PageKind* kind;
  samples::Preset preset;
  const char* suffix;
  // Picks the record from the member; the first by default.
  std::function<size_t(const RecordSpan&)> pick = [](const RecordSpan&) { return size_t(0); };
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.kind->name << "_" << c.suffix; }

class SheetGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SheetGolden, MatchesItsDump) {
  const GoldenCase& c = GetParam();
  const SampleMembers members(c.preset);
  const RecordSpan records = members.Of(c.kind->member, c.kind->record_size);
  const size_t index = c.pick(records);
  ASSERT_LT(index, records.size());
  const auto doc = c.kind->build(records[index]);
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(test_support::MatchesGoldenFile(DumpPageDoc(doc.get()),
                                              Golden(std::string(c.kind->name) + "_" + c.suffix)));
}

// The edge records: see tools/samples/edge_sheets.cc.
size_t BlankCounterJockey(const RecordSpan& r) { return RecordWith(r, 45, 48, "ワタナベ　ショウ"); }
size_t InvitedTrainer(const RecordSpan& r) { return RecordWith(r, 45, 48, "マクレガー　ジョン"); }
size_t OddSire(const RecordSpan&) { return 2; }
size_t FirstHorseOfR1(const RecordSpan& r) { return RecordWith(r, 7, 30, "ヴィルトゥオーソ"); }
size_t LongComment(const RecordSpan&) { return 1; }

INSTANTIATE_TEST_SUITE_P(
    Presets, SheetGolden,
    ::testing::Values(GoldenCase{&kJockeys, samples::Preset::kRaceDay, "full"},
                      GoldenCase{&kJockeys, samples::Preset::kMinimal, "minimal"},
                      GoldenCase{&kJockeys, samples::Preset::kEdge, "edge", BlankCounterJockey},
                      GoldenCase{&kTrainers, samples::Preset::kRaceDay, "full"},
                      GoldenCase{&kTrainers, samples::Preset::kMinimal, "minimal"},
                      GoldenCase{&kTrainers, samples::Preset::kEdge, "edge", InvitedTrainer},
                      GoldenCase{&kSires, samples::Preset::kRaceDay, "full"},
                      GoldenCase{&kSires, samples::Preset::kMinimal, "minimal"},
                      GoldenCase{&kSires, samples::Preset::kEdge, "edge", OddSire},
                      GoldenCase{&kPedigrees, samples::Preset::kRaceDay, "full"},
                      GoldenCase{&kPedigrees, samples::Preset::kMinimal, "minimal"},
                      GoldenCase{&kPedigrees, samples::Preset::kEdge, "edge", FirstHorseOfR1},
                      GoldenCase{&kPedigrees5, samples::Preset::kRaceDay, "full"},
                      GoldenCase{&kPedigrees5, samples::Preset::kMinimal, "minimal"},
                      GoldenCase{&kPedigrees5, samples::Preset::kEdge, "edge", FirstHorseOfR1},
                      GoldenCase{&kComments, samples::Preset::kRaceDay, "full"},
                      GoldenCase{&kComments, samples::Preset::kMinimal, "minimal"},
                      GoldenCase{&kComments, samples::Preset::kEdge, "edge", LongComment}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
      return std::string(info.param.kind->name) + "_" + info.param.suffix;
    });

// Every record of every small preset builds a page, each from a buffer
// of exactly its size, so a read past a record shows under the sanitizer.
TEST(SheetSamples, EveryRecordOfEveryPresetBuilds) {
  for (samples::Preset preset :
       {samples::Preset::kRaceDay, samples::Preset::kMinimal, samples::Preset::kEdge}) {
    const SampleMembers members(preset);
    for (const PageKind* kind : kAllKinds) {
      const RecordSpan records = members.Of(kind->member, kind->record_size);
      EXPECT_FALSE(records.empty()) << kind->member;
      for (size_t i = 0; i < records.size(); ++i) {
        const engine_test::ExactBuffer record(records[i]);
        const auto doc = kind->build(record.view());
        ASSERT_NE(doc, nullptr) << kind->member << " " << i;
        EXPECT_GT(PageDocHeight(doc.get()), 0) << kind->member << " " << i;
      }
    }
  }
}

}  // namespace
}  // namespace ruv
