// The race list's row texts for both race records: the key columns, the name
// with its class and grade, the runner count and the course and distance;
// codes without a text give empty parts.
#include "viewer/windows/views/race_list_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp932.h"
#include "tests/engine/record_builder.h"

namespace viewer::testing {
namespace {

using engine_test::RecordBuilder;

// A race record's byte size and the table of offsets its list texts are read from. The table is
// held by reference to a global.
struct RecordKind {
  const char* name;
  size_t size;
  const RaceListFields& fields;
};
// The race card and the race result records share one test body. Only their size and field table
// differ.
const RecordKind kKinds[] = {
    {"race card", 848, kDenmaRaceListFields},
    {"race result", 3200, kResultRaceListFields},
};

// A race at Tokyo (04) on 2024-06-02, race 11, with the given list fields.
RecordBuilder Race(const RecordKind& kind) {
  RecordBuilder race(kind.size);
  race.Raw(0, "04202403011120240602");
  race.Text(kind.fields.shortName, "ダービー");
  race.Raw(kind.fields.classCode, "   44");  // (D4)
  race.Raw(kind.fields.grade, "0");
  race.Raw(kind.fields.runners, "18");
  // The surface, distance and steeplechase fields are dereferenced here and below, so every kind
  // in kKinds must supply them.
  race.Raw(*kind.fields.surface, "1");
  race.Raw(*kind.fields.distance, "2400");
  return race;
}

// The texts come back in CP932. Converting them lets the expectations be written as UTF-8
// literals.
std::string Utf8(const std::string& cp932Text) { return cp932::ToUtf8(cp932Text); }

TEST(RaceListTexts, ShowTheRaceOfEitherRecord) {
  for (const RecordKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const auto texts = RaceListRowTexts(Race(kind).view(), kind.fields);
    EXPECT_EQ(Utf8(texts[kColumnDate]), "24.06.02.");
    EXPECT_EQ(Utf8(texts[kColumnPlace]), "東京");
    EXPECT_EQ(Utf8(texts[kColumnRace]), "11");
    // The name joins the short name, the class in parentheses and the grade.
    EXPECT_EQ(Utf8(texts[kColumnName]), "ダービー(D4)G1");
    EXPECT_EQ(Utf8(texts[kColumnRunners]), "18");
    EXPECT_EQ(Utf8(texts[kColumnDistance]), "芝2400");
  }
}

TEST(RaceListTexts, CourseOfTheDistanceColumn) {
  struct Case {
    const char* steeplechase;
    const char* surface;
    const char* distance;
    const char* text;
  };
  // A steeplechase flag of "1" gives 障 whatever the surface. Otherwise surface "0" gives ダ, while
  // "1", "2" and a blank give 芝. A blank distance reads as 0.
  const Case cases[] = {
      {"1", "1", "3000", "障3000"},  // a steeplechase whatever its surface
      {"1", "0", "3000", "障3000"}, {"0", "0", "1200", "ダ1200"},
      {" ", "0", "1200", "ダ1200"}, {"0", "1", "0800", "芝800"},  // no leading zeros
      {"0", "2", "1600", "芝1600"}, {"0", " ", "    ", "芝0"},
  };
  for (const RecordKind& kind : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + " " + c.text);
      RecordBuilder race = Race(kind);
      race.Raw(*kind.fields.steeplechase, c.steeplechase)
          .Raw(*kind.fields.surface, c.surface)
          .Raw(*kind.fields.distance, c.distance);
      EXPECT_EQ(Utf8(RaceListRowTexts(race.view(), kind.fields)[kColumnDistance]), c.text);
    }
  }
}

TEST(RaceListTexts, CodesWithoutATextGiveEmptyParts) {
  for (const RecordKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    RecordBuilder race = Race(kind);
    // Only the key's first two bytes are overwritten, with a place code that has no text. The
    // class code and grade are changed the same way.
    race.Raw(0, "48").Raw(kind.fields.classCode, "   45").Raw(kind.fields.grade, " ");
    race.Raw(kind.fields.shortName, std::string(14, ' '));
    const auto texts = RaceListRowTexts(race.view(), kind.fields);
    // Compared as raw bytes: an empty text needs no conversion.
    EXPECT_EQ(texts[kColumnPlace], "");
    EXPECT_EQ(texts[kColumnName], "");
  }
}

TEST(RaceListTexts, AShortRecordReadsAsBlanks) {
  // Four bytes are shorter than most fields. Parts past the end read as blanks, so the date gives
  // zeros and the distance 芝0, while the place still comes from the first two bytes.
  const auto texts = RaceListRowTexts("0420", kDenmaRaceListFields);
  EXPECT_EQ(texts[kColumnDate], "00.00.00.");
  EXPECT_EQ(Utf8(texts[kColumnPlace]), "東京");
  EXPECT_EQ(texts[kColumnRace], "0");
  EXPECT_EQ(Utf8(texts[kColumnName]), "未受") << "class code 0 has a text";
  EXPECT_EQ(Utf8(texts[kColumnDistance]), "芝0");
}

}  // namespace
}  // namespace viewer::testing
