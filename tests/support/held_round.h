// A bus user held on the bus until the test lets it go, as one waits there on a slow module.
//
// HoldingGate: the place where it waits. Its state is shared with every copy of its
// function, so that a thread that took the function just before the gate went still finds
// the state there when it comes through.
//
// HeldRound: every round of the scripted module centre stops at a gate until release().
// The destructor releases and takes the hook away; stop the processing thread before the
// centre goes.
//
//   HeldRound round(modules);
//   thread->start();
//   ASSERT_TRUE(round.waitEntered());   // a pass is on the bus now
//   ...
//   round.release();
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "ORV_ProcScriptedModules.h"
#include "time_bounds.h"

class HoldingGate {
public:
  HoldingGate() : state_(std::make_shared<State>()) {}
  ~HoldingGate() { release(); }
  HoldingGate(const HoldingGate&) = delete;
  HoldingGate& operator=(const HoldingGate&) = delete;

  // What the held thread calls: it waits there until release() (at most `limitMs`, with the
  // build's margin, so that a test that fails never hangs).
  std::function<void()> waitHere(int limitMs = 20000) const {
    return [state = state_, limitMs] {
      std::unique_lock<std::mutex> lock(state->mutex);
      state->entered = state->inside = true;
      state->changed.notify_all();
      state->changed.wait_for(lock, std::chrono::milliseconds(timeBound(limitMs)),
                              [&] { return state->released; });
      state->inside = false;
    };
  }
  // Whether a thread reached the gate within `ms` (with the build's margin).
  bool waitEntered(int ms = 5000) {
    std::unique_lock<std::mutex> lock(state_->mutex);
    return state_->changed.wait_for(lock, std::chrono::milliseconds(timeBound(ms)),
                                    [this] { return state_->entered; });
  }
  // Whether a thread waits at the gate now.
  bool inside() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->inside;
  }
  // Lets the held thread and every later one go on.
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
    bool inside = false;
    bool released = false;
  };
  std::shared_ptr<State> state_;
};

class HeldRound {
public:
  explicit HeldRound(ORV_ProcScriptedModules& modules) : modules_(modules) {
    modules_.setRoundHook(gate_.waitHere(600000));
  }
  ~HeldRound() {
    release();
    modules_.setRoundHook(nullptr);
  }
  HeldRound(const HeldRound&) = delete;
  HeldRound& operator=(const HeldRound&) = delete;

  bool waitEntered(int ms = 5000) { return gate_.waitEntered(ms); }
  void release() { gate_.release(); }

private:
  ORV_ProcScriptedModules& modules_;
  HoldingGate gate_;
};
