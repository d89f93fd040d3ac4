// The RN3 format profile: member table and record sizes.
#include "viewer/engine/archive/format_profile.h"
#include "viewer/engine/archive/rn3_data_types.h"

namespace ruv {
namespace {

using namespace rn3;

constexpr DataFileType kDataFileTypeTable[] = {
    {"ruv_kyu.rn3", DATA_KYU},   {"ruv_kis.rn3", DATA_KIS},   {"ruv_syu.rn3", DATA_SYU},
    {"ruv_ket.rn3", DATA_KET},   {"ruv_ket5.rn3", DATA_KET5}, {"ruv_den1.rn3", DATA_DEN1},
    {"ruv_den2.rn3", DATA_DEN2}, {"ruv_sei1.rn3", DATA_SEI1}, {"ruv_sei2.rn3", DATA_SEI2},
    {"ruv_sei3.rn3", DATA_SEI3}, {"ruv_uma.rn3", DATA_UMA},   {"ruv_ods.rn3", DATA_ODS},
    {"ruv_ods2.rn3", DATA_ODS2}, {"ruv_kod.rn3", DATA_KOD},   {"ruv_kod2.rn3", DATA_KOD2},
    {"ruv_kod3.rn3", DATA_KOD3}, {"ruv_com1.rn3", DATA_COM1}, {"ruv_tok1.rn3", DATA_TOK1},
    {"ruv_tok2.rn3", DATA_TOK2}, {"ruv_tyo.rn3", DATA_TYO},   {"", 0},
};

// Indexed by DataType.
constexpr uint32_t kRecordSizes[] = {
    0,
    1248,   // DATA_KYU   StableRecord
    1729,   // DATA_KIS   JockeyRecord
    2010,   // DATA_SYU   SireRecord
    839,    // DATA_KET   PedRecord
    4002,   // DATA_KET5  Ped5Record
    848,    // DATA_DEN1  DenmaRaceRecord
    1000,   // DATA_DEN2  DenmaRunnerRecord
    3200,   // DATA_SEI1  ResultRaceRecord
    600,    // DATA_SEI2  ResultRunnerRecord
    1050,   // DATA_SEI3  ResultNoteRecord
    5166,   // DATA_UMA   HorseRecord
    1504,   // DATA_ODS   OddsRecord
    9043,   // DATA_ODS2  Odds2Record
    1504,   // DATA_KOD   OddsRecord
    9043,   // DATA_KOD2  Odds2Record
    49123,  // DATA_KOD3  Odds3Record
    3010,   // DATA_COM1  CommentRecord
    2002,   // DATA_TOK1  TokRaceRecord
    743,    // DATA_TOK2  TokHorseRecord
    256,    // DATA_TYO   DciRecord
};
static_assert(std::size(kRecordSizes) == DATA_TYO + 1);
static_assert(std::size(kDataFileTypeTable) == DATA_TYO + 1);

constexpr FormatProfile kRn3Profile{".rn3", kDataFileTypeTable, kRecordSizes};

}  // namespace

const FormatProfile& Rn3Profile() { return kRn3Profile; }

}  // namespace ruv
