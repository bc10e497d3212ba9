// Where a hook of the code under test stops a worker until the test lets it go: the worker
// passes through hold(), the test waits for it there and releases it. The hook keeps the
// gate by a shared pointer, so that a worker that took its copy of the hook just before the
// test's holder went still finds the gate when it comes through.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "time_bounds.h"

class HoldGate {
public:
  // In the worker: marks the gate entered and waits for release(); with `boundMs` >= 0,
  // that long at the most (with the build's margin).
  void hold(int boundMs = -1) {
    std::unique_lock<std::mutex> lock(mutex_);
    entered_ = inside_ = true;
    changed_.notify_all();
    auto released = [this] { return released_; };
    if (boundMs < 0)
      changed_.wait(lock, released);
    else
      changed_.wait_for(lock, std::chrono::milliseconds(timeBound(boundMs)), released);
    inside_ = false;
  }
  // Whether a worker reached the gate within `ms` (with the build's margin).
  bool waitEntered(int ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeBound(ms)),
                             [this] { return entered_; });
  }
  // Whether a worker has reached the gate, without waiting.
  bool entered() {
    std::lock_guard<std::mutex> lock(mutex_);
    return entered_;
  }
  // Whether a worker waits at the gate now.
  bool inside() {
    std::lock_guard<std::mutex> lock(mutex_);
    return inside_;
  }
  // Lets the held worker and every later one go on.
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool inside_ = false;
  bool released_ = false;
};
