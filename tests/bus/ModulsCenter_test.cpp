#include "ModulsCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <condition_variable>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EnerModul.h"
#include "HpfModul.h"
#include "MesV2Modul.h"
#include "eventually.h"
#include "fsync_hook.h"
#include "journal_recorder.h"
#include "lock_holder.h"
#include "modulePushMarks.h"
#include "support/module_bench.h"

namespace {

std::vector<float> values(const modules_exchange_t& r, std::initializer_list<int> ks) {
  std::vector<float> out;
  for (int k : ks) out.push_back(r.value[k]);
  return out;
}

std::vector<int> flags(const modules_exchange_t& r) {
  return std::vector<int>(r.sensorFault, r.sensorFault + 12);
}

std::vector<int> states(const modules_exchange_t& r) {
  return {r.stateMesV2, r.stateHpf, r.stateEner[0], r.stateEner[1], r.stateEner[2], r.stateMesV1};
}

// The centre's 40 cumul floats (puissComp 0, puissTotalComp 6, puissVentilCond 7,
// energieComp 14, energieGroupe 20, cosPhiComp 34).
std::vector<float> cumul(const struct_cumul_puissanse& c, int first, int n) {
  float v[40];
  std::memcpy(v, &c, sizeof v);
  return std::vector<float>(v + first, v + first + n);
}

size_t lineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(ModulsCenter, detectsTheModulesThatAnswer) {
  CentreBench bench("module 1 mesv2 version=10.0\nmodule 5 hpf version=2.0 relays=2\n"
                    "module 7 energie version=1.0\n" + garbledModules({0, 6, 8}));
  ASSERT_TRUE(bench.sim->ready());
  testing::internal::CaptureStdout();
  EXPECT_EQ(bench.detect(), 3);
  std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(console.find("[ModulsCenter] modul_mesureV2 v10.00 Detected OK\n"), std::string::npos);
  EXPECT_NE(console.find("[ModulsCenter] modul_hpf v2.00 Detected with relayCardNum= 2 OK\n"),
            std::string::npos);
  EXPECT_NE(console.find("[ModulsCenter] moduls_ener 1 v1.00 Detected OK\n"), std::string::npos);
  EXPECT_NE(console.find("[ModulsCenter] moduls_ener 0 NOT Detected\n"), std::string::npos);

  ModulsCenter& centre = *bench.centre;
  EXPECT_EQ(centre.getAutotest(), "011010");
  EXPECT_EQ(centre.get_MesureCardType(), 2);
  EXPECT_EQ(centre.mesV1_ptr(), nullptr);
  EXPECT_NE(bench.section("General").find("\nz2_CM_TYPE=2\n"), std::string::npos);
  EXPECT_NE(bench.section("Module_Mesure_V2").find("\nz2_CM_VERSION=10.000000\n"), std::string::npos);
  EXPECT_NE(bench.section("Module_HPF").find("\nz0_HPF-CONFIG_VERSION=2.000000\n"), std::string::npos);
  EXPECT_NE(bench.section("Module_HPF").find("\nz0_HPF-CONFIG_RelayCardNum=2\n"), std::string::npos);
  EXPECT_NE(bench.section("Module_Energie_1"), "");
  EXPECT_EQ(bench.section("Module_Energie_0"), "");
  EXPECT_EQ(bench.section("Module_Energie_2"), "");

  const struct {
    int type;
    int connected;
    int busId;
    float version;
  } byType[] = {{0, 1, 1, 10.0f}, {1, 1, 5, 2.0f}, {3, 1, 7, 1.0f}, {2, 0, 6, 0.0f},
                {5, 0, 0, 0.0f},  {6, 0, 0, 0.0f}, {-1, 0, 0, 0.0f}};
  for (const auto& m : byType) {
    SCOPED_TRACE(m.type);
    EXPECT_EQ(centre.isModul_connected(m.type), m.connected);
    EXPECT_EQ(centre.getModul_rs485_id(m.type), m.busId);
    EXPECT_FLOAT_EQ(centre.Modul_firmVersion(m.type), m.version);
  }

  // The processing thread's HPF exchange carries its plant values.
  ProcToHpfValues plant{1, {4, 0, 0, 0, 0, 0}, 21.0f, 40.0f, 15.0f};
  EXPECT_EQ(centre.sendTo_HpfModul(plant), 1);
  std::vector<std::vector<unsigned char>> k = bench.requests(5, 'k');
  ASSERT_EQ(k.size(), 1u);
  ASSERT_EQ(k[0].size(), sizeof(orv_toHP_datas_t));
  EXPECT_EQ(k[0][0], 1);
  EXPECT_EQ(k[0][1], 4);

  // A forced state makes the module identify again at its next exchange.
  EXPECT_EQ(centre.Modul_setConnectState(1, 2), 0);
  EXPECT_EQ(centre.isModulHpf_connected(), 2);
  centre.sendTo_HpfModul(plant);
  EXPECT_EQ(centre.isModulHpf_connected(), 1);
}

// A module that identifies with a version that is no number or beyond any firmware's is
// detected with no version: config.conf gets none of its digits.
TEST(ModulsCenter, anUnsoundVersionIsNeverWritten) {
  CentreBench bench("module 1 mesv2 version=3.4e38\nmodule 5 hpf version=nan\n"
                    "module 6 energie version=-inf\nmodule 7 energie version=1.5\n" +
                    garbledModules({0, 8}));
  ASSERT_TRUE(bench.sim->ready());
  EXPECT_EQ(bench.detect(), 4);
  EXPECT_TRUE(bench.configHas("Module_Mesure_V2", "z2_CM_VERSION=0.000000")) << bench.configText();
  EXPECT_TRUE(bench.configHas("Module_HPF", "z0_HPF-CONFIG_VERSION=0.000000"));
  EXPECT_TRUE(bench.configHas("Module_Energie_0", "z6_ENER_VERSION=0.000000"));
  EXPECT_TRUE(bench.configHas("Module_Energie_1", "z7_ENER_VERSION=1.500000"));
}

TEST(ModulsCenter, aV1CardIsTheOnlyMeasuringCardLookedFor) {
  CentreBench bench("module 0 mesv1\n" + garbledModules({5, 6, 7, 8}));
  ASSERT_TRUE(bench.sim->ready());
  // The centre starts from the store's records.
  struct_cumul_puissanse stored;
  std::memset(&stored, 0, sizeof stored);
  for (int i = 0; i < 6; ++i) stored.energieComp[i] = 1.0f;
  stored.puissTotalComp = 2.0f;
  bench.store->set_ORVcumulsPuissanceDatas(&stored);
  EXPECT_EQ(bench.detect(), 1);
  EXPECT_EQ(cumul(bench.cumuls(), 6, 1), std::vector<float>{2.0f});
  EXPECT_EQ(bench.centre->getAutotest(), "10000");
  EXPECT_EQ(bench.centre->get_MesureCardType(), 1);
  EXPECT_EQ(bench.store->getCFG_struct(43).intValue, 1);
  EXPECT_TRUE(bench.requests(1, 12).empty());  // no V2 identification
  EXPECT_EQ(bench.section("Module_Mesure_V2"), "");

  EXPECT_EQ(bench.centre->sendTo_AllModuls(), 1);
  modules_exchange_t r = bench.record();
  EXPECT_EQ(states(r), (std::vector<int>{0, 0, 0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(r.value[modval::Poids], 1080.0f);  // the weight is never corrected
  EXPECT_NEAR(r.value[modval::TempSOR], 20.0f - 3.6f, 0.05);
  EXPECT_FLOAT_EQ(r.value[modval::BP], 999.0f);

  // The energy reset clears the totals also without an ENERGIE client.
  EXPECT_EQ(bench.centre->ener_ptr(), nullptr);
  bench.centre->reset_CumulPuissance_Wh();
  EXPECT_EQ(cumul(bench.cumuls(), 14, 14), std::vector<float>(14, 0.0f));
  EXPECT_EQ(bench.centre->getModul_rs485_id(5), 0);
  EXPECT_FLOAT_EQ(bench.centre->Modul_firmVersion(5), 0.0f);
}

// The one detection that waits out the tries of really silent addresses (the cards and the
// HPF module): the other tests put garbled modules there, which detection passes over at
// once, or step the link's clock over a silent module's tries (CentreBench::silence).
TEST(ModulsCenter, withoutAMeasuringCardTheCardValuesKeepTheStoresValues) {
  CentreBench bench("module 6 energie\nmodule 7 energie\nmodule 8 energie\n" +
                    garbledModules({0, 1, 5}));
  ASSERT_TRUE(bench.sim->ready());
  EXPECT_EQ(bench.detect(), 3);
  EXPECT_EQ(bench.centre->getAutotest(), "000111");
  EXPECT_EQ(bench.store->getCFG_struct(43).intValue, 0);
  EXPECT_EQ(bench.centre->sendTo_AllModuls(), 1);  // the ENERGIE modules answered
  modules_exchange_t r = bench.record();
  EXPECT_EQ(values(r, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}), std::vector<float>(11, 999.0f));
  EXPECT_EQ(states(r), (std::vector<int>{0, 0, 1, 1, 1, 0}));
}

// A round asked to leave the bus starts no further module's exchange: from its start, no
// exchange goes out, the card's included, and no HPF exchange; from the first ENERGIE
// module on, the other two ENERGIE modules wait for the next round.
TEST(ModulsCenter, aRoundAskedToLeaveTheBusStartsNoFurtherExchange) {
  CentreBench bench("module 1 mesv2\nmodule 5 hpf\nmodule 6 energie\nmodule 7 energie\n"
                    "module 8 energie\n" + garbledModules({0}));
  ASSERT_TRUE(bench.sim->ready());
  EXPECT_EQ(bench.detect(), 5);
  auto requestsTo = [&bench](int address) {
    int n = 0;
    for (const auto& f : bench.sim->frames())
      n += f.direction == "RX" && !f.bytes.empty() && f.bytes[0] == address;
    return n;
  };
  struct Case {
    const char* name;
    int leaveFromCheck;          // the check says "leave" from its n-th question on (1-based)
    std::vector<int> requested;  // requests to 1, 5, 6, 7, 8 in the round and HPF exchange
  } cases[] = {
      {"no leave", 1000, {1, 1, 1, 1, 1}},
      {"leave from the start", 1, {0, 0, 0, 0, 0}},
      {"leave after the first ENERGIE module", 5, {1, 0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> before;
    for (int a : {1, 5, 6, 7, 8}) before.push_back(requestsTo(a));
    int asked = 0;
    bench.centre->setLeaveCheck([&] { return ++asked >= c.leaveFromCheck; });
    bench.centre->sendTo_AllModuls();
    ProcToHpfValues plant{};
    bench.centre->sendTo_HpfModul(plant);
    bench.centre->setLeaveCheck(nullptr);
    std::vector<int> requested;
    int i = 0;
    for (int a : {1, 5, 6, 7, 8}) requested.push_back(requestsTo(a) - before[i++]);
    EXPECT_EQ(requested, c.requested);
  }
  // The modules a round left out are still connected.
  EXPECT_EQ(states(bench.record()), (std::vector<int>{1, 1, 1, 1, 1, 0}));
}

TEST(ModulsCenter, oneRoundFillsTheRecordWithTheCalibrationOffsets) {
  CentreBench bench(
      "module 1 mesv2 weight=1080 hp=10 t_outlet=20 t_inlet=20 t_outside=20 battery=3.6\n"
      "module 6 energie pressure=3.5 pt100=-5\nmodule 7 energie pressure=8 pt100=60\n" +
          garbledModules({0, 5, 8}),
      "[General]\nCONFIG_TLIQ_CORRECTION=0.5\nCONFIG_TLIQ_MANUEL_CORRECTION=0.2\n"
      "CONFIG_HP_RES_PRESSURE_CALIB=0.5\n"
      "[Module_Energie_0]\nz6_ENER_pression_enabled=1\nz6_ENER_PT100_enabled=1\n"
      "[Module_Energie_1]\nz7_ENER_pression_enabled=1\nz7_ENER_PT100_enabled=1\n");
  ASSERT_TRUE(bench.sim->ready());
  EXPECT_EQ(bench.detect(), 3);
  EXPECT_EQ(bench.centre->sendTo_AllModuls(), 1);
  modules_exchange_t r = bench.record();
  EXPECT_EQ(states(r), (std::vector<int>{1, 0, 1, 1, 0, 0}));
  EXPECT_EQ(flags(r), std::vector<int>(12, 0));
  const struct {
    int k;
    float expected;
  } cases[] = {
      {modval::Poids, 1080.0f},  {modval::HP, 10.0f},      {modval::BP, 3.5f},
      {modval::TempSOR, 16.1f},  {modval::TempENT, 16.4f}, {modval::TempEXT, 16.4f},
      {modval::TempASP, -8.6f},  {modval::TempREF, 56.4f}, {modval::BattRadio, 3.6f},
      {modval::PressionEner1, 7.5f}, {modval::TRES1, 999.0f}, {modval::TRES2, 999.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(r.value[c.k], c.expected, 1e-4) << "value " << c.k;

  // An invalid reading is never corrected.
  bench.sim->command("set 1 hp 999");
  bench.sim->command("set 6 pt100 999");
  bench.centre->sendTo_AllModuls();
  r = bench.record();
  EXPECT_FLOAT_EQ(r.value[modval::HP], 999.0f);
  EXPECT_FLOAT_EQ(r.value[modval::TempASP], 999.0f);
}

// The card's values, its radio battery among them, and only those: ENERGIE module 1's
// pressure answers on.
TEST(ModulsCenter, aLostCardTurnsItsValuesInvalidUntilItIsBack) {
  CentreBench bench("module 1 mesv2 t_outlet=20 battery=3.6\nmodule 7 energie pressure=8\n" +
                        garbledModules({0, 5, 6, 8}),
                    "[Module_Energie_1]\nz7_ENER_pression_enabled=1\n");
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 2);
  EXPECT_EQ(bench.centre->sendTo_AllModuls(), 1);
  EXPECT_FLOAT_EQ(bench.record().value[modval::BattRadio], 3.6f);

  // Answers that do not count lose the card as silence does (the client's watchdog),
  // without the link's 4.5 s of silent tries a round.
  bench.sim->command("fault 1 crc");
  bench.advanceClock(181);
  EXPECT_EQ(bench.centre->sendTo_AllModuls(), 1);  // the ENERGIE module answered
  modules_exchange_t r = bench.record();
  EXPECT_EQ(r.stateMesV2, 2);
  EXPECT_EQ(values(r, {0, 1, 3, 4, 5, 8}), std::vector<float>(6, 999.0f));
  EXPECT_FLOAT_EQ(r.value[modval::PressionEner1], 8.0f);
  // The card's sensors count the values no reply renewed against their tolerance: no fault
  // flag at the first round. The radio battery, which has no sensor of its own, is flagged.
  EXPECT_EQ(flags(r), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));

  bench.sim->command("fault 1 none");
  bench.centre->sendTo_AllModuls();  // reconnection
  bench.centre->sendTo_AllModuls();
  r = bench.record();
  EXPECT_EQ(r.stateMesV2, 1);
  EXPECT_NEAR(r.value[modval::TempSOR], 16.4f, 1e-4);
  EXPECT_EQ(r.sensorFault[modval::TempSOR], 0);

  // The watchdog window restarted at the reconnection: a new failure is a new loss.
  bench.sim->command("fault 1 crc");
  bench.advanceClock(181);
  bench.centre->sendTo_AllModuls();
  EXPECT_EQ(bench.record().stateMesV2, 2);
}

// A card silent to its reboot that answers its identification right after (a fast restart
// or none, nothing tells) keeps its values going in each round, gets the reboot no second
// time and has it journalled as sent without acknowledgement; the record's weight follows
// the column all along.
TEST(ModulsCenter, theWeightFollowsTheColumnWhenTheCardIgnoresItsReboot) {
  CentreBench bench("module 1 mesv2 weight=1080\nset 1 reboot-silence 0\n" +
                    garbledModules({0, 5, 6, 7, 8}));
  ASSERT_TRUE(bench.sim->ready());
  JournalRecorder journal;
  ASSERT_EQ(bench.detect(), 1);
  ASSERT_EQ(bench.centre->sendTo_AllModuls(), 1);
  EXPECT_FLOAT_EQ(bench.record().value[modval::Poids], 1080.0f);
  bench.sim->command("fault 1 silent all 10");
  bench.sim->command("set 1 weight 500");
  const size_t before = bench.framesLogged();
  bench.centre->mesV2_ptr()->rebootMODUL();
  for (int round = 0; round < 4; ++round) bench.centre->sendTo_AllModuls();
  EXPECT_EQ(bench.exchangeCodes(before), (std::vector<int>{16, 12, 13, 13, 13, 13}));
  EXPECT_EQ(bench.record().stateMesV2, 1);
  EXPECT_FLOAT_EQ(bench.record().value[modval::Poids], 500.0f);
  EXPECT_EQ(journal.lines(),
            std::vector<std::string>{"201;MESURE V2;commande 16 envoyee sans acquittement;AUTO"});
}

// Module data that no reply renewed within the client's watchdog time (V2 card 180 s, HPF
// 240 s, ENERGIE 300 s) is the invalid marker, whatever the connect state still says.
TEST(ModulsCenter, dataNotRenewedWithinTheWatchdogTimeIsTheMarker) {
  CentreBench bench(
      "module 1 mesv2 weight=1080\nmodule 5 hpf consigne=30\nmodule 6 energie pressure=3.5\n" +
          garbledModules({0, 7, 8}),
      "[Module_Energie_0]\nz6_ENER_pression_enabled=1\n");
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 3);
  ASSERT_EQ(bench.centre->sendTo_AllModuls(), 1);
  ASSERT_EQ(bench.centre->sendTo_HpfModul(ProcToHpfValues{}), 1);
  const struct {
    long after;  // seconds since the round
    float weight, consigne, bp;
  } cases[] = {
      {170, 1080.0f, 30.0f, 3.5f},
      {190, 999.0f, 30.0f, 3.5f},
      {250, 999.0f, 999.0f, 3.5f},
      {310, 999.0f, 999.0f, 999.0f},
  };
  long elapsed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    bench.advanceClock(c.after - elapsed);
    elapsed = c.after;
    modules_exchange_t r;
    bench.centre->update_Moduls_StructDatas(&r);
    EXPECT_EQ(states(r), (std::vector<int>{1, 1, 1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(r.value[modval::Poids], c.weight);
    EXPECT_FLOAT_EQ(bench.centre->hpf_getDATA_struct(25).floatValue, c.consigne);
    EXPECT_EQ(bench.centre->hpf_dataRenewed(), c.consigne != 999.0f);
    EXPECT_FLOAT_EQ(r.value[modval::BP], c.bp);
  }
}

// The live pages take a module's values as current while a values reply renewed them at one
// of its last three polls, where the pass takes them for the module's watchdog time. Three
// rounds whose requests go unanswered withhold the card's values, an ENERGIE module's input
// and the cumuls built on its blocks, and leave the HPF module's data not current, while
// the pass's record still holds them; a round kept off the bus asks nothing and counts no
// poll; the first round the modules answer in gives everything back.
TEST(ModulsCenter, theLivePagesWithholdValuesNoReplyRenewedAtTheLastThreePolls) {
  CentreBench bench("module 1 mesv2 weight=1080 hp=14.2\nmodule 5 hpf consigne=30\n"
                    "module 6 energie pressure=3.5 b0_P=4\n" + garbledModules({0, 7, 8}),
                    "[Module_Energie_0]\nz6_ENER_pression_enabled=1\n");
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 3);
  ModulsCenter& centre = *bench.centre;
  bool offTheBus = false;
  centre.setLeaveCheck([&offTheBus] { return offTheBus; });
  auto pass = [&] {
    centre.sendTo_AllModuls();
    centre.sendTo_HpfModul(ProcToHpfValues{});
  };
  // Weight, high pressure and BP readings, compressor 1 and the compressor total withheld;
  // whether the HPF module's data are current.
  auto shown = [&] {
    WithheldReadings w;
    centre.get_WithheldReadings(w);
    return std::vector<bool>{w.value[modval::Poids], w.value[modval::HP], w.value[modval::BP],
                             w.cumul[0], w.cumul[6], centre.hpf_ptr()->HPFdataCurrent()};
  };
  const std::vector<bool> current = {false, false, false, false, false, true};
  const std::vector<bool> gone = {true, true, true, true, true, false};
  pass();
  EXPECT_EQ(shown(), current);
  EXPECT_FLOAT_EQ(bench.cumuls().puissComp[0], 4.0f);

  // Every answer rejected at once: no reply, without the link's 4.5 s of silent tries.
  for (const char* fault : {"fault 1 crc", "fault 5 crc", "fault 6 crc"})
    ASSERT_EQ(bench.sim->command(fault).rfind("ok", 0), 0u);
  for (int polls = 1; polls <= 3; ++polls) {
    SCOPED_TRACE(polls);
    if (polls == 3) {
      offTheBus = true;
      pass();
      EXPECT_EQ(shown(), current) << "a round kept off the bus is no poll";
      offTheBus = false;
    }
    pass();
    EXPECT_EQ(shown(), polls < 3 ? current : gone);
    // The pass's record keeps them for the watchdog time.
    EXPECT_EQ(values(bench.record(), {modval::Poids, modval::HP, modval::BP}),
              (std::vector<float>{1080.0f, 14.2f, 3.5f}));
    EXPECT_FLOAT_EQ(bench.cumuls().puissComp[0], 4.0f);
  }
  for (const char* fault : {"fault 1 none", "fault 5 none", "fault 6 none"})
    ASSERT_EQ(bench.sim->command(fault).rfind("ok", 0), 0u);
  pass();
  EXPECT_EQ(shown(), current);

  // The bus's port gone (it cannot be opened): each module's poll is tried and answered by
  // none, three rounds as three rounds without an answer.
  const std::string port = bench.box.path("/dev/ttyS1");
  ASSERT_EQ(std::rename(port.c_str(), (port + ".away").c_str()), 0);
  for (int polls = 0; polls < 3; ++polls) pass();
  EXPECT_EQ(shown(), gone);
  ASSERT_EQ(std::rename((port + ".away").c_str(), port.c_str()), 0);
  pass();
  EXPECT_EQ(shown(), current);
}

// Each round says whether a reply of the card renewed its values: a V2 card whose values
// replies are lost, or a silent V1 card, leaves its last values in the record (within its
// watchdog or its tolerance of rounds without a reply), but they are no new reading.
TEST(ModulsCenter, theRoundSaysWhetherTheCardsReplyRenewedItsValues) {
  struct Case {
    const char* what;
    std::string plant;
    const char* silence;
    const char* back;
    int state;  // index of the card's connect state in states()
  };
  const Case cases[] = {
      {"V2 card", "module 1 mesv2 weight=1080\n" + garbledModules({0, 5, 6, 7, 8}),
       "fault 1 crc all 0D", "fault 1 none", 0},
      {"V1 card", "module 0 mesv1\n" + garbledModules({5, 6, 7, 8}), "fault 0 silent",
       "fault 0 none", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CentreBench bench(c.plant);
    ASSERT_TRUE(bench.sim->ready());
    ASSERT_EQ(bench.detect(), 1);
    EXPECT_FALSE(bench.centre->cardValuesRenewed());
    EXPECT_EQ(bench.centre->sendTo_AllModuls(), 1);
    EXPECT_TRUE(bench.centre->cardValuesRenewed());
    ASSERT_EQ(bench.sim->command(c.silence).rfind("ok", 0), 0u);
    bench.centre->sendTo_AllModuls();
    EXPECT_FALSE(bench.centre->cardValuesRenewed());
    modules_exchange_t r = bench.record();
    EXPECT_EQ(states(r)[c.state], 1);
    EXPECT_FLOAT_EQ(r.value[modval::Poids], 1080.0f);
    ASSERT_EQ(bench.sim->command(c.back).rfind("ok", 0), 0u);
    bench.centre->sendTo_AllModuls();
    EXPECT_TRUE(bench.centre->cardValuesRenewed());
  }
}

TEST(ModulsCenter, powerCumulsVoltageWatchEnergyResetAndSettingsFromTheServer) {
  // Module 0: a compressor (4 kW, 5 kVA), condenser fans at 50 %, a compressor without
  // apparent power. Module 1 feeds nothing the cumuls count: its blocks hold an assignment
  // no list offers, which it gives itself (the file's would be refused when read).
  CentreBench bench(
      "module 6 energie b0_P=4 b0_S=5 b1_P=10 b2_P=3 b2_S=0 b0_V1=230\nmodule 7 energie\n"
      "set 7 config configured 1\nset 7 config affectation 9,9,9\n" +
          garbledModules({0, 1, 5, 8}),
      "[Module_Energie_0]\nz6_ENER_puissance_affectation_BP1=2\n"
      "z6_ENER_puissance_affectation_percent_BP1=50\nz6_ENER_survTension_ecart=5\n");
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 2);
  ModulsCenter& centre = *bench.centre;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(centre.sendTo_AllModuls(), 1);
    struct_cumul_puissanse c = bench.cumuls();
    EXPECT_EQ(cumul(c, 0, 3), (std::vector<float>{4, 3, 0}));
    EXPECT_EQ(cumul(c, 6, 2), (std::vector<float>{7, 5}));  // total, condenser fans
    EXPECT_EQ(cumul(c, 34, 2), (std::vector<float>{0.8f, 0}));
    // The client holds the share; a second reading is divided once too.
    EXPECT_FLOAT_EQ(centre.ener_ptr()->getDATA_struct(0, 4).floatValue, 5.0f);
  }
  // The reference voltage was learned from phase 1 and written to the module's section.
  EXPECT_NE(bench.section("Module_Energie_0").find("\nz6_ENER_survTension_reference=230.000000\n"),
            std::string::npos);
  EXPECT_FALSE(bench.box.exists("/home/ORV/tension.log"));

  const struct {
    const char* phaseA;
    size_t lines;  // lines of tension.log after the round, header included
  } watch[] = {{"241.6", 2}, {"241.4", 2}, {"0", 3}, {"0", 3}, {"230", 4}};
  for (const auto& w : watch) {
    SCOPED_TRACE(w.phaseA);
    bench.sim->command(std::string("set 6 b0_V1 ") + w.phaseA);
    centre.sendTo_AllModuls();
    EXPECT_EQ(lineCount(bench.box.read("/home/ORV/tension.log")), w.lines);
  }
  std::string log = bench.box.read("/home/ORV/tension.log");
  EXPECT_EQ(log.compare(0, 33, "date;module;phaseA;phaseB;phaseC\n"), 0);
  EXPECT_NE(log.find(";1;241.60;230.00;230.00\n"), std::string::npos) << log;
  EXPECT_NE(log.find(";1;0.00;230.00;230.00\n"), std::string::npos) << log;

  // Hourly energy reset: the totals at once, the counters of the connected modules next.
  centre.reset_CumulPuissance_Wh();
  EXPECT_EQ(cumul(bench.cumuls(), 14, 14), std::vector<float>(14, 0.0f));
  centre.sendTo_AllModuls();
  EXPECT_EQ(bench.requests(6, '<').size(), 1u);
  EXPECT_EQ(bench.requests(7, '<').size(), 1u);
  EXPECT_EQ(bench.requests(8, '<').size(), 0u);

  // Settings received from the server: the section is written and the connected module
  // gets its configuration at the next round; a module that is not there gets nothing.
  // What the section already held goes to the module as stored, also a rating and a count
  // the screens do not offer (75 A, 2 transformers): the module is fitted with them.
  bench.store->writeToConfigFile("z7_ENER_puissance_puissanceTI_BP0", "75", "Module_Energie_1", true);
  bench.store->writeToConfigFile("z7_ENER_puissance_nombreTI_BP1", "2", "Module_Energie_1", true);
  std::list<std::pair<std::string, std::string>> pairs = {
      {"z7_ENER_puissance_affectation_BP1", "2"}, {"z8_ENER_puissance_affectation_BP1", "3"},
      {"z2_CM_TYPE", "2"}};
  EXPECT_EQ(bench.store->dispatchNetCFG_List(pairs), 1);
  EXPECT_NE(bench.section("Module_Energie_1").find("\nz7_ENER_puissance_affectation_BP1=2\n"),
            std::string::npos);
  EXPECT_NE(bench.section("General").find("\nz2_CM_TYPE=2\n"), std::string::npos);
  centre.sendTo_AllModuls();
  std::vector<std::vector<unsigned char>> sent = bench.requests(7, '8');
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 70u);
  EXPECT_EQ(sent[0][3], 2);  // assignment of block 1
  uint32_t rating;
  std::memcpy(&rating, &sent[0][offsetof(ener_global_config_t, puissanceTI)], sizeof rating);
  EXPECT_EQ(rating, 75u);  // block 0
  EXPECT_EQ(sent[0][offsetof(ener_global_config_t, nombreTI) + 1], 2);  // count of block 1
  EXPECT_TRUE(bench.requests(6, '8').empty());
  EXPECT_TRUE(bench.requests(8, '8').empty());

  // The running compressors are those of the round's blocks, whose assignments the round
  // copied under the client's configuration lock: a settings push that holds the lock to
  // change them holds up no count, which keeps to the last round's assignments.
  EnerModul& ener = *centre.ener_ptr();
  const int running = ener.ENERtotalAffectationON(0);
  EXPECT_EQ(centre.ener_totalAffectationON(0), running);
  std::atomic<bool> counted{false};
  LockHeldElsewhere push([&ener] { return ener.lock_ENERconfig() == 1; },
                         [&ener] { ener.unlock_ENERconfig(); });
  std::thread count([&] {
    EXPECT_EQ(centre.ener_totalAffectationON(0), running);
    counted = true;
  });
  EXPECT_TRUE(eventually([&] { return counted.load(); })) << "the count waited for the push";
  push.release();
  count.join();
}

// The only ENERGIE module, carrying the compressors, lost: no module answers the round, and
// the compressor total still becomes unknown, its slots with it, rather than staying at the
// last total measured.
TEST(ModulsCenter, aLostModulesCompressorsLeaveTheTotalUnknownWhenNoModuleAnswers) {
  CentreBench bench("module 6 energie b0_P=10 b1_P=8 b2_P=2\n" + garbledModules({0, 1, 5, 7, 8}),
                    "[Module_Energie_0]\nz6_ENER_puissance_affectation_BP2=2\n");
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 1);
  ModulsCenter& centre = *bench.centre;
  EXPECT_EQ(centre.sendTo_AllModuls(), 1);
  EXPECT_EQ(cumul(bench.cumuls(), 0, 2), (std::vector<float>{10, 8}));
  EXPECT_EQ(cumul(bench.cumuls(), 6, 2), (std::vector<float>{18, 2}));  // total, condenser fans
  EXPECT_TRUE(centre.compressorMeasuredRunning());

  bench.sim->command("fault 6 crc");
  bench.advanceClock(301);
  EXPECT_EQ(centre.sendTo_AllModuls(), 0);
  ASSERT_EQ(bench.record().stateEner[0], 2);
  EXPECT_EQ(cumul(bench.cumuls(), 0, 2), (std::vector<float>{999, 999}));
  EXPECT_EQ(cumul(bench.cumuls(), 6, 2), (std::vector<float>{999, 999}));  // fans too
  EXPECT_FALSE(centre.compressorMeasuredRunning());
  EXPECT_EQ(centre.ener_totalAffectationON(0), -1);
}

// A plant without ENERGIE modules measures no compressor: after every round its compressor
// total is unknown (999; 0 would read as a stopped plant, to the HPF module and in the day
// file's field 36 alike), and every other entry of the cumuls is 0, the plant having none of
// what they measure: nothing the store held from an earlier start stays.
TEST(ModulsCenter, withoutEnergieModulesTheCompressorTotalIsUnknown) {
  CentreBench bench("module 1 mesv2\n" + garbledModules({0, 5, 6, 7, 8}));
  ASSERT_TRUE(bench.sim->ready());
  struct_cumul_puissanse held;
  std::memset(&held, 0, sizeof held);
  held.puissComp[2] = 6.0f;
  held.energieComp[2] = 80.0f;
  held.puissTotalComp = 6.0f;
  held.puissVentilCond = 2.0f;
  held.energieGroupe[1] = 12.0f;
  bench.store->set_ORVcumulsPuissanceDatas(&held);
  ASSERT_EQ(bench.detect(), 1);
  ASSERT_EQ(bench.centre->ener_ptr(), nullptr);
  std::vector<float> expected(40, 0.0f);
  expected[6] = 999.0f;
  for (int round = 0; round < 2; ++round) {
    bench.centre->sendTo_AllModuls();
    EXPECT_EQ(cumul(bench.cumuls(), 0, 40), expected) << "round " << round;
    EXPECT_FALSE(bench.centre->compressorMeasuredRunning());
    EXPECT_EQ(bench.centre->ener_totalAffectationON(0), -1);
  }
}

// An input that fed compressor 3 given to the condenser fans while the program runs: from
// the next round compressor 3 is no compressor of the plant (0 throughout, never its last
// 6 kW, 80 kWh, 10 A), and the input's readings count for the fans.
TEST(ModulsCenter, aReassignedInputLeavesItsCompressorSlot) {
  CentreBench bench("module 6 energie b0_P=1 b1_P=1 b2_P=6 b2_E=80 b2_S=7 b2_I1=10\n" +
                    garbledModules({0, 1, 5, 7, 8}));
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 1);
  ModulsCenter& centre = *bench.centre;
  centre.sendTo_AllModuls();
  EXPECT_EQ(cumul(bench.cumuls(), 0, 3), (std::vector<float>{1, 1, 6}));
  EXPECT_EQ(cumul(bench.cumuls(), 16, 1), std::vector<float>{80});
  EXPECT_EQ(cumul(bench.cumuls(), 30, 1), std::vector<float>{10});

  const uint8_t fans = 2;
  centre.ener_ptr()->setCFG_struct(0, 178, &fans);
  centre.sendTo_AllModuls();
  const struct_cumul_puissanse c = bench.cumuls();
  EXPECT_EQ(cumul(c, 0, 6), (std::vector<float>{1, 1, 0, 0, 0, 0}));
  // Slot 3's energy, current and power factor.
  for (int k : {16, 30, 36}) EXPECT_EQ(cumul(c, k, 1), std::vector<float>{0}) << "value " << k;
  EXPECT_FLOAT_EQ(c.puissTotalComp, 2.0f);
  EXPECT_FLOAT_EQ(c.puissVentilCond, 6.0f);
  EXPECT_FLOAT_EQ(c.energieGroupe[1], 80.0f);
}

// An ENERGIE module gives readings only while a measurement reply renewed them within its
// watchdog time (300 s): once it is lost, or while it answers another exchange (a page's,
// here ';') but no longer its measurement request, its inputs in the record and its blocks
// in the cumuls are unknown from the next round on, and its compressors leave the total and
// the running count unknown; they are readings again from its next measurement reply.
TEST(ModulsCenter, anEnergieModuleGivesNoReadingOnceItsMeasurementsAreNotFresh) {
  CentreBench bench("module 6 energie b0_P=10 b1_P=0 b2_P=0\n"
                    "module 7 energie b0_P=8 b1_P=0 b2_P=0 pressure=12.5 pt100=33\n" +
                        garbledModules({0, 1, 5, 8}),
                    "[Module_Energie_1]\nz7_ENER_pression_enabled=1\nz7_ENER_PT100_enabled=1\n");
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 2);
  ModulsCenter& centre = *bench.centre;
  auto fresh = [&] {
    modules_exchange_t r = bench.record();
    EXPECT_NEAR(r.value[modval::TempREF], 33.0f - 3.6f, 1e-4);
    EXPECT_FLOAT_EQ(r.value[modval::PressionEner1], 12.5f);
    EXPECT_EQ(cumul(bench.cumuls(), 0, 7), (std::vector<float>{10, 0, 0, 8, 0, 0, 18}));
    EXPECT_EQ(centre.ener_totalAffectationON(0), 2);
  };
  EXPECT_EQ(centre.sendTo_AllModuls(), 1);
  fresh();

  const struct {
    const char* what;
    std::function<void()> befall;
    int state;
  } cases[] = {
      {"its measurement request unanswered, its watchdog kept alive",
       [&] {
         bench.sim->command("fault 7 crc all 36");  // '6' answered with a frame that does not count
         for (int step = 0; step < 2; ++step) {
           bench.advanceClock(160);
           centre.sendTo_AllModuls();
           EXPECT_EQ(centre.ener_ptr()->orvcomm_sendToENER(1, ';'), 0);
         }
       },
       1},
      {"lost",
       [&] {
         bench.sim->command("fault 7 crc");
         bench.advanceClock(301);
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.befall();
    centre.sendTo_AllModuls();
    modules_exchange_t r = bench.record();
    EXPECT_EQ(r.stateEner[1], c.state);
    EXPECT_EQ(values(r, {modval::TempREF, modval::PressionEner1}), std::vector<float>(2, 999.0f));
    EXPECT_EQ(cumul(bench.cumuls(), 0, 7), (std::vector<float>{10, 0, 0, 999, 999, 999, 999}));
    EXPECT_TRUE(centre.compressorMeasuredRunning());  // module 0's compressor runs
    EXPECT_EQ(centre.ener_totalAffectationON(0), -1);

    bench.sim->command("fault 7 none");
    centre.sendTo_AllModuls();  // answered again (a lost module is identified first)
    centre.sendTo_AllModuls();
    fresh();
  }
}

// The V2 card and the HPF module talking fast.
const char kFastCardAndHpf[] =
    "[Module_Mesure_V2]\nz2_CM_UART2_SPEED=57600\n"
    "[Module_HPF]\nz0_HPF-CONFIG_uart2_cfg_speed=57600\n";

// A settings push for the HPF module waits while a page's send of its record is under way,
// then gives the client the section's record and queues it.
TEST(ModulsCenter, anHpfSettingsPushWaitsForAPagesSendToEnd) {
  CentreBench bench("module 5 hpf\n" + garbledModules({0, 1, 6, 7, 8}), kFastCardAndHpf);
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 1);
  ModulsCenter& centre = *bench.centre;
  HpfModul& hpf = *centre.hpf_ptr();
  bench.store->writeToConfigFile("z0_HPF-CONFIG_TES", "33.5", "Module_HPF", true);
  ASSERT_TRUE(hpf.tryTakeExchangeTurn()) << "the page's send";
  const bool ener[3] = {false, false, false};
  std::atomic<bool> pushed{false};
  std::thread push([&] {
    centre.sendNetConfigToModules(false, true, ener);
    pushed = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(pushed) << "pushed while a page's send was under way";
  EXPECT_NE(hpf.getCFG_struct(146).floatValue, 33.5f);
  hpf.giveExchangeTurn();
  push.join();
  EXPECT_FLOAT_EQ(hpf.getCFG_struct(146).floatValue, 33.5f);
  EXPECT_EQ(hpf.getHPFcmdToSend(), static_cast<unsigned>('j'));
}

// Settings sent to the modules at once (a USB key's): each connected module takes its push
// by its configuration write, and the centre says what became of each: taken, refused (the
// card answers 26), no answer, a module lost (no write goes to it) or not found at
// detection. A push not taken stays queued.
TEST(ModulsCenter, settingsSentNowSayWhatEachModuleDid) {
  CentreBench bench("module 1 mesv2 configured=1\nmodule 5 hpf\nmodule 6 energie\n"
                    "module 7 energie\n" + garbledModules({0, 8}));
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 4);
  ModulsCenter& centre = *bench.centre;
  ASSERT_EQ(bench.sim->command("set 1 ack 0F 1A").rfind("ok", 0), 0u);
  centre.ener_ptr()->ENERdisconnect(0, 2);
  bench.sim->command("fault 7 silent");
  using Taken = ModulsCenter::ConfigTaken;
  const bool ener[3] = {true, true, true};
  const ModulsCenter::ConfigTakes takes = centre.sendConfigToModulesNow(true, true, ener);
  const struct {
    const char* module;
    Taken taken, expected;
    int address, code;
    size_t writes;
  } cases[] = {
      {"card, refusing", takes.mesV2, Taken::Refused, 1, 15, 1},
      {"HPF", takes.hpf, Taken::Taken, 5, 'j', 1},
      {"ENERGIE 0, lost", takes.ener[0], Taken::Lost, 6, '8', 0},
      {"ENERGIE 1, silent", takes.ener[1], Taken::Silent, 7, '8', 3},
      {"ENERGIE 2, never found", takes.ener[2], Taken::Absent, 8, '8', 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    EXPECT_EQ(static_cast<int>(c.taken), static_cast<int>(c.expected));
    EXPECT_EQ(bench.requests(c.address, c.code).size(), c.writes);
  }
  EXPECT_TRUE(centre.configPushReached(ModulsCenter::TYPE_HPF, 1));
  EXPECT_FALSE(centre.configPushReached(ModulsCenter::TYPE_MESV2, 1));
  EXPECT_EQ(centre.ener_ptr()->getENERcmdToSend(1), '8') << "the silent module's push waits";
}

// The processing thread's rounds and HPF exchanges run while the screens read the states,
// reply times, faults and versions, the server thread queues commands and pushes settings,
// and a firmware update makes the modules identify again. Each access keeps to a thread of
// its own, which meets the rounds through its client's lock only: the thread sanitizer
// suite runs this test and reports any field of these clients touched without that lock.
TEST(ModulsCenter, theCardAndHpfClientsAreDrivenFromOtherThreadsWhileRoundsRun) {
  CentreBench bench("module 1 mesv2\nmodule 5 hpf\n" + garbledModules({0, 6, 7, 8}),
                    kFastCardAndHpf);
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 2);
  ModulsCenter& centre = *bench.centre;
  HpfModul& hpf = *centre.hpf_ptr();
  MesV2Modul& card = *centre.mesV2_ptr();
  const bool ener[3] = {false, false, false};
  const std::function<void()> accesses[] = {
      [&] { centre.isModulHpf_connected(); },
      [&] { hpf.HPFcommCounter(); },
      [&] { hpf.getCFG_struct(131); },
      [&] { hpf.getCFG_struct(172); },
      [&] { hpf.setHPFcmdToSend('k'); },
      [&] { centre.isModulMesV2_connected(); },
      [&] { card.CMcommCounter(); },
      [&] { card.CM_sensorError(CM_HP); },
      [&] { card.getCFG_struct(114); },
      [&] { card.setCMcmdToSend(MesV2Modul::CMD_DATA); },
      [&] { centre.sendNetConfigToModules(true, true, ener); },
  };
  std::atomic<bool> stop{false};
  std::vector<std::thread> others;
  for (const std::function<void()>& access : accesses)
    others.emplace_back([&stop, &access] {
      while (!stop) {
        access();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  orv_toHP_datas_t plant{};
  hp_toORV_data_t state{};
  for (int round = 0; round < 24; ++round) {
    // A firmware update elsewhere on the bus: both identify again in the next round.
    if (round % 8 == 4) {
      centre.Modul_setConnectState(ModulsCenter::TYPE_HPF, 2);
      centre.Modul_setConnectState(ModulsCenter::TYPE_MESV2, 2);
    }
    centre.sendTo_AllModuls();
    centre.sendTo_HpfModul(plant, state);
  }
  stop = true;
  for (std::thread& t : others) t.join();
  EXPECT_EQ(centre.isModulHpf_connected(), 1);
  EXPECT_EQ(centre.isModulMesV2_connected(), 1);
}

// ---- Queued work at the program's timing ---------------------------------------------------

// A module of the plant below with the setting the tests push to it and the codes of its
// configuration write and reboot.
struct PushTarget {
  const char* name;
  int type;  // module type of the centre
  int address;
  int writeCode;
  int rebootCode;
  const char* section;
  const char* key;
  size_t offset;  // of the setting in the configuration write's payload
  int identCode;
  const char* journalName;
  const char* simField;  // the setting in orvbus-sim's configuration of the module
};
const PushTarget kTargets[] = {
    {"V2 card", ModulsCenter::TYPE_MESV2, 1, MesV2Modul::CMD_SET_CONFIG, MesV2Modul::CMD_REBOOT,
     "Module_Mesure_V2", "z2_CM_JAUGE_TARE_gr", offsetof(cm_config_t, jaugeTare),
     MesV2Modul::CMD_IDENT, "MESURE V2", "tare"},
    {"HPF", ModulsCenter::TYPE_HPF, 5, 'j', 'l', "Module_HPF", "z0_HPF-CONFIG_DifUp",
     offsetof(hp_global_config_t, difUp), 'f', "HPF", "dif_up"},
    {"ENERGIE 0", ModulsCenter::TYPE_ENER0, 6, '8', ':', "Module_Energie_0",
     "z6_ENER_PT100_cableCorrection", offsetof(ener_global_config_t, pt100CableCorrection), '4',
     "ENERGIE 0", "pt100_cable"},
};

// A setting's text as the server writes it ("2.5").
std::string settingText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Bound of the waits for what the passes send: a few passes, with the reboots' rests.
constexpr int kPassesMs = 60000;

// The V2 card, the HPF module and ENERGIE module 0 at their default speed and reply times,
// detected as at start-up and through one bus round. runPasses() starts what the processing
// thread does on the bus, pass after pass: a bus round, the HPF exchange, a rest (a fifth of
// the processing's second: the queues need the passes' order, not their pace).
// The test thread acts as the server exchange thread (settings through the store, remote
// reboots) and, while no pass runs, as the processing thread's hourly work.
class PlantOnTheBus : public CentreBench {
public:
  explicit PlantOnTheBus(const std::string& settings = "")
      : CentreBench("module 1 mesv2\nmodule 5 hpf\nmodule 6 energie\n" + settings +
                    garbledModules({0, 7, 8})) {
    ready_ = sim->ready() && detect() == 3;
    if (ready_) centre->sendTo_AllModuls();
  }
  ~PlantOnTheBus() override { stopPasses(); }

  bool ready() const { return ready_; }

  void runPasses() {
    passes_ = std::thread([this] {
      ProcToHpfValues plant{};
      std::unique_lock<std::mutex> lock(mutex_);
      while (!stop_) {
        lock.unlock();
        centre->sendTo_AllModuls();
        centre->sendTo_HpfModul(plant);
        lock.lock();
        rest_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stop_; });
      }
    });
  }
  void stopPasses() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    rest_.notify_all();
    if (passes_.joinable()) passes_.join();
  }

  // Settings received from the server for `targets`, in one file, as the store applies them.
  void push(std::initializer_list<const PushTarget*> targets, float value) {
    std::list<std::pair<std::string, std::string>> pairs;
    for (const PushTarget* t : targets) pairs.emplace_back(t->key, settingText(value));
    ASSERT_EQ(store->dispatchNetCFG_List(pairs), 1);
  }
  // The remote reboot of each module, as the server's action codes queue it.
  void reboot(const PushTarget& t) {
    if (t.type == ModulsCenter::TYPE_MESV2) centre->mesV2_ptr()->rebootMODUL();
    if (t.type == ModulsCenter::TYPE_HPF) centre->hpf_ptr()->rebootMODUL();
    if (t.type == ModulsCenter::TYPE_ENER0) centre->ener_ptr()->rebootMODULS(false);
  }

  // Position in the frame log of the last request to `address` with `code` (and, for a
  // configuration write, carrying `value`); -1 for none.
  long lastRequest(int address, int code, const PushTarget* write = nullptr, float value = 0) {
    std::vector<BusSimulator::LoggedFrame> frames = sim->frames();
    for (long i = static_cast<long>(frames.size()) - 1; i >= 0; --i) {
      const std::vector<unsigned char>& b = frames[i].bytes;
      if (frames[i].direction != "RX" || b.size() < 7 || b[0] != address || b[3] != code)
        continue;
      if (!write) return i;
      std::vector<unsigned char> payload(b.begin() + 6, b.end() - 1);
      return payloadFloat(payload, write->offset) == value ? i : -1;
    }
    return -1;
  }
  // Pushes `value` to each module as soon as `due` holds for it: true once all three were
  // pushed (false when one was not due within the bound).
  bool pushEachWhenDue(const std::function<bool(const PushTarget&)>& due, float value) {
    bool pushed[3] = {false, false, false};
    return eventually(
        [&] {
          int count = 0;
          for (int i = 0; i < 3; ++i) {
            if (!pushed[i] && due(kTargets[i])) {
              push({&kTargets[i]}, value);
              pushed[i] = true;
            }
            count += pushed[i];
          }
          return count == 3;
        },
        kPassesMs);
  }
  // Whether the module's last configuration write carries `value`.
  bool holds(const PushTarget& t, float value) {
    return lastRequest(t.address, t.writeCode, &t, value) >= 0;
  }

private:
  bool ready_ = false;
  std::mutex mutex_;
  std::condition_variable rest_;
  bool stop_ = false;
  std::thread passes_;
};

// Scenario lines that hold back each module's answers to a configuration write for a
// second, its other answers going out as before.
std::string writeAnswersHeldBack() {
  std::string lines;
  for (const PushTarget& t : kTargets) {
    char code[3];
    std::snprintf(code, sizeof code, "%02X", t.writeCode);
    lines += "set " + std::to_string(t.address) + " delay 1000 " + code + "\n";
  }
  return lines;
}

// A second push queued while the module answers the first push's write (its reply held back
// for a second) goes out too: that reply acknowledges the first push only.
TEST(ModulsCenterQueues, APushQueuedWhileTheFirstIsOnTheBusGoesOutNext) {
  PlantOnTheBus plant(writeAnswersHeldBack());
  ASSERT_TRUE(plant.ready());
  plant.runPasses();
  plant.push({&kTargets[0], &kTargets[1], &kTargets[2]}, 1.5f);
  // The second once the module has the first's write on the bus.
  EXPECT_TRUE(plant.pushEachWhenDue(
      [&](const PushTarget& t) { return plant.lastRequest(t.address, t.writeCode) >= 0; }, 2.5f));
  for (const PushTarget& t : kTargets) {
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(eventually([&] { return plant.holds(t, 2.5f); }, kPassesMs));
    EXPECT_TRUE(eventually([&] { return plant.centre->configPushReached(t.type, 2); }, kPassesMs))
        << "the second push is known to have reached the module";
  }
  for (const PushTarget& t : kTargets)
    EXPECT_TRUE(plant.configHas(t.section, std::string(t.key) + "=2.5")) << t.name;
}

// A push made while a module restarts after its reboot (the V2 card and the HPF module lost
// until they identify again, ENERGIE module 0 silent for 2 s) goes out once it answers.
TEST(ModulsCenterQueues, APushMadeWhileAModuleRestartsGoesOutOnceItAnswers) {
  PlantOnTheBus plant("set 6 reboot-silence 2000\n");
  ASSERT_TRUE(plant.ready());
  plant.runPasses();
  for (const PushTarget& t : kTargets) plant.reboot(t);
  EXPECT_TRUE(plant.pushEachWhenDue(
      [&](const PushTarget& t) {
        return t.type == ModulsCenter::TYPE_ENER0 ? plant.lastRequest(t.address, t.rebootCode) >= 0
                                                  : plant.centre->isModul_connected(t.type) == 2;
      },
      3.5f))
      << "every module restarting";
  for (const PushTarget& t : kTargets) {
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(eventually([&] { return plant.holds(t, 3.5f); }, kPassesMs));
    EXPECT_GT(plant.lastRequest(t.address, t.writeCode), plant.lastRequest(t.address, t.rebootCode))
        << "written after the reboot";
  }
}

// A reboot queued while no pass runs (a page holds the bus) and then a push: once the passes
// run again, each module gets both, the push first.
TEST(ModulsCenterQueues, ARebootThenAPushQueuedWhileThePassesWaitBothGoOut) {
  PlantOnTheBus plant;
  ASSERT_TRUE(plant.ready());
  for (const PushTarget& t : kTargets) plant.reboot(t);
  plant.push({&kTargets[0], &kTargets[1], &kTargets[2]}, 4.5f);
  plant.runPasses();
  for (const PushTarget& t : kTargets) {
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(eventually([&] { return plant.lastRequest(t.address, t.rebootCode) >= 0; },
                           kPassesMs))
        << "rebooted";
    EXPECT_TRUE(plant.holds(t, 4.5f));
    EXPECT_LT(plant.lastRequest(t.address, t.writeCode), plant.lastRequest(t.address, t.rebootCode))
        << "the push goes out before the reboot";
  }
}

// A push still pending when the controller restarts (here queued while no pass ran) reaches
// the module once it answers after the start, though both sides say they are configured;
// the module's acknowledgement clears the mark that carried it across.
TEST(ModulsCenterQueues, APushPendingAtARestartReachesTheModuleOnceItAnswersAfterTheStart) {
  for (const PushTarget& t : kTargets) {
    SCOPED_TRACE(t.name);
    CentreBench plant("module 1 mesv2 configured=1\nmodule 5 hpf configured=1\n"
                      "module 6 energie configured=1\n" + garbledModules({0, 7, 8}));
    ASSERT_TRUE(plant.sim->ready());
    ASSERT_EQ(plant.detect(), 3);
    std::list<std::pair<std::string, std::string>> pairs{{t.key, "6.5"}};
    ASSERT_EQ(plant.store->dispatchNetCFG_List(pairs), 1);
    ASSERT_TRUE(plant.configHas(t.section, std::string(t.key) + "=6.5"));
    EXPECT_EQ(plant.box.read(kModulePushMarksPath), std::string(t.section) + "\n");

    ASSERT_EQ(plant.restart(), 3);
    const size_t before = plant.requests(t.address, t.writeCode).size();
    plant.centre->sendTo_AllModuls();
    plant.centre->sendTo_HpfModul(ProcToHpfValues{});
    const auto writes = plant.requests(t.address, t.writeCode);
    ASSERT_GT(writes.size(), before) << "no configuration write after the start";
    EXPECT_FLOAT_EQ(payloadFloat(writes.back(), t.offset), 6.5f);
    EXPECT_EQ(plant.box.read(kModulePushMarksPath), "") << "the acknowledged push is no longer marked";
  }
}

// The connect state of a module type (0 V2 card, 1 HPF, 2..4 ENERGIE) in a record.
int stateOf(const modules_exchange_t& r, int type) {
  return type == 0 ? r.stateMesV2 : type == 1 ? r.stateHpf : r.stateEner[type - 2];
}

// One pass's exchanges with the modules: the bus round, then the HPF exchange.
void pass(CentreBench& plant) {
  plant.centre->sendTo_AllModuls();
  plant.centre->sendTo_HpfModul(ProcToHpfValues{});
}

// A module silent at a start keeps the section and the mark of the settings promised to it:
// the rounds look for it once a minute, not at each round, and once it answers it gets them
// through its queue. The journal tells what became of them.
TEST(ModulsCenterQueues, APromisedPushSurvivesAStartWithoutItsModule) {
  for (const PushTarget& t : kTargets) {
    SCOPED_TRACE(t.name);
    CentreBench plant("module 1 mesv2 configured=1\nmodule 5 hpf configured=1\n"
                      "module 6 energie configured=1\n" + garbledModules({0, 7, 8}));
    ASSERT_TRUE(plant.sim->ready());
    JournalRecorder journal;
    ASSERT_EQ(plant.detect(), 3);
    // Gone from the bus: silent, each try of the link stepped over rather than waited out.
    plant.silence(t.address);
    std::list<std::pair<std::string, std::string>> pairs{{t.key, "7.5"}};
    ASSERT_EQ(plant.store->dispatchNetCFG_List(pairs), 1);
    ASSERT_EQ(plant.box.read(kModulePushMarksPath), std::string(t.section) + "\n");

    const size_t identified = plant.requests(t.address, t.identCode).size();
    ASSERT_EQ(plant.restart(), 2) << "the module still silent";
    EXPECT_EQ(plant.requests(t.address, t.identCode).size() - identified, size_t{kLinkTries})
        << "the identification at the start not tried to the end of the link's tries";
    EXPECT_TRUE(plant.configHas(t.section, std::string(t.key) + "=7.5")) << plant.configText();
    EXPECT_EQ(plant.box.read(kModulePushMarksPath), std::string(t.section) + "\n");
    EXPECT_EQ(plant.centre->isModul_connected(t.type), 0);
    EXPECT_TRUE(plant.centre->moduleAwaited(t.type));
    const size_t looks = plant.requests(t.address, t.identCode).size();
    pass(plant);
    EXPECT_EQ(plant.requests(t.address, t.identCode).size(), looks) << "looked for again at once";
    // A module of the plant that has not answered: an HPF or ENERGIE module reads as lost
    // in the record, its values unknown; the card, absent, has none in any case.
    EXPECT_EQ(stateOf(plant.record(), t.type), t.type == ModulsCenter::TYPE_MESV2 ? 0 : 2);

    plant.answerAgain(t.address);
    plant.advanceClock(ModulsCenter::kAwaitedLookSeconds + 1);
    pass(plant);
    EXPECT_EQ(plant.centre->isModul_connected(t.type), 1) << "not found by the look";
    EXPECT_FALSE(plant.centre->moduleAwaited(t.type));
    pass(plant);
    EXPECT_EQ(stateOf(plant.record(), t.type), 1);
    const auto writes = plant.requests(t.address, t.writeCode);
    ASSERT_FALSE(writes.empty()) << "no configuration write once it answered";
    EXPECT_FLOAT_EQ(payloadFloat(writes.back(), t.offset), 7.5f);
    EXPECT_EQ(plant.box.read(kModulePushMarksPath), "");
    const std::vector<std::string> lines = journal.lines();
    for (const char* line : {";absent, reglages en attente conserves;AUTO",
                             ";reglages en attente transmis;AUTO"})
      EXPECT_NE(std::find(lines.begin(), lines.end(), "200;" + std::string(t.journalName) + line),
                lines.end())
          << line;
  }
}

// A mark whose section config.conf does not hold (the file rebuilt, a backup without it) is
// dropped with a journal line and the module's start-up runs as without it: the module
// keeps its own settings, which the controller takes, instead of getting defaults.
TEST(ModulsCenterQueues, AMarkWithoutItsSectionIsDroppedAndPushesNoDefaults) {
  for (const PushTarget& t : kTargets) {
    SCOPED_TRACE(t.name);
    CentreBench plant("module 1 mesv2 configured=1\nmodule 5 hpf configured=1\n"
                      "module 6 energie configured=1\n" + garbledModules({0, 7, 8}) + "set " +
                      std::to_string(t.address) + " config " + t.simField + " 4.25\n");
    ASSERT_TRUE(plant.sim->ready());
    JournalRecorder journal;
    plant.box.write(kModulePushMarksPath, std::string(t.section) + "\n");
    ASSERT_EQ(plant.detect(), 3);
    pass(plant);
    EXPECT_TRUE(plant.requests(t.address, t.writeCode).empty()) << "defaults pushed";
    EXPECT_TRUE(plant.configHas(t.section, std::string(t.key) + "=4.25")) << plant.configText();
    EXPECT_EQ(plant.box.read(kModulePushMarksPath), "");
    EXPECT_EQ(journal.lines(),
              std::vector<std::string>{"201;" + std::string(t.journalName) +
                                       ";reglages en attente abandonnes (section absente de "
                                       "config.conf);AUTO"});
  }
}

// A mark whose section config.conf holds in part (the setting promised, none of the others)
// pushes that setting with the module's own values for the rest, never the defaults of the
// keys the section lacks (card pressure range 50 bar, not 30; HPF TES 38, not 32; ENERGIE
// pressure range 20 bar, not 7), and the section is then stored whole. When the module's
// configuration cannot be read, nothing goes to it and the mark waits, journalled.
TEST(ModulsCenterQueues, AMarkOnASectionHeldInPartPushesTheModulesOwnValuesForTheRest) {
  const struct {
    const PushTarget& target;
    const char* simField;  // orvbus-sim's name of a setting the section lacks
    const char* key;       // its key
    size_t offset;         // in the configuration write
    float own;             // the module's value (the key's default differs)
  } cases[] = {
      {kTargets[0], "p_max", "z2_CM_PRESSURE_TYPE_BARmax", offsetof(cm_config_t, pressureMax), 50},
      {kTargets[1], "tes", "z0_HPF-CONFIG_TES", offsetof(hp_global_config_t, TES), 38},
      {kTargets[2], "p_max", "z6_ENER_pression_type", offsetof(ener_global_config_t, pressionType),
       20},
  };
  for (bool readable : {true, false}) {
    for (const auto& c : cases) {
      const PushTarget& t = c.target;
      SCOPED_TRACE(std::string(t.name) + (readable ? "" : ", its configuration unread"));
      const std::string address = std::to_string(t.address);
      CentreBench plant("module 1 mesv2 configured=1\nmodule 5 hpf configured=1\n"
                        "module 6 energie configured=1\n" + garbledModules({0, 7, 8}) + "set " +
                            address + " config " + c.simField + " " + settingText(c.own) + "\n",
                        std::string("[") + t.section + "]\n" + t.key + "=6.5\n");
      ASSERT_TRUE(plant.sim->ready());
      JournalRecorder journal;
      plant.box.write(kModulePushMarksPath, std::string(t.section) + "\n");
      // The configuration read.
      const int readCode = t.type == ModulsCenter::TYPE_MESV2 ? int{MesV2Modul::CMD_GET_CONFIG}
                           : t.type == ModulsCenter::TYPE_HPF ? 'i'
                                                              : '7';
      // Unreadable: the module silent to every read, the link's tries stepped over.
      if (!readable) plant.silence(t.address, readCode);
      ASSERT_EQ(plant.detect(), 3);
      pass(plant);
      const auto writes = plant.requests(t.address, t.writeCode);
      const std::string own = std::string(c.key) + "=" + settingText(c.own);
      if (!readable) {
        EXPECT_EQ(plant.requests(t.address, readCode).size(), size_t{kLinkTries})
            << "the read not tried to the end of the link's tries";
        EXPECT_TRUE(writes.empty()) << "defaults pushed";
        EXPECT_EQ(plant.box.read(kModulePushMarksPath), std::string(t.section) + "\n");
        EXPECT_FALSE(plant.configHas(t.section, own));
        EXPECT_EQ(journal.lines(), std::vector<std::string>{
                                       "201;" + std::string(t.journalName) +
                                       ";reglages en attente differes (section incomplete, "
                                       "module non lu);AUTO"});
        continue;
      }
      ASSERT_FALSE(writes.empty()) << "the promised setting not pushed";
      EXPECT_FLOAT_EQ(payloadFloat(writes.back(), t.offset), 6.5f);
      EXPECT_FLOAT_EQ(payloadFloat(writes.back(), c.offset), c.own) << "a default pushed";
      EXPECT_TRUE(plant.configHas(t.section, own)) << plant.configText();
      EXPECT_TRUE(plant.configHas(t.section, std::string(t.key) + "=6.5"));
      EXPECT_EQ(plant.box.read(kModulePushMarksPath), "");
    }
  }
}

// config.conf's text with the setting of `t` at `value`, as a USB key or a backup brings it.
std::string configWith(const CentreBench& plant, const PushTarget& t, const std::string& value) {
  std::string text = plant.configText();
  const std::string key = std::string("\n") + t.key + "=";
  const size_t at = text.find(key);
  if (at == std::string::npos) return text;
  return text.substr(0, at) + key + value + text.substr(text.find('\n', at + 1));
}

// Every path that changes a module's settings for it puts the module's mark on the flash
// before config.conf: at the sync of config.conf the mark is there already, also when an
// acknowledgement of an earlier push comes meanwhile. A power cut at any moment leaves the
// old settings, or the new ones with their mark.
TEST(ModulsCenterQueues, TheMarkIsOnTheFlashBeforeTheSettings) {
  const PushTarget& card = kTargets[0];
  const PushTarget& hpf = kTargets[1];
  auto serverSetting = [&](CentreBench& p) {
    std::list<std::pair<std::string, std::string>> pairs{{hpf.key, "3.5"}}, applied;
    p.store->dispatchNetCFG_List(pairs, &applied);
    return applied.size() == 1;
  };
  const struct {
    const char* what;
    const PushTarget& target;
    bool earlierPush;  // a push not taken yet, acknowledged while config.conf is written
    std::function<bool(CentreBench&)> change;
  } cases[] = {
      {"settings from the server", hpf, false, serverSetting},
      {"an earlier push acknowledged meanwhile", hpf, true, serverSetting},
      {"a USB restore", hpf, false,
       [&](CentreBench& p) { return p.store->replaceConfigText(configWith(p, hpf, "3.5")) == 1; }},
      {"a USB settings read", hpf, false,
       [&](CentreBench& p) {
         p.box.write("/home/usbkey1/config.conf", configWith(p, hpf, "3.5"));
         return p.store->readORVconfigFile("/home/usbkey1/config.conf") == 1;
       }},
      {"the wizard's finish", card, false,
       [&](CentreBench& p) {
         orvDatas::ModuleMarks announce;
         announce.mesV2 = true;
         return p.store->storeEntries(
                    [&](orv_configFile&, std::vector<orvDatas::PlannedEntry>& entries) {
                      entries.push_back({card.section, card.key, "321"});
                    },
                    &announce) == 1;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CentreBench plant("module 1 mesv2 configured=1\nmodule 5 hpf configured=1\n" +
                      garbledModules({0, 6, 7, 8}));
    ASSERT_TRUE(plant.sim->ready());
    ASSERT_EQ(plant.detect(), 2);
    if (c.earlierPush) {
      plant.sim->command("fault 5 silent");
      std::list<std::pair<std::string, std::string>> pairs{{hpf.key, "2.5"}};
      ASSERT_EQ(plant.store->dispatchNetCFG_List(pairs), 1);
      plant.sim->command("fault 5 none");
    }
    int syncs = 0;
    bool markFirst = true;
    fsyncHook = [&](int fd) {
      if (fsyncPath(fd).find("/config.conf.tmp") == std::string::npos) return 0;
      ++syncs;
      if (c.earlierPush) plant.centre->sendTo_HpfModul(ProcToHpfValues{});
      markFirst = markFirst &&
                  plant.box.read(kModulePushMarksPath) == std::string(c.target.section) + "\n";
      return 0;
    };
    const bool changed = c.change(plant);
    fsyncHook = nullptr;
    EXPECT_TRUE(changed);
    EXPECT_GT(syncs, 0);
    EXPECT_TRUE(markFirst);
    if (c.earlierPush) {
      EXPECT_TRUE(plant.centre->configPushReached(hpf.type, 1)) << "the earlier push not taken";
    }
  }
}

// A module's settings whose mark the flash does not take are not made: config.conf and
// memory keep the module's section, the journal says why, and whoever asked is told. From
// the server and at the wizard's finish the settings that need no mark go in all the same,
// and each module key left out is journalled; a USB restore, one whole configuration, is
// refused whole.
TEST(ModulsCenterQueues, SettingsWhoseMarkCannotBeWrittenAreNotWritten) {
  const PushTarget& card = kTargets[0];
  const PushTarget& hpf = kTargets[1];
  CentreBench plant("module 1 mesv2 configured=1\nmodule 5 hpf configured=1\n" +
                    garbledModules({0, 6, 7, 8}));
  ASSERT_TRUE(plant.sim->ready());
  JournalRecorder journal;
  ASSERT_EQ(plant.detect(), 2);
  plant.box.mkdirs(kModulePushMarksPath);
  const std::string hpfBefore = plant.section(hpf.section);
  const std::string cardBefore = plant.section(card.section);
  const int heightId = orvDatas::getCFG_ID_fromKeyString("CONFIG_HEIGHT");
  const int tankId = orvDatas::getCFG_ID_fromKeyString("CONFIG_TANK_NUMBER");
  std::list<std::pair<std::string, std::string>> pairs{{hpf.key, "3.5"}, {"CONFIG_HEIGHT", "800"}},
      applied;
  plant.store->dispatchNetCFG_List(pairs, &applied);
  EXPECT_EQ(applied, (std::list<std::pair<std::string, std::string>>{{"CONFIG_HEIGHT", "800"}}));
  EXPECT_EQ(plant.store->getCFG_struct(heightId).intValue, 800);
  EXPECT_TRUE(plant.configHas("General", "CONFIG_HEIGHT=800"));

  orvDatas::ModuleMarks announce, unmarked;
  announce.mesV2 = true;
  EXPECT_EQ(plant.store->storeEntries(
                [&](orv_configFile&, std::vector<orvDatas::PlannedEntry>& entries) {
                  entries.push_back({card.section, card.key, "321"});
                  entries.push_back({"General", "CONFIG_TANK_NUMBER", "2"});
                },
                &announce, &unmarked),
            1);
  EXPECT_TRUE(unmarked.mesV2);
  EXPECT_EQ(plant.store->getCFG_struct(tankId).intValue, 2);

  const std::string before = plant.configText();
  EXPECT_EQ(plant.store->replaceConfigText(configWith(plant, hpf, "9")), 0);
  EXPECT_EQ(plant.configText(), before);
  EXPECT_EQ(plant.section(hpf.section), hpfBefore);
  EXPECT_EQ(plant.section(card.section), cardBefore);
  EXPECT_TRUE(plant.requests(hpf.address, hpf.writeCode).empty());
  const std::string lost = "201;HPF;reglages en attente non enregistres;AUTO";
  EXPECT_EQ(journal.lines(),
            (std::vector<std::string>{
                lost, "201;z0_HPF-CONFIG_DifUp;3.5 refuse (modules_pending.conf non enregistre);NET",
                "201;MESURE V2;reglages en attente non enregistres;AUTO", lost}));
}

// The hourly energy counter reset and a push of ENERGIE module 0, queued in either order
// before the next round: both go out.
TEST(ModulsCenterQueues, TheEnergyResetAndAPushBothGoOut) {
  const PushTarget& ener = kTargets[2];
  for (bool resetFirst : {true, false}) {
    SCOPED_TRACE(resetFirst ? "reset, then push" : "push, then reset");
    PlantOnTheBus plant;
    ASSERT_TRUE(plant.ready());
    if (resetFirst) plant.centre->reset_CumulPuissance_Wh();
    plant.push({&ener}, 5.5f);
    if (!resetFirst) plant.centre->reset_CumulPuissance_Wh();
    plant.runPasses();
    EXPECT_TRUE(eventually(
        [&] { return plant.holds(ener, 5.5f) && plant.lastRequest(ener.address, '<') >= 0; },
        kPassesMs));
  }
}

}  // namespace

// A fault that escapes a bus round (here from the processing thread's leave check) ends that
// round only: it reads nothing, as a round nobody answered (the card's values not renewed,
// no power known), is journalled once while it repeats, and the next round reads again.
TEST(ModulsCenter, aRoundThatThrowsReadsNothingAndTheNextGoesOn) {
  CentreBench bench("module 1 mesv2 weight=1080\nmodule 6 energie\n" + garbledModules({0, 5, 7, 8}));
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 2);
  JournalRecorder journal;
  ASSERT_EQ(bench.centre->sendTo_AllModuls(), 1);
  bool faulty = true;
  bench.centre->setLeaveCheck([&faulty]() -> bool {
    if (faulty) throw std::runtime_error("bus fault");
    return false;
  });
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(bench.centre->sendTo_AllModuls(), 0);
    EXPECT_FALSE(bench.centre->cardValuesRenewed());
    struct_cumul_puissanse c;
    bench.centre->get_CumulPuiss_StructDatas(c);
    EXPECT_EQ(cumul(c, 0, 40), std::vector<float>(40, 999.0f));
  }
  faulty = false;
  EXPECT_EQ(bench.centre->sendTo_AllModuls(), 1);
  EXPECT_TRUE(bench.centre->cardValuesRenewed());
  struct_cumul_puissanse c;
  bench.centre->get_CumulPuiss_StructDatas(c);
  EXPECT_NE(cumul(c, 6, 1), std::vector<float>{999.0f}) << "the compressor total is known again";
  bench.centre->setLeaveCheck(nullptr);
  std::vector<std::string> faults;
  for (const std::string& line : journal.lines())
    if (line.find("EXCEPTION") != std::string::npos) faults.push_back(line);
  EXPECT_EQ(faults, std::vector<std::string>{"201;ModulsCenter;bus fault;EXCEPTION"});
}


// Wherever in the round the fault comes (the leave check, asked before each request, throws
// at its n-th ask, for every n until a round asks fewer), also after the card's reply
// renewed its values, the round reads nothing.
TEST(ModulsCenter, aRoundThatThrowsAfterTheCardAnsweredReadsNothing) {
  CentreBench bench("module 1 mesv2 weight=1080\nmodule 6 energie\n" + garbledModules({0, 5, 7, 8}));
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 2);
  JournalRecorder journal;
  int n = 1;
  for (;; ++n) {
    int asks = 0;
    bench.centre->setLeaveCheck([&asks, n]() -> bool {
      if (++asks == n) throw std::runtime_error("bus fault");
      return false;
    });
    const int answered = bench.centre->sendTo_AllModuls();
    if (asks < n) break;
    EXPECT_EQ(answered, 0) << "throw at ask " << n;
    EXPECT_FALSE(bench.centre->cardValuesRenewed()) << "throw at ask " << n;
    struct_cumul_puissanse c;
    bench.centre->get_CumulPuiss_StructDatas(c);
    EXPECT_EQ(cumul(c, 0, 40), std::vector<float>(40, 999.0f)) << "throw at ask " << n;
    ASSERT_LT(n, 100);
  }
  bench.centre->setLeaveCheck(nullptr);
  EXPECT_GT(n, 2) << "no ask after the card's";
  EXPECT_TRUE(bench.centre->cardValuesRenewed());
}
