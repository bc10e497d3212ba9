// "orvcore-cli proc run" on the simulated bus with ENERGIE module 0 measuring the
// compressors and the low side: what the day file's line makes of its readings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "orv_test_sandbox.h"
#include "orvbus_sim.h"

namespace {

// The fields of a day file line (time stamp, then the measurement fields from 1 on).
using Line = std::vector<std::string>;

const char kConfig[] = "/home/ORV/config.conf";

double number(const std::string& field) { return std::atof(field.c_str()); }

// A commissioned plant in `box` (V2 card at 15 bar gauge, liquid at 25 C) with ENERGIE
// module 0 (address 6) given `energie` data fields and configuration lines, its pressure
// and PT100 inputs enabled; the other modules answer garbled, so that detection passes
// over them at once. Runs 12 passes (the first line is skipped, the second written at the
// 11th); the day file's lines.
std::vector<Line> dayFile(const TestSandbox& box, const std::string& fluid,
                          const std::string& energie, const std::string& energieConfig = "") {
  box.cli("cfg set 0 1772400000");  // commissioned on 2026-03-01
  box.cli("cfg set 27 " + fluid);
  box.write(kConfig, box.read(kConfig) + "\n[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\n");
  BusSimulator sim(box,
                   "module 1 mesv2 configured=1 weight=1080 hp=15 t_inlet=23.6 t_outlet=28.6 "
                   "t_outside=23.6\n"
                   "module 6 energie " + energie + "\n"
                   "set 6 config configured 1\nset 6 config p_enabled 1\n"
                   "set 6 config pt100_enabled 1\n" + energieConfig +
                       garbledModules({0, 5, 7, 8}));
  EXPECT_TRUE(sim.ready());
  auto r = box.cli("proc run --passes 12 --fast", "ORV_CLOCK_START='2026-03-05 10:00:00'");
  EXPECT_EQ(r.status, 0) << r.out;
  std::vector<Line> lines;
  std::istringstream in(box.read("/ramdisk/ORV_2026_03_05.msr"));
  for (std::string text; std::getline(in, text);) {
    const size_t tab = text.find('\t');
    Line fields{text.substr(0, tab)};
    std::istringstream line(text.substr(tab + 1));
    for (std::string field; std::getline(line, field, ';');) fields.push_back(field);
    lines.push_back(fields);
  }
  EXPECT_FALSE(lines.empty()) << r.out;
  return lines;
}

}  // namespace

TEST(ProcRun, NoCompressionFromALowSideNeverMeasured) {
  // With the low pressure and the suction temperature invalid since start there is no
  // suction state: no cycle is computed from the record's zeros (a deep liquid, -140 C), and
  // what needs it is the invalid marker.
  struct Case {
    const char* what;
    const char* fluid;
    const char* inputs;
    bool cycle;
  };
  const Case cases[] = {
      {"R407C, pressure and PT100 at 999", "R407C", "pressure=999 pt100=999", false},
      {"R404A, a sound low pressure and suction temperature", "R404A", "pressure=2.5 pt100=-5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    for (const Line& line : dayFile(box, c.fluid, c.inputs)) {
      ASSERT_EQ(line.size(), 69u);
      for (size_t k = 1; k < line.size(); ++k) EXPECT_GT(number(line[k]), -100.0) << "field " << k;
      const double condensing = number(line[22]);
      if (c.cycle) {
        EXPECT_GT(number(line[56]), condensing);  // isentropic discharge temperature
        EXPECT_GT(number(line[4]), 0.0);          // mass flow
        EXPECT_GT(number(line[15]), 0.0);         // refrigeration capacity
      } else {
        for (int k : {4, 15, 45, 47, 53, 54, 56}) EXPECT_EQ(line[k], "999.00") << "field " << k;
        EXPECT_EQ(line[36], "30.00");  // the measured compressor power stays
      }
    }
  }
}

TEST(ProcRun, HugePowersAreTheInvalidMarkerAsTheyComeIn) {
  // ENERGIE module 0 feeds display cases, the compressor rack and one compressor (blocks
  // 0, 1, 2). A reading of 3.4e38 kW is beyond what a power meter gives: it is the invalid
  // marker where the client takes it, so it is no number in the line, and the compressor
  // total is not known either (a total without it would read as less compression than
  // there is, or as a stopped plant).
  struct Case {
    const char* what;
    const char* inputs;
    std::vector<std::pair<int, std::string>> fields;  // field number, text
  };
  const Case cases[] = {
      {"3.4e38 kW on the rack: the compressor total is not known", "b1_P=3.4e38",
       {{30, "10.00"}, {36, "999.00"}}},
      {"3.4e38 kW on the rack and on the compressor: no compressor power measured",
       "b1_P=3.4e38 b2_P=3.4e38", {{30, "999.00"}, {36, "999.00"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    for (const Line& line : dayFile(box, "R404A", c.inputs, "set 6 config affectation 4,1,0\n")) {
      ASSERT_EQ(line.size(), 69u);
      for (size_t k = 1; k < line.size(); ++k) {
        EXPECT_EQ(line[k].find_first_of("ainf"), std::string::npos) << "field " << k << " " << line[k];
        EXPECT_LE(line[k].size(), 12u) << "field " << k << " " << line[k];
      }
      for (const auto& field : c.fields) EXPECT_EQ(line[field.first], field.second) << field.first;
    }
  }
}

namespace {

// What a "proc run" said, pass by pass: each journal line ("code;a;b;c;", without its time
// stamp) and each alarm file sent, with the number of the pass that wrote it.
struct Said {
  std::vector<std::pair<int, std::string>> journal;
  std::vector<std::pair<int, std::string>> filesSent;  // pass, "code text1"
};
Said saidByPass(const std::string& out) {
  Said said;
  std::istringstream in(out);
  int pass = 1;
  const std::string journal = "[ORV_core] journal ", alarm = "[ORV_core] alarm ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("pass=", 0) == 0) pass = std::atoi(line.c_str() + 5) + 1;
    if (line.rfind(journal, 0) == 0) said.journal.push_back({pass, line.substr(journal.size() + 20)});
    const size_t sent = line.find(" send=1 text1=");
    if (line.rfind(alarm, 0) == 0 && sent != std::string::npos)
      said.filesSent.push_back({pass, line.substr(alarm.size(), sent - alarm.size()) + " " +
                                          line.substr(sent + 14, line.find(" text2=") - sent - 14)});
  }
  return said;
}

using PassLines = std::vector<std::pair<int, std::string>>;

// The card alone on the bus, its weights and liquid temperatures one a reply in turn
// ("-999," the marker of no weight, "999," a liquid temperature that is no reading), then a
// sound weighing for good; the other modules' addresses answer garbage.
std::string cardReplying(const std::string& weights, const std::string& liquids) {
  return "module 1 mesv2 configured=1 hp=5.641 t_inlet=23.6 t_outside=23.6\n"
         "set 1 seq weight " + weights + "1080\n"
         "set 1 seq t_outlet " + liquids + "25\n" + garbledModules({0, 5, 6, 7, 8});
}

// Commissioned on 2026-03-01 with R134a, the card talking fast: hundreds of passes in seconds.
void commissionWithAFastCard(TestSandbox& box) {
  box.cli("cfg set 0 1772400000");
  box.cli("cfg set 27 R134a");
  box.write(kConfig, box.read(kConfig) +
                         "\n[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\nz2_CM_UART2_SPEED=57600\n");
}

}  // namespace

// The card's weight and liquid temperature taking turns at being invalid (the weight's
// marker for some replies, then the liquid temperature's for some), the mass unknown for
// 240 passes from the start, then known: the pass raises one alarm at the 66th pass without
// a mass (or the card's flag does, when its own count reaches 66 first), names the other
// cause in the journal once, and ends it only at the pass that knows the mass. One alarm
// file for the whole stretch, whatever the card's flag does meanwhile.
TEST(ProcRun, CausesTakingTurnsKeepOneAlarmUntilTheMassIsKnown) {
  struct Case {
    int weightInvalid, liquidInvalid;  // replies of each in turn
    PassLines journal;
    PassLines filesSent;
  };
  const std::string weight = "109;POIDS INVALIDE;0;;", liquid = "106;TEMPERATURE INVALIDE;0;;";
  const Case cases[] = {
      {1, 1, {{66, liquid}, {67, weight}, {241, "106;TEMPERATURE VALIDE;OK;;"}},
       {{66, "106 TEMPERATURE INVALIDE"}}},
      {3, 3, {{66, liquid}, {67, weight}, {241, "106;TEMPERATURE VALIDE;OK;;"}},
       {{66, "106 TEMPERATURE INVALIDE"}}},
      // The card flags its weight at its 66th marker in a row, and drops the flag at the
      // next weight: its own 109 and its end, each time.
      {66, 1,
       {{66, weight}, {67, liquid}, {67, "109;POIDS VALIDE;OK;;"}, {68, weight},
        {133, weight}, {134, "109;POIDS VALIDE;OK;;"}, {200, weight},
        {201, "109;POIDS VALIDE;OK;;"}, {241, "109;POIDS VALIDE;OK;;"}},
       {{66, "109 POIDS INVALIDE"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weightInvalid) + " and " + std::to_string(c.liquidInvalid));
    TestSandbox box;
    commissionWithAFastCard(box);
    std::string weights, liquids;
    for (int pass = 0; pass < 240;) {
      for (int k = 0; k < c.weightInvalid && pass < 240; ++k, ++pass) weights += "-999,", liquids += "25,";
      for (int k = 0; k < c.liquidInvalid && pass < 240; ++k, ++pass) weights += "1080,", liquids += "999,";
    }
    BusSimulator sim(box, cardReplying(weights, liquids));
    ASSERT_TRUE(sim.ready());
    auto r = box.cli("proc run --passes 243 --fast --clock-step 2",
                     "ORV_CLOCK_START='2026-03-05 10:00:00'");
    ASSERT_EQ(r.status, 0) << r.out;
    const Said said = saidByPass(r.out);
    EXPECT_EQ(said.journal, c.journal);
    EXPECT_EQ(said.filesSent, c.filesSent);
  }
}

// A restart in the middle of a stretch of unknown mass (causes taking turns at every reply),
// as the nightly reboot or a technician's makes: the new run raises the stretch's alarm
// again (journal, relays) at its own 66th pass without a mass, but sends no second alarm
// file; the stretch ends with the mass known, and its mark with it.
TEST(ProcRun, ARestartInAStretchOfUnknownMassSendsNoSecondAlarmFile) {
  TestSandbox box;
  commissionWithAFastCard(box);
  std::string weights, liquids;
  for (int pass = 0; pass < 180; ++pass) {
    weights += pass % 2 ? "-999," : "1080,";
    liquids += pass % 2 ? "25," : "999,";
  }
  BusSimulator sim(box, cardReplying(weights, liquids));
  ASSERT_TRUE(sim.ready());
  const std::string mark = "/home/ORV/mass_unknown_sent.txt";
  auto first = box.cli("proc run --passes 90 --fast --clock-step 2",
                       "ORV_CLOCK_START='2026-03-05 10:00:00'");
  ASSERT_EQ(first.status, 0) << first.out;
  const Said before = saidByPass(first.out);
  EXPECT_EQ(before.filesSent, (PassLines{{66, "109 POIDS INVALIDE"}}));
  EXPECT_TRUE(box.exists(mark));

  auto second = box.cli("proc run --passes 100 --fast --clock-step 2",
                        "ORV_CLOCK_START='2026-03-05 10:05:00'");
  ASSERT_EQ(second.status, 0) << second.out;
  const Said after = saidByPass(second.out);
  EXPECT_EQ(after.journal, (PassLines{{66, "109;POIDS INVALIDE;0;;"},
                                      {67, "106;TEMPERATURE INVALIDE;0;;"},
                                      {91, "109;POIDS VALIDE;OK;;"}}));
  EXPECT_TRUE(after.filesSent.empty()) << after.filesSent.front().second;
  EXPECT_FALSE(box.exists(mark)) << "the stretch ended with the mass known";
}

// What stands at the stretch's mark when a run starts, with the mass known from its first
// pass: an end only for an alarm the mark names in its writer's form, a code with a cause
// of its own; the mark gone in every case.
TEST(ProcRun, OnlyAMarkOfItsWritersFormEndsAnAlarmAfterARestart) {
  const std::string mark = "/home/ORV/mass_unknown_sent.txt";
  struct Case {
    const char* laid;
    PassLines journal;
  } cases[] = {
      {"1 109 3\n", {{1, "109;POIDS VALIDE;OK;;"}}},
      {"1 112 1\n", {{1, "112;MESURE VALIDE;OK;;"}}},
      {"1 112 4\n", {}},  // 112 is never raised for the liquid temperature
      {"1 109 3", {}},
      {"1\n", {}},
      {"garbage\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.laid);
    TestSandbox box;
    commissionWithAFastCard(box);
    box.write(mark, c.laid);
    BusSimulator sim(box, cardReplying("", ""));
    ASSERT_TRUE(sim.ready());
    auto r = box.cli("proc run --passes 3 --fast --clock-step 2",
                     "ORV_CLOCK_START='2026-03-05 10:00:00'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(saidByPass(r.out).journal, c.journal);
    EXPECT_FALSE(box.exists(mark));
  }
}

// The first alarm of a stretch goes to the server after an acknowledgement from the headless
// tool (which tells the server that nothing stands) and after a folder stood in the mark's
// place: neither leaves a stretch without its file.
TEST(ProcRun, AnAcknowledgementOrAFolderInTheMarksPlaceLeavesTheNextStretchItsFile) {
  const std::string mark = "/home/ORV/mass_unknown_sent.txt";
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder in the mark's place" : "an acknowledgement");
    TestSandbox box;
    commissionWithAFastCard(box);
    std::string weights, liquids;
    for (int pass = 0; pass < 150; ++pass) weights += "-999,", liquids += "25,";
    BusSimulator sim(box, cardReplying(weights, liquids));
    ASSERT_TRUE(sim.ready());
    if (folder) {
      box.mkdirs(mark + "/x");
    } else {
      auto first = box.cli("proc run --passes 70 --fast --clock-step 2",
                           "ORV_CLOCK_START='2026-03-05 10:00:00'");
      ASSERT_EQ(first.status, 0) << first.out;
      ASSERT_EQ(saidByPass(first.out).filesSent, (PassLines{{66, "109 POIDS INVALIDE"}}));
      ASSERT_EQ(box.cli("proc ack 1").status, 0);
      EXPECT_FALSE(box.exists(mark));
    }
    auto next = box.cli("proc run --passes 70 --fast --clock-step 2",
                        "ORV_CLOCK_START='2026-03-05 10:05:00'");
    ASSERT_EQ(next.status, 0) << next.out;
    EXPECT_EQ(saidByPass(next.out).filesSent, (PassLines{{66, "109 POIDS INVALIDE"}}));
  }
}

// A restart right after the stretch's alarm (the card's own, at its 66th invalid reading),
// and the mass known from the new run's first pass: the alarm the last run raised, its file
// sent, ends in the new run, with the text of its cause.
TEST(ProcRun, TheAlarmOfAStretchARestartCutEndsWhenTheNextRunKnowsTheMass) {
  struct Case {
    const char* what;
    const char* weight;
    const char* liquid;
    const char* end;
  } cases[] = {
      {"no weight", "-999", "25", "109;POIDS VALIDE;OK;;"},
      {"no liquid temperature", "1080", "999", "106;TEMPERATURE VALIDE;OK;;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    commissionWithAFastCard(box);
    std::string weights, liquids;
    for (int pass = 0; pass < 70; ++pass) {
      weights += std::string(c.weight) + ",";
      liquids += std::string(c.liquid) + ",";
    }
    BusSimulator sim(box, cardReplying(weights, liquids));
    ASSERT_TRUE(sim.ready());
    auto first = box.cli("proc run --passes 70 --fast --clock-step 2",
                         "ORV_CLOCK_START='2026-03-05 10:00:00'");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(saidByPass(first.out).filesSent.size(), 1u) << first.out;

    auto second = box.cli("proc run --passes 10 --fast --clock-step 2",
                          "ORV_CLOCK_START='2026-03-05 10:05:00'");
    ASSERT_EQ(second.status, 0) << second.out;
    const Said after = saidByPass(second.out);
    EXPECT_EQ(after.journal, (PassLines{{1, c.end}}));
    EXPECT_TRUE(after.filesSent.empty());
    EXPECT_FALSE(box.exists("/home/ORV/mass_unknown_sent.txt"));
  }
}
