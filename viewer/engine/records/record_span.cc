// Bounded access to the records of a block.
#include "viewer/engine/records/record_span.h"

#include <algorithm>

#include "viewer/engine/archive/counted_block.h"

namespace ruv {

RecordSpan::RecordSpan(std::string_view bytes, size_t record_size)
    : bytes_(bytes), record_size_(record_size) {}

RecordSpan RecordSpan::OfBlock(const void* handle, size_t record_size) {
  // The count is made a size_t before the multiply, so the product is taken in size_t.
  const size_t length = size_t{GetBlockCount(handle)} * GetBlockElemSize(handle);
  // A zero-length block gives a default view, so the handle is not wrapped for zero bytes.
  if (length == 0) return RecordSpan({}, record_size);
  return RecordSpan({static_cast<const char*>(handle), length}, record_size);
}

std::string_view RecordSpan::operator[](size_t index) const {
  if (index >= size()) return {};
  // Since index < size(), the whole record lies inside bytes_, and substr returns a full
  // record_size_ bytes. A trailing partial record is never reached.
  return bytes_.substr(index * record_size_, record_size_);
}

RecordSpan RecordSpan::subspan(size_t first, size_t count) const {
  if (first >= size()) return RecordSpan({}, record_size_);
  // This clamps count to the records left. For 10 records, first 8 and count 5 give 2, and the
  // default count takes all the rest.
  count = std::min(count, size() - first);
  return RecordSpan(bytes_.substr(first * record_size_, count * record_size_), record_size_);
}

MutableRecordSpan::MutableRecordSpan(char* data, size_t bytes, size_t record_size)
    : data_(data), bytes_(data == nullptr ? 0 : bytes), record_size_(record_size) {}

MutableRecordSpan MutableRecordSpan::OfBlock(void* handle, size_t record_size) {
  const size_t length = size_t{GetBlockCount(handle)} * GetBlockElemSize(handle);
  if (length == 0) return MutableRecordSpan(nullptr, 0, record_size);
  return MutableRecordSpan(static_cast<char*>(handle), length, record_size);
}

char* MutableRecordSpan::record(size_t index) const {
  if (index >= size()) return nullptr;
  return data_ + index * record_size_;
}

std::string_view MutableRecordSpan::operator[](size_t index) const {
  if (index >= size()) return {};
  return {record(index), record_size_};
}

MutableRecordSpan MutableRecordSpan::subspan(size_t first, size_t count) const {
  if (first >= size()) return MutableRecordSpan(nullptr, 0, record_size_);
  count = std::min(count, size() - first);
  // record(first) is not null here, because first < size().
  return MutableRecordSpan(record(first), count * record_size_, record_size_);
}

RecordSpan MutableRecordSpan::AsRecordSpan() const {
  // A null data pointer becomes a default view, not a null pointer with a length.
  if (data_ == nullptr) return RecordSpan({}, record_size_);
  return RecordSpan({data_, bytes_}, record_size_);
}

}  // namespace ruv
