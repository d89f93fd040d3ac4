// A body sink with a size limit of its own, such as one that holds a page to
// one limit and an archive to another: when it refuses a write because the
// body would pass its limit, the request fails as too large
// (HttpError::kTooLarge), just as past the request's own limit, and not as a
// sink that cannot be written.
#pragma once

namespace http {

class SizeLimitedSink {
 public:
  // The last refused write was refused for the limit.
  virtual bool OverLimit() const = 0;

 protected:
  ~SizeLimitedSink() = default;
};

}  // namespace http
