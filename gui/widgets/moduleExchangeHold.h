// A page's exchange with a module runs in a thread of its own while the page holds the
// processing pass off the bus; the technician may leave the page meanwhile, which gives the
// page's hold back. The exchange's own hold keeps the pass off until the exchange ends.
#pragma once

class ORV_ProcThread;

class ModuleExchangeHold {
public:
  // Taken in the GUI thread, as the exchange is handed to its thread.
  ModuleExchangeHold();
  // Given back by the exchange's thread once it is off the bus.
  void giveBack() const;

private:
  ORV_ProcThread* proc_;
};
