// The refrigerant facade on the stand-in library: the refrigerant list and mixtures file,
// loading by kind of name, states by input pair against published values, flash round
// trips, the CO2 floor and the failure paths.
#include <cmath>
#include <fstream>

#include "FLuidsNorvale.h"
#include "file_size_limit.h"
#include "norfluid_test_support.h"

namespace {

// Path of the customer mixtures file. Tests write it through the sandbox before building a facade,
// because the facade reads it only at construction.
const char kMixtures[] = "/home/ORV/fluides.norvale";

// Fixture for the facade tests. The sandbox comes from LibraryTest. Both helpers swallow what the
// facade prints, so the test output stays readable.
class FacadeTest : public LibraryTest {
protected:
  // Builds the facade quietly (its list is read once, at construction).
  std::unique_ptr<FLuidsNorvale> facade() {
    // Each CaptureStdout must be closed by GetCapturedStdout before another capture starts, even
    // when the text is thrown away.
    testing::internal::CaptureStdout();
    auto f = std::make_unique<FLuidsNorvale>();
    testing::internal::GetCapturedStdout();
    return f;
  }
  // Returns loadFluid's code, which these tests treat as 1 for loaded and 0 for refused. The
  // console text goes to `console` when one is given, so a test can look for the "loaded OK" line.
  int load(FLuidsNorvale& f, const std::string& name, std::string* console = nullptr) {
    testing::internal::CaptureStdout();
    int rc = f.loadFluid(name);
    std::string out = testing::internal::GetCapturedStdout();
    if (console) *console = out;
    return rc;
  }
};

// isFluidInList gives a position in the list, or -1. "R41" at 6 and "R410A" at 32 show that names
// are matched whole, not by prefix. The empty name gives -1.
TEST_F(FacadeTest, BuiltInListAndLookups) {
  auto f = facade();
  EXPECT_EQ(126, f->get_FluidListBaseSize());
  const std::pair<const char*, int> cases[] = {{"R41", 6},   {"R410A", 32},   {"R12", 1},
                                               {"R1234", -1}, {"CO2", 29},   {"BUTANE", 27},
                                               {"R513A", 125}, {"R404A", 30}, {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(c.second, f->isFluidInList(c.first)) << c.first;
  // Prefilled with "old" to check that the call fills the vector rather than appending: copy[30]
  // is the same R404A that isFluidInList places at 30.
  std::vector<std::string> copy{"old"};
  EXPECT_EQ(126, f->get_FluidListVector(&copy));
  EXPECT_EQ("R404A (HP62/FX70)", copy[30]);
  EXPECT_EQ("R414A ())", copy[56]);
  EXPECT_EQ(-1, f->get_FluidListVector(nullptr));
}

// Built-in entries take positions 0 to 125, so the file's first line lands at 126. With two NV-A
// lines (at 126 and 127), the lookup gives 127. A last line without a line feed is still listed.
// "NV-A" does not match "NV-AB". A carriage return is dropped, and an empty line stays as an empty
// entry at 127.
TEST_F(FacadeTest, MixturesFileIsReadByWholeLines) {
  struct Case {
    std::string content;
    std::vector<std::string> entries;  // appended after the 126 built-in ones
    const char* lookup;
    int position;
  };
  // 8 + 120 + 6 + 60 = 194 characters, which must come back as one entry, not split into several.
  const std::string longLine = "NV-LONG " + std::string(120, 'R') + "|R125 " + std::string(60, '1');
  const Case cases[] = {
      {"NV-A R32|R125 0.5|0.5\nNV-A R32|R125 0.6|0.4\n",
       {"NV-A R32|R125 0.5|0.5", "NV-A R32|R125 0.6|0.4"}, "NV-A", 127},
      {"NV-AB R32|R125 0.5|0.5", {"NV-AB R32|R125 0.5|0.5"}, "NV-A", -1},  // no final line feed
      {"NV-X R32 1\r\n\nNV-Y R125 1", {"NV-X R32 1", "", "NV-Y R125 1"}, "NV-Y", 128},
      {longLine + "\n", {longLine}, "NV-LONG", 126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    sandbox.write(kMixtures, c.content);
    auto f = facade();
    std::vector<std::string> list;
    f->get_FluidListVector(&list);
    // Asserted first so that the subrange built on the next line cannot run past the end.
    ASSERT_EQ(126 + c.entries.size(), list.size());
    EXPECT_EQ(c.entries, std::vector<std::string>(list.begin() + 126, list.end()));
    EXPECT_EQ(c.position, f->isFluidInList(c.lookup));
  }
}

TEST_F(FacadeTest, CustomerFormulaIsTestedBeforeItIsAppended) {
  auto f = facade();
  // Each line is refused for a different reason: one fraction for two components, components split
  // by a space instead of '|', a trailing space, and an unknown component.
  const char* refused[] = {"NV-X R32|R125 0.5", "NV-X R32 R125 0.5 0.5", "NV-X R32|R125 0.5|0.5 ",
                           "NV-X R32|NOSUCH 0.5|0.5"};
  for (const char* line : refused) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, f->testMixture(line)) << line;
    testing::internal::GetCapturedStdout();
  }
  // No refused formula creates the file.
  EXPECT_FALSE(sandbox.exists(kMixtures));
  testing::internal::CaptureStdout();
  EXPECT_EQ(1, f->testMixture("NV-X R32|R125 0.5|0.5"));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ("NV-X R32|R125 0.5|0.5\n", sandbox.read(kMixtures));
  EXPECT_EQ(126, f->get_FluidListBaseSize());  // enters the list at the next start
  // write_entryToFluidFile appends a line without testing it, and supplies the line feed itself.
  EXPECT_EQ(1, f->write_entryToFluidFile("NV-Y R32 1"));
  EXPECT_EQ("NV-X R32|R125 0.5|0.5\nNV-Y R32 1\n", sandbox.read(kMixtures));
  testing::internal::CaptureStdout();
  // The second delete finds no file and reports false.
  EXPECT_TRUE(f->delete_FluidFile());
  EXPECT_FALSE(f->delete_FluidFile());
  testing::internal::GetCapturedStdout();
}

// An entry cut by a full flash is taken back whole: the next one is not glued onto it, and an
// entry after a last line without its end starts on a line of its own.
TEST_F(FacadeTest, MixtureEntryCutByAFullFlashIsTakenBack) {
  auto f = facade();
  sandbox.write(kMixtures, "NV-X R32|R125 0.5|0.5\n");
  {
    // Caps the file at its size plus 5 bytes. "NV-Y R32 1\n" needs 11, so the append must fail,
    // and the file must end up exactly as before. The cap ends with this scope.
    FileSizeLimit fullFlash(sandbox.read(kMixtures).size() + 5);
    EXPECT_EQ(0, f->write_entryToFluidFile("NV-Y R32 1"));
  }
  EXPECT_EQ("NV-X R32|R125 0.5|0.5\n", sandbox.read(kMixtures));
  EXPECT_EQ(1, f->write_entryToFluidFile("NV-Y R32 1"));
  EXPECT_EQ("NV-X R32|R125 0.5|0.5\nNV-Y R32 1\n", sandbox.read(kMixtures));

  // The last line has no line feed, so the writer adds one before appending the new entry.
  sandbox.write(kMixtures, "NV-X R32|R125 0.5|0.5");
  EXPECT_EQ(1, f->write_entryToFluidFile("NV-Y R32 1"));
  EXPECT_EQ("NV-X R32|R125 0.5|0.5\nNV-Y R32 1\n", sandbox.read(kMixtures));
}

// Saturated liquid at 0 °C gives a pressure before the formula test and the same pressure after
// it, which shows the test did not replace the loaded refrigerant.
TEST_F(FacadeTest, FormulaTestLeavesTheLoadedRefrigerantUsable) {
  auto f = facade();
  ASSERT_EQ(1, load(*f, "R134a"));
  ASSERT_EQ(0, f->upd_TempQ(0.0, 0));
  double before = f->getFluid_Pressure();
  testing::internal::CaptureStdout();
  EXPECT_EQ(1, f->testMixture("NV-X R32|R125 0.5|0.5"));
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(0, f->upd_TempQ(0.0, 0));
  EXPECT_DOUBLE_EQ(before, f->getFluid_Pressure());
}

TEST_F(FacadeTest, LoadsEachKindOfName) {
  sandbox.write(kMixtures,
                "NV-MIX1 R32|R125 0.5|0.5\nNV-ONE R32 0.7\nNV-BAD R32|R125 0.5\nNV-FEW R32|R125\n"
                "R407Z R32|R125 0.5|0.5\n");
  // NORFLUID_TRACE names the file where the library records what it was asked to set up. The file
  // is emptied before each case.
  setenv("NORFLUID_TRACE", sandbox.path("/trace.log").c_str(), 1);
  struct Case {
    const char* name;
    int loaded, components;
    const char* setUp;  // what the library was asked to set up
  };
  // Expected outcomes by kind of name. Plain names set up a .FLD file, R404A a .PPF file, and
  // R407A a .MIX file with 3 components. A two-part NV- entry asks for a '|'-joined list, while a
  // one-part entry asks for its single .FLD. NV-BAD has one fraction for two components and fails
  // after setup. Unknown R999 is asked for as a lowercase .ppf file. R407Z is looked up as a .MIX
  // file and fails, even though the mixtures file holds a line for it.
  const Case cases[] = {
      {"R134a", 1, 1, "fluids/R134A.FLD"}, {"R404A", 1, 1, "fluids/R404A.PPF"},
      {"R41", 1, 1, "fluids/R41.FLD"},     {"R407A", 1, 3, "mixtures/R407A.MIX"},
      {"NV-MIX1", 1, 2, "fluids/R32.FLD|"}, {"NV-ONE", 1, 1, "fluids/R32.FLD"},
      {"R290", 1, 1, "fluids/R290.FLD"},   {"NV-BAD", 0, 2, "fluids/R125.FLD"},
      {"R999", 0, 0, "fluids/R999.ppf"},   {"R407Z", 0, 0, "mixtures/R407Z.MIX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sandbox.write("/trace.log", "");
    auto f = facade();
    std::string console;
    EXPECT_EQ(c.loaded, load(*f, c.name, &console));
    EXPECT_EQ(c.loaded == 1, f->isFluidLoaded());
    EXPECT_EQ(c.loaded ? c.name : "", f->get_fluideInUseName());
    // A component count of 0 is not checked.
    if (c.components) {
      EXPECT_EQ(c.components, f->getFluid_ComposantNum());
    }
    EXPECT_NE(std::string::npos, sandbox.read("/trace.log").find(c.setUp));
    // After a successful load, the critical pressure is a real value above 20 bar and an update
    // succeeds (0). After a failed load, both fall back to 0 and 1.
    if (c.loaded) {
      EXPECT_NE(std::string::npos, console.find(std::string("Fluide: ") + c.name + " loaded OK."));
      EXPECT_GT(f->getFluid_PressCritical(), 20.0);
      EXPECT_EQ(0, f->upd_TempQ(-10.0, 1));
    } else {
      EXPECT_DOUBLE_EQ(0.0, f->getFluid_PressCritical());
      EXPECT_EQ(1, f->upd_TempQ(-10.0, 1));
    }
  }
  // Removed so that later tests do not write a trace.
  unsetenv("NORFLUID_TRACE");
}

TEST_F(FacadeTest, PureFluidNeedsTwoSetUpCallsAndFormulaEntriesNeedThreeFields) {
  sandbox.write(kMixtures, "NV-FEW R32|R125\n");
  setenv("NORFLUID_TRACE", sandbox.path("/trace.log").c_str(), 1);
  auto f = facade();
  ASSERT_EQ(1, load(*f, "R134a"));
  std::string trace = sandbox.read("/trace.log");
  // A pure fluid is set up twice: first by its bare name, then with ".FLD".
  EXPECT_NE(std::string::npos, trace.find("fluids/R134A hfmix="));
  EXPECT_NE(std::string::npos, trace.find("fluids/R134A.FLD hfmix="));
  // NV-FEW has no fractions field, and NV-NONE is missing from the file; both loads return 0.
  EXPECT_EQ(0, load(*f, "NV-FEW"));
  EXPECT_EQ(0, load(*f, "NV-NONE"));
  // Both early returns keep the previous bridge object and its state.
  EXPECT_EQ(1, f->getFluid_ComposantNum());
  EXPECT_EQ(1, f->upd_TempQ(0.0, 0));
  unsetenv("NORFLUID_TRACE");
}

// Published saturation values (bar absolute, kg/m3, kJ/kg) and the tolerance of each check.
TEST_F(FacadeTest, SaturationStatesMatchPublishedValues) {
  struct Case {
    const char* fluid;
    double tempC;
    int quality;
    double p, rho, h;  // NAN: not checked
    double pTol, rhoTol, hTol;  // relative, relative, absolute kJ/kg
  };
  // Tolerances for p and rho are relative, so R134a at 0 °C accepts 2.9280 ± 0.0293 bar. Enthalpy
  // is compared in kJ/kg after dividing by 1000, with an absolute tolerance. The 200 kJ/kg values
  // follow the usual convention for saturated liquid at 0 °C. Quality 0 is the bubble point and 1
  // the dew point.
  const Case cases[] = {
      {"R134a", 0.0, 0, 2.9280, 1294.8, 200.0, 0.01, 0.005, 0.01},
      {"R134a", 40.0, 0, 10.166, 1146.7, 256.4, 0.015, 0.01, 2.0},
      {"R134a", -20.0, 0, 1.3273, 1358.3, 173.6, 0.01, 0.005, 1.5},
      {"R134a", 0.0, 1, 2.9280, 14.43, 398.6, 0.01, 0.03, 5.0},
      {"R22", 0.0, 0, 4.980, 1281.5, 200.0, 0.01, 0.005, 0.01},
      {"R22", 40.0, 0, 15.336, 1128.5, NAN, 0.015, 0.01, 0},
      {"CO2", -20.0, 0, 19.696, 1031.7, NAN, 0.01, 0.01, 0},
      {"CO2", 0.0, 0, 34.851, 927.4, 200.0, 0.01, 0.01, 0.01},
      {"AMMONIA", 0.0, 0, 4.294, 638.6, 200.0, 0.01, 0.005, 0.01},
      {"R404A", 25.0, 0, NAN, 1044.6, NAN, 0, 0.015, 0},
      {"R404A", 0.0, 0, 6.10, NAN, 200.0, 0.02, 0, 0.01},
      {"R410A", 0.0, 0, 7.99, NAN, NAN, 0.02, 0, 0},
      {"R448A", -46.1, 0, 1.01325, NAN, NAN, 0.02, 0, 0},
      {"R449A", -46.0, 0, 1.01325, NAN, NAN, 0.02, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fluid) + " " + std::to_string(c.tempC) + " q" +
                 std::to_string(c.quality));
    auto f = facade();
    ASSERT_EQ(1, load(*f, c.fluid));
    ASSERT_EQ(0, f->upd_TempQ(c.tempC, c.quality));
    if (!std::isnan(c.p)) {
      EXPECT_NEAR(c.p, f->getFluid_Pressure(), c.p * c.pTol);
    }
    if (!std::isnan(c.rho)) {
      EXPECT_NEAR(c.rho, f->getFluid_Density(), c.rho * c.rhoTol);
    }
    if (!std::isnan(c.h)) {
      EXPECT_NEAR(c.h, f->getFluid_Enthalpy() / 1000.0, c.hTol);
    }
    // Temperature is an input here, so it must come back almost exactly.
    EXPECT_NEAR(c.tempC, f->getFluid_Temperature(), 1e-9);
    EXPECT_GT(f->getFluid_SoundSpeed(), 0.0);
    EXPECT_GT(f->getFluid_Viscosity(), 0.0);
  }
}

// Every update of the processing thread, on pure fluids and blends: a state set from
// (P, T) is found again from (P, h) and (P, s); bubble and dew points bracket the glide.
TEST_F(FacadeTest, UpdatesByInputPairAgree) {
  struct Case {
    const char* fluid;
    double p, tC;  // bar absolute, degC
  };
  // Pressures are in bar and temperatures in degrees C. CO2 at 90 bar lies above its critical
  // pressure, so it skips the saturation block below.
  const Case cases[] = {
      {"R134a", 2.0, 10.0},  {"R134a", 12.0, 20.0},  // superheated vapour, subcooled liquid
      {"R404A", 3.0, 0.0},   {"R404A", 18.0, 25.0},   {"CO2", 30.0, 10.0},
      {"CO2", 90.0, 60.0},   {"R407A", 4.0, 5.0},     {"R407A", 20.0, 30.0},
      {"NV-MIX1", 6.0, 10.0}, {"AMMONIA", 3.0, 20.0},
  };
  // Written once: each facade built in the loop rereads it.
  sandbox.write(kMixtures, "NV-MIX1 R32|R125 0.5|0.5\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fluid) + " " + std::to_string(c.p) + " bar " + std::to_string(c.tC));
    auto f = facade();
    ASSERT_EQ(1, load(*f, c.fluid));
    ASSERT_EQ(0, f->upd_PressTemp(c.p, c.tC));
    EXPECT_NEAR(c.p, f->getFluid_Pressure(), 1e-12);
    double h = f->getFluid_Enthalpy(), s = f->getFluid_Entropy();
    double rho = f->getFluid_Density();
    // Specific volume is checked against 1/density.
    EXPECT_NEAR(1.0 / rho, f->getFluid_Volume(), 1e-12);
    ASSERT_EQ(0, f->upd_PressEntha(c.p, h));
    EXPECT_NEAR(c.tC, f->getFluid_Temperature(), 1e-3);
    EXPECT_NEAR(s, f->getFluid_Entropy(), 1e-3);
    ASSERT_EQ(0, f->upd_PressEntro(c.p, s));
    EXPECT_NEAR(c.tC, f->getFluid_Temperature(), 1e-3);
    EXPECT_NEAR(rho, f->getFluid_Density(), rho * 1e-6);
    // Only below the critical pressure. The bubble and dew temperatures bracket the glide (they
    // are equal for a pure fluid). The midpoint enthalpy must give a temperature inside that
    // bracket, and the bubble temperature must lead back to the same pressure.
    if (c.p < f->getFluid_PressCritical()) {
      ASSERT_EQ(0, f->upd_PressQ(c.p, 0));
      double tBubble = f->getFluid_Temperature(), hL = f->getFluid_Enthalpy();
      ASSERT_EQ(0, f->upd_PressQ(c.p, 1));
      double tDew = f->getFluid_Temperature(), hV = f->getFluid_Enthalpy();
      EXPECT_GE(tDew, tBubble - 1e-9);
      EXPECT_GT(hV, hL);
      ASSERT_EQ(0, f->upd_PressEntha(c.p, 0.5 * (hL + hV)));
      EXPECT_GE(f->getFluid_Temperature(), tBubble - 1e-6);
      EXPECT_LE(f->getFluid_Temperature(), tDew + 1e-6);
      ASSERT_EQ(0, f->upd_TempQ(tBubble, 0));
      EXPECT_NEAR(c.p, f->getFluid_Pressure(), c.p * 1e-6);
    }
  }
}

TEST_F(FacadeTest, Co2PressureFloorAppliesToPressureInputsOnly) {
  auto f = facade();
  ASSERT_EQ(1, load(*f, "CO2"));
  // A 3.0 bar input is raised to 4.17 bar. That is below CO2's triple point (about 5.18 bar,
  // −56.56 °C), so the saturation temperature is extrapolated into the −70 to −56.56 °C window.
  ASSERT_EQ(0, f->upd_PressQ(3.0, 1));
  EXPECT_DOUBLE_EQ(4.17, f->getFluid_Pressure());
  double tFloor = f->getFluid_Temperature();
  EXPECT_LT(tFloor, -56.56);  // below the triple point: the equation extrapolated
  EXPECT_GT(tFloor, -70.0);
  ASSERT_EQ(0, f->upd_PressTemp(3.0, 0.0));
  EXPECT_DOUBLE_EQ(4.17, f->getFluid_Pressure());
  double h = f->getFluid_Enthalpy(), s = f->getFluid_Entropy();
  // Enthalpy taken at the floored state gives 0 °C back, even though 3.0 bar is asked for again.
  ASSERT_EQ(0, f->upd_PressEntha(3.0, h));
  EXPECT_NEAR(0.0, f->getFluid_Temperature(), 1e-3);
  ASSERT_EQ(0, f->upd_PressEntro(2.0, s));
  EXPECT_DOUBLE_EQ(4.17, f->getFluid_Pressure());
  // A temperature input is not floored: −65 °C gives a pressure under 4.17 bar.
  ASSERT_EQ(0, f->upd_TempQ(-65.0, 1));
  EXPECT_LT(f->getFluid_Pressure(), 4.17);
}

TEST_F(FacadeTest, UpdatesFailWithoutALoadedRefrigerant) {
  auto f = facade();
  // With nothing loaded, the component count is −1, updates return 1 and getters give 0.
  EXPECT_EQ(-1, f->getFluid_ComposantNum());
  EXPECT_EQ(1, f->upd_PressTemp(2.0, 10.0));
  EXPECT_EQ(1, f->upd_TempQ(0.0, 0));
  EXPECT_DOUBLE_EQ(0.0, f->getFluid_Density());
  EXPECT_DOUBLE_EQ(0.0, f->getFluid_Viscosity());
  EXPECT_EQ("", f->refprop_version());
  ASSERT_EQ(1, load(*f, "R134a"));
  EXPECT_EQ(0, f->upd_TempQ(0.0, 0));
  // A failed load drops the R134a loaded before it: the name, critical values and all five updates
  // are reset.
  EXPECT_EQ(0, load(*f, "NOSUCHFLUID"));
  EXPECT_FALSE(f->isFluidLoaded());
  EXPECT_EQ("", f->get_fluideInUseName());
  EXPECT_DOUBLE_EQ(0.0, f->getFluid_TempCritical());
  for (int rc : {f->upd_PressTemp(2.0, 10.0), f->upd_PressQ(2.0, 1), f->upd_TempQ(0.0, 0),
                 f->upd_PressEntro(2.0, 1700.0), f->upd_PressEntha(2.0, 400000.0)})
    EXPECT_EQ(1, rc);
}

TEST_F(FacadeTest, UnusableInputsFailInsteadOfGivingNumbers) {
  auto f = facade();
  ASSERT_EQ(1, load(*f, "R134a"));
  const double nan = std::nan("");
  // NaN, negative pressure, and 150 °C (above R134a's critical temperature) each return 1 rather
  // than a state.
  for (int rc : {f->upd_PressTemp(nan, 10.0), f->upd_PressTemp(-1.0, 10.0), f->upd_PressQ(nan, 1),
                 f->upd_TempQ(nan, 0), f->upd_TempQ(150.0, 0) /* above Tc */,
                 f->upd_PressEntha(2.0, nan), f->upd_PressEntro(nan, 1700.0)})
    EXPECT_EQ(1, rc);
}

TEST_F(FacadeTest, VapourShare) {
  auto f = facade();
  // Each row is three enthalpies (liquid, vapour, actual) and the expected percentage.
  // (150−100)/(300−100) gives 25. Above the vapour value the share is not capped (350 gives 125),
  // below the liquid value it gives 0, and equal liquid and vapour values give 0 instead of a
  // division by zero.
  const double cases[][4] = {{100, 300, 150, 25}, {100, 300, 100, 0}, {100, 300, 350, 125},
                             {100, 300, 50, 0},   {100, 100, 150, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c[3], f->getFluid_gazPercentInLiquid(c[0], c[1], c[2]));
}

}  // namespace
