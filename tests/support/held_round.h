// A bus round held on the bus, as a pass waits there on a slow module: every round of the
// scripted module centre stops at its hook until release(). The destructor releases and
// takes the hook away; stop the processing thread before the centre goes.
//
//   HeldRound round(modules);
//   thread->start();
//   ASSERT_TRUE(round.waitEntered());   // a pass is on the bus now
//   ...
//   round.release();
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "ORV_ProcScriptedModules.h"
#include "time_bounds.h"

class HeldRound {
public:
  explicit HeldRound(ORV_ProcScriptedModules& modules) : modules_(modules) {
    modules_.setRoundHook([this] {
      std::unique_lock<std::mutex> lock(mutex_);
      entered_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
    });
  }
  ~HeldRound() {
    release();
    modules_.setRoundHook(nullptr);
  }
  HeldRound(const HeldRound&) = delete;
  HeldRound& operator=(const HeldRound&) = delete;

  // Whether a round reached the hook within `ms` (with the build's margin).
  bool waitEntered(int ms = 5000) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeBound(ms)),
                             [this] { return entered_; });
  }
  // Lets the held round and every later one go on.
  void release() {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

private:
  ORV_ProcScriptedModules& modules_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool released_ = false;
};
