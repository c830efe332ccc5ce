// A one-shot timer and a wait on it that lets events through, for waits that keep the windows responsive.
#pragma once

#include <cstdint>
#include <memory>

namespace rc {

class WaitTimer {
 public:
  WaitTimer();
  ~WaitTimer();
  WaitTimer(const WaitTimer&) = delete;
  WaitTimer& operator=(const WaitTimer&) = delete;

  // Arms the timer: a negative due time is relative to now, a positive one an absolute time, both in 100-ns
  // units (absolute ones counted from 1601-01-01 UTC); zero fires at once. Rearming replaces the due time.
  void Set(int64_t dueTime);
  bool Fired() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Blocks until the timer fires (0) or events are pending (1), dispatching what arrives meanwhile.
int WaitForTimerOrEvents(WaitTimer& timer);

}  // namespace rc
