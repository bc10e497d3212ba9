// One turn of a worker's loop (a processing pass, a server check, a module's exchange in a
// bus round) that nothing it throws can end: the worker journals what escaped the turn and
// goes on at its next one. A thread's cancellation, which unwinds as an exception, still
// ends it.
#pragma once

#include <cxxabi.h>

#include <exception>
#include <string>
#include <type_traits>

class WorkerTurns {
public:
  // `worker` names it in the journal ("ORV_ProcThread").
  explicit WorkerTurns(std::string worker) : worker_(std::move(worker)) {}

  // Runs `turn`; false when it threw. An episode of turns that throw is journalled at its
  // first (event 201, the worker, what was thrown, "EXCEPTION"); a turn that ends ends it,
  // unless it returns false: it did none of the work that threw (a pass held, no check due).
  // A cancellation is caught as abi::__forced_unwind, the way libstdc++ gives for it, and
  // thrown on. Its object has no address, which UBSan's null check takes for a reference
  // bound to null: that check is off here.
  template <class Turn>
  __attribute__((no_sanitize("null"))) bool run(Turn&& turn) {
    try {
      if constexpr (std::is_same_v<decltype(turn()), bool>) {
        if (turn()) failing_ = false;
      } else {
        turn();
        failing_ = false;
      }
      return true;
    } catch (abi::__forced_unwind&) {
      throw;
    } catch (const std::exception& e) {
      caught(e.what());
    } catch (...) {
      caught("exception inconnue");
    }
    return false;
  }

private:
  void caught(const char* what);

  const std::string worker_;
  bool failing_ = false;  // each worker runs its turns in its own thread only
};
