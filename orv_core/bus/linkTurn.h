// The turn of the module bus: one user at a time for the whole of its exchanges.
//
// The link itself has no lock (CComRS485.h), and the pause holds keep only the processing
// pass off the bus. Every user of the bus takes this one turn for the time of its
// exchanges: the processing pass for its bus round and for its HPF send, a page's exchange
// with a module (in the exchange's own thread), and the core's firmware job for the whole
// of its flashing (the flasher is a program of its own on the same port). So a job cannot
// start flashing under a page's send that still retries a silent module, and two pages'
// exchanges never overlap on the line.
//
// The GUI thread never takes the turn: it may have to wait for it.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>

class LinkTurn {
public:
  // Waits for the turn as long as it takes (a page's exchange: its notice shows meanwhile).
  LinkTurn();
  // Waits `bound` at most: owned() is false when the turn was not had by then.
  explicit LinkTurn(std::chrono::milliseconds bound);
  // Waits while `giveUp()` stays false, asking it every few milliseconds: owned() is false
  // when it gave up first (a pass asked to leave the bus).
  explicit LinkTurn(const std::function<bool()>& giveUp);
  ~LinkTurn();
  LinkTurn(const LinkTurn&) = delete;
  LinkTurn& operator=(const LinkTurn&) = delete;

  bool owned() const { return turn_.owns_lock(); }

private:
  std::unique_lock<std::timed_mutex> turn_;
};
