// DataType codes of the RN3 format, one per archive member kind, in the
// order of its member table. The RN2 format reuses the names with its own
// values, so these live in a namespace of their own.
#pragma once

#include "viewer/engine/archive/format_profile.h"

namespace ruv::rn3 {

enum : DataType {
  DATA_KYU = 1,    // "ruv_kyu.rn3"  StableRecord
  DATA_KIS = 2,    // "ruv_kis.rn3"  JockeyRecord
  DATA_SYU = 3,    // "ruv_syu.rn3"  SireRecord
  DATA_KET = 4,    // "ruv_ket.rn3"  PedRecord
  DATA_KET5 = 5,   // "ruv_ket5.rn3" Ped5Record
  DATA_DEN1 = 6,   // "ruv_den1.rn3" DenmaRaceRecord
  DATA_DEN2 = 7,   // "ruv_den2.rn3" DenmaRunnerRecord
  DATA_SEI1 = 8,   // "ruv_sei1.rn3" ResultRaceRecord
  DATA_SEI2 = 9,   // "ruv_sei2.rn3" ResultRunnerRecord
  DATA_SEI3 = 10,  // "ruv_sei3.rn3" ResultNoteRecord
  DATA_UMA = 11,   // "ruv_uma.rn3"  HorseRecord
  DATA_ODS = 12,   // "ruv_ods.rn3"  OddsRecord (forecast)
  DATA_ODS2 = 13,  // "ruv_ods2.rn3" Odds2Record
  DATA_KOD = 14,   // "ruv_kod.rn3"  OddsRecord (final)
  DATA_KOD2 = 15,  // "ruv_kod2.rn3" Odds2Record
  DATA_KOD3 = 16,  // "ruv_kod3.rn3" Odds3Record
  DATA_COM1 = 17,  // "ruv_com1.rn3" CommentRecord
  DATA_TOK1 = 18,  // "ruv_tok1.rn3" TokRaceRecord
  DATA_TOK2 = 19,  // "ruv_tok2.rn3" TokHorseRecord
  DATA_TYO = 20,   // "ruv_tyo.rn3"  DciRecord
};

}  // namespace ruv::rn3
