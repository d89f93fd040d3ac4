// The RN2 format profile: member table and record sizes. Records whose size
// equals the RN3 one share its layout.
#include <iterator>

#include "viewer/second/rn2_data_types.h"

namespace ruv {
namespace {

using namespace rn2;

constexpr DataFileType kDataFileTypeTable[] = {
    {"ruv_kyu.rn2", DATA_KYU},   {"ruv_kis.rn2", DATA_KIS},
    {"ruv_syu.rn2", DATA_SYU},   {"ruv_ket.rn2", DATA_KET},
    {"ruv_den1.rn2", DATA_DEN1}, {"ruv_den2.rn2", DATA_DEN2},
    {"ruv_sei1.rn2", DATA_SEI1}, {"ruv_sei2.rn2", DATA_SEI2},
    {"ruv_uma.rn2", DATA_UMA},   {"ruv_ods.rn2", DATA_ODS},
    {"ruv_kod.rn2", DATA_KOD},   {"ruv_com1.rn2", DATA_COM1},
    {"ruv_tok1.rn2", DATA_TOK1}, {"ruv_tok2.rn2", DATA_TOK2},
    {"ruv_tyo.rn2", DATA_TYO},   {"", 0},
};

// Indexed by DataType.
constexpr uint32_t kRecordSizes[] = {
    0,
    1248,  // DATA_KYU   StableRecord
    1729,  // DATA_KIS   JockeyRecord
    2010,  // DATA_SYU   SireRecord
    839,   // DATA_KET   PedRecord
    779,   // DATA_DEN1  DenmaRaceRecord
    743,   // DATA_DEN2  DenmaRunnerRecord
    2756,  // DATA_SEI1  ResultRaceRecord
    474,   // DATA_SEI2  ResultRunnerRecord
    5166,  // DATA_UMA   HorseRecord
    1504,  // DATA_ODS   OddsRecord
    1504,  // DATA_KOD   OddsRecord
    2050,  // DATA_COM1  CommentRecord
    2002,  // DATA_TOK1  TokRaceRecord
    743,   // DATA_TOK2  TokHorseRecord
    256,   // DATA_TYO   DciRecord
};
static_assert(std::size(kRecordSizes) == DATA_TYO + 1);
static_assert(std::size(kDataFileTypeTable) == DATA_TYO + 1);

constexpr FormatProfile kRn2Profile{".rn2", kDataFileTypeTable, kRecordSizes};

}  // namespace

const FormatProfile& Rn2Profile() { return kRn2Profile; }

}  // namespace ruv
