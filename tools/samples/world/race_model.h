// The sample generator's picture of a set of race days: races with their
// runners, results and payouts, and the horses that ran. The generator fills
// it from a seed; the member encoders turn it into records without drawing
// another random number, so every member of an archive tells the same story.
//
// Numbers are plain values (0 or an empty optional where a field stays blank),
// texts UTF-8. Times are m ss t numbers as the records hold them (1345 is
// 1:34.5); weights carried are in tenths of a kilogram.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace samples {

using Counters = std::array<int, 4>;  // 1st, 2nd, 3rd, unplaced

struct RaceKey {
  int place = 0;  // place code, 0..9 for the racecourses
  int year = 0;   // meeting year
  int meeting = 0;
  int day = 0;
  int race = 0;
  int date = 0;  // yyyymmdd
};

// Course bytes: surface ('0' dirt, '1' turf), direction, layout, rail; ' ' none.
using CourseCodes = std::array<char, 4>;

struct Workout {
  char kind = ' ';   // ' ' none, '0' last time, '1' final workout
  std::string date;  // first column, up to 8 characters
  std::string rider;
  std::string course;           // "美南", "栗坂" ...
  std::string track;            // one full-width character
  std::string going;            // one full-width character
  std::array<int, 7> splits{};  // tenths of a second, 0 = blank
  int lane = -1;                // -1 = blank
  std::string action;
  char mark = ' ';  // ' ', '0'..'5'
  std::string comment;

  bool empty() const { return kind == ' ' && date.empty(); }
};

struct CourseRecord {
  char label = ' ';  // course record only: ' ' or '1' record, '0' standard, '2' reference
  int date = 0;      // 0 = the record is blank
  int time = 0;
  std::string horse;
  int weight = 0;
  std::string jockey;
  int place = 0;
};

// The placings of one year of a jockey, a trainer or a sire's offspring,
// counted by every way the statistics sheets split them. Prize money is in
// thousands of yen.
struct PeriodStats {
  Counters flat{}, jumps{}, local{};
  std::array<int64_t, 4> prizes{};     // flat main, flat added, jumps main, jumps added
  Counters styles{};                   // 1st and 2nd places by running style
  std::array<Counters, 5> courses{};   // turf right, turf left, dirt right, dirt left, straight
  std::array<Counters, 3> ages{};      // 3, 4, 5 and older (sires)
  std::array<Counters, 3> surfaces{};  // flat turf, flat dirt, jumps (sires)
  std::array<Counters, 12> going{};    // turf, dirt, jumps; good to heavy
  std::array<Counters, 8> turf_distance{}, dirt_distance{};
  std::array<Counters, 10> racecourses{};  // by place code
};

struct Person {
  std::string name;        // full name
  std::string short_name;  // up to four characters
  int code = 0;

  // The statistics sheet, filled once the race days are made.
  std::string kana;  // reading, the name lists' sort and index key
  int birth_date = 0;
  int licence_year = 0;  // 0 = none
  char region = ' ';     // '1' west, '2' east, other invited
  char centre = ' ';     // '1' Ritto, '2' Miho south, '3' Miho north
  char mark = '0';
  char licence_kind = ' ';  // jockeys: '0' none, '1' flat and jumps, '2' flat, '3' jumps
  char allowance = ' ';     // jockeys: '1'..'3' kilograms
  int stable = -1;          // jockeys: index into RaceDays::trainers, -1 free-lance
  bool has_stable = true;   // false: the stable field is blank (invited riders)
  int update_date = 0;
  Counters career_flat{}, career_jumps{};
  std::array<PeriodStats, 2> periods{};  // this year, last year
};

// A sire of the horses that run, with its offspring's statistics.
struct Sire {
  std::string id;  // 7 digits
  std::string name;
  int birth_year = 0;
  int coat = 0;
  int birthplace = 0;
  char origin = '1';  // '3' or '5': imported
  std::string sire, dam;
  std::array<char, 3> aptitude{' ', ' ', ' '};  // distance, dirt, heavy going
  int death_year = 0;
  int figures_date = 0;
  std::array<PeriodStats, 2> periods{};
};

// One ancestor in a pedigree chart.
struct Ancestor {
  std::string name;
  std::string second_name;  // the name abroad, for imported horses
  int year = 0;
  int coat = 0;
  char origin = '1';  // '3' or '5': imported
  std::string note;   // a short mark, one character
};
// Cells by index: the sire and dam, then each generation's sires and dams
// (cells 2c + 2 and 2c + 3 are the parents of cell c).
inline constexpr int kPedigreeCells = 62;
inline constexpr int kThreeGenerationCells = 14;

// The service's comments on one runner of a race.
struct RaceComment {
  int race = 0;    // index into RaceDays::races
  int runner = 0;  // index into the race's runners
  std::string comment, next_race_memo, talk;
};

struct PastRace {
  RaceKey key;
  bool steeplechase = false;
  std::string short_name;
  char grade = ' ';
  std::optional<int> class_code;
  CourseCodes course{' ', ' ', ' ', ' '};
  int distance = 0;
  int runners = 0;
  int withdrawn = 0;
  char pace = ' ';
  char going = ' ';
  int frame = 0;
  int number = 0;
  bool blinkers = false;
  int weight = 0;  // tenths
  int body_weight = 0;
  std::string weight_change;  // "", "000", "+12", "-04"
  int speed_index = 0;
  std::string jockey;  // short name
  char jockey_mark = ' ';
  char forecast = ' ';
  int popularity = 0;
  int finish = 0;
  int accident = 0;  // 31..35, 0 none
  int arrival = 0;
  int time = 0;
  int margin_lengths = 0;
  char margin_kind = ' ';
  int time_behind = 0;  // tenths; 998 = none
  int first3f = 0;
  int last3f = 0;
  std::array<int, 4> corners{};
  char fourth_path = ' ';
  Workout workout;
  std::string other_horse;
};

struct Horse {
  std::string id;         // 7 digits
  int trainer = 0;        // index into RaceDays::trainers
  int ability = 0;        // 0..100; drives odds and finishes, never written
  int running_style = 0;  // 0 front runner .. 3 closer; never written
  std::string name;
  std::string second_name;
  int birth_year = 0, birth_month = 0, birth_day = 0;
  int coat = 0, breed = 0, birthplace = 0, mark = 0;
  char sex = '0';
  int age = 0;
  std::string sire, dam, dam_sire, dam_dam;
  std::string owner, owner_short, breeder, breeder_short, affiliation;
  bool has_notes = false;
  std::array<std::string, 3> notes;
  std::array<int64_t, 5> prizes{};  // main, total, steeplechase main and total, added
  char distance_aptitude = ' ';
  std::array<char, 4> aptitude{' ', ' ', ' ', ' '};
  int update_date = 0;
  Counters overall{}, local{}, exchange{}, style{};
  Counters turf_right{}, turf_left{}, dirt_right{}, dirt_left{}, straight{}, steeplechase{};
  std::array<Counters, 12> going{};
  std::array<Counters, 8> turf_distance{}, dirt_distance{};
  std::vector<PastRace> past;       // newest first, at most 5
  std::vector<Ancestor> ancestors;  // kPedigreeCells, by cell; empty until filled
};

// One runner of a race: its race card side and its result side.
struct Runner {
  int horse = 0;     // index into RaceDays::horses
  int strength = 0;  // the day's form; never written
  int frame = 0;
  int number = 0;
  int weight = 0;  // tenths
  bool blinkers = false;
  int jockey = 0;   // index into RaceDays::jockeys
  int trainer = 0;  // index into RaceDays::trainers
  char allowance = ' ';
  char jockey_flag = ' ';
  char forecast = ' ';
  char second_forecast = ' ';
  std::array<Workout, 3> workouts;
  char comment_position = ' ';
  std::string workout_comment;
  std::string workout_heading;
  std::array<int, 3> workout_counts{};  // course, slope, pool
  int rating = 0;                       // tenths
  std::array<int, 5> speed_indexes{};   // tenths
  std::array<std::string, 8> rotation;  // two-character marks, "" = blank
  std::string rest_reason;
  std::array<int, 4> place_course{};

  // Result.
  int second_number = 0;  // 0 = the same as number
  char first_mark = ' ';
  char main_mark = ' ';
  int popularity = 0;
  int odds = 0;  // tenths
  int finish = 0;
  int result_code = 0;  // 31..35
  int arrival = 0;
  int time = 0;
  int margin_lengths = 0;
  char margin_code = ' ';
  int first3f = 0, last3f = 0;   // tenths
  std::array<int, 4> corners{};  // 2nd corner, back straight, 3rd, 4th; 0 = none
  char fourth_path = ' ';
  int body_weight = 0;
  std::string weight_change;
  int speed_index = 0;
  Workout result_workout;
  std::string update_time;
};

struct Payout {
  int combination = 0;  // digits of the bet: 7, 36, 312, 10203 ...
  int64_t yen = 0;
  int popularity = 0;
};

// The eight bet types in the order of the result record.
enum BetType { kWin, kPlace, kBracketQuinella, kQuinella, kWide, kExacta, kTrio, kTrifecta };
inline constexpr int kBetTypeCount = 8;

struct CornerLine {
  char lap = ' ';
  int position = 0;   // position code, 0..13
  std::string order;  // "3,5(2,8)-7=1"
};

struct Race {
  RaceKey key;
  bool steeplechase = false;
  int edition = 0;
  std::string name;
  std::string short_name;
  char grade = ' ';
  char grade_selector = ' ';
  std::string condition_text;
  std::optional<int> symbol;
  std::optional<int> designation;
  char age_row = '3';
  char condition_kind = ' ';
  std::optional<int> class_code;
  CourseCodes course{' ', ' ', ' ', ' '};
  int distance = 0;
  CourseRecord course_record, jra_record, race_record;
  std::array<int64_t, 7> prizes{};  // yen
  int64_t added_money = 0;
  std::string post_time;
  int estimated_good = 0, estimated_heavy = 0;
  char pace = ' ';
  std::string extra;
  struct ForecastGroup {
    std::string label;
    std::array<std::optional<int>, 4> numbers;
  };
  std::array<ForecastGroup, 4> forecast;
  std::string second_forecaster;
  std::vector<Runner> runners;  // by horse number
  // The number the records state; the runner list's size unless a fixture
  // says otherwise.
  std::optional<int> stated_runners;

  // Result.
  char weather = ' ';
  char going = ' ';
  std::vector<int> laps;  // tenths, at most 18
  std::vector<CornerLine> corner_lines;
  std::vector<std::string> notes;  // at most 6 lines
  std::array<std::vector<Payout>, kBetTypeCount> payouts;
  std::string update_time;
  std::optional<std::string> note_text;  // the ruv_sei3 record, when the race has one
  std::string note_update_time;
  // Odds: whether the race has a second (ruv_ods2, ruv_kod2) and a third
  // (ruv_kod3) odds record besides its main one.
  bool has_second_odds = true;
  bool has_third_odds = true;
};

// The members, in archive order.
enum class Member {
  kStables,
  kJockeys,
  kSires,
  kPedigrees,
  kPedigrees5,
  kDenmaRaces,
  kDenmaRunners,
  kResultRaces,
  kResultRunners,
  kResultNotes,
  kHorses,
  kForecastOdds,
  kForecastOdds2,
  kFinalOdds,
  kFinalOdds2,
  kFinalOdds3,
  kComments,
  kTokRaces,
  kTokHorses,
  kDirectIndex,
};
inline constexpr int kMemberCount = 20;

// Bytes written over a field after the records are made: for the fixture
// values the model does not express, such as a blank in a digit field or an
// entry missing between present ones.
struct Override {
  Member member;
  int record;  // index of the record in its member
  int offset;  // within the record
  std::string bytes;
};

struct RaceDays {
  std::vector<Race> races;
  std::vector<Horse> horses;
  std::vector<Person> jockeys;
  std::vector<Person> trainers;
  std::vector<Sire> sires;  // one per sire name of the horses
  std::vector<RaceComment> comments;
  std::vector<Override> overrides;
};

}  // namespace samples
