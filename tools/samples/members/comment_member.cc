// The comment member ruv_com1.rn3: the comments on a runner, keyed by its
// race, with the race line and the runner's result as the comment page shows
// them.
#include "common/cp932.h"
#include "tools/samples/members/member_encoders.h"

namespace samples {
namespace {

// The longest head of `utf8` whose CP932 form fits in `bytes` (the comment
// record keeps only 18 bytes of a horse's name).
std::string FitCharacters(std::string utf8, size_t bytes) {
  while (cp932::FromUtf8(utf8).size() > bytes) {
    size_t last = utf8.size() - 1;  // the first byte of the last character
    while (last > 0 && (static_cast<unsigned char>(utf8[last]) & 0xC0) == 0x80) --last;
    utf8.resize(last);
  }
  return utf8;
}

std::string CommentRecord(const RaceDays& days, const Race& race, const Runner& runner,
                          const RaceComment& c) {
  using namespace comment;
  RecordBuffer record(kSize);
  PutRaceKey(record, race.key);
  const Horse& horse = days.horses[size_t(runner.horse)];
  record.Text(kHorseName, FitCharacters(horse.name, size_t(kHorseName.width)));
  record.Text(kRaceName, race.short_name);
  record.Digits(kRunners, StatedRunners(race));
  record.Digits(kFrame, runner.frame);
  record.Digits(kNumber, runner.number);
  record.Digits(kFinish, runner.finish);
  record.DigitsOrBlank(kResultCode, runner.result_code);
  record.Digits(kPopularity, runner.popularity);
  record.Text(kJockey, days.jockeys[size_t(runner.jockey)].short_name);
  record.Text(kComment, c.comment);
  record.Text(kNextRaceMemo, c.next_race_memo);
  record.Text(kTalk, c.talk);
  return record.Take();
}

}  // namespace

std::string EncodeComments(const RaceDays& days) {
  std::string bytes;
  for (const RaceComment& c : days.comments) {
    // A fixture may have taken the race or the runner away since.
    if (size_t(c.race) >= days.races.size()) continue;
    const Race& race = days.races[size_t(c.race)];
    if (size_t(c.runner) >= race.runners.size()) continue;
    bytes += CommentRecord(days, race, race.runners[size_t(c.runner)], c);
  }
  return bytes;
}

}  // namespace samples
