/*
 * Counts the exchanges under way: the first hold taken pauses the processing thread's pass for
 * page exchanges, and the last one given back resumes it.
 */
#include "moduleExchangeHold.h"

#include <mutex>

#include "ORV_ProcThread.h"
#include "orv_classPtr.h"

namespace {
std::mutex exchangesMutex;
int exchangesRunning = 0;  // exchanges whose hold is not given back yet
}  // namespace

ModuleExchangeHold::ModuleExchangeHold()
    : proc_(Singleton<orv_classPtr>::ptr()->procThread),
      given_(std::make_shared<std::atomic<bool>>(false)) {
  std::lock_guard<std::mutex> lock(exchangesMutex);
  if (++exchangesRunning == 1 && proc_)
    proc_->change_sleepThreadState(PauseHold::PageExchange, true);
}

void ModuleExchangeHold::giveBack() const {
  // Copies share this flag, so only the first call made through any copy lowers the count.
  if (given_->exchange(true)) return;
  std::lock_guard<std::mutex> lock(exchangesMutex);
  if (--exchangesRunning == 0 && proc_)
    proc_->change_sleepThreadState(PauseHold::PageExchange, false);
}
