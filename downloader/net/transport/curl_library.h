// libcurl's process-wide set-up. Made once at the top of every main() that
// runs the downloader's network code (the program, its tests, benchmarks),
// before any other thread starts, and gone after the last transfer:
//
//   int main(int argc, char** argv) {
//     http::CurlLibrary curl;
//     ...
#pragma once

namespace http {

class CurlLibrary {
 public:
  CurlLibrary();
  ~CurlLibrary();
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;
};

}  // namespace http
