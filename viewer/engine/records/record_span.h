// A run of fixed-size records, as a loaded data member holds them: the bytes
// and the record size. Page builders and lists take their records through it,
// so a record count read from the data can never lead past the records that
// are really there. The number of records is the byte count divided by the
// record size; a partial record at the end is not one of them.
//
// MutableRecordSpan is the writable twin, for the one page that reorders
// records in the block it is given (the race result sorts its runners).
#pragma once

#include <cstddef>
#include <string_view>

namespace ruv {

class RecordSpan {
 public:
  RecordSpan() = default;
  // REQUIRES: `bytes` outlives the span and every record view taken from it.
  // A record size of 0 gives an empty span.
  RecordSpan(std::string_view bytes, size_t record_size);

  // The data of a counted block (null or foreign: an empty span); the block
  // must outlive the span.
  static RecordSpan OfBlock(const void* handle, size_t record_size);

  size_t size() const { return record_size_ == 0 ? 0 : bytes_.size() / record_size_; }
  bool empty() const { return size() == 0; }
  size_t record_size() const { return record_size_; }

  // The bytes of record `index`; an empty view (all fields blank) past the end.
  std::string_view operator[](size_t index) const;

  // The records from `first` on, at most `count` of them; empty past the end.
  RecordSpan subspan(size_t first, size_t count = static_cast<size_t>(-1)) const;

 private:
  std::string_view bytes_;
  size_t record_size_ = 0;
};

class MutableRecordSpan {
 public:
  MutableRecordSpan() = default;
  // REQUIRES: the `bytes` bytes at `data` outlive the span and every record
  // taken from it. A record size of 0 gives an empty span.
  MutableRecordSpan(char* data, size_t bytes, size_t record_size);

  // The data of a counted block (null or foreign: an empty span); the block
  // must outlive the span.
  static MutableRecordSpan OfBlock(void* handle, size_t record_size);

  size_t size() const { return record_size_ == 0 ? 0 : bytes_ / record_size_; }
  bool empty() const { return size() == 0; }
  size_t record_size() const { return record_size_; }

  // The first byte of record `index`, record_size() bytes long; nullptr past
  // the end.
  char* record(size_t index) const;

  // The bytes of record `index`, read only; an empty view past the end.
  std::string_view operator[](size_t index) const;

  // The records from `first` on, at most `count` of them; empty past the end.
  MutableRecordSpan subspan(size_t first, size_t count = static_cast<size_t>(-1)) const;

  // The same records, read only.
  RecordSpan AsRecordSpan() const;
  operator RecordSpan() const { return AsRecordSpan(); }  // NOLINT: a widening view

 private:
  char* data_ = nullptr;
  size_t bytes_ = 0;
  size_t record_size_ = 0;
};

}  // namespace ruv
