#include "orvDatas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "file_size_limit.h"
#include "fsync_hook.h"
#include "lock_holder.h"
#include "orvPlatform.h"
#include "orvServerDefaults.h"
#include "orv_test_sandbox.h"
#include "quiet_store.h"
#include "time_bounds.h"

namespace {

const char kLive[] = "/home/ORV/config.conf";
constexpr int kHeight = 22;       // CONFIG_HEIGHT, mm, default 1500
constexpr int kTankNumber = 24;   // CONFIG_TANK_NUMBER, default 1

std::string fixture(const std::string& name) {
  std::ifstream in(testSourceDir() + "/tests/base/fixtures/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

bool hasLine(const std::string& text, const std::string& line) {
  for (const auto& l : lines(text))
    if (l == line) return true;
  return false;
}

bool hasKey(const std::string& text, const std::string& keyword) {
  for (const auto& l : lines(text))
    if (l.compare(0, keyword.size() + 1, keyword + "=") == 0) return true;
  return false;
}

// Content, modification time and inode of a file: a rewrite changes at least the inode.
struct FileState {
  std::string content;
  struct timespec mtime;
  ino_t inode;
  bool operator==(const FileState& o) const {
    return content == o.content && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec && inode == o.inode;
  }
};
FileState fileState(const TestSandbox& box, const std::string& path) {
  struct stat st {};
  ::stat(box.path(path).c_str(), &st);
  return {box.read(path), st.st_mtim, st.st_ino};
}

using Pairs = std::list<std::pair<std::string, std::string>>;

std::string memoryValue(orvDatas& d, const std::string& keyword, const std::string& section = "General") {
  std::string v = "<missing>";
  d.ORV_FileConfig_ptr()->getVar(keyword, v, section);
  return v;
}

}  // namespace

TEST(ConfigStoreStart, CreatesTheFileWithEveryDefaultInIdOrder) {
  TestSandbox box;
  std::string console;
  auto d = startStore(&console);
  EXPECT_NE(console.find("[orvDatas] Le fichier /home/ORV/config.conf n'existe pas!\n"
                         "[orvDatas] Creation d'un nouveau fichier de CONFIGURATION\n"),
            std::string::npos);
  EXPECT_NE(console.find("====>NC\n"), std::string::npos);

  const std::string text = box.read(kLive);
  std::vector<std::string> expected{"[General]"};
  for (int id = 0; id < ORV_CFG_KEY_COUNT; ++id)
    if (id != 26 && id != 57 && id != 58 && id != 107 && id != 108) expected.push_back(ORV_CFG_TAG[id]);
  std::vector<std::string> got;
  for (const auto& l : lines(text)) got.push_back(l[0] == '[' ? l : l.substr(0, l.find('=')));
  EXPECT_EQ(got, expected);
  EXPECT_EQ(got.size(), 110u);

  for (const char* line :
       {"FLAG_ALARM=1", "CONFIG_DIAMETRE=500", "CONFIG_DIAM_TUBE=38.22", "CONFIG_TANK_TYPE=V",
        "REGLAGE_ALARM_3JOURS=-5", "CONFIG_TEXT_CORR_CAB3M=3.6", "ALARME_NIVEAU_MINI_G_NUIT=50000",
        "CONFIG_MOY_REF_RECALCUL_CTRL=-1", "CONFIG_VERSION_MAJOR=10", "CONFIG_VERSION_MINOR=4",
        "CONFIG_VERSION_RELEASE=5", "CONFIG_FLUID=R404A", "CONFIG_DM9000_VER=DM9000-X",
        "CONFIG_KERNEL_VER=2.6.35.3-orv-host", "ALARME_TEMPORISATION=20",
        "ALARME_TEMPORISATION_NUIT=30", "CONFIG_STFP_IP=127.0.0.1"})
    EXPECT_TRUE(hasLine(text, line)) << line;

  // Whole-text keys answer their default without being inserted.
  FileState before = fileState(box, kLive);
  EXPECT_EQ(d->getCFG_struct(26).stringValue, "1 5/8");
  EXPECT_EQ(d->getCFG_struct(107).stringValue, "Nom_du_ORV");
  EXPECT_EQ(memoryValue(*d, "CONFIG_COLUMN_TYPE"), "<missing>");
  EXPECT_TRUE(fileState(box, kLive) == before);
}

TEST(ConfigStoreStart, AnEmptyLiveFileAtFirstStartIsCreatedToo) {
  TestSandbox box;
  box.write(kLive, "");
  auto d = startStore();
  EXPECT_EQ(lines(box.read(kLive)).size(), 110u);
}

TEST(ConfigStoreStart, ACo2PlantWithNeitherCycleRunsTranscritical) {
  TestSandbox box;
  struct Case {
    const char* file;
    const char* sub;
    const char* trans;
  } cases[] = {
      {"[General]\nCONFIG_FLUID=CO2\nCONFIG_SUBCRITIQUE=0\nCONFIG_TRANSCRITIQUE=0\n", "0", "1"},
      {"[General]\nCONFIG_FLUID=CO2\nCONFIG_SUBCRITIQUE=1\nCONFIG_TRANSCRITIQUE=0\n", "1", "0"},
      {"[General]\nCONFIG_FLUID=R404A\nCONFIG_SUBCRITIQUE=0\nCONFIG_TRANSCRITIQUE=0\n", "0", "0"},
      // CO2 under its older name is the same plant; a blend named after CO2 is none.
      {"[General]\nCONFIG_FLUID=R744\nCONFIG_SUBCRITIQUE=0\nCONFIG_TRANSCRITIQUE=0\n", "0", "1"},
      {"[General]\nCONFIG_FLUID=NV-CO2R134\nCONFIG_SUBCRITIQUE=0\nCONFIG_TRANSCRITIQUE=0\n", "0",
       "0"},
  };
  for (const auto& c : cases) {
    box.write(kLive, c.file);
    auto d = startStore();
    const std::string text = box.read(kLive);
    EXPECT_TRUE(hasLine(text, std::string("CONFIG_SUBCRITIQUE=") + c.sub)) << c.file;
    EXPECT_TRUE(hasLine(text, std::string("CONFIG_TRANSCRITIQUE=") + c.trans)) << c.file;
  }
}

TEST(ConfigStoreStart, CopiesTheAlarmStateIntoTheRecord) {
  TestSandbox box;
  box.write(kLive,
            "[General]\nFLAG_ALARM=2\nFLAG_ALARM_CAPTEUR=31\nMOYENNE_REFERENCE=12.5\n"
            "ANCIEN_PENTE=-3.25\n");
  auto d = startStore();
  EXPECT_EQ(d->getMES_struct(511).intValue, 2);
  EXPECT_EQ(d->getMES_struct(512).intValue, 2);
  EXPECT_EQ(d->getMES_struct(510).intValue, 31);
  EXPECT_FLOAT_EQ(d->getMES_struct(518).floatValue, 12.5f);
  EXPECT_FLOAT_EQ(d->getMES_struct(516).floatValue, -3.25f);
}

TEST(ConfigStoreKeys, ReadsEachKeyByItsRule) {
  TestSandbox box;
  box.write(kLive,
            "[General]\nALARME_TEMPORISATION=120\nALARME_TEMPORISATION_NUIT=45\nCONFIG_DHCP=1\n"
            "CONFIG_FLUID=R404A extra\nCONFIG_COLUMN_TYPE=1 5/8\nz5_CONFIG_HPF_H=7\n"
            "CONFIG_TANK_TYPE= H\n");
  auto d = startStore();
  EXPECT_EQ(d->getCFG_struct(35).intValue, 90);
  EXPECT_TRUE(hasLine(box.read(kLive), "ALARME_TEMPORISATION=120"));
  EXPECT_EQ(d->getCFG_struct(76).intValue, 45);
  cfg_value_t dhcp = d->getCFG_struct(80);
  EXPECT_EQ(dhcp.charValue, 1);
  EXPECT_EQ(dhcp.intValue, 0);
  EXPECT_EQ(d->getCFG_struct(27).stringValue, "R404A");
  EXPECT_EQ(d->getCFG_struct(26).stringValue, "1 5/8");
  EXPECT_EQ(d->getCFG_struct(57).intValue, 0);
  EXPECT_EQ(d->getCFG_struct(23).charValue, 'H');
  EXPECT_FLOAT_EQ(d->getCFG_struct(21).floatValue, 38.22f);
  EXPECT_EQ(memoryValue(*d, "CONFIG_DIAM_TUBE"), "38.22");  // inserted in memory only
  EXPECT_FALSE(hasKey(box.read(kLive), "CONFIG_DIAM_TUBE"));
  EXPECT_EQ(d->getCFG_struct(29).stringValue, "2.6.35.3-orv-host");
  for (int id : {-1, 108, 114, 203}) {
    cfg_value_t v = d->getCFG_struct(id);
    EXPECT_EQ(v.charValue, 0);
    EXPECT_EQ(v.intValue, 0);
    EXPECT_EQ(v.floatValue, 0.0f);
    EXPECT_EQ(v.stringValue, "");
  }
}

// An integer key reads the number its whole value holds: "1e3" is a receiver of 1000 mm,
// not 1 mm. A value that is not wholly a number reads as the default, with one console
// trace however often it is read; a key file is judged on the number the store reads.
TEST(ConfigStoreKeys, IntegerKeysReadTheNumberOfTheirWholeValue) {
  struct Case {
    const char* text;
    int read;
    bool traced;
  } cases[] = {{"1e3", 1000, false},    {"800.000000", 800, false}, {" 1200 ", 1200, false},
               {"1600.7", 1600, false}, {"12abc", 1500, true},     {"0x10", 1500, true},
               {"1e10", 1500, true},    {"", 1500, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TestSandbox box;
    const std::string general = std::string("[General]\nCONFIG_SRV_ID=5\nCONFIG_HEIGHT=") + c.text + "\n";
    box.write(kLive, general);
    std::string console;
    auto d = startStore(&console);
    testing::internal::CaptureStdout();
    EXPECT_EQ(d->getCFG_struct(kHeight).intValue, c.read);
    EXPECT_EQ(d->getCFG_struct(kHeight).intValue, c.read);
    console += testing::internal::GetCapturedStdout();
    const std::string trace = std::string("CONFIG_HEIGHT=") + c.text + " n'est pas un nombre";
    size_t traces = 0;
    for (size_t at = console.find(trace); at != std::string::npos; at = console.find(trace, at + 1))
      ++traces;
    EXPECT_EQ(traces, c.traced ? 1u : 0u) << console;
    // The USB key's check takes the same reading: a number within the wizard's range goes in.
    box.write("/mnt/usb/config.conf", general);
    EXPECT_EQ(orvDatas::keyConfigRefusal("/mnt/usb/config.conf").empty(), !c.traced);
  }
}

TEST(ConfigStoreKeys, LoadCapsTheDelaysInMemoryAndInsertsMissingOnesEmpty) {
  TestSandbox box;
  box.write(kLive, "[General]\nALARME_TEMPORISATION_NUIT=150\n");
  auto d = startStore();
  EXPECT_EQ(memoryValue(*d, "ALARME_TEMPORISATION_NUIT"), "90");
  EXPECT_EQ(memoryValue(*d, "ALARME_TEMPORISATION"), "");
  EXPECT_EQ(d->getCFG_struct(35).intValue, 20);
  EXPECT_EQ(box.read(kLive), "[General]\nALARME_TEMPORISATION_NUIT=150\n");
  // The next rewrite carries them, the empty one in a form that reads back.
  ASSERT_EQ(d->writeAllToConfigFile(), 1);
  EXPECT_TRUE(hasLine(box.read(kLive), "ALARME_TEMPORISATION=\"\""));
  auto again = startStore();
  EXPECT_EQ(again->getCFG_struct(76).intValue, 90);
}

TEST(ConfigStoreKeys, WritesByTypeAndOnlyWhenTheTextChanged) {
  TestSandbox box;
  auto d = startStore();
  float f = 3.6f;
  char c = 'H';
  int i = -7;
  const char* name = "ORV du quai";
  struct Case {
    int id;
    const void* value;
    const char* line;
  } cases[] = {
      {65, &f, "CONFIG_TEXT_CORR_CAB3M=3.600000"},
      {23, &c, "CONFIG_TANK_TYPE=H"},
      {51, &i, "CONFIG_CONSIGNE_BP=-7"},
      {107, name, "CONFIG_ORV_NAME=\"ORV du quai\""},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(d->setCFG_struct(k.id, k.value), 1);
    EXPECT_TRUE(hasLine(box.read(kLive), k.line)) << k.line;
  }
  EXPECT_FLOAT_EQ(d->getCFG_struct(65).floatValue, 3.6f);
  EXPECT_EQ(d->getCFG_struct(107).stringValue, "ORV du quai");

  FileState before = fileState(box, kLive);
  EXPECT_EQ(d->setCFG_struct(27, "R404A"), 1);
  EXPECT_EQ(d->setCFG_struct(65, &f), 1);
  EXPECT_EQ(d->writeToConfigFile("CONFIG_FLUID", "R404A", "General", true), 0);
  EXPECT_TRUE(fileState(box, kLive) == before);

  EXPECT_EQ(d->setCFG_struct(150, &i), 1);  // module keys are not the store's
  EXPECT_TRUE(fileState(box, kLive) == before);
  EXPECT_NE(d->writeToConfigFile("z0_HPF_X", "1", "Module_HPF", false), 0);
  EXPECT_TRUE(fileState(box, kLive) == before);
  EXPECT_EQ(d->writeAllToConfigFile(), 1);
  EXPECT_NE(box.read(kLive).find("[Module_HPF]\nz0_HPF_X=1\n"), std::string::npos);
}

TEST(ConfigStoreKeys, KeywordToId) {
  struct Case {
    const char* keyword;
    int id;
  } cases[] = {{"CONFIG_FLUID", 27}, {"config_fluid", -1}, {"FLAG_PREM_DEMARRAGE", 0},
               {"CONFIG_TARE_DATE", 113}, {"", -1}, {"CONFIG_FLUID ", -1}};
  for (const auto& c : cases) EXPECT_EQ(orvDatas::getCFG_ID_fromKeyString(c.keyword), c.id) << c.keyword;
}

TEST(ConfigStoreFailures, AFailedWriteOrALockTimeoutIsNoSuccess) {
  TestSandbox box;
  auto d = startStore();
  int v = 3;
  box.remove("/home/ORV");  // the folder is gone
  testing::internal::CaptureStdout();
  EXPECT_EQ(d->setCFG_struct(13, &v), 0);
  EXPECT_EQ(d->writeAllToConfigFile(), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(d->getCFG_struct(13).intValue, 1);  // as the file last written holds it
  box.mkdirs("/home/ORV");

  // Another thread holds a lock past the 2-second wait.
  for (int which = 0; which < 2; ++which) {
    std::atomic<bool> held{false}, release{false};
    std::thread holder([&] {
      which == 0 ? d->lock_ORVconfig() : d->lock_FILEconfig();
      held = true;
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      which == 0 ? d->unlock_ORVconfig() : d->unlock_FILEconfig();
    });
    while (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    testing::internal::CaptureStdout();
    v = 4 + which;
    EXPECT_EQ(d->setCFG_struct(13, &v), 0) << which;
    EXPECT_EQ(d->writeAllToConfigFile(), 0) << which;
    if (which == 0) {
      EXPECT_EQ(d->getCFG_struct(13).intValue, 0);  // the all-zero record
    }
    testing::internal::GetCapturedStdout();
    release = true;
    holder.join();
  }
  EXPECT_EQ(d->getCFG_struct(13).intValue, 1);  // neither write reached the file
}

// A throw anywhere inside a store's writer (its n-th platform call throws, for every n until
// the writer ends short of it) leaves both locks free for the next writer and reader.
TEST(ConfigStoreFailures, AThrowInsideAWriterLeavesTheLocksFree) {
  TestSandbox box;
  auto d = startStore();
  const std::list<std::pair<int, std::string>> settings{{13, "7"}, {14, "8"}};
  struct Writer {
    const char* name;
    std::function<void()> write;
  } writers[] = {
      {"key", [&] { int v = 6; d->setCFG_struct(13, &v); }},
      {"set", [&] { d->setCFG_set(settings); }},
      {"whole file", [&] { d->writeAllToConfigFile(); }},
      {"reload", [&] { d->readORVconfigFile(d->configFilePath()); }},
  };
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.name);
    long n = 1;
    for (;; ++n) {
      orv::throwAtCall(n);
      bool threw = false;
      testing::internal::CaptureStdout();
      try {
        writer.write();
      } catch (const std::runtime_error&) {
        threw = true;
      }
      testing::internal::GetCapturedStdout();
      orv::throwAtCall(0);
      if (!threw) break;
      // Another thread: the file lock is recursive for its holder.
      int keys = 0, file = 0;
      std::thread([&] {
        if ((file = d->lock_FILEconfig())) d->unlock_FILEconfig();
        if ((keys = d->lock_ORVconfig())) d->unlock_ORVconfig();
      }).join();
      EXPECT_EQ(file, 1) << "throw at call " << n;
      EXPECT_EQ(keys, 1) << "throw at call " << n;
      ASSERT_LT(n, 1000);
    }
    EXPECT_GT(n, 1);
  }
}

// A key write that fails, its file not written or a lock not obtained, leaves memory as the
// file holds it: a later save of another key does not write the refused value, and the same
// write tried again is made.
TEST(ConfigStoreFailures, AKeyWriteThatFailsLeavesMemoryAsTheFileHoldsIt) {
  constexpr int kLockId = 44;  // z1_VERROU_ORV, 0 when missing
  enum Fault { kFullFlash, kKeyLock, kFileLock };
  for (Fault fault : {kFullFlash, kKeyLock, kFileLock}) {
    SCOPED_TRACE(fault);
    TestSandbox box;
    box.write(kLive, "[General]\nCONFIG_SRV_ID=12\n");
    auto d = startStore();
    const int locked = 4242;
    testing::internal::CaptureStdout();
    int stored = -1;
    if (fault == kFullFlash) {
      FileSizeLimit fullFlash(100);
      stored = d->setCFG_struct(kLockId, &locked);
    } else {
      LockHeldElsewhere held(
          [&] { return (fault == kKeyLock ? d->lock_ORVconfig() : d->lock_FILEconfig()) == 1; },
          [&] { fault == kKeyLock ? d->unlock_ORVconfig() : d->unlock_FILEconfig(); });
      stored = d->setCFG_struct(kLockId, &locked);
    }
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(stored, 0) << console;
    EXPECT_EQ(d->getCFG_struct(kLockId).intValue, 0);
    const int alarm = 2;
    ASSERT_EQ(d->setCFG_struct(CFG_FLAG_ALARM, &alarm), 1);
    EXPECT_FALSE(hasLine(box.read(kLive), "z1_VERROU_ORV=4242"));
    EXPECT_EQ(d->setCFG_struct(kLockId, &locked), 1);
    EXPECT_TRUE(hasLine(box.read(kLive), "z1_VERROU_ORV=4242"));
    EXPECT_EQ(d->getCFG_struct(kLockId).intValue, locked);
  }
}

// A change is written with the file lock alone: a reader during a slow write gets the
// settings in force without waiting (a wait past 2 s would give it the all-zero record),
// then the new ones, whole.
// Once the new file is renamed into place it is the one in force, also when its folder
// could not be synced: memory agrees with it (the set is told as in force, not confirmed), and the
// next save of any key writes it again, never the old setting back.
TEST(ConfigStoreFailures, AFileInPlaceWhoseFolderWasNotSyncedIsInForceInMemoryToo) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_HEIGHT=1500\nCONFIG_TANK_NUMBER=1\n");
  auto d = startStore();
  fsyncHook = [](int fd) { return fsyncOfFolder(fd) ? EIO : 0; };
  testing::internal::CaptureStdout();
  const int stored = d->setCFG_set({{kHeight, "1600"}});
  std::list<std::pair<std::string, std::string>> pairs{{"CONFIG_TANK_NUMBER", "2"}}, applied;
  d->dispatchNetCFG_List(pairs, &applied);
  const int id = 77;
  const int keyStored = d->setCFG_struct(CFG_SRV_ID, &id);
  hp_global_config_t hpf{};
  d->readHPF_Config_fromFile(&hpf);
  hpf.ventilPowerKw[0] = 9;
  const int moduleStored = d->writeHPF_Config_toFile(&hpf);
  const std::string console = testing::internal::GetCapturedStdout();
  fsyncHook = nullptr;
  EXPECT_EQ(stored, 2) << "in force, not confirmed";
  EXPECT_EQ(keyStored, 2) << "in force, not confirmed";
  EXPECT_EQ(moduleStored, 1) << "a module section in force is stored";
  EXPECT_NE(console.find("ecrit, dossier non synchronise"), std::string::npos) << console;
  EXPECT_EQ(applied, pairs) << "in force in the file and in memory";
  EXPECT_EQ(d->getCFG_struct(kHeight).intValue, 1600);
  EXPECT_EQ(d->getCFG_struct(kTankNumber).intValue, 2);
  EXPECT_EQ(d->getCFG_struct(CFG_SRV_ID).intValue, 77);
  const int alarm = 1;
  ASSERT_EQ(d->setCFG_struct(CFG_FLAG_ALARM, &alarm), 1);
  EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_HEIGHT=1600"));
  EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_TANK_NUMBER=2"));
  EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_SRV_ID=77"));
  EXPECT_TRUE(hasLine(box.read(kLive), "z0_HPF_CONFIG_V_MP_Kw_0=9"));
}

namespace {

// Waits until `done` holds, at most `bound`.
void waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds bound = timeBound(std::chrono::milliseconds(60000))) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (!done() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Holds the first sync of a file's data (a folder's goes through) until `release`, at most
// a minute, as a slow flash would: `held` says that a write waits there.
void holdFirstFileSync(std::atomic<bool>& held, const std::atomic<bool>& release) {
  fsyncHook = [&](int fd) {
    if (fsyncOfFolder(fd) || held.exchange(true)) return 0;
    waitUntil([&] { return release.load(); });
    return 0;
  };
}

}  // namespace

// A key that the set adds, read meanwhile, reads as its default (which the read puts in
// memory); the set's value then takes its place there too, and the next save keeps it.
TEST(ConfigStoreConcurrency, ReadersGetTheSettingsInForceWhileTheFileIsWritten) {
  for (const char* tankLine : {"CONFIG_TANK_NUMBER=1\n", ""}) {
    SCOPED_TRACE(*tankLine ? "stored tank number" : "no tank number stored");
    TestSandbox box;
    box.write(kLive, std::string("[General]\nCONFIG_HEIGHT=1500\n") + tankLine);
    auto d = startStore();
    std::atomic<bool> writing{false}, read{false};
    holdFirstFileSync(writing, read);
    int stored = -1;
    std::thread writer([&] { stored = d->setCFG_set({{kHeight, "1600"}, {kTankNumber, "2"}}); });
    waitUntil([&] { return writing.load(); });
    testing::internal::CaptureStdout();
    const int height = d->getCFG_struct(kHeight).intValue;
    const int tanks = d->getCFG_struct(kTankNumber).intValue;
    const std::string console = testing::internal::GetCapturedStdout();
    read = true;
    writer.join();
    fsyncHook = nullptr;
    EXPECT_EQ(height, 1500) << console;
    EXPECT_EQ(tanks, 1);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(d->getCFG_struct(kHeight).intValue, 1600);
    EXPECT_EQ(d->getCFG_struct(kTankNumber).intValue, 2);
    EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_HEIGHT=1600"));
    EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_TANK_NUMBER=2"));
    const int alarm = 2;
    ASSERT_EQ(d->setCFG_struct(CFG_FLAG_ALARM, &alarm), 1);
    EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_TANK_NUMBER=2"));
  }
}

// A key writer that changes a key of the set while the file is written comes later: it
// waits for the set to be in place, then writes its value, which memory takes with the
// file, never the set's value back over it. Until then memory holds what the file holds.
TEST(ConfigStoreConcurrency, AKeyChangedWhileTheSetIsWrittenKeepsTheLaterValue) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_HEIGHT=1500\nCONFIG_TANK_NUMBER=1\n");
  auto d = startStore();
  std::atomic<bool> writing{false}, release{false};
  holdFirstFileSync(writing, release);
  testing::internal::CaptureStdout();
  int stored = -1, keyStored = -1;
  std::thread set([&] { stored = d->setCFG_set({{kHeight, "1600"}, {kTankNumber, "2"}}); });
  waitUntil([&] { return writing.load(); });
  std::thread key([&] {
    const int height = 1700;
    keyStored = d->setCFG_struct(kHeight, &height);
  });
  // Long enough for a key write that does not wait for the set to reach memory, shorter
  // than the 2 s the key write waits for the set.
  waitUntil([&] { return d->getCFG_struct(kHeight).intValue == 1700; },
            std::chrono::milliseconds(300));
  const int heightMeanwhile = d->getCFG_struct(kHeight).intValue;
  release = true;
  set.join();
  key.join();
  fsyncHook = nullptr;
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(heightMeanwhile, 1500);
  EXPECT_EQ(stored, 1) << console;
  EXPECT_EQ(keyStored, 1) << console;
  EXPECT_EQ(d->getCFG_struct(kHeight).intValue, 1700);
  EXPECT_EQ(d->getCFG_struct(kTankNumber).intValue, 2);
  EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_HEIGHT=1700"));
  EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_TANK_NUMBER=2"));
}

// The set takes its entries into memory under the key lock: a reader that holds it sees the
// settings in force until it lets go, also once the new file is in place, and the set write
// keeps the file lock until it has taken them.
TEST(ConfigStoreConcurrency, TheSetTakesItsEntriesIntoMemoryUnderTheKeyLock) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_HEIGHT=1500\n");
  auto d = startStore();
  std::atomic<bool> inPlace{false}, keysHeld{false};
  // The folder is synced once the new file has been renamed into place.
  fsyncHook = [&](int fd) {
    if (fsyncOfFolder(fd) && !inPlace.exchange(true)) waitUntil([&] { return keysHeld.load(); });
    return 0;
  };
  int stored = -1;
  std::thread writer([&] { stored = d->setCFG_set({{kHeight, "1600"}}); });
  waitUntil([&] { return inPlace.load(); });
  const int keysTaken = d->lock_ORVconfig();
  keysHeld = true;
  testing::internal::CaptureStdout();
  // Waits its 2 s and gives up while the set write waits for the keys.
  const int fileTaken = d->lock_FILEconfig();
  if (fileTaken) d->unlock_FILEconfig();
  std::string seen = "<missing>";
  d->ORV_FileConfig_ptr()->getVar("CONFIG_HEIGHT", seen, "General");
  if (keysTaken) d->unlock_ORVconfig();
  writer.join();
  const std::string console = testing::internal::GetCapturedStdout();
  fsyncHook = nullptr;
  ASSERT_EQ(keysTaken, 1);
  EXPECT_EQ(fileTaken, 0) << "the set write let go of the file before taking its entries";
  EXPECT_EQ(seen, "1500");
  EXPECT_EQ(stored, 1) << console;
  EXPECT_EQ(d->getCFG_struct(kHeight).intValue, 1600);
  EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_HEIGHT=1600"));
}

// A configuration read from a USB key while a received network set is written is the next
// writer: it waits for the set to be in place and then goes in, or gives up when that takes
// longer than its lock's wait; never does it leave a mix of the two sets. Each one reports
// what is in force after it, which memory holds and the next save writes.
TEST(ConfigStoreConcurrency, AKeyReadWhileAReceivedSetIsWrittenEndsOnOneWholeSet) {
  const std::string general =
      "[General]\nCONFIG_SRV_ID=3\nCONFIG_IFACE=eth0\nCONFIG_DHCP=0\nCONFIG_IP=192.168.1.48\n"
      "CONFIG_MASK=255.255.255.0\n";
  const std::vector<std::string> received{"10.0.0.7", "255.255.255.0", "10.0.0.1"},
      onKey{"192.168.1.48", "255.255.255.0", "192.168.1.254"};
  const int ids[] = {CFG_IP, CFG_MASK, CFG_GW};
  // The key is read while the set waits at its sync, or from another thread that the sync,
  // released, lets through.
  for (bool readWaits : {false, true}) {
    SCOPED_TRACE(readWaits ? "the read waits for the set" : "the read gives up");
    TestSandbox box;
    box.write(kLive, general + "CONFIG_GW=192.168.1.1\n");
    box.write("/mnt/usb/config.conf", general + "CONFIG_GW=192.168.1.254\n");
    auto d = startStore();
    std::atomic<bool> writing{false}, release{false};
    holdFirstFileSync(writing, release);
    testing::internal::CaptureStdout();
    Pairs pairs{{"CONFIG_IP", received[0]}, {"CONFIG_MASK", received[1]}, {"CONFIG_GW", received[2]}},
        applied;
    std::thread dispatch([&] { d->dispatchNetCFG_List(pairs, &applied); });
    waitUntil([&] { return writing.load(); });
    std::atomic<int> read{-1};
    std::thread reader;
    if (readWaits) {
      reader = std::thread([&] { read = d->readORVconfigFile("/mnt/usb/config.conf"); });
      // Long enough for a read that does not wait for the set, shorter than the 2 s it waits.
      waitUntil([&] { return read.load() >= 0; }, std::chrono::milliseconds(300));
    } else {
      read = d->readORVconfigFile("/mnt/usb/config.conf");
    }
    release = true;
    dispatch.join();
    if (reader.joinable()) reader.join();
    fsyncHook = nullptr;
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(applied, pairs) << console;
    const std::vector<std::string>& inForce = read == 1 ? onKey : received;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(d->getCFG_struct(ids[i]).stringValue, inForce[i]) << ORV_CFG_TAG[ids[i]] << "\n" << console;
    const int alarm = 2;
    ASSERT_EQ(d->setCFG_struct(CFG_FLAG_ALARM, &alarm), 1);
    const std::string text = box.read(kLive);
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(hasLine(text, std::string(ORV_CFG_TAG[ids[i]]) + "=" + inForce[i])) << text;
  }
}

// Whenever a writer gives the file lock back after writing config.conf, memory holds what
// the file holds: a reader taking the lock there, as a busy worker would, never sees the
// old value of a setting the file already has.
TEST(ConfigStoreConcurrency, MemoryHoldsTheWrittenFileWhenTheFileLockIsGivenBack) {
  struct Case {
    const char* what;
    std::function<int(orvDatas&)> write;
  } cases[] = {
      {"set write", [](orvDatas& d) { return d.setCFG_set({{kHeight, "1600"}}); }},
      {"key write",
       [](orvDatas& d) {
         const int height = 1600;
         return d.setCFG_struct(kHeight, &height);
       }},
      {"module section write",
       [](orvDatas& d) {
         hp_global_config_t hpf{};
         d.readHPF_Config_fromFile(&hpf);
         hpf.ventilPowerKw[0] = 1600;
         return d.writeHPF_Config_toFile(&hpf);
       }},
      {"key file read", [](orvDatas& d) { return d.readORVconfigFile("/mnt/usb/config.conf"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    box.write(kLive, "[General]\nCONFIG_SRV_ID=3\nCONFIG_HEIGHT=1500\n");
    box.write("/mnt/usb/config.conf", "[General]\nCONFIG_SRV_ID=3\nCONFIG_HEIGHT=1600\n");
    auto d = startStore();
    std::vector<std::string> seen;  // memory against the file at each give-back
    d->configWrittenHook = [&] {
      if (!d->lock_FILEconfig()) return seen.push_back("file lock not obtained");
      orv_configFile file(kLive);
      std::string inMemory = "<missing>";
      if (d->lock_ORVconfig()) {
        inMemory = d->ORV_FileConfig_ptr()->fileText();
        d->unlock_ORVconfig();
      }
      seen.push_back(inMemory == file.fileText() ? "" : "memory:\n" + inMemory);
      d->unlock_FILEconfig();
    };
    testing::internal::CaptureStdout();
    const int rc = c.write(*d);
    const std::string console = testing::internal::GetCapturedStdout();
    d->configWrittenHook = nullptr;
    EXPECT_EQ(rc, 1) << console;
    ASSERT_FALSE(seen.empty()) << "the file was not written";
    for (const std::string& mismatch : seen) EXPECT_EQ(mismatch, "") << box.read(kLive);
  }
}

// A reload puts the file's settings in place of memory's in one step: readers meanwhile get
// them, never a default of a section half replaced.
TEST(ConfigStoreConcurrency, ReadersNeverSeeASectionHalfReloaded) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_SRV_ID=3\nCONFIG_HEIGHT=1800\n");
  auto d = startStore();
  std::atomic<bool> done{false};
  std::atomic<int> reads{0}, wrong{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t)
    readers.emplace_back([&] {
      while (!done) {
        if (d->getCFG_struct(kHeight).intValue != 1800) ++wrong;
        ++reads;
      }
    });
  testing::internal::CaptureStdout();
  int loaded = 0;
  for (int n = 0; n < 2000; ++n) loaded += d->readORVconfigFile(kLive);
  testing::internal::GetCapturedStdout();
  done = true;
  for (auto& r : readers) r.join();
  EXPECT_EQ(loaded, 2000);
  EXPECT_EQ(wrong, 0) << "of " << reads << " reads";
}

TEST(ConfigStoreConcurrency, EditsFromSeveralThreadsKeepTheFileWhole) {
  TestSandbox box;
  auto d = startStore();
  testing::internal::CaptureStdout();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int n = 0; n < 20; ++n) {
        int value = t * 1000 + n;
        d->setCFG_struct(t, &value);
        d->getCFG_struct((t + 1) % 4);
        std::list<std::pair<std::string, std::string>> pairs{
            {"z0_HPF_CONFIG_V_MP_Kw_" + std::to_string(t), std::to_string(n)}};
        d->dispatchNetCFG_List(pairs);
      }
    });
  }
  for (auto& th : threads) th.join();
  testing::internal::GetCapturedStdout();
  orv_configFile back(kLive);
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(back.get<int>(ORV_CFG_TAG[t], -1, "General"), t * 1000 + 19);
    EXPECT_EQ(back.get<int>("z0_HPF_CONFIG_V_MP_Kw_" + std::to_string(t), -1, "Module_HPF"), 19);
  }
}

TEST(ConfigStoreMigration, Version9FileIsMigratedAndWrittenAtOnce) {
  TestSandbox box;
  box.write(kLive, fixture("config_v9.conf"));
  auto d = startStore();
  const std::string text = box.read(kLive);
  for (const char* gone : {"CONFIG_IP_VPN", "CONFIG_MIN_PRESSION2", "z2_CM_TYPE", "z6_ENER_puissance",
                           "ALARME_HEURE_DEBUT_NUIT", "CONFIG_MESV1_CABLE_DEG_PT100_0",
                           "z0_HPF-CONFIG_TES",
                           "ALARME_TEMPORISATION"})  // inserted after the write, in memory only
    EXPECT_FALSE(hasKey(text, gone)) << gone;
  for (std::string line :
       {std::string("CONFIG_TEXT_CORR_CAB3M=3.1"), std::string("CONFIG_HP_PRESSURE_CALIB=0.2"),
        std::string("CONFIG_STFP_IP=") + ORV_VPN_SITES[2].address,
        std::string("CONFIG_NOM_CLIENT_DU_SITE=Nom_du_client_sur_site"),
        std::string("CONFIG_TARE_DATE=NC"), std::string("CONFIG_VERSION_MAJOR=9")})
    EXPECT_TRUE(hasLine(text, line)) << line;
  EXPECT_EQ(text.substr(text.size() - 13), "[Module_HPF]\n");
}

TEST(ConfigStoreMigration, Version9VpnSiteNumberGivesTheServerAddress) {
  TestSandbox box;
  struct Case {
    const char* vpn;
    std::string server;
  } cases[] = {
      {"1", ORV_VPN_SITES[1].address}, {"0", ORV_DEFAULT_SFTP_SERVER},
      {"0.0.0.0", ORV_DEFAULT_SFTP_SERVER}, {"\"\"", ORV_DEFAULT_SFTP_SERVER},
      {"9.9.9.9", "127.0.0.5"},  // any other text leaves the address as it was
  };
  for (const auto& c : cases) {
    std::string file = fixture("config_v9.conf");
    file.replace(file.find("CONFIG_IP_VPN=2"), 15,
                 std::string("CONFIG_IP_VPN=") + c.vpn + "\nCONFIG_STFP_IP=127.0.0.5");
    box.write(kLive, file);
    auto d = startStore();
    EXPECT_EQ(d->getSFTP_ip(), c.server) << c.vpn;
    EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_STFP_IP=" + c.server)) << c.vpn;
  }
}

TEST(ConfigStoreMigration, Version10_1UpToRelease11TakesTheVpnAddress) {
  TestSandbox box;
  box.write(kLive, fixture("config_10_1_11.conf"));
  auto d = startStore();
  const std::string text = box.read(kLive);
  EXPECT_TRUE(hasLine(text, "CONFIG_STFP_IP=10.1.2.3"));
  EXPECT_FALSE(hasKey(text, "CONFIG_IP_VPN"));
  EXPECT_FALSE(hasKey(text, "FLAG_STFP_IP_ROTATE"));
  EXPECT_TRUE(hasLine(text, "CONFIG_NOM_CLIENT_DU_SITE=Nom_du_client_sur_site"));
  EXPECT_TRUE(hasLine(text, "CONFIG_TARE_DATE=12/03/2015_10:20:00"));

  box.write(kLive, fixture("config_10_1_12.conf"));
  FileState before = fileState(box, kLive);
  auto later = startStore();
  EXPECT_TRUE(fileState(box, kLive) == before);
  EXPECT_EQ(later->getSFTP_ip(), "127.0.0.1");
}

TEST(ConfigStoreReload, AMissingOrEmptyOtherFileNeverReplacesTheSettings) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_FLUID=R407F\nCONFIG_TANK_NUMBER=3\n");
  auto d = startStore();
  box.write("/mnt/usb/empty.conf", "");
  std::remove(box.path(kLive).c_str());
  for (const char* path : {"/mnt/usb/missing.conf", "/mnt/usb/empty.conf", kLive, ""}) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(d->readORVconfigFile(path), 0) << path;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(d->getCFG_struct(27).stringValue, "R407F") << path;
    EXPECT_EQ(d->getCFG_struct(24).intValue, 3) << path;
  }
  EXPECT_FALSE(box.exists(kLive));
  EXPECT_FALSE(box.exists("/mnt/usb/missing.conf"));

  // A good backup replaces "General"; later writes still go to the live file.
  box.write("/mnt/usb/backup.conf", "[General]\nCONFIG_SRV_ID=12\nCONFIG_FLUID=R449A\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(d->readORVconfigFile("/mnt/usb/backup.conf"), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(d->getCFG_struct(24).intValue, 1);
  int tanks = 2;
  EXPECT_EQ(d->setCFG_struct(24, &tanks), 1);
  EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_FLUID=R449A"));
  EXPECT_EQ(box.read("/mnt/usb/backup.conf"), "[General]\nCONFIG_SRV_ID=12\nCONFIG_FLUID=R449A\n");
}

TEST(ConfigStoreReload, AnOtherFileWithoutGeneralSettingsOrOfAnOlderVersionIsNeverWritten) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_FLUID=R407F\n");
  auto d = startStore();
  const std::string live = box.read(kLive);
  std::string noise(1 << 20, '\0');
  std::mt19937 bytes(32);
  for (char& c : noise) c = static_cast<char>(bytes());
  // No settings, no identity, not text, or a value the device cannot work with.
  const std::string texts[] = {
      "[Autre]\nX=1\n",
      "[General]\n# only a comment\n",
      "X=1\n",
      "[General]\nFOO=1\n",
      noise,
      std::string("[General]\nCONFIG_SRV_ID=5\nCONFIG_ORV_NAME=a") + '\0' + "b\n",
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_IFACE=eth1\n",
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_HEIGHT=nan\n",
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_IP=192.168.1.010\n",
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_MASK=255.0.255.0\n",
      // Static networks the kernel would not route: the gateway outside the subnet or the
      // address itself, the subnet's network or broadcast address as the address.
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_IP=10.0.0.7\nCONFIG_MASK=255.255.255.0\n",
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_GW=192.168.1.48\n",
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_IP=192.168.1.0\nCONFIG_GW=0.0.0.0\n",
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_IP=192.168.1.255\n",
      // A gateway on the subnet's broadcast address, a loopback address.
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_GW=192.168.1.255\n",
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_IP=127.0.0.5\nCONFIG_MASK=255.0.0.0\nCONFIG_GW=0.0.0.0\n",
  };
  for (const std::string& text : texts) {
    const std::string shown = text.substr(0, 60);
    box.write("/mnt/usb/config.conf", text);
    EXPECT_NE(orvDatas::keyConfigRefusal("/mnt/usb/config.conf"), "") << shown;
    testing::internal::CaptureStdout();
    EXPECT_EQ(d->readORVconfigFile("/mnt/usb/config.conf"), 0) << shown;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(d->getCFG_struct(27).stringValue, "R407F") << shown;
    EXPECT_EQ(box.read("/mnt/usb/config.conf"), text);
  }
  EXPECT_EQ(box.read(kLive), live);

  // A version 9 file from a key is migrated in memory; the key's file stays as it was.
  const std::string v9 = "[General]\nCONFIG_SRV_ID=12\n" + fixture("config_v9.conf").substr(10);
  box.write("/mnt/usb/config.conf", v9);
  testing::internal::CaptureStdout();
  EXPECT_EQ(d->readORVconfigFile("/mnt/usb/config.conf"), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(box.read("/mnt/usb/config.conf"), v9);
  EXPECT_EQ(d->getSFTP_ip(), ORV_VPN_SITES[2].address);
  EXPECT_FALSE(d->configWriteFailedAtLoad());
}

// Only what the store knows comes from a key; under DHCP the address keys record the lease.
TEST(ConfigStoreReload, AKeyFileGivesOnlyTheKeysTheStoreKnows) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_FLUID=R407F\n");
  auto d = startStore();
  box.write("/mnt/usb/config.conf",
            "[General]\nCONFIG_SRV_ID=5\nFOO=1\nCONFIG_DHCP=1\nCONFIG_IP=0.0.0.0\n"
            "[Module_HPF]\nBAR=2\n");
  testing::internal::CaptureStdout();
  EXPECT_EQ(d->readORVconfigFile("/mnt/usb/config.conf"), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(d->getCFG_struct(CFG_SRV_ID).intValue, 5);
  EXPECT_EQ(d->getCFG_struct(CFG_IP).stringValue, "0.0.0.0");
  EXPECT_EQ(d->writeAllToConfigFile(), 1);
  const std::string text = box.read(kLive);
  EXPECT_FALSE(hasKey(text, "FOO"));
  EXPECT_FALSE(hasKey(text, "BAR"));
}

// A key's settings are written to the live file as they are read: in force after a
// restart, and memory agrees with the file, so that writing a value the key gave is no
// change. On a full flash nothing changes, in memory or in the file, and the read fails.
TEST(ConfigStoreReload, AKeyFileReadIsInForceAfterARestart) {
  const std::string live = "[General]\nCONFIG_SRV_ID=3\nCONFIG_FLUID=R407F\nCONFIG_HEIGHT=1500\n";
  const std::string key =
      "[General]\nCONFIG_SRV_ID=5\nCONFIG_FLUID=R449A\nCONFIG_HEIGHT=1800\nFOO=1\n"
      "[Module_HPF]\nz0_HPF_CONFIG_V_MP_Kw_0=4\n";
  for (bool fullFlash : {false, true}) {
    SCOPED_TRACE(fullFlash ? "full flash" : "room on the flash");
    TestSandbox box;
    box.write(kLive, live);
    box.write("/mnt/usb/config.conf", key);
    auto d = startStore();
    const std::string before = box.read(kLive);
    testing::internal::CaptureStdout();
    int read;
    if (fullFlash) {
      FileSizeLimit full(before.size());
      read = d->readORVconfigFile("/mnt/usb/config.conf");
    } else {
      read = d->readORVconfigFile("/mnt/usb/config.conf");
    }
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(read, fullFlash ? 0 : 1) << console;
    EXPECT_EQ(box.read("/mnt/usb/config.conf"), key);
    const std::string fluid = fullFlash ? "R407F" : "R449A";
    EXPECT_EQ(d->getCFG_struct(CFG_FLUID).stringValue, fluid);
    EXPECT_EQ(d->getCFG_struct(kHeight).intValue, fullFlash ? 1500 : 1800);
    if (fullFlash) {
      EXPECT_EQ(box.read(kLive), before);
    } else {
      EXPECT_FALSE(hasKey(box.read(kLive), "FOO"));
      EXPECT_TRUE(hasLine(box.read(kLive), "z0_HPF_CONFIG_V_MP_Kw_0=4"));
      // The key's value written again is no change; another value reaches the file.
      EXPECT_EQ(d->setCFG_set({{kHeight, "1800"}}), 1);
      EXPECT_EQ(d->setCFG_set({{kTankNumber, "2"}}), 1);
    }
    auto restarted = startStore();
    EXPECT_EQ(restarted->getCFG_struct(CFG_SRV_ID).intValue, fullFlash ? 3 : 5);
    EXPECT_EQ(restarted->getCFG_struct(CFG_FLUID).stringValue, fluid);
    EXPECT_EQ(restarted->getCFG_struct(kHeight).intValue, fullFlash ? 1500 : 1800);
    if (!fullFlash) {
      EXPECT_EQ(restarted->getCFG_struct(kTankNumber).intValue, 2);
    }
  }
}

// A device never commissioned keeps the defaults (no charge, no volumes) that the wizard's
// ranges leave out: its own file is still a device configuration.
// A key read and a restore say which module sections they changed in memory, so that
// those go to their modules: a value changed or a section added; neither a comment, nor a
// value written as it was, nor a change of section General alone, nor a refused file.
TEST(ConfigStoreReload, AKeyReadOrARestoreTellsTheModuleSectionsItChanged) {
  const std::string live =
      "[General]\nCONFIG_SRV_ID=5\n[Module_HPF]\nz0_HPF-CONFIG_TES=32\n"
      "[Module_Energie_1]\nz7_ENER_survTension_ecart=5\n";
  struct Case {
    const char* what;
    std::string modules;  // the key file's sections after section General
    std::string changed;  // "v2 hpf e0 e1 e2" of the marks set
  };
  const Case cases[] = {
      {"General only", "", ""},
      {"the same values, a comment", "[Module_HPF]\n# set-point\nz0_HPF-CONFIG_TES=32\n", ""},
      {"an HPF value", "[Module_HPF]\nz0_HPF-CONFIG_TES=41.5\n", "hpf"},
      {"an ENERGIE value beside an unchanged HPF one",
       "[Module_HPF]\nz0_HPF-CONFIG_TES=32\n[Module_Energie_1]\nz7_ENER_survTension_ecart=8\n",
       "e1"},
      {"sections the device lacked",
       "[Module_Mesure_V2]\nz2_CM_JAUGE_mVV=2.5\n[Module_Energie_2]\nz8_ENER_survTension_ecart=5\n",
       "v2 e2"},
  };
  auto marked = [](const orvDatas::ModuleMarks& m) {
    std::string out;
    if (m.mesV2) out += " v2";
    if (m.hpf) out += " hpf";
    for (int n = 0; n < 3; ++n)
      if (m.ener[n]) out += " e" + std::to_string(n);
    return out.empty() ? out : out.substr(1);
  };
  for (const Case& c : cases) {
    for (bool restore : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (restore ? ", restored" : ", read from a key"));
      TestSandbox box;
      box.write(kLive, live);
      auto d = startStore();
      const std::string key = "[General]\nCONFIG_SRV_ID=5\nCONFIG_FLUID=R449A\n" + c.modules;
      box.write("/mnt/usb/config.conf", key);
      orvDatas::ModuleMarks changed;
      testing::internal::CaptureStdout();
      EXPECT_EQ(restore ? d->replaceConfigText(key, &changed)
                        : d->readORVconfigFile("/mnt/usb/config.conf", &changed),
                1);
      testing::internal::GetCapturedStdout();
      EXPECT_EQ(marked(changed), c.changed);
      EXPECT_EQ(d->getCFG_struct(CFG_FLUID).stringValue, "R449A");
    }
  }
  // A refused file changes nothing, and says so.
  TestSandbox box;
  box.write(kLive, live);
  auto d = startStore();
  box.write("/mnt/usb/config.conf", "[General]\nFOO=1\n[Module_HPF]\nz0_HPF-CONFIG_TES=41.5\n");
  orvDatas::ModuleMarks changed;
  testing::internal::CaptureStdout();
  EXPECT_EQ(d->readORVconfigFile("/mnt/usb/config.conf", &changed), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(marked(changed), "");
}

TEST(ConfigStoreReload, TheStoresOwnDefaultsReadAsADeviceConfiguration) {
  TestSandbox box;
  auto d = startStore();
  box.write("/mnt/usb/config.conf", box.read(kLive));
  EXPECT_EQ(orvDatas::keyConfigRefusal("/mnt/usb/config.conf"), "");
  box.write("/mnt/usb/config.conf", "[General]\nCONFIG_SRV_ID=5\nCONFIG_CHARGE_FLUIDE=5\n");
  EXPECT_NE(orvDatas::keyConfigRefusal("/mnt/usb/config.conf"), "");
}

// A key file holding the device's own static set is judged as the device's start judges
// it: a gateway outside the subnet, which older software accepted, does not refuse it. On a
// device holding another set, or that one under DHCP, it is new input and refused.
TEST(ConfigStoreReload, AKeyFileWithTheDevicesOwnNetworkSetIsJudgedAsStored) {
  const std::string oldSet =
      "CONFIG_DHCP=0\nCONFIG_IP=10.0.0.7\nCONFIG_MASK=255.255.255.0\nCONFIG_GW=192.168.1.1\n";
  struct Case {
    const char* what;
    std::string live;
    bool refused;
  } cases[] = {
      {"the device holds that set", "[General]\nCONFIG_SRV_ID=3\n" + oldSet, false},
      {"the device holds another set", "[General]\nCONFIG_SRV_ID=3\n", true},
      {"the device holds it under DHCP",
       "[General]\nCONFIG_SRV_ID=3\nCONFIG_DHCP=1\nCONFIG_IP=10.0.0.7\n"
       "CONFIG_MASK=255.255.255.0\nCONFIG_GW=192.168.1.1\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    box.write(kLive, c.live);
    auto d = startStore();
    box.write("/mnt/usb/config.conf", "[General]\nCONFIG_SRV_ID=5\n" + oldSet);
    const std::string refusal = orvDatas::keyConfigRefusal("/mnt/usb/config.conf");
    EXPECT_EQ(refusal.empty(), !c.refused) << refusal;
    if (c.refused) {
      EXPECT_EQ(refusal, "CONFIG_GW: reseau statique inutilisable avec ces reglages");
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(d->readORVconfigFile("/mnt/usb/config.conf"), c.refused ? 0 : 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(d->getCFG_struct(CFG_SRV_ID).intValue, c.refused ? 3 : 5);
  }
}

// Bytes this process has read from files and pipes so far.
long long bytesReadByThisProcess() {
  std::ifstream io("/proc/self/io");
  for (std::string word; io >> word;)
    if (word == "rchar:") {
      long long n = 0;
      io >> n;
      return n;
    }
  return -1;
}

// A device configuration of `size` bytes: identity first, then comment lines.
std::string paddedConfiguration(size_t size) {
  std::string text = "[General]\nCONFIG_SRV_ID=5\n";
  const std::string line = "# " + std::string(77, 'x') + "\n";
  while (text.size() + line.size() <= size) text += line;
  text += std::string(size - text.size() - 1, '#') + "\n";
  return text;
}

// A key file is judged by its size before it is read: up to the bound it is a
// configuration like any other, beyond it it is refused without being read.
TEST(ConfigStoreReload, AKeyFileBeyondTheBoundIsRefusedUnread) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_FLUID=R407F\n");
  auto d = startStore();
  const std::string live = box.read(kLive);
  struct Case {
    size_t size;
    bool refused;
  };
  const size_t bound = orvDatas::kKeyConfigMaxBytes;
  for (const Case& c : {Case{bound, false}, Case{bound + 1, true}, Case{10u << 20, true}}) {
    SCOPED_TRACE(c.size);
    const std::string text = paddedConfiguration(c.size);
    ASSERT_EQ(text.size(), c.size);
    box.write("/mnt/usb/config.conf", text);
    EXPECT_EQ(orvDatas::keyConfigRefusal("/mnt/usb/config.conf").empty(), !c.refused);
    const int identity = d->getCFG_struct(CFG_SRV_ID).intValue;
    const long long before = bytesReadByThisProcess();
    ASSERT_GE(before, 0) << "no read count in /proc/self/io";
    testing::internal::CaptureStdout();
    EXPECT_EQ(d->readORVconfigFile("/mnt/usb/config.conf"), c.refused ? 0 : 1);
    const long long read = bytesReadByThisProcess() - before;
    testing::internal::GetCapturedStdout();
    if (c.refused) {
      EXPECT_LT(read, 64 * 1024) << "the refused file was read";
    }
    EXPECT_EQ(d->getCFG_struct(CFG_SRV_ID).intValue, c.refused ? identity : 5);
    if (c.refused) {
      EXPECT_EQ(box.read(kLive), live);
    } else {
      EXPECT_TRUE(hasLine(box.read(kLive), "CONFIG_SRV_ID=5"));
      box.write(kLive, live);
    }
  }
}

// An older version's key file is judged as the loader will take it, once migrated: a key
// the migration removes cannot refuse it, and a value it carries into a key is checked.
TEST(ConfigStoreReload, AnOlderKeyFileIsJudgedMigrated) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_FLUID=R407F\n");
  auto d = startStore();
  const std::string live = box.read(kLive);
  const std::string v9 = "[General]\nCONFIG_VERSION_MAJOR=9\nCONFIG_VERSION_MINOR=2\nCONFIG_SRV_ID=12\n";
  struct Case {
    const char* what;
    std::string text;
    bool refused;
  };
  const Case cases[] = {
      {"version 9, an old bus address the migration drops",
       v9 + "[Module_Energie_0]\nz6_ENER_uart_rs485_id=1\n", false},
      {"this version, the same address", "[General]\nCONFIG_SRV_ID=12\n[Module_Energie_0]\n"
                                         "z6_ENER_uart_rs485_id=1\n", true},
      {"version 9, an unreadable calibration the migration carries over",
       v9 + "CONFIG_MESV1_PRESSURE_CALIB=abc\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.write("/mnt/usb/config.conf", c.text);
    EXPECT_EQ(orvDatas::keyConfigRefusal("/mnt/usb/config.conf").empty(), !c.refused);
    const int identity = d->getCFG_struct(CFG_SRV_ID).intValue;
    testing::internal::CaptureStdout();
    EXPECT_EQ(d->readORVconfigFile("/mnt/usb/config.conf"), c.refused ? 0 : 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(d->getCFG_struct(CFG_SRV_ID).intValue, c.refused ? identity : 12);
    EXPECT_EQ(box.read("/mnt/usb/config.conf"), c.text);
    EXPECT_EQ(box.read(kLive) == live, c.refused);
    box.write(kLive, live);
    testing::internal::CaptureStdout();
    ASSERT_EQ(d->readORVconfigFile(kLive), 1);
    testing::internal::GetCapturedStdout();
  }
}

TEST(ConfigStoreReceived, PairsGoToTheirSectionsAndTheFileIsWrittenOnce) {
  TestSandbox box;
  auto d = startStore();
  std::list<std::pair<std::string, std::string>> none;
  EXPECT_EQ(d->dispatchNetCFG_List(none), 0);
  std::list<std::pair<std::string, std::string>> pairs{
      {"z2_CM_UART1_SPEED", "4800"},
      {"z0_HPF-CONFIG_TVM", "30"},
      {"z7_ENER_puissance_affectation_BP1", "2"},
      {"z2_CM_TYPE", "2"},
      {"FLAG_ALARM", "0"},
      // Refused: unknown keys, a value of another type, an unusable network setting.
      {"x_ENER_stray", "1"},
      {"z2_CM_GAIN", "5"},
      {"z9_ENER_isConfigured", "1"},
      {"CONFIG_HEIGHT", "abc"},
      {"CONFIG_IFACE", "eth1"},
  };
  testing::internal::CaptureStdout();
  EXPECT_EQ(d->dispatchNetCFG_List(pairs), 1);
  const std::string printed = testing::internal::GetCapturedStdout();
  orv_configFile back(kLive);
  struct Case {
    const char* keyword;
    const char* section;
    int value;
  } cases[] = {{"z2_CM_UART1_SPEED", "Module_Mesure_V2", 4800},
               {"z0_HPF-CONFIG_TVM", "Module_HPF", 30},
               {"z7_ENER_puissance_affectation_BP1", "Module_Energie_1", 2},
               {"z2_CM_TYPE", "General", 2},
               {"FLAG_ALARM", "General", 0},
               {"CONFIG_HEIGHT", "General", 1500}};
  for (const auto& c : cases) EXPECT_EQ(back.get<int>(c.keyword, -1, c.section), c.value) << c.keyword;
  const std::string text = box.read(kLive);
  for (const char* refused : {"x_ENER_stray", "z2_CM_GAIN", "z9_ENER", "Module_Energie_3"})
    EXPECT_EQ(text.find(refused), std::string::npos) << refused;
  EXPECT_TRUE(hasLine(text, "CONFIG_IFACE=eth0"));
  EXPECT_NE(printed.find("dispatchNetCFG_List: CONFIG_IFACE refuse"), std::string::npos) << printed;
}

// The network pairs of a received list are judged over the stored setting and applied all
// together or not at all; the other pairs of the list are applied either way.
TEST(ConfigStoreReceived, NetworkSetIsAppliedWholeOrNotAtAll) {
  const std::string stored =
      "CONFIG_IFACE=eth0\nCONFIG_DHCP=0\nCONFIG_IP=192.168.1.48\n"
      "CONFIG_MASK=255.255.255.0\nCONFIG_GW=192.168.1.1\n";
  const std::string leased =
      "CONFIG_IFACE=eth0\nCONFIG_DHCP=1\nCONFIG_IP=0.0.0.0\n"
      "CONFIG_MASK=0.0.0.0\nCONFIG_GW=0.0.0.0\n";
  // Accepted by older software and still started: the gateway outside the subnet.
  const std::string oldStored =
      "CONFIG_IFACE=eth0\nCONFIG_DHCP=0\nCONFIG_IP=10.0.0.7\n"
      "CONFIG_MASK=255.255.255.0\nCONFIG_GW=192.168.1.1\n";
  struct Case {
    const char* what;
    std::string stored;
    Pairs network;
    bool applied;
  } cases[] = {
      {"split mask", stored, {{"CONFIG_IP", "10.0.0.5"}, {"CONFIG_MASK", "255.0.255.0"}}, false},
      {"no gateway", stored,
       {{"CONFIG_IP", "10.0.0.5"}, {"CONFIG_MASK", "255.255.255.0"}, {"CONFIG_GW", "0.0.0.0"}},
       true},
      {"static with the address of a lease that never came", leased, {{"CONFIG_DHCP", "0"}},
       false},
      {"gateway outside the subnet", stored,
       {{"CONFIG_IP", "10.0.0.7"}, {"CONFIG_MASK", "255.255.255.0"}, {"CONFIG_GW", "192.168.1.1"}},
       false},
      {"gateway alone, outside the stored subnet", stored, {{"CONFIG_GW", "10.0.0.1"}}, false},
      {"network address", stored,
       {{"CONFIG_IP", "10.0.0.0"}, {"CONFIG_MASK", "255.255.255.0"}, {"CONFIG_GW", "0.0.0.0"}},
       false},
      {"broadcast address", stored,
       {{"CONFIG_IP", "10.0.0.255"}, {"CONFIG_MASK", "255.255.255.0"}, {"CONFIG_GW", "10.0.0.1"}},
       false},
      {"gateway is the address", stored,
       {{"CONFIG_IP", "10.0.0.7"}, {"CONFIG_MASK", "255.255.255.0"}, {"CONFIG_GW", "10.0.0.7"}},
       false},
      {"a new static network", stored,
       {{"CONFIG_IP", "10.0.0.7"}, {"CONFIG_MASK", "255.255.255.0"}, {"CONFIG_GW", "10.0.0.1"}},
       true},
      {"gateway on the subnet's broadcast address", stored,
       {{"CONFIG_IP", "10.0.0.7"}, {"CONFIG_MASK", "255.255.255.0"}, {"CONFIG_GW", "10.0.0.255"}},
       false},
      {"gateway on the subnet's network address", stored,
       {{"CONFIG_IP", "10.0.0.7"}, {"CONFIG_MASK", "255.255.255.0"}, {"CONFIG_GW", "10.0.0.0"}},
       false},
      {"loopback address", stored,
       {{"CONFIG_IP", "127.0.0.5"}, {"CONFIG_MASK", "255.0.0.0"}, {"CONFIG_GW", "0.0.0.0"}},
       false},
      // The stored set is judged as at start-up when it stays as it is.
      {"interface alone over a stored gateway outside the subnet", oldStored,
       {{"CONFIG_IFACE", "ra0"}}, true},
      {"that stored set sent again", oldStored,
       {{"CONFIG_DHCP", "0"},
        {"CONFIG_IP", "10.0.0.7"},
        {"CONFIG_MASK", "255.255.255.0"},
        {"CONFIG_GW", "192.168.1.1"}},
       true},
      {"that stored set with a new address", oldStored, {{"CONFIG_IP", "10.0.0.8"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    box.write(kLive, "[General]\n" + c.stored + "FLAG_ALARM=1\n");
    auto d = startStore();
    Pairs pairs = c.network, applied;
    pairs.emplace_back("FLAG_ALARM", "0");
    std::map<std::string, std::string> before;
    for (const auto& p : c.network) before[p.first] = memoryValue(*d, p.first);
    testing::internal::CaptureStdout();
    EXPECT_EQ(d->dispatchNetCFG_List(pairs, &applied), 1);
    const std::string printed = testing::internal::GetCapturedStdout();
    Pairs expected = c.applied ? c.network : Pairs();
    expected.emplace_back("FLAG_ALARM", "0");
    EXPECT_EQ(applied, expected);
    const std::string text = box.read(kLive);
    EXPECT_TRUE(hasLine(text, "FLAG_ALARM=0"));
    for (const auto& p : c.network) {
      const std::string held = c.applied ? p.second : before[p.first];
      EXPECT_EQ(memoryValue(*d, p.first), held) << p.first;
      EXPECT_TRUE(hasLine(text, p.first + "=" + held)) << p.first;
    }
    EXPECT_EQ(printed.find("reglages reseau refuses ensemble") != std::string::npos, !c.applied)
        << printed;
  }
}

// A lock held elsewhere for the whole dispatch, or a file that cannot be written: nothing is
// applied, in memory or in the file, and a later save of another key does not write the
// received values either.
TEST(ConfigStoreReceived, NothingIsAppliedWithoutTheLocksOrTheWrite) {
  enum Fault { kKeyLock, kFileLock, kWrite };
  for (Fault fault : {kKeyLock, kFileLock, kWrite}) {
    SCOPED_TRACE(fault);
    TestSandbox box;
    auto d = startStore();
    const std::string before = box.read(kLive);
    Pairs pairs{{"CONFIG_IP", "10.0.0.5"},
                {"CONFIG_MASK", "255.255.255.0"},
                {"CONFIG_GW", "10.0.0.1"},
                {"z0_HPF-CONFIG_TVM", "30"}},
          applied{{"stale", "entry"}};
    if (fault == kWrite) {
      // A folder in the file's place: the new file cannot be renamed over it.
      std::remove(box.path(kLive).c_str());
      box.mkdirs(std::string(kLive) + "/in-the-way");
      testing::internal::CaptureStdout();
      d->dispatchNetCFG_List(pairs, &applied);
      testing::internal::GetCapturedStdout();
      box.remove(kLive);
      box.write(kLive, before);
    } else {
      LockHeldElsewhere held(
          [&] { return (fault == kKeyLock ? d->lock_ORVconfig() : d->lock_FILEconfig()) == 1; },
          [&] { fault == kKeyLock ? d->unlock_ORVconfig() : d->unlock_FILEconfig(); });
      testing::internal::CaptureStdout();
      d->dispatchNetCFG_List(pairs, &applied);
      testing::internal::GetCapturedStdout();
    }
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(box.read(kLive), before);
    EXPECT_EQ(d->getCFG_struct(CFG_IP).stringValue, "192.168.1.48");
    EXPECT_EQ(d->getCFG_struct(CFG_MASK).stringValue, "255.255.255.0");
    EXPECT_EQ(d->getCFG_struct(CFG_GW).stringValue, "192.168.1.1");
    int flag = 2;
    ASSERT_EQ(d->setCFG_struct(CFG_FLAG_ALARM, &flag), 1);
    const std::string after = box.read(kLive);
    EXPECT_TRUE(hasLine(after, "CONFIG_IP=192.168.1.48"));
    EXPECT_FALSE(hasKey(after, "z0_HPF-CONFIG_TVM"));
  }
}

// Numbers describing the plant are taken from the server only within the wizard's ranges.
TEST(ConfigStoreReceived, PlantNumbersWithinTheWizardRanges) {
  struct Case {
    const char* keyword;
    const char* lowest;
    const char* below;
    const char* highest;
    const char* above;
  } cases[] = {
      {"CONFIG_DIAMETRE", "100", "99.5", "2000", "2000.5"},
      {"CONFIG_HEIGHT", "150", "149", "5000", "5001"},
      {"CONFIG_TANK_NUMBER", "1", "0", "4", "5"},
      {"CONFIG_INCLINAISON_RESERVOIR", "0", "-1", "300", "301"},
      {"CONFIG_CONDENSEUR_PUISSANCE", "0", "-1", "9999", "10000"},
      {"CONFIG_CHARGE_FLUIDE", "10", "9", "2000", "2001"},
      {"CONFIG_CONSIGNE_BP", "-50", "-51", "10", "11"},
      {"CONFIG_CONSIGNE_HP", "0", "-1", "50", "51"},
      {"CONFIG_VOLUME_CONDENSEUR", "10", "9", "1200", "1201"},
      {"CONFIG_VOLUME_RESERVOIR", "10", "9", "1200", "1201"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    EXPECT_EQ(orvDatas::netCFG_refusal(c.keyword, c.lowest), "");
    EXPECT_EQ(orvDatas::netCFG_refusal(c.keyword, c.highest), "");
    EXPECT_NE(orvDatas::netCFG_refusal(c.keyword, c.below), "");
    EXPECT_NE(orvDatas::netCFG_refusal(c.keyword, c.above), "");
  }
}

// The receiver types the wizard offers, and a column bore that gives the column a radius
// in whole millimetres: any other leaves every weight without a mass.
TEST(ConfigStoreReceived, ReceiverTypesAndBoresTheMassCanUse) {
  struct Case {
    const char* keyword;
    const char* value;
    bool taken;
  } cases[] = {
      {"CONFIG_TANK_TYPE", "V", true},  {"CONFIG_TANK_TYPE", "H", true},
      {"CONFIG_TANK_TYPE", "X", false}, {"CONFIG_TANK_TYPE", "h", false},
      {"CONFIG_DIAM_TUBE", "36", true}, {"CONFIG_DIAM_TUBE", "2", true},
      {"CONFIG_DIAM_TUBE", "1.99", false}, {"CONFIG_DIAM_TUBE", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + "=" + c.value);
    EXPECT_EQ(orvDatas::netCFG_refusal(c.keyword, c.value).empty(), c.taken);
  }
}

// The network page offers no Wi-Fi on a "brindlow" board: the server cannot choose it.
TEST(ConfigStoreReceived, WifiIsNoInterfaceOfABrindlowBoard) {
  TestSandbox box;
  EXPECT_EQ(orvDatas::netCFG_refusal("CONFIG_IFACE", "ra0"), "");
  box.scriptStub("uname", 0, "2.6.35.3-brindlow\n");
  EXPECT_NE(orvDatas::netCFG_refusal("CONFIG_IFACE", "ra0"), "");
  EXPECT_EQ(orvDatas::netCFG_refusal("CONFIG_IFACE", "eth0"), "");
}

// The board's kernel and network chip versions come from commands (uname, dmesg) that
// take long on the board; the screens read these keys: a key that holds a value is read
// without running its command, a missing one runs it for its default.
TEST(ConfigStoreNetwork, BoardKeysRunTheirCommandOnlyForNoValue) {
  TestSandbox box;
  box.write(kLive, "[General]\nCONFIG_KERNEL_VER=2.6.99-board\nCONFIG_DM9000_VER=DM9000-B\n");
  auto d = startStore();
  std::remove(box.path("/log/commands.log").c_str());
  EXPECT_EQ(d->getCFG_struct(CFG_KERNEL_VER).stringValue, "2.6.99-board");
  EXPECT_EQ(d->getCFG_struct(CFG_DM9000_VER).stringValue, "DM9000-B");
  EXPECT_EQ(box.commands(), "");

  ASSERT_TRUE(d->lock_ORVconfig());
  d->ORV_FileConfig_ptr()->delVar("CONFIG_KERNEL_VER", "General");
  d->unlock_ORVconfig();
  EXPECT_EQ(d->getCFG_struct(CFG_KERNEL_VER).stringValue, "2.6.35.3-orv-host");
  EXPECT_EQ(box.commands(), "uname -r\n");
}

TEST(ConfigStoreNetwork, SettingsRecordRoundTripsThroughTheKeys) {
  TestSandbox box;
  auto d = startStore();
  network_conf_t in{};
  std::memcpy(in.dm9000Version, "DM9000-A", 8);  // fills the field, no terminating zero
  std::snprintf(in.macAddress, sizeof in.macAddress, "00:1A:2B:3C:4D:5E");
  std::snprintf(in.iface, sizeof in.iface, "ra0");
  in.dhcp = 1;
  std::snprintf(in.ip, sizeof in.ip, "127.0.0.2");
  std::snprintf(in.mask, sizeof in.mask, "255.0.0.0");
  std::snprintf(in.gateway, sizeof in.gateway, "127.0.0.1");
  std::snprintf(in.wifiSsid, sizeof in.wifiSsid, "atelier");
  in.wifiType = 3;
  std::snprintf(in.wifiKey, sizeof in.wifiKey, "secret");
  d->set_ORVnetworkConfig(in);
  const std::string text = box.read(kLive);
  EXPECT_TRUE(hasLine(text, "CONFIG_DHCP=1"));
  EXPECT_TRUE(hasLine(text, "CONFIG_IFACE=ra0"));

  network_conf_t out;
  std::memset(&out, 0x55, sizeof out);
  d->get_ORVnetworkConfig(out);
  EXPECT_STREQ(out.dm9000Version, "DM9000-");  // an 8-byte field keeps 7 characters
  EXPECT_STREQ(out.macAddress, "00:1A:2B:3C:4D:5E");
  EXPECT_STREQ(out.iface, "ra0");
  EXPECT_EQ(out.dhcp, 1);
  EXPECT_STREQ(out.ip, "127.0.0.2");
  EXPECT_STREQ(out.wifiSsid, "atelier");
  EXPECT_EQ(out.wifiType, 3);
  EXPECT_STREQ(out.wifiKey, "secret");

  const char* longSsid = "a-network-name-far-longer-than-the-sixty-bytes-of-its-field-in-the-record";
  d->setCFG_struct(84, longSsid);
  d->get_ORVnetworkConfig(out);
  EXPECT_EQ(std::string(out.wifiSsid), std::string(longSsid, 59));
}

TEST(ConfigStoreSmallValues, ChargeAndLeakAnswer) {
  TestSandbox box;
  auto d = startStore();
  EXPECT_EQ(d->getNewCharge(), 0.0f);
  EXPECT_EQ(d->getYesOrNoLeak(), "");
  d->setNewCharge(12.5f);
  d->setYesOrNoLeak("Yes leak");
  EXPECT_EQ(d->getNewCharge(), 12.5f);
  EXPECT_EQ(d->getYesOrNoLeak(), "Yes leak");
}
