// The live energy view fed with ENERGIE bundles: inputs grouped by allocation into rows
// and sums, the COPs, the voltages, power factors and share markers, the four menus (the
// energies since midnight summed per group, no data since 1 January), and the exit tap.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EnerPowerCumuls.h"
#include "enerInfo_Display.h"
#include "support/orvqt_workdir.h"
#include "support/page_driving.h"
#include "support/text_fits.h"

namespace {

std::string energyLabel(const QWidget& page, const std::string& name) {
  auto* label = page.findChild<QLabel*>(QString::fromStdString(name));
  return label ? label->text().toStdString() : "<no " + name + ">";
}

bool energyShown(const QWidget& page, const std::string& name) {
  auto* w = page.findChild<QWidget*>(QString::fromStdString(name));
  return w && w->isVisible();
}

// One power input: allocation code and share, and its readings.
struct Input {
  int module, input, allocation, share;
  ener_block_t values;
};

ener_block_t power(float p, float s = 0.0f, float q = 0.0f) {
  ener_block_t b{};
  b.P_kW = p, b.S_kVA = s, b.Q_kVAR = q;
  return b;
}

class EnergyView : public testing::Test {
protected:
  EnergyView() {
    testApplication();
    std::memset(&config, 0, sizeof config);
    std::memset(&data, 0, sizeof data);
    // Every input not set up below lights something that is not shown; each has its
    // current transformers.
    for (auto& module : config.cfg)
      for (int c = 0; c < 3; ++c)
        module.module.affectation[c] = 7, module.affectationPercent[c] = 100;
    fitTransformers();
    page.reset(new enerInfo_Display(nullptr));
    page->resize(640, 480);
    page->show();
  }
  void plant(std::initializer_list<Input> inputs, float capacity) {
    for (const Input& in : inputs) {
      config.connectState[in.module] = 1;
      config.cfg[in.module].module.affectation[in.input] = static_cast<uint8_t>(in.allocation);
      config.cfg[in.module].affectationPercent[in.input] = in.share;
      data.module[in.module].block[in.input] = in.values;
    }
    page->Update_AllENER_Config(config);
    page->Update_AllENER_Datas(data, capacity);
  }
  void fitTransformers() {
    for (auto& module : config.cfg)
      for (int c = 0; c < 3; ++c) module.module.nombreTI[c] = 3, module.module.puissanceTI[c] = 100;
  }
  void chooseMenu(const char* name) {
    auto* button = page->findChild<QRadioButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, button->height() / 2));
  }
  energyORV_config_t config;
  energyORV_data_t data;
  std::unique_ptr<enerInfo_Display> page;
};

TEST_F(EnergyView, PowersGroupedWithCopsAndVoltages) {
  ener_block_t all = power(10.0f, 12.0f, 6.0f);
  all.V1 = 231.4f, all.V2 = 229.6f, all.V3 = 230.0f;
  plant({{0, 0, 1, 100, all}, {0, 1, 2, 100, power(2.0f)}, {0, 2, 3, 100, power(3.0f)}}, 30.0f);
  EXPECT_EQ(energyLabel(*page, "label_ACT_compCumul"), "10.0");
  EXPECT_EQ(energyLabel(*page, "label_APP_compCumul"), "12.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_VentCond"), "2.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_VentCondCumul"), "12.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_Pompe"), "3.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_PompeCumul"), "15.0");
  EXPECT_EQ(energyLabel(*page, "label_COPcomp"), "3.0");
  EXPECT_EQ(energyLabel(*page, "label_COPventCond"), "2.5");
  EXPECT_EQ(energyLabel(*page, "label_COPpompe"), "2.0");
  EXPECT_EQ(energyLabel(*page, "label_PuissangeFrigo"), "30.0");
  EXPECT_EQ(energyLabel(*page, "label_Tension_PH0"), "231");
  EXPECT_EQ(energyLabel(*page, "label_Tension_PH1"), "230");
  EXPECT_EQ(energyLabel(*page, "label_Tension_PH2"), "230");
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp1"), "0.0");  // no individual compressor
  EXPECT_EQ(energyLabel(*page, "label_Ventil_sharedPercent"), "");
  saveSettledScreen(*page, "enerInfo_Display-powers");

  // Without cooling capacity there is no COP: nothing, never a 0.0 that would read as a
  // plant making no cold for its power.
  page->Update_AllENER_Datas(data, 0.0f);
  EXPECT_EQ(energyLabel(*page, "label_COPcomp"), "");
  EXPECT_EQ(energyLabel(*page, "label_COPventCond"), "");
  EXPECT_EQ(energyLabel(*page, "label_COPpompe"), "");
  EXPECT_EQ(energyLabel(*page, "label_ACT_PompeCumul"), "15.0");
}

TEST_F(EnergyView, CompressorRowsAndTheirSums) {
  // Module 0: two individual compressors, then the input of all compressors, which takes
  // the place of what came before it; module 1: an individual compressor added after it,
  // one input not shown, and a parallel compressor, in the last "Cumul" (the whole plant)
  // only.
  plant({{0, 0, 0, 100, power(1.0f, 2.0f, 1.0f)},
         {0, 1, 0, 100, power(2.0f, 0.0f, 1.0f)},
         {0, 2, 1, 100, power(20.0f, 25.0f, 5.0f)},
         {1, 0, 0, 100, power(4.0f, 5.0f, 2.0f)},
         {1, 1, 5, 100, power(99.0f, 99.0f, 99.0f)},
         {1, 2, 8, 100, power(7.0f, 8.0f, 3.0f)}},
        48.0f);
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp1"), "1.0");
  EXPECT_EQ(energyLabel(*page, "label_COSphi_comp1"), "0.50");
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp2"), "2.0");
  EXPECT_EQ(energyLabel(*page, "label_COSphi_comp2"), "0.0");  // no apparent power
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp3"), "4.0");
  EXPECT_EQ(energyLabel(*page, "label_COSphi_comp3"), "0.80");
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp4"), "0.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_compCumul"), "24.0");
  EXPECT_EQ(energyLabel(*page, "label_APP_compCumul"), "30.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_CompP"), "7.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_VentCondCumul"), "24.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_PompeCumul"), "31.0");
  EXPECT_EQ(energyLabel(*page, "label_COPcomp"), "2.0");
  EXPECT_EQ(energyLabel(*page, "label_COPventCond"), "2.0");
  EXPECT_EQ(energyLabel(*page, "label_COPpompe"), "1.5");  // 48 / 31
  saveSettledScreen(*page, "enerInfo_Display-compressors");

  // Seven individual compressors: six rows, all with one decimal; the seventh counts in the
  // sums only. An absent module contributes nothing.
  std::memset(&config, 0, sizeof config);
  fitTransformers();
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 3; ++c) config.cfg[i].module.affectation[c] = 0;
  config.connectState[0] = config.connectState[1] = config.connectState[2] = 1;
  for (int k = 0; k < 9; ++k) data.module[k / 3].block[k % 3] = power(k < 7 ? 1.25f : 0.0f, 2.5f);
  config.connectState[2] = 0;
  data.module[2].block[0] = power(100.0f, 100.0f);
  page->Update_AllENER_Config(config);
  page->Update_AllENER_Datas(data, 0.0f);
  for (const char* row : {"comp1", "comp2", "comp3", "comp4", "comp5", "comp6"}) {
    const std::string name = row;
    EXPECT_EQ(energyLabel(*page, "label_ACT_" + name), "1.3") << row;
    EXPECT_EQ(energyLabel(*page, "label_APP_" + name), "2.5") << row;
    EXPECT_EQ(energyLabel(*page, "label_REA_" + name), "0.0") << row;
    EXPECT_EQ(energyLabel(*page, "label_COSphi_" + name), "0.50") << row;
  }
  EXPECT_EQ(energyLabel(*page, "label_ACT_compCumul"), "7.5");  // 6 x 1.25 (module 2 absent)
}

// 999 is the client's invalid reading (a value the module sent as no number, or every reading
// of a module lost or silent past its watchdog time): it shows the red fault mark, and so
// does every sum, power factor and COP it would enter: a sum without one of its terms would
// read as a smaller load.
TEST_F(EnergyView, ReadingsTheModuleCouldNotMeasureShowAsInvalid) {
  // Compressor 1 without power, compressor 2 measured, condenser fans measuring nothing.
  const float X = enermes::kInvalid;
  ener_block_t first = power(X, X, 1.0f);
  first.V1 = X, first.V2 = 230.0f, first.V3 = 231.0f;
  plant({{0, 0, 0, 100, first}, {0, 1, 0, 100, power(4.0f, 5.0f, 2.0f)},
         {0, 2, 2, 100, power(X, X, X)}, {1, 0, 3, 100, power(3.0f, 4.0f, 1.0f)}},
        30.0f);
  const std::string mark = "* * *";
  const std::pair<const char*, std::string> shownTexts[] = {
      {"label_ACT_comp1", mark},          {"label_APP_comp1", mark},
      {"label_REA_comp1", "1.0"},         {"label_COSphi_comp1", mark},
      {"label_ACT_comp2", "4.0"},         {"label_COSphi_comp2", "0.80"},
      {"label_ACT_compCumul", mark},      {"label_APP_compCumul", mark},
      {"label_REA_compCumul", "3.0"},     {"label_ACT_VentCond", mark},
      {"label_REA_VentCond", mark},       {"label_ACT_VentCondCumul", mark},
      {"label_REA_PompeCumul", mark},     {"label_ACT_Pompe", "3.0"},
      {"label_COPcomp", mark},            {"label_COPventCond", mark},
      {"label_COPpompe", mark},           {"label_Tension_PH0", mark},
      {"label_Tension_PH1", "230"},       {"label_PuissangeFrigo", "30.0"},
  };
  for (const auto& t : shownTexts) EXPECT_EQ(energyLabel(*page, t.first), t.second) << t.first;
  saveSettledScreen(*page, "enerInfo_Display-invalid");

  // A capacity that could not be computed is not known, nor is a COP formed from it.
  page->Update_AllENER_Datas(data, X);
  for (const char* name : {"label_PuissangeFrigo", "label_COPcomp", "label_COPventCond", "label_COPpompe"})
    EXPECT_EQ(energyLabel(*page, name), mark) << name;
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp2"), "4.0");
  saveSettledScreen(*page, "enerInfo_Display-capacity-unknown");

  // Every reading measured again: the numbers in the labels' own colours.
  data.module[0].block[0] = power(1.0f, 2.0f, 1.0f);
  data.module[0].block[2] = power(2.0f);
  page->Update_AllENER_Datas(data, 30.0f);
  EXPECT_EQ(energyLabel(*page, "label_ACT_compCumul"), "5.0");
  EXPECT_EQ(energyLabel(*page, "label_COPcomp"), "6.0");
  EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("label_COPcomp"))->styleSheet().toStdString(),
            "color: rgb(26, 0, 255);");
}

// A module of the plant is lost (its configuration held, its readings the marker) or awaited
// since the start (its configuration not held: its inputs may feed anything). Neither shows
// a 0.0 kW or a COS Phi 0.0 of its own: its rows, the rows it may take and every sum or COP
// it may enter are the fault mark; the modules that answer show their values.
TEST_F(EnergyView, ModulesLostOrAwaitedShowNoValue) {
  // Module 0: compressors 1 and 2, condenser fans, and the voltages; module 1: compressor 3,
  // pumps, lighting.
  ener_block_t first = power(4.0f, 5.0f, 2.0f);
  first.V1 = 230.0f, first.V2 = 231.0f, first.V3 = 229.0f;
  const Input inputs[] = {{0, 0, 0, 100, first},
                          {0, 1, 0, 100, power(3.0f, 5.0f, 1.0f)},
                          {0, 2, 2, 100, power(2.0f, 2.5f, 1.0f)},
                          {1, 0, 0, 100, power(6.0f, 7.5f, 3.0f)},
                          {1, 1, 3, 100, power(1.0f, 1.25f, 0.5f)}};
  const std::string X = "* * *";
  const char* const compressorRows[] = {"comp1", "comp2", "comp3", "comp4", "comp5", "comp6"};
  const char* const sums[] = {"label_ACT_compCumul",     "label_REA_compCumul",
                              "label_ACT_VentCondCumul", "label_APP_PompeCumul",
                              "label_COPcomp",           "label_COPventCond",
                              "label_COPpompe"};
  struct Plant {
    const char* name;
    uint8_t held[3];   // connect states of the configuration bundle (0: not held)
    uint8_t plant[3];  // the record's states
    std::vector<std::pair<std::string, std::string>> shown;
    unsigned unknownRows;  // bit r: compressor row r + 1 shown as the mark
    bool sumsKnown;
  };
  const Plant plants[] = {
      {"answering", {1, 1, 0}, {1, 1, 0},
       {{"label_ACT_comp1", "4.0"}, {"label_COSphi_comp2", "0.60"}, {"label_ACT_comp3", "6.0"},
        {"label_ACT_comp4", "0.0"}, {"label_ACT_compCumul", "13.0"}, {"label_ACT_VentCond", "2.0"},
        {"label_ACT_PompeCumul", "16.0"}, {"label_COPcomp", "3.0"}, {"label_COPventCond", "2.6"},
        {"label_Tension_PH0", "230"}, {"label_PuissangeFrigo", "39.0"}},
       0, true},
      {"module-0-awaited", {0, 1, 0}, {2, 1, 0},
       {{"label_Tension_PH0", X}, {"label_ACT_VentCond", X}, {"label_ACT_Pompe", X},
        {"label_ACT_CompP", X}, {"label_PuissangeFrigo", "39.0"}},
       0x3f, false},
      {"module-1-awaited", {1, 0, 0}, {1, 2, 0},
       {{"label_ACT_comp1", "4.0"}, {"label_APP_comp2", "5.0"}, {"label_COSphi_comp2", "0.60"},
        {"label_ACT_VentCond", X}, {"label_ACT_Pompe", X}, {"label_ACT_CompP", X},
        {"label_Tension_PH0", "230"}},
       0x3c, false},
      {"module-0-lost", {2, 1, 0}, {2, 1, 0},
       {{"label_ACT_comp3", "6.0"}, {"label_COSphi_comp3", "0.80"}, {"label_ACT_comp4", "0.0"},
        {"label_ACT_VentCond", X}, {"label_ACT_Pompe", "1.0"}, {"label_ACT_CompP", "0.0"},
        {"label_Tension_PH1", X}},
       0x03, false},
      {"module-1-lost", {1, 2, 0}, {1, 2, 0},
       {{"label_ACT_comp2", "3.0"}, {"label_ACT_comp3", X}, {"label_COSphi_comp3", X},
        {"label_ACT_comp4", "0.0"}, {"label_ACT_VentCond", "2.0"}, {"label_ACT_Pompe", X},
        {"label_ACT_CompP", "0.0"}, {"label_Tension_PH2", "229"}},
       0x04, false},
  };
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.name);
    page.reset(new enerInfo_Display(nullptr));
    page->resize(640, 480);
    page->show();
    std::memset(&data, 0, sizeof data);
    for (const Input& in : inputs) {
      config.cfg[in.module].module.affectation[in.input] = static_cast<uint8_t>(in.allocation);
      data.module[in.module].block[in.input] = in.values;
    }
    for (int i = 0; i < 3; ++i) {
      config.connectState[i] = p.held[i];
      // The client's copy of a module lost or not connected: every reading the marker.
      if (p.held[i] != 1 || p.plant[i] != 1) {
        float marks[sizeof(ener_toORV_data_t) / sizeof(float)];
        std::fill(std::begin(marks), std::end(marks), enermes::kInvalid);
        std::memcpy(&data.module[i], marks, sizeof marks);
      }
    }
    page->Update_AllENER_Config(config);
    page->Update_AllENER_Datas(data, 39.0f, p.plant);
    for (const auto& t : p.shown) EXPECT_EQ(energyLabel(*page, t.first), t.second) << t.first;
    for (int r = 0; r < 6; ++r)
      for (const char* column : {"label_ACT_", "label_APP_", "label_REA_", "label_COSphi_"}) {
        const std::string name = std::string(column) + compressorRows[r];
        EXPECT_EQ(energyLabel(*page, name) == X, ((p.unknownRows >> r) & 1) != 0)
            << name << " " << energyLabel(*page, name);
      }
    for (const char* name : sums)
      EXPECT_EQ(energyLabel(*page, name) == X, !p.sumsKnown)
          << name << " " << energyLabel(*page, name);
    saveSettledScreen(*page, std::string("enerInfo_Display-") + p.name);
  }
}

// An input configured without a current transformer measures nothing: an individual
// compressor's keeps its row, which shows no reading (not the 10.00, 5.00 or 999 the module
// sends for it), and no sum takes it.
TEST_F(EnergyView, AnInputWithoutATransformerShowsNoReading) {
  config.cfg[0].module.nombreTI[1] = 0;
  config.cfg[1].module.puissanceTI[0] = 0;
  plant({{0, 0, 0, 100, power(2.0f, 2.5f, 1.0f)},
         {0, 1, 0, 100, power(10.0f, 5.0f, enermes::kInvalid)},
         {0, 2, 0, 100, power(3.0f, 5.0f, 4.0f)},
         {1, 0, 2, 100, power(7.0f, 7.0f, 7.0f)},
         {1, 1, 2, 100, power(1.0f, 2.0f, 0.5f)}},
        30.0f);
  const std::pair<const char*, const char*> shownTexts[] = {
      {"label_ACT_comp1", "2.0"},      {"label_ACT_comp2", ""},        {"label_APP_comp2", ""},
      {"label_REA_comp2", ""},         {"label_COSphi_comp2", ""},     {"label_ACT_comp3", "3.0"},
      {"label_ACT_compCumul", "5.0"},  {"label_REA_compCumul", "5.0"}, {"label_ACT_VentCond", "1.0"},
      {"label_ACT_VentCondCumul", "6.0"}, {"label_COPcomp", "6.0"},
  };
  for (const auto& t : shownTexts) EXPECT_EQ(energyLabel(*page, t.first), t.second) << t.first;
  saveSettledScreen(*page, "enerInfo_Display-input-without-transformer");
}

TEST_F(EnergyView, ShareMarkers) {
  plant({{0, 0, 2, 100, power(1.0f)}, {0, 1, 3, 100, power(1.0f)}}, 0.0f);
  EXPECT_EQ(energyLabel(*page, "label_Ventil_sharedPercent"), "");
  EXPECT_EQ(energyLabel(*page, "label_Pompe_sharedPercent"), "");
  plant({{0, 0, 2, 50, power(1.0f)}, {1, 2, 3, 99, power(1.0f)}}, 0.0f);
  EXPECT_EQ(energyLabel(*page, "label_Ventil_sharedPercent"), "%");
  EXPECT_EQ(energyLabel(*page, "label_Pompe_sharedPercent"), "%");
  // Values are shown unscaled.
  EXPECT_EQ(energyLabel(*page, "label_ACT_VentCond"), "1.0");
}

TEST_F(EnergyView, Menus) {
  auto currents = [](float e, float i1, float i2, float i3) {
    ener_block_t b = power(1.0f, 1.0f);
    b.E_kWh = e, b.I1 = i1, b.I2 = i2, b.I3 = i3;
    return b;
  };
  plant({{0, 0, 2, 100, currents(4.0f, 1.0f, 2.0f, 3.0f)},
         {0, 1, 2, 100, currents(6.0f, 1.5f, 2.5f, 3.5f)},
         {1, 0, 0, 100, currents(1.0f, 10.0f, 11.0f, 12.0f)},
         {1, 1, 0, 100, currents(2.0f, 20.0f, 21.0f, 22.0f)}},
        30.0f);
  const char* const hiddenInCurrents[] = {"label_CosPhi_title", "label_COP_title", "label_COSphi_comp1",
                                          "label_COSphi_comp6", "label_COPcomp",
                                          "label_COPventCond",  "label_COPpompe"};

  chooseMenu("menuIntensite");
  EXPECT_EQ(energyLabel(*page, "label_U1"), "Phase1(A)");
  EXPECT_EQ(energyLabel(*page, "label_U2"), "Phase2(A)");
  EXPECT_EQ(energyLabel(*page, "label_U3"), "Phase3(A)");
  for (const char* name : hiddenInCurrents) EXPECT_FALSE(energyShown(*page, name)) << name;
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp2"), "20.0");
  EXPECT_EQ(energyLabel(*page, "label_REA_compCumul"), "34.0");
  EXPECT_EQ(energyLabel(*page, "label_APP_VentCond"), "4.5");
  EXPECT_EQ(energyLabel(*page, "label_REA_VentCondCumul"), "40.5");
  saveSettledScreen(*page, "enerInfo_Display-currents");
  // The chosen menu again changes nothing.
  page->Update_AllENER_Datas(data, 30.0f);
  chooseMenu("menuIntensite");
  EXPECT_EQ(energyLabel(*page, "label_U1"), "Phase1(A)");
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp2"), "20.0");

  chooseMenu("menuKWHminuit");
  EXPECT_EQ(energyLabel(*page, "label_U1"), "kW/h");
  EXPECT_EQ(energyLabel(*page, "label_U3"), "kW/h");
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp1"), "1.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_comp2"), "2.0");
  // An input's energy is one figure: the other two columns carry none, not a 0.0.
  EXPECT_EQ(energyLabel(*page, "label_APP_comp2"), "");
  EXPECT_EQ(energyLabel(*page, "label_REA_compCumul"), "");
  EXPECT_EQ(energyLabel(*page, "label_ACT_compCumul"), "3.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_VentCond"), "10.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_VentCondCumul"), "13.0");
  EXPECT_EQ(energyLabel(*page, "label_ACT_PompeCumul"), "13.0");
  saveSettledScreen(*page, "enerInfo_Display-energy-today");
  // Module 1 gone from the bus (its readings the marker): its compressors' energies and the
  // sums they enter show the fault mark, their other columns nothing.
  const energyORV_data_t measured = data;
  std::fill(std::begin(data.module[1].block), std::end(data.module[1].block),
            power(enermes::kInvalid, enermes::kInvalid, enermes::kInvalid));
  for (ener_block_t& block : data.module[1].block) block.E_kWh = enermes::kInvalid;
  page->Update_AllENER_Datas(data, 30.0f);
  for (const char* name : {"label_ACT_comp1", "label_ACT_comp2", "label_ACT_compCumul",
                           "label_ACT_VentCondCumul", "label_ACT_PompeCumul"})
    EXPECT_EQ(energyLabel(*page, name), "* * *") << name;
  for (const char* name : {"label_APP_comp1", "label_REA_comp2", "label_APP_compCumul",
                           "label_REA_PompeCumul"})
    EXPECT_EQ(energyLabel(*page, name), "") << name;
  EXPECT_EQ(energyLabel(*page, "label_ACT_VentCond"), "10.0");
  saveSettledScreen(*page, "enerInfo_Display-energy-today-module-gone");
  data = measured;
  // Module 0 awaited since the start (its configuration not held): the compressor rows it
  // may take are not known, in the one column of that menu too.
  energyORV_config_t awaited = config;
  awaited.connectState[0] = 0;
  page->Update_AllENER_Config(awaited);
  const uint8_t awaitedStates[3] = {2, 1, 0};
  page->Update_AllENER_Datas(data, 30.0f, awaitedStates);
  for (const char* name : {"label_ACT_comp1", "label_ACT_comp6", "label_ACT_compCumul"})
    EXPECT_EQ(energyLabel(*page, name), "* * *") << name;
  for (const char* name : {"label_APP_comp1", "label_REA_comp6", "label_APP_compCumul"})
    EXPECT_EQ(energyLabel(*page, name), "") << name;
  page->Update_AllENER_Config(config);
  page->Update_AllENER_Datas(data, 30.0f);

  chooseMenu("menuKWHjanvier");
  for (const char* name :
       {"label_ACT_comp1", "label_REA_comp6", "label_ACT_compCumul", "label_APP_VentCond",
        "label_REA_VentCondCumul", "label_ACT_Pompe", "label_ACT_CompP", "label_APP_PompeCumul"})
    EXPECT_EQ(energyLabel(*page, name), "---") << name;
  EXPECT_EQ(energyLabel(*page, "label_PuissangeFrigo"), "30.0");
  saveSettledScreen(*page, "enerInfo_Display-energy-year");

  chooseMenu("menuPuissance");
  EXPECT_EQ(energyLabel(*page, "label_U1"), "Active(kW)");
  EXPECT_EQ(energyLabel(*page, "label_U2"), "Apparente(kVA)");
  EXPECT_EQ(energyLabel(*page, "label_U3"), "Reactive(kVAR)");
  for (const char* name : hiddenInCurrents) EXPECT_TRUE(energyShown(*page, name)) << name;
  EXPECT_EQ(energyLabel(*page, "label_ACT_compCumul"), "2.0");
}

// The COPs of the "Cumul" rows stand in a column of their own, headed "COP", right of the
// power factors' "COS Phi": a COP of 2.7 never reads as a power factor. Every heading and
// value reads whole in each language of the panel.
TEST_F(EnergyView, TheCopsHaveAColumnOfTheirOwn) {
  ener_block_t first = power(12.5f, 15.0f, 7.5f);
  first.V1 = first.V2 = first.V3 = 231.0f;
  plant({{0, 0, 0, 100, first}, {0, 1, 0, 100, power(10.0f, 12.5f, 6.0f)},
         {0, 2, 2, 100, power(2.5f, 3.0f, 1.5f)}, {1, 0, 3, 100, power(1.5f, 2.0f, 1.0f)},
         {1, 1, 8, 100, power(3.5f, 4.0f, 2.0f)}},
        80.3f);
  for (const char* code : kPanelLanguages) {
    SCOPED_TRACE(code);
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    enerInfo_Display view(nullptr);
    view.resize(640, 480);
    view.show();
    view.Update_AllENER_Config(config);
    view.Update_AllENER_Datas(data, 80.3f);
    QCoreApplication::processEvents();  // the grid laid out again for the values
    auto* copTitle = view.findChild<QLabel*>(QStringLiteral("label_COP_title"));
    auto* cosPhiTitle = view.findChild<QLabel*>(QStringLiteral("label_CosPhi_title"));
    ASSERT_NE(copTitle, nullptr);
    EXPECT_EQ(copTitle->text(), QCoreApplication::translate("enerInfo_Display", "COP"));
    EXPECT_FALSE(copTitle->text().isEmpty());
    auto right = [&view](QWidget* w) { return w->mapTo(&view, QPoint(w->width(), 0)).x(); };
    auto left = [&view](QWidget* w) { return w->mapTo(&view, QPoint(0, 0)).x(); };
    for (const char* name : {"label_COPcomp", "label_COPventCond", "label_COPpompe"}) {
      auto* cop = view.findChild<QLabel*>(QString::fromLatin1(name));
      EXPECT_EQ(right(cop), right(copTitle)) << name;
      EXPECT_GE(left(cop), right(cosPhiTitle)) << name;
      EXPECT_EQ(cop->text().toStdString(), name == std::string("label_COPcomp")        ? "3.6"
                                           : name == std::string("label_COPventCond") ? "3.2"
                                                                                       : "2.7")
          << name;
    }
    std::string cut;
    for (const QString& line : QString::fromStdString(cutLabels(&view)).split('\n'))
      if (!line.isEmpty() && !line.endsWith(QLatin1String("under exitButton")))
        cut += line.toStdString() + "\n";
    EXPECT_EQ(cut, "");
    const std::string lang = code;
    if (lang == "fr" || lang == "de" || lang == "hu" || lang == "ru")
      saveSettledScreen(view, "enerInfo_Display-cop-column-" + lang);
  }
}

// Shown, the page has no value until the next data bundle: never the form's 0 as a reading.
TEST_F(EnergyView, ShowBlanksAndExitTap) {
  const char* const values[] = {"label_ACT_comp1", "label_COSphi_comp1", "label_ACT_VentCond",
                                "label_REA_PompeCumul", "label_COPcomp", "label_PuissangeFrigo",
                                "label_Tension_PH0"};
  for (const char* name : values) EXPECT_EQ(energyLabel(*page, name), "") << name;
  saveSettledScreen(*page, "enerInfo_Display-before-data");
  plant({{0, 0, 2, 100, power(2.0f)}}, 30.0f);
  EXPECT_EQ(energyLabel(*page, "label_ACT_VentCond"), "2.0");
  EXPECT_TRUE(page->pageShown);
  page->hide();
  EXPECT_FALSE(page->pageShown);
  page->show();
  EXPECT_TRUE(page->pageShown);
  for (const char* name : values) EXPECT_EQ(energyLabel(*page, name), "") << name;

  QSignalSpy exits(page.get(), &enerInfo_Display::OnENERinfoExit);
  tapAt(*page, QPoint(320, 30));  // the menu row is not the exit
  EXPECT_EQ(exits.count(), 0);
  tapAt(*page, QPoint(320, 300));
  EXPECT_EQ(exits.count(), 1);
}

}  // namespace
