// A bounded wait for what another process or thread does some time after the call that set
// it off (a simulator logging a frame, a worker ending its pass):
//
//   EXPECT_TRUE(eventually([&] { return sim.requestsSeen(request) >= 1; }));
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "time_bounds.h"

// Polls `done` until it holds or `limitMs` (with the build's margin) have passed; whether it
// holds. The default leaves a machine loaded to three times its cores a minute for what
// takes milliseconds when idle.
inline bool eventually(const std::function<bool()>& done, int limitMs = 60000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeBound(limitMs));
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}
