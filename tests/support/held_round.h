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
#include <memory>
#include <mutex>

#include "ORV_ProcScriptedModules.h"
#include "time_bounds.h"

class HeldRound {
public:
  // The hook shares its state with this object: a round that took its copy of the hook
  // just before the destructor ran still finds the state there when it comes through.
  explicit HeldRound(ORV_ProcScriptedModules& modules)
      : modules_(modules), state_(std::make_shared<State>()) {
    modules_.setRoundHook([state = state_] {
      std::unique_lock<std::mutex> lock(state->mutex);
      state->entered = true;
      state->changed.notify_all();
      state->changed.wait(lock, [&] { return state->released; });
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
    std::unique_lock<std::mutex> lock(state_->mutex);
    return state_->changed.wait_for(lock, std::chrono::milliseconds(timeBound(ms)),
                                    [this] { return state_->entered; });
  }
  // Lets the held round and every later one go on.
  void release() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->released = true;
    state_->changed.notify_all();
  }

private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
  };
  ORV_ProcScriptedModules& modules_;
  std::shared_ptr<State> state_;
};
