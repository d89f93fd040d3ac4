// make_samples: writes sample archives for tests, benchmarks and the demo.
//
//   make_samples [--seed N] --out DIR PRESET...
//
// Each preset (raceday, minimal, edge, large) becomes DIR/PRESET.lzh with the
// RN3 members and DIR/PRESET_rn2.lzh with the RN2 members of the same race
// days. The same seed always gives the same bytes.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/samples/sample_archive.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: make_samples [--seed N] --out DIR PRESET...\n"
               "presets: raceday minimal edge large\n");
  return 2;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Written beside the target and renamed, so a build never sees half a file.
  const std::filesystem::path partial = path.string() + ".part";
  std::FILE* file = std::fopen(partial.string().c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) {
    std::filesystem::remove(partial);
    return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  return !error;
}

// Builds one archive and writes it; false (after saying why) on failure.
bool WriteArchive(const std::filesystem::path& path,
                  std::string (*build)(samples::Preset, uint64_t), samples::Preset preset,
                  uint64_t seed) {
  std::fprintf(stderr, "make_samples: writing %s\n", path.string().c_str());
  std::string archive;
  try {
    archive = build(preset, seed);
  } catch (const std::exception& e) {  // a fault of the generator itself
    std::fprintf(stderr, "make_samples: %s: %s\n", path.string().c_str(), e.what());
    return false;
  }
  if (!WriteFile(path, archive)) {
    std::fprintf(stderr, "make_samples: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = samples::kDefaultSeed;
  std::filesystem::path out;
  std::vector<samples::Preset> presets;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      seed = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0') return Usage();
    } else if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (auto preset = samples::PresetNamed(arg)) {
      presets.push_back(*preset);
    } else {
      std::fprintf(stderr, "make_samples: unknown argument \"%s\"\n", arg.c_str());
      return Usage();
    }
  }
  if (out.empty() || presets.empty()) return Usage();

  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "make_samples: cannot create %s: %s\n", out.string().c_str(),
                 error.message().c_str());
    return 1;
  }
  struct Format {
    const char* suffix;
    std::string (*build)(samples::Preset, uint64_t);
  };
  constexpr Format kFormats[] = {{"", samples::BuildSampleArchive},
                                 {"_rn2", samples::BuildRn2SampleArchive}};
  for (samples::Preset preset : presets) {
    for (const Format& format : kFormats) {
      const std::filesystem::path path =
          out / (std::string(samples::PresetName(preset)) + format.suffix + ".lzh");
      if (!WriteArchive(path, format.build, preset, seed)) return 1;
    }
  }
  return 0;
}
