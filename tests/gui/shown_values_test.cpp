// Every value the live pages show, against the table of what each is built from
// (fixtures/shown_values.txt). The processing pass computes the record of a plant with every
// module (the readings and powers scripted), and the pages show it as the main window hands
// it to them, over a module centre that found the plant's modules on orvbus-sim. Then each
// reading, each ENERGIE block and the HPF module's record in turn:
// - made invalid for the pass: a value a page then shows otherwise is built from it, and the
//   table names it among that value's inputs (the table against the code that computes);
// - withheld from the pages while the pass has it: exactly the values the table builds from
//   it show the fault mark, every other the same number (the table against the pages);
// and a page shows no number that is not a value of the table. The energy view's rows are
// looked at in its menus of the powers, the currents and the energy since midnight. The
// table's module lines are what the module centre withholds of a module gone from the bus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>

#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../bus/support/module_bench.h"
#include "Calc_Method.h"
#include "Ecran_Orv.h"
#include "EnerModul.h"
#include "EnerPowerCumuls.h"
#include "FLuidsNorvale.h"
#include "HpfModul.h"
#include "ORV_ProcScriptedModules.h"
#include "ORV_ProcStandInCore.h"
#include "ORV_ProcThread.h"
#include "PoidsCtrl.h"
#include "cp_InfoDisplay.h"
#include "enerInfo_Display.h"
#include "hpfInfo_Display.h"
#include "knownValues.h"
#include "orvPlatform.h"
#include "support/orvqt_workdir.h"
#include "support/page_driving.h"

namespace {

using Inputs = std::set<std::string>;

// ---- The table ---------------------------------------------------------------------------

struct ShownValue {
  std::string page;
  std::string widget;
  Inputs inputs;
  bool aboveZeroOnly = false;  // "?widget": hidden at 0, and while not known
  bool notComputed = false;    // "-widget": the fault mark throughout on this plant
};

struct ShownTable {
  std::vector<ShownValue> values;
  std::map<std::string, Inputs> modules;  // "module NAME INPUT..."
};

ShownTable shownTable() {
  ShownTable table;
  std::ifstream in(testSourceDir() + "/tests/gui/fixtures/shown_values.txt");
  EXPECT_TRUE(in.good()) << "no table";
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first, word;
    if (!(words >> first) || first[0] == '#') continue;
    if (first == "module") {
      std::string name;
      if (words >> name)
        while (words >> word) table.modules[name].insert(word);
      continue;
    }
    ShownValue value;
    value.page = first;
    words >> value.widget;
    if (!value.widget.empty() && (value.widget[0] == '?' || value.widget[0] == '-')) {
      (value.widget[0] == '?' ? value.aboveZeroOnly : value.notComputed) = true;
      value.widget.erase(0, 1);
    }
    while (words >> word) value.inputs.insert(word);
    table.values.push_back(value);
  }
  return table;
}

const std::map<std::string, int> kShownReadings = {
    {"Poids", modval::Poids},         {"HP", modval::HP},           {"BP", modval::BP},
    {"TempSOR", modval::TempSOR},     {"TempENT", modval::TempENT}, {"TempEXT", modval::TempEXT},
    {"TempASP", modval::TempASP},     {"TempREF", modval::TempREF},
    {"BattRadio", modval::BattRadio},
    {"PressionEner1", modval::PressionEner1}};
// The power cumuls the pages show, by their place in struct_cumul_puissanse.
const std::map<int, std::string> kShownPowers = {
    {0, "power:Compressor1"}, {1, "power:Compressor2"}, {2, "power:Compressor3"},
    {3, "power:Compressor4"}, {4, "power:Compressor5"}, {5, "power:Compressor6"},
    {6, "power:Compressors"}, {7, "power:Fans"},        {8, "power:Pumps"},
    {13, "power:Parallel"}};
const char kShownHpfRecord[] = "record:hpf";
// The page that reads the module's client, not the record: the screen tests look at it.
const char kClientPage[] = "confEnergiePage";
const char kShownVoltages[] = "record:voltages";
// The energy view in each menu, its values those of the table's rows of the view: a page of
// the screen named "enerInfoPage-MENU" shows the rows of "enerInfoPage".
const struct {
  const char* button;
  const char* page;
} kEnergyMenus[3] = {{"menuPuissance", "enerInfoPage"},
                     {"menuIntensite", "enerInfoPage-currents"},
                     {"menuKWHminuit", "enerInfoPage-energy-today"}};
// The table's page of a page of the screen.
std::string tablePage(const std::string& page) { return page.substr(0, page.find('-')); }

// ---- The plant ---------------------------------------------------------------------------

// The blocks of the three ENERGIE modules in scan order: module 0 on compressors 1 to 3,
// module 1 on the fans, the pumps and the parallel compressors, module 2 on compressors 4
// to 6; each with its readings (kW, kVA, kVAR, kWh, A).
struct PlantBlock {
  int assignment;
  float p, s, q, e, i1;
};
const PlantBlock kPlantBlocks[9] = {
    {0, 4.0f, 5.0f, 3.0f, 12.0f, 6.5f},  {0, 3.0f, 3.8f, 2.3f, 9.0f, 5.0f},
    {0, 2.5f, 3.1f, 1.9f, 7.5f, 4.2f},   {2, 1.5f, 1.9f, 1.1f, 4.5f, 2.4f},
    {3, 0.8f, 1.0f, 0.6f, 2.4f, 1.3f},   {8, 2.2f, 2.8f, 1.7f, 6.6f, 3.6f},
    {0, 4.5f, 5.6f, 3.4f, 13.5f, 7.2f},  {0, 3.5f, 4.4f, 2.6f, 10.5f, 5.7f},
    {0, 2.0f, 2.5f, 1.5f, 6.0f, 3.3f}};

// The cumuls of the blocks, by the module centre's own rule, block `invalid` (-1: none) not
// measured.
struct_cumul_puissanse plantCumuls(int invalid) {
  std::vector<EnerBlockReading> blocks;
  for (int k = 0; k < 9; ++k) {
    const PlantBlock& b = kPlantBlocks[k];
    const float x = enermes::kInvalid;
    blocks.push_back(k == invalid ? EnerBlockReading{b.assignment, x, x, x, x}
                                  : EnerBlockReading{b.assignment, b.p, b.e, b.s, b.i1});
  }
  struct_cumul_puissanse cumuls;
  computePowerCumuls(blocks, &cumuls);
  return cumuls;
}
float shownCumulAt(const struct_cumul_puissanse& c, int k) {
  float v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&c) + k * sizeof(float), sizeof v);
  return v;
}

// The modules' readings as the energy view takes them, block `invalid` the marker.
energyORV_data_t plantEnergyData(int invalid) {
  energyORV_data_t data;
  std::memset(&data, 0, sizeof data);
  for (int k = 0; k < 9; ++k) {
    ener_block_t& block = data.module[k / 3].block[k % 3];
    const PlantBlock& b = kPlantBlocks[k];
    block = {b.p, b.e, b.s, b.q, 231.0f, b.i1, 229.0f, b.i1, 230.0f, b.i1};
    if (k == invalid) {
      float marker[sizeof block / sizeof(float)];
      std::fill(std::begin(marker), std::end(marker), enermes::kInvalid);
      std::memcpy(&block, marker, sizeof block);
    }
  }
  return data;
}

// The exchange record of the plant: every module connected, every reading sound.
modules_exchange_t plantReadings() {
  modules_exchange_t x = ORV_ProcScriptedModules::v2Card(18500.0f, 14.2f, 29.0f, 31.5f, 18.0f);
  x.stateHpf = 1;
  for (uint8_t& state : x.stateEner) state = 1;
  x.value[modval::BP] = 3.5f;
  x.value[modval::TempASP] = -2.0f;
  x.value[modval::TempREF] = 71.5f;
  x.value[modval::PressionEner1] = 14.0f;
  x.value[modval::BattRadio] = 3.6f;
  return x;
}

// The modules on the bus, for what the pages read of them: which are connected, their
// inputs in use and their blocks' assignments, the card's radio thermometer.
std::string plantScenario() {
  return "module 1 mesv2 configured=1 version=2.1\nset 1 config radio 1\n"
         "module 5 hpf configured=1 relays=1 version=2.1\n"
         "module 6 energie configured=1\nset 6 config p_enabled 1\nset 6 config pt100_enabled 1\n"
         "module 7 energie configured=1\nset 7 config p_enabled 1\nset 7 config pt100_enabled 1\n"
         "set 7 config affectation 2,3,8\nmodule 8 energie configured=1\n" +
         garbledModules({0});
}
// The modules talk fast: a round at 9600 Bd takes most of a second.
const char kFastModules[] =
    "[Module_Mesure_V2]\nz2_CM_UART2_SPEED=57600\n"
    "[Module_HPF]\nz0_HPF-CONFIG_uart2_cfg_speed=57600\n"
    "[Module_Energie_0]\nz6_ENER_uart2_cfg_speed=57600\n"
    "[Module_Energie_1]\nz7_ENER_uart2_cfg_speed=57600\n"
    "[Module_Energie_2]\nz8_ENER_uart2_cfg_speed=57600\n";
const std::map<std::string, int> kPlantAddresses = {
    {"card", 1}, {"hpf", 5}, {"energie0", 6}, {"energie1", 7}, {"energie2", 8}};

// What is withheld from the pages, or made invalid for the pass: readings, cumuls, the
// energy view's block, the HPF module's record, and the names of these inputs.
struct WithheldSource {
  std::string what;
  int reading = -1;
  int block = -1;
  bool hpfRecord = false;
  Inputs inputs;
};

std::vector<WithheldSource> withheldSources() {
  std::vector<WithheldSource> all;
  for (const auto& r : kShownReadings) {
    WithheldSource s;
    s.what = r.first;
    s.reading = r.second;
    s.inputs = {r.first};
    all.push_back(s);
  }
  const struct_cumul_puissanse measured = plantCumuls(-1);
  for (int k = 0; k < 9; ++k) {
    WithheldSource s;
    s.what = "block " + std::to_string(k / 3) + "." + std::to_string(k % 3);
    s.block = k;
    const struct_cumul_puissanse without = plantCumuls(k);
    for (const auto& p : kShownPowers)
      if (shownCumulAt(without, p.first) == enermes::kInvalid &&
          shownCumulAt(measured, p.first) != enermes::kInvalid)
        s.inputs.insert(p.second);
    // The voltages the view shows are those of module 0's first block.
    if (k == 0) s.inputs.insert(kShownVoltages);
    all.push_back(s);
  }
  WithheldSource hpf;
  hpf.what = kShownHpfRecord;
  hpf.hpfRecord = true;
  hpf.inputs = {kShownHpfRecord};
  all.push_back(hpf);
  return all;
}

// ---- The pages ---------------------------------------------------------------------------

// A widget as a page shows it.
struct PageText {
  bool visible = false;
  std::string text;
  bool mark() const {
    return visible && text.find(known::kFaultMark.toStdString()) != std::string::npos;
  }
  // A number not part of a word ("18.0°C", "Rejet:\n61.0 kW"), not "R404A" or "dm3/kg".
  bool number() const {
    static const QRegularExpression kNumber(QStringLiteral("(^|[^A-Za-z0-9.])-?[0-9]+"));
    return visible && !mark() && kNumber.match(QString::fromStdString(text)).hasMatch();
  }
};
using PageTexts = std::map<std::string, std::map<std::string, PageText>>;  // page, widget

// A quiet time of day on the program's clock: no hourly or nightly work in the passes.
struct QuietHour {
  QuietHour() {
    struct tm t {};
    strptime("2024-03-05 10:15:00", "%Y-%m-%d %H:%M:%S", &t);
    t.tm_isdst = -1;
    orv::setWallClock(mktime(&t));
  }
  ~QuietHour() { orv::resetWallClock(); }
};

class ShownValues : public testing::Test, private QuietHour {
protected:
  ShownValues() : bench(plantScenario(), kFastModules), cwd(prepareOrvqtWorkDir(bench.box)) {
    testApplication();
    bench.store->setCFG_struct(orvDatas::getCFG_ID_fromKeyString("FLAG_PREM_DEMARRAGE"), &kStarted);
    for (const auto& key : std::initializer_list<std::pair<const char*, int>>{
             {"CONFIG_CONDENSEUR_TYPE", 1}, {"CONFIG_CONDENSEUR_PUISSANCE", 60},
             {"CONFIG_HEIGHT", 1000}, {"CONFIG_TANK_NUMBER", 1}, {"CONFIG_SRV_ID", 12}})
      bench.store->setCFG_struct(orvDatas::getCFG_ID_fromKeyString(key.first), &key.second);
    const float diameter = 400.0f;
    bench.store->setCFG_struct(orvDatas::getCFG_ID_fromKeyString("CONFIG_DIAMETRE"), &diameter);
    bench.store->setCFG_struct(orvDatas::getCFG_ID_fromKeyString("CONFIG_FLUID"), "R404A");
    const char vertical = 'V';
    bench.store->setCFG_struct(orvDatas::getCFG_ID_fromKeyString("CONFIG_TANK_TYPE"), &vertical);
    EXPECT_TRUE(bench.sim->ready());
    // (the clients' traces aside)
    const std::string traces = capturedStdout([this] {
      detected = bench.detect();
      // A round: the clients hold the modules' readings (the running compressors' count).
      bench.centre->sendTo_AllModuls();
    });
    EXPECT_EQ(detected, 5) << traces;
    fluids.loadFluid("R404A");
    Singleton<orv_classPtr>::ptr()->fluids = &fluids;
    modules.setHpfState(1);
    modules.setEnerConfig(1, enerkey::PressureInputEnabled, 1);
    modules.setEnerConfig(1, enerkey::Pt100InputEnabled, 1);
    pass.setSleepFunction([](unsigned) {});
    makePages();
  }
  ~ShownValues() override { Singleton<orv_classPtr>::ptr()->fluids = nullptr; }

  void makePages() {
    main.reset(new Ecran_Orv());
    cop.reset(new cp_InfoDisplay());
    cop->onSet_FluidName(QStringLiteral("R404A"), 0);
    energyORV_config_t config;
    ASSERT_EQ(bench.centre->ener_ptr()->cfg_getAllENER_Config(&config), 1);
    for (auto& view : energy) {
      view.reset(new enerInfo_Display());
      view->Update_AllENER_Config(config);
    }
    // The same rows in the view's other menus: the currents, the energy since midnight.
    for (int k = 1; k < 3; ++k) {
      auto* menu = energy[k]->findChild<QAbstractButton*>(kEnergyMenus[k].button);
      ASSERT_NE(menu, nullptr);
      menu->click();
    }
    hpf.reset(new hpfInfo_Display());
    hp_global_config_t hpfConfig{};
    bench.centre->hpf_ptr()->cfg_getHPF_Config(&hpfConfig);
    hpfConfig.regulMode = 0;
    hpf->OnSet_HPF_Config(hpfConfig, 1, 2.1f);
    calc.reset(new Calc_Method(nullptr));
    weights.reset(new PoidsCtrl(nullptr, 2));
    weights->UpdatePoidsConfig(2350);
    pages = {{"mainScreen", main.get()},   {"cpInfoPage", cop.get()},
             {"enerInfoPage", energy[0].get()}, {"hpfInfoPage", hpf.get()},
             {"calcMethodPage", calc.get()}, {"poidsCtrlPage", weights.get()}};
    for (int k = 1; k < 3; ++k) pages.push_back({kEnergyMenus[k].page, energy[k].get()});
    for (const auto& page : pages) {
      page.second->resize(640, 480);
      page.second->show();
    }
  }

  // The record of a pass on `readings` and `cumuls` (two passes: the states and the
  // condenser's estimate of the pass itself).
  struct_mesure passRecord(const modules_exchange_t& readings,
                           const struct_cumul_puissanse& cumuls) {
    modules.setExchange(readings);
    modules.setCumuls(cumuls);
    capturedStdout([this] {
      for (int k = 0; k < 2; ++k) pass.update_Process();
    });
    struct_mesure record;
    bench.store->get_ORVmesure(record);
    return record;
  }

  // The pages refreshed as the main window refreshes each: the record copy with `withheld`
  // withheld, the energy view's readings, whether the HPF module's record is current.
  PageTexts show(struct_mesure record, const WithheldReadings& withheld, energyORV_data_t data,
              bool hpfCurrent) {
    known::withhold(record, withheld);
    if (formTexts.empty()) formTexts = texts();
    main->UpdateNoyauValues(record);
    cop->UpdateMesureValues(record);
    for (auto& view : energy) view->Update_AllENER_Datas(data, record);
    hp_toORV_data_t hpfData{};
    hpfData.ventil[0] = hpfData.ventil[1] = 1;
    hpfData.consigneCalculee = 35.0f;
    orv_toHP_datas_t toHpf{};
    hpf->UpdateMesureValues(record, hpfCurrent, hpfData, toHpf);
    calc->UpdateCalcValues(record);
    weights->UpdatePoidsCtrl(record);
    return texts();
  }
  PageTexts texts() const {
    PageTexts screen;
    for (const auto& page : pages)
      for (QLabel* label : page.second->findChildren<QLabel*>()) {
        if (label->objectName().isEmpty()) continue;
        PageText& shown = screen[page.first][label->objectName().toStdString()];
        shown.visible = label->isVisibleTo(page.second);
        shown.text = label->text().toStdString();
      }
    return screen;
  }

  PageTexts showSound() {
    return show(passRecord(plantReadings(), plantCumuls(-1)), WithheldReadings{},
                plantEnergyData(-1), true);
  }

  static constexpr int kStarted = 1709283900;
  int detected = 0;
  CentreBench bench;
  WorkingDirectory cwd;
  FLuidsNorvale fluids;
  ORV_ProcStandInCore core;
  ORV_ProcScriptedModules modules;
  ORV_ProcThread pass{&core, &modules};
  std::unique_ptr<Ecran_Orv> main;
  std::unique_ptr<cp_InfoDisplay> cop;
  std::unique_ptr<enerInfo_Display> energy[3];  // in the menus of kEnergyMenus
  std::unique_ptr<hpfInfo_Display> hpf;
  std::unique_ptr<Calc_Method> calc;
  std::unique_ptr<PoidsCtrl> weights;
  std::vector<std::pair<std::string, QWidget*>> pages;
  PageTexts formTexts;  // before the first refresh
};

bool meetsAny(const Inputs& a, const Inputs& b) {
  for (const std::string& x : a)
    if (b.count(x)) return true;
  return false;
}

std::string inputNames(const Inputs& inputs) {
  std::string text;
  for (const std::string& x : inputs) text += (text.empty() ? "" : " ") + x;
  return text;
}

}  // namespace

// The plant with every reading: each value of the table shows a number (or, above-0-only,
// nothing at 0), and every number a page shows is a value of the table.
TEST_F(ShownValues, EveryNumberShownIsAValueOfTheTable) {
  const ShownTable table = shownTable();
  ASSERT_FALSE(table.values.empty());
  const PageTexts screen = showSound();
  std::map<std::string, std::set<std::string>> listed;
  for (const ShownValue& v : table.values) {
    SCOPED_TRACE(v.page + " " + v.widget);
    listed[v.page].insert(v.widget);
    if (v.page == kClientPage) continue;
    ASSERT_EQ(screen.count(v.page), 1u) << "no page " << v.page;
    ASSERT_EQ(screen.at(v.page).count(v.widget), 1u) << "no widget";
    const PageText& shown = screen.at(v.page).at(v.widget);
    if (v.notComputed) {
      EXPECT_TRUE(shown.mark()) << "'" << shown.text << "'";
      continue;
    }
    if (v.aboveZeroOnly && !shown.visible) continue;
    EXPECT_TRUE(shown.visible && !shown.mark() && !shown.text.empty()) << "'" << shown.text << "'";
  }
  // (a caption of the form, "Compresseur 1", is none)
  for (const auto& page : screen)
    for (const auto& widget : page.second)
      EXPECT_TRUE(!widget.second.number() || listed[tablePage(page.first)].count(widget.first) ||
                  widget.second.text == formTexts[page.first][widget.first].text)
          << page.first << " " << widget.first << " shows '" << widget.second.text
          << "', a value the table does not list with its inputs";
  for (const auto& page : pages) saveSettledScreen(*page.second, "shown-values-table-" + page.first);
}

// Each input made invalid for the pass: whatever a page then shows otherwise is a value the
// table builds from that input.
TEST_F(ShownValues, AValueThatChangesWithAnInputIsBuiltFromIt) {
  const ShownTable table = shownTable();
  std::map<std::string, std::map<std::string, Inputs>> inputsOf;
  for (const ShownValue& v : table.values) inputsOf[v.page][v.widget] = v.inputs;
  const PageTexts sound = showSound();
  for (const WithheldSource& source : withheldSources()) {
    if (source.hpfRecord) continue;  // the pass computes nothing from it
    SCOPED_TRACE(source.what);
    modules_exchange_t readings = plantReadings();
    if (source.reading >= 0) {
      readings.value[source.reading] = 999.0f;
      readings.sensorFault[source.reading] = 1;
    }
    const PageTexts screen = show(passRecord(readings, plantCumuls(source.block)),
                                  WithheldReadings{},
                               plantEnergyData(source.block), true);
    for (const auto& page : sound)
      for (const auto& widget : page.second) {
        const PageText& was = widget.second;
        const PageText& now = screen.at(page.first).at(widget.first);
        if (!was.number() || (now.visible == was.visible && now.text == was.text)) continue;
        EXPECT_TRUE(meetsAny(inputsOf[tablePage(page.first)][widget.first], source.inputs))
            << page.first << " " << widget.first << " shows '" << now.text << "' for '" << was.text
            << "': the table does not build it from " << inputNames(source.inputs);
      }
  }
}

// Each input withheld from the pages while the pass still has it (its module gone from the
// bus within its watchdog time): exactly the values the table builds from it show the fault
// mark, and every other the number it showed.
TEST_F(ShownValues, AWithheldInputMarksExactlyTheValuesBuiltFromIt) {
  const ShownTable table = shownTable();
  const PageTexts sound = showSound();
  const struct_mesure record = passRecord(plantReadings(), plantCumuls(-1));
  const struct_cumul_puissanse measured = plantCumuls(-1);
  for (const WithheldSource& source : withheldSources()) {
    SCOPED_TRACE(source.what);
    WithheldReadings withheld;
    if (source.reading >= 0) withheld.value[source.reading] = true;
    if (source.block >= 0) {
      const struct_cumul_puissanse without = plantCumuls(source.block);
      for (int k = 0; k < known::kCumuls; ++k)
        withheld.cumul[k] = shownCumulAt(without, k) == enermes::kInvalid &&
                            shownCumulAt(measured, k) != enermes::kInvalid;
    }
    const PageTexts screen =
        show(record, withheld, plantEnergyData(source.block), !source.hpfRecord);
    for (const ShownValue& v : table.values)
      for (const auto& page : sound) {
        if (v.page == kClientPage || tablePage(page.first) != v.page) continue;
        const PageText& was = page.second.at(v.widget);
        const PageText& now = screen.at(page.first).at(v.widget);
        if (!meetsAny(v.inputs, source.inputs)) {
          EXPECT_TRUE(now.visible == was.visible && now.text == was.text)
              << page.first << " " << v.widget << " shows '" << now.text << "', not '"
              << was.text << "'";
        } else if (page.first == v.page || was.number()) {
          const bool gone = now.mark() || (v.aboveZeroOnly && !now.visible);
          EXPECT_TRUE(gone) << page.first << " " << v.widget << " shows '" << now.text << "'";
        } else {
          // (a column another menu leaves empty, or hides, shows no number either)
          EXPECT_FALSE(now.number()) << page.first << " " << v.widget << " shows '" << now.text
                                     << "'";
        }
      }
    // The high pressure withheld, and module 2's first block (a compressor's, alone).
    if (source.what == "HP" || source.block == 6)
      for (const auto& page : pages)
        saveSettledScreen(*page.second, "shown-values-table-" + page.first + "-withheld-" +
                                            (source.block < 0 ? source.what : "block-2.0"));
  }
}

// A module gone from the bus (every answer rejected, three polls): what the module centre
// withholds from the pages, readings, powers and records, is the module's line of the table.
TEST_F(ShownValues, AModuleGoneWithholdsItsLineOfTheTable) {
  const ShownTable table = shownTable();
  ModulsCenter& centre = *bench.centre;
  auto withheld = [&centre] {
    WithheldReadings w;
    centre.get_WithheldReadings(w);
    Inputs inputs;
    for (const auto& r : kShownReadings)
      if (w.value[r.second]) inputs.insert(r.first);
    for (const auto& p : kShownPowers)
      if (w.cumul[p.first]) inputs.insert(p.second);
    if (!centre.hpf_ptr()->HPFdataCurrent()) inputs.insert(kShownHpfRecord);
    if (!centre.ener_ptr()->ENERdataCurrent(0)) inputs.insert(kShownVoltages);
    return inputs;
  };
  auto round = [&centre] {
    capturedStdout([&centre] {
      centre.sendTo_AllModuls();
      centre.sendTo_HpfModul(ProcToHpfValues{});
    });
  };
  round();
  ASSERT_EQ(inputNames(withheld()), "");
  ASSERT_EQ(table.modules.size(), kPlantAddresses.size());
  // Each module gone in turn; the one before it answers again from the first of these
  // rounds on, and so is withheld no more.
  std::string before;
  auto fault = [this](const std::string& address, const char* kind) {
    return bench.sim->command("fault " + address + " " + kind).rfind("ok", 0) == 0;
  };
  for (const auto& module : table.modules) {
    SCOPED_TRACE(module.first);
    const std::string address = std::to_string(kPlantAddresses.at(module.first));
    ASSERT_TRUE(fault(address, "crc"));
    if (!before.empty()) {
      ASSERT_TRUE(fault(before, "none"));
    }
    for (int polls = 0; polls < 3; ++polls) round();
    EXPECT_EQ(inputNames(withheld()), inputNames(module.second));
    before = address;
  }
  ASSERT_TRUE(fault(before, "none"));
  round();
  EXPECT_EQ(inputNames(withheld()), "");
}
