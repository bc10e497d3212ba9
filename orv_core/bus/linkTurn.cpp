/*
 * Holds the bus's single process-wide timed mutex for a LinkTurn's life: taken outright, within a
 * bound, or polled until giveUp answers true.
 */
#include "linkTurn.h"

namespace {
// The one bus of the controller.
std::timed_mutex& busTurn() {
  static std::timed_mutex turn;
  return turn;
}
constexpr std::chrono::milliseconds kGiveUpPoll{20};
}  // namespace

LinkTurn::LinkTurn() : turn_(busTurn()) {}

LinkTurn::LinkTurn(std::chrono::milliseconds bound) : turn_(busTurn(), std::defer_lock) {
  turn_.try_lock_for(bound);
}

LinkTurn::LinkTurn(const std::function<bool()>& giveUp) : turn_(busTurn(), std::defer_lock) {
  // Asked every 20 ms; giving up leaves owned() false.
  while (!turn_.try_lock_for(kGiveUpPoll))
    if (giveUp()) return;
}

LinkTurn::~LinkTurn() = default;
