// Every page builder of both formats under fuzzing, over blocks cut from the
// input (see fuzz_targets.h), each block a counted block of exactly its size
// so that a read past its end is a sanitizer report.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "tools/fuzz/fuzz_check.h"
#include "tools/fuzz/fuzz_targets.h"
#include "viewer/engine/archive/counted_block.h"
#include "viewer/engine/archive/rn3_data_types.h"
#include "viewer/engine/page/fixed_width_measurer.h"
#include "viewer/engine/page/page_layout.h"
#include "viewer/engine/page/page_render.h"
#include "viewer/engine/page/text_measurer.h"
#include "viewer/engine/pages/comment/comment_page.h"
#include "viewer/engine/pages/direct_index/direct_index_page.h"
#include "viewer/engine/pages/horse/horse_page.h"
#include "viewer/engine/pages/odds/odds_page.h"
#include "viewer/engine/pages/pedigree/pedigree_page.h"
#include "viewer/engine/pages/race_card/race_card_page.h"
#include "viewer/engine/pages/race_result/race_result_page.h"
#include "viewer/engine/pages/registration/tok_page.h"
#include "viewer/engine/pages/statistics/stats_page.h"
#include "viewer/engine/records/record_span.h"
#include "viewer/engine/testing/recording_canvas.h"
#include "viewer/second/rn2_comment_page.h"
#include "viewer/second/rn2_data_types.h"
#include "viewer/second/rn2_odds_page.h"
#include "viewer/second/rn2_page_document.h"
#include "viewer/second/rn2_race_card_page.h"
#include "viewer/second/rn2_race_result_page.h"
#include "viewer/second/rn2_tok_page.h"

namespace ruv::fuzz {
namespace {

// The input taken apart: its header bytes and three blocks.
class PageInput {
 public:
  // The constructor reads four header bytes, then a two-byte little-endian length and that many
  // bytes for each of the first two blocks, and gives the third block all that remains. For
  // example, after the header, the bytes 05 00 followed by five more bytes make block 0 five bytes
  // long.
  explicit PageInput(FuzzInput input) {
    // take cuts at most n bytes from the front and moves input past them. A length larger than
    // what is left is therefore cut to the remainder and never read past the end.
    const auto take = [&input](size_t n) {
      n = std::min(n, input.size());
      FuzzInput head = input.first(n);
      input = input.subspan(n);
      return head;
    };
    const FuzzInput header = take(4);
    for (size_t i = 0; i < header.size(); ++i) header_[i] = header[i];
    for (size_t b = 0; b < blocks_.size(); ++b) {
      size_t length = input.size();
      if (b + 1 < blocks_.size()) {
        const FuzzInput size = take(2);
        // A lone length byte counts as the low byte. For example, 34 12 gives 0x1234 = 4660.
        length = size.empty() ? 0 : size[0] | (size.size() > 1 ? size[1] << 8 : 0);
      }
      const FuzzInput bytes = take(length);
      // An empty block allocates nothing, so blocks_[b] keeps its default value.
      if (bytes.empty()) continue;
      // Each block is allocated at exactly its byte count. A builder that reads past its record
      // then runs off the end of the buffer.
      blocks_[b] = CountedBlock::Allocate(1, int(bytes.size()));
      RUV_FUZZ_CHECK(blocks_[b]);
      std::memcpy(blocks_[b].bytes(), bytes.data(), bytes.size());
    }
  }

  // RunPageInput takes this modulo kPageKindCount, so every byte value picks a builder.
  uint8_t kind() const { return header_[0]; }
  // Bit 0 of header byte 3 chooses final odds over forecast, and index order over stored order.
  bool flag() const { return (header_[3] & 1) != 0; }
  // Where the scrolled drawing starts, as a fraction of the page.
  double scroll() const { return (header_[3] >> 1) / 128.0; }

  std::string_view Block(size_t b) const { return {blocks_[b].bytes(), blocks_[b].count()}; }
  // The chosen record of the first block: whole-block mode or by index.
  std::string_view Record(size_t record_size) const {
    // Header byte 1 equal to 255 passes the whole first block, so the record can be shorter or
    // longer than record_size.
    if (header_[1] == 255) return Block(0);
    return RecordSpan(Block(0), record_size)[header_[1]];
  }
  // The records of `block` from the chosen first one on.
  RecordSpan Records(size_t b, size_t record_size) const {
    // Starts at header byte 2, so the builders see lists that begin at any record.
    return RecordSpan(Block(b), record_size).subspan(header_[2]);
  }
  MutableRecordSpan MutableRecords(size_t b, size_t record_size) const {
    // The same records as Records, over the same block, for the builders that take a
    // MutableRecordSpan.
    return MutableRecordSpan::OfBlock(blocks_[b].get(), record_size).subspan(header_[2]);
  }
  // The first record of `block`, as the odds window takes a companion record.
  std::string_view FirstRecord(size_t b, size_t record_size) const {
    // Ignores header byte 2 and always takes record 0.
    return RecordSpan(Block(b), record_size)[0];
  }

 private:
  // Zero-initialised, so a header cut short reads its missing bytes as 0.
  std::array<uint8_t, 4> header_{};
  // These own the counted blocks. They are freed when the PageInput is destroyed, which
  // RunPageInput's byte check depends on.
  std::array<CountedBlock, 3> blocks_;
};

// The record size of a data type in each format's profile, used to cut blocks into records.
size_t Rn3Size(DataType type) { return Rn3Profile().record_sizes[size_t(type)]; }
size_t Rn2Size(DataType type) { return Rn2Profile().record_sizes[size_t(type)]; }

using Builder = PageDocPtr (*)(const PageInput&);

// In PageKind order.
const std::array<Builder, kPageKindCount>& Builders() {
  using namespace rn3;
  // The position in this array is the PageKind value, so a new kind needs its builder at the
  // matching index. The array is built once and kept.
  static const std::array<Builder, kPageKindCount> builders = {
      [](const PageInput& in) {
        return BuildRaceCardPage(in.Record(Rn3Size(DATA_DEN1)), in.Records(1, Rn3Size(DATA_DEN2)));
      },
      [](const PageInput& in) {
        return BuildRaceResultPage(in.Record(Rn3Size(DATA_SEI1)),
                                   in.MutableRecords(1, Rn3Size(DATA_SEI2)),
                                   in.FirstRecord(2, Rn3Size(DATA_SEI3)));
      },
      [](const PageInput& in) {
        // The flag also picks the size of the second block's first record: KOD2 for final odds,
        // ODS2 for forecast.
        const OddsMode mode = in.flag() ? OddsMode::kFinal : OddsMode::kForecast;
        const DataType second = in.flag() ? DATA_KOD2 : DATA_ODS2;
        return BuildOddsPage(mode, in.Record(Rn3Size(DATA_ODS)), in.FirstRecord(1, Rn3Size(second)),
                             in.FirstRecord(2, Rn3Size(DATA_KOD3)));
      },
      [](const PageInput& in) { return BuildHorsePage(in.Record(Rn3Size(DATA_UMA))); },
      [](const PageInput& in) { return BuildJockeyPage(in.Record(Rn3Size(DATA_KIS))); },
      [](const PageInput& in) { return BuildTrainerPage(in.Record(Rn3Size(DATA_KYU))); },
      [](const PageInput& in) { return BuildSirePage(in.Record(Rn3Size(DATA_SYU))); },
      [](const PageInput& in) { return BuildPedPage(in.Record(Rn3Size(DATA_KET))); },
      [](const PageInput& in) { return BuildPed5Page(in.Record(Rn3Size(DATA_KET5))); },
      [](const PageInput& in) { return BuildCommentPage(in.Record(Rn3Size(DATA_COM1))); },
      [](const PageInput& in) {
        return BuildTokPage(in.Record(Rn3Size(DATA_TOK1)), in.Records(1, Rn3Size(DATA_TOK2)));
      },
      [](const PageInput& in) {
        return BuildIndexPage(in.Records(0, Rn3Size(DATA_TYO)),
                              in.flag() ? IndexRowOrder::kByIndex : IndexRowOrder::kAsStored);
      },
      [](const PageInput& in) {
        // The third block goes whole as the per-horse records, not offset by header byte 2.
        return rn2::BuildRaceCardPage(in.Record(Rn2Size(rn2::DATA_DEN1)),
                                      in.Records(1, Rn2Size(rn2::DATA_DEN2)),
                                      RecordSpan(in.Block(2), Rn2Size(rn2::DATA_UMA)));
      },
      [](const PageInput& in) {
        // The RN2 result takes no third block.
        return rn2::BuildRaceResultPage(in.Record(Rn2Size(rn2::DATA_SEI1)),
                                        in.MutableRecords(1, Rn2Size(rn2::DATA_SEI2)));
      },
      [](const PageInput& in) {
        return rn2::BuildTokPage(in.Record(Rn2Size(rn2::DATA_TOK1)),
                                 in.Records(1, Rn2Size(rn2::DATA_TOK2)));
      },
      [](const PageInput& in) { return rn2::BuildCommentPage(in.Record(Rn2Size(rn2::DATA_COM1))); },
      [](const PageInput& in) { return BuildHorsePage(in.Record(Rn2Size(rn2::DATA_UMA))); },
      [](const PageInput& in) {
        // The RN2 direct index uses the shared index builder with the RN2 record size.
        return BuildIndexPage(in.Records(0, Rn2Size(rn2::DATA_TYO)),
                              in.flag() ? IndexRowOrder::kByIndex : IndexRowOrder::kAsStored);
      },
      [](const PageInput& in) {
        return rn2::BuildOddsPage(in.flag() ? OddsMode::kFinal : OddsMode::kForecast,
                                  in.Record(Rn2Size(rn2::DATA_ODS)));
      },
      [](const PageInput& in) { return rn2::BuildPedPage(in.Record(Rn2Size(rn2::DATA_KET))); },
  };
  return builders;
}

// Draws the page whole, then a window's worth of it scrolled into the page.
void Draw(const PageDoc* doc, double scroll) {
  const int32_t width = PageDocWidth(doc);
  const int32_t height = PageDocHeight(doc);
  // A negative size stops the run before either drawing uses it.
  RUV_FUZZ_CHECK(width >= 0 && height >= 0);
  RecordingCanvas canvas;
  RenderPageDoc(canvas, PageRect{0, 0, width, height}, PagePoint{0, 0}, true, doc);
  // Drops what the first pass recorded before the scrolled pass.
  canvas.Clear();
  // For example, header byte 3 of 0x81 gives 64/128 = 0.5, so a page 800 wide starts drawing at x
  // = 400. The largest scroll is 127/128, so the start stays inside the page.
  const PagePoint at{int32_t(width * scroll), int32_t(height * scroll)};
  // A fixed 640 by 480 window, whatever the page's size.
  RenderPageDoc(canvas, PageRect{0, 0, 640, 480}, at, false, doc);
}

}  // namespace

std::string PageInputBytes(PageKind kind, uint8_t record, uint8_t first, uint8_t flags,
                           std::string_view block1, std::string_view block2,
                           std::string_view block3) {
  // The four header bytes in the order PageInput reads them.
  std::string bytes{char(kind), char(record), char(first), char(flags)};
  for (std::string_view block : {block1, block2}) {
    // The length field holds two bytes, so a 70000-byte block is cut to 65535.
    const size_t length = std::min<size_t>(block.size(), 0xFFFF);
    bytes += char(length & 0xFF);
    bytes += char(length >> 8);
    bytes += block.substr(0, length);
  }
  // The third block has no length because the reader gives it the rest of the input.
  return bytes += block3;
}

bool RunPageInput(FuzzInput input) {
  // Static, so the pointer handed to SetScreenTextMeasurer stays valid across runs.
  static const FixedWidthMeasurer measurer;
  SetScreenTextMeasurer(&measurer);
  // The inner scope destroys the page and its blocks before the comparison below, so any
  // counted-block bytes still held count as left behind.
  const size_t before = BlockBytesInUse();
  bool built = false;
  {
    const PageInput page(input);
    const PageDocPtr doc = Builders()[page.kind() % kPageKindCount](page);
    // Builders may return null on input they reject, and only a built page is drawn.
    built = doc != nullptr;
    if (doc) Draw(doc.get(), page.scroll());
  }
  RUV_FUZZ_CHECK(BlockBytesInUse() == before);
  return built;
}

}  // namespace ruv::fuzz
