// Turning the generator's race days into the bytes of the RN3 members: one
// function per member, each a plain array of fixed-size records written
// through the layout table. The encoders draw no random numbers: the same
// race days always give the same bytes.
#pragma once

#include <string>

#include "tools/samples/members/record_buffer.h"
#include "tools/samples/world/race_model.h"

namespace samples {

std::string EncodeDenmaRaces(const RaceDays& days);     // ruv_den1.rn3
std::string EncodeDenmaRunners(const RaceDays& days);   // ruv_den2.rn3
std::string EncodeResultRaces(const RaceDays& days);    // ruv_sei1.rn3
std::string EncodeResultRunners(const RaceDays& days);  // ruv_sei2.rn3
std::string EncodeResultNotes(const RaceDays& days);    // ruv_sei3.rn3
std::string EncodeHorses(const RaceDays& days);         // ruv_uma.rn3
std::string EncodeForecastOdds(const RaceDays& days);   // ruv_ods.rn3
std::string EncodeForecastOdds2(const RaceDays& days);  // ruv_ods2.rn3
std::string EncodeFinalOdds(const RaceDays& days);      // ruv_kod.rn3
std::string EncodeFinalOdds2(const RaceDays& days);     // ruv_kod2.rn3
std::string EncodeFinalOdds3(const RaceDays& days);     // ruv_kod3.rn3
std::string EncodeTokRaces(const RaceDays& days);       // ruv_tok1.rn3
std::string EncodeTokHorses(const RaceDays& days);      // ruv_tok2.rn3
std::string EncodeDirectIndex(const RaceDays& days);    // ruv_tyo.rn3
std::string EncodeStables(const RaceDays& days);        // ruv_kyu.rn3
std::string EncodeJockeys(const RaceDays& days);        // ruv_kis.rn3
std::string EncodeSires(const RaceDays& days);          // ruv_syu.rn3
std::string EncodePedigrees(const RaceDays& days);      // ruv_ket.rn3
std::string EncodePedigrees5(const RaceDays& days);     // ruv_ket5.rn3
std::string EncodeComments(const RaceDays& days);       // ruv_com1.rn3

// The RN2 members whose records differ from the RN3 ones (rn2_members.cc).
std::string EncodeRn2DenmaRaces(const RaceDays& days);     // ruv_den1.rn2
std::string EncodeRn2DenmaRunners(const RaceDays& days);   // ruv_den2.rn2
std::string EncodeRn2ResultRaces(const RaceDays& days);    // ruv_sei1.rn2
std::string EncodeRn2ResultRunners(const RaceDays& days);  // ruv_sei2.rn2
std::string EncodeRn2ForecastOdds(const RaceDays& days);   // ruv_ods.rn2
std::string EncodeRn2FinalOdds(const RaceDays& days);      // ruv_kod.rn2
std::string EncodeRn2Comments(const RaceDays& days);       // ruv_com1.rn2

// Writes an override's bytes into the records of its member (`record_size`
// bytes each, named `member` in the error); throws FieldError when they lie
// outside a record or the member.
void ApplyOverride(const Override& o, int record_size, const char* member, std::string& bytes);

// One race result record of `layout`.
std::string EncodeResultRace(const Race& race, const ResultRaceLayout& layout);

// Pieces shared by several records.
void PutRaceKey(RecordBuffer& record, const RaceKey& key, int base = 0);
// The race key and the runner's card (horse, weight, jockey and trainer short
// names) at the race card runner's offsets, which the registered horse's
// record shares.
void PutRunnerCard(RecordBuffer& record, const RaceDays& days, const Race& race,
                   const Runner& runner);
// The race card runner's fields up to the forecast mark: its card, frame and
// number, the full names of jockey and trainer, and the forecast.
void PutDenmaRunnerHead(RecordBuffer& record, const RaceDays& days, const Race& race,
                        const Runner& runner);
void PutWorkout(RecordBuffer& record, int base, const Workout& workout);
void PutRaceHeading(RecordBuffer& record, const Race& race, const RaceHeadingLayout& layout);
// The race key and the fields that name the race (part of PutRaceHeading).
void PutRaceTitle(RecordBuffer& record, const Race& race, const RaceTitleLayout& layout);
// Four placing counters, `first.width` bytes apart.
void PutCounters(RecordBuffer& record, Field first, const Counters& counters);
// A period block of the statistics records at `base`.
void PutPeriod(RecordBuffer& record, int base, const PeriodLayout& layout,
               const PeriodStats& stats);
// The number of runners the race's records state.
int StatedRunners(const Race& race);

// One record per race, or per runner of every race, back to back.
using RaceRecordWriter = std::string (*)(const RaceDays&, const Race&);
using RunnerRecordWriter = std::string (*)(const RaceDays&, const Race&, const Runner&);
std::string EveryRace(const RaceDays& days, RaceRecordWriter write);
std::string EveryRunner(const RaceDays& days, RunnerRecordWriter write);

}  // namespace samples
