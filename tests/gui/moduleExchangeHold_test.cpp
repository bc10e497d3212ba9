#include "moduleExchangeHold.h"

#include <gtest/gtest.h>

#include "ORV_ProcThread.h"
#include "orv_classPtr.h"

// Two pages' exchanges that overlap: the pass stays off the bus until the last one ends,
// and an exchange that gives its hold back twice (through a copy) frees nobody else's.
TEST(ModuleExchangeHold, ThePassStaysOffUntilTheLastOverlappingExchangeEnds) {
  ORV_ProcThread proc;  // not started: its holds only
  Singleton<orv_classPtr>::ptr()->procThread = &proc;
  {
    const ModuleExchangeHold first;
    const ModuleExchangeHold second;
    const ModuleExchangeHold firstCopy = first;
    EXPECT_TRUE(proc.heldBy(PauseHold::PageExchange));
    first.giveBack();
    firstCopy.giveBack();
    EXPECT_TRUE(proc.heldBy(PauseHold::PageExchange)) << "the second exchange is still on the bus";
    second.giveBack();
    EXPECT_FALSE(proc.heldBy(PauseHold::PageExchange));
  }
  const ModuleExchangeHold later;
  EXPECT_TRUE(proc.heldBy(PauseHold::PageExchange)) << "a later exchange holds the pass again";
  later.giveBack();
  EXPECT_FALSE(proc.get_sleepThreadState());
  Singleton<orv_classPtr>::ptr()->procThread = nullptr;
}
