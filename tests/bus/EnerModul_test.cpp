// The ENERGIE client against simulated modules 0 and 1 (addresses 6 and 7): the frames
// of each command, reply checks, the configuration handshake with "Module_Energie_<n>",
// measurements by index, the watchdog and the connected count, the input fault latches
// (on a scripted line, for the long runs), and keys by id with their "BP" suffixes.
#include "EnerModul.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EnerPowerCumuls.h"
#include "busFrame.h"
#include "eventually.h"
#include "lock_holder.h"
#include "support/module_bench.h"

namespace {

using Bytes = std::vector<unsigned char>;

const char kFastModules[] =
    "[Module_Energie_0]\nz6_ENER_uart2_cfg_speed=115200\n"
    "[Module_Energie_1]\nz7_ENER_uart2_cfg_speed=115200\n";

// A line on which every request gets the same answer, for runs of dozens of cycles;
// `onTheBus` runs while the request waits for its answer, as another thread would.
class ScriptedLine : public CComRS485 {
public:
  Bytes answer;
  std::function<void()> onTheBus;
  int sendWaitForRespAuto(int, const char*, unsigned, char* out, unsigned replySize,
                          unsigned short) override {
    if (onTheBus) onTheBus();
    size_t n = std::min<size_t>(answer.size(), replySize - 1);
    std::memcpy(out, answer.data(), n);
    return static_cast<int>(n);
  }
};

// Module 1 identified on a scripted line, with one input enabled (key 188 pressure, 191
// PT100; 0 none).
struct ScriptedModule1 {
  TestSandbox box;
  ScriptedLine line;
  EnerModul ener{&line};
  explicit ScriptedModule1(int inputKey) {
    line.answer = moduleReply(7, '3', {0, 0, 0, 0x40, 0x40});
    EXPECT_EQ(ener.ENERinit_Comm(1, false), 1);
    const uint8_t on = 1;
    if (inputKey != 0) ener.setCFG_struct(1, inputKey, &on);
  }
};

Bytes measurements(float pressure, float pt100) {
  ener_toORV_data_t d{};
  d.pression = pressure;
  d.pt100 = pt100;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&d);
  return Bytes(p, p + sizeof d);
}

}  // namespace

// Module 1's commands in order: the request that goes out and the next command after the
// module's answer.
TEST(EnerModul, EachCommandGoesOutAsItsFrameAndSetsTheNextCommand) {
  ModuleBench bench("module 7 energie\n", kFastModules);
  ASSERT_TRUE(bench.sim->ready());
  EnerModul ener(&bench.link);
  ener.cfg_readENER_Config_fromFile(1);
  const int kUnchanged = 'x';
  struct Case {
    char command;
    const char* simSetting;  // applied before the row, or nullptr
    int result;
    int next;
    size_t payloadSize;  // 0: nothing goes out
  } cases[] = {
      {'4', nullptr, 0, '6', 1},
      {'6', nullptr, 0, kUnchanged, 1},
      {'7', nullptr, 0, '6', 1},
      {'8', nullptr, 0, '6', 70},
      {'>', nullptr, 0, '6', 16},
      {':', nullptr, 0, '6', 1},
      {'<', nullptr, 0, '6', 1},
      {';', nullptr, 0, '6', 1},
      {'?', nullptr, 0, '6', 1},
      {'@', nullptr, 0, '6', 1},
      {'A', "set 7 ack 'A' 'C'", 0, '7', 1},
      {'?', "set 7 ack '?' 'C'", 0, '6', 1},
      {'<', "set 7 ack '<' 'E'", 0, kUnchanged, 1},  // another code: repeated next cycle
      {'C', nullptr, -2, kUnchanged, 1},
      {'D', nullptr, -2, kUnchanged, 1},
      {'5', nullptr, 0, kUnchanged, 0},
      {'9', nullptr, 0, kUnchanged, 0},
      {'B', nullptr, 0, kUnchanged, 0},
      {'3', nullptr, 0, kUnchanged, 0},
  };
  for (const Case& c : cases) {
    if (c.simSetting) bench.sim->command(c.simSetting);
    // A command acknowledged with 'C' leads to '7' when it was the queued 'A'.
    ener.setENERcmdToSend(1, c.next == '7' ? 'A' : kUnchanged);
    size_t before = bench.requests(7, c.command).size();
    EXPECT_EQ(ener.orvcomm_sendToENER(1, static_cast<unsigned char>(c.command)), c.result)
        << c.command;
    EXPECT_EQ(ener.getENERcmdToSend(1), c.next) << c.command;
    auto sent = bench.awaitRequests(7, c.command, before + (c.payloadSize == 0 ? 0 : 1));
    if (c.payloadSize == 0) {
      EXPECT_EQ(sent.size(), before) << c.command << ": something went out";
    } else {
      ASSERT_EQ(sent.size(), before + 1) << c.command;
      EXPECT_EQ(sent.back().size(), c.payloadSize) << c.command;
    }
  }
  // The configuration went out as commissioned; the client's copy kept its own flag.
  Bytes config = bench.requests(7, '8')[0];
  EXPECT_EQ(config[0], 7);
  EXPECT_EQ(config[1], 1);
  EXPECT_EQ(ener.getCFG_struct(1, 175).charValue, 0);
  // '>' carries the four calibration values of the configuration.
  EXPECT_FLOAT_EQ(payloadFloat(bench.requests(7, '>')[0], 8), 280.0f);
  EXPECT_NE(bench.sim->log().find("addr=7 energy counters reset"), std::string::npos);
}

TEST(EnerModul, RepliesAreCheckedBeforeAnythingIsStored) {
  TestSandbox box;
  Bytes config(70, 0);
  config[0] = 6;
  Bytes foreignConfig = config;
  foreignConfig[0] = 8;
  struct Case {
    const char* what;
    int module;
    Bytes frame;
    int result;
    bool configStored;
  } cases[] = {
      {"measurements of module 0", 0, moduleReply(6, '6', measurements(2.5f, 3.0f)), 0, false},
      {"module 1's answer to module 0", 0, moduleReply(7, '6', measurements(2.5f, 3.0f)), -1,
       false},
      {"measurements with 127 bytes", 0, moduleReply(6, '6', Bytes(127, 0)), -1, false},
      {"configuration naming this module", 0, moduleReply(6, '7', config), 0, true},
      {"configuration naming another module", 0, moduleReply(6, '7', foreignConfig), 0, false},
      {"identification with 70 bytes", 0, moduleReply(6, '3', config), -1, false},
  };
  for (const Case& c : cases) {
    EnerModul ener(nullptr);
    ener_global_config_t before;
    ener.cfg_getENER_ModCfg(c.module, &before);
    EXPECT_EQ(
        ener.orvcomm_parseRX_enerDatas(c.module, c.frame.data(), static_cast<int>(c.frame.size())),
        c.result)
        << c.what;
    EXPECT_EQ(ener.ENERcommCounter(c.module) > 0, c.result == 0) << c.what;
    // The stored configuration has the module's first line speed of 0 in place of 9600 (a
    // bus speed of 0, which the port cannot open, is not taken).
    EXPECT_EQ(ener.getCFG_struct(c.module, 198).intValue == 0, c.configStored) << c.what;
    bool measured = ener.getDATA_struct(c.module, 1).floatValue == 2.5f;
    EXPECT_EQ(measured, c.result == 0 && c.frame[3] == '6') << c.what;
  }
}

// Module 1 at address 7: the side that holds a commissioned configuration gives it to
// the other; the section keys of the measuring blocks end in "BP" and the block number.
// The section holds a few of the module's keys only: the identification first reads the
// module's record to fill in the others (one read more than the handshake's), and a push
// carries the module's own values for them.
TEST(EnerModul, HandshakePullsOrPushesTheConfiguration) {
  const HandshakeCase cases[] = {
      {"module configured, file not: pull", 1, 0, 2, 0,
       " +++ ENER[1]_Receive Config from Modul for new ORV OK"},
      {"file configured, module not: push", 0, 1, 1, 1,
       " +++ ENER[1]_Send Config from ORV to new Modul OK"},
      {"both configured: nothing", 1, 1, 1, 0, nullptr},
  };
  for (const HandshakeCase& c : cases) {
    ModuleBench bench("module 7 energie configured=" + std::to_string(c.moduleConfigured) +
                          "\nset 7 config affectation 1=4\nset 7 config p_max 10.0\n",
                      "[Module_Energie_1]\nz7_ENER_uart2_cfg_speed=115200\nz7_ENER_isConfigured=" +
                          std::to_string(c.fileConfigured) +
                          "\nz7_ENER_puissance_affectation_BP2=6\n");
    ASSERT_TRUE(bench.sim->ready());
    EnerModul ener(&bench.link);
    expectHandshake(bench, 7, '7', '8', c, [&] { return ener.ENERinit_Comm(1, true); });
    if (c.moduleConfigured && !c.fileConfigured) {  // the module's record taken over
      EXPECT_TRUE(bench.configHas("Module_Energie_1", "z7_ENER_puissance_affectation_BP1=4"))
          << bench.configText();
      EXPECT_TRUE(bench.configHas("Module_Energie_1", "z7_ENER_pression_type=10"));
      EXPECT_TRUE(bench.configHas("Module_Energie_1", "z7_ENER_isConfigured=1"));
    }
    if (c.pushes) {
      // 77 bytes on the wire, starting 07 46 00 38.
      Bytes wire = bench.lastRequest(7, '8');
      ASSERT_EQ(wire.size(), 77u);
      EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 4), (Bytes{0x07, 0x46, 0x00, 0x38}));
      EXPECT_EQ(wire[6 + 4], 6) << "block 2 assignment from the file";
      EXPECT_EQ(wire[6 + 3], 4) << "block 1 assignment: the module's, not the default 0";
    }
    EXPECT_EQ(ener.ENERtotalConnected(), 1);
    EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1) << c.what;
    EXPECT_EQ(bench.requests(7, '6').size(), 1u) << c.what << ": measurements follow";
  }
}

// Data indexes: 1 pressure, 2 PT100, then per block b P 3+b, E 6+b, S 9+b, Q 12+b, the
// phase voltages from 15+3b and the phase currents from 24+3b.
TEST(EnerModul, MeasurementsByIndex) {
  std::string scenario = "module 6 energie\n";
  const char* fields[] = {"P", "E", "S", "Q", "V1", "I1", "V2", "I2", "V3", "I3"};
  for (int b = 0; b < 3; ++b)
    for (int f = 0; f < 10; ++f)
      scenario += "set 6 b" + std::to_string(b) + "_" + fields[f] + " " +
                  std::to_string(100 * b + f) + "\n";
  ModuleBench bench(scenario + "set 6 pressure 4.5\nset 6 pt100 -12.5\n", kFastModules);
  ASSERT_TRUE(bench.sim->ready());
  EnerModul ener(&bench.link);
  ASSERT_EQ(ener.ENERinit_Comm(0, true), 1);
  ASSERT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
  struct Case {
    int index;
    float value;
  } cases[] = {
      {1, 4.5f}, {2, -12.5f}, {3, 0},    {5, 200},  {6, 1},  {9, 2},  {12, 3}, {14, 203}, {15, 4},
      {16, 6},   {17, 8},     {18, 104}, {23, 208}, {24, 5}, {25, 7}, {26, 9}, {27, 105}, {32, 209},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ener.getDATA_struct(0, c.index).floatValue, c.value) << c.index;
  EXPECT_EQ(ener.getDATA_struct(0, 0).charValue, 1);
  EXPECT_EQ(ener.getDATA_struct(0, 33).floatValue, 0.0f);

  ener.setENERcmdToSend(0, '<');
  ener.orvcomm_sendNextCmdToAllENER();
  ener.orvcomm_sendNextCmdToAllENER();
  EXPECT_FLOAT_EQ(ener.getDATA_struct(0, 7).floatValue, 0.0f) << "energies reset by '<'";
}

// Lost at the first cycle more than 300 s after the last valid reply (and not counted in
// that cycle), reconnected by its answered identification and measurements (counted then),
// lost again after the same delay; the connected count follows the states.
TEST(EnerModul, WatchdogAndConnectedCount) {
  ModuleBench bench("module 6 energie\nmodule 7 energie\n", kFastModules);
  ASSERT_TRUE(bench.sim->ready());
  EnerModul ener(&bench.link);
  ASSERT_EQ(ener.ENERinit_Comm(0, true), 1);
  ASSERT_EQ(ener.ENERinit_Comm(1, true), 1);
  EXPECT_EQ(ener.ENERtotalConnected(), 2);
  ASSERT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 2);
  bench.sim->command("fault 7 crc");
  bench.advanceClock(299);
  EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
  EXPECT_EQ(ener.isENERconnected(1), 1);
  bench.advanceClock(2);
  std::string out;
  out = capturedStdout([&] { EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1); });
  EXPECT_EQ(ener.isENERconnected(0), 1) << "module 0 answered: its time was renewed";
  EXPECT_EQ(ener.isENERconnected(1), 2);
  EXPECT_EQ(ener.getENERcmdToSend(1), '4');
  EXPECT_EQ(ener.ENERtotalConnected(), 1);
  EXPECT_NE(out.find("ENERGIE_1 Deconnecte via WATCHDOG, erreur RS485"), std::string::npos);

  bench.sim->command("fault 7 none");
  out = capturedStdout([&] { EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 2); });
  EXPECT_NE(out.find("ENERGIE_1 Reconnecte via WATCHDOG, OK"), std::string::npos);
  EXPECT_EQ(ener.isENERconnected(1), 1);
  EXPECT_EQ(ener.ENERtotalConnected(), 2) << "the count follows the reconnection";
  EXPECT_EQ(ener.isAnyENERconnected(), 1);

  bench.sim->command("fault 6 crc");
  bench.sim->command("fault 7 crc");
  bench.advanceClock(301);
  ener.orvcomm_sendNextCmdToAllENER();
  EXPECT_EQ(ener.isENERconnected(1), 2) << "a module that falls silent again is lost again";
  EXPECT_EQ(ener.ENERtotalConnected(), 0);
  EXPECT_EQ(ener.isAnyENERconnected(), 0);
}

// A lost module that answers its identification but not its measurements request stays
// lost, cycle after cycle: an identification is no reading. Its measurements bring it back.
TEST(EnerModul, OnlyMeasurementsBringALostModuleBack) {
  ModuleBench bench("module 6 energie\n", kFastModules);
  ASSERT_TRUE(bench.sim->ready());
  EnerModul ener(&bench.link);
  ASSERT_EQ(ener.ENERinit_Comm(0, true), 1);
  ASSERT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
  bench.sim->command("fault 6 crc all 36");  // measurement replies that do not count
  bench.advanceClock(301);
  ener.orvcomm_sendNextCmdToAllENER();
  ASSERT_EQ(ener.isENERconnected(0), 2);

  const size_t identifications = bench.requests(6, '4').size();
  std::string out = capturedStdout([&] {
    for (int cycle = 0; cycle < 3; ++cycle) {
      EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 0);
      EXPECT_EQ(ener.isENERconnected(0), 2) << "cycle " << cycle;
      EXPECT_EQ(ener.ENERtotalConnected(), 0);
      bench.advanceClock(301);
    }
  });
  EXPECT_EQ(out.find("Reconnecte"), std::string::npos) << out;
  EXPECT_EQ(bench.requests(6, '4').size(), identifications + 3) << "it answers its identification";
  EXPECT_EQ(ener.ENERinit_Comm(0, false), 0) << "an identification alone connects no lost module";

  bench.sim->command("fault 6 none");
  EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
  EXPECT_EQ(ener.isENERconnected(0), 1);
  EXPECT_EQ(ener.ENERtotalConnected(), 1);
}

// A command that another thread queues while the round's exchange is on the bus (a
// configuration push from a page or from the server, a reboot) goes out next: the reply to
// the round's exchange does not replace it. Without such a command, the reply decides.
TEST(EnerModul, ACommandQueuedDuringAnExchangeIsNotLostToItsReply) {
  struct Case {
    const char* what;
    bool lost;  // the round identifies the module again and takes its measurements
    int queued;
    Bytes reply;
    int pushed;  // queued while on the bus; 0 none
    int next;
  } cases[] = {
      {"energy reset acknowledged", false, '<', moduleReply(7, 'D', {'<'}), '8', '8'},
      {"command answered with C", false, 'A', moduleReply(7, 'C', {'A'}), '8', '8'},
      {"lost module identified", true, '4', moduleReply(7, '3', {0, 0, 0, 0x40, 0x40}), ':', ':'},
      {"energy reset, nothing queued", false, '<', moduleReply(7, 'D', {'<'}), 0, '6'},
      {"command answered with C, nothing queued", false, 'A', moduleReply(7, 'C', {'A'}), 0, '7'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedModule1 module(0);
    EnerModul& ener = module.ener;
    if (c.lost) ener.ENERdisconnect(1, 2);
    ener.setENERcmdToSend(1, c.queued);
    module.line.answer = c.reply;
    int exchanges = 0;
    module.line.onTheBus = [&] {
      if (c.pushed) ener.setENERcmdToSend(1, c.pushed);
      if (c.lost && ++exchanges == 2) module.line.answer = moduleReply(7, '6', measurements(1, 20));
    };
    ener.orvcomm_sendNextCmdToAllENER();
    EXPECT_EQ(ener.isENERconnected(1), 1);
    EXPECT_EQ(ener.getENERcmdToSend(1), c.next);
  }
}

// The pages copy the whole state bundle under the configuration lock: a bus round and every
// other access to the connect states, queued commands, reply times and input faults wait
// while a page holds it, and go on once it is given back.
TEST(EnerModul, StateBundleIsTouchedOnlyUnderTheConfigurationLock) {
  struct Case {
    const char* what;
    std::function<void(EnerModul&)> access;
  } cases[] = {
      {"a bus round", [](EnerModul& e) { e.orvcomm_sendNextCmdToAllENER(); }},
      {"a queued push", [](EnerModul& e) { e.setENERcmdToSend(1, '8'); }},
      {"a forced state", [](EnerModul& e) { e.ENERdisconnect(1, 2); }},
      {"the connect state", [](EnerModul& e) { e.isENERconnected(1); }},
      {"the connect state by data index", [](EnerModul& e) { e.getDATA_struct(1, 0); }},
      {"an input fault", [](EnerModul& e) { e.ENER_sensorError(1, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedModule1 module(188);
    module.line.answer = moduleReply(7, '6', measurements(2.0f, 999.0f));
    EnerModul& ener = module.ener;
    EXPECT_TRUE(waitsForTheLock([&ener] { return ener.lock_ENERconfig() == 1; },
                                [&ener] { ener.unlock_ENERconfig(); },
                                [&] { c.access(ener); }))
        << "went on while a page held the bundle";
  }
}

// A round's answer and its input check go into the bundle under the lock the pages copy it
// with: while a page holds it from the moment the exchange is on the bus, both wait and,
// after the lock's 2 s, give up, leaving the bundle as the page saw it.
TEST(EnerModul, AnAnswerAndItsInputCheckAreStoredOnlyUnderTheConfigurationLock) {
  ScriptedModule1 module(188);  // pressure input used
  EnerModul& ener = module.ener;
  energyORV_config_t bundle;
  ASSERT_EQ(ener.cfg_getAllENER_Config(&bundle), 1);
  // One invalid reading from the fault, and a reply time earlier than any this round gives.
  bundle.proc[1].pressureCounter = EnerModul::kInvalidReadingsTolerated;
  bundle.proc[1].commCounter -= 1;
  const uint32_t replyTime = bundle.proc[1].commCounter;
  ener.cfg_setAllENER_Config(&bundle);
  module.line.answer = moduleReply(7, '6', measurements(999.0f, 999.0f));
  std::unique_ptr<LockHeldElsewhere> page;
  module.line.onTheBus = [&] {
    page.reset(new LockHeldElsewhere([&ener] { return ener.lock_ENERconfig() == 1; },
                                     [&ener] { ener.unlock_ENERconfig(); }));
  };
  ener.orvcomm_sendNextCmdToAllENER();
  ASSERT_TRUE(page);
  page.reset();
  module.line.onTheBus = nullptr;
  ASSERT_EQ(ener.cfg_getAllENER_Config(&bundle), 1);
  EXPECT_EQ(bundle.proc[1].commCounter, replyTime);
  EXPECT_EQ(bundle.proc[1].pressureError, 0);
  EXPECT_EQ(bundle.proc[1].pressureCounter, EnerModul::kInvalidReadingsTolerated);
  EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
  EXPECT_EQ(ener.ENER_sensorError(1, 0), 1) << "the next round checks the input";
}

// An enabled input is faulty at its 66th invalid reading in a row (65 leave it clear)
// and clear again with one valid reading; a disabled input is never checked.
TEST(EnerModul, InputFaultLatchesAtThe66thInvalidReading) {
  ScriptedModule1 module(188);  // pressure input used; PT100 input not
  ScriptedLine& line = module.line;
  EnerModul& ener = module.ener;
  line.answer = moduleReply(7, '6', measurements(999.0f, 999.0f));
  for (int i = 0; i < 65; ++i) ASSERT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
  EXPECT_EQ(ener.ENER_sensorError(1, 0), 0);
  ener.orvcomm_sendNextCmdToAllENER();
  EXPECT_EQ(ener.ENER_sensorError(1, 0), 1);
  EXPECT_EQ(ener.ENER_sensorError(1, 1), 0);
  // Acknowledged commands do not count the old measurements again.
  line.answer = moduleReply(7, 'D', {'<'});
  ener.setENERcmdToSend(1, '<');
  ener.orvcomm_sendNextCmdToAllENER();
  EXPECT_EQ(ener.ENER_sensorError(1, 0), 1);
  line.answer = moduleReply(7, '6', measurements(2.0f, 999.0f));
  ener.orvcomm_sendNextCmdToAllENER();
  EXPECT_EQ(ener.ENER_sensorError(1, 0), 0);
}

// A value the module sends that is not a number is no measurement: every float of the
// reply is the invalid marker once the client took it, the blocks are no running
// compressors, and an enabled input counts it towards its fault.
TEST(EnerModul, ValuesSentAsNoNumberAreInvalidReadings) {
  ScriptedModule1 module(191);  // PT100 input used
  ScriptedLine& line = module.line;
  EnerModul& ener = module.ener;
  const float kInf = std::numeric_limits<float>::infinity();
  for (float bad : {std::nanf(""), kInf, -kInf}) {
    SCOPED_TRACE(bad);
    const std::vector<float> values(enermes::kCount, bad);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(values.data());
    line.answer = moduleReply(7, '6', Bytes(bytes, bytes + sizeof(ener_toORV_data_t)));
    ASSERT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
    for (int index = 1; index <= enermes::kCount; ++index)
      EXPECT_EQ(ener.getDATA_struct(1, index).floatValue, 999.0f) << "data index " << index;
    EXPECT_EQ(ener.ENERtotalAffectationON(0), -1) << "compressors not measured: not known";
  }
  // Three invalid readings so far; the 66th in a row latches the fault.
  for (int i = 3; i < 65; ++i) ASSERT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
  EXPECT_EQ(ener.ENER_sensorError(1, 1), 0);
  ener.orvcomm_sendNextCmdToAllENER();
  EXPECT_EQ(ener.ENER_sensorError(1, 1), 1);
}

// Each float of a measurement reply passes the gate of its kind: beyond what its sensor can
// give it is the invalid marker, as a value sent as no number is. The kinds differ: 2000 is
// a power, an energy or a current, but no pressure, temperature or phase voltage. Zero, a
// negative power, a denormal and the simulator's plant are kept.
TEST(EnerModul, ValuesBeyondWhatTheirSensorGivesAreInvalidReadings) {
  ScriptedModule1 module(0);
  ScriptedLine& line = module.line;
  EnerModul& ener = module.ener;
  // Data index 1 pressure, 2 PT100, 3..14 P E S Q, 15..23 voltages, 24..32 currents.
  auto isPressureTemperatureOrVoltage = [](int index) { return index <= 2 || (index >= 15 && index <= 23); };
  const struct {
    float sent;
    bool keptAsPower;    // P, E, S, Q and the currents
    bool keptAsVoltage;  // the pressure, the PT100 and the voltages
  } cases[] = {
      {3.4e38f, false, false}, {-3.4e38f, false, false}, {1e30f, false, false},
      {-1e30f, false, false},  {2000.0f, true, false},   {-2000.0f, true, false},
      {230.0f, true, true},    {-2.5f, true, true},      {0.0f, true, true},
      {1e-40f, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    const std::vector<float> values(enermes::kCount, c.sent);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(values.data());
    line.answer = moduleReply(7, '6', Bytes(bytes, bytes + sizeof(ener_toORV_data_t)));
    std::string out = capturedStdout([&] { ASSERT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1); });
    for (int index = 1; index <= enermes::kCount; ++index) {
      const bool kept = isPressureTemperatureOrVoltage(index) ? c.keptAsVoltage : c.keptAsPower;
      EXPECT_EQ(ener.getDATA_struct(1, index).floatValue, kept ? c.sent : 999.0f) << "index " << index;
    }
    EXPECT_EQ(out.find("refuse") != std::string::npos, !c.keptAsPower || !c.keptAsVoltage) << out;
  }
}

// A configuration read back from the module ('7') with a bus speed the serial port cannot
// open keeps the client's speed: the module is still reached and config.conf keeps its
// speed. A speed the port opens is taken.
TEST(EnerModul, ReadBackConfigurationKeepsTheBusSpeedWhenThePortCannotOpenTheModules) {
  ModuleBench bench("module 6 energie configured=1\n", kFastModules);
  ASSERT_TRUE(bench.sim->ready());
  EnerModul ener(&bench.link);
  ener.cfg_readENER_Config_fromFile(0);
  ASSERT_EQ(ener.ENERinit_Comm(0, false), 1);
  const struct {
    const char* sent;
    int taken;
  } cases[] = {{"12345", 115200}, {"0", 115200}, {"4294967295", 115200}, {"19200", 19200},
               {"7", 19200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    bench.sim->command(std::string("set 6 config uart2 ") + c.sent);
    std::string out = capturedStdout([&] { ASSERT_EQ(ener.orvcomm_sendToENER(0, '7'), 0); });
    EXPECT_EQ(ener.getCFG_struct(0, 199).intValue, c.taken);
    EXPECT_EQ(out.find("refusee par le port serie") != std::string::npos,
              std::to_string(c.taken) != c.sent) << out;
    EXPECT_EQ(ener.orvcomm_sendToENER(0, '6'), 0) << "the module is still reached";
  }
  EXPECT_TRUE(bench.configHas("Module_Energie_0", "z6_ENER_uart2_cfg_speed=19200"))
      << bench.section("Module_Energie_0");
}

// The identification's version and the configuration read back ('7') are taken with the
// client's own value in place of one that is no number or beyond what it can be, with a
// trace: config.conf never gets a "nan" or a 39-digit number, and the page never converts
// one. Sound values, negative ones included, are taken.
TEST(EnerModul, IdentificationAndReadBackKeepHeldValuesWhereTheModulesAreUnsound) {
  ModuleBench bench("module 6 energie configured=1\n", kFastModules);
  ASSERT_TRUE(bench.sim->ready());
  EnerModul ener(&bench.link);
  ener.cfg_readENER_Config_fromFile(0);  // full scale 7, minimum -1, the rest the defaults
  ASSERT_EQ(ener.ENERinit_Comm(0, false), 1);  // version 3.0
  const char* const fields[] = {"version",          "config p_max",  "config p_min",
                                "config i_calib",   "config pt100_cable", "config p_offset"};
  const int ids[] = {173, 189, 190, 194, 200, 201};
  const struct {
    const char* sent[6];
    float taken[6];
  } cases[] = {
      {{"3.4e38", "3.4e38", "nan", "inf", "-inf", "-1e30"}, {3.0f, 7.0f, -1.0f, 2.5f, 0.0f, 0.0f}},
      {{"4.5", "25", "-0.5", "3.25", "-1.5", "0.25"}, {4.5f, 25.0f, -0.5f, 3.25f, -1.5f, 0.25f}},
      {{"nan", "1001", "-11", "1.1e9", "1001", "nan"}, {4.5f, 25.0f, -0.5f, 3.25f, -1.5f, 0.25f}},
      {{"0", "0", "0", "0", "0", "0"}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent[0]);
    for (int k = 0; k < 6; ++k) bench.sim->command(std::string("set 6 ") + fields[k] + " " + c.sent[k]);
    std::string out = capturedStdout([&] {
      ASSERT_EQ(ener.orvcomm_sendToENER(0, '4'), 0);
      ASSERT_EQ(ener.orvcomm_sendToENER(0, '7'), 0);
    });
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(ener.getCFG_struct(0, ids[k]).floatValue, c.taken[k]) << fields[k];
    const bool sound = std::string(c.sent[0]) == "4.5" || std::string(c.sent[0]) == "0";
    EXPECT_EQ(out.find(" refuse (") == std::string::npos, sound) << out;
  }
  const std::string section = bench.section("Module_Energie_0");
  for (const char* word : {"nan", "inf", "e+", "000000000"})
    EXPECT_EQ(section.find(word), std::string::npos) << section;
}

// A queued reboot or hourly energy reset that the module answers without its acknowledgement
// (a reply of another code: it did not take it) is tried three times and dropped with a
// journal line; the measurements go out in every cycle meanwhile.
TEST(EnerModul, AnUnansweredQueuedCommandIsDroppedAndTheMeasurementsGoOn) {
  const struct {
    char code;
    std::function<void(EnerModul&)> queue;
  } cases[] = {
      {':', [](EnerModul& e) { e.rebootMODULS(false); }},
      {'<', [](EnerModul& e) { e.setENERcmdToSend(0, '<'); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ModuleBench bench(std::string("module 6 energie\nset 6 ack '") + c.code + "' 'E'\n",
                      kFastModules);
    ASSERT_TRUE(bench.sim->ready());
    JournalRecorder journal;
    EnerModul ener(&bench.link);
    ASSERT_EQ(ener.ENERinit_Comm(0, false), 1);
    const size_t before = bench.framesLogged();
    c.queue(ener);
    for (int cycle = 0; cycle < 4; ++cycle) EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1) << cycle;
    EXPECT_EQ(bench.exchangeCodes(before), (std::vector<int>{c.code, '6', c.code, '6', c.code, '6', '6'}));
    EXPECT_EQ(journal.lines(), std::vector<std::string>{std::string("201;ENERGIE 0;commande '") +
                                                        c.code + "' abandonnee;AUTO"});
  }
}

// A reboot whose answer does not come goes out once, from neither the link's retry nor the
// queue again, queued or sent at once at night: the module answers alike after a restart,
// slow or fast, and without one (the request lost on the wire), so nothing tells whether it
// took it, and the journal says it went out without acknowledgement.
TEST(EnerModul, ARebootWithoutItsAnswerGoesOutOnceAndIsJournalled) {
  auto queued = [](EnerModul& e) { e.rebootMODULS(false); };
  auto atOnce = [](EnerModul& e) { e.rebootMODULS(true); };
  const struct {
    const char* what;
    const char* scenario;
    std::function<void(EnerModul&)> reboot;
  } cases[] = {
      {"taken, restarting for 4 s", "set 6 reboot-silence 4000\nfault 6 silent 1 ':'\n", queued},
      {"taken, answering at once", "fault 6 silent 1 ':'\n", queued},
      {"never heard", "fault 6 unheard 1 ':'\n", queued},
      {"at night, answering at once", "fault 6 silent 1 ':'\n", atOnce},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModuleBench bench(std::string("module 6 energie\n") + c.scenario, kFastModules);
    ASSERT_TRUE(bench.sim->ready());
    JournalRecorder journal;
    EnerModul ener(&bench.link);
    ASSERT_EQ(ener.ENERinit_Comm(0, false), 1);
    c.reboot(ener);
    ener.orvcomm_sendNextCmdToAllENER();
    EXPECT_TRUE(eventually([&] { return ener.orvcomm_sendNextCmdToAllENER() == 1; }))
        << "the measurements once it is back";
    for (int cycle = 0; cycle < 3; ++cycle) EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
    EXPECT_EQ(bench.requests(6, ':').size(), 1u) << "sent again";
    EXPECT_EQ(journal.lines(),
              std::vector<std::string>{"201;ENERGIE 0;commande ':' envoyee sans acquittement;AUTO"});
  }
}

// An hourly energy reset whose answer does not come counts as done when the module's next
// measurements show every counter lower (from 100 kWh); counters that counted on show it not
// taken (the request lost on the wire): it goes out again and is acknowledged. Where no
// counter counted anything, nothing tells: it goes out once and is journalled.
TEST(EnerModul, AnEnergyResetWithoutItsAnswerIsJudgedByTheCounters) {
  const struct {
    const char* what;
    const char* scenario;
    size_t sent;
    std::vector<std::string> journal;
  } cases[] = {
      {"taken: the counters down", "fault 6 silent 1 '<'\n", 1, {}},
      {"not heard: the counters on, sent again", "fault 6 unheard 1 '<'\n", 2, {}},
      {"no counter counted", "set 6 b0_E 0\nset 6 b1_E 0\nset 6 b2_E 0\nfault 6 silent 1 '<'\n", 1,
       {"201;ENERGIE 0;commande '<' envoyee sans acquittement;AUTO"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModuleBench bench(std::string("module 6 energie\n") + c.scenario, kFastModules);
    ASSERT_TRUE(bench.sim->ready());
    JournalRecorder journal;
    EnerModul ener(&bench.link);
    ASSERT_EQ(ener.ENERinit_Comm(0, false), 1);
    ASSERT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
    ener.setENERcmdToSend(0, '<');
    for (int cycle = 0; cycle < 4; ++cycle) EXPECT_EQ(ener.orvcomm_sendNextCmdToAllENER(), 1);
    EXPECT_EQ(bench.requests(6, '<').size(), c.sent);
    EXPECT_EQ(bench.notes("addr=6 energy counters reset"), 1u);
    EXPECT_EQ(journal.lines(), c.journal);
  }
}

// Single keys of module n: "z", 6 + n, the suffix, "BP" and the block for block keys, in
// section "Module_Energie_<n>"; "%d" for bytes and integers, "%f" for floats.
TEST(EnerModul, KeysByIdCarryTheModuleAndBlock) {
  ModuleBench bench("");
  EnerModul ener(nullptr);
  const int32_t percent = 50;
  const float reference = 231.5f;
  const uint8_t assignment = 4;
  const uint32_t rating = 150;
  struct Case {
    int module;
    int id;
    const void* value;
    const char* section;
    const char* line;
  } cases[] = {
      {2, 186, &percent, "Module_Energie_2", "z8_ENER_puissance_affectation_percent_BP1=50"},
      {1, 203, &reference, "Module_Energie_1", "z7_ENER_survTension_reference=231.500000"},
      {0, 178, &assignment, "Module_Energie_0", "z6_ENER_puissance_affectation_BP2=4"},
      {1, 181, &rating, "Module_Energie_1", "z7_ENER_puissance_puissanceTI_BP2=150"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ener.setCFG_struct(c.module, c.id, c.value), 1);
    EXPECT_TRUE(bench.configHas(c.section, c.line)) << c.line << "\n" << bench.configText();
  }
  EXPECT_EQ(ener.ENERblocPuissAffect(0, 2), 4);
  EXPECT_EQ(ener.ENERblocPuissAffect(0, 3), -1);
  EXPECT_EQ(ener.ENERblocPuissAffect(3, 0), -1);
  EXPECT_EQ(ener.getCFG_struct(2, 186).intValue, 50);
  EXPECT_EQ(ener.getCFG_struct(0, 174).charValue, 6);
  EXPECT_EQ(ener.getCFG_struct(2, 174).charValue, 8);
  EXPECT_EQ(ener.getCFG_struct(1, 204).intValue, 0);
}

// The running blocks of an assignment are counted as the power cumuls count them: from the
// readings a measurement reply of a connected module renewed within the watchdog time, an
// input without a current transformer left out; otherwise the count is not known (-1), also
// when the client's lock does not come (the COP view's read), never 0.
TEST(EnerModul, TheRunningCountTakesOnlyFreshReadingsOfFittedInputs) {
  struct Case {
    const char* what;
    bool identified;     // the module answered its identification
    long after;          // seconds from the measurement reply to the count
    uint8_t transformers;  // transformer count of input 1
    bool lockHeld;       // the configuration lock held elsewhere (the locked count)
    int running;
  } cases[] = {
      {"three inputs assigned 4, two running", true, 0, 1, false, 2},
      {"the one running of them fitted without a transformer", true, 0, 0, false, 1},
      {"a module never identified", false, 0, 1, false, -1},
      {"readings older than the watchdog time", true, EnerModul::kWatchdogSeconds + 1, 1, false, -1},
      {"a lock not obtained", true, 0, 1, true, -1},
  };
  ModuleBench bench("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnerModul ener(nullptr);
    const uint8_t assignment = 4, three = 3;
    const uint32_t rating = 100;
    for (int b = 0; b < 3; ++b) {
      ener.setCFG_struct(0, 176 + b, &assignment);
      ener.setCFG_struct(0, 179 + b, &rating);
      ener.setCFG_struct(0, 182 + b, b == 1 ? &c.transformers : &three);
    }
    ener_toORV_data_t d{};
    d.block[0].P_kW = 5.0f;
    d.block[1].P_kW = 1.0f;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&d);
    std::vector<Bytes> replies = {moduleReply(6, '6', Bytes(p, p + sizeof d))};
    if (c.identified) replies.insert(replies.begin(), moduleReply(6, '3', {0, 0, 0, 0x40, 0x40}));
    for (const Bytes& reply : replies)
      ASSERT_EQ(ener.orvcomm_parseRX_enerDatas(0, reply.data(), static_cast<int>(reply.size())), 0);
    bench.advanceClock(c.after);
    std::unique_ptr<LockHeldElsewhere> held;
    if (c.lockHeld)
      held.reset(new LockHeldElsewhere([&ener] { return ener.lock_ENERconfig() == 1; },
                                       [&ener] { ener.unlock_ENERconfig(); }));
    EXPECT_EQ(ener.ENERtotalAffectationON_locked(4), c.running);
    held.reset();
    if (!c.lockHeld) {
      EXPECT_EQ(ener.ENERtotalAffectationON(4), c.running);
    }
  }
}

// The screens take a module's readings only from a connected module whose measurement reply
// renewed them within the watchdog time; every reading of any other module is the marker.
TEST(EnerModul, ScreensTakeOnlyReadingsAReplyRenewed) {
  ScriptedModule1 module(0);
  EnerModul& ener = module.ener;
  for (int n : {0, 1}) {
    const Bytes reply = moduleReply(static_cast<unsigned char>(6 + n), '6', measurements(2.5f, 3.0f));
    ASSERT_EQ(ener.orvcomm_parseRX_enerDatas(n, reply.data(), static_cast<int>(reply.size())), 0);
  }
  ASSERT_EQ(ener.isENERconnected(0), 0);
  ASSERT_EQ(ener.isENERconnected(1), 1);
  auto allMarkers = [](const ener_toORV_data_t& d) {
    float values[enermes::kCount];
    std::memcpy(values, &d, sizeof values);
    return std::all_of(std::begin(values), std::end(values),
                       [](float v) { return v == enermes::kInvalid; });
  };
  energyORV_data_t shown;
  ASSERT_EQ(ener.cfg_getAllENER_FreshData(&shown), 1);
  EXPECT_TRUE(allMarkers(shown.module[0])) << "a reply from a module never identified";
  EXPECT_EQ(shown.module[1].pression, 2.5f);
  EXPECT_EQ(shown.module[1].pt100, 3.0f);
  EXPECT_TRUE(allMarkers(shown.module[2])) << "a module never heard";

  orv::setWallClock(orv::wallClockNow() + EnerModul::kWatchdogSeconds + 1);
  ASSERT_EQ(ener.isENERconnected(1), 1) << "no round has run the watchdog yet";
  ASSERT_EQ(ener.cfg_getAllENER_FreshData(&shown), 1);
  EXPECT_TRUE(allMarkers(shown.module[1])) << "readings older than the watchdog time";
  energyORV_data_t raw;
  ASSERT_EQ(ener.cfg_getAllENER_Data(&raw), 1);
  EXPECT_EQ(raw.module[1].pression, 2.5f) << "the client keeps what it was given";
  EXPECT_EQ(ener.cfg_getAllENER_FreshData(nullptr), 0);
}

// The screens read the bundles and the compressor count from the GUI thread: a copy
// tells whether it happened, and the count is taken under the client's locks.
TEST(EnerModul, ScreenReadsTellALockNotObtained) {
  ModuleBench bench("");
  EnerModul ener(nullptr);
  const uint8_t compressor = 0;
  ener_toORV_data_t d{};
  d.block[1].P_kW = 4.0f;
  ener.setCFG_struct(0, 176, &compressor);
  ener.setCFG_struct(0, 177, &compressor);
  ener.cfg_setENER_Data(0, &d);

  energyORV_config_t copy;
  std::memset(&copy, 0xAB, sizeof copy);
  EXPECT_EQ(ener.cfg_getAllENER_Config(nullptr), 0);
  EXPECT_EQ(ener.cfg_getAllENER_Data(nullptr), 0);
  energyORV_data_t readings;
  EXPECT_EQ(ener.cfg_getAllENER_Data(&readings), 1);
  EXPECT_EQ(readings.module[0].block[1].P_kW, 4.0f);
  {
    LockHeldElsewhere held([&ener] { return ener.lock_ENERconfig() == 1; },
                           [&ener] { ener.unlock_ENERconfig(); });
    EXPECT_EQ(ener.cfg_getAllENER_Config(&copy), 0);
    EXPECT_EQ(copy.connectState[0], 0xAB);  // nothing copied
  }
  EXPECT_EQ(ener.cfg_getAllENER_Config(&copy), 1);
  EXPECT_EQ(copy.cfg[0].module.addr, 6);
}
