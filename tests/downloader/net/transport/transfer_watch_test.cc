// The time rules of a request, on a clock the test moves.
#include "downloader/net/transport/transfer_watch.h"

#include <gtest/gtest.h>

namespace {

using http::TimeBound;
using http::TransferWatch;

TEST(TransferWatchTest, NothingMovingForTheInactivityTimeoutEndsTheRequest) {
  TransferWatch watch;
  watch.Begin(0, 1000, {});
  EXPECT_EQ(watch.NextCheckMs(), 1000);
  watch.Moved(600, 10);
  EXPECT_TRUE(watch.Overdue(1000).isEmpty());
  EXPECT_EQ(watch.NextCheckMs(), 1600);
  EXPECT_TRUE(watch.Overdue(1599).isEmpty());
  EXPECT_FALSE(watch.Overdue(1600).isEmpty());
}

TEST(TransferWatchTest, ADeadlineEndsARequestThatNeverStopsMoving) {
  TransferWatch watch;
  watch.Begin(0, 1000, {.deadlineMs = 2500});
  for (qint64 t = 100; t < 2500; t += 100) {
    watch.Moved(t, 1);
    ASSERT_TRUE(watch.Overdue(t).isEmpty()) << t;
  }
  EXPECT_EQ(watch.NextCheckMs(), 2500);
  watch.Moved(2500, 1);
  EXPECT_FALSE(watch.Overdue(2500).isEmpty());
}

// Each window is judged when it ends: at least the lowest amount in it, or
// the request is over its time; a slow start is not held against the next.
TEST(TransferWatchTest, EachWindowMustMoveItsLowestAmount) {
  const TimeBound bound{.minBytesPerWindow = 1000, .windowMs = 500};
  TransferWatch watch;
  watch.Begin(0, 10'000, bound);
  watch.Moved(100, 999);
  EXPECT_EQ(watch.NextCheckMs(), 500);
  EXPECT_FALSE(watch.Overdue(500).isEmpty()) << "999 bytes in the first window";

  watch.Begin(0, 10'000, bound);
  watch.Moved(100, 600);
  watch.Moved(499, 400);
  EXPECT_TRUE(watch.Overdue(500).isEmpty());
  EXPECT_EQ(watch.NextCheckMs(), 1000) << "the next window starts where the first ended";
  watch.Moved(900, 999);
  EXPECT_FALSE(watch.Overdue(1000).isEmpty()) << "the first window's bytes do not count again";
}

TEST(TransferWatchTest, WithoutABoundOnlyInactivityCounts) {
  TransferWatch watch;
  watch.Begin(0, 1000, {});
  for (qint64 t = 500; t < 1'000'000; t += 500) {
    watch.Moved(t, 1);
    ASSERT_TRUE(watch.Overdue(t).isEmpty()) << t;
  }
}

}  // namespace
