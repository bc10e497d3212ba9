// The COP view fed with measurement records: the BP pressure with and without ENERGIE
// module 0, the glide, the HP gas column in transcritical CO2, the powers and the three
// COPs with the pumps' title, the compressor count, and a record that names an ENERGIE
// module while the centre has no ENERGIE client.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../bus/support/module_bench.h"
#include "EnerModul.h"
#include "ModulsCenter.h"
#include "cp_InfoDisplay.h"
#include "enerInfo_Display.h"
#include "orv_classPtr.h"
#include "support/orvqt_workdir.h"
#include "support/page_driving.h"

namespace {

std::string infoLabel(const QWidget& page, const char* name) {
  auto* label = page.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text().toStdString() : std::string("<no ") + name + ">";
}

// A plant at 15 bar HP and 3 bar BP, running, whose HP gas is at 45.0 degC over a liquid
// at 40.75 degC.
struct_mesure plantRecord() {
  struct_mesure m;
  std::memset(&m, 0, sizeof m);
  m.modules.value[modval::HP] = 15.0f;
  m.modules.value[modval::BP] = 3.0f;
  m.fluid[1].val[0] = 45.0f;    // 593 HP gas temperature
  m.fluid[0].val[0] = 40.75f;   // 578 HP liquid temperature
  m.fluid[1].val[1] = 0.0712f;  // 594 HP gas density
  m.plantRunning = 1;
  return m;
}

class CopView : public testing::Test {
protected:
  CopView() {
    testApplication();
    page.reset(new cp_InfoDisplay(nullptr));
    page->resize(640, 480);
    page->show();
  }
  std::unique_ptr<cp_InfoDisplay> page;
};

TEST_F(CopView, WithoutEnergieModule0) {
  page->onSet_FluidName("R404A", 0);
  struct_mesure m = plantRecord();
  page->UpdateMesureValues(m);
  EXPECT_EQ(infoLabel(*page, "label_fluide_name"), "R404A\n ");
  EXPECT_EQ(infoLabel(*page, "label_pressionHPL"), "15.0");
  EXPECT_EQ(infoLabel(*page, "label_pressionBPG"), "2.0");  // absolute, shown as gauge
  EXPECT_EQ(infoLabel(*page, "label_glissement"), "4.25 K");
  EXPECT_EQ(infoLabel(*page, "titre_glissement"), "Glide");
  EXPECT_EQ(infoLabel(*page, "label_pressionHPG"), "15.0");
  EXPECT_EQ(infoLabel(*page, "label_tempFluideHPG"), "45.0");
  // No power is measured: the compressors' total is not known (0.0 kW would read as a
  // stopped plant), nor are the COPs or the running compressors, whatever the plant-running
  // flag says.
  for (const char* name :
       {"label_puissanceAbsorbComp", "label_puissanceAbsorbVentil", "label_puissanceAbsorbPompes",
        "label_COP_comps", "label_COP_ventil", "label_COP_pompes", "label_numCompresseur"})
    EXPECT_EQ(infoLabel(*page, name), "* * *") << name;
  saveSettledScreen(*page, "cp_InfoDisplay-without-energie");

  // Glide is never negative.
  m.fluid[1].val[0] = 40.0f;
  m.plantRunning = 0;
  page->UpdateMesureValues(m);
  EXPECT_EQ(infoLabel(*page, "label_glissement"), "0.75 K");
  EXPECT_EQ(infoLabel(*page, "label_numCompresseur"), "* * *");
  EXPECT_EQ(infoLabel(*page, "label_Ventil_SharedPercent"), "");
  EXPECT_EQ(infoLabel(*page, "label_Pompe_SharedPercent"), "");
}

TEST_F(CopView, TranscriticalCo2) {
  // Lower case is another refrigerant name.
  page->onSet_FluidName("co2", 1);
  EXPECT_EQ(infoLabel(*page, "titre_glissement"), "Glide");
  // CO2 under either of its names.
  for (const char* fluid : {"CO2", "R744"}) {
    SCOPED_TRACE(fluid);
    page->onSet_FluidName("R404A", 0);
    page->onSet_FluidName(QLatin1String(fluid), 1);
    struct_mesure m = plantRecord();
    page->UpdateMesureValues(m);
    for (const char* name : {"label_COP_comps", "label_COP_ventil", "label_COP_pompes"})
      EXPECT_EQ(infoLabel(*page, name), "* * *") << name;
    for (const char* name : {"label_temperatureHPG", "label_pressionHPG", "label_glissement",
                             "label_tempFluideHPG", "titre_glissement"})
      EXPECT_EQ(infoLabel(*page, name), "") << name;
    EXPECT_EQ(infoLabel(*page, "label_densiteHPG"), "0.0712");
    saveSettledScreen(*page, std::string("cp_InfoDisplay-transcritical-") + fluid);
  }
}

TEST_F(CopView, PowersAndCopsWithEnergieModule0) {
  page->onSet_FluidName("R404A", 0);
  struct_mesure m = plantRecord();
  m.modules.stateEner[0] = 1;
  m.refrigerationCapacity = 30.0f;
  m.cumuls.puissTotalComp = 10.0f;
  m.cumuls.puissVentilCond = 2.0f;
  m.cumuls.puissPompes = 3.0f;
  m.cumuls.puissCompP = 0.0f;
  page->UpdateMesureValues(m);
  EXPECT_EQ(infoLabel(*page, "label_pressionBPG"), "3.0");  // gauge from the module
  // Each line's COP counts the powers of the lines above it: 30 / 10, 30 / 12, 30 / 15.
  EXPECT_EQ(infoLabel(*page, "label_COP_comps"), "3.0");
  EXPECT_EQ(infoLabel(*page, "label_COP_ventil"), "2.5");
  EXPECT_EQ(infoLabel(*page, "label_COP_pompes"), "2.0");
  EXPECT_EQ(infoLabel(*page, "titre_9"), "kw pour les pompes ");
  EXPECT_EQ(infoLabel(*page, "label_puissanceAbsorbComp"), "10.0");
  // No ENERGIE client in the registry: nothing counts the running compressors.
  EXPECT_EQ(infoLabel(*page, "label_numCompresseur"), "* * *");
  saveSettledScreen(*page, "cp_InfoDisplay-energie-powers");

  // The last line is the pumps' and parallel compressors' power, as its title names them,
  // and its COP the whole plant's.
  struct Case {
    float pf, pp, ppar;
    const char* fans;
    const char* pumps;
    const char* lastPower;
    const char* title;
  } cases[] = {
      {2.0f, 0.0f, 5.0f, "2.5", "1.8", "5.0", "kw compresseurs paralleles"},
      {2.0f, 1.0f, 5.0f, "2.5", "1.7", "6.0", "kw pour les pompes compresseurs paralleles"},
      // No fans, pumps or parallel compressors measured: every line gives the compressors'
      // COP, never a 0.0; the title keeps its last text.
      {0.0f, 0.0f, 0.0f, "3.0", "3.0", "0.0", "kw pour les pompes compresseurs paralleles"},
  };
  for (const Case& c : cases) {
    m.cumuls.puissVentilCond = c.pf;
    m.cumuls.puissPompes = c.pp;
    m.cumuls.puissCompP = c.ppar;
    page->UpdateMesureValues(m);
    EXPECT_EQ(infoLabel(*page, "label_COP_comps"), "3.0") << c.title;
    EXPECT_EQ(infoLabel(*page, "label_COP_ventil"), c.fans) << c.title;
    EXPECT_EQ(infoLabel(*page, "label_COP_pompes"), c.pumps) << c.title;
    EXPECT_EQ(infoLabel(*page, "label_puissanceAbsorbPompes"), c.lastPower) << c.title;
    EXPECT_EQ(infoLabel(*page, "titre_9"), c.title);
  }

  // A capacity, mass flow or power that could not be measured or computed (the marker) is
  // no value, nor is a COP formed from it, nor the capacity and mass flow computed from the
  // compressors' power; a COP that does not need it stays.
  const float x = 999.0f;
  const struct {
    const char* what;
    float capacity, pc, pf, pp;
    std::vector<std::pair<const char*, const char*>> labels;
  } unknown[] = {
      {"compressor power", 30.0f, x, 2.0f, 3.0f,
       {{"label_puissanceAbsorbComp", "* * *"}, {"label_COP_comps", "* * *"},
        {"label_COP_ventil", "* * *"}, {"label_COP_pompes", "* * *"},
        {"label_puissanceFrigo", "* * *"}, {"label_debitMasse", "* * *"},
        {"label_numCompresseur", "* * *"}}},
      {"pumps power", 30.0f, 10.0f, 2.0f, x,
       {{"label_puissanceAbsorbPompes", "* * *"}, {"label_COP_comps", "3.0"},
        {"label_COP_ventil", "2.5"}, {"label_COP_pompes", "* * *"}, {"label_debitMasse", "0.20"}}},
      {"capacity", x, 10.0f, 2.0f, 3.0f,
       {{"label_puissanceFrigo", "* * *"}, {"label_COP_comps", "* * *"}, {"label_COP_ventil", "* * *"},
        {"label_COP_pompes", "* * *"}, {"label_puissanceAbsorbComp", "10.0"},
        {"label_debitMasse", "* * *"}, {"label_numCompresseur", "* * *"}}},
  };
  m.cumuls.puissCompP = 0.0f;
  for (const auto& c : unknown) {
    SCOPED_TRACE(c.what);
    m.refrigerationCapacity = c.capacity;
    m.massFlow = c.capacity == x ? x : 0.2f;
    m.cumuls.puissTotalComp = c.pc;
    m.cumuls.puissVentilCond = c.pf;
    m.cumuls.puissPompes = c.pp;
    page->UpdateMesureValues(m);
    for (const auto& l : c.labels) EXPECT_EQ(infoLabel(*page, l.first), l.second) << l.first;
  }
  saveSettledScreen(*page, "cp_InfoDisplay-capacity-unknown");
  m.refrigerationCapacity = 30.0f;
  m.massFlow = 0.2f;
  m.cumuls.puissTotalComp = 10.0f;

  // A lost module 0 measures nothing: its powers and their COPs are not known (its
  // readings are the record's business, see below).
  m.modules.stateEner[0] = 2;
  page->UpdateMesureValues(m);
  EXPECT_EQ(infoLabel(*page, "label_pressionBPG"), "3.0");
  EXPECT_EQ(infoLabel(*page, "label_puissanceAbsorbComp"), "* * *");
  EXPECT_EQ(infoLabel(*page, "label_COP_comps"), "* * *");
}

// The COP view and the energy view given the same readings (the energy view the modules'
// bundle, the COP view the record whose power sums the ENERGIE client makes of it) show the
// same three COPs, each line counting the powers of the lines above it: the fault mark where
// a power one needs is not measured, nothing when no power is drawn, never a 0.0.
TEST_F(CopView, TheEnergyViewShowsTheSameCops) {
  struct Input {
    int module, input, allocation;
    float power;
  };
  const float X = enermes::kInvalid;
  const struct {
    const char* what;
    float capacity;
    std::vector<Input> inputs;  // every other input lights the shop: shown nowhere
    const char* cops[3];
  } plants[] = {
      {"compressors-alone", 60.6f, {{0, 0, 0, 10.0f}, {0, 1, 0, 7.5f}, {0, 2, 0, 5.0f}},
       {"2.7", "2.7", "2.7"}},
      {"whole-plant", 30.0f,
       {{0, 0, 1, 10.0f}, {0, 1, 2, 2.0f}, {0, 2, 3, 3.0f}, {1, 0, 8, 5.0f}},
       {"3.0", "2.5", "1.5"}},
      {"fans-not-measured", 30.0f, {{0, 0, 1, 10.0f}, {0, 1, 2, X}, {0, 2, 3, 3.0f}},
       {"3.0", "* * *", "* * *"}},
      {"stopped", 0.0f, {{0, 0, 0, 0.0f}, {0, 1, 0, 0.0f}, {0, 2, 2, 0.0f}}, {"", "", ""}},
  };
  enerInfo_Display energyView(nullptr);
  energyView.resize(640, 480);
  energyView.show();
  page->onSet_FluidName("R404A", 0);
  for (const auto& plant : plants) {
    SCOPED_TRACE(plant.what);
    energyORV_config_t config;
    energyORV_data_t data;
    std::memset(&config, 0, sizeof config);
    std::memset(&data, 0, sizeof data);
    for (int i = 0; i < 2; ++i) {
      config.connectState[i] = 1;
      for (int c = 0; c < 3; ++c) {
        config.cfg[i].module.affectation[c] = 7;
        config.cfg[i].affectationPercent[c] = 100;
        config.cfg[i].module.nombreTI[c] = 3;
        config.cfg[i].module.puissanceTI[c] = 100;
      }
    }
    for (const Input& in : plant.inputs) {
      config.cfg[in.module].module.affectation[in.input] = static_cast<uint8_t>(in.allocation);
      data.module[in.module].block[in.input].P_kW = in.power;
    }
    energyView.Update_AllENER_Config(config);
    energyView.Update_AllENER_Datas(data, plant.capacity);

    std::vector<EnerBlockReading> blocks;
    for (int i = 0; i < 2; ++i) {
      float values[enermes::kCount];
      std::memcpy(values, &data.module[i], sizeof values);
      enerModuleBlocks(config.cfg[i], values, &blocks);
    }
    struct_cumul_puissanse cumuls;
    std::memset(&cumuls, 0, sizeof cumuls);
    computePowerCumuls(blocks, &cumuls);
    struct_mesure m = plantRecord();
    m.modules.stateEner[0] = m.modules.stateEner[1] = 1;
    m.refrigerationCapacity = plant.capacity;
    m.cumuls = cumuls;
    page->UpdateMesureValues(m);

    const char* const copLines[] = {"label_COP_comps", "label_COP_ventil", "label_COP_pompes"};
    const char* const cumulRows[] = {"label_COPcomp", "label_COPventCond", "label_COPpompe"};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(infoLabel(*page, copLines[k]), plant.cops[k]) << copLines[k];
      EXPECT_EQ(infoLabel(energyView, cumulRows[k]), plant.cops[k]) << cumulRows[k];
    }
    if (plant.what == std::string("compressors-alone")) {
      saveSettledScreen(*page, "cp_InfoDisplay-cops-compressors-alone");
      saveSettledScreen(energyView, "enerInfo_Display-cops-compressors-alone");
    }
  }
}

// Each density shows with the decimals its size needs, three significant digits: the
// suction gas's 0.0189 kg/dm3 reads as such beside its 53.0 dm3/kg, never 0.0.
TEST_F(CopView, DensitiesWithTheDecimalsTheirSizeNeeds) {
  page->onSet_FluidName("R404A", 0);
  const struct {
    float liquid, suction;
    const char* liquidText;
    const char* suctionText;
  } cases[] = {
      {0.9512f, 0.00412f, "0.951", "0.0041"},
      {12.34f, 0.25f, "12.3", "0.250"},
      {1.0846f, 0.0189f, "1.08", "0.0189"},  // the last: the picture's
  };
  for (const auto& c : cases) {
    struct_mesure m = plantRecord();
    m.modules.value[modval::TempSOR] = 29.0f;
    m.modules.value[modval::TempASP] = -5.0f;
    m.fluid[0].val[8] = c.liquid;   // 586 HP liquid density
    m.fluid[2].val[8] = c.suction;  // 616 BP gas density
    m.fluid[2].val[9] = 53.0f;      // 617 BP gas specific volume
    page->UpdateMesureValues(m);
    EXPECT_EQ(infoLabel(*page, "label_densiteHPL"), c.liquidText);
    EXPECT_EQ(infoLabel(*page, "label_densiteBPG"), c.suctionText);
    EXPECT_EQ(infoLabel(*page, "label_volMassiqueBPG"), "53.0");
  }
  saveSettledScreen(*page, "cp_InfoDisplay-densities");
}

// The readings a module no longer gives are the marker with their fault flag; the states and
// cycle values the pass computed from them before stay in the record, and show as the fault
// mark: the measurement card lost takes the HP columns and the cycle, ENERGIE module 0 lost
// the BP column, the cycle and the powers. Every other value still shows its number.
TEST_F(CopView, ReadingsGoneTakeTheValuesBuiltFromThem) {
  page->onSet_FluidName("R404A", 0);
  auto column = [](const char* state) {
    std::vector<std::string> names;
    for (const char* row : {"label_pression", "label_temperature", "label_tempFluide",
                            "label_densite", "label_volMassique", "label_vitesseSon",
                            "label_concentLiquide", "label_entropy", "label_enthalpie"})
      names.push_back(std::string(row) + state);
    return names;
  };
  const std::vector<std::string> cycle = {
      "label_temp_refoulement_isent", "label_temp_refoulement_calc", "label_diffEnthalpie",
      "label_debitMasse", "label_puissanceFrigo", "label_COP_comps", "label_COP_ventil",
      "label_COP_pompes"};
  const std::vector<std::string> powers = {"label_puissanceAbsorbComp",
                                           "label_puissanceAbsorbVentil",
                                           "label_puissanceAbsorbPompes"};
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  std::vector<std::string> hpGas = column("HPG");
  hpGas.push_back("label_glissement");
  const std::vector<std::string> watched =
      join({column("HPL"), hpGas, column("BPG"), cycle, powers, {"label_temp_refoulement_mes"}});

  const struct {
    const char* what;
    std::vector<int> gone;  // readings (modval)
    int card, energie0;     // connect states
    std::vector<std::string> marked;
    const char* picture;
  } cases[] = {
      {"every module answering", {}, 1, 1, {}, nullptr},
      {"card lost", {modval::HP, modval::TempSOR, modval::TempENT, modval::TempEXT}, 2, 1,
       join({column("HPL"), hpGas, cycle}), "cp_InfoDisplay-card-lost"},
      {"ENERGIE module 0 lost", {modval::BP, modval::TempASP}, 1, 2,
       join({column("BPG"), cycle, powers}), "cp_InfoDisplay-energie0-lost"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    struct_mesure m = plantRecord();
    m.modules.stateMesV2 = static_cast<uint8_t>(c.card);
    m.modules.stateEner[0] = static_cast<uint8_t>(c.energie0);
    m.refrigerationCapacity = 30.0f;
    m.massFlow = 0.2f;
    m.cumuls.puissTotalComp = 10.0f;
    m.cumuls.puissVentilCond = 2.0f;
    m.cumuls.puissPompes = 3.0f;
    for (int k : c.gone) {
      m.modules.value[k] = 999.0f;
      m.modules.sensorFault[k] = 1;
    }
    page->UpdateMesureValues(m);
    for (const std::string& name : watched) {
      const bool marked = std::find(c.marked.begin(), c.marked.end(), name) != c.marked.end();
      EXPECT_EQ(infoLabel(*page, name.c_str()) == "* * *", marked)
          << name << " shows " << infoLabel(*page, name.c_str());
    }
    if (c.picture) saveSettledScreen(*page, c.picture);
  }
}

// The compressor count is the number of inputs allocated to one compressor that measure
// a power, as the ENERGIE client last read them on the bus; with module 0 lost it is not
// known, whatever the plant-running flag kept from before says.
TEST_F(CopView, CompressorCountFromTheEnergieModules) {
  CentreBench bench(
      "module 6 energie\nset 6 config affectation 0,0,7\nset 6 b0_P 5.0\n"
      "set 6 b1_P 0\nmodule 7 energie\nset 7 config affectation 7,7,7\n" +
          garbledModules({0, 1, 5, 8}),
      "[General]\n[Module_Energie_0]\nz6_ENER_puissance_affectation_BP0=0\n"
      "z6_ENER_puissance_affectation_BP1=0\nz6_ENER_puissance_affectation_BP2=7\n"
      "[Module_Energie_1]\nz7_ENER_puissance_affectation_BP0=7\n"
      "z7_ENER_puissance_affectation_BP1=7\nz7_ENER_puissance_affectation_BP2=7\n");
  ASSERT_EQ(bench.detect(), 2);
  bench.centre->sendTo_AllModuls();
  page->onSet_FluidName("R404A", 0);
  struct_mesure m = plantRecord();
  m.modules.stateEner[0] = 1;
  page->UpdateMesureValues(m);
  EXPECT_EQ(infoLabel(*page, "label_numCompresseur"), "1");

  bench.sim->command("fault 6 crc");
  bench.advanceClock(EnerModul::kWatchdogSeconds + 1);
  bench.centre->sendTo_AllModuls();
  ASSERT_EQ(bench.record().stateEner[0], 2);
  m.modules.stateEner[0] = 2;
  m.cumuls.puissTotalComp = 999.0f;
  ASSERT_EQ(m.plantRunning, 1);
  page->UpdateMesureValues(m);
  for (const char* name : {"label_numCompresseur", "label_puissanceAbsorbComp", "label_COP_comps"})
    EXPECT_EQ(infoLabel(*page, name), "* * *") << name;
  saveSettledScreen(*page, "cp_InfoDisplay-energie0-lost-count");
}

// The record names ENERGIE module 1 while start-up found no ENERGIE module: no client to
// ask, so its probes count as not enabled.
TEST_F(CopView, RecordWithModulesButNoEnergieClient) {
  TestSandbox box;
  ModulsCenter centre;
  Singleton<orv_classPtr>::ptr()->modules = &centre;
  ASSERT_EQ(centre.ener_ptr(), nullptr);
  page->onSet_FluidName("R404A", 0);
  struct_mesure m = plantRecord();
  m.modules.stateEner[0] = 1;
  m.modules.stateEner[1] = 1;
  m.modules.value[modval::TempREF] = 80.0f;
  m.modules.value[modval::PressionEner1] = 16.0f;
  page->UpdateMesureValues(m);
  EXPECT_EQ(infoLabel(*page, "label_tempFluideHPG"), "45.0");
  EXPECT_EQ(infoLabel(*page, "label_pressionHPG"), "15.0");
  EXPECT_EQ(infoLabel(*page, "label_temp_refoulement_mes"), "80.0");
  EXPECT_EQ(infoLabel(*page, "label_numCompresseur"), "* * *");
  Singleton<orv_classPtr>::ptr()->modules = nullptr;
}

// Until the first record after it opens, and after a language change, the page shows no
// value: never the form's 0 as a reading.
TEST_F(CopView, NoValueBeforeTheFirstRecord) {
  page->onSet_FluidName("R404A", 0);
  const char* const values[] = {"label_pressionHPL", "label_temperatureBPG", "label_densiteHPG",
                                "label_glissement", "label_debitMasse", "label_puissanceFrigo",
                                "label_puissanceAbsorbComp", "label_numCompresseur",
                                "label_COP_comps", "label_COP_pompes"};
  for (const char* name : values) EXPECT_EQ(infoLabel(*page, name), "") << name;
  saveSettledScreen(*page, "cp_InfoDisplay-before-data");

  struct_mesure m = plantRecord();
  page->UpdateMesureValues(m);
  ASSERT_EQ(infoLabel(*page, "label_pressionHPL"), "15.0");
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(page.get(), &change);
  EXPECT_EQ(infoLabel(*page, "label_pressionHPL"), "15.0") << "the value shown stays";
}

TEST_F(CopView, ShownFlagAndExit) {
  EXPECT_TRUE(page->pageShown);
  page->hide();
  EXPECT_FALSE(page->pageShown);
  page->show();
  QSignalSpy exits(page.get(), &cp_InfoDisplay::OnCPinfoExit);
  tapAt(*page, QPoint(320, 240));
  EXPECT_EQ(exits.count(), 1);
}

}  // namespace
