// Reading an answer's header as libcurl hands it over, a line at a time.
#include "downloader/net/transport/response_head.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using http::ResponseHead;

// Feeds the lines; the index of the line that completed the header, or -1.
int Feed(ResponseHead& head, const QList<QByteArray>& lines) {
  for (int i = 0; i < lines.size(); ++i)
    if (head.Take(lines[i])) return i;
  return -1;
}

TEST(ResponseHeadTest, TakesStatusFieldsAndTheRawTextUpToTheBlankLine) {
  ResponseHead head;
  const QList<QByteArray> lines = {"HTTP/1.1 302 Found It\r\n", "Location: /next\r\n",
                                   "Set-Cookie: a=1\r\n", "set-cookie: b=2\r\n",
                                   "Content-Length:  17 \r\n", "\r\n"};
  EXPECT_EQ(Feed(head, lines), 5);
  EXPECT_TRUE(head.Complete());
  EXPECT_EQ(head.status(), 302);
  EXPECT_EQ(head.reason(), "Found It");
  EXPECT_EQ(head.Field("location"), "/next");
  EXPECT_EQ(head.Fields("Set-Cookie"), QList<QByteArray>({"a=1", "b=2"}));
  EXPECT_EQ(head.ContentLength(), 17);
  EXPECT_EQ(head.raw(), lines.join());
}

TEST(ResponseHeadTest, AnInterimAnswerIsSkippedAndTheNextOneCounts) {
  ResponseHead head;
  EXPECT_EQ(Feed(head, {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 200 OK\r\n",
                        "Content-Length: 3\r\n", "\r\n"}),
            4);
  EXPECT_EQ(head.status(), 200);
  EXPECT_EQ(head.raw(), "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n");
}

// libcurl's own second request (with the account) brings a second header.
TEST(ResponseHeadTest, ANewStatusLineStartsANewHeader) {
  ResponseHead head;
  ASSERT_EQ(Feed(head, {"HTTP/1.1 401 Unauthorized\r\n", "WWW-Authenticate: Basic\r\n", "\r\n"}),
            2);
  EXPECT_FALSE(head.Take("HTTP/1.1 200 OK\r\n"));
  EXPECT_FALSE(head.Complete());
  EXPECT_TRUE(head.Field("WWW-Authenticate").isEmpty());
  EXPECT_TRUE(head.Take("\r\n"));
  EXPECT_EQ(head.status(), 200);
}

TEST(ResponseHeadTest, TrailerLinesAfterTheHeaderAreNotPartOfIt) {
  ResponseHead head;
  ASSERT_EQ(Feed(head, {"HTTP/1.1 200 OK\r\n", "\r\n"}), 1);
  EXPECT_FALSE(head.Take("Checksum: 1234\r\n"));
  EXPECT_FALSE(head.Take("\r\n"));
  EXPECT_TRUE(head.Field("Checksum").isEmpty());
  EXPECT_EQ(head.raw(), "HTTP/1.1 200 OK\r\n\r\n");
}

TEST(ResponseHeadTest, ContentLengthIsANumberOrNone) {
  const struct {
    QByteArray field;
    qint64 length;
  } cases[] = {{"", -1},          {"Content-Length: 0", 0}, {"Content-Length: 1099511627776", 1LL << 40},
               {"Content-Length: -5", -1}, {"Content-Length: 12abc", -1}};
  for (const auto& c : cases) {
    ResponseHead head;
    Feed(head, {"HTTP/1.1 200 OK\r\n", c.field + "\r\n", "\r\n"});
    EXPECT_EQ(head.ContentLength(), c.length) << c.field.constData();
  }
}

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
