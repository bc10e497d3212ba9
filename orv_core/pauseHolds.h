// Who holds a worker thread (the processing thread, the server exchange thread) paused.
// Every party that pauses a worker takes a hold of its own and gives back only that one;
// the worker runs only while no hold remains. So a party that gives back twice, or gives
// back a hold it never took, can never free a pause that another party still relies on
// (a page's wait ending under a firmware job, a page left while remote commands run).
#pragma once

#include <cstdint>
#include <string>

enum class PauseHold : uint8_t {
  // Taken by the start-up; the main window gives them back: the processing thread of a
  // plant never commissioned once it is commissioned, the exchange thread started without
  // a network link at the first common leave (both after the date and time page).
  Uncommissioned,
  NoLink,
  // The main window's page that talks to the modules or changes what the workers read
  // (wizard, HPF and ENERGIE pages, network page, date and time, self-test, USB copy), and
  // that page's wait for the pass in progress.
  Page,
  // A page's exchange with a module, run in a thread of its own: given back when it ends,
  // also after the page was left (one such exchange at a time, under the page's notice).
  PageExchange,
  // The core's jobs: module firmware, program update, the server's shell commands, the
  // configuration reload after a backup download.
  Firmware,
  SystemUpdate,
  RemoteCommands,
  ConfigReload,
  // The service tools' acquisition stop (OnStopAcquisitionNet / OnStartAcquisitionNet).
  NetAcquisition,
  StorageCleanup,
  // A refrigerant's load (a server's setting, the wizard's finish): the pass computes with
  // the property object that the load replaces.
  FluidChange,
  // Restart action 2, until the board reboots; the core's stop of a worker it frees.
  Restart,
  Shutdown,
  // orvcore-cli's "pause" step, and the tests' own.
  Tool,
};

// The owner's name as the journal gives it ("Firmware").
inline const char* pauseHoldName(PauseHold hold) {
  static const char* const names[] = {
      "Uncommissioned", "NoLink",         "Page",    "PageExchange", "Firmware",
      "SystemUpdate",   "RemoteCommands", "ConfigReload", "NetAcquisition",
      "StorageCleanup", "FluidChange",    "Restart", "Shutdown",     "Tool"};
  static_assert(sizeof names / sizeof names[0] == static_cast<unsigned>(PauseHold::Tool) + 1,
                "one name per owner");
  const unsigned index = static_cast<unsigned>(hold);
  return index < sizeof names / sizeof names[0] ? names[index] : "?";
}

// The holds of one worker; its owner guards it with the worker's pause mutex.
class PauseHolds {
public:
  void take(PauseHold hold) { bits_ |= bit(hold); }
  void giveBack(PauseHold hold) { bits_ &= ~bit(hold); }
  void set(PauseHold hold, bool held) { held ? take(hold) : giveBack(hold); }
  bool any() const { return bits_ != 0; }
  bool holds(PauseHold hold) const { return (bits_ & bit(hold)) != 0; }
  // The names of the holds taken, joined by "+" in the order of PauseHold ("" for none).
  std::string names() const {
    std::string joined;
    for (unsigned i = 0; i <= static_cast<unsigned>(PauseHold::Tool); ++i) {
      const PauseHold hold = static_cast<PauseHold>(i);
      if (!holds(hold)) continue;
      if (!joined.empty()) joined += '+';
      joined += pauseHoldName(hold);
    }
    return joined;
  }

private:
  static uint32_t bit(PauseHold hold) { return 1u << static_cast<unsigned>(hold); }
  uint32_t bits_ = 0;
};

// One party's hold on one worker for the time of a scope: the destructor gives it back,
// whatever throws inside, unless keep() let it outlive the scope (a reboot under way).
template <class Worker>
class ScopedPauseHold {
public:
  ScopedPauseHold(Worker* worker, PauseHold hold) : worker_(worker), hold_(hold) {
    if (worker_) worker_->change_sleepThreadState(hold_, true);
  }
  ~ScopedPauseHold() { giveBack(); }
  ScopedPauseHold(const ScopedPauseHold&) = delete;
  ScopedPauseHold& operator=(const ScopedPauseHold&) = delete;

  // Before the scope ends (a wait that failed).
  void giveBack() {
    if (worker_) worker_->change_sleepThreadState(hold_, false);
    worker_ = nullptr;
  }
  void keep() { worker_ = nullptr; }

private:
  Worker* worker_;
  const PauseHold hold_;
};
