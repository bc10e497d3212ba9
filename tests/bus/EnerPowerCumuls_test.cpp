#include "EnerPowerCumuls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "orvPlatform.h"
#include "orv_test_sandbox.h"

namespace {

// Values first..first + n - 1 of the record's 40 floats (puissComp 0, energieComp 14,
// energieGroupe 20, intensiteComp 28, cosPhiComp 34).
std::vector<float> part(const struct_cumul_puissanse& c, int first, int n) {
  float v[40];
  std::memcpy(v, &c, sizeof v);
  return std::vector<float>(v + first, v + first + n);
}

struct_cumul_puissanse zeroCumuls() {
  struct_cumul_puissanse c;
  std::memset(&c, 0, sizeof c);
  return c;
}

TEST(EnerPowerCumuls, compressorSlotsAndGroupSums) {
  // Module 0: a compressor, condenser fans at half share (already divided), a compressor
  // without apparent power; then a rack feed, two pump blocks and lighting.
  std::vector<EnerBlockReading> blocks = {
      {0, 4.0f, 40.0f, 5.0f, 7.0f}, {2, 5.0f, 50.0f, 6.0f, 8.0f}, {0, 3.0f, 30.0f, 0.0f, 9.0f},
      {1, 6.0f, 60.0f, 7.0f, 1.0f}, {3, 2.0f, 20.0f, 3.0f, 1.0f}, {3, 1.5f, 15.0f, 2.0f, 1.0f},
      {7, 0.5f, 5.0f, 1.0f, 1.0f}, {9, 99.0f, 99.0f, 99.0f, 99.0f}};
  struct_cumul_puissanse c = zeroCumuls();
  computePowerCumuls(blocks, &c);
  EXPECT_EQ(part(c, 0, 6), (std::vector<float>{4, 3, 0, 0, 0, 0}));
  EXPECT_EQ(part(c, 14, 6), (std::vector<float>{40, 30, 0, 0, 0, 0}));
  EXPECT_EQ(part(c, 28, 6), (std::vector<float>{7, 9, 0, 0, 0, 0}));
  EXPECT_EQ(part(c, 34, 6), (std::vector<float>{0.8f, 0, 0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(c.puissTotalComp, 13.0f);  // both compressors and the rack
  EXPECT_FLOAT_EQ(c.puissVentilCond, 5.0f);
  EXPECT_FLOAT_EQ(c.puissPompes, 3.5f);
  EXPECT_FLOAT_EQ(c.puissEclairage, 0.5f);
  // The energies of blocks with the same assignment add up, as their powers do.
  EXPECT_EQ(part(c, 20, 8), (std::vector<float>{60, 50, 35, 0, 0, 0, 5, 0}));
}

// Every entry is rewritten at each round: none keeps a reading of an earlier one. A slot or a
// group that no block fills is 0 (the plant has no such compressor, nothing of that group),
// unless a block whose assignment is not known comes before it: that block may be the
// compressor or feed the group, and the entry is unknown. A seventh compressor has no slot
// and adds nothing; an input without a current transformer keeps its slot and measures
// nothing.
TEST(EnerPowerCumuls, noEntryKeepsAnEarlierReading) {
  const float X = enermes::kInvalid;
  const EnerBlockReading compressor{0, 6.0f, 80.0f, 7.0f, 10.0f};
  const EnerBlockReading one{0, 1.0f, 1.0f, 2.0f, 1.0f};
  const EnerBlockReading fans{2, 6.0f, 80.0f, 7.0f, 10.0f};
  const EnerBlockReading notPlaced{kEnerAssignmentNotKnown, X, X, X, X};
  const EnerBlockReading unwired{0, 10.0f, 5.0f, X, 3.0f, false};
  // Slot 3 held 6 kW, 80 kWh, 10 A at 0.86, group 2 (fans) 12 kWh, the display cases 3 kW.
  auto earlier = [&] {
    struct_cumul_puissanse c = zeroCumuls();
    computePowerCumuls({one, one, compressor}, &c);
    c.energieGroupe[1] = 12.0f;
    c.puissVitrines = 3.0f;
    return c;
  };
  ASSERT_EQ(part(earlier(), 0, 3), (std::vector<float>{1, 1, 6}));
  ASSERT_FLOAT_EQ(earlier().cosPhiComp[2], 6.0f / 7.0f);
  const struct {
    const char* what;
    std::vector<EnerBlockReading> blocks;
    std::vector<float> powers, energies, currents, factors;  // the six slots
    float total, fans, fansEnergy, displayCases;
  } cases[] = {
      {"the third compressor's input given to the fans", {one, one, fans},
       {1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {0.5f, 0.5f, 0, 0, 0, 0},
       2, 6, 80, 0},
      {"a module's blocks not placed after the first two", {one, one, notPlaced, notPlaced, notPlaced},
       {1, 1, X, X, X, X}, {1, 1, X, X, X, X}, {1, 1, X, X, X, X}, {0.5f, 0.5f, X, X, X, X},
       X, X, X, X},
      {"a module's blocks not placed first", {notPlaced, notPlaced, notPlaced, one},
       {X, X, X, X, X, X}, {X, X, X, X, X, X}, {X, X, X, X, X, X}, {X, X, X, X, X, X}, X, X, X, X},
      {"a third input without a transformer", {one, one, unwired},
       {1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {0.5f, 0.5f, 0, 0, 0, 0},
       2, 0, 0, 0},
      {"seven compressors", std::vector<EnerBlockReading>(7, one),
       std::vector<float>(6, 1), std::vector<float>(6, 1), std::vector<float>(6, 1),
       std::vector<float>(6, 0.5f), 6, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    struct_cumul_puissanse record = earlier();
    computePowerCumuls(c.blocks, &record);
    EXPECT_EQ(part(record, 0, 6), c.powers);
    EXPECT_EQ(part(record, 14, 6), c.energies);
    EXPECT_EQ(part(record, 28, 6), c.currents);
    EXPECT_EQ(part(record, 34, 6), c.factors);
    EXPECT_EQ(record.puissTotalComp, c.total);
    EXPECT_EQ(record.puissVentilCond, c.fans);
    EXPECT_EQ(record.energieGroupe[1], c.fansEnergy);
    EXPECT_EQ(record.puissVitrines, c.displayCases);
  }
}

TEST(EnerPowerCumuls, anInvalidReadingMakesItsSumUnknownAndIsNeverDivided) {
  // 999 is what a block could not measure (or sent as no number). A compressor measuring
  // nothing, one measuring its power only, one whose energy and apparent power fail; a rack
  // feed without power, fans without energy, two pump blocks of which one fails.
  const float X = enermes::kInvalid;
  std::vector<EnerBlockReading> blocks = {
      {0, X, X, X, X},          {0, 4.0f, 40.0f, 5.0f, 7.0f}, {0, 3.0f, X, X, 9.0f},
      {1, X, 60.0f, X, 1.0f},   {2, 5.0f, X, 6.0f, 8.0f},     {3, X, X, 3.0f, 1.0f},
      {3, 1.5f, 15.0f, 2.0f, 1.0f}};
  struct_cumul_puissanse c = zeroCumuls();
  c.energieGroupe[1] = 12.0f;
  computePowerCumuls(blocks, &c);
  // The slots show each compressor's readings, the invalid ones as invalid.
  EXPECT_EQ(part(c, 0, 3), (std::vector<float>{X, 4, 3}));
  EXPECT_EQ(part(c, 14, 3), (std::vector<float>{X, 40, X}));
  EXPECT_EQ(part(c, 28, 3), (std::vector<float>{X, 7, 9}));
  EXPECT_EQ(part(c, 34, 3), (std::vector<float>{X, 0.8f, X}));
  // A sum with one of its blocks not measured is not known either: without it, it would
  // read as less than there is. The compressor total (below), the pumps' power, the fans'
  // and the pumps' energies; the fans' power and the rack feed's energy are measured.
  EXPECT_EQ(c.puissTotalComp, X);
  EXPECT_FLOAT_EQ(c.puissVentilCond, 5.0f);
  EXPECT_EQ(c.puissPompes, X);
  EXPECT_EQ(part(c, 20, 3), (std::vector<float>{60, X, X}));

  // A shared block's invalid values stay invalid; its measured ones are divided.
  EnerShareDivision shares;
  const int assignment[3] = {2, 2, 2};
  const int share[3] = {50, 50, 50};
  float reading[enermes::kCount];
  for (float& v : reading) v = X;
  reading[enermes::block(1, enermes::ActivePower)] = 10.0f;
  ASSERT_TRUE(shares.divideNewReading(0, reading, assignment, share));
  EXPECT_EQ(reading[enermes::block(0, enermes::ActivePower)], X);
  EXPECT_EQ(reading[enermes::block(0, enermes::Energy)], X);
  EXPECT_FLOAT_EQ(reading[enermes::block(1, enermes::ActivePower)], 5.0f);
}

// A compressor (one of its own, or the rack feed) whose power is not measured leaves the
// compressor total unknown, never a total that reads as a stopped plant, and so does a plant
// with no compressor measured at all; a seventh compressor, which has no slot and adds
// nothing, does not. Only a compressor measured above 0 kW says that the plant runs; the
// running compressors are counted only when each of them is measured.
TEST(EnerPowerCumuls, anUnmeasuredCompressorLeavesTheTotalUnknown) {
  const float X = enermes::kInvalid;
  const EnerBlockReading unmeasured{0, X, X, X, X};
  const EnerBlockReading running{0, 1.0f, 1.0f, 2.0f, 1.0f};
  const EnerBlockReading stopped{0, 0.0f, 1.0f, 0.0f, 0.0f};
  const EnerBlockReading fans{2, 5.0f, 50.0f, 6.0f, 8.0f};
  const EnerBlockReading unwired{0, 4.0f, 1.0f, 5.0f, 1.0f, false};  // no current transformer
  const struct {
    const char* what;
    std::vector<EnerBlockReading> blocks;
    float total;
    bool runs;
    int counted;  // running compressors, -1 unknown
  } cases[] = {
      {"the only compressor", {unmeasured, fans}, X, false, -1},
      {"one of two compressors, the other running", {running, unmeasured}, X, true, -1},
      {"one of two compressors, the other at 0 kW", {stopped, unmeasured}, X, false, -1},
      {"the rack feed", {running, {1, X, 60.0f, X, 1.0f}}, X, true, 1},
      {"a compressor stopped", {stopped, fans}, 0.0f, false, 0},
      {"no compressor at all", {fans}, X, false, -1},
      {"only compressor inputs without a transformer", {unwired, unwired, fans}, X, false, -1},
      {"an input without a transformer beside a compressor", {unwired, running}, 1.0f, true, 1},
      {"a seventh compressor",
       {running, running, running, running, running, running, unmeasured}, 6.0f, true, -1},
      {"a module's blocks not placed", {running, {kEnerAssignmentNotKnown, X, X, X, X}}, X, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    struct_cumul_puissanse record = zeroCumuls();
    EXPECT_EQ(computePowerCumuls(c.blocks, &record), c.runs);
    EXPECT_EQ(record.puissTotalComp, c.total);
    EXPECT_EQ(enerBlocksRunning(c.blocks, 0), c.counted);
  }
}

TEST(EnerPowerCumuls, aSumOrPowerFactorThatOverflowsIsInvalid) {
  // Readings of 3.4e38 are finite and shown as they are; a sum of two of them, or a power
  // factor over an apparent power below 1, is no number: the invalid marker.
  const float X = enermes::kInvalid;
  const float H = 3.4e38f;
  std::vector<EnerBlockReading> blocks = {
      {0, H, H, 0.5f, 7.0f}, {0, H, H, H, 7.0f}, {1, 10.0f, 1.0f, 12.0f, 1.0f},
      {2, H, H, H, 1.0f},    {2, H, H, H, 1.0f}, {3, H, H, H, 1.0f},
      {3, 10.0f, 1.0f, 12.0f, 1.0f}};
  struct_cumul_puissanse c = zeroCumuls();
  computePowerCumuls(blocks, &c);
  EXPECT_EQ(part(c, 0, 2), (std::vector<float>{H, H}));
  EXPECT_EQ(part(c, 34, 2), (std::vector<float>{X, 1.0f}));
  EXPECT_EQ(c.puissTotalComp, X);
  EXPECT_EQ(c.puissVentilCond, X);
  EXPECT_EQ(c.energieGroupe[1], X);
  // A huge reading beside a small one stays a number.
  EXPECT_EQ(c.puissPompes, H);
  EXPECT_EQ(c.energieGroupe[2], H);
}

// Each COP divides the capacity by the powers of its scope only: a power outside it, even
// one not measured, changes nothing; one inside it not measured, or the capacity, makes it
// the marker; powers of 0 kW give 0 (no COP), and a quotient that is no number the marker.
TEST(EnerPowerCumuls, plantCopsByScope) {
  const float X = enermes::kInvalid;
  const struct {
    float capacity;
    PlantPowers powers;  // compressors, fans, pumps, parallel compressors
    float compressors, withFans, wholePlant;
  } cases[] = {
      {30.0f, {10.0f, 2.0f, 3.0f, 5.0f}, 3.0f, 2.5f, 1.5f},
      {60.0f, {20.0f, 0.0f, 0.0f, 0.0f}, 3.0f, 3.0f, 3.0f},  // no fans or pumps fitted
      {30.0f, {10.0f, X, 3.0f, 0.0f}, 3.0f, X, X},
      {30.0f, {10.0f, 2.0f, 3.0f, X}, 3.0f, 2.5f, X},
      {30.0f, {X, 2.0f, 3.0f, 0.0f}, X, X, X},
      {X, {10.0f, 2.0f, 3.0f, 0.0f}, X, X, X},
      {0.0f, {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f},  // stopped
      {3.0e38f, {1.0e-3f, 0.0f, 0.0f, 0.0f}, X, X, X},      // overflows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.capacity);
    EXPECT_FLOAT_EQ(plantCop(c.capacity, c.powers, CopScope::Compressors), c.compressors);
    EXPECT_FLOAT_EQ(plantCop(c.capacity, c.powers, CopScope::CompressorsAndFans), c.withFans);
    EXPECT_FLOAT_EQ(plantCop(c.capacity, c.powers, CopScope::WholePlant), c.wholePlant);
  }
}

TEST(EnerPowerCumuls, shareDivisor) {
  const struct {
    int share;
    float divisor;
  } cases[] = {{100, 1}, {50, 2}, {33, 3}, {25, 4}, {20, 5}, {17, 5}, {1, 100},
               {0, 1},   {-5, 1}, {101, 1}, {250, 1}};
  for (const auto& c : cases) EXPECT_EQ(enerShareDivisor(c.share), c.divisor) << c.share;
  for (int a = -1; a <= 9; ++a) EXPECT_EQ(enerAssignmentShared(a), a == 2 || a == 3 || a == 8) << a;
}

TEST(EnerPowerCumuls, eachNewReadingIsDividedOnce) {
  EnerShareDivision shares;
  const int assignment[3] = {2, 0, 3};
  const int share[3] = {50, 50, 25};
  float reading[enermes::kCount] = {};
  for (int b = 0; b < 3; ++b) {
    reading[enermes::block(b, enermes::ActivePower)] = 10.0f;
    reading[enermes::block(b, enermes::Energy)] = 100.0f;
    reading[enermes::block(b, enermes::Phase1Voltage)] = 230.0f;
  }
  float held[enermes::kCount];
  std::memcpy(held, reading, sizeof held);
  ASSERT_TRUE(shares.divideNewReading(0, held, assignment, share));
  EXPECT_FLOAT_EQ(held[enermes::block(0, enermes::ActivePower)], 5.0f);
  EXPECT_FLOAT_EQ(held[enermes::block(0, enermes::Energy)], 50.0f);
  EXPECT_FLOAT_EQ(held[enermes::block(0, enermes::Phase1Voltage)], 230.0f);
  EXPECT_FLOAT_EQ(held[enermes::block(1, enermes::ActivePower)], 10.0f);  // a compressor
  EXPECT_FLOAT_EQ(held[enermes::block(2, enermes::ActivePower)], 2.5f);

  // The module did not answer since: the values held are those handed back.
  EXPECT_FALSE(shares.divideNewReading(0, held, assignment, share));
  EXPECT_FLOAT_EQ(held[enermes::block(0, enermes::ActivePower)], 5.0f);
  // Another module's reading is its own.
  float other[enermes::kCount];
  std::memcpy(other, held, sizeof other);
  EXPECT_TRUE(shares.divideNewReading(1, other, assignment, share));
  EXPECT_FLOAT_EQ(other[enermes::block(0, enermes::ActivePower)], 2.5f);

  // A fresh reading of the module is divided again, once.
  std::memcpy(held, reading, sizeof held);
  held[enermes::block(0, enermes::ActivePower)] = 12.0f;
  EXPECT_TRUE(shares.divideNewReading(0, held, assignment, share));
  EXPECT_FLOAT_EQ(held[enermes::block(0, enermes::ActivePower)], 6.0f);
}

TEST(VoltageWatch, learnsThenLogsDeviationsAndPhaseLosses) {
  using A = VoltageWatch::Action;
  VoltageWatch watch;
  const struct {
    int tolerance;
    float reference;
    float a, b, c;
    A action;
    int alarm;
  } steps[] = {
      {5, 0.0f, 175.0f, 230, 230, A::Nothing, 0},  // too low to learn
      {5, 0.0f, 229.5f, 230, 230, A::LearnReference, 0},
      {5, 230.0f, 241.4f, 230, 230, A::Nothing, 0},
      {5, 230.0f, 241.6f, 230, 230, A::LogLine, 0},
      {5, 230.0f, 218.4f, 230, 230, A::LogLine, 0},  // a lasting deviation: a line each time
      {5, 230.0f, 0.0f, 230, 230, A::LogLine, 1},    // phase lost
      {5, 230.0f, 0.0f, 250, 230, A::Nothing, 1},    // no deviation line while a phase is lost
      {5, 230.0f, 120.0f, 230, 230, A::LogLine, 0},  // back, at any voltage
      {5, 230.0f, 0.0f, 230, 230, A::LogLine, 1},    // lost again
      {5, 230.0f, 999.0f, 230, 230, A::Nothing, 1},  // a phase not measured: not judged
      {5, 230.0f, 241.6f, 999, 230, A::Nothing, 1},
      {5, 230.0f, 230.0f, 230, 230, A::LogLine, 0},
      {-1, 230.0f, 0.0f, 0, 0, A::Nothing, 0},       // watch off
      {5, -230.0f, 0.0f, 0, 0, A::Nothing, 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.a) + " " + std::to_string(s.reference));
    EXPECT_EQ(watch.check(0, s.tolerance, s.reference, s.a, s.b, s.c), s.action);
    EXPECT_EQ(watch.voltageAlarm(0), s.alarm);
  }
  EXPECT_EQ(watch.check(3, 5, 230.0f, 0, 0, 0), A::Nothing);
  // No reference is learned from a phase the module could not measure, nor from a voltage
  // no phase has (the watch would have no upper bound).
  for (float a : {999.0f, 1001.0f, 1e30f, 3.4e38f})
    EXPECT_EQ(watch.check(1, 5, 0.0f, a, 230, 230), A::Nothing) << a;
}

TEST(VoltageLog, headerLinesAndDailyRotation) {
  TestSandbox box;
  setenv("ORV_CLOCK_START", "2026-03-04 05:06:07", 1);
  orv::resetWallClock();
  EXPECT_EQ(ENERmanageDailyPowerLog(), -1);  // no log yet

  EXPECT_EQ(ENERaddToPowerLog(0, 241.6f, 230.0f, 230.0f), 0);
  EXPECT_EQ(ENERaddToPowerLog(2, 0.0f, 229.994f, 1e4f), 0);
  std::string log = box.read("/home/ORV/tension.log");
  const std::string stamp = "2026-03-04_05:06:0";  // the seconds may have moved on
  ASSERT_EQ(log.compare(0, 33, "date;module;phaseA;phaseB;phaseC\n"), 0) << log;
  std::istringstream lines(log.substr(33));
  std::string first, second, extra;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_FALSE(std::getline(lines, extra));
  EXPECT_EQ(first.substr(0, stamp.size()), stamp);
  EXPECT_EQ(first.substr(stamp.size() + 1), ";1;241.60;230.00;230.00");
  EXPECT_EQ(second.substr(stamp.size() + 1), ";3;0.00;229.99;10000.00");

  box.write("/home/ORV/tension-1.log", "yesterday\n");
  EXPECT_EQ(ENERmanageDailyPowerLog(), 0);
  EXPECT_FALSE(box.exists("/home/ORV/tension.log"));
  EXPECT_EQ(box.read("/home/ORV/tension-1.log"), log);
  EXPECT_EQ(ENERmanageDailyPowerLog(), -1);
  EXPECT_TRUE(box.exists("/home/ORV/tension-1.log"));

  // The next event starts a new log with its header.
  EXPECT_EQ(ENERaddToPowerLog(1, 1, 2, 3), 0);
  EXPECT_EQ(box.read("/home/ORV/tension.log").compare(0, 33, "date;module;phaseA;phaseB;phaseC\n"), 0);
  unsetenv("ORV_CLOCK_START");
}

// The flash fills during an append: the log keeps its whole lines and the failure is
// reported; with room again the next event is a whole line, under its header in a new log.
TEST(VoltageLog, aLineCutByAFullFlashIsTakenBack) {
  const std::string header = "date;module;phaseA;phaseB;phaseC\n";
  struct Case {
    const char* what;
    std::string before;
  } cases[] = {{"a log with lines", header + "2026-03-04_05:05:00;1;241.60;230.00;230.00\n"},
               {"a new log", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    if (!c.before.empty()) box.write("/home/ORV/tension.log", c.before);
    {
      FileSizeLimit fullFlash(c.before.size() + 20);
      EXPECT_EQ(ENERaddToPowerLog(1, 200.0f, 230.0f, 230.0f), -1);
    }
    EXPECT_EQ(box.exists("/home/ORV/tension.log") ? box.read("/home/ORV/tension.log") : "",
              c.before);
    ASSERT_EQ(ENERaddToPowerLog(1, 200.0f, 230.0f, 230.0f), 0);
    std::string log = box.read("/home/ORV/tension.log");
    const std::string expected = c.before.empty() ? header : c.before;
    ASSERT_EQ(log.compare(0, expected.size(), expected), 0) << log;
    log.erase(0, expected.size());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(log.substr(log.find(';')), ";2;200.00;230.00;230.00\n") << log;
  }
}

TEST(VoltageLog, aLogThatCannotBeOpenedLosesTheLine) {
  TestSandbox box;
  box.mkdirs("/home/ORV/tension.log");  // a directory where the file should be
  EXPECT_EQ(ENERaddToPowerLog(0, 230, 230, 230), -1);
}

}  // namespace
