// The core's notices, invoked by name and queued from another thread as the core does: the
// message page during long operations and the refresh of the visible live page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include <chrono>
#include <thread>

#include "EnerModul.h"
#include "Ecran_Orv.h"
#include "ModulsCenter.h"
#include "orvDatas.h"
#include "orv_classPtr.h"
#include "cp_InfoDisplay.h"
#include "../bus/support/module_bench.h"
#include "HpfModul.h"
#include "lock_holder.h"
#include "orvPlatform.h"
#include "support/orvqt_window.h"
#include "support/page_driving.h"

namespace {

// Queues the notice from a thread of its own, then lets the GUI thread run it.
void notice(WindowPlant& plant, const char* slot, int value = -100) {
  QObject* window = plant.window.get();
  std::thread worker([window, slot, value] {
    if (value == -100)
      QMetaObject::invokeMethod(window, slot, Qt::QueuedConnection);
    else
      QMetaObject::invokeMethod(window, slot, Qt::QueuedConnection, Q_ARG(int, value));
  });
  worker.join();
  QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
}

std::string title(WindowPlant& plant) {
  return plant.find<QLabel>("title_label")->text().toStdString();
}

TEST(cORVNotices, MessagePageFollowsTheCoresOperations) {
  PlantOptions options;
  options.config = "FLAG_PREM_DEMARRAGE=1709283900\n";
  WindowPlant plant(options);
  ASSERT_TRUE(plant.start());
  auto* bar = plant.find<QProgressBar>("progressBar_counter");
  auto* exit = plant.find<QPushButton>("pB_Exit");

  // An analysis announced during the start-up report shows at once.
  notice(plant, "OnStartMsgBox", 2);
  EXPECT_EQ(plant.page().toStdString(), "msgBoxPage");
  EXPECT_EQ(title(plant), "Analyse Mesures");
  EXPECT_EQ(plant.reportLines().back(), "Analyse en cours...");
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_FALSE(exit->isVisible());
  notice(plant, "OnSetMsgBoxProgressValue", 40);
  EXPECT_EQ(bar->value(), 40);
  plant.shot("msgBoxPage-analysis");
  notice(plant, "OnStopMsgBox");
  EXPECT_TRUE(plant.reportLines().empty());
  EXPECT_EQ(title(plant), "");
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");

  // A module update that fails stays readable until the technician closes it.
  notice(plant, "OnStartMsgBox", 4);
  EXPECT_EQ(plant.page().toStdString(), "msgBoxPage");
  EXPECT_EQ(cORVProbe::pageBeforeMsgBox(*plant.window)->objectName().toStdString(), "Ecran_Orv");
  EXPECT_EQ(title(plant), "Mise a Jour Module(s)");
  EXPECT_EQ(plant.reportLines(),
            std::vector<std::string>{"Mise a Jour Firmware Module(s) en cours..."});
  ORV_core* core = cORVProbe::core(*plant.window);
  std::thread exchange([core] {
    std::vector<int> types = {1};
    core->OnExitFirmwareUpdate(types, 5);
  });
  exchange.join();
  QCoreApplication::sendPostedEvents(plant.window.get(), QEvent::MetaCall);
  EXPECT_EQ(plant.reportLines().back(),
            "Erreur lors de la mise à jour du firmware du module HPF.");
  EXPECT_TRUE(exit->isVisible());
  plant.shot("msgBoxPage-firmware-failure");
  notice(plant, "OnSetMsgBoxInfoTxt", 13);
  EXPECT_EQ(plant.reportLines().back(), "*");
  const size_t lines = plant.reportLines().size();
  for (int mode : {0, -1}) notice(plant, "OnStartMsgBox", mode);
  EXPECT_EQ(plant.reportLines().size(), lines);
  EXPECT_EQ(title(plant), "Mise a Jour Module(s)");
  QCoreApplication::processEvents();
  EXPECT_EQ(plant.page().toStdString(), "msgBoxPage");
  QTest::mouseClick(exit, Qt::LeftButton);
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
}

TEST(cORVNotices, OnlyTheFirstShownLivePageIsRefreshed) {
  PlantOptions options;
  options.config = "FLAG_PREM_DEMARRAGE=1709283900\n";
  WindowPlant plant(options);
  ASSERT_TRUE(plant.start());
  plant.exitTimer()->start(1);
  ASSERT_TRUE(waitUntil([&] { return plant.page() == QStringLiteral("mainScreen"); }));
  auto* screen = plant.find<Ecran_Orv>("Ecran_Orv");
  auto* mass = plant.find<QLabel>("poid");
  ASSERT_NE(mass, nullptr);
  // The processing thread sends its own notices; refresh from a quiet moment, with a mass in
  // the live record that the screen cannot have shown before.
  ASSERT_TRUE(plant.pauseProcessing());
  QCoreApplication::processEvents();
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  auto publishMass = [store](float kg) {
    struct_mesure m;
    store->get_ORVmesure(m);
    m.modules.stateMesV2 = 1;
    m.modules.stateMesV1 = 0;
    // the card's weight and liquid temperature, which the mass is weighed with
    m.modules.value[modval::Poids] = 18500.0f;
    m.modules.value[modval::TempSOR] = 29.0f;
    m.liquidLevel = 500;
    m.refrigerantMass = kg;
    store->set_ORVmesure(&m);
  };
  publishMass(123.4f);
  notice(plant, "OnNoyauUpdate");
  EXPECT_EQ(mass->text().toStdString(), "123.4Kg");

  emit screen->OnCPinfoSignal();
  auto* cop = plant.find<cp_InfoDisplay>("cp_InfoDisplay");
  ASSERT_NE(cop, nullptr);
  publishMass(98.7f);
  struct_mesure record;
  store->get_ORVmesure(record);
  record.modules.value[modval::HP] = 12.5f;
  store->set_ORVmesure(&record);
  notice(plant, "OnNoyauUpdate");
  // The COP view shows the record's high pressure (nothing in its form until a refresh).
  EXPECT_EQ(cop->findChild<QLabel*>("label_pressionHPL")->text().toStdString(), "12.5");
  // The hidden main screen is not refreshed.
  EXPECT_EQ(mass->text().toStdString(), "123.4Kg");
}

// A CO2 plant run transcritical has no condensation: the pass takes the discharge state from
// ENERGIE module 1's pressure and temperature alone and writes 0 for it without the module.
// The COP view and the calculation page show those zeros as not known, the state the
// module gave as numbers.
TEST(cORVNotices, TranscriticalDischargeStateWithoutEnergieModule1IsNotKnown) {
  PlantOptions options;
  options.config = std::string(kCommissioned) +
                   "CONFIG_FLUID=CO2\nCONFIG_TRANSCRITIQUE=1\nCONFIG_SUBCRITIQUE=0\n";
  WindowPlant plant(options);
  ASSERT_TRUE(plant.start());
  plant.exitTimer()->start(1);
  ASSERT_TRUE(waitUntil([&] { return plant.page() == QStringLiteral("mainScreen"); }));
  ASSERT_TRUE(plant.pauseProcessing());
  QCoreApplication::processEvents();
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  // The record as the pass leaves it: the card's high pressure, module 1's readings and
  // the discharge state it computed, or the zeros it writes without the module.
  auto publish = [&](uint8_t module1, float gasTemperature, float gasDensity) {
    struct_mesure m;
    store->get_ORVmesure(m);
    m.modules.stateMesV2 = 1;
    m.modules.stateEner[1] = module1;
    m.modules.value[modval::HP] = 80.0f;
    m.modules.value[modval::PressionEner1] = 85.0f;
    m.modules.value[modval::TempREF] = 95.0f;
    for (int k : {modval::HP, modval::PressionEner1, modval::TempREF}) m.modules.sensorFault[k] = 0;
    m.fluid[1].val[0] = gasTemperature;
    m.fluid[1].val[1] = gasDensity;
    store->set_ORVmesure(&m);
    const WithheldReadings none{};
    store->set_ORVmodsDatas(&m.modules, &none);
    notice(plant, "OnNoyauUpdate");
  };

  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnCPinfoSignal();
  auto* density = plant.find<QLabel>("label_densiteHPG");
  ASSERT_NE(density, nullptr);
  publish(1, 95.0f, 0.312f);
  EXPECT_EQ(density->text().toStdString(), "0.312");
  publish(0, 0.0f, 0.0f);
  EXPECT_EQ(density->text().toStdString(), "* * *");
  saveSettledScreen(*plant.window, "cp_InfoDisplay-transcritical-module1-gone");

  QMetaObject::invokeMethod(plant.window.get(), "OnCalculMethod_Start");
  ASSERT_EQ(plant.page().toStdString(), "calcMethodPage");
  auto* gasTemperature = plant.find<QLabel>("val_HPtemp");
  ASSERT_NE(gasTemperature, nullptr);
  publish(0, 0.0f, 0.0f);
  EXPECT_EQ(gasTemperature->text().toStdString(), "* * *");
  EXPECT_EQ(plant.find<QLabel>("val_HPpression")->text().toStdString(), "80.0");
  publish(1, 95.0f, 0.312f);
  EXPECT_EQ(gasTemperature->text().toStdString(), "95.0");
}

}  // namespace

namespace {

// Starts the window on a plant without modules, pauses its processing and builds the
// ENERGIE client while no pass uses the module centre: its three modules absent. Null when
// one step failed.
EnerModul* startWithEnergyClient(WindowPlant& plant) {
  if (!plant.start()) return nullptr;
  plant.exitTimer()->start(1);
  if (!waitUntil([&] { return plant.page() == QStringLiteral("mainScreen"); }) ||
      !plant.pauseProcessing())
    return nullptr;
  QCoreApplication::processEvents();
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  if (centre == nullptr) return nullptr;
  centre->start_moduls_ener();
  return centre->ener_ptr();
}

PlantOptions plantWithoutModules() {
  PlantOptions options;
  options.config = "FLAG_PREM_DEMARRAGE=1709283900\n";
  return options;
}

// Module n's measurement reply with block 0's readings, as the bus round hands it to the
// client.
void readBlock0(EnerModul* ener, int n, const ener_block_t& block0) {
  ener_toORV_data_t d{};
  d.block[0] = block0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&d);
  const std::vector<unsigned char> reply =
      moduleReply(static_cast<unsigned char>(6 + n), '6', {p, p + sizeof d});
  ASSERT_EQ(ener->orvcomm_parseRX_enerDatas(n, reply.data(), static_cast<int>(reply.size())), 0);
}

// The record's states of the three ENERGIE modules, then the processing pass's notice.
void refreshWithStates(WindowPlant& plant, uint8_t state0, uint8_t state1 = 0) {
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  struct_mesure record;
  store->get_ORVmesure(record);
  record.modules.stateEner[0] = state0;
  record.modules.stateEner[1] = state1;
  record.modules.stateEner[2] = 0;
  store->set_ORVmesure(&record);
  notice(plant, "OnNoyauUpdate");
}

// Readings the ENERGIE client cannot hand over within its lock time do not reach the
// energy view: it keeps the last ones instead of showing an unset bundle. Those of a module
// lost, or connected with no measurement reply within its watchdog time, are not known.
TEST(cORVNotices, EnergyViewShowsOnlyReadingsAModuleStillGives) {
  WindowPlant plant(plantWithoutModules());
  EnerModul* ener = startWithEnergyClient(plant);
  ASSERT_NE(ener, nullptr);
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  centre->Modul_setConnectState(ModulsCenter::TYPE_ENER0, 1);
  // Block 0 feeds the condenser fans through its current transformers (three of 50 A, as a
  // section holds them by default).
  const uint8_t fans = 2, transformers = 3;
  const uint32_t rating = 50;
  ener->setCFG_struct(0, 176, &fans);
  ener->setCFG_struct(0, 179, &rating);
  ener->setCFG_struct(0, 182, &transformers);
  auto readFans = [ener](float kw) {
    ener_block_t fansBlock{};
    fansBlock.P_kW = kw;
    readBlock0(ener, 0, fansBlock);
  };
  readFans(5.0f);
  auto refresh = [&plant](uint8_t state) { refreshWithStates(plant, state); };

  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnENERinfoSignal();
  ASSERT_EQ(plant.page().toStdString(), "enerInfoPage");
  auto* fansPower = plant.find<QLabel>("label_ACT_VentCond");
  refresh(1);
  EXPECT_EQ(fansPower->text().toStdString(), "5.0");

  readFans(7.0f);
  {
    LockHeldElsewhere held([ener] { return ener->lock_ENERdatas() != 0; },
                           [ener] { ener->unlock_ENERdatas(); });
    refresh(1);
  }
  EXPECT_EQ(fansPower->text().toStdString(), "5.0");
  refresh(1);
  EXPECT_EQ(fansPower->text().toStdString(), "7.0");

  // Lost: the page is still fed, with nothing of the module.
  centre->Modul_setConnectState(ModulsCenter::TYPE_ENER0, 2);
  refresh(2);
  EXPECT_EQ(fansPower->text().toStdString(), "* * *");
  saveSettledScreen(*plant.window, "enerInfoPage-module-lost");
  // Connected again: what it sent before its loss is not current, its next measurements are.
  centre->Modul_setConnectState(ModulsCenter::TYPE_ENER0, 1);
  refresh(1);
  EXPECT_EQ(fansPower->text().toStdString(), "* * *");
  readFans(7.0f);
  refresh(1);
  EXPECT_EQ(fansPower->text().toStdString(), "7.0");
  // Connected, but its last measurement reply older than the watchdog time.
  orv::setWallClock(orv::wallClockNow() + EnerModul::kWatchdogSeconds + 1);
  refresh(1);
  EXPECT_EQ(fansPower->text().toStdString(), "* * *");
}

// An ENERGIE module awaited since the start (not found, its section marked) is lost in the
// record while its client has it absent, without its configuration: its inputs may be any
// compressor, so the energy view shows the compressors of the module that answers, their
// sum and COPs as not known, never 0.0 kW. Once it answers, the view takes its
// configuration and shows both modules' values.
TEST(cORVNotices, EnergyViewOfAModuleAwaitedSinceTheStart) {
  WindowPlant plant(plantWithoutModules());
  EnerModul* ener = startWithEnergyClient(plant);
  ASSERT_NE(ener, nullptr);
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  // Block 0 of each module is a compressor with its current transformers, the others light.
  auto configure = [ener](int n) {
    const uint8_t lighting = 7, transformers = 3;
    const uint32_t rating = 50;
    ener->setCFG_struct(n, 177, &lighting);
    ener->setCFG_struct(n, 178, &lighting);
    ener->setCFG_struct(n, 179, &rating);
    ener->setCFG_struct(n, 182, &transformers);
  };
  auto read = [ener](int n, float kw, float kva) {
    ener_block_t compressor{};
    compressor.P_kW = kw, compressor.S_kVA = kva;
    readBlock0(ener, n, compressor);
  };
  configure(1);
  centre->Modul_setConnectState(ModulsCenter::TYPE_ENER0 + 1, 1);
  read(1, 6.0f, 7.5f);
  // Module 1 answers throughout; module 0 is lost in the record while awaited.
  auto refresh = [&plant](uint8_t state0) { refreshWithStates(plant, state0, 1); };

  refresh(2);
  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnENERinfoSignal();
  ASSERT_EQ(plant.page().toStdString(), "enerInfoPage");
  refresh(2);
  auto text = [&plant](const char* name) { return plant.find<QLabel>(name)->text().toStdString(); };
  for (const char* name : {"label_ACT_comp1", "label_COSphi_comp1", "label_ACT_comp2",
                           "label_ACT_compCumul", "label_ACT_PompeCumul", "label_Tension_PH0"})
    EXPECT_EQ(text(name), "* * *") << name;
  saveSettledScreen(*plant.window, "enerInfoPage-module-awaited");

  // Module 0 answers: identified with its section, then its measurements.
  configure(0);
  centre->Modul_setConnectState(ModulsCenter::TYPE_ENER0, 1);
  read(0, 4.0f, 5.0f);
  refresh(1);
  const std::pair<const char*, const char*> shown[] = {
      {"label_ACT_comp1", "4.0"}, {"label_COSphi_comp1", "0.80"}, {"label_ACT_comp2", "6.0"},
      {"label_ACT_comp3", "0.0"}, {"label_ACT_compCumul", "10.0"}};
  for (const auto& t : shown) EXPECT_EQ(text(t.first), t.second) << t.first;
  saveSettledScreen(*plant.window, "enerInfoPage-module-found");
}

// The HPF view shows what the module computed only while it answers: lost, or connected with
// no state reply within its watchdog time, its set point, stages, power and variator output
// are not known; so is the condensing temperature of a high pressure gone, flagged or not.
TEST(cORVNotices, HpfViewShowsTheModuleOnlyWhileItAnswers) {
  WindowPlant plant(plantWithEveryModule());
  ASSERT_TRUE(plant.start());
  plant.exitTimer()->start(1);
  ASSERT_TRUE(waitUntil([&] { return plant.page() == QStringLiteral("mainScreen"); }));
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  ASSERT_NE(centre, nullptr);
  ASSERT_NE(centre->hpf_ptr(), nullptr);
  // A pass has had the module's state reply.
  ASSERT_TRUE(waitUntil([centre] { return centre->hpf_ptr()->HPFdataRenewed(); },
                        kReadyWaitSeconds * 1000));
  ASSERT_TRUE(plant.pauseProcessing());
  QCoreApplication::processEvents();
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  auto refresh = [&plant, store](int state, float hp, uint8_t hpFault = 0) {
    struct_mesure record;
    store->get_ORVmesure(record);
    record.modules.stateHpf = static_cast<uint8_t>(state);
    record.modules.value[modval::HP] = hp;
    record.modules.sensorFault[modval::HP] = hpFault;
    record.fluid[0].val[0] = 38.5f;  // the condensing temperature of the last pass with HP
    store->set_ORVmesure(&record);
    notice(plant, "OnNoyauUpdate");
  };
  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnHPFinfoSignal();
  ASSERT_EQ(plant.page().toStdString(), "hpfInfoPage");
  const char* const computed[] = {"label_ConsHPF", "label_ConsPlusDiffUp",
                                  "label_ConsMoinsDiffDown", "label_NumVentilON",
                                  "label_Puissance"};
  auto marked = [&plant](const char* name) {
    return plant.find<QLabel>(name)->text() == QStringLiteral("* * *");
  };

  refresh(1, 14.0f);
  for (const char* name : computed) EXPECT_FALSE(marked(name)) << name;
  EXPECT_EQ(plant.find<QLabel>("label_PressionTemp")->text().toStdString(), "38.5");
  EXPECT_EQ(plant.find<QLabel>("label_errorCom")->text().toStdString(), "");

  // A high pressure no reply renewed whose fault flag is not set yet (a card lost within
  // its tolerance of invalid readings) is no reading either.
  refresh(1, 999.0f);
  EXPECT_TRUE(marked("label_Pression"));
  EXPECT_TRUE(marked("label_PressionTemp"));
  EXPECT_NE(plant.find<QLabel>("label_errorCom")->text().indexOf(QStringLiteral("cap_HP")), -1);
  for (const char* name : computed) EXPECT_FALSE(marked(name)) << name;
  plant.shot("hpfInfoPage-hp-not-renewed");

  refresh(2, 999.0f, 1);
  for (const char* name : computed) EXPECT_TRUE(marked(name)) << name;
  EXPECT_TRUE(marked("label_PressionTemp"));
  EXPECT_TRUE(marked("label_Pression"));
  plant.shot("hpfInfoPage-module-lost");

  refresh(1, 14.0f);
  EXPECT_FALSE(marked("label_ConsHPF"));
  orv::setWallClock(orv::wallClockNow() + HpfModul::kWatchdogSeconds + 1);
  refresh(1, 14.0f);
  for (const char* name : computed) EXPECT_TRUE(marked(name)) << name;
  EXPECT_FALSE(marked("label_PressionTemp"));
}

}  // namespace
