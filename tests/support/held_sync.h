// A slow flash: each sync of a file whose path starts with `prefix` waits in the writer's
// thread until release() (or, so that a writer in the test's own thread cannot hang it, a
// bound has passed), as a sync on a worn flash may take seconds. It installs fsyncHook: let
// every writer end before it goes.
//
//   HeldSync sync(box.path("/home/ORV/config.conf"));
//   click(save);
//   ASSERT_TRUE(sync.waitEntered());   // the write is at its sync now
//   ...
//   sync.release();
#pragma once

#include <memory>
#include <string>

#include "fsync_hook.h"
#include "hold_gate.h"

class HeldSync {
public:
  explicit HeldSync(const std::string& prefix) : gate_(std::make_shared<HoldGate>()) {
    fsyncHook = [gate = gate_, prefix](int fd) {
      if (fsyncPath(fd).rfind(prefix, 0) == 0) gate->hold(10000);
      return 0;
    };
  }
  ~HeldSync() {
    release();
    fsyncHook = nullptr;
  }
  HeldSync(const HeldSync&) = delete;
  HeldSync& operator=(const HeldSync&) = delete;

  // Whether a sync reached the hook within `ms` (with the build's margin).
  bool waitEntered(int ms = 10000) { return gate_->waitEntered(ms); }
  // Whether a sync has reached the hook, without waiting (for a wait that turns an event
  // loop).
  bool entered() { return gate_->entered(); }
  // Lets the held sync and every later one go on.
  void release() { gate_->release(); }

private:
  std::shared_ptr<HoldGate> gate_;
};
