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

}  // namespace

namespace {

// Readings the ENERGIE client cannot hand over within its lock time do not reach the
// energy view: it keeps the last ones instead of showing an unset bundle. Those of a module
// lost, or connected with no measurement reply within its watchdog time, are not known.
TEST(cORVNotices, EnergyViewShowsOnlyReadingsAModuleStillGives) {
  PlantOptions options;
  options.config = "FLAG_PREM_DEMARRAGE=1709283900\n";
  WindowPlant plant(options);
  ASSERT_TRUE(plant.start());
  plant.exitTimer()->start(1);
  ASSERT_TRUE(waitUntil([&] { return plant.page() == QStringLiteral("mainScreen"); }));
  // The client is built while no pass uses the module centre.
  ASSERT_TRUE(plant.pauseProcessing());
  QCoreApplication::processEvents();
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  ASSERT_NE(centre, nullptr);
  centre->start_moduls_ener();
  centre->Modul_setConnectState(ModulsCenter::TYPE_ENER0, 1);
  EnerModul* ener = centre->ener_ptr();
  // Block 0 feeds the condenser fans through its current transformers (three of 50 A, as a
  // section holds them by default).
  const uint8_t fans = 2, transformers = 3;
  const uint32_t rating = 50;
  ener->setCFG_struct(0, 176, &fans);
  ener->setCFG_struct(0, 179, &rating);
  ener->setCFG_struct(0, 182, &transformers);
  // The module's measurement reply, as the bus round hands it to the client.
  auto readFans = [ener](float kw) {
    ener_toORV_data_t d{};
    d.block[0].P_kW = kw;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&d);
    const std::vector<unsigned char> reply = moduleReply(6, '6', {p, p + sizeof d});
    ASSERT_EQ(ener->orvcomm_parseRX_enerDatas(0, reply.data(), static_cast<int>(reply.size())), 0);
  };
  readFans(5.0f);
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  auto refresh = [&plant, store](int state) {
    struct_mesure record;
    store->get_ORVmesure(record);
    record.modules.stateEner[0] = static_cast<uint8_t>(state);
    store->set_ORVmesure(&record);
    notice(plant, "OnNoyauUpdate");
  };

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
  plant.shot("enerInfoPage-module-lost");
  centre->Modul_setConnectState(ModulsCenter::TYPE_ENER0, 1);
  refresh(1);
  EXPECT_EQ(fansPower->text().toStdString(), "7.0");
  // Connected, but its last measurement reply older than the watchdog time.
  orv::setWallClock(orv::wallClockNow() + EnerModul::kWatchdogSeconds + 1);
  refresh(1);
  EXPECT_EQ(fansPower->text().toStdString(), "* * *");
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
