/*
 * Checks which picture paths PictureLoader reads, which it refuses, the sizes it reports, its
 * caps, and that it keeps images it has read. The fixture fills a temporary root with pictures in
 * several formats, misnamed and broken files, and folders named only by dots and blanks. It also
 * adds a folder named like a drive and a link to a picture in a second temporary folder outside
 * the allowed roots. Each case asks a new loader built from the fixture's settings for a size.
 * Readable cases must report the exact pixel size, and refused cases no size at all.
 */
#include "downloader/notice/picture_loader.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "notice/widget_app.h"

namespace notice {
namespace {

// A 2 x 1 GIF: Qt reads GIF but does not write it.
const QByteArray kGif =
    QByteArray::fromHex("47494638396102000100800000000000ffffff2c00000000020001000002024c01003b");

// Encodes a solid red picture as JPEG with turbojpeg, reading the QImage's RGBX rows with
// bytesPerLine as the pitch, at 4:4:4 sampling and quality 90. The buffer turbojpeg allocated is
// copied into the QByteArray before tjFree releases it.
QByteArray Jpeg(int width, int height) {
  QImage image(width, height, QImage::Format_RGBX8888);
  image.fill(Qt::red);
  tjhandle handle = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  tjCompress2(handle, image.constBits(), width, int(image.bytesPerLine()), height, TJPF_RGBX, &out,
              &size, TJSAMP_444, 90, 0);
  QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
  tjFree(out);
  tjDestroy(handle);
  return bytes;
}

class PictureLoaderTest : public testing::Test {
 protected:
  // The allowed root and the program folder are both the temporary root, and resources live in its
  // res folder. Every saved picture is 7 by 5, so readable cases can check exact sizes.
  void SetUp() override {
    notice_test::EnsureWidgetApp();
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(outside_.isValid());
    settings_.roots = {root_.path()};
    settings_.program_folder = root_.path() + "/";
    settings_.resource_folder = root_.path() + "/res";
    QDir(root_.path()).mkpath("res");
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (const char* name : {"a.png", "a.bmp", "a.ico", "res/LOGO.bmp"}) {
      ASSERT_TRUE(picture.save(root_.filePath(name))) << name;
    }
    Write(root_.filePath("a.gif"), kGif);
    Write(root_.filePath("a.jpg"), Jpeg(6, 4));
    Write(root_.filePath("big.jpeg"), Jpeg(300, 300));
    Write(root_.filePath("garbage.png"), "not a picture at all");
    // PNG bytes under other extensions: a refusal of these shows the loader does not pick the
    // format from the file's content.
    QFile::copy(root_.filePath("a.png"), root_.filePath("png_named.bmp"));
    QFile::copy(root_.filePath("a.png"), root_.filePath("a.txt"));
    QFile::copy(root_.filePath("a.png"), root_.filePath("a.wmf"));
    // What a share or drive path would mean here if its text were not refused.
    QDir(root_.path()).mkpath("C:");
    QFile::copy(root_.filePath("a.png"), root_.filePath("C:/a.png"));
    // Folders named only by dots and blanks: here real folders, on Windows
    // the parent folder (or none), so their pictures must stay unread.
    for (const char* name : {"...", ".. ", " ..", ". .", " "}) {
      QDir(root_.path()).mkpath(name);
      QFile::copy(root_.filePath("a.png"), root_.filePath(QString(name) + "/a.png"));
    }
    // link.png inside the root points at secret.png in the outside folder, so following the link
    // would read outside the roots.
    picture.save(outside_.filePath("secret.png"));
    QFile::link(outside_.filePath("secret.png"), root_.filePath("link.png"));
  }
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A new loader per call means changes a test makes to settings_ apply to the next lookup.
  std::optional<PictureSize> SizeOf(std::u16string_view scheme, const QString& path) {
    PictureLoader loader(settings_);
    return loader.Size({Text(scheme), path.toStdU16String()});
  }

  QTemporaryDir root_;
  QTemporaryDir outside_;
  PictureSettings settings_;
};

// file is relative to the root; width and height are the pixel size the loader must report.
struct ReadableCase {
  const char* name;
  const char* file;
  int width;
  int height;
};
// Lets gtest print the case name in failure messages instead of a dump of the struct's bytes.
void PrintTo(const ReadableCase& c, std::ostream* os) { *os << c.name; }

class ReadablePictureTest : public PictureLoaderTest,
                            public testing::WithParamInterface<ReadableCase> {};

// An empty scheme marks a plain file path, given here as an absolute path under the root.
TEST_P(ReadablePictureTest, ReadsItsSize) {
  const auto size = SizeOf(u"", root_.filePath(GetParam().file));
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, GetParam().width);
  EXPECT_EQ(size->height, GetParam().height);
}

// Each instance is named after its case by the last lambda. The 300 by 300 JPEG must read under
// the default settings.
INSTANTIATE_TEST_SUITE_P(Formats, ReadablePictureTest,
                         testing::Values(ReadableCase{"png", "a.png", 7, 5},
                                         ReadableCase{"bmp", "a.bmp", 7, 5},
                                         ReadableCase{"ico", "a.ico", 7, 5},
                                         ReadableCase{"gif", "a.gif", 2, 1},
                                         ReadableCase{"jpeg", "a.jpg", 6, 4},
                                         ReadableCase{"big_jpeg", "big.jpeg", 300, 300}),
                         [](const auto& info) { return info.param.name; });

// Relative paths resolve below the program folder, a backslash counts as a separator, and
// single-dot segments are accepted.
TEST_F(PictureLoaderTest, RelativeAndBackslashPathsAreBelowTheProgramFolder) {
  EXPECT_TRUE(SizeOf(u"", "a.png").has_value());
  QDir(root_.path()).mkpath("sub");
  QFile::copy(root_.filePath("a.png"), root_.filePath("sub/b.png"));
  EXPECT_TRUE(SizeOf(u"", "sub\\b.png").has_value());
  EXPECT_TRUE(SizeOf(u"", "./sub/./b.png").has_value());
}

struct RefusedCase {
  const char* name;
  std::u16string_view scheme;
  const char* file;  // below the root unless it starts with "/"
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedPictureTest : public PictureLoaderTest,
                           public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPictureTest, GivesNoPicture) {
  QString path = QString::fromLatin1(GetParam().file);
  if (path.startsWith("OUTSIDE/")) path = outside_.filePath(path.mid(8));
  if (path == "RELATIVE_OUTSIDE")
    path = QDir(root_.path()).relativeFilePath(outside_.filePath("secret.png"));
  // A share whose name and path spell this machine's root folder.
  if (path == "SHARE_OF_THE_ROOT")
    path = "\\\\" + QDir::toNativeSeparators(root_.filePath("a.png")).mid(1).replace('/', '\\');
  EXPECT_FALSE(SizeOf(GetParam().scheme, path).has_value());
}

// The dotted and blank folders really exist under the root with a.png inside, so only the loader's
// handling of those names can keep these reads from succeeding. Drive cases use the scheme C, and
// the res cases cover an unknown resource name and a climb out of the resource folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPictureTest,
    testing::Values(
        RefusedCase{"outside_the_roots", u"", "OUTSIDE/secret.png"},
        RefusedCase{"climbing_out", u"", "RELATIVE_OUTSIDE"},
        RefusedCase{"share", u"", "SHARE_OF_THE_ROOT"},
        RefusedCase{"share_with_slashes", u"", "//host/share/a.png"},
        RefusedCase{"climbing_back_in", u"", "res/../a.png"},
        RefusedCase{"three_dots", u"", ".../a.png"},
        RefusedCase{"three_dots_backslashed", u"", "...\\a.png"},
        RefusedCase{"dots_then_blank", u"", ".. /a.png"},
        RefusedCase{"blank_then_dots", u"", " ../a.png"},
        RefusedCase{"dot_blank_dot", u"", ". ./a.png"}, RefusedCase{"blank_only", u"", " /a.png"},
        RefusedCase{"drive", u"C", "C:\\a.png"}, RefusedCase{"drive_with_slash", u"C", "C:/a.png"},
        RefusedCase{"drive_relative", u"C", "C:a.png"},
        RefusedCase{"absolute_elsewhere", u"", "/etc/hostname"},
        RefusedCase{"link_leading_out", u"", "link.png"}, RefusedCase{"missing", u"", "none.png"},
        RefusedCase{"folder", u"", "res"}, RefusedCase{"extension_not_read", u"", "a.txt"},
        RefusedCase{"metafile", u"", "a.wmf"},
        RefusedCase{"format_chosen_by_extension", u"", "png_named.bmp"},
        RefusedCase{"not_a_picture", u"", "garbage.png"},
        RefusedCase{"web_address", u"http", "http://example.com/a.png"},
        RefusedCase{"unknown_resource", u"res", "nologo"},
        RefusedCase{"resource_climbing_out", u"res", "../a"}, RefusedCase{"empty", u"", ""}),
    [](const auto& info) { return info.param.name; });

// The lower-case name logo must find the file saved as res/LOGO.bmp.
TEST_F(PictureLoaderTest, ResourceByUpperCaseName) {
  const auto size = SizeOf(u"res", "logo");
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 7);
}

// A cap of 10000 pixels refuses both 300 by 300 (90000) and 200 by 100 (20000). The pixel cap is
// then raised back so that only the 16-byte file cap can refuse a.png.
TEST_F(PictureLoaderTest, CapsOnFileSizeAndPixels) {
  settings_.max_pixels = 100 * 100;
  EXPECT_FALSE(SizeOf(u"", "big.jpeg").has_value());
  QImage wide(200, 100, QImage::Format_RGB32);
  wide.fill(Qt::green);
  wide.save(root_.filePath("wide.png"));
  EXPECT_FALSE(SizeOf(u"", "wide.png").has_value());
  settings_.max_pixels = 4096 * 4096;
  settings_.max_file_bytes = 16;
  EXPECT_FALSE(SizeOf(u"", "a.png").has_value());
}

// After the first read, deleting the file does not change the result, so the image comes from the
// loader's store. Clear empties the store, so the next read finds no file and gives a null image.
TEST_F(PictureLoaderTest, PictureIsReadOnceUntilCleared) {
  PictureLoader loader(settings_);
  const PicturePath path{Text(), Text(u"a.png")};
  EXPECT_EQ(loader.Image(path).width(), 7);
  QFile::remove(root_.filePath("a.png"));
  EXPECT_EQ(loader.Image(path).width(), 7);
  loader.Clear();
  EXPECT_TRUE(loader.Image(path).isNull());
}

}  // namespace
}  // namespace notice
