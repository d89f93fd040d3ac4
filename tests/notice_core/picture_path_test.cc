/*
 * Runs ResolvePicturePath over a table of cases with the application folder fixed at "/opt/app/"
 * and an environment lookup that knows only "pics", then compares the returned scheme and path
 * with each case's expectations.
 */
#include "downloader/notice/core/picture_path.h"

#include <gtest/gtest.h>

namespace notice {
namespace {

struct PathCase {
  const char* name;
  std::u16string_view src;
  std::u16string_view scheme;
  std::u16string_view path;
};
// Prints a failing case by its name rather than its UTF-16 fields.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ResolvePicturePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ResolvePicturePathTest, Resolves) {
  // Any other name yields nullopt, which the unset_variable case expects to resolve to nothing.
  const auto environment = [](TextView name) -> std::optional<Text> {
    if (name == u"pics") return Text(u"/srv/pics");
    return std::nullopt;
  };
  const PicturePath resolved = ResolvePicturePath(GetParam().src, u"/opt/app/", environment);
  EXPECT_EQ(resolved.scheme, GetParam().scheme);
  EXPECT_EQ(resolved.path, GetParam().path);
}

// Only file and res sources lose their scheme prefix: the file case also turns "|" into ":" and
// slashes into backslashes, while an http address keeps its whole text as the path.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolvePicturePathTest,
    testing::Values(PathCase{"plain", u"a.bmp", u"", u"a.bmp"},
                    PathCase{"app_folder_any_case", u"%APP%img/a.png", u"", u"/opt/app/img/a.png"},
                    PathCase{"environment_variable", u"%pics%/a.png", u"", u"/srv/pics/a.png"},
                    PathCase{"unset_variable_is_empty", u"%nope%a.png%nope%", u"", u"a.png"},
                    PathCase{"only_first_variable", u"%pics%%nope%", u"", u"/srv/pics%nope%"},
                    PathCase{"file_scheme", u"file:///c|/pics/a.bmp", u"file", u"c:\\pics\\a.bmp"},
                    PathCase{"res_scheme", u"res:logo", u"res", u"logo"},
                    PathCase{"res_slashes", u"res://logo", u"res", u"logo"},
                    PathCase{"web_address_kept", u"http://x.jp/a.png", u"http",
                             u"http://x.jp/a.png"},
                    PathCase{"empty", u"", u"", u""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace notice
