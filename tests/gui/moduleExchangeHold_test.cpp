#include "moduleExchangeHold.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "ORV_ProcThread.h"
#include "core_device.h"
#include "eventually.h"
#include "held_round.h"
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

namespace {

// A page's exchange that stays on the bus until released, as a send retrying a silent
// module does.
class HeldExchange {
public:
  explicit HeldExchange(QObject* page) : gate_(std::make_shared<HoldGate>()) {
    runModuleExchange(
        page,
        [gate = gate_] {
          gate->hold(600000);
          return 0;
        },
        [](int) {});
  }
  ~HeldExchange() { release(); }
  HeldExchange(const HeldExchange&) = delete;
  HeldExchange& operator=(const HeldExchange&) = delete;

  bool waitEntered(int ms = 5000) { return gate_->waitEntered(ms); }
  bool inside() { return gate_->inside(); }
  void release() { gate_->release(); }

private:
  std::shared_ptr<HoldGate> gate_;
};

}  // namespace

// A second user of the bus asked while a page's exchange is on it: another page's exchange
// and a firmware job wait for its end; a job whose wait runs out starts nothing and
// journals the busy bus. No user is ever on the bus while the first exchange still is.
TEST(ModuleExchangeHold, NoOtherUserGoesOnTheBusDuringAPagesExchange) {
  static int argc = 1;
  static char name[] = "moduleExchangeHold_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  struct Case {
    const char* user;
    int jobWaitMs;  // the firmware job's bound; 0: the user is another page's exchange
    bool refused;
  } cases[] = {
      {"another page's exchange", 0, false},
      {"a firmware job", 60000, false},
      {"a firmware job whose wait runs out", 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    CoreDevice device("CONFIG_SRV_ID=42\n");
    device.core->setFirmwareFinalWait(0);
    if (c.jobWaitMs) device.proc->setPassWaitBound(std::chrono::milliseconds(c.jobWaitMs));
    QObject page;
    HeldExchange first(&page);
    ASSERT_TRUE(first.waitEntered());

    std::atomic<bool> ended{false}, overlapped{false};
    std::unique_ptr<HeldExchange> second;
    std::thread job;
    if (c.jobWaitMs) {
      job = std::thread([&] {
        device.core->OnStartFirmwareUpdate(1);
        overlapped = !device.journalHas("201;FIRMWARE;BUS;;") && first.inside();
        ended = true;
      });
    } else {
      second.reset(new HeldExchange(&page));
    }
    auto secondWent = [&] { return second ? second->inside() : ended.load(); };
    if (c.refused) {
      EXPECT_TRUE(eventually([&] { return ended.load(); }));
      EXPECT_TRUE(device.journalHas("201;FIRMWARE;BUS;;"));
      EXPECT_FALSE(device.proc->heldBy(PauseHold::Firmware));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      EXPECT_FALSE(secondWent()) << "on the bus during the page's exchange";
    }
    first.release();
    if (second) {
      EXPECT_TRUE(second->waitEntered());
      overlapped = first.inside();
      second->release();
    }
    if (job.joinable()) job.join();
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(device.journalHas("201;FIRMWARE;BUS;;"), c.refused);
    EXPECT_TRUE(eventually([] { return offgui::unfinished() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(device.paused(), "-/-");
  }
}
