/*
 * Checks the error log's record layout, header redaction and file writing. ErrorLogText builds a
 * CP932 record from a time, a place, a raw response header and a status code. RedactHeader blanks
 * the values of session and credential headers. WriteErrorLogFile replaces the whole file on each
 * call and returns false when the target folder does not exist.
 */
#include "downloader/config/error_log.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "common/cp932.h"
#include "downloader/listing/short_date.h"
#include "tests/support/param_names.h"

namespace {

TEST(ErrorLog, FiveCrLfLinesInCp932) {
  const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7));
  const QByteArray text = pelmora::ErrorLogText(now, QStringLiteral("購入ログイン"),
                                                "HTTP/1.1 302 Found\r\nLocation: /x\r\n", "302");
  // Splitting at LF leaves the CR on every piece, so each expected line ends in \r. The closing CR
  // LF yields an empty eighth piece after the date, Place, StatusCode, the two header lines, the
  // blank line and the --// marker.
  const QList<QByteArray> lines = text.split('\n');
  ASSERT_EQ(lines.size(), 8);  // the header keeps its own breaks; the file ends with CR LF
  // The date comes from FormatShortDate, so the test does not fix the date format itself. The time
  // is zero-padded, so 5:06:07 becomes 05:06:07.
  EXPECT_EQ(lines[0], (pelmora::FormatShortDate(now.date()) + " 05:06:07\r").toUtf8());
  // The place is written as CP932 bytes rather than UTF-8, so the expected bytes go through the
  // same converter.
  EXPECT_EQ(lines[1], "Place=" + QByteArray::fromStdString(cp932::FromUtf8("購入ログイン")) + "\r");
  EXPECT_EQ(lines[2], "StatusCode=302\r");
  EXPECT_EQ(lines[3], "Header=HTTP/1.1 302 Found\r");
  EXPECT_EQ(lines[4], "Location: /x\r");
  EXPECT_EQ(lines[5], "\r");
  EXPECT_EQ(lines[6], "--//\r");
  EXPECT_EQ(lines[7], "");
}

// One header text as received and as it should appear in the log.
struct Redaction {
  const char* raw;
  const char* logged;
};

// Names each case by its raw text in gtest's output.
void PrintTo(const Redaction& c, std::ostream* out) {
  *out << testing::PrintToString(std::string(c.raw));
}
class Redactions : public testing::TestWithParam<Redaction> {};
// Only the text after the colon goes; the line break stays. The cases cover LF-only lines, a
// lowercase name with no space, and a multi-line header whose last line has no break. Two names
// only contain the word or carry it in a value, and these stay untouched.
INSTANTIATE_TEST_SUITE_P(
    Headers, Redactions,
    testing::Values(Redaction{"Set-Cookie: SID=abc; path=/\r\n", "Set-Cookie:\r\n"},
                    Redaction{"set-cookie:SID=abc\n", "set-cookie:\n"},
                    Redaction{"Authorization: Basic dXNlcjpwYXNz\r\n", "Authorization:\r\n"},
                    Redaction{
                        "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nContent-Type: text/html\r\n"
                        "SET-COOKIE: b=2",
                        "HTTP/1.1 200 OK\r\nSet-Cookie:\r\nContent-Type: text/html\r\nSET-COOKIE:"},
                    Redaction{"X-Set-Cookie-Note: kept\r\n", "X-Set-Cookie-Note: kept\r\n"},
                    Redaction{"Location: https://h/?Authorization=1\r\n",
                              "Location: https://h/?Authorization=1\r\n"},
                    Redaction{"", ""}),
    [](const auto& info) { return test_support::NameForTest(info.param.raw); });

TEST_P(Redactions, BlankTheValuesOfSessionAndCredentialHeaders) {
  EXPECT_EQ(pelmora::RedactHeader(GetParam().raw), QByteArray(GetParam().logged));
}

// The second, shorter write must leave no tail of the first, so the file is truncated. A path
// inside a missing folder makes the write return false.
TEST(ErrorLog, EachWriteReplacesTheFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("error_log.txt");
  ASSERT_TRUE(pelmora::WriteErrorLogFile(path, "first\r\nlonger text\r\n"));
  ASSERT_TRUE(pelmora::WriteErrorLogFile(path, "second\r\n"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "second\r\n");
  EXPECT_FALSE(pelmora::WriteErrorLogFile(dir.filePath("missing/error_log.txt"), "x"));
}

}  // namespace
