// "orvcore-cli proc run" on the simulated bus with ENERGIE module 0 measuring the
// compressors and the low side: what the day file's line makes of its readings. And on a
// scripted card, started again and again: the alarms of a stretch of unknown mass.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "MesV2Modul.h"
#include "gpio.h"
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
// 11th); the day file's lines. The card and the module talk at 57600 Bd: a pass at 9600 Bd
// takes half a second.
std::vector<Line> dayFile(const TestSandbox& box, const std::string& fluid,
                          const std::string& energie, const std::string& energieConfig = "") {
  box.cli("cfg set 0 1772400000");  // commissioned on 2026-03-01
  box.cli("cfg set 27 " + fluid);
  box.write(kConfig, box.read(kConfig) +
                         "\n[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\nz2_CM_UART2_SPEED=57600\n"
                         "[Module_Energie_0]\nz6_ENER_uart2_cfg_speed=57600\n");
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
using Lines = std::vector<std::string>;

const char kMark[] = "/home/ORV/mass_unknown_sent.txt";
const char kRamMark[] = "/ramdisk/mass_unknown_sent.txt";
const int kStepS = 2;  // the program's clock moves 2 s a pass

// Commissioned on 2026-03-01 with R134a: the scripted card's 1080 g at 25 C make a mass. The
// configuration orvcore-cli makes of it once, laid in each sandbox.
void commission(const TestSandbox& box) {
  static const std::string config = [] {
    TestSandbox once;
    once.cli("cfg set 0 1772400000");
    once.cli("cfg set 27 R134a");
    return once.read(kConfig);
  }();
  setenv("ORV_ROOT", box.root().c_str(), 1);  // the sandbox above took it with it
  box.write(kConfig, config);
}

// The program's clock `seconds` after 2026-03-05 10:00:00 local time.
std::string clockAt(int seconds) {
  struct tm t {};
  strptime("2026-03-05 10:00:00", "%Y-%m-%d %H:%M:%S", &t);
  t.tm_isdst = -1;
  const time_t when = mktime(&t) + seconds;
  localtime_r(&when, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
  return text;
}

// One start of "proc run" on the scripted card, its passes from the pass `first` of the
// plant's time on (a pass every kStepS): each line of `card` one pass's card (the words of
// --script: "weight=-999", "fault=tsor", "silent", "lost", "absent"; "" a sound card).
Said runCard(const TestSandbox& box, const Lines& card, int first) {
  std::string script;
  for (const std::string& line : card) script += line + "\n";
  box.write("/card.script", script);
  auto r = box.cli("proc run --passes " + std::to_string(card.size()) +
                       " --fast --clock-step " + std::to_string(kStepS) + " --script " +
                       box.path("/card.script"),
                   "ORV_CLOCK_START='" + clockAt(first * kStepS) + "'");
  EXPECT_EQ(r.status, 0) << r.out;
  return saidByPass(r.out);
}

Lines times(int n, const std::string& line) { return Lines(static_cast<size_t>(n), line); }
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What a restart finds in the record's place. A reboot empties the RAM disk with its copy.
void damageMark(const TestSandbox& box, const std::string& damage) {
  if (damage == "reboot") {
    box.remove("/ramdisk");
    box.mkdirs("/ramdisk");
  } else if (damage == "a folder") {
    box.remove(kMark);
    box.mkdirs(std::string(kMark) + "/x");
  } else if (damage == "200 bytes") {
    box.write(kMark, std::string(200, '7'));
  } else if (damage == "emptied") {
    box.write(kMark, "");
  } else if (damage == "garbage") {
    box.write(kMark, "\x01garbage\n");
  } else if (damage == "1 112 4") {
    box.write(kMark, "1 112 4\n");
  }
}

// The card of the plant as the program sees it, pass by pass, and its script's lines: the
// card's client counts its weight's and liquid temperature's invalid readings (the fault
// flag past its tolerance, down at the next valid one) and times a silent card out (its
// values kept, then lost, its readings the markers and counted); a start of the program
// starts all of it again, and finds no card that does not answer it.
class CardOfThePlant {
public:
  enum Cause { Known, Weight, Liquid, Silent };
  struct Pass {
    std::string line;
    bool answers;     // a reply renewed the card's values
    bool weightBack;  // with a valid weight
    bool liquidBack;  // with a valid liquid temperature
    bool massKnown;
  };

  // `onTheBus`: the card answers its identification whatever its values do, and is found.
  void start(Cause first, bool onTheBus = false) {
    inARowWeight_ = inARowLiquid_ = silentS_ = 0;
    present_ = onTheBus || first != Silent;
    last_.clear();
  }
  Pass pass(Cause cause) {
    const int tolerated = MesV2Modul::kInvalidReadingsTolerated;
    if (!present_) return {"absent", false, false, false, false};
    if (cause == Silent) {
      silentS_ += kStepS;
      if (silentS_ <= MesV2Modul::kWatchdogSeconds) return {last_ + " silent", false, false, false, false};
      std::string line = "lost";
      if (++inARowWeight_ > tolerated) line += " fault=weight";
      if (++inARowLiquid_ > tolerated) line += " fault=tsor";
      return {line, false, false, false, false};
    }
    silentS_ = 0;
    std::string line;
    inARowWeight_ = cause == Weight ? inARowWeight_ + 1 : 0;
    inARowLiquid_ = cause == Liquid ? inARowLiquid_ + 1 : 0;
    if (cause == Weight) line = inARowWeight_ > tolerated ? "fault=weight" : "weight=-999";
    if (cause == Liquid) line = inARowLiquid_ > tolerated ? "fault=tsor" : "tsor=999";
    last_ = line;
    return {line, true, cause != Weight, cause != Liquid, cause == Known};
  }

private:
  int inARowWeight_ = 0, inARowLiquid_ = 0, silentS_ = 0;
  bool present_ = true;
  std::string last_;
};

// The card's script of `causes` for one start of the program.
Lines cardLines(const std::vector<CardOfThePlant::Cause>& causes) {
  CardOfThePlant card;
  card.start(causes.front());
  Lines lines;
  for (auto c : causes) lines.push_back(card.pass(c).line);
  return lines;
}

std::vector<CardOfThePlant::Cause> repeated(int n, CardOfThePlant::Cause c) {
  return std::vector<CardOfThePlant::Cause>(static_cast<size_t>(n), c);
}

// A journal line of an alarm of a stretch of unknown mass.
bool stretchCode(const std::string& line) {
  for (const char* code : {"106;", "109;", "112;", "124;"})
    if (line.compare(0, 4, code) == 0) return true;
  return false;
}

}  // namespace

// The card's weight and liquid temperature taking turns at being invalid (the weight's
// marker for some replies, then the liquid temperature's for some), the mass unknown for
// 240 passes from the start, then known: the pass raises one alarm at the 66th pass without
// a mass (or the card's flag does, when its client's count reaches 66 first), names the
// other cause in the journal once, and ends each cause it named only at the pass that knows
// the mass. One alarm file for the whole stretch, whatever the card's flag does meanwhile.
TEST(ProcRun, CausesTakingTurnsKeepOneAlarmUntilTheMassIsKnown) {
  using C = CardOfThePlant::Cause;
  struct Case {
    int weightInvalid, liquidInvalid;  // replies of each in turn
    PassLines journal;
    PassLines filesSent;
  };
  const std::string weight = "109;POIDS INVALIDE;0;;", liquid = "106;TEMPERATURE INVALIDE;0;;";
  const std::string weightValid = "109;POIDS VALIDE;OK;;", liquidValid = "106;TEMPERATURE VALIDE;OK;;";
  const Case cases[] = {
      {1, 1, {{66, liquid}, {67, weight}, {241, liquidValid}, {241, weightValid}},
       {{66, "106 TEMPERATURE INVALIDE"}}},
      {3, 3, {{66, liquid}, {67, weight}, {241, liquidValid}, {241, weightValid}},
       {{66, "106 TEMPERATURE INVALIDE"}}},
      // The card flags its weight at its 66th marker in a row, and drops the flag at the
      // next weight: its own 109 and its end, each time.
      {66, 1,
       {{66, weight}, {67, liquid}, {67, weightValid}, {68, weight}, {133, weight},
        {134, weightValid}, {200, weight}, {201, weightValid}, {241, liquidValid},
        {241, weightValid}},
       {{66, "109 POIDS INVALIDE"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weightInvalid) + " and " + std::to_string(c.liquidInvalid));
    TestSandbox box;
    commission(box);
    std::vector<C> causes;
    while (causes.size() < 240) {
      for (int k = 0; k < c.weightInvalid && causes.size() < 240; ++k) causes.push_back(C::Weight);
      for (int k = 0; k < c.liquidInvalid && causes.size() < 240; ++k) causes.push_back(C::Liquid);
    }
    const Said said = runCard(box, cardLines(causes) + times(3, ""), 0);
    EXPECT_EQ(said.journal, c.journal);
    EXPECT_EQ(said.filesSent, c.filesSent);
  }
}

// Starts of the program in a stretch of unknown mass, each with what came before it: an
// alarm raised before a restart and one raised after it each end once, under their own code,
// when their fault is gone; a restart raises nothing again and sends no second file; an
// acknowledgement tells the server that nothing stands and releases the relays, yet what
// stood still ends, and what rises next (a card's flag, a cause the pass names) goes out
// with its file and relays; what a relearn forgot ends too; a record the flash lost with the
// RAM disk owes every code its end.
TEST(ProcRun, EveryAlarmOfAStretchEndsOnceWhateverTheRestartsBetween) {
  struct Run {
    const char* before;  // "ack", "relearn", "relays off" (as the core's start), or a damage of the mark
    Lines card;
    PassLines journal;
    PassLines filesSent;
    int relays;  // both relays after the run; -1 not looked at
  };
  struct Case {
    const char* what;
    std::vector<Run> runs;
  };
  const Lines weightFlagged = times(65, "weight=-999") + times(5, "fault=weight");
  const Lines liquidFlagged = times(65, "tsor=999") + times(5, "fault=tsor");
  Lines alternating;
  for (int k = 0; k < 180; ++k) alternating.push_back(k % 2 ? "weight=-999" : "tsor=999");
  const std::string weight = "109;POIDS INVALIDE;0;;", liquid = "106;TEMPERATURE INVALIDE;0;;";
  const std::string weightValid = "109;POIDS VALIDE;OK;;", liquidValid = "106;TEMPERATURE VALIDE;OK;;";
  const Case cases[] = {
      {"the card's 106, then after a restart the pass's 109 and the card's",
       {{"", liquidFlagged, {{66, liquid}}, {{66, "106 TEMPERATURE INVALIDE"}}, -1},
        {"", weightFlagged, {{1, weight}, {1, liquidValid}, {66, weight}}, {}, -1},
        {"", times(3, ""), {{1, weightValid}, {1, weightValid}}, {}, -1}}},
      {"the card's 109, then after a restart the pass's 106 and the card's",
       {{"", weightFlagged, {{66, weight}}, {{66, "109 POIDS INVALIDE"}}, -1},
        {"", liquidFlagged, {{1, liquid}, {1, weightValid}, {66, liquid}}, {}, -1},
        {"", times(3, ""), {{1, liquidValid}, {1, liquidValid}}, {}, -1}}},
      {"the card lost with its file, back with no weight; a restart; the mass known",
       {{"", times(5, "lost") + times(20, "weight=-999"),
         {{1, "112;0;-4;;"}, {6, "112;Reconnecte via WATCHDOG;OK;;"}}, {{1, "112 0"}}, -1},
        {"", times(3, ""), {}, {}, -1}}},
      {"the pass's 106 whose cause becomes a silent card; a restart; the mass known",
       {{"", times(70, "tsor=150") + times(10, "tsor=150 silent"),
         {{66, "106;PAS DE LIQUIDE R134a;150.0;;"}, {71, "112;SANS REPONSE;-4;;"}},
         {{66, "106 PAS DE LIQUIDE R134a"}}, -1},
        {"", times(3, ""), {{1, "106;LIQUIDE PRESENT;OK;;"}, {1, "112;MESURE VALIDE;OK;;"}}, {}, -1}}},
      {"causes taking turns at every reply across a restart",
       {{"", Lines(alternating.begin(), alternating.begin() + 90), {{66, weight}, {67, liquid}},
         {{66, "109 POIDS INVALIDE"}}, -1},
        {"", Lines(alternating.begin() + 90, alternating.end()) + times(10, ""),
         {{91, weightValid}, {91, liquidValid}}, {}, -1}}},
      // The core's start switches the relays off: the start puts back those of the alarm
      // that stands, unless an acknowledgement released them.
      {"an acknowledgement between: what stood still ends, the next alarm sends a file",
       {{"", weightFlagged, {{66, weight}}, {{66, "109 POIDS INVALIDE"}}, 1},
        {"relays off", times(2, "weight=-999"), {}, {}, 1},
        {"ack", times(2, "weight=-999"), {}, {}, 0},
        {"relays off", liquidFlagged, {{1, liquid}, {1, weightValid}, {66, liquid}},
         {{1, "106 TEMPERATURE INVALIDE"}}, 1},
        {"", times(3, ""), {{1, liquidValid}, {1, liquidValid}}, {}, -1}}},
      // The pass's own alarm acknowledged: a cause it names next goes out as the stretch's
      // next alarm, with its file and its relays.
      {"an acknowledgement between: a cause named after it sends its file",
       {{"", Lines(alternating.begin(), alternating.begin() + 70), {{66, weight}, {67, liquid}},
         {{66, "109 POIDS INVALIDE"}}, 1},
        {"ack", times(20, "silent"), {{1, "112;SANS REPONSE;-4;;"}}, {{1, "112 SANS REPONSE"}}, 1},
        {"", times(3, ""), {{1, weightValid}, {1, liquidValid}, {1, "112;MESURE VALIDE;OK;;"}}, {}, -1}}},
      // Neither copy reads: whichever stood is owed its end; a second file may go.
      // A relearn forgets what stood: each alarm of it still owed its end, what still stands
      // raised again with a file, the next passes counted on from where the last run left.
      {"a relearn between: what stood still ends, what stands is raised again",
       {{"", weightFlagged, {{66, weight}}, {{66, "109 POIDS INVALIDE"}}, -1},
        {"relearn", weightFlagged, {{1, weight}, {66, weight}}, {{1, "109 POIDS INVALIDE"}}, -1},
        {"", times(3, ""), {{1, weightValid}, {1, weightValid}, {1, weightValid}}, {}, -1}}},
      {"the record garbage after a reboot",
       {{"", weightFlagged, {{66, weight}}, {{66, "109 POIDS INVALIDE"}}, -1},
        {"garbage", liquidFlagged, {{66, liquid}}, {{66, "106 TEMPERATURE INVALIDE"}}, -1},
        {"", times(3, ""),
         {{1, "106;MESURE VALIDE;OK;;"}, {1, "109;MESURE VALIDE;OK;;"}, {1, "112;MESURE VALIDE;OK;;"},
          {1, "124;MESURE VALIDE;OK;;"}, {1, liquidValid}},
         {}, -1}}},
  };
  for (const Case& c : cases) {
    TestSandbox box;
    commission(box);
    int first = 0;
    for (size_t n = 0; n < c.runs.size(); ++n) {
      const Run& run = c.runs[n];
      SCOPED_TRACE(std::string(c.what) + ", run " + std::to_string(n + 1));
      const std::string before = run.before;
      if (before == "ack" || before == "relearn") {
        ASSERT_EQ(box.cli(before == "ack" ? "proc ack 1" : "proc relearn").status, 0);
      } else if (before == "relays off") {
        int off = 0;
        GPIO("PORTE8", "OUTPUT", &off);
        GPIO("PORTE10", "OUTPUT", &off);
      } else if (before == "garbage") {
        damageMark(box, "reboot");
        damageMark(box, "garbage");
      } else {
        damageMark(box, before);
      }
      const Said said = runCard(box, run.card, first);
      first += static_cast<int>(run.card.size());
      EXPECT_EQ(said.journal, run.journal);
      EXPECT_EQ(said.filesSent, run.filesSent);
      if (run.relays >= 0) {
        EXPECT_EQ(box.pinLevel("PORTE8"), run.relays);
        EXPECT_EQ(box.pinLevel("PORTE10"), run.relays);
      }
    }
    EXPECT_FALSE(box.exists(kMark)) << c.what;
  }
}

// The weight invalid throughout, the program restarted every 60, 120 or 200 s of the plant's
// time, a start or two past the alarm: the passes without a mass count across the restarts, so the alarm
// comes once, at the 66th of them (the pass's own, or the card's flag where a run is long
// enough for its client's count), with one journal line and one file; the weight back, one end.
// The flash is written twice for the stretch's alarm (due, then said), never by a restart.
TEST(ProcRun, RestartsEveryFewMinutesLeaveOneAlarmAtTheSixtySixthPass) {
  struct Case {
    int runS;
    int runs;
    int alarmRun, alarmPass;  // where the one alarm comes (1-based)
  };
  const Case cases[] = {{60, 4, 3, 6}, {120, 3, 2, 6}, {200, 2, 1, 66}};
  for (const Case& c : cases) {
    SCOPED_TRACE("a restart every " + std::to_string(c.runS) + " s");
    TestSandbox box;
    commission(box);
    const int passes = c.runS / kStepS;
    PassLines raised, files, ends;
    for (int run = 1; run <= c.runs + 1; ++run) {
      const bool last = run > c.runs;
      const Said said = runCard(box, last ? times(2, "") : cardLines(repeated(passes, CardOfThePlant::Weight)),
                                (run - 1) * passes);
      for (const auto& line : said.journal)
        (line.second.find(";OK;") != std::string::npos ? ends : raised)
            .push_back({run * 1000 + line.first, line.second});
      for (const auto& file : said.filesSent) files.push_back({run * 1000 + file.first, file.second});
      // A restart writes nothing to the flash: no record before the alarm, then the two
      // writes of its raise (due, then said: the file sent, the relays on) until the end.
      const std::string record = box.exists(kMark) ? box.read(kMark) : "";
      if (run < c.alarmRun || last) {
        EXPECT_EQ(record, "") << "after run " << run;
      } else {
        EXPECT_EQ(record.compare(0, 14, "stretch 2 1 1\n"), 0) << "after run " << run << ": " << record;
      }
    }
    const int at = c.alarmRun * 1000 + c.alarmPass;
    EXPECT_EQ(raised, (PassLines{{at, "109;POIDS INVALIDE;0;;"}}));
    EXPECT_EQ(files, (PassLines{{at, "109 POIDS INVALIDE"}}));
    EXPECT_EQ(ends, (PassLines{{(c.runs + 1) * 1000 + 1, "109;POIDS VALIDE;OK;;"}}));
  }
}

// The record as each of its writers left it (the flash's and the RAM disk's copy, as after a
// restart, or the flash's alone, as after a reboot or an earlier program), the mass known from
// the first pass of the start that finds it: each alarm it names ends once, naming what came
// back; the earlier program's "1 CODE CAUSE" ends that alarm; a record that does not read
// (garbage, emptied, torn, too long, a folder, the earlier program's "1" that named no alarm,
// or its "1 CODE CAUSE" of a code its cause never raises) owes every code its end;
// of two copies the later one counts. Then nothing stands: no record on the flash.
TEST(ProcRun, EachFormOfTheRecordEndsWhatItHolds) {
  const Lines everyCode = {"106;MESURE VALIDE;OK;;", "109;MESURE VALIDE;OK;;",
                           "112;MESURE VALIDE;OK;;", "124;MESURE VALIDE;OK;;"};
  struct Case {
    const char* flash;  // nullptr: none
    const char* ram;    // nullptr: none
    Lines journal;
  };
  const Case cases[] = {
      {"stretch 3 1 1\npass 109 3\npass 106 6\nweight 109 3\n", nullptr,
       {"109;POIDS VALIDE;OK;;", "106;LIQUIDE PRESENT;OK;;", "109;POIDS VALIDE;OK;;"}},
      {"stretch 5 0 0\nlost 112 1\nowed 109 5\nowed 109 5\n", "stretch 5 0 0\nlost 112 1\nowed 109 5\nowed 109 5\n",
       {"109;RESERVOIR CONFIGURE;OK;;", "109;RESERVOIR CONFIGURE;OK;;",
        "112;Reconnecte via WATCHDOG;OK;;"}},
      {"1 109 3\n", nullptr, {"109;POIDS VALIDE;OK;;"}},
      {"1 112 1\n", nullptr, {"112;MESURE VALIDE;OK;;"}},
      {"1\n", nullptr, everyCode},
      // 112 is never raised for the liquid temperature; a last line torn.
      {"1 112 4\n", nullptr, everyCode},
      {"1 109 3", nullptr, everyCode},
      {"\x01garbage\n", nullptr, everyCode},
      {"", nullptr, everyCode},
      {"200 bytes", nullptr, everyCode},
      {"a folder", nullptr, everyCode},
      // The flash could not keep the later writes, or was damaged after them.
      {"stretch 2 1 1\npass 109 3\n", "stretch 4 1 1\npass 109 3\nliquid 106 4\n",
       {"109;POIDS VALIDE;OK;;", "106;TEMPERATURE VALIDE;OK;;"}},
      {"stretch 2 1 1\npass 109 3\n", "stretch 3 0 0\n", {}},
      {"\x01garbage\n", "stretch 3 1 1\nweight 109 3\n", {"109;POIDS VALIDE;OK;;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flash ? c.flash : "no record on the flash");
    TestSandbox box;
    commission(box);
    const std::string flash = c.flash ? c.flash : "";
    if (flash == "a folder" || flash == "200 bytes") damageMark(box, flash);
    else if (c.flash) box.write(kMark, flash);
    if (c.ram) box.write(kRamMark, c.ram);
    const Said said = runCard(box, times(1, ""), 0);
    Lines journal;
    for (const auto& line : said.journal) journal.push_back(line.second);
    EXPECT_EQ(journal, c.journal);
    EXPECT_FALSE(box.exists(kMark));
    const std::string ram = box.read(kRamMark);
    EXPECT_EQ(ram.find('\n'), ram.size() - 1) << "the RAM disk's copy holds no alarm: " << ram;
  }
}

namespace {

// The card's script of every pass of the plant on orvbus-sim, for the runs of "proc run" on
// the bus: its weights and liquid temperatures one a values reply, and each reply sound or
// spoilt (a card silent), laid out in advance (the client asks for the values once a pass,
// also while the card is lost; a start's detection does not).
std::string cardOnTheBus(const std::vector<CardOfThePlant::Cause>& plant) {
  using C = CardOfThePlant::Cause;
  std::string weights, liquids, faults;
  for (size_t p = 0; p < plant.size();) {
    size_t run = p;
    while (run < plant.size() && (plant[run] == C::Silent) == (plant[p] == C::Silent)) ++run;
    faults += std::string("fault 1 ") + (plant[p] == C::Silent ? "crc " : "sound ") +
              std::to_string(run - p) + " 0D\n";
    for (; p < run; ++p) {
      weights += plant[p] == C::Weight ? "-999," : "1080,";
      liquids += plant[p] == C::Liquid ? "999," : "25,";
    }
  }
  return "module 1 mesv2 configured=1 hp=5.641 t_inlet=23.6 t_outside=23.6\n"
         "set 1 delay 0\nset 1 seq weight " + weights + "\nset 1 seq t_outlet " + liquids +
         "\n" + faults + garbledModules({0, 5, 6, 7, 8});
}

// What a restart finds, drawn: the flash's copy damaged (the RAM disk's kept), neither copy
// readable, or a reboot (the RAM disk emptied: its copy and the count of passes).
const char* const kRestartDamages[] = {"garbage", "emptied", "200 bytes", "1 112 4",
                                       "a folder", "neither copy reads", "reboot"};

// The property over the plant drawn from `seed` (see the tests below), its card scripted or
// on orvbus-sim.
void stretchProperty(uint32_t seed, bool onTheBus) {
  using C = CardOfThePlant::Cause;
  std::mt19937 draw(seed);
  auto upTo = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  // The plant: known, then stretches of causes in turn, each followed by passes known. On
  // the bus, where a pass takes a reply's time, two stretches of 66 passes or more.
  std::vector<C> plant = repeated(1 + upTo(3), C::Known);
  for (int stretch = 0; stretch < (onTheBus ? 2 : 3); ++stretch) {
    const size_t end = plant.size() + (onTheBus ? 66 + upTo(40) : 30 + upTo(100));
    while (plant.size() < end) {
      const C cause = static_cast<C>(1 + upTo(3));
      const std::vector<C> run = repeated(1 + upTo(cause == C::Silent ? 120 : 70), cause);
      plant.insert(plant.end(), run.begin(), run.end());
    }
    const std::vector<C> known = repeated(1 + upTo(3), C::Known);
    plant.insert(plant.end(), known.begin(), known.end());
  }
  // The starts of the program, the last one at the last passes known, and what each finds.
  std::vector<size_t> starts = {0};
  std::vector<std::string> found = {""};
  // On the bus, where a start takes a detection's time, fewer starts, more of them damaged.
  const int between = onTheBus ? 120 : 140, damagedOneIn = onTheBus ? 2 : 3;
  for (size_t at = static_cast<size_t>(10 + upTo(between)); at + 4 < plant.size();
       at += static_cast<size_t>(10 + upTo(between))) {
    starts.push_back(at);
    found.push_back(upTo(damagedOneIn) == 0 ? kRestartDamages[upTo(7)] : "");
  }
  const std::vector<C> last = repeated(3, C::Known);
  starts.push_back(plant.size());
  found.push_back("");
  plant.insert(plant.end(), last.begin(), last.end());
  std::ostringstream name;
  name << "seed " << seed << ", " << plant.size() << " passes, starts at";
  for (size_t s = 0; s < starts.size(); ++s)
    name << " " << starts[s] << (found[s].empty() ? "" : " (" + found[s] + ")");
  SCOPED_TRACE(name.str());

  TestSandbox box;
  commission(box);
  std::unique_ptr<BusSimulator> sim;
  if (onTheBus) {
    box.write(kConfig, box.read(kConfig) +
                           "\n[Module_Mesure_V2]\nz2_CM_CONFIGURED=1\nz2_CM_UART2_SPEED=57600\n");
    sim.reset(new BusSimulator(box, cardOnTheBus(plant)));
    ASSERT_TRUE(sim->ready());
  }
  std::vector<CardOfThePlant::Pass> seen;
  std::vector<std::pair<size_t, std::string>> journal, files;
  std::vector<size_t> unreadable, reboots;  // the starts that found them
  CardOfThePlant card;
  for (size_t s = 0; s < starts.size(); ++s) {
    const size_t from = starts[s], to = s + 1 < starts.size() ? starts[s + 1] : plant.size();
    const std::string& damage = found[s];
    if (damage == "reboot") {
      damageMark(box, "reboot");
      reboots.push_back(from);
    } else if (damage == "neither copy reads") {
      damageMark(box, "garbage");
      box.write(kRamMark, "stretch 1\n");
      unreadable.push_back(from);
    } else if (!damage.empty() && box.exists(kMark)) {
      damageMark(box, damage);
    }
    card.start(plant[from], onTheBus);
    Lines lines;
    for (size_t p = from; p < to; ++p) {
      seen.push_back(card.pass(plant[p]));
      lines.push_back(seen.back().line);
    }
    Said said;
    if (onTheBus) {
      auto r = box.cli("proc run --passes " + std::to_string(lines.size()) + " --fast --clock-step " +
                           std::to_string(kStepS),
                       "ORV_CLOCK_START='" + clockAt(static_cast<int>(from) * kStepS) + "'");
      EXPECT_EQ(r.status, 0) << r.out;
      said = saidByPass(r.out);
    } else {
      said = runCard(box, lines, static_cast<int>(from));
    }
    for (const auto& l : said.journal) journal.push_back({from + l.first - 1, l.second});
    for (const auto& f : said.filesSent) files.push_back({from + f.first - 1, f.second});
  }
  auto before = [](const std::vector<size_t>& at, size_t from, size_t to) {
    int n = 0;
    for (size_t a : at) n += a >= from && a < to;
    return n;
  };

  // A record that neither copy reads owes every code an end: one end more at most of each.
  std::map<std::string, int> raisedOf, endedOf;
  for (const auto& line : journal) {
    if (!stretchCode(line.second)) continue;
    const std::string code = line.second.substr(0, 3);
    const CardOfThePlant::Pass& p = seen[line.first];
    if (line.second.find(";OK;") == std::string::npos) {
      ++raisedOf[code];
      continue;
    }
    EXPECT_LT(endedOf[code]++, raisedOf[code] + before(unreadable, 0, line.first + 1))
        << "a second end at pass " << line.first;
    const bool back = line.second.find("POIDS VALIDE") != std::string::npos    ? p.weightBack
                      : line.second.find("TEMPERATURE VALIDE") != std::string::npos ? p.liquidBack
                      : line.second.find("Reconnecte") != std::string::npos ? p.answers
                                                                              : p.massKnown;
    EXPECT_TRUE(back) << line.second << " at pass " << line.first;
  }
  // Every raise line has an end line of its code after it; as many as there are raise
  // lines, unless a record neither copy read lost how many of a code stood.
  for (size_t k = 0; k < journal.size(); ++k) {
    const std::string& line = journal[k].second;
    if (!stretchCode(line) || line.find(";OK;") != std::string::npos) continue;
    bool ended = false;
    for (size_t e = k + 1; e < journal.size() && !ended; ++e)
      ended = journal[e].second.compare(0, 4, line, 0, 4) == 0 &&
              journal[e].second.find(";OK;") != std::string::npos;
    EXPECT_TRUE(ended) << line << " at pass " << journal[k].first << ": an alarm without its end";
  }
  if (unreadable.empty()) {
    EXPECT_EQ(endedOf, raisedOf);
  }
  // Stretches of passes without a mass, as the program saw them.
  for (size_t p = 0; p < seen.size();) {
    if (seen[p].massKnown) {
      for (const auto& f : files) EXPECT_NE(f.first, p) << f.second << ": a file with the mass known";
      ++p;
      continue;
    }
    size_t end = p;
    while (end < seen.size() && !seen[end].massKnown) ++end;
    // One file a stretch, and one more after a record neither copy reads.
    int sent = 0;
    for (const auto& f : files) sent += f.first >= p && f.first < end;
    EXPECT_LE(sent, 1 + before(unreadable, p, end)) << "files in the stretch from pass " << p;
    // An alarm by the 66th pass, counted again from a reboot that came before any.
    auto alarmIn = [&](size_t from, size_t to) {
      for (const auto& line : journal)
        if (line.first >= from && line.first < to && stretchCode(line.second) &&
            line.second.find(";OK;") == std::string::npos)
          return true;
      return false;
    };
    size_t counted = p;
    for (size_t r : reboots)
      if (r > counted && r < end && !alarmIn(counted, r)) counted = r;
    if (end - counted >= 66) {
      EXPECT_TRUE(alarmIn(counted, counted + 66)) << "no alarm by the 66th pass from pass " << counted;
    }
    p = end;
  }
  EXPECT_FALSE(box.exists(kMark));
}

}  // namespace

// A property over seeded sequences of the plant's card: stretches of unknown mass of causes
// drawn in turn (the weight's marker, the liquid temperature's, the card silent, long enough
// at times to be lost and come back), a few passes known between, the program started again
// at drawn passes, some of the restarts finding the record on the flash damaged (the RAM
// disk's copy kept), neither copy readable, or the RAM disk emptied by a reboot. Across all
// the starts: every alarm raised ends under its own code (an end line of its code after each
// raise line, as many as raise lines, never more; a record neither copy reads owes every
// code one end, whatever stood), an end only at a pass at which what it names is back (its
// reading, the card, or the mass), one alarm file a stretch (and one more after a record
// neither copy reads), and an alarm by the 66th pass of every stretch that long (counted
// again from a reboot that came before the alarm).
TEST(ProcRun, AStretchOfUnknownMassIsOneRecordWhateverTheRestartsAndTheDamage) {
  for (uint32_t seed = 1; seed <= 4; ++seed) stretchProperty(seed, false);
}

// The same through the card's own client on orvbus-sim and the module centre's detection,
// for a few seeds: the client's own count of invalid readings and its watchdog, not the
// test's model of them.
class StretchOnTheBus : public ::testing::TestWithParam<uint32_t> {};
TEST_P(StretchOnTheBus, IsOneRecordWhateverTheRestartsAndTheDamage) { stretchProperty(GetParam(), true); }
// Seed 3 draws a flash's copy damaged and two reboots, seed 14 neither copy readable and a
// reboot.
INSTANTIATE_TEST_SUITE_P(, StretchOnTheBus, ::testing::Values(3u, 14u),
                         [](const ::testing::TestParamInfo<uint32_t>& seed) {
                           return "Seed" + std::to_string(seed.param);
                         });
