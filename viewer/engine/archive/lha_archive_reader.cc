// liblhasa over a buffered file source of our own. The source counts the bytes
// it has handed out, which gives the file offset where each member's data end
// and so where the next header (or the archive's closing zero byte) belongs.
#include "viewer/engine/archive/lha_archive_reader.h"

#include <lhasa.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "common/cp932.h"
#include "viewer/engine/archive/crc16.h"

namespace ruv {
namespace {

// Decoding runs in chunks of this size so the CRC reads bytes still in cache.
constexpr size_t kDecodeChunk = 64 * 1024;
// Stored members are read in chunks as large as the source's buffer, so each
// is one read straight from the file.
constexpr size_t kSourceBuffer = 256 * 1024;
constexpr size_t kStoredChunk = kSourceBuffer;
constexpr char kStoredMethod[] = "-lh0-";

// Extended header types that carry the name.
constexpr uint8_t kExtFileName = 0x01;
constexpr uint8_t kExtDirectory = 0x02;

// True when a stored name has a folder separator outside a double-byte
// character (0x5C is often the second byte of a CP932 character).
bool HasSeparator(std::string_view name) {
  for (size_t i = 0; i < name.size(); i += cp932::CharLength(name, i))
    if (name[i] == '/' || name[i] == '\\') return true;
  return false;
}

uint32_t LittleEndian(const uint8_t* p, size_t bytes) {
  uint32_t v = 0;
  for (size_t i = bytes; i-- > 0;) v = (v << 8) | p[i];
  return v;
}

// The name exactly as the header stores it. liblhasa hands out a cleaned-up
// name (folder parts such as ".." dropped, all-capitals names lowered); the
// loader must see what is really there, so the raw header is read again here.
// Returns false when the raw header does not hold a name where it should.
bool ParseStoredName(const LHAFileHeader& header, LhaMember* member) {
  const uint8_t* raw = header.raw_data;
  const size_t size = header.raw_data_len;
  std::string file_name;
  std::string directory;
  size_t ext_offset = 0;
  size_t field = 2;
  switch (header.header_level) {
    case 0:
    case 1: {
      if (size < 22 || 22 + size_t(raw[21]) > size) return false;
      file_name.assign(reinterpret_cast<const char*>(raw + 22), raw[21]);
      if (header.header_level == 0) break;
      ext_offset = raw[0];  // the last two of its raw[0] + 2 bytes size the first ext header
      break;
    }
    case 2:
      ext_offset = 24;
      break;
    case 3:
      ext_offset = 28;
      field = 4;
      break;
    default:
      return false;
  }
  if (ext_offset != 0) {
    while (ext_offset + field <= size) {
      const size_t ext_size = LittleEndian(raw + ext_offset, field);
      if (ext_size == 0) break;
      if (ext_size < field + 1 || ext_size > size - ext_offset) return false;
      const uint8_t type = raw[ext_offset + field];
      const auto* data = reinterpret_cast<const char*>(raw + ext_offset + field + 1);
      const size_t data_size = ext_size - field - 1;
      if (type == kExtFileName) file_name.assign(data, data_size);
      if (type == kExtDirectory) directory.assign(data, data_size);
      ext_offset += ext_size;
    }
  }
  // Folder names in an extended header are separated by 0xFF.
  for (char& c : directory)
    if (c == '\xFF') c = '/';
  member->has_folder = !directory.empty() || HasSeparator(file_name);
  member->name = directory.empty() || directory.back() == '/' ? directory : directory + '/';
  member->name += file_name;
  return true;
}

}  // namespace

// The archive file behind liblhasa's read and skip callbacks. liblhasa asks
// for a few bytes at a time while it decodes, so reads are served from a
// buffer filled by large reads.
class LhaArchiveReader::Source {
 public:
  bool Open(const std::filesystem::path& path) {
    file_.open(path, std::ios::binary);
    if (!file_) return false;
    file_.seekg(0, std::ios::end);
    const auto end = file_.tellg();
    file_.seekg(0);
    if (!file_ || end < 0) return false;
    file_size_ = uint64_t(end);
    // Every load opens the archive twice, most archives are small, and the
    // buffer is always written before it is read: no larger than the file,
    // and not filled.
    buffer_size_ = size_t(std::min<uint64_t>(file_size_, kSourceBuffer));
    buffer_ = std::make_unique_for_overwrite<char[]>(buffer_size_);
    return true;
  }

  uint64_t position() const { return position_; }
  uint64_t file_size() const { return file_size_; }

  // Bytes copied into out; 0 at the end of the file, -1 when reading fails.
  // What the buffer does not hold is read from the file straight into out
  // when it is at least a buffer's worth, so a stored member costs no copy.
  int Read(void* out, size_t size) {
    auto* dest = static_cast<char*>(out);
    size_t done = 0;
    while (done < size) {
      if (begin_ == end_) {
        if (size - done >= buffer_size_) {
          begin_ = end_ = 0;  // the buffer no longer borders the position
          const size_t got = ReadFile(dest + done, size - done);
          if (got == 0) break;
          done += got;
          continue;
        }
        if (!Fill()) break;
      }
      const size_t n = std::min(size - done, end_ - begin_);
      std::memcpy(dest + done, buffer_.get() + begin_, n);
      begin_ += n;
      done += n;
    }
    position_ += done;
    if (done == 0 && failed_) return -1;
    return int(done);
  }

  // Moves back (or on) to a file offset already reached, keeping what the
  // buffer holds when the offset lies in it.
  bool Seek(uint64_t offset) {
    const uint64_t buffer_start = position_ - begin_;
    if (offset >= buffer_start && offset <= position_ + (end_ - begin_)) {
      begin_ = size_t(offset - buffer_start);
      position_ = offset;
      return true;
    }
    begin_ = end_ = 0;
    file_.clear();
    position_ = offset;
    file_.seekg(std::streamoff(offset));
    return bool(file_);
  }

  // True when the skipped bytes were all in the file.
  bool Skip(size_t size) {
    const size_t buffered = end_ - begin_;
    if (size <= buffered) {
      begin_ += size;
      position_ += size;
      return true;
    }
    begin_ = end_ = 0;
    file_.clear();  // a fill that reached the end left eofbit set
    if (size > file_size_ - std::min(file_size_, position_)) {
      position_ = file_size_;
      file_.seekg(0, std::ios::end);
      return false;
    }
    position_ += size;
    file_.seekg(std::streamoff(position_));
    return bool(file_);
  }

  // The byte at a file offset, read aside from the stream; -1 past the end.
  int ByteAt(uint64_t offset) {
    if (offset >= file_size_) return -1;
    file_.clear();
    file_.seekg(std::streamoff(offset));
    char c = 0;
    if (!file_.read(&c, 1)) return -1;
    return static_cast<unsigned char>(c);
  }

 private:
  // Reads from the file into out, bypassing the buffer; 0 at the end of the
  // file or on failure (failed_ then set).
  size_t ReadFile(char* out, size_t size) {
    if (failed_ || file_.eof()) return 0;
    file_.read(out, std::streamsize(size));
    const auto got = file_.gcount();
    if (got <= 0) {
      failed_ = !file_.eof();
      return 0;
    }
    return size_t(got);
  }

  bool Fill() {
    if (failed_ || file_.eof()) return false;
    file_.read(buffer_.get(), std::streamsize(buffer_size_));
    const auto got = file_.gcount();
    if (got <= 0) {
      failed_ = !file_.eof();
      return false;
    }
    begin_ = 0;
    end_ = size_t(got);
    return true;
  }

  std::ifstream file_;
  uint64_t file_size_ = 0;
  uint64_t position_ = 0;
  std::unique_ptr<char[]> buffer_;
  size_t buffer_size_ = 0;
  size_t begin_ = 0;
  size_t end_ = 0;
  bool failed_ = false;
};

// liblhasa's objects, freed in the order it requires.
struct LhaArchiveReader::Lhasa {
  static int ReadCallback(void* handle, void* buf, size_t size) {
    return static_cast<Source*>(handle)->Read(buf, size);
  }
  static int SkipCallback(void* handle, size_t size) {
    return static_cast<Source*>(handle)->Skip(size) ? 1 : 0;
  }
  static constexpr LHAInputStreamType kCallbacks = {ReadCallback, SkipCallback, nullptr};

  ~Lhasa() {
    if (reader != nullptr) lha_reader_free(reader);
    if (stream != nullptr) lha_input_stream_free(stream);
  }

  LHAInputStream* stream = nullptr;
  LHAReader* reader = nullptr;
  std::vector<char> scratch;
};

LhaArchiveReader::LhaArchiveReader() = default;
LhaArchiveReader::~LhaArchiveReader() = default;

bool LhaArchiveReader::Open(const std::filesystem::path& path) {
  source_ = std::make_unique<Source>();
  if (!source_->Open(path)) return false;
  lhasa_ = std::make_unique<Lhasa>();
  lhasa_->stream = lha_input_stream_new(&Lhasa::kCallbacks, source_.get());
  if (lhasa_->stream == nullptr) return false;
  lhasa_->reader = lha_reader_new(lhasa_->stream);
  return lhasa_->reader != nullptr;
}

uint64_t LhaArchiveReader::file_size() const { return source_->file_size(); }

bool LhaArchiveReader::NextMember(LhaMember* member) {
  for (;;) {
    const LHAFileHeader* header = lha_reader_next_file(lhasa_->reader);
    if (header == nullptr) {
      damaged_ = CheckDamageAtEnd();
      return false;
    }
    // liblhasa has read exactly the header, so its data start here.
    member_data_end_ = source_->position() + header->compressed_length;
    if (std::strcmp(header->compress_method, LHA_COMPRESS_TYPE_DIR) == 0) continue;
    if (!ParseStoredName(*header, member)) {
      damaged_ = true;
      return false;
    }
    member->size = header->length;
    member_size_ = header->length;
    member_crc_ = header->crc;
    member_packed_size_ = header->compressed_length;
    member_data_start_ = source_->position();
    std::memcpy(member_method_, header->compress_method, sizeof member_method_);
    member_method_[sizeof member_method_ - 1] = '\0';
    return true;
  }
}

bool LhaArchiveReader::CheckDamageAtEnd() {
  // An archive ends with a zero byte, or just stops after its last member.
  const uint64_t end = member_data_end_;
  if (end == source_->file_size()) return false;
  return source_->ByteAt(end) != 0;
}

MemberStatus LhaArchiveReader::Finish(uint64_t decoded, uint16_t crc) const {
  if (decoded != member_size_) return MemberStatus::kLengthMismatch;
  return crc == member_crc_ ? MemberStatus::kOk : MemberStatus::kCrcMismatch;
}

// Compressed data of the current member, for a decoder of our own.
struct LhaArchiveReader::PackedInput {
  static size_t Read(void* buf, size_t size, void* data) {
    auto* input = static_cast<PackedInput*>(data);
    const size_t want = size_t(std::min<uint64_t>(size, input->remaining));
    if (want == 0) return 0;
    const int got = input->source->Read(buf, want);
    if (got <= 0) return 0;
    input->remaining -= uint64_t(got);
    return size_t(got);
  }

  Source* source;
  uint64_t remaining;
};

MemberStatus LhaArchiveReader::ReadInto(std::span<char> out) { return Decode(out); }

MemberStatus LhaArchiveReader::Verify() {
  // Grown to what the members checked so far need, so checking a small one
  // costs no more than the member itself.
  std::vector<char>& scratch = lhasa_->scratch;
  const uint64_t needed = std::min<uint64_t>(member_size_, std::max(kDecodeChunk, kStoredChunk));
  if (scratch.size() < needed) scratch.resize(size_t(needed));
  return Decode(scratch);
}

MemberStatus LhaArchiveReader::Decode(std::span<char> out) {
  // Data that run past the end of the file were cut short, whatever part of
  // them happens to decode.
  if (member_data_end_ > source_->file_size()) return MemberStatus::kLengthMismatch;
  // Out holds the whole member, or is scratch that every chunk overwrites.
  const bool whole = out.size() >= member_size_;
  const auto next_chunk = [&](uint64_t decoded, size_t chunk_size) {
    const uint64_t left = member_size_ - decoded;
    return std::span<char>(whole ? out.data() + decoded : out.data(),
                           size_t(std::min<uint64_t>(std::min(chunk_size, out.size()), left)));
  };
  uint64_t decoded = 0;
  uint16_t crc = 0;
  if (std::strcmp(member_method_, kStoredMethod) == 0) {
    // Stored: read straight from the file into out. liblhasa's decoder would
    // copy every byte twice more on the way.
    for (std::span<char> chunk; !(chunk = next_chunk(decoded, kStoredChunk)).empty();) {
      const size_t want = size_t(std::min<uint64_t>(chunk.size(), member_packed_size_ - decoded));
      if (want == 0) break;
      const int got = source_->Read(chunk.data(), want);
      if (got <= 0) break;
      crc = LhaCrc16(chunk.data(), size_t(got), crc);
      decoded += uint64_t(got);
    }
  } else if (LHADecoderType* type = lha_decoder_for_name(member_method_)) {
    // Our own decoder rather than lha_reader_read: it keeps the CRC-16 and
    // length of what it decoded, so no second pass over the bytes is needed.
    PackedInput input{source_.get(), member_packed_size_};
    LHADecoder* decoder = lha_decoder_new(type, &PackedInput::Read, &input, size_t(member_size_));
    if (decoder != nullptr) {
      for (std::span<char> chunk; !(chunk = next_chunk(decoded, kDecodeChunk)).empty();) {
        const size_t got =
            lha_decoder_read(decoder, reinterpret_cast<uint8_t*>(chunk.data()), chunk.size());
        if (got == 0) break;
        decoded += got;
      }
      crc = lha_decoder_get_crc(decoder);
      decoded = lha_decoder_get_length(decoder);
      lha_decoder_free(decoder);
    }
  }
  // liblhasa's reader still counts the member's data as unread and skips all
  // of it when it moves on, so the file goes back to where the data start.
  source_->Seek(member_data_start_);
  return Finish(decoded, crc);
}

}  // namespace ruv
