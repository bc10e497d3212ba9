// The refrigerant in CO2 equivalent: the GWP of pure substances and blends, customer
// mixtures from their components, the leak-check interval at each bound (by t CO2e for the
// gases of Annex I, by kg for those of Annex II section 1, longer only with the controller in
// service as the leak detection system), the charge and the leak a year in t CO2e with their
// unknowns, and the leak a year from a generated means file (a recent leak taken from the
// 30 days) as "orvcore-cli fgas" prints it, writing no file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ORV_fgas.h"
#include "orv_test_sandbox.h"

namespace {

// 31 March 2026, 00:10 UTC: the last hourly line closes at midnight.
constexpr time_t kFiguresNow = 1774915800;
const char kClockEnv[] = "TZ=UTC ORV_CLOCK_START='2026-03-31 00:10:00'";
// Commissioned on 1 February 2026, the leak alarms armed as by default.
const char kCommissioned[] = "FLAG_PREM_DEMARRAGE=1769904000\n";

// The means line of the hour that closes at `closes` (UTC), as the processing thread writes it.
std::string closedDayLine(time_t closes, double massKg) {
  const time_t pass = closes - 30;
  struct tm tm {};
  gmtime_r(&pass, &tm);
  char head[64];
  std::snprintf(head, sizeof head, "%02d/%02d/%4d;%02d;720;%.2f;", tm.tm_mday, tm.tm_mon + 1,
                tm.tm_year + 1900, (tm.tm_hour + 1) % 24, massKg);
  std::string line = head + std::string("95.00;-1.00;0.00;-5.00;0.00;12.00;18.00;25.00;0;");
  for (int field = 14; field <= 62; ++field) line += "0;";
  return line + "\n";
}

// `hours` hourly means up to now, the mass `massAt(days before now)`.
template <typename Mass>
std::string meansFile(int hours, Mass massAt) {
  std::string file;
  const time_t lastClose = kFiguresNow - 600;
  for (time_t closes = lastClose - (hours - 1) * 3600; closes <= lastClose; closes += 3600)
    file += closedDayLine(closes, massAt((lastClose - closes) / 86400.0));
  return file;
}

// A noise of up to ±0.3 kg, the same at each run.
double noise(double daysBefore) {
  const unsigned n = static_cast<unsigned>(daysBefore * 24.0 + 0.5) * 2654435761u;
  return ((n >> 16) % 601) / 1000.0 - 0.3;
}

std::map<std::string, std::string> keyValues(const std::string& out) {
  std::map<std::string, std::string> values;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

// A sandbox with the configuration `general` (lines of section "General").
struct Plant {
  explicit Plant(const std::string& general) {
    box.write("/home/ORV/config.conf", "[General]\n" + general);
  }
  std::map<std::string, std::string> fgas() const {
    const auto r = box.cli("fgas", kClockEnv);
    EXPECT_EQ(r.status, 0) << r.out;
    return keyValues(r.out);
  }
  TestSandbox box;
};

}  // namespace

TEST(Fgas, GwpOfPureSubstancesAndBlends) {
  const struct {
    const char* refrigerant;
    double gwp;  // < 0: unknown
    bool fluorinated;
  } cases[] = {
      // Pure substances as the regulation's annexes list them.
      {"R32", 675, true}, {"R125", 3500, true}, {"R134A", 1430, true}, {"R134a", 1430, true},
      {"R143A", 4470, true}, {"R23", 14800, true}, {"R227EA", 3220, true}, {"R1234YF", 4, false},
      {"R1234ZE", 7, false}, {"R1233ZD", 4.5, false}, {"CO2", 1, false}, {"AMMONIA", 0, false},
      {"BUTANE", 4, false}, {"R290", 3, false},
      // Blends from their standard compositions.
      {"R404A", 3922, true}, {"R407C", 1774, true}, {"R410A", 2088, true}, {"R507A", 3985, true},
      {"R448A", 1387, true}, {"R449A", 1397, true}, {"R407A", 2107, true}, {"R407F", 1825, true},
      {"R422D", 2729, true}, {"R452A", 2140, true}, {"R513A", 631, true}, {"R417A", 2346, true},
      {"R508B", 13396, true}, {"R454B", 466, true}, {"R450A", 605, true}, {"R436A", 3, false},
      {"R417B", 3026, true},  // 79.0/18.25/2.75 of R125, R134a and butane
      // The list's entry as the wizard shows it names the same refrigerant.
      {"R404A (HP62/FX70)", 3922, true}, {"R407F (Genetron/Performax)", 1825, true},
      // An HCFC, blends holding an HCFC or a CFC, names the table does not hold.
      {"R22", -1, false}, {"R408A", -1, false}, {"R502", -1, false}, {"R12", -1, false},
      {"R404", -1, false}, {"", -1, false}, {"NV-MIX", -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refrigerant);
    const fgas::Gwp gwp = fgas::gwpOf(c.refrigerant);
    EXPECT_EQ(gwp.known, c.gwp >= 0);
    if (c.gwp >= 0) {
      EXPECT_EQ(gwp.value, c.gwp);
    }
    EXPECT_EQ(gwp.fluorinated, c.fluorinated);
  }
  // What the charge is weighed in for the leak checks.
  const struct {
    const char* refrigerant;
    fgas::CheckBasis basis;
  } bases[] = {
      {"R404A", fgas::CheckBasis::kCo2e},  {"R1234ZE", fgas::CheckBasis::kKg},
      {"R1234YF", fgas::CheckBasis::kKg},  {"R1233ZD", fgas::CheckBasis::kKg},
      {"R450A", fgas::CheckBasis::kCo2e},  // an HFO blend holding R134a
      {"R513A", fgas::CheckBasis::kCo2e},  {"CO2", fgas::CheckBasis::kNone},
      {"R290", fgas::CheckBasis::kNone},   {"R22", fgas::CheckBasis::kUnknown},
  };
  for (const auto& b : bases) {
    SCOPED_TRACE(b.refrigerant);
    EXPECT_EQ(fgas::checkBasisOf(fgas::gwpOf(b.refrigerant)), b.basis);
  }
}

TEST(Fgas, CustomerMixturesFromTheirComponents) {
  const struct {
    std::vector<std::string> components;
    std::vector<double> fractions;
    double gwp;  // < 0: unknown
    bool fluorinated;
  } cases[] = {
      {{"R32", "R125"}, {0.5, 0.5}, 2088, true},
      // The property library's file names, in any case.
      {{"R134A.FLD", "ISOBUTAN", "r125"}, {0.315, 0.034, 0.651}, 2729, true},
      {{"PROPANE", "ISOBUTAN"}, {0.56, 0.44}, 3, false},
      {{"R1234YF", "R134a"}, {0.333, 0.666}, 955, true},  // 0.999: taken as parts of it
      {{"R22", "R125"}, {0.5, 0.5}, -1, false},           // an HCFC
      {{"R32", "NOSUCH"}, {0.5, 0.5}, -1, false},
      {{"R32", "R125"}, {0.5, 0.4}, -1, false},  // 90 %
      {{"R32", "R125"}, {1.0, 0.0}, -1, false},
      {{"R32", "R125"}, {1.0}, -1, false},
      {{}, {}, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.components));
    const fgas::Gwp gwp = fgas::mixtureGwp(c.components, c.fractions);
    EXPECT_EQ(gwp.known, c.gwp >= 0);
    if (c.gwp >= 0) {
      EXPECT_EQ(gwp.value, c.gwp);
    }
    EXPECT_EQ(gwp.known && gwp.fluorinated, c.fluorinated);
  }

  // The stored name of a customer mixture takes its formula from the file, the last line
  // that names it.
  TestSandbox box;
  box.write("/home/ORV/fluides.norvale",
            "NV-A R32|R125 0.3|0.7\nNV-AB R22|R125 0.5|0.5\nNV-A R32|R125 0.5|0.5\n");
  auto figures = [](const char* name) {
    return fgas::readFigures(name, 10, kFiguresNow, masscurve::Plant(),
                             fgas::Detection::kInService);
  };
  EXPECT_EQ(figures("NV-A").gwp.value, 2088);
  EXPECT_FALSE(figures("NV-AB").gwp.known);
  EXPECT_FALSE(figures("NV-B").gwp.known);
}

// Annex I by t CO2e, Annex II section 1 by kg; each interval doubled with a leak detection
// system in service.
TEST(Fgas, LeakCheckIntervalAtEachBound) {
  const struct {
    fgas::CheckBasis basis;
    double amount;
    int months, withDetection;
  } cases[] = {
      {fgas::CheckBasis::kCo2e, 0.0, fgas::kNoCheck, fgas::kNoCheck},
      {fgas::CheckBasis::kCo2e, 4.999, fgas::kNoCheck, fgas::kNoCheck},
      {fgas::CheckBasis::kCo2e, 5.0, 12, 24},
      {fgas::CheckBasis::kCo2e, 49.999, 12, 24},
      {fgas::CheckBasis::kCo2e, 50.0, 6, 12},
      {fgas::CheckBasis::kCo2e, 499.999, 6, 12},
      {fgas::CheckBasis::kCo2e, 500.0, 3, 6},
      {fgas::CheckBasis::kCo2e, 12000.0, 3, 6},
      {fgas::CheckBasis::kKg, 0.999, fgas::kNoCheck, fgas::kNoCheck},
      {fgas::CheckBasis::kKg, 1.0, 12, 24},
      {fgas::CheckBasis::kKg, 9.999, 12, 24},
      {fgas::CheckBasis::kKg, 10.0, 6, 12},
      {fgas::CheckBasis::kKg, 99.999, 6, 12},
      {fgas::CheckBasis::kKg, 100.0, 3, 6},
      {fgas::CheckBasis::kKg, 5000.0, 3, 6},
      {fgas::CheckBasis::kNone, 5000.0, fgas::kNoCheck, fgas::kNoCheck},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.basis)) + " " + std::to_string(c.amount));
    EXPECT_EQ(fgas::leakCheckMonths(c.basis, c.amount, false), c.months);
    EXPECT_EQ(fgas::leakCheckMonths(c.basis, c.amount, true), c.withDetection);
  }
}

TEST(Fgas, ChargeAndLeakInCo2Equivalent) {
  fgas::Leak leak;
  leak.known = true;
  leak.kgPerYear = 10.0;
  leak.ci95KgPerYear = 2.0;
  const struct {
    const char* refrigerant;
    double chargeKg;
    bool leakKnown;
    double chargeT;  // < 0: unknown
    double leakT;    // < 0: unknown
    fgas::Detection detection;
    int months;
  } cases[] = {
      {"R404A", 150, true, 588.3, 39.22, fgas::Detection::kInService, 6},
      {"R404A", 150, true, 588.3, 39.22, fgas::Detection::kNotCommissioned, 3},
      {"R404A", 150, true, 588.3, 39.22, fgas::Detection::kAlarmsOff, 3},
      {"R404A", 150, true, 588.3, 39.22, fgas::Detection::kUnknown, 3},  // not read: no system
      {"R404A", 127, true, 498.094, 39.22, fgas::Detection::kInService, 12},
      {"R134A", 35, true, 50.05, 14.3, fgas::Detection::kInService, 12},
      {"R32", 7, false, 4.725, -1, fgas::Detection::kInService, fgas::kNoCheck},
      // charge not entered
      {"R404A", 0, true, -1, 39.22, fgas::Detection::kInService, fgas::kCheckUnknown},
      // no GWP of the table
      {"R22", 150, true, -1, -1, fgas::Detection::kInService, fgas::kCheckUnknown},
      // no fluorinated gas, whatever its charge
      {"CO2", 800, true, 0.8, 0.01, fgas::Detection::kNotCommissioned, fgas::kNoCheck},
      {"CO2", 0, true, -1, 0.01, fgas::Detection::kInService, fgas::kNoCheck},
      // Annex II section 1 only: by the charge in kg, far below 5 t CO2e
      {"R1234YF", 2000, true, 8.0, 0.04, fgas::Detection::kInService, 6},
      {"R1234YF", 2000, true, 8.0, 0.04, fgas::Detection::kAlarmsOff, 3},
      {"R1234ZE", 12, false, 0.084, -1, fgas::Detection::kInService, 12},
      {"R1234ZE", 0, false, -1, -1, fgas::Detection::kInService, fgas::kCheckUnknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.refrigerant) + " " + std::to_string(c.chargeKg) + " " +
                 std::to_string(static_cast<int>(c.detection)));
    const fgas::Figures f = fgas::figuresOf(c.refrigerant, fgas::gwpOf(c.refrigerant), c.chargeKg,
                                            c.leakKnown ? leak : fgas::Leak(), c.detection);
    EXPECT_EQ(f.refrigerant, c.refrigerant);
    EXPECT_EQ(f.chargeKnown, c.chargeKg > 0);
    EXPECT_EQ(f.chargeCo2eKnown, c.chargeT >= 0);
    if (c.chargeT >= 0) {
      EXPECT_NEAR(f.chargeTCo2e, c.chargeT, 1e-9);
    }
    EXPECT_EQ(f.leakCo2eKnown, c.leakT >= 0);
    if (c.leakT >= 0) {
      EXPECT_NEAR(f.leakTCo2ePerYear, c.leakT, 1e-9);
      EXPECT_NEAR(f.leakCi95TCo2ePerYear, c.leakT / 5.0, 1e-9);
    }
    EXPECT_EQ(f.checkMonths, c.months);
    EXPECT_EQ(f.detection, c.detection);
  }
}

// A leak a year stands only on a known rate whose 95 % interval lies wholly below 0.
TEST(Fgas, LeakAYearOnlyWhenTheMassFallsBeyondItsUncertainty) {
  const struct {
    bool rateKnown;
    double rateKgPerMonth;
    double ci95KgPerMonth;
    bool known;
  } cases[] = {
      {true, -1.5, 0.5, true},  {true, -0.3, 0.0, true},  {true, -1.0, 1.0, false},
      {true, -1.0, 1.2, false}, {true, 0.0, 0.0, false},  {true, 0.4, 0.1, false},
      {false, -3.0, 0.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rateKgPerMonth) + " +- " + std::to_string(c.ci95KgPerMonth));
    masscurve::Curve curve;
    curve.days = 30;
    curve.rateKnown = c.rateKnown;
    curve.rateKgPerMonth = c.rateKgPerMonth;
    curve.rateCi95KgPerMonth = c.ci95KgPerMonth;
    const fgas::Leak leak = fgas::leakOf(curve);
    EXPECT_EQ(leak.known, c.known);
    EXPECT_EQ(leak.days, c.rateKnown ? 30 : 0);
    if (c.known) {
      EXPECT_NEAR(leak.kgPerYear, -c.rateKgPerMonth * 365.0 / 30.0, 1e-9);
      EXPECT_NEAR(leak.ci95KgPerYear, c.ci95KgPerMonth * 365.0 / 30.0, 1e-9);
    }
  }
}

// An R404A plant of 150 kg losing 3 kg a month for 90 days: its leak a year from the
// 180-day range, close to 36.5 kg (143 t CO2e), and checks every 6 months; flat, refilled
// and too short a history give no leak.
TEST(Fgas, LeakAYearFromAGeneratedMeansFile) {
  const double kLossKgPerMonth = 3.0;
  const double trueKgPerYear = kLossKgPerMonth * 365.0 / 30.0;
  {
    Plant plant(std::string("CONFIG_FLUID=R404A\nCONFIG_CHARGE_FLUIDE=150\n") + kCommissioned);
    plant.box.write("/home/ORV/moy.msr", meansFile(90 * 24, [&](double daysBefore) {
                      return 140.0 + kLossKgPerMonth / 30.0 * daysBefore + noise(daysBefore);
                    }));
    setenv("TZ", "UTC", 1);
    tzset();
    const fgas::Leak leak = fgas::readLeak(kFiguresNow, masscurve::Plant());
    EXPECT_TRUE(leak.known);
    EXPECT_EQ(leak.days, 180);
    EXPECT_NEAR(leak.kgPerYear, trueKgPerYear, 0.05 * trueKgPerYear);
    EXPECT_GE(leak.ci95KgPerYear, 0.0);
    EXPECT_LT(leak.ci95KgPerYear, 0.2 * trueKgPerYear);

    auto out = plant.fgas();
    EXPECT_EQ(out["refrigerant"], "R404A");
    EXPECT_EQ(out["gwp"], "3922");
    EXPECT_EQ(out["charge_kg"], "150");
    EXPECT_EQ(out["charge_t_co2e"], "588.30");
    EXPECT_NEAR(std::atof(out["leak_kg_year"].c_str()), leak.kgPerYear, 0.006);
    EXPECT_NEAR(std::atof(out["leak_t_co2e_year"].c_str()), leak.kgPerYear * 3.922, 0.006);
    EXPECT_EQ(out["leak_check_months"], "6");
    EXPECT_EQ(out["leak_range_days"], "180");
  }
  const struct {
    const char* name;
    int hours;
    double kgPerMonth;
    double noiseKg;
  } noLeak[] = {
      {"flat", 90 * 24, 0.0, 0.0},
      {"refilled", 90 * 24, 2.0, 1.0},
      {"20 hours of history", 20, -30.0, 0.0},
  };
  for (const auto& c : noLeak) {
    SCOPED_TRACE(c.name);
    Plant plant("CONFIG_FLUID=R404A\nCONFIG_CHARGE_FLUIDE=150\n");
    plant.box.write("/home/ORV/moy.msr", meansFile(c.hours, [&](double daysBefore) {
                      return 140.0 - c.kgPerMonth / 30.0 * daysBefore + c.noiseKg * noise(daysBefore);
                    }));
    auto out = plant.fgas();
    EXPECT_EQ(out["leak_kg_year"], "unknown");
    EXPECT_EQ(out["leak_t_co2e_year"], "unknown");
    EXPECT_EQ(out["charge_t_co2e"], "588.30");
  }
}

// The leak a year follows a slow leak through what a real file holds: a mass that swings
// by 4 kg over each day, hours without a weighing (written with the invalid mass, as the
// processing thread writes an hour without a sample), hours missing and a line cut short.
TEST(Fgas, LeakAYearFollowsTheLeakThroughSwingsGapsAndDamage) {
  const double kLossKgPerMonth = 3.0;
  const double trueKgPerYear = kLossKgPerMonth * 365.0 / 30.0;
  const std::string whole = meansFile(90 * 24, [&](double daysBefore) {
    return 140.0 + kLossKgPerMonth / 30.0 * daysBefore + noise(daysBefore) +
           4.0 * std::sin(2.0 * M_PI * daysBefore);
  });
  std::istringstream in(whole);
  std::string file;
  int n = 0;
  for (std::string line; std::getline(in, line); ++n) {
    if (n % 131 == 7) continue;  // an hour missing
    if (n % 97 == 5) {           // an hour without one valid weighing
      const size_t records = line.find(";720;");
      line = line.substr(0, records) + ";0;999.00;" +
             line.substr(line.find(';', records + 5) + 1);
    }
    if (n == 1000) line = line.substr(0, line.size() / 2);  // cut by a power cut
    file += line + "\n";
  }
  Plant plant(std::string("CONFIG_FLUID=R404A\nCONFIG_CHARGE_FLUIDE=150\n") + kCommissioned);
  plant.box.write("/home/ORV/moy.msr", file);
  setenv("TZ", "UTC", 1);
  tzset();
  const fgas::Leak leak = fgas::readLeak(kFiguresNow, masscurve::Plant());
  ASSERT_TRUE(leak.known);
  EXPECT_NEAR(leak.kgPerYear, trueKgPerYear, leak.ci95KgPerYear + 0.05 * trueKgPerYear);
  EXPECT_LT(leak.ci95KgPerYear, 0.2 * trueKgPerYear);
  EXPECT_NEAR(std::atof(plant.fgas()["leak_kg_year"].c_str()), leak.kgPerYear, 0.006);
}

// Unknown where it is: a charge not entered, a refrigerant without a GWP of the table, no
// means file; no check for a refrigerant without a gas of the annexes.
TEST(Fgas, CommandLineSaysUnknownWhereItIs) {
  const struct {
    const char* config;
    std::map<std::string, std::string> expected;
  } cases[] = {
      {"CONFIG_FLUID=R449A\nCONFIG_CHARGE_FLUIDE=0\n",
       {{"refrigerant", "R449A"}, {"gwp", "1397"}, {"charge_kg", "unknown"},
        {"charge_t_co2e", "unknown"}, {"leak_kg_year", "unknown"},
        {"leak_t_co2e_year", "unknown"}, {"leak_check_months", "unknown"}}},
      {"CONFIG_FLUID=R22\nCONFIG_CHARGE_FLUIDE=80\n",
       {{"refrigerant", "R22"}, {"gwp", "unknown"}, {"charge_kg", "80"},
        {"charge_t_co2e", "unknown"}, {"leak_check_months", "unknown"}}},
      // An HCFO: checked by its kg, the shorter interval as the plant is not commissioned.
      {"CONFIG_FLUID=R1233ZD\nCONFIG_CHARGE_FLUIDE=100\n",
       {{"gwp", "4.5"}, {"charge_t_co2e", "0.45"}, {"leak_check_months", "3"},
        {"leak_check_by", "kg"}, {"leak_detection", "not_commissioned"}}},
      {"CONFIG_FLUID=CO2\nCONFIG_CHARGE_FLUIDE=0\n",
       {{"refrigerant", "CO2"}, {"gwp", "1"}, {"leak_check_months", "none"}}},
      {"CONFIG_FLUID=R134A\nCONFIG_CHARGE_FLUIDE=4\nFLAG_PREM_DEMARRAGE=1769904000\n",
       {{"charge_t_co2e", "5.72"}, {"leak_check_months", "24"}, {"leak_range_days", "unknown"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    Plant plant(c.config);
    auto out = plant.fgas();
    for (const auto& kv : c.expected) EXPECT_EQ(out[kv.first], kv.second) << kv.first;
  }
  Plant plant("");
  EXPECT_EQ(plant.box.cli("fgas extra").status, 2);
}

// A leak that began 30 days ago on a plant flat for 150 days: the 180 days' fit dilutes it
// (a few kg a year), the 30 days' rate lies wholly below it and is the leak a year, about
// 73 kg; the command names the range.
TEST(Fgas, ARecentLeakIsTheLeakAYear) {
  const double kLossKgPerMonth = 6.0;
  Plant plant(std::string("CONFIG_FLUID=R404A\nCONFIG_CHARGE_FLUIDE=150\n") + kCommissioned);
  plant.box.write("/home/ORV/moy.msr", meansFile(180 * 24, [&](double daysBefore) {
                    const double leaking = std::max(30.0 - daysBefore, 0.0);
                    return 140.0 - kLossKgPerMonth / 30.0 * leaking + noise(daysBefore);
                  }));
  setenv("TZ", "UTC", 1);
  tzset();
  const masscurve::Curve longest = masscurve::readCurve(180, kFiguresNow, 1);
  ASSERT_TRUE(longest.rateKnown);
  EXPECT_GT(longest.rateKgPerMonth, -2.0);  // diluted
  const fgas::Leak leak = fgas::readLeak(kFiguresNow, masscurve::Plant());
  ASSERT_TRUE(leak.known);
  EXPECT_EQ(leak.days, 30);
  EXPECT_NEAR(leak.kgPerYear, kLossKgPerMonth * 365.0 / 30.0, 3.0);
  auto out = plant.fgas();
  EXPECT_EQ(out["leak_range_days"], "30");
  EXPECT_NEAR(std::atof(out["leak_kg_year"].c_str()), leak.kgPerYear, 0.01);

  // A steady loss: the 30 days' interval meets the 180 days', which decide.
  plant.box.write("/home/ORV/moy.msr", meansFile(180 * 24, [&](double daysBefore) {
                    return 140.0 + 1.0 / 30.0 * daysBefore + noise(daysBefore);
                  }));
  EXPECT_EQ(fgas::readLeak(kFiguresNow, masscurve::Plant()).days, 180);
}

// The interval that applies, and what it is counted in: an HFO plant by its kg at each
// bound, a blend holding an HFC by its t CO2e; the longer intervals only while the controller
// is commissioned with its 3-day and long-period leak alarms armed.
TEST(Fgas, CommandLineGivesTheCheckIntervalThatApplies) {
  const std::string armed = kCommissioned;
  const struct {
    std::string config;
    const char* months;
    const char* by;
    const char* detection;
  } cases[] = {
      {"CONFIG_FLUID=R1234ZE\nCONFIG_CHARGE_FLUIDE=100\n" + armed, "6", "kg", "in_service"},
      {"CONFIG_FLUID=R1234ZE\nCONFIG_CHARGE_FLUIDE=99\n" + armed, "12", "kg", "in_service"},
      {"CONFIG_FLUID=R1234ZE\nCONFIG_CHARGE_FLUIDE=10\n" + armed, "12", "kg", "in_service"},
      {"CONFIG_FLUID=R1234ZE\nCONFIG_CHARGE_FLUIDE=9\n" + armed, "24", "kg", "in_service"},
      {"CONFIG_FLUID=R1234YF\nCONFIG_CHARGE_FLUIDE=1\n" + armed, "24", "kg", "in_service"},
      {"CONFIG_FLUID=R1234ZE\nCONFIG_CHARGE_FLUIDE=100\n", "3", "kg", "not_commissioned"},
      {"CONFIG_FLUID=R1234ZE\nCONFIG_CHARGE_FLUIDE=9\n", "12", "kg", "not_commissioned"},
      {"CONFIG_FLUID=R1234ZE\nCONFIG_CHARGE_FLUIDE=100\nSTAT3J_CHECK=0\n" + armed, "3", "kg",
       "alarms_off"},
      {"CONFIG_FLUID=R1233ZD\nCONFIG_CHARGE_FLUIDE=50\nSTATLP_CHECK=0\n" + armed, "6", "kg",
       "alarms_off"},
      {"CONFIG_FLUID=R450A\nCONFIG_CHARGE_FLUIDE=100\n" + armed, "12", "t_co2e", "in_service"},
      {"CONFIG_FLUID=R404A\nCONFIG_CHARGE_FLUIDE=150\n", "3", "t_co2e", "not_commissioned"},
      {"CONFIG_FLUID=CO2\nCONFIG_CHARGE_FLUIDE=800\n" + armed, "none", "none", "in_service"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    Plant plant(c.config);
    auto out = plant.fgas();
    EXPECT_EQ(out["leak_check_months"], c.months);
    EXPECT_EQ(out["leak_check_by"], c.by);
    EXPECT_EQ(out["leak_detection"], c.detection);
  }
}

// "fgas" and "curves", read-only, write nothing: no config.conf where there is none, an
// older or CO2 plant's file left as it is; their stdout holds their "key=value" lines only.
TEST(Fgas, ReadOnlyCommandsWriteNothingAndPrintOnlyTheirLines) {
  const std::string co2 = "[General]\nCONFIG_FLUID=CO2\nCONFIG_CHARGE_FLUIDE=300\n";
  for (const char* config : {"", "co2"}) {
    SCOPED_TRACE(config);
    TestSandbox box;
    if (*config) box.write("/home/ORV/config.conf", co2);
    for (const char* command : {"fgas", "curves 7", "curves 1"}) {
      SCOPED_TRACE(command);
      const auto r =
          box.run(std::string(kClockEnv) + " '" + testCli() + "' " + command + " 2>/dev/null");
      EXPECT_EQ(r.status, 0);
      std::istringstream lines(r.out);
      int count = 0;
      for (std::string line; std::getline(lines, line); ++count) {
        const size_t eq = line.find('=');
        const bool keyValue =
            eq != std::string::npos && eq > 0 &&
            line.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == eq;
        EXPECT_TRUE(keyValue) << line;
      }
      EXPECT_GE(count, 4) << r.out;
      if (*config)
        EXPECT_EQ(box.read("/home/ORV/config.conf"), co2);
      else
        EXPECT_FALSE(box.exists("/home/ORV/config.conf"));
    }
  }
}
