// The longest time the screen's event loop went without turning while a page exchanged with
// a module: the HPF page's send and its module search, the ENERGIE page's save, the card's
// send at the installation wizard's finish and the first commissioning's finish (file
// write, refrigerant load, card send), on orvbus-sim with the module answering and silent;
// while the network page saved a new address (the settings' write and sync, then the
// network set up again through the host's stand-ins); at the commissioning's steps:
// SUIVANT from the wizard's pages 13 and 15, the tare's "Yes" until its result, and the
// relearning page's acknowledgement of four alarms until its next question; while the
// curves page read 180 days of hourly means and 7 day files (its opening, then a tap on each
// of its ranges; the row ends with the figure the page showed, the day's swing or the leak
// rate with its interval), which must take under 1 s; the journal page's opening on a journal
// of 6000 lines; the connection test of a device without a server ID, on the test SFTP server
// (run the bench through build/tests/own_network, which gives it a loopback of its own), also
// with the store's record held by another thread; beside them, the event loop doing nothing
// for 20 s, the stalls of the machine's load alone. The goal is under 100 ms. Beside each stall,
// the most processor time the screen's thread spent in one run without turning (its own
// work, which waiting for a processor on a loaded machine does not lengthen) and, for a
// tap, how long its own handling held the thread. It runs on the platform QT_QPA_PLATFORM
// names (xcb on an X server: the painting's round trips to it count), offscreen when
// unset. Not a test: run by hand (see docs/module-exchanges.md).
//
//   build/tests/page_send_bench [sends per case [text in the names of the cases to run]]
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Courbes.h"
#include "Journal.h"
#include "FLuidsNorvale.h"
#include "HpfModul.h"
#include "Menu_Reapprentissage.h"
#include "ORV_ProcThread.h"
#include "ORV_UpdThread.h"
#include "ModulsCenter.h"
#include "Network1.h"
#include "ORV_core.h"
#include "busy_notice.h"
#include "cConfHPF.h"
#include "cConfWizard.h"
#include "cConf_Energie.h"
#include "orvDatas.h"
#include "orv_classPtr.h"
#include "orv_test_sandbox.h"
#include "orvbus_sim.h"
#include "orvqt_workdir.h"
#include "sftp_test_server.h"

namespace {

// The plant: a V2 card, the HPF module and one ENERGIE module, detected by the module
// centre as at start-up; `silent` makes the three stop answering afterwards.
struct Plant {
  explicit Plant(bool silent) : cwd(prepareOrvqtWorkDir(box)) {
    box.write("/home/ORV/config.conf",
              "[General]\nFLAG_PREM_DEMARRAGE=1709283900\nCONFIG_FLUID=R404A\nz2_CM_TYPE=2\n"
              "CONFIG_COLUMN_TARE=2350\n[Module_Mesure_V2]\nz2_CM_RADIO_ENABLED=0\n");
    store.reset(new orvDatas());
    Singleton<orv_classPtr>::ptr()->datas = store.get();
    sim.reset(new BusSimulator(box,
                               "module 1 mesv2 configured=1\nmodule 5 hpf\n"
                               "module 6 energie\n" +
                                   garbledModules({0, 7, 8})));
    centre.reset(new ModulsCenter());
    Singleton<orv_classPtr>::ptr()->modules = centre.get();
    centre->initModulsCenter();
    found = centre->autoDetect_AllModuls();
    if (silent)
      for (const char* address : {"1", "5", "6"})
        sim->command(std::string("fault ") + address + " silent");
  }
  ~Plant() {
    centre.reset();
    Singleton<orv_classPtr>::ptr()->modules = nullptr;
    Singleton<orv_classPtr>::ptr()->datas = nullptr;
  }
  TestSandbox box;
  WorkingDirectory cwd;
  std::unique_ptr<orvDatas> store;
  std::unique_ptr<BusSimulator> sim;
  std::unique_ptr<ModulsCenter> centre;
  int found = 0;
};

// Answers every box the finish shows, as a technician pressing OK.
struct BoxAnswerer {
  BoxAnswerer() {
    QObject::connect(&poll, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    poll.start(20);
  }
  QTimer poll;
};

struct Sample {
  double stallMs;
  double sendMs;
  double ownMs = 0;  // the screen thread's own processor time in its longest run
  double tapMs = 0;  // the tap's own handling, before the event loop turned again
  std::string shown = "";  // what the page showed at the end, when it says
};

// Taps `button`, waits for `frame` to show no notice, and gives the longest stall.
Sample tapAndWait(QWidget* frame, QPushButton* button) {
  QElapsedTimer clock;
  EventLoopGaps gaps;
  // The page's handling of the tap: from the finger's lift to the end of the handlers of
  // "clicked" (connected before this one).
  QElapsedTimer handling;
  double tapMs = 0;
  const auto lifted =
      QObject::connect(button, &QAbstractButton::released, [&handling] { handling.start(); });
  const auto handled = QObject::connect(button, &QAbstractButton::clicked, [&] {
    tapMs = double(handling.nsecsElapsed()) / 1e6;
  });
  clock.start();
  QTest::mouseClick(button, Qt::LeftButton);
  QObject::disconnect(lifted);
  QObject::disconnect(handled);
  noticeGone(frame, 60000);
  offGuiWorkEnded(60000);
  return {double(gaps.longestMs()), double(clock.elapsed()), gaps.longestCpuMs(), tapMs};
}

// The HPF wizard in the main window's stack, on page `page`, and a tap on `button` there.
Sample hpfWizardTap(int page, const char* button) {
  QStackedWidget stack;
  stack.resize(640, 480);
  stack.show();
  auto* wizard = new cConfHPF(&stack);
  stack.addWidget(wizard);
  stack.setCurrentWidget(wizard);
  wizard->findChild<QStackedWidget*>(QStringLiteral("pageStack"))->setCurrentIndex(page);
  return tapAndWait(wizard, wizard->findChild<QPushButton*>(QLatin1String(button)));
}

Sample hpfSend(Plant&) { return hpfWizardTap(8, "pushButton_SaveSendCgf"); }

Sample hpfSearch(Plant& plant) {
  plant.centre->hpf_ptr()->HPFdisconnect(0);
  return hpfWizardTap(0, "pushButton_searchHPF");
}

Sample energieSave(Plant&) {
  cConf_Energie page;
  page.resize(640, 480);
  page.show();
  return tapAndWait(&page, page.findChild<QPushButton*>(QStringLiteral("pB_SaveENER")));
}

// The installation wizard on a 640 x 480 panel.
struct WizardPanel {
  WizardPanel() : wizard(new cConfWizard(&panel)) {
    auto* layout = new QVBoxLayout(&panel);
    layout->addWidget(wizard);
    panel.resize(640, 480);
    panel.show();
  }
  QStackedWidget* pages() const {
    return wizard->findChild<QStackedWidget*>(QStringLiteral("pageStack"));
  }
  QWidget panel;
  cConfWizard* wizard;
};

// The wizard with the refrigerant list, its pages set by `choose`, and a tap on its finish
// with every box answered, once the last page shows on the screen (a window not shown yet
// paints nothing, which would hide the cost of the finish's painting).
Sample wizardFinish(const std::function<void(QStackedWidget*)>& choose) {
  WizardPanel panel;
  cConfWizard* wizard = panel.wizard;
  FLuidsNorvale fluids;
  std::vector<std::string> names;
  fluids.get_FluidListVector(&names);
  wizard->setFLuidsList(names);
  choose(panel.pages());
  wizard->OnEnabledNextBtn(true);
  if (!QTest::qWaitForWindowExposed(&panel.panel))
    std::fprintf(stderr, "the wizard never showed on the screen\n");
  QTest::qWait(200);
  BoxAnswerer boxes;
  return tapAndWait(wizard, wizard->findChild<QPushButton*>(QStringLiteral("finishButton")));
}

// The card's radio thermometer turned on, on the PT100 page.
void turnRadioOn(QStackedWidget* pages) {
  pages->setCurrentIndex(11);
  pages->currentWidget()
      ->findChild<QCheckBox*>(QStringLiteral("checkBox_ThermoRadioEnab"))
      ->setChecked(true);
}

Sample wizardCardSend(Plant&) {
  return wizardFinish([](QStackedWidget* pages) {
    turnRadioOn(pages);
    pages->setCurrentIndex(16);
  });
}

// The first commissioning's finish: the stamps and the technician's values stored, a new
// refrigerant loaded by a core, the card's section sent.
Sample wizardFirstCommissioning(Plant& plant) {
  plant.box.write("/home/ORV/config.conf",
                  "[General]\nFLAG_PREM_DEMARRAGE=0\nFLAG_DATE_INSTALLATION=0\n"
                  "CONFIG_FLUID=R404A\nz2_CM_TYPE=2\nCONFIG_COLUMN_TARE=2350\n"
                  "[Module_Mesure_V2]\nz2_CM_RADIO_ENABLED=0\n");
  ORV_core core;
  core.start_orvDatas();
  core.start_FLuidsNorvale();
  const Sample sample = wizardFinish([](QStackedWidget* pages) {
    pages->setCurrentIndex(2);
    auto* list = pages->currentWidget()->findChild<QComboBox*>(QStringLiteral("comboBox_fluide"));
    list->setCurrentIndex(list->findText(QStringLiteral("R407C (Klea66)")));
    turnRadioOn(pages);
    pages->setCurrentIndex(16);
  });
  core.closeORV_core();
  Singleton<orv_classPtr>::ptr()->datas = plant.store.get();
  return sample;
}

// The network page's save of a new static address, on a core with its file and network
// services; the plant's store stays the registered one. No cable: the page asks no server.
Sample networkSave(Plant& plant) {
  plant.box.write("/sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e\n");
  plant.box.write("/sys/class/net/eth0/carrier", "0\n");
  plant.box.mkdirs("/etc/init.d");
  plant.store->setCFG_set({{CFG_STFP_IP, "127.0.0.1"},
                           {CFG_IFACE, "eth0"},
                           {CFG_DHCP, "0"},
                           {CFG_IP, "192.168.1.48"},
                           {CFG_MASK, "255.255.255.0"},
                           {CFG_GW, "192.168.1.1"}});
  ORV_core core;
  core.start_ORV_fileManip();
  core.start_ORV_sysNet();
  Network1 page;
  page.resize(640, 480);
  page.show();
  page.showNetwork();
  page.findChild<QPushButton*>(QStringLiteral("btnIP"))->click();
  page.findChild<QLineEdit*>(QStringLiteral("lineEditIP"))->setText(QStringLiteral("192.168.1.60"));
  return tapAndWait(&page, page.findChild<QPushButton*>(QStringLiteral("pB_save")));
}

// The installation wizard on its panel at page `page`, Next allowed, and the screen
// settled: what `act` does there, and the screen for 300 ms after it, watched.
Sample onWizardPage(int page, const std::function<void(QWidget*)>& act) {
  WizardPanel panel;
  cConfWizard* wizard = panel.wizard;
  panel.pages()->setCurrentIndex(page);
  wizard->OnEnabledNextBtn(true);
  QTest::qWait(200);
  QElapsedTimer clock;
  EventLoopGaps gaps;
  clock.start();
  act(wizard);
  QTest::qWait(300);
  return {double(gaps.longestMs()), double(clock.elapsed()), gaps.longestCpuMs()};
}

Sample wizardNext(int page) {
  return onWizardPage(page, [](QWidget* wizard) {
    QTest::mouseClick(wizard->findChild<QPushButton*>(QStringLiteral("nextButton")),
                      Qt::LeftButton);
  });
}

Sample wizardNextFrom13(Plant&) { return wizardNext(13); }
Sample wizardNextFrom15(Plant&) { return wizardNext(15); }

// The tare page (9): its button, "Yes" to the question, and the tare until its result and
// its journal line, on a core with its file services.
Sample tareYes(Plant& plant) {
  ORV_core core;
  core.start_orvDatas();
  core.start_ORV_fileManip();
  const Sample sample = onWizardPage(9, [](QWidget* wizard) {
    QTimer yes;
    QObject::connect(&yes, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        if (QAbstractButton* button = box->button(QMessageBox::Yes)) button->click();
    });
    yes.start(20);
    auto* tare = wizard->findChild<QPushButton*>(QStringLiteral("TareButton"));
    QTest::mouseClick(tare, Qt::LeftButton);
    if (!QTest::qWaitFor([tare] { return tare->isEnabled(); }, 60000))
      std::fprintf(stderr, "the tare never gave its result\n");
  });
  core.closeORV_core();
  Singleton<orv_classPtr>::ptr()->datas = plant.store.get();
  return sample;
}

// The relearning page after a leak alarm, with four alarms standing (the two statistical
// ones, a sensor fault and the low level): "Yes" to the leak question, the 1-s pause, the
// acknowledgement and the next question, answered "Later".
Sample relearnAcknowledgement(Plant& plant) {
  plant.box.write("/home/ORV/config.conf",
                  "[General]\nFLAG_PREM_DEMARRAGE=1709283900\nFLAG_ALARM=6\n"
                  "FLAG_ALARM_CAPTEUR=1\nMOYENNE_REFERENCE=35.5\n");
  ORV_core core;
  core.start_orvDatas();
  core.start_ORV_fileManip();
  ORV_ProcThread proc(&core, nullptr);
  ORV_UpdThread upd(&core);
  upd.init();
  core.adoptWorkerThreads(&proc, &upd);
  const int lowLevel = 1;
  core.datas()->setMES_struct(514, &lowLevel);
  for (int index : {504, 624, 627, 628}) {
    const float reading = 20.0f;
    core.datas()->setMES_struct(index, &reading);
  }
  core.setAlarmType(100);
  Sample sample;
  {
    Menu_Reapprentissage page(nullptr);
    page.resize(640, 480);
    page.show();
    QObject::connect(&page, &Menu_Reapprentissage::RestAlarme, [] {});
    QTimer answers;
    int asked = 0;
    QObject::connect(&answers, &QTimer::timeout, [&asked] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      const QString wanted = asked == 0 ? QStringLiteral("&Yes") : QStringLiteral("&Plus tard");
      for (QAbstractButton* button : box->buttons())
        if (button->text() == wanted) {
          ++asked;
          button->click();
          return;
        }
    });
    answers.start(20);
    page.findChild<QPushButton*>(QStringLiteral("RestAlarmes"))->click();
    QTest::qWait(100);
    QElapsedTimer clock;
    EventLoopGaps gaps;
    clock.start();
    page.findChild<QPushButton*>(QStringLiteral("suiteButton"))->click();
    if (!QTest::qWaitFor([&asked] { return asked == 2; }, 60000))
      std::fprintf(stderr, "the relearning page never asked its next question\n");
    offGuiWorkEnded(60000);
    QTest::qWait(300);
    sample = {double(gaps.longestMs()), double(clock.elapsed()), gaps.longestCpuMs()};
  }
  core.adoptWorkerThreads(nullptr, nullptr);
  core.closeORV_core();
  Singleton<orv_classPtr>::ptr()->datas = plant.store.get();
  return sample;
}

// The event loop alone for 20 s: the stalls the machine's load makes by itself, against
// which the others are read.
Sample nothing(Plant&) {
  QElapsedTimer clock;
  EventLoopGaps gaps;
  clock.start();
  QTest::qWait(20000);
  return {double(gaps.longestMs()), double(clock.elapsed()), gaps.longestCpuMs()};
}

// What the curves page reads on a plant running for half a year: 180 days of hourly means
// and the 7 day files kept on the flash (a line every 5 s, today's on the RAM disk), the
// mass swinging ±3 kg over each day on a slow loss.
double swingKg(int secondOfDay) { return 3.0 * std::sin(2.0 * M_PI * secondOfDay / 86400.0); }
void layCurveFiles(const TestSandbox& box) {
  const time_t now = orv::wallClockNow();
  std::string means;
  char line[512];
  for (int h = 180 * 24; h > 0; --h) {
    const time_t pass = now - h * 3600;
    struct tm tm {};
    localtime_r(&pass, &tm);
    std::snprintf(line, sizeof line, "%02d/%02d/%4d;%02d;720;%.2f;", tm.tm_mday, tm.tm_mon + 1,
                  tm.tm_year + 1900, (tm.tm_hour + 1) % 24,
                  100.0 + h * 0.001 + swingKg(tm.tm_hour * 3600 + 1800));
    means += line + std::string("99.00;-1.00;0.00;-5.00;0.00;12.00;18.00;25.00;0;20.00;0;0;");
    for (int field = 17; field <= 62; ++field) means += "0;";
    means += "\n";
  }
  box.write("/home/ORV/moy.msr", means);
  std::string record;
  for (int field = 2; field <= 68; ++field) record += "12.34;";
  for (int day = 6; day >= 0; --day) {
    std::string file;
    struct tm date {};
    const time_t dayTime = now - day * 86400;
    localtime_r(&dayTime, &date);
    for (int s = 0; s < 86400; s += 5) {
      std::snprintf(line, sizeof line, "%04d-%02d-%02d %02d:%02d:%02d;\t%.2f;", date.tm_year + 1900,
                    date.tm_mon + 1, date.tm_mday, s / 3600, s / 60 % 60, s % 60,
                    95.0 - s * 1e-5 + swingKg(s));
      file += line + record + "\n";
    }
    char name[64];
    std::snprintf(name, sizeof name, "ORV_%04d_%02d_%02d.msr", date.tm_year + 1900,
                  date.tm_mon + 1, date.tm_mday);
    box.write(std::string(day == 0 ? "/ramdisk/" : "/home/ORV/") + name, file);
  }
}

// The curves page opened, then a tap on one of its ranges (none: the opening itself).
Sample curvesPage(Plant& plant, const char* range) {
  layCurveFiles(plant.box);
  Courbes page;
  page.resize(640, 480);
  page.show();
  QElapsedTimer clock;
  EventLoopGaps gaps;
  clock.start();
  page.open();
  noticeGone(&page, 60000);
  offGuiWorkEnded(60000);
  Sample sample{double(gaps.longestMs()), double(clock.elapsed()), gaps.longestCpuMs()};
  if (range) sample = tapAndWait(&page, page.findChild<QPushButton*>(QLatin1String(range)));
  // The figure under the curve: the day's swing, or the rate with its interval.
  sample.shown = page.findChild<QLabel*>(QStringLiteral("rateLabel"))->text().toStdString();
  return sample;
}
Sample curvesOpening(Plant& plant) { return curvesPage(plant, nullptr); }
Sample curves24Hours(Plant& plant) { return curvesPage(plant, "range24hButton"); }
Sample curves7Days(Plant& plant) { return curvesPage(plant, "range7dButton"); }
Sample curves30Days(Plant& plant) { return curvesPage(plant, "range30dButton"); }
Sample curves180Days(Plant& plant) { return curvesPage(plant, "range180dButton"); }

// A journal at the length the hourly work trims it to (6000 lines of alarms, ends,
// settings and given-up installs).
void layJournal(const TestSandbox& box) {
  const char* const kinds[] = {
      "109;RESERVOIR NON CONFIGURE;T;;", "109;RESERVOIR CONFIGURE;OK;;",
      "106;PAS DE LIQUIDE R404A;-12.5;;", "106;LIQUIDE PRESENT;OK;;",
      "124;MARCHE INCONNUE;-4;;", "2000;12;14;ORV;",
      "201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, try 3/3, kept for a "
      "technician;GIVEN UP;",
      "4001;SENSORS ERROR;ERREUR: sondes ou carte mesure;DEBUG;"};
  std::string journal;
  char stamp[32];
  for (int i = 0; i < 6000; ++i) {
    std::snprintf(stamp, sizeof stamp, "%02d/03/2026;%02d:%02d:%02d;", 1 + i / 288, i / 12 % 24,
                  i * 5 % 60, i % 60);
    journal += stamp + std::string(kinds[i % 8]) + "\n";
  }
  box.write("/home/ORV/journal.log", journal);
}

// The journal page as the menu opens it, made anew in the window's stack, until its list
// shows the journal's last lines.
Sample journalPageOpening(Plant& plant) {
  layJournal(plant.box);
  QStackedWidget stack;
  stack.resize(640, 480);
  stack.show();
  QTest::qWait(100);
  QElapsedTimer clock;
  EventLoopGaps gaps;
  clock.start();
  auto* page = new Journal(&stack);
  stack.addWidget(page);
  stack.setCurrentWidget(page);
  auto* list = page->findChild<QListWidget*>(QStringLiteral("textEdit"));
  if (!QTest::qWaitFor([list] { return list->count() >= Journal::kShownLines; }, 60000))
    std::fprintf(stderr, "the journal page never showed its lines\n");
  noticeGone(page, 60000);
  offGuiWorkEnded(60000);
  QTest::qWait(300);
  return {double(gaps.longestMs()), double(clock.elapsed()), gaps.longestCpuMs()};
}

// The network page's connection test on a device without a server ID, the server holding
// no ID file for it: the test server on the loopback (run the bench in a network namespace
// of its own: build/tests/own_network). With `storeBusy`, another thread holds the store's
// record of measures 200 ms out of every 220, as a worker put off by a loaded machine
// while it holds it would.
Sample connectionTest(Plant& plant, bool storeBusy) {
  SftpTestServer server;
  bool failed = false;
  const std::string why = server.start({12}, &failed);
  if (!why.empty()) {
    std::fprintf(stderr, "no SFTP server: %s\n", why.c_str());
    return {0, 0};
  }
  plant.box.write("/home/ORV/config.conf",
                  "[General]\nFLAG_PREM_DEMARRAGE=1\nCONFIG_STFP_IP=127.0.0.1\nCONFIG_SRV_ID=0\n"
                  "CONFIG_IFACE=eth0\nCONFIG_DHCP=0\nCONFIG_IP=192.168.1.48\n"
                  "CONFIG_MASK=255.255.255.0\nCONFIG_GW=192.168.1.1\n");
  plant.box.write("/sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e\n");
  plant.box.write("/sys/class/net/eth0/carrier", "1\n");
  plant.box.mkdirs("/usr/share");
  plant.box.mkdirs("/etc/init.d");
  ORV_core core;
  core.start_orvDatas();
  core.start_ORV_fileManip();
  core.start_ORV_sysNet();
  ORV_ProcThread proc(&core, nullptr);
  ORV_UpdThread upd(&core);
  upd.init();
  core.adoptWorkerThreads(&proc, &upd);
  std::atomic<bool> testing{true};
  std::thread holder([&] {
    while (storeBusy && testing) {
      if (core.datas()->lock_ORVmesure()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        core.datas()->unlock_ORVmesure();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  Sample sample;
  {
    Network1 page;
    page.resize(640, 480);
    page.show();
    page.showNetwork();
    offGuiWorkEnded(60000);
    QTest::qWait(200);
    sample = tapAndWait(&page, page.findChild<QPushButton*>(QStringLiteral("testButton")));
    if (!QTest::qWaitFor([&page] {
          return page.findChild<QPushButton*>(QStringLiteral("testButton"))->isEnabled();
        }, 60000))
      std::fprintf(stderr, "the connection test never ended\n");
    offGuiWorkEnded(60000);
    sample.shown = page.findChild<QLabel*>(QStringLiteral("labelStatus"))->text().toStdString();
  }
  testing = false;
  holder.join();
  core.adoptWorkerThreads(nullptr, nullptr);
  core.closeORV_core();
  Singleton<orv_classPtr>::ptr()->datas = plant.store.get();
  return sample;
}
Sample connectionTestWithoutId(Plant& plant) { return connectionTest(plant, false); }
Sample connectionTestStoreBusy(Plant& plant) { return connectionTest(plant, true); }

}  // namespace

int main(int argc, char** argv) {
  const int sends = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string only = argc > 2 ? argv[2] : "";
  // The screen's painting on an X server (xcb) costs what offscreen does not show.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  testApplication(platform && *platform ? platform : "offscreen");
  const struct {
    const char* name;
    std::function<Sample(Plant&)> send;
  } cases[] = {{"nothing, 20 s", nothing},
               {"HPF page send", hpfSend},
               {"HPF module search", hpfSearch},
               {"ENERGIE page save", energieSave},
               {"wizard finish, card send", wizardCardSend},
               {"wizard first commissioning", wizardFirstCommissioning},
               {"network page save", networkSave},
               {"wizard SUIVANT, page 13", wizardNextFrom13},
               {"wizard SUIVANT, page 15", wizardNextFrom15},
               {"tare, Yes to its result", tareYes},
               {"relearning acknowledgement", relearnAcknowledgement},
               {"curves page opening", curvesOpening},
               {"curves page 24 h", curves24Hours},
               {"curves page 7 days", curves7Days},
               {"curves page 30 days", curves30Days},
               {"curves page 180 days", curves180Days},
               {"journal page opening", journalPageOpening},
               {"journal page reopening", journalPageOpening},
               {"connection test, no ID file", connectionTestWithoutId},
               {"connection test, no ID file, store busy", connectionTestStoreBusy}};
  for (bool silent : {false, true}) {
    for (const auto& c : cases) {
      if (std::string(c.name).find(only) == std::string::npos) continue;
      std::vector<Sample> samples;
      int found = 0;
      for (int i = 0; i < sends; ++i) {
        Plant plant(silent);
        found = plant.found;
        samples.push_back(c.send(plant));
      }
      double longest = 0, sendLongest = 0, ownLongest = 0, tapLongest = 0;
      for (const Sample& s : samples) {
        longest = std::max(longest, s.stallMs);
        sendLongest = std::max(sendLongest, s.sendMs);
        ownLongest = std::max(ownLongest, s.ownMs);
        tapLongest = std::max(tapLongest, s.tapMs);
      }
      char tap[32] = "";
      if (tapLongest > 0) std::snprintf(tap, sizeof tap, ", tap %.0f ms", tapLongest);
      std::printf(
          "%-26s module %-9s modules found %d, %d sends: longest stall %.0f ms, own work "
          "%.0f ms%s (send up to %.0f ms)%s%s\n",
          c.name, silent ? "silent" : "answering", found, sends, longest, ownLongest, tap,
          sendLongest, samples.back().shown.empty() ? "" : ", shows: ",
          samples.back().shown.c_str());
      std::fflush(stdout);
    }
  }
  return 0;
}
