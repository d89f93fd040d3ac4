// Reading an answer's header as libcurl hands it over, a line at a time.
#include "downloader/net/transport/response_head.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using http::ResponseHead;

// Feeds the lines; the index of the line that completed the header, or -1.
int Feed(ResponseHead& head, const QList<QByteArray>& lines) {
  // Take answers true only for the line that completes the header, so the index returned is that
  // line's.
  for (int i = 0; i < lines.size(); ++i)
    if (head.Take(lines[i])) return i;
  return -1;
}

// Field names match regardless of case ("location", and both "Set-Cookie" and "set-cookie").
// Blanks around a value are trimmed ("  17 " gives 17), while the reason keeps its inner space.
// raw() is every line exactly as given.
TEST(ResponseHeadTest, TakesStatusFieldsAndTheRawTextUpToTheBlankLine) {
  ResponseHead head;
  const QList<QByteArray> lines = {"HTTP/1.1 302 Found It\r\n", "Location: /next\r\n",
                                   "Set-Cookie: a=1\r\n",       "set-cookie: b=2\r\n",
                                   "Content-Length:  17 \r\n",  "\r\n"};
  EXPECT_EQ(Feed(head, lines), 5);
  EXPECT_TRUE(head.Complete());
  EXPECT_EQ(head.status(), 302);
  EXPECT_EQ(head.reason(), "Found It");
  EXPECT_EQ(head.Field("location"), "/next");
  EXPECT_EQ(head.Fields("Set-Cookie"), QList<QByteArray>({"a=1", "b=2"}));
  EXPECT_EQ(head.ContentLength(), 17);
  EXPECT_EQ(head.raw(), lines.join());
}

// The 100 Continue header completes but is dropped, so completion comes at index 4 and raw() holds
// only the final answer's lines.
TEST(ResponseHeadTest, AnInterimAnswerIsSkippedAndTheNextOneCounts) {
  ResponseHead head;
  EXPECT_EQ(Feed(head, {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 200 OK\r\n",
                        "Content-Length: 3\r\n", "\r\n"}),
            4);
  EXPECT_EQ(head.status(), 200);
  EXPECT_EQ(head.raw(), "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n");
}

// libcurl's own second request (with the account) brings a second header.
TEST(ResponseHeadTest, AfterAnAnsweredChallengeTheNextStatusLineStartsANewHeader) {
  // After ExpectAnother, lines before the next status line count as trailer: "Checksum: 1\r\n" is
  // 13 bytes. The 200 status line resets the fields, the trailer count and completeness, and
  // headerBytes becomes 17 + 2 = 19 for the new header alone.
  ResponseHead head;
  ASSERT_EQ(Feed(head, {"HTTP/1.1 401 Unauthorized\r\n", "WWW-Authenticate: Basic\r\n", "\r\n"}),
            2);
  head.ExpectAnother();
  EXPECT_FALSE(head.Take("Checksum: 1\r\n"));  // the challenge body's trailer
  EXPECT_EQ(head.status(), 401);
  EXPECT_EQ(head.trailerBytes(), 13);
  EXPECT_FALSE(head.Take("HTTP/1.1 200 OK\r\n"));
  EXPECT_FALSE(head.Complete());
  EXPECT_TRUE(head.Field("WWW-Authenticate").isEmpty());
  EXPECT_EQ(head.trailerBytes(), 0);
  EXPECT_TRUE(head.Take("\r\n"));
  EXPECT_EQ(head.status(), 200);
  EXPECT_EQ(head.raw(), "HTTP/1.1 200 OK\r\n\r\n");
  EXPECT_EQ(head.headerBytes(), 19);
}

// What libcurl passes on of a trailer: lines with a colon, never the empty
// line that ends it.
const QList<QByteArray> kRedirectShapedTrailer = {"HTTP/1.1 302 Found: x\r\n", "Location: /ok\r\n",
                                                  "Set-Cookie: planted=1\r\n", " \r\n"};

// Once the header is complete, neither a status line, header-shaped fields nor a blank line
// changes it. The trailer's count is its four lines plus the closing "\r\n" (2 bytes).
TEST(ResponseHeadTest, TheTrailerNeverStartsANewHeader) {
  ResponseHead head;
  const QList<QByteArray> header = {"HTTP/1.1 200 OK\r\n", "Transfer-Encoding: chunked\r\n",
                                    "\r\n"};
  ASSERT_EQ(Feed(head, header), 2);
  EXPECT_EQ(Feed(head, kRedirectShapedTrailer + QList<QByteArray>{"\r\n"}), -1);
  EXPECT_TRUE(head.Complete());
  EXPECT_EQ(head.status(), 200);
  EXPECT_EQ(head.reason(), "OK");
  EXPECT_TRUE(head.Field("Location").isEmpty());
  EXPECT_TRUE(head.Fields("Set-Cookie").isEmpty());
  EXPECT_EQ(head.raw(), header.join());
  EXPECT_EQ(head.headerBytes(), header.join().size());
  EXPECT_EQ(head.trailerBytes(), kRedirectShapedTrailer.join().size() + 2);
}

// The trailer of a challenge's body comes before the next answer: shaped as
// a header, it never completes one, and the real status line starts over.
TEST(ResponseHeadTest, AChallengesTrailerShapedAsAHeaderNeverCompletesOne) {
  // The trailer lines are not taken as a header here, and the status line that follows still
  // starts a new header from scratch.
  ResponseHead head;
  ASSERT_EQ(Feed(head, {"HTTP/1.1 401 Unauthorized\r\n", "WWW-Authenticate: Basic\r\n", "\r\n"}),
            2);
  head.ExpectAnother();
  EXPECT_EQ(Feed(head, kRedirectShapedTrailer), -1);
  EXPECT_FALSE(head.Complete());
  EXPECT_EQ(Feed(head, {"HTTP/1.1 200 OK\r\n", "Content-Length: 4\r\n", "\r\n"}), 2);
  EXPECT_EQ(head.status(), 200);
  EXPECT_TRUE(head.Field("Location").isEmpty());
  EXPECT_TRUE(head.Fields("Set-Cookie").isEmpty());
  EXPECT_EQ(head.raw(), "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n");
}

// Without an answered challenge a complete header stays: a status line after
// it is the trailer too.
TEST(ResponseHeadTest, AStatusLineAfterACompleteHeaderIsTheTrailer) {
  // Without ExpectAnother the first header stays: "HTTP/1.1 200 OK\r\n" (17) plus "\r\n" (2) count
  // as 19 bytes of trailer.
  ResponseHead head;
  ASSERT_EQ(Feed(head, {"HTTP/1.1 401 Unauthorized\r\n", "\r\n"}), 1);
  EXPECT_EQ(Feed(head, {"HTTP/1.1 200 OK\r\n", "\r\n"}), -1);
  EXPECT_EQ(head.status(), 401);
  EXPECT_EQ(head.trailerBytes(), 19);
}

// Lines holding only a space or a tab are not the blank line, while a bare "\n" ends the header
// just like "\r\n".
TEST(ResponseHeadTest, ALineOfBlanksDoesNotEndTheHeader) {
  ResponseHead head;
  EXPECT_EQ(Feed(head, {"HTTP/1.1 200 OK\r\n", "Set-Cookie: a=1\r\n", " \r\n", "\t\r\n",
                        "Content-Length: 4\r\n", "\n"}),
            5);
  EXPECT_EQ(head.ContentLength(), 4);
}

// Lines after completion, blank ones included, return false and stay out of the fields and raw().
TEST(ResponseHeadTest, TrailerLinesAfterTheHeaderAreNotPartOfIt) {
  ResponseHead head;
  ASSERT_EQ(Feed(head, {"HTTP/1.1 200 OK\r\n", "\r\n"}), 1);
  EXPECT_FALSE(head.Take("Checksum: 1234\r\n"));
  EXPECT_FALSE(head.Take("\r\n"));
  EXPECT_TRUE(head.Field("Checksum").isEmpty());
  EXPECT_EQ(head.raw(), "HTTP/1.1 200 OK\r\n\r\n");
}

// The header's bytes are every line of it, the interim answers' too.
TEST(ResponseHeadTest, CountsTheInterimAnswersInTheHeader) {
  // headerBytes spans both interim answers as well as the final one; with no trailer, trailerBytes
  // stays 0.
  ResponseHead head;
  const QList<QByteArray> lines = {
      "HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 103 Early Hints\r\n", "Link: </a>\r\n", "\r\n",
      "HTTP/1.1 200 OK\r\n",       "\r\n"};
  ASSERT_EQ(Feed(head, lines), 6);
  EXPECT_EQ(head.headerBytes(), lines.join().size());
  EXPECT_EQ(head.trailerBytes(), 0);
}

// -1 means no usable length: the field is missing, negative, or has trailing characters.
// 1099511627776 (2^40) shows that values beyond 32 bits are kept.
TEST(ResponseHeadTest, ContentLengthIsANumberOrNone) {
  const struct {
    QByteArray field;
    qint64 length;
  } cases[] = {{"", -1},
               {"Content-Length: 0", 0},
               {"Content-Length: 1099511627776", 1LL << 40},
               {"Content-Length: -5", -1},
               {"Content-Length: 12abc", -1}};
  for (const auto& c : cases) {
    ResponseHead head;
    Feed(head, {"HTTP/1.1 200 OK\r\n", c.field + "\r\n", "\r\n"});
    EXPECT_EQ(head.ContentLength(), c.length) << c.field.constData();
  }
}

// True when Basic or Digest appears as a scheme, in any case and also after Negotiate in a list.
// "basic" as a Bearer parameter value does not count, and only the named field is read, so
// Proxy-Authenticate is not seen when asking for WWW-Authenticate.
TEST(ResponseHeadTest, KnowsTheChallengesTheAccountAnswers) {
  const struct {
    QByteArray field;
    bool answered;
  } cases[] = {
      {"WWW-Authenticate: Basic realm=\"x\"", true},
      {"WWW-Authenticate: digest realm=\"x\", nonce=\"1\", qop=\"auth\"", true},
      {"WWW-Authenticate: Negotiate, Basic realm=\"x\"", true},
      {"WWW-Authenticate: Negotiate", false},
      {"WWW-Authenticate: Bearer realm=\"basic\"", false},
      {"Proxy-Authenticate: Basic realm=\"x\"", false},
      {"", false},
  };
  for (const auto& c : cases) {
    ResponseHead head;
    Feed(head, {"HTTP/1.1 401 Unauthorized\r\n", c.field + "\r\n", "\r\n"});
    EXPECT_EQ(head.OffersBasicOrDigest("WWW-Authenticate"), c.answered) << c.field.constData();
  }
}

}  // namespace
