// The main window's page stack: the inactivity timer, the common leave, and the opening and
// closing of every page with the worker pauses it asks for.
#include <gtest/gtest.h>

#include <QComboBox>

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <sys/stat.h>

#include <memory>
#include <thread>

#include "Calc_Method.h"
#include "Choix.h"
#include "Ecran_Orv.h"
#include "FLuidsNorvale.h"
#include "FuseauHorraire.h"
#include "HpfModul.h"
#include "Langue.h"
#include "Menu.h"
#include "MenuNor.h"
#include "ModulsCenter.h"
#include "ORV_core.h"
#include "Network1.h"
#include "PoidsCtrl.h"
#include "cConfWizard.h"
#include "cConf_Energie.h"
#include "held_round.h"
#include "offGuiThread.h"
#include "support/busy_notice.h"
#include "support/slow_file.h"
#include "ORV_ProcScriptedModules.h"
#include "support/orvqt_window.h"

namespace {

// The USB page leaves 2 s after its flush: runs that wait at once.
void leaveAfterFlush(QWidget* page) {
  auto* timer = page ? page->findChild<QTimer*>(QStringLiteral("quitTimer")) : nullptr;
  if (!timer) return;
  EXPECT_TRUE(waitUntil([timer] { return timer->isActive(); })) << "the flush did not end";
  EXPECT_EQ(timer->interval(), 2000);
  timer->stop();
  QMetaObject::invokeMethod(timer, "timeout");
}


Menu* menu(WindowPlant& plant) { return plant.find<Menu>("Menu"); }
ModulsCenter* centre() { return Singleton<orv_classPtr>::ptr()->modules; }

TEST(cORV, BuiltWithItsSevenPermanentPagesAndTheMessagePageCurrent) {
  WindowPlant plant;
  QStackedWidget* stack = cORVProbe::stack(*plant.window);
  const char* const pages[] = {"Ecran_Orv", "Choix", "Menu", "cPassword", "cPassword", "MenuNor",
                               "screenMsgBox"};
  ASSERT_EQ(stack->count(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(stack->widget(i)->objectName().toStdString(), pages[i]);
  EXPECT_EQ(plant.page().toStdString(), "msgBoxPage");
  // The first page change replaced the interval of construction.
  EXPECT_TRUE(cORVProbe::inactivity(*plant.window)->isActive());
  EXPECT_EQ(cORVProbe::inactivity(*plant.window)->interval(), 600000);
  EXPECT_EQ(reinterpret_cast<QObject*>(Singleton<orv_classPtr>::ptr()->mainWindow),
            static_cast<QObject*>(plant.window.get()));
}

// The window's close deletes its pages without showing any: a page shown then would call
// back into the half-destroyed window.
TEST(cORV, ClosingTheWindowShowsNoPage) {
  struct ShowCounter : QObject {
    int shown = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show) ++shown;
      return false;
    }
  } counter;
  WindowPlant plant;
  QStackedWidget* stack = cORVProbe::stack(*plant.window);
  stack->setCurrentIndex(0);  // the main screen, with every other page after it
  qApp->installEventFilter(&counter);
  plant.window.reset();
  qApp->removeEventFilter(&counter);
  EXPECT_EQ(counter.shown, 0);
}

TEST(cORV, ALeftConfigurationPageSetsFiveMinutesForWhatFollows) {
  PlantOptions options;
  options.config = kCommissioned;
  WindowPlant plant(options);
  plant.startPastReport();
  ASSERT_EQ(plant.page().toStdString(), "mainScreen");
  EXPECT_EQ(cORVProbe::storedTimeout(*plant.window), 600000);

  emit menu(plant)->config();
  ASSERT_TRUE(plant.opens("wizardPage"));
  plant.click("cancelButton");
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
  EXPECT_EQ(cORVProbe::storedTimeout(*plant.window), 300000);
  EXPECT_TRUE(cORVProbe::inactivity(*plant.window)->isActive());
  EXPECT_EQ(cORVProbe::inactivity(*plant.window)->interval(), 300000);

  // On the main screen the timeout runs the common leave once, then the timer rests.
  plant.window->OnReloadConfTimer(1);
  ASSERT_TRUE(waitUntil([&] { return !cORVProbe::inactivity(*plant.window)->isActive(); }));
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
  EXPECT_EQ(plant.paused(), "-/-");
}

TEST(cORV, InactivityAlwaysLocksTheConfigurationMenuAgain) {
  PlantOptions options;
  options.config = kCommissioned;
  WindowPlant plant(options);
  plant.startPastReport();

  emit plant.find<Choix>("Choix")->okConfig();
  plant.enterCode(QStringLiteral("5086"));
  ASSERT_EQ(plant.page().toStdString(), "menuPage");
  // While the menu is entered, leaving the wizard or the network page comes back to it.
  emit menu(plant)->config();
  ASSERT_TRUE(plant.opens("wizardPage"));
  plant.click("cancelButton");
  EXPECT_EQ(plant.page().toStdString(), "menuPage");
  emit menu(plant)->network();
  plant.enterCode(QStringLiteral("8351"));
  ASSERT_EQ(plant.page().toStdString(), "networkPage");
  plant.click("escButton");
  EXPECT_EQ(plant.page().toStdString(), "menuPage");
  // The page and its Wi-Fi quality timer are gone with the leave.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(plant.find<Network1>("Network1"), nullptr);
  EXPECT_EQ(plant.find<QTimer>("wifiQualityTimer"), nullptr);
  // A return to the configuration menu would set its title again.
  QLabel* menuTitle = menu(plant)->findChild<QLabel*>("label");
  menuTitle->setText(QStringLiteral("not shown again"));

  plant.window->OnReloadConfTimer(1);
  ASSERT_TRUE(waitUntil([&] { return plant.page() == QStringLiteral("mainScreen"); }));
  EXPECT_FALSE(cORVProbe::configMenuEntered(*plant.window));
  EXPECT_EQ(menuTitle->text().toStdString(), "not shown again");
  EXPECT_EQ(plant.paused(), "-/-");
  plant.window->OnReloadConfTimer(600000);
  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnMenuSignal();
  ASSERT_EQ(plant.page().toStdString(), "choixPage");
  plant.click("escButton");
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
}

TEST(cORV, AnUncommissionedDeviceAlwaysLeavesToTheMenuCode) {
  WindowPlant plant;
  plant.startPastReport();
  ASSERT_EQ(plant.page().toStdString(), "menuCodePage");
  ASSERT_TRUE(plant.proc()->get_sleepThreadState());
  plant.enterCode(QStringLiteral("5086"));
  ASSERT_EQ(plant.page().toStdString(), "menuPage");
  plant.window->OnReloadConfTimer(1);
  ASSERT_TRUE(waitUntil([&] { return plant.page() == QStringLiteral("menuCodePage"); }));
  EXPECT_TRUE(plant.proc()->get_sleepThreadState());
  plant.window->OnReloadConfTimer(600000);
  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnMenuSignal();
  plant.click("escButton");
  EXPECT_EQ(plant.page().toStdString(), "menuCodePage");
  plant.click("pushButtonAnnulation");
  EXPECT_EQ(plant.page().toStdString(), "menuCodePage");
  EXPECT_TRUE(plant.proc()->get_sleepThreadState());
}

struct PageCase {
  const char* name;                          // member name of the page
  std::function<void(WindowPlant&)> open;
  const char* pausedAfterOpening;            // "upd/proc"
  const char* closeButton;
  const char* landing;                       // page after the close
};

TEST(cORV, EachPageOpensWithItsPausesAndItsCloseDeletesIt) {
  PlantOptions options;
  options.config = kCommissioned;
  WindowPlant plant(options);
  plant.startPastReport();
  ASSERT_EQ(plant.page().toStdString(), "mainScreen");
  auto screen = [&plant] { return plant.find<Ecran_Orv>("Ecran_Orv"); };

  const PageCase cases[] = {
      {"choixPage", [&](WindowPlant&) { emit screen()->OnMenuSignal(); }, "-/-", "escButton",
       "mainScreen"},
      {"menuPage", [&](WindowPlant&) { emit plant.find<Choix>("Choix")->okVisualisation(); }, "-/-",
       "Esc", "mainScreen"},
      {"menuNorPage", [&](WindowPlant&) { emit screen()->OnMenuNorvaleSignal(); }, "-/-",
       "Esc", "mainScreen"},
      {"hpfInfoPage", [&](WindowPlant&) { emit screen()->OnHPFinfoSignal(); }, "-/-",
       "exitButton", "mainScreen"},
      {"cpInfoPage", [&](WindowPlant&) { emit screen()->OnCPinfoSignal(); }, "-/-",
       "pushButton_exit", "mainScreen"},
      {"enerInfoPage", [&](WindowPlant&) { emit screen()->OnENERinfoSignal(); }, "-/-",
       "exitButton", "mainScreen"},
      {"calcMethodPage", [&](WindowPlant&) { emit screen()->OnMenuCalculMethodSignal(); }, "-/-",
       "accueilButton", "mainScreen"},
      {"poidsCtrlPage", [&](WindowPlant&) { emit menu(plant)->sigMesPoids(1); }, "-/-",
       "pB_Exit", "mainScreen"},
      {"wizardPage", [&](WindowPlant&) { emit menu(plant)->config(); }, "-/proc", "cancelButton",
       "mainScreen"},
      {"journalPage", [&](WindowPlant&) { emit menu(plant)->journal(); }, "-/-", "Esc",
       "mainScreen"},
      {"courbesPage", [&](WindowPlant&) { emit menu(plant)->courbes(); }, "-/-", "Esc",
       "mainScreen"},
      {"languePage", [&](WindowPlant&) { emit menu(plant)->langue(); }, "-/-", "EscButton",
       "mainScreen"},
      {"reapprentissagePage", [&](WindowPlant&) { emit menu(plant)->reapp(); }, "-/-",
       "escButton", "mainScreen"},
      {"infoConfigPage", [&](WindowPlant&) { emit menu(plant)->iconfig(); }, "-/-",
       "Esc", "mainScreen"},
      {"infoNorvalePage", [&](WindowPlant&) { emit menu(plant)->info(); }, "-/-",
       "accueilButton", "mainScreen"},
      {"networkPage", [&](WindowPlant&) { emit menu(plant)->traceroute(); }, "-/-",
       "escButton", "mainScreen"},
      {"networkPage",
       [&](WindowPlant& p) {
         emit menu(plant)->network();
         p.enterCode(QStringLiteral("8351"));
       },
       "upd/-", "escButton", "mainScreen"},
      {"fuseauPage", [&](WindowPlant&) { emit menu(plant)->fuseauHorraire(); }, "upd/proc",
       "pB_Exit", "mainScreen"},
      {"autoTestPage", [&](WindowPlant&) { emit menu(plant)->sig_testAuto(); }, "upd/proc",
       "Esc", "mainScreen"},
      {"usbPage", [&](WindowPlant&) { emit menu(plant)->sig_copyToUsb(); }, "upd/proc",
       "pB_QuitUsb", "mainScreen"},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(plant);
    ASSERT_TRUE(plant.opens(c.name)) << plant.page().toStdString();
    EXPECT_EQ(plant.paused(), c.pausedAfterOpening);
    // A page that pauses the processing opens once the pass in progress has ended.
    if (plant.proc()->get_sleepThreadState()) {
      EXPECT_FALSE(plant.proc()->isInPass());
    }
    plant.shot(c.name);
    QPointer<QWidget> page = cORVProbe::stack(*plant.window)->currentWidget();
    const bool permanent = cORVProbe::stack(*plant.window)->indexOf(page) < 7;
    plant.click(c.closeButton);
    leaveAfterFlush(page);
    EXPECT_EQ(plant.page().toStdString(), c.landing);
    EXPECT_EQ(plant.paused(), "-/-");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page.isNull(), !permanent);
    // A refresh after the close finds nothing of the page.
    QMetaObject::invokeMethod(plant.window.get(), "OnNoyauUpdate");
  }
}

// A page asked while the pass is held on the bus by a module that does not answer: the
// window's event loop keeps running under a notice, a tap on the menu's Quitter meanwhile
// changes nothing, and the page opens once the round ends. A pass that outlasts the bound
// opens nothing: a box says so and the menu stays, with the workers running.
TEST(cORV, APageWaitsForThePassWithoutFreezingTheMenu) {
  ORV_ProcScriptedModules scripted;  // outlives the plant's processing thread
  PlantOptions options;
  options.config = kCommissioned;
  WindowPlant plant(options);
  plant.startPastReport();
  emit plant.find<Choix>("Choix")->okConfig();
  plant.enterCode(QStringLiteral("5086"));
  ASSERT_EQ(plant.page().toStdString(), "menuPage");
  plant.betweenPasses([&] { plant.proc()->setModulsCenter(&scripted); });

  // The window's timers keep firing while the pass is held: its event loop runs. (How soon
  // they fire tells nothing on a loaded machine; that they fire at all while the pass
  // stays on the bus does.)
  int ticks = 0;
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  auto answersWhileHeld = [&] {
    const int before = ticks;
    waitUntil([] { return false; }, 200);
    return ticks > before;
  };
  {
    HeldRound round(scripted);
    ASSERT_TRUE(round.waitEntered());
    ticker.start();
    emit menu(plant)->config();
    EXPECT_EQ(plant.page().toStdString(), "menuPage");
    auto* notice = plant.find<QLabel>("passWaitNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(answersWhileHeld()) << "the window stopped answering";
    plant.shot("cORV_menu_waiting_for_the_pass");
    // The finger lands where Quitter is drawn.
    auto* quit = menu(plant)->findChild<QPushButton*>(QStringLiteral("Esc"));
    ASSERT_NE(quit, nullptr);
    const QPoint at = quit->mapTo(plant.window.get(), quit->rect().center());
    QWidget* under = plant.window->childAt(at);
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(plant.window.get(), at));
    EXPECT_TRUE(answersWhileHeld()) << "the window stopped answering after the tap";
    EXPECT_EQ(plant.page().toStdString(), "menuPage");
    EXPECT_TRUE(cORVProbe::configMenuEntered(*plant.window));
    EXPECT_EQ(plant.paused(), "-/proc");
    round.release();
    ASSERT_TRUE(plant.opens("wizardPage"));
    EXPECT_FALSE(notice->isVisible());
  }
  ticker.stop();
  auto* steps = plant.find<cConfWizard>("cConfWizard")->findChild<QStackedWidget*>();
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->currentIndex(), 0) << "the tap reached the wizard";
  plant.click("cancelButton");
  ASSERT_EQ(plant.page().toStdString(), "menuPage");
  EXPECT_EQ(plant.paused(), "-/-");
}

// A commissioned plant in the configuration menu whose passes run on scripted modules
// without their sleeps, as fast as they can: a pass that runs when no pass should shows at
// once in the count of bus rounds.
struct MenuOnScriptedBus {
  ORV_ProcScriptedModules scripted;  // outlives the plant's processing thread
  std::unique_ptr<WindowPlant> plant;

  MenuOnScriptedBus() {
    PlantOptions options;
    options.config = kCommissioned;
    plant.reset(new WindowPlant(options));
    plant->startPastReport();
    emit plant->find<Choix>("Choix")->okConfig();
    plant->enterCode(QStringLiteral("5086"));
    EXPECT_EQ(plant->page().toStdString(), "menuPage");
    plant->betweenPasses([this] {
      plant->proc()->setModulsCenter(&scripted);
      plant->proc()->setSleepFunction([](unsigned) {});
    });
  }
  int rounds() { return scripted.counts().rounds; }
  // Lets the event loop run for `ms`.
  void idle(int ms) const { waitUntil([] { return false; }, ms); }
};

// A pass held on the bus of a MenuOnScriptedBus. When it goes it lets the pass go on and
// waits until the pass has left the round's hook (it ended, or a next round began), so that
// the hook never runs on in the pass's thread once the held round is gone.
struct HeldPass {
  MenuOnScriptedBus& bus;
  HeldRound round;
  explicit HeldPass(MenuOnScriptedBus& onBus) : bus(onBus), round(onBus.scripted) {}
  ~HeldPass() {
    const int held = bus.rounds();
    round.release();
    EXPECT_TRUE(waitUntil([this, held] {
      return !bus.plant->proc()->isInPass() || bus.rounds() > held;
    })) << "the held pass did not go on";
  }
};

// A thread of the test that is joined whatever the test's end.
struct Joined {
  std::thread thread;
  ~Joined() {
    if (thread.joinable()) thread.join();
  }
};

// Every way a page's wait ends without opening the page: given up on its notice's button, a
// message page of the core opened and closed again between two looks of the wait, a pass
// still on the bus at the bound (also for a page that holds the server exchange too). The
// menu stays, the page's hold is given back while the pass is still on the bus, and the
// page does not open once the pass has left it.
TEST(cORV, AWaitThatOpensNothingGivesBackItsHold) {
  const char* const kBusy = "Les modules n'ont pas libéré le bus : page non ouverte. Réessayez.";
  struct Case {
    const char* name;
    void (Menu::*ask)();
    const char* pageClass;
    std::function<void(WindowPlant&)> end;  // null: the bound ends the wait
  } cases[] = {
      {"given up", &Menu::config, "cConfWizard",
       [](WindowPlant& p) {
         auto* giveUp = p.find<QPushButton>("passWaitGiveUp");
         ASSERT_NE(giveUp, nullptr);
         ASSERT_TRUE(giveUp->isVisible());
         EXPECT_EQ(giveUp->text().toStdString(), "Abandonner");
         EXPECT_GE(giveUp->height(), 60) << "a finger-sized button";
         EXPECT_GE(giveUp->width(), 200);
         p.shot("cORV_pass_wait_notice_with_give_up");
         QTest::mouseClick(giveUp, Qt::LeftButton);
       }},
      {"message page opened and closed", &Menu::config, "cConfWizard",
       [](WindowPlant& p) {
         p.window->OnStartMsgBox(1);
         p.window->OnStopMsgBox();
       }},
      {"bound, wizard", &Menu::config, "cConfWizard", nullptr},
      {"bound, date and time", &Menu::fuseauHorraire, "FuseauHorraire", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuOnScriptedBus bus;
    WindowPlant& plant = *bus.plant;
    if (!c.end) plant.proc()->setPassWaitBound(std::chrono::milliseconds(300));
    BoxWatcher boxes;
    {
      HeldPass held(bus);
      ASSERT_TRUE(held.round.waitEntered());
      emit (menu(plant)->*c.ask)();
      auto* notice = plant.find<QLabel>("passWaitNotice");
      ASSERT_NE(notice, nullptr);
      ASSERT_TRUE(notice->isVisible());
      if (c.end) {
        c.end(plant);
        EXPECT_TRUE(boxes.seen.empty());
      } else {
        ASSERT_TRUE(waitUntil([&] { return !boxes.seen.empty(); }));
        EXPECT_EQ(boxes.seen[0].text, kBusy);
      }
      EXPECT_FALSE(notice->isVisible());
      EXPECT_EQ(plant.page().toStdString(), "menuPage");
      EXPECT_EQ(plant.paused(), "-/-") << "the page's hold is still taken";
      EXPECT_TRUE(plant.proc()->isInPass());
    }
    const int rounds = bus.rounds();
    EXPECT_TRUE(waitUntil([&] { return bus.rounds() > rounds; })) << "the passes did not resume";
    bus.idle(200);
    EXPECT_EQ(plant.page().toStdString(), "menuPage");
    EXPECT_EQ(plant.window->findChild<QWidget*>(QString::fromLatin1(c.pageClass)), nullptr);
  }
}

// The server starts a module firmware job while a page waits for the pass: the job's
// message page ends the wait and the page's hold goes back, but the job's own hold keeps
// every pass off the bus while the flasher runs; the passes come back after its report.
TEST(cORV, AFirmwareJobStartedWhileAPageWaitsFlashesWithNoPassOnTheBus) {
  MenuOnScriptedBus bus;
  WindowPlant& plant = *bus.plant;
  ORV_core* core = cORVProbe::core(*plant.window);
  ModulsCenter* modules = centre();
  ASSERT_NE(modules, nullptr);
  // An HPF module at address 5 with firmware 3.5, file 3.6 from the server, and a flasher
  // that marks its start, flashes until the test lets it go (a minute at most), and marks
  // its end: the passes are counted while it is surely still on the bus.
  plant.betweenPasses([modules] {
    modules->start_modul_hpf();
    modules->Modul_setConnectState(1, 1);
    const float version = 3.5f;
    const char address = 5;
    modules->hpf_ptr()->setCFG_struct(131, &version);
    modules->hpf_ptr()->setCFG_struct(132, &address);
  });
  plant.box.write("/home/ORV/firmware/module_HPF.v3.6.hex", ":00000001FF\n");
  plant.box.write("/usr/bin/fwloader",
                  "#!/bin/sh\ntouch \"$ORV_ROOT/flashing\"\ni=0\n"
                  "while [ ! -f \"$ORV_ROOT/release\" ] && [ $i -lt 600 ]; do\n"
                  "  sleep 0.1\n  i=$((i+1))\ndone\n"
                  "touch \"$ORV_ROOT/flashed\"\n");
  chmod(plant.box.path("/usr/bin/fwloader").c_str(), 0755);
  core->setFirmwareFinalWait(0);

  Joined job;
  {
    HeldPass held(bus);
    ASSERT_TRUE(held.round.waitEntered());
    emit menu(plant)->config();
    auto* notice = plant.find<QLabel>("passWaitNotice");
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->isVisible());
    job.thread = std::thread([core] { core->OnStartFirmwareUpdate(1); });
    ASSERT_TRUE(plant.opens("msgBoxPage"));
    EXPECT_FALSE(notice->isVisible());
  }  // the held pass goes on and leaves the bus
  ASSERT_TRUE(waitUntil([&] { return plant.box.exists("/flashing"); })) << "no flash";
  const int rounds = bus.rounds();
  bus.idle(1000);  // passes without sleeps would run hundreds of rounds in this second
  EXPECT_EQ(bus.rounds(), rounds) << "passes ran while the module was flashed";
  plant.box.write("/release", "");
  ASSERT_TRUE(waitUntil([&] { return plant.box.exists("/flashed"); }));
  job.thread.join();
  EXPECT_TRUE(plant.opens("menuPage"));
  EXPECT_EQ(plant.find<cConfWizard>("cConfWizard"), nullptr);
  EXPECT_TRUE(waitUntil([&] { return bus.rounds() > rounds; })) << "the passes did not resume";
  EXPECT_EQ(plant.paused(), "-/-");
}

// The server's commands hold the pause while a page is opened or left: no pass runs until
// both the commands and the page are done, whichever ends first.
TEST(cORV, APageOpenedOrLeftWhileRemoteCommandsRunKeepsThePassOff) {
  for (bool pageFirst : {true, false}) {
    SCOPED_TRACE(pageFirst ? "page left while the commands run" : "page opened while they run");
    MenuOnScriptedBus bus;
    WindowPlant& plant = *bus.plant;
    ORV_core* core = cORVProbe::core(*plant.window);
    auto ran = [&plant](const char* command) {
      return plant.box.platformCalls().find(std::string("server-command ") + command + "\n") !=
             std::string::npos;
    };
    if (pageFirst) {
      emit menu(plant)->config();
      ASSERT_TRUE(plant.opens("wizardPage"));
    }
    // Two commands one second apart, the job's hold kept for a second after the last.
    std::vector<std::string> commands{"true first", "true second"};
    Joined job;
    job.thread = std::thread([core, &commands] { core->dispatchNetCMDS_List(commands); });
    ASSERT_TRUE(waitUntil([&] { return ran("true first"); }));
    int rounds = 0;
    if (pageFirst) {
      plant.click("cancelButton");
      ASSERT_EQ(plant.page().toStdString(), "menuPage");
      rounds = bus.rounds();
      ASSERT_TRUE(waitUntil([&] { return ran("true second"); }));
      EXPECT_EQ(bus.rounds(), rounds) << "passes ran while the commands ran";
      job.thread.join();
    } else {
      emit menu(plant)->config();
      ASSERT_TRUE(plant.opens("wizardPage"));
      rounds = bus.rounds();
      job.thread.join();
      bus.idle(300);
      EXPECT_EQ(bus.rounds(), rounds) << "passes ran under the page";
      EXPECT_EQ(plant.paused(), "-/proc");
      plant.click("cancelButton");
    }
    EXPECT_TRUE(waitUntil([&] { return bus.rounds() > rounds; })) << "the passes did not resume";
    EXPECT_EQ(plant.paused(), "-/-");
  }
}

TEST(cORV, WizardGetsTheRefrigerantListEachTimeItIsBuilt) {
  PlantOptions options;
  options.config = kCommissioned;
  WindowPlant plant(options);
  plant.startPastReport();
  for (int round = 0; round < 2; ++round) {
    emit menu(plant)->config();
    ASSERT_TRUE(plant.opens("wizardPage"));
    auto* wizard = plant.find<cConfWizard>("cConfWizard");
    ASSERT_NE(wizard, nullptr);
    auto* list = plant.find<QComboBox>("comboBox_fluide");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 126);
    EXPECT_EQ(list->itemText(0).toStdString(), "R11 ()");
    plant.click("cancelButton");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(plant.find<cConfWizard>("cConfWizard"), nullptr);
  }
}

TEST(cORV, ModuleConfigurationsOpenOnlyForAConnectedModule) {
  PlantOptions options;
  options.config = kCommissioned;
  WindowPlant plant(options);
  plant.startPastReport();
  ModulsCenter* modules = centre();
  ASSERT_NE(modules, nullptr);
  // Clients without a module behind them, to set the states the detection would find;
  // built, as their states are forced, while no pass uses the clients.
  plant.betweenPasses([modules] {
    modules->start_modul_hpf();
    modules->start_moduls_ener();
    modules->Modul_setConnectState(1, 0);
    for (int type : {2, 3, 4}) modules->Modul_setConnectState(type, 0);
    modules->Modul_setConnectState(3, 2);  // ENERGIE module 2 lost
  });

  emit menu(plant)->configHPF();
  emit menu(plant)->configENERGIE();
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
  EXPECT_EQ(plant.paused(), "-/-");

  plant.betweenPasses([modules] { modules->Modul_setConnectState(3, 1); });
  emit menu(plant)->configENERGIE();
  EXPECT_TRUE(plant.opens("confEnergiePage"));
  EXPECT_EQ(plant.paused(), "-/proc");
  QPointer<cConf_Energie> energie = plant.find<cConf_Energie>("cConf_Energie");
  ASSERT_FALSE(energie.isNull());
  QSignalSpy exits(energie.data(), &cConf_Energie::OnEnerCfgExit);
  plant.click("exitButton");
  EXPECT_EQ(exits.count(), 1);
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
  EXPECT_EQ(plant.paused(), "-/-");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(energie.isNull());

  plant.betweenPasses([modules] { modules->Modul_setConnectState(1, 1); });
  emit menu(plant)->configHPF();
  EXPECT_TRUE(plant.opens("confHpfPage"));
  EXPECT_EQ(plant.paused(), "-/proc");
  plant.click("btnCancel");
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
  EXPECT_EQ(plant.paused(), "-/-");
}

TEST(cORV, LanguagePageIsPreparedAgainAtEachRequest) {
  PlantOptions options;
  options.config = std::string(kCommissioned) + "CONFIG_LANGUE=de\n";
  WindowPlant plant(options);
  plant.startPastReport();
  emit menu(plant)->langue();
  auto* langue = plant.window->findChild<Langue*>();
  ASSERT_NE(langue, nullptr);
  EXPECT_EQ(langue->getLangue().toStdString(), "de");
  langue->set_Langue(QStringLiteral("it"));
  emit menu(plant)->langue();
  EXPECT_EQ(langue->getLangue().toStdString(), "de");
}

// The unmount runs in a thread of its own: here the mount table is a pipe that gives its
// lines only once the menu is back and has kept answering meanwhile.
TEST(cORV, ClosingTheUsbPageUnmountsOnlyAMountedKey) {
  for (bool mounted : {true, false}) {
    SCOPED_TRACE(mounted);
    PlantOptions options;
    options.config = kCommissioned;
    WindowPlant plant(options);
    plant.box.mkdirs("/proc");
    plant.startPastReport();
    emit menu(plant)->sig_copyToUsb();
    ASSERT_TRUE(plant.opens("usbPage"));
    QPointer<QWidget> page = cORVProbe::stack(*plant.window)->currentWidget();
    plant.click("pB_QuitUsb");
    SlowFile table(plant.box.path("/proc/mounts"),
                   std::string("rootfs / rootfs rw 0 0\n") +
                       (mounted ? "/dev/uba1 /home/usbkey1 vfat rw 0 0\n" : ""));
    EventLoopGaps gaps;
    leaveAfterFlush(page);
    EXPECT_TRUE(waitUntil([&] { return plant.page() != "usbPage"; }));
    waitUntil([] { return false; }, 300);  // the window answers while the table is read
    table.release = true;
    EXPECT_TRUE(waitUntil([] { return offgui::unfinished() == 0; }));
    EXPECT_LT(gaps.longestMs(), timeBound(2000)) << "the menu stopped answering";
    EXPECT_EQ(plant.box.commands().find("umount /home/usbkey1") != std::string::npos, mounted);
    EXPECT_EQ(plant.box.platformCalls().find("umount") != std::string::npos, mounted);
  }
}

}  // namespace
