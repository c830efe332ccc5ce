#include "platform/ui/wait_timer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace rc {

struct WaitTimer::Impl {
  QTimer timer;
  bool fired = false;
};

namespace {

// 100-ns units between 1601-01-01 and 1970-01-01.
constexpr int64_t kEpochDifference = 116444736000000000LL;

}  // namespace

WaitTimer::WaitTimer() : impl_(std::make_unique<Impl>()) {
  impl_->timer.setSingleShot(true);
  impl_->timer.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire some 5 % early
  Impl* impl = impl_.get();
  QObject::connect(&impl_->timer, &QTimer::timeout, [impl] { impl->fired = true; });
}

WaitTimer::~WaitTimer() = default;

void WaitTimer::Set(int64_t dueTime) {
  int64_t delay100ns = 0;
  if (dueTime < 0) {
    delay100ns = -dueTime;
  } else if (dueTime > 0) {
    const int64_t now = QDateTime::currentMSecsSinceEpoch() * 10000 + kEpochDifference;
    delay100ns = std::max<int64_t>(0, dueTime - now);
  }
  // Whole milliseconds, rounded up: the timer never fires before its due time.
  const int64_t ms = (delay100ns + 9999) / 10000;
  impl_->fired = false;
  impl_->timer.start(static_cast<int>(std::min<int64_t>(ms, INT32_MAX)));
}

bool WaitTimer::Fired() const { return impl_->fired; }

int WaitForTimerOrEvents(WaitTimer& timer) {
  if (timer.Fired()) return 0;
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return timer.Fired() ? 0 : 1;
}

}  // namespace rc
