// -lh5- streams of the run-block packer decode, through liblhasa, to exactly
// the bytes they were made from.
#include "tools/lha/lh5_runs.h"

#include <gtest/gtest.h>
#include <lhasa.h>

#include <cstdio>
#include <string>

#include "tools/lha/lha_writer.h"

namespace {

// One decoded member: the method read from its header, the bytes liblhasa produced, and whether
// their CRC-16 matches the header's.
struct Decoded {
  std::string method;
  std::string data;
  bool crcOk = false;
};

// The first member of an archive, decoded by liblhasa.
Decoded DecodeFirstMember(const std::string& archive) {
  Decoded decoded;
  // fmemopen reads straight from the string's buffer. const_cast is needed only because of its
  // signature, and "rb" keeps the buffer unwritten.
  FILE* file = fmemopen(const_cast<char*>(archive.data()), archive.size(), "rb");
  if (!file) return decoded;
  LHAInputStream* stream = lha_input_stream_from_FILE(file);
  LHAReader* reader = lha_reader_new(stream);
  if (LHAFileHeader* header = lha_reader_next_file(reader)) {
    decoded.method = header->compress_method;
    char buffer[4096];
    size_t got;
    // Chunks are appended until lha_reader_read returns 0.
    while ((got = lha_reader_read(reader, buffer, sizeof buffer)) > 0)
      decoded.data.append(buffer, got);
    decoded.crcOk = lha::Crc16(decoded.data) == header->crc;
  }
  // The reader, stream and FILE are released in the reverse order of their creation.
  lha_reader_free(reader);
  lha_input_stream_free(stream);
  fclose(file);
  return decoded;
}

std::string Lh5Archive(const std::string& data) {
  lha::Member member;
  member.name = "ruv_den1.rn3";
  member.data = data;
  member.method = "-lh5-";
  // The packed stream comes from the run-block packer under test, labelled as -lh5-.
  member.packed = lha::PackLh5Runs(data);
  lha::Writer writer;
  writer.Add(member);
  return writer.Bytes();
}

TEST(Lh5RunsTest, DecodesToTheOriginalBytes) {
  std::string mixed;
  // The shifts vary per byte, which gives data with few long runs.
  for (int i = 0; i < 3000; ++i) mixed += char((i * 37) >> (i % 5));
  const std::string cases[] = {
      "",
      "A",
      std::string(70'000, ' '),  // a run longer than one block holds
      "1234567890  \x83\x65\x83\x58   ",
      mixed,
  };
  // Each case must survive with its method, its bytes and its CRC intact, the empty input
  // included.
  for (const std::string& data : cases) {
    const Decoded decoded = DecodeFirstMember(Lh5Archive(data));
    EXPECT_EQ(decoded.method, "-lh5-");
    EXPECT_EQ(decoded.data, data) << "size " << data.size();
    EXPECT_TRUE(decoded.crcOk);
  }
}

}  // namespace
