#include "moduleExchangeHold.h"

#include "ORV_ProcThread.h"
#include "orv_classPtr.h"

ModuleExchangeHold::ModuleExchangeHold() : proc_(Singleton<orv_classPtr>::ptr()->procThread) {
  if (proc_) proc_->change_sleepThreadState(PauseHold::PageExchange, true);
}

void ModuleExchangeHold::giveBack() const {
  if (proc_) proc_->change_sleepThreadState(PauseHold::PageExchange, false);
}
