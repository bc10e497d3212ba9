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

#include <memory>

#include "ORV_ProcScriptedModules.h"
#include "hold_gate.h"

class HeldRound {
public:
  explicit HeldRound(ORV_ProcScriptedModules& modules)
      : modules_(modules), gate_(std::make_shared<HoldGate>()) {
    modules_.setRoundHook([gate = gate_] { gate->hold(600000); });
  }
  ~HeldRound() {
    release();
    modules_.setRoundHook(nullptr);
  }
  HeldRound(const HeldRound&) = delete;
  HeldRound& operator=(const HeldRound&) = delete;

  // Whether a round reached the hook within `ms` (with the build's margin).
  bool waitEntered(int ms = 5000) { return gate_->waitEntered(ms); }
  // Lets the held round and every later one go on.
  void release() { gate_->release(); }

private:
  ORV_ProcScriptedModules& modules_;
  std::shared_ptr<HoldGate> gate_;
};
