// The one-shot wait timer: it waits its full time and lets events through meanwhile.
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/ui/runtime.h"
#include "platform/ui/wait_timer.h"

namespace rc {
namespace {

// The waiting loop of the program's one-second wait.
void WaitOn(WaitTimer& timer) {
  while (WaitForTimerOrEvents(timer) != 0) ProcessEvents();
}

TEST(WaitTimer, ARelativeSecondWaitsTheWholeSecondWhileEventsRun) {
  WaitTimer timer;
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
  tick.start(50);
  QElapsedTimer clock;
  clock.start();
  timer.Set(-10000000);  // 1 s in 100-ns units
  WaitOn(timer);
  const qint64 elapsed = clock.elapsed();
  EXPECT_GE(elapsed, 990);
  EXPECT_LT(elapsed, 10000);
  EXPECT_GE(ticks, 5);  // events were dispatched during the wait
  EXPECT_TRUE(timer.Fired());
}

TEST(WaitTimer, AnAbsoluteDueTimeWaitsUntilThen) {
  WaitTimer timer;
  const int64_t now = QDateTime::currentMSecsSinceEpoch() * 10000 + 116444736000000000LL;
  QElapsedTimer clock;
  clock.start();
  timer.Set(now + 3000000);  // 300 ms from now
  WaitOn(timer);
  EXPECT_GE(clock.elapsed(), 290);
}

TEST(WaitTimer, ADueTimeOfZeroOrInThePastFiresAtOnce) {
  for (int64_t due : {int64_t{0}, int64_t{1}}) {
    WaitTimer timer;
    QElapsedTimer clock;
    clock.start();
    timer.Set(due);
    WaitOn(timer);
    EXPECT_LT(clock.elapsed(), 2000);
  }
}

TEST(WaitTimer, RearmingReplacesTheDueTime) {
  WaitTimer timer;
  timer.Set(-1000000);  // 100 ms
  WaitOn(timer);
  ASSERT_TRUE(timer.Fired());
  QElapsedTimer clock;
  clock.start();
  timer.Set(-2000000);  // 200 ms
  EXPECT_FALSE(timer.Fired());
  WaitOn(timer);
  EXPECT_GE(clock.elapsed(), 190);
}

}  // namespace
}  // namespace rc
