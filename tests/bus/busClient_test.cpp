// What the module clients share, seen through each client: a write of a client's record to
// config.conf holds none of the client's locks across the file's write and sync.
#include "busClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "EnerModul.h"
#include "HpfModul.h"
#include "MesV1Modul.h"
#include "MesV2Modul.h"
#include "fsync_hook.h"
#include "support/module_bench.h"

namespace {

// Runs `write` with its first sync of a file held while `read` runs in a thread of its own,
// as a screen reads while a slow flash syncs: what `read` returned.
int readDuringWrite(const std::function<void()>& write, const std::function<int()>& read) {
  int seen = -1;
  bool first = true;
  fsyncHook = [&](int fd) {
    if (fsyncOfFolder(fd) || !first) return 0;
    first = false;
    std::thread screen([&] { seen = read(); });
    screen.join();
    return 0;
  };
  write();
  fsyncHook = nullptr;
  return seen;
}

const uint8_t kConnected = 1;

}  // namespace

// The screens read the connect states, and a pass the V1 card's configuration, at once while
// the client's record is written and synced: 1, not the value of a lock given up after 2 s.
TEST(ModuleClients, NoClientLockIsHeldAcrossAConfigFileWrite) {
  struct Case {
    const char* what;
    std::function<int()> run;
  } cases[] = {
      {"HPF connect state",
       [] {
         HpfModul hpf(nullptr);
         hpf.setDATA_struct(0, &kConnected);
         return readDuringWrite([&] { hpf.cfg_writeHPF_Config_toFile(); },
                                [&] { return hpf.isHPFconnected(); });
       }},
      {"V2 card connect state",
       [] {
         MesV2Modul card(nullptr);
         card.setDATA_struct(0, &kConnected);
         return readDuringWrite([&] { card.cfg_writeCM_Config_toFile(); },
                                [&] { return static_cast<int>(card.isCMconnected()); });
       }},
      {"ENERGIE connect state",
       [] {
         EnerModul ener(nullptr);
         ener.setDATA_struct(1, 0, &kConnected);
         return readDuringWrite([&] { ener.cfg_writeENER_Config_toFile(1); },
                                [&] { return ener.isENERconnected(1); });
       }},
      {"V1 card configuration",
       [] {
         MesV1Modul card(nullptr);
         return readDuringWrite([&] { card.cfg_writeCMv1_Config_toFile(); }, [&] {
           cmV1_config_t cfg{};
           card.cfg_getCMv1_Config(&cfg);
           return cfg.speed == 2400 ? 1 : 0;
         });
       }},
  };
  for (const Case& c : cases) {
    ModuleBench bench("");
    EXPECT_EQ(c.run(), 1) << c.what;
    EXPECT_NE(bench.configText(), "") << c.what << ": the record was written";
  }
}

// What throws under a client lock (a read, a module's loss) leaves the lock free: another
// thread takes it at once rather than give up after its 2 s.
TEST(ModuleClients, AThrowUnderAClientLockLeavesItFree) {
  ModuleLock lock;
  ModuleWorkQueue work;
  const std::function<void()> underTheLock[] = {
      [&] { readUnderLock(lock, 0, []() -> int { throw std::runtime_error("read"); }); },
      [&] {
        // A reboot the module acknowledged: it goes down under the lock.
        settleQueuedExchange(lock, &work, 'j', QueuedExchange{'l', true, true, true}, "HPF",
                             [] { throw std::runtime_error("module lost"); });
      },
  };
  for (const auto& run : underTheLock) {
    EXPECT_THROW(run(), std::runtime_error);
    int taken = 0;
    std::thread([&] {
      if ((taken = lock.lock())) lock.unlock();
    }).join();
    EXPECT_EQ(taken, 1);
  }
}
