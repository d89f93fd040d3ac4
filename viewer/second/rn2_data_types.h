// DataType codes of the RN2 format (Vistrok), one per archive member kind, in
// the order of its member table. The names are those of the RN3 codes; the
// values differ, and the RN3-only kinds (the five-generation pedigree, result
// notes and the second and third odds records) do not exist here.
#pragma once

#include "viewer/engine/archive/format_profile.h"

namespace ruv::rn2 {

enum : DataType {
  DATA_KYU = 1,    // "ruv_kyu.rn2"  StableRecord
  DATA_KIS = 2,    // "ruv_kis.rn2"  JockeyRecord
  DATA_SYU = 3,    // "ruv_syu.rn2"  SireRecord
  DATA_KET = 4,    // "ruv_ket.rn2"  PedRecord
  DATA_DEN1 = 5,   // "ruv_den1.rn2" DenmaRaceRecord
  DATA_DEN2 = 6,   // "ruv_den2.rn2" DenmaRunnerRecord
  DATA_SEI1 = 7,   // "ruv_sei1.rn2" ResultRaceRecord
  DATA_SEI2 = 8,   // "ruv_sei2.rn2" ResultRunnerRecord
  DATA_UMA = 9,    // "ruv_uma.rn2"  HorseRecord
  DATA_ODS = 10,   // "ruv_ods.rn2"  OddsRecord (forecast)
  DATA_KOD = 11,   // "ruv_kod.rn2"  OddsRecord (final)
  DATA_COM1 = 12,  // "ruv_com1.rn2" CommentRecord
  DATA_TOK1 = 13,  // "ruv_tok1.rn2" TokRaceRecord
  DATA_TOK2 = 14,  // "ruv_tok2.rn2" TokHorseRecord
  DATA_TYO = 15,   // "ruv_tyo.rn2"  DciRecord
};

}  // namespace ruv::rn2

namespace ruv {

// The RN2 format (Vistrok).
const FormatProfile& Rn2Profile();

}  // namespace ruv
