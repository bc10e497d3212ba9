// The alarms of a stretch of unknown mass on a device started as the board starts it (the
// core's outputs off, its store and file service, the module centre's detection of the V2
// card on the simulated bus, the processing thread's start), the passes run one by one on
// the program's clock: each alarm is said and ended in the order its record needs, whatever
// kills the program or cuts the power at any write of the record, any journal line, any
// dispatch and any alarm file: the start without a card, the pass's alarm, a cause after an
// acknowledgement, the card lost in a pass, and the ends of each.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ModulsCenter.h"
#include "ORV_ProcThread.h"
#include "ORV_core.h"
#include "fsync_hook.h"
#include "orvPlatform.h"
#include "orv_test_sandbox.h"
#include "orvbus_sim.h"

namespace {

const char kRecord[] = "/home/ORV/mass_unknown_sent.txt";
const char kRamRecord[] = "/ramdisk/mass_unknown_sent.txt";
const char kUnknownPasses[] = "/ramdisk/mass_unknown_passes.txt";
const char kAlarmFile[] = "/home/ORV/yORV.12";
const char kJournal[] = "/home/ORV/journal.log";
// Commissioned, R134a, server ID 12 (alarm files are written), the V2 card talking fast.
const char kConfig[] =
    "[General]\nFLAG_PREM_DEMARRAGE=1772400000\nCONFIG_FLUID=R134a\nCONFIG_SRV_ID=12\n"
    "[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\nz2_CM_UART2_SPEED=57600\n";

// The program is stopped at the n-th cut point met (0: never): each sync of a record's copy
// or of the alarm file (before its rename), each dispatch of an alarm, and before and after
// each journal line the processing thread writes.
int cutAt = 0;
int cutsMet = 0;
void cutPoint() {
  if (cutAt > 0 && ++cutsMet == cutAt) ::raise(SIGKILL);
}

class CutCore : public ORV_core {
public:
  AlarmKept dispatchAlarm(int code, bool send, std::string text1, std::string text2) override {
    cutPoint();
    return ORV_core::dispatchAlarm(code, send, std::move(text1), std::move(text2));
  }
  bool write_logfile(int event, const char* a, const char* b, const char* c) override {
    cutPoint();
    const bool written = ORV_core::write_logfile(event, a, b, c);
    cutPoint();
    return written;
  }
};

// A device as its start finds it on the bus: the core's outputs off, its store and file
// service, the refrigerant, the module centre's detection. The bus's state alone decides the
// detection: the test makes it once and starts the program from there in processes of its
// own, as often as it cuts it, each start then the processing thread's, which reads the
// record and raises what the start finds.
class Detected {
public:
  Detected() {
    ORV_core::driveOutput(ORV_core::kRelayA, 0);
    ORV_core::driveOutput(ORV_core::kRelayB, 0);
    core.start_orvDatas();
    core.start_ORV_fileManip();
    core.start_FLuidsNorvale();
    core.start_ModulsCenter();
  }
  ~Detected() { core.closeORV_core(); }

  // In a process of its own: the processing thread started, then its passes, a clock step
  // apart, each group after the card was set so on the bus.
  struct Passes {
    const char* card;  // a command of the simulator ("fault 1 none"); "" none
    int passes, stepS;
  };
  // `afterEach` runs after the start and each pass, `afterFirst` after the first group.
  [[noreturn]] void run(const BusSimulator& sim, const std::vector<Passes>& groups,
                        const std::function<void()>& afterEach,
                        const std::function<void()>& afterFirst = [] {}) {
    ORV_core::driveOutput(ORV_core::kRelayA, 0);
    ORV_core::driveOutput(ORV_core::kRelayB, 0);
    ORV_ProcThread proc(&core, core.modulsCenter());
    proc.setSleepFunction([](unsigned) {});
    proc.initORV_process();
    afterEach();
    for (size_t n = 0; n < groups.size(); ++n) {
      if (*groups[n].card) sim.command(groups[n].card);
      for (int k = 0; k < groups[n].passes; ++k) {
        orv::setWallClock(orv::wallClockNow() + groups[n].stepS);
        proc.update_Process();
        afterEach();
      }
      if (n == 0) afterFirst();
    }
    ::_exit(3);
  }

  CutCore core;
};

// A line the stretch's alarms say, and whether its raise carries the stretch's alarm file.
struct Said {
  enum Kind { Raise, End } kind;
  const char* line;
  bool file;
};

struct Scenario {
  const char* name;
  const char* card;            // the card on the bus at the detection: a simulator command
  const char* record;          // both copies before the run that is cut; "" none
  const char* unknownPasses;   // the count on the RAM disk; "" none
  std::vector<Detected::Passes> cut;    // the passes of the run that is cut
  std::vector<Detected::Passes> after;  // those of the start after it
  // The raises and ends said (a raise's end is the next End); an End before any Raise ends
  // what the record held.
  std::vector<Said> said;
  const char* left;  // the alarm lines the record holds in the end
  // The raise needs the passes counted on the RAM disk: a power cut before the record took
  // it leaves nothing said and nothing owed, and the count starts again.
  bool countOnTheRamDisk;
};

const Scenario kScenarios[] = {
    // No card: its loss stands, the relays on, across the start after the cut.
    {"TheStartFindsNoCard", "fault 1 crc all", "", "", {{"", 1, 5}}, {{"", 1, 5}},
     {{Said::Raise, "112;Aucun Module MESURE detecter;RS-485;;", true}}, "lost 112 1\n", false},
    {"ThePassRaisesTheUnknown", "fault 1 crc all 0D", "", "65\n", {{"", 1, 5}},
     {{"", 1, 5}, {"fault 1 none", 1, 5}},
     {{Said::Raise, "112;SANS REPONSE;-4;;", true}, {Said::End, "112;MESURE VALIDE;OK;;", false}},
     "", true},
    // 109 raised with its file and acknowledged: the new cause goes out with its own.
    {"ACauseAfterAnAcknowledgement", "fault 1 crc all 0D", "stretch 9 0 0\npass 109 3\n", "70\n",
     {{"", 1, 5}}, {{"", 1, 5}, {"fault 1 none", 1, 5}},
     {{Said::End, "109;POIDS VALIDE;OK;;", false},
      {Said::Raise, "112;SANS REPONSE;-4;;", true},
      {Said::End, "112;MESURE VALIDE;OK;;", false}},
     "", true},
    // The card's values unanswered past its watchdog; the card's client of the start after
    // the cut starts its watchdog anew.
    {"TheCardLostInAPass", "fault 1 crc all 0D", "", "", {{"", 2, 200}},
     {{"", 2, 200}, {"fault 1 none", 1, 5}},
     {{Said::Raise, "112;0;-4;;", true}, {Said::End, "112;Reconnecte via WATCHDOG;OK;;", false}},
     "", false},
    {"EachAlarmEndsWithItsFault", "", "stretch 9 1 1\npass 106 6\nweight 109 3\nlost 112 1\n", "",
     {{"", 1, 5}}, {{"", 1, 5}},
     {{Said::End, "106;LIQUIDE PRESENT;OK;;", false},
      {Said::End, "109;POIDS VALIDE;OK;;", false},
      {Said::End, "112;Reconnecte via WATCHDOG;OK;;", false}},
     "", false},
    // 109 standing, its file gone: the card falls silent, a cause named without a file.
    {"ACauseWithoutItsFile", "fault 1 crc all 0D", "stretch 9 1 1\npass 109 3\n", "70\n",
     {{"", 1, 5}}, {{"", 1, 5}, {"fault 1 none", 1, 5}},
     {{Said::End, "109;POIDS VALIDE;OK;;", false},
      {Said::Raise, "112;SANS REPONSE;-4;;", false},
      {Said::End, "112;MESURE VALIDE;OK;;", false}},
     "", true},
};

void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

// The device on the bus, its card replying as a scenario has it: the V2 card, or the plant
// given.
class StretchOnTheDevice : public ::testing::Test {
protected:
  explicit StretchOnTheDevice(const std::string& plant =
                                  "module 1 mesv2 configured=1 weight=1080 hp=5.641 t_inlet=23.6 "
                                  "t_outlet=28.6 t_outside=23.6\n" +
                                  garbledModules({0, 5, 6, 7, 8}))
      : sim_(box_, plant) {
    box_.write("/home/ORV/config.conf", kConfig);
    setenv("ORV_CLOCK_START", "2026-03-05 10:00:00", 1);
    orv::resetWallClock();
  }
  ~StretchOnTheDevice() override {
    unsetenv("ORV_CLOCK_START");
    orv::resetWallClock();
  }

  // The record and the count as the scenario has them, no journal nor alarm file, the card
  // on the bus as at the detection.
  void layDevice(const Scenario& s) {
    for (const char* file : {kRecord, kRamRecord, kUnknownPasses, kAlarmFile, kFilesTaken,
                             kJournal, kJournalSynced})
      box_.remove(file);
    if (*s.record) {
      box_.write(kRecord, s.record);
      box_.write(kRamRecord, s.record);
    }
    if (*s.unknownPasses) box_.write(kUnknownPasses, s.unknownPasses);
    layCard(s);
  }
  // The card on the bus as at the detection, the program's clock at its start.
  void layCard(const Scenario& s) {
    for (const char* card : {"fault 1 none", s.card}) {
      if (*card) {
        EXPECT_EQ(sim_.command(card).rfind("ok", 0), 0u) << card;
      }
    }
    orv::setWallClock(start_);
  }
  // In turn with the program: an alarm file the server took is counted on the disk.
  void takeAlarmFile() const {
    if (!box_.exists(kAlarmFile)) return;
    box_.write(kFilesTaken, std::to_string(filesTaken() + 1));
    box_.remove(kAlarmFile);
  }
  int filesTaken() const { return std::atoi(box_.read(kFilesTaken).c_str()); }
  // The alarm lines of the record on the flash, without its first line.
  std::string alarmsOnTheFlash() const {
    const std::string record = box_.read(kRecord);
    return record.substr(std::min(record.size(), record.find('\n') + 1));
  }
  // A power cut or a reboot: the RAM disk emptied.
  void ramDiskLost() const {
    box_.remove("/ramdisk");
    box_.mkdirs("/ramdisk");
  }
  // In the program's process: the journal's length at a sync of it or of the whole machine,
  // what a power cut after it keeps of the journal.
  void journalSynced() const {
    std::error_code error;
    const auto length = std::filesystem::file_size(box_.path(kJournal), error);
    box_.write(kJournalSynced, std::to_string(error ? 0 : length));
  }
  // A power cut: the lines appended since the journal's last sync are gone with the cache.
  void journalCutBackTo(const std::string& synced) const {
    std::error_code error;
    std::filesystem::resize_file(box_.path(kJournal), std::strtoull(synced.c_str(), nullptr, 10),
                                 error);
  }
  // How many journal lines, without their date and time, are `said`.
  int timesSaid(const std::string& said) const {
    int n = 0;
    std::istringstream in(box_.read(kJournal));
    for (std::string line; std::getline(in, line);)
      n += line.substr(line.find(';', line.find(';') + 1) + 1) == said;
    return n;
  }
  // The program started, run and stopped, or killed, in a process of its own: whether it
  // ran to its end.
  bool inAProcess(const std::function<void()>& program) {
    const pid_t child = fork();
    if (child == 0) {
      program();
      ::_exit(3);
    }
    int status = 0;
    EXPECT_EQ(child, waitpid(child, &status, 0));
    const bool whole = WIFEXITED(status) && WEXITSTATUS(status) == 3;
    EXPECT_TRUE(whole || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
    return whole;
  }
  // The device's flash and RAM disk, and the files the server took, kept aside under a
  // folder and put back from it.
  void keep(const std::string& as) const { copyDevice("", as); }
  void putBack(const std::string& from) const { copyDevice(from, ""); }
  void copyDevice(const std::string& from, const std::string& to) const {
    box_.write(to + kFilesTaken, box_.read(from + kFilesTaken));
    for (const char* folder : {"/home/ORV", "/ramdisk"}) {
      box_.remove(to + folder);
      box_.mkdirs(to + folder);
      std::filesystem::copy(box_.path(from + folder), box_.path(to + folder),
                            std::filesystem::copy_options::recursive);
    }
  }

  static constexpr const char* kFilesTaken = "/alarm_files_taken";
  static constexpr const char* kJournalSynced = "/journal_synced";
  static constexpr const char* kRelays = "/relays_while_the_fault_stands";
  TestSandbox box_;
  BusSimulator sim_;
  const time_t start_ = orv::wallClockNow();
};

class StretchCut : public StretchOnTheDevice, public ::testing::WithParamInterface<Scenario> {};

// The run cut at each of its cut points in turn, then a start after it, once after the kill
// (the RAM disk kept) and once after a power cut (the RAM disk emptied, the journal's lines
// since its last sync lost with the flash's cache): every raise is said
// at least once and at most twice, its file likewise, and ends once or twice; every end
// owed is said once or twice; nothing ends that was not said; the relays are on when
// something was said; the record holds what stands. The run no cut stops says each line
// once, with one file.
TEST_P(StretchCut, AtEveryWriteOfTheRecordAndEveryJournalLineAndDispatch) {
  const Scenario& s = GetParam();
  ASSERT_TRUE(sim_.ready());
  layDevice(s);
  Detected device;
  int cut = 1;
  for (bool whole = false; !whole; ++cut) {
    layDevice(s);
    whole = inAProcess([&] {
      cutAt = cut;
      fsyncHook = [this](int fd) {
        const std::string synced = fsyncPath(fd);
        if (synced.find("mass_unknown_sent.txt") != std::string::npos ||
            synced.find("/yORV.") != std::string::npos)
          cutPoint();
        if (synced.size() >= std::strlen(kJournal) &&
            synced.compare(synced.size() - std::strlen(kJournal), std::string::npos, kJournal) == 0)
          journalSynced();
        return 0;
      };
      syncHook = [this] { journalSynced(); };
      device.run(sim_, s.cut, [this] { takeAlarmFile(); });
    });
    takeAlarmFile();
    const std::string journalKept = box_.read(kJournalSynced);
    keep("/cut");
    for (const bool powerCut : {false, true}) {
      if (whole && powerCut) break;  // the run no cut stopped is looked at once
      SCOPED_TRACE(std::string(powerCut ? "power cut" : "killed") + " at cut point " +
                   std::to_string(cut));
      putBack("/cut");
      layCard(s);
      if (powerCut) {
        ramDiskLost();
        journalCutBackTo(journalKept);
      }
      // The relays while the fault stands, from the first passes of the start after the cut.
      EXPECT_TRUE(inAProcess([&] {
        device.run(sim_, s.after, [this] { takeAlarmFile(); },
                   [this] {
                     box_.write(kRelays, std::to_string(box_.pinLevel("PORTE8")) +
                                             std::to_string(box_.pinLevel("PORTE10")));
                   });
      }));

      int raised = -1;  // the times the raise before an end was said; -1: none before
      int files = 0, raises = 0;
      for (const Said& said : s.said) {
        const int n = timesSaid(said.line);
        if (said.kind == Said::Raise) {
          raised = n;
          raises += n;
          if (said.file) files += n > 0;
          EXPECT_LE(powerCut && s.countOnTheRamDisk ? 0 : 1, n) << said.line << ": never raised";
          EXPECT_GE(2, n) << said.line;
        } else if (raised == 0) {
          EXPECT_EQ(n, 0) << said.line << ": the end of what was never said";
        } else {
          EXPECT_LE(1, n) << said.line << ": never ended";
          EXPECT_GE(2, n) << said.line;
        }
        if (whole) {
          EXPECT_EQ(n, 1) << said.line;
        }
      }
      EXPECT_LE(files, filesTaken()) << "alarm files";
      EXPECT_GE(2 * files, filesTaken()) << "alarm files";
      if (whole) {
        EXPECT_EQ(filesTaken(), files);
      }
      if (raises > 0) {
        EXPECT_EQ(box_.read(kRelays), "11") << "the relays while the fault stands";
      }
      // What stands, said: on the flash, the RAM disk's copy the same.
      EXPECT_EQ(alarmsOnTheFlash(), s.left) << box_.read(kRecord);
      if (*s.left) {
        EXPECT_EQ(box_.read(kRamRecord), box_.read(kRecord));
      } else {
        EXPECT_FALSE(box_.exists(kRecord));
      }
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "journal:\n" << box_.read("/home/ORV/journal.log");
        return;
      }
    }
  }
  EXPECT_LT(4, cut) << "fewer cut points than a raise or an end has";
}

INSTANTIATE_TEST_SUITE_P(, StretchCut, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace

// The card lost with the flash full (4 bytes free): its record on the RAM disk alone. The
// flash freed while the program runs takes the record at the next pass, and after a reboot
// (the RAM disk emptied) the card's return ends the loss. A flash that stays full until the
// reboot keeps nothing of it: the loss never ends.
TEST_F(StretchOnTheDevice, AFlashFreedBeforeARebootKeepsTheAlarmItsEnd) {
  ASSERT_TRUE(sim_.ready());
  const Scenario& lost = kScenarios[3];
  ASSERT_STREQ(lost.name, "TheCardLostInAPass");
  layDevice(lost);
  Detected device;
  for (const bool freed : {true, false}) {
    SCOPED_TRACE(freed ? "the flash freed before the reboot" : "the flash full until the reboot");
    layDevice(lost);
    box_.write("/platform_stub/diskspace", "4 104857600\n");
    const std::function<void()> free = [this] { box_.remove("/platform_stub/diskspace"); };
    EXPECT_TRUE(inAProcess([&] {
      device.run(sim_, {{"", 2, 200}, {"", 1, 5}}, [] {}, freed ? free : [] {});
    }));
    EXPECT_EQ(alarmsOnTheFlash(), freed ? "lost 112 1\n" : "");
    EXPECT_EQ(timesSaid("112;0;-4;;"), freed ? 1 : 0) << "said once the flash takes its line";
    free();
    ramDiskLost();
    EXPECT_TRUE(inAProcess([&] { device.run(sim_, {{"fault 1 none", 1, 5}}, [] {}); }));
    EXPECT_EQ(timesSaid("112;Reconnecte via WATCHDOG;OK;;"), freed ? 1 : 0);
    EXPECT_FALSE(box_.exists(kRecord));
  }
}

// A flash too full for the raise's journal line (50 bytes free: the short record taken; 4:
// not even that; 42: the weight's end line taken, its raise's not) or for its alarm file
// alone (70): nothing counts as said that the flash refused. The start and each pass try
// again, adding no line while it refuses; once it is freed, within the run or before a
// restart, the raise goes out once with its file, later starts say nothing more, and the
// fault's end comes once, after it: the card found again at a start; the pass's own alarm
// ended by the card's values (in the pass whose start says the raise, or once the raise is
// said).
TEST_F(StretchOnTheDevice, AFullFlashKeepsTheRaiseOwedUntilItsLineAndFileAreWritten) {
  ASSERT_TRUE(sim_.ready());
  const Scenario& noCard = kScenarios[0];
  const Scenario& pass = kScenarios[1];
  ASSERT_STREQ(noCard.name, "TheStartFindsNoCard");
  ASSERT_STREQ(pass.name, "ThePassRaisesTheUnknown");
  // The card's weight invalid at the pass that raises, back at the next.
  const Scenario weight{"ThePassRaisesAnUnknownWeight", "", "", "65\n",
                        {{"set 1 weight -999.0", 1, 5}, {"set 1 weight 1080", 1, 5}}, {{"", 1, 5}},
                        {{Said::Raise, "109;POIDS INVALIDE;0;;", true},
                         {Said::End, "109;POIDS VALIDE;OK;;", false}},
                        "", true};
  struct Case {
    const Scenario& s;
    const char* freeBytes;
    bool freedInTheRun;  // after the run's first pass, its last passes after; else before a restart
    const char* owed;    // the alarm lines of the record on the flash while it refuses
    int linesWhileFull;  // the raise's lines then
  };
  const Case cases[] = {
      {noCard, "50", false, "lost 112 1 due\n", 0}, {noCard, "50", true, "", 0},
      {noCard, "4", false, "", 0},                   {noCard, "4", true, "", 0},
      {noCard, "70", false, "lost 112 1 file\n", 1}, {noCard, "70", true, "", 0},
      {pass, "4", false, "", 0},                     {pass, "4", true, "", 0},
      {weight, "42", false, "pass 109 3 due\n", 0},
  };
  const std::function<void()> flashFreed = [this] { box_.remove("/platform_stub/diskspace"); };
  const std::function<void()> takeFile = [this] { takeAlarmFile(); };
  auto trace = [](const Case& c) {
    return std::string(c.s.name) + ", " + c.freeBytes + " bytes free, freed " +
           (c.freedInTheRun ? "in the run" : "before a restart");
  };
  // Raised while the flash refuses, said once it is freed.
  auto raiseUntilSaid = [&](Detected& device, const Case& c) {
    SCOPED_TRACE(trace(c));
    const Said& raise = c.s.said[0];
    layDevice(c.s);
    box_.write("/platform_stub/diskspace", std::string(c.freeBytes) + " 104857600\n");
    std::vector<Detected::Passes> run = c.s.cut;
    if (c.freedInTheRun) run.push_back(c.s.after.back());
    EXPECT_TRUE(inAProcess([&] {
      device.run(sim_, run, takeFile, c.freedInTheRun ? flashFreed : [] {});
    }));
    if (!c.freedInTheRun) {
      EXPECT_EQ(timesSaid(raise.line), c.linesWhileFull) << "while the flash refuses";
      if (c.s.said.size() > 1) {
        EXPECT_EQ(timesSaid(c.s.said[1].line), 0) << "an end before its raise";
      }
      EXPECT_EQ(filesTaken(), 0) << "while the flash refuses";
      EXPECT_EQ(alarmsOnTheFlash(), c.owed);
      flashFreed();
      EXPECT_TRUE(inAProcess([&] { device.run(sim_, c.s.after, takeFile); }));
    }
    // Said in the run the flash took it, and never again: a later start finds nothing owed.
    for (const bool later : {false, true}) {
      SCOPED_TRACE(later ? "a later start" : "the flash freed");
      if (later) {
        EXPECT_TRUE(inAProcess([&] { device.run(sim_, {}, takeFile); }));
      }
      EXPECT_EQ(timesSaid(raise.line), 1);
      EXPECT_EQ(filesTaken(), 1);
      EXPECT_EQ(alarmsOnTheFlash(), c.s.left);
      if (c.s.said.size() > 1) {
        const std::string journal = box_.read(kJournal);
        EXPECT_EQ(timesSaid(c.s.said[1].line), 1);
        EXPECT_LT(journal.find(raise.line), journal.find(c.s.said[1].line)) << journal;
      }
    }
  };
  const size_t count = sizeof cases / sizeof cases[0];
  {
    layDevice(noCard);
    Detected device;
    for (size_t n = 0; n < count; ++n) {
      if (&cases[n].s != &noCard) continue;
      raiseUntilSaid(device, cases[n]);
      keep("/case" + std::to_string(n));
    }
  }
  // The card found at the start: the pass's own alarm, and the end of each card's loss.
  layDevice(pass);
  Detected device;
  for (size_t n = 0; n < count; ++n) {
    if (&cases[n].s != &noCard) {
      raiseUntilSaid(device, cases[n]);
      continue;
    }
    SCOPED_TRACE(trace(cases[n]));
    putBack("/case" + std::to_string(n));
    EXPECT_EQ(sim_.command("fault 1 none").rfind("ok", 0), 0u);
    EXPECT_TRUE(inAProcess([&] { device.run(sim_, {{"", 1, 5}}, [] {}); }));
    EXPECT_EQ(timesSaid("112;Reconnecte via WATCHDOG;OK;;"), 1);
    EXPECT_FALSE(box_.exists(kRecord));
  }
}

// Ends the flash refused (41 bytes free: none of their lines, nor the record) stay owed,
// with the common text of their code where the card's own is not kept (its loss's), and are
// each said once at the first pass that knows the mass after the flash is freed.
TEST_F(StretchOnTheDevice, AnEndTheFlashRefusedStaysOwedUntilItsLineIsWritten) {
  ASSERT_TRUE(sim_.ready());
  const Scenario& ends = kScenarios[4];
  ASSERT_STREQ(ends.name, "EachAlarmEndsWithItsFault");
  const char* const kEnds[] = {"106;LIQUIDE PRESENT;OK;;", "109;POIDS VALIDE;OK;;",
                               "112;MESURE VALIDE;OK;;"};
  layDevice(ends);
  Detected device;
  box_.write("/platform_stub/diskspace", "41 104857600\n");
  EXPECT_TRUE(inAProcess([&] { device.run(sim_, {{"", 1, 5}}, [] {}); }));
  for (const char* end : kEnds) EXPECT_EQ(timesSaid(end), 0) << end;
  EXPECT_NE(box_.read(kRamRecord).find("owed 106 6\nowed 109 3\nowed 112 1\n"), std::string::npos)
      << box_.read(kRamRecord);
  box_.remove("/platform_stub/diskspace");
  EXPECT_TRUE(inAProcess([&] { device.run(sim_, {{"", 2, 5}}, [] {}); }));
  for (const char* end : kEnds) EXPECT_EQ(timesSaid(end), 1) << end;
  EXPECT_FALSE(box_.exists(kRecord));
}

// A V1 card whose replies come with a garbled head after a sound one brings no values: its
// weight's flag rises at the 66th such reply, and the alarm names no weight, the one the
// client keeps from the sound reply being no reading.
class StretchOnAV1Card : public StretchOnTheDevice {
protected:
  StretchOnAV1Card()
      : StretchOnTheDevice("module 0 mesv1 weight=1080\n" + garbledModules({1, 5, 6, 7, 8})) {}
};

TEST_F(StretchOnAV1Card, AWeightFlaggedWithoutAFreshReplyCarriesNoWeight) {
  ASSERT_TRUE(sim_.ready());
  Detected device;
  EXPECT_TRUE(inAProcess([&] {
    device.run(sim_, {{"", 1, 5}, {"set 0 header 03 02", 66, 5}}, [this] { takeAlarmFile(); });
  }));
  EXPECT_EQ(timesSaid("109;POIDS INVALIDE;0;;"), 1) << box_.read(kJournal);
  EXPECT_EQ(box_.read(kJournal).find("1080"), std::string::npos) << box_.read(kJournal);
  EXPECT_EQ(filesTaken(), 1);
  EXPECT_EQ(alarmsOnTheFlash(), "weight 109 3\n");
}
