// A page's exchange with a module runs in a thread of its own while the page holds the
// processing pass off the bus; the technician may leave the page meanwhile, which gives the
// page's hold back. The exchange's own hold keeps the pass off until the exchange ends.
//
// Exchanges of two pages may be under way together (one page left during its exchange,
// the next one already sending): the pass's hold is one per owner, so the exchanges count
// themselves and give it back only when the last of them ends. On the bus they take turns:
// each runs under the bus's turn (linkTurn.h), taken in the exchange's thread.
#pragma once

#include <atomic>
#include <memory>

#include "linkTurn.h"
#include "offGuiThread.h"

class ORV_ProcThread;

class ModuleExchangeHold {
public:
  // Taken in the GUI thread, as the exchange is handed to its thread.
  ModuleExchangeHold();
  // Given back by the exchange's thread once it is off the bus; once per exchange, also
  // when the hold was copied into the exchange's work.
  void giveBack() const;

  // Gives `hold` (none when null) back when the exchange's scope ends, also when it threw.
  class GivenBackAtEnd {
  public:
    explicit GivenBackAtEnd(const ModuleExchangeHold* hold) : hold_(hold) {}
    ~GivenBackAtEnd() {
      if (hold_) hold_->giveBack();
    }
    GivenBackAtEnd(const GivenBackAtEnd&) = delete;
    GivenBackAtEnd& operator=(const GivenBackAtEnd&) = delete;

  private:
    const ModuleExchangeHold* hold_;
  };

private:
  ORV_ProcThread* proc_;
  std::shared_ptr<std::atomic<bool>> given_;
};

// Runs a page's exchange with a module as runOffGuiThread does, under a ModuleExchangeHold
// taken now and given back in the exchange's thread as soon as `work` has ended; `work`
// runs on the bus's turn, waited for in that thread.
template <typename Work, typename Done>
void runModuleExchange(QObject* receiver, Work work, Done done) {
  const ModuleExchangeHold hold;
  runOffGuiThread(
      receiver,
      [work, hold]() mutable {
        // The turn goes first, then the hold.
        const ModuleExchangeHold::GivenBackAtEnd end(&hold);
        const LinkTurn turn;
        return work();
      },
      done);
}
