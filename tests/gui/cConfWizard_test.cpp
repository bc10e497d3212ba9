// The installation wizard frame on a device's real store: page order, navigation and the
// one Next flag, the private copy, cancel, and the finish (first-commissioning stamps,
// merge under the store's key lock, one file write, card push, refrigerant load, copies
// into /usr/share/ and the closing box).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <list>
#include <memory>
#include <set>
#include <thread>

#include "FLuidsNorvale.h"
#include "MesV2Modul.h"
#include "ModulsCenter.h"
#include "Enregistrement.h"
#include "cConfWizard.h"
#include "core_device.h"
#include "file_size_limit.h"
#include "fsync_hook.h"
#include "linkTurn.h"
#include "lock_holder.h"
#include "orvbus_sim.h"
#include "support/busy_notice.h"
#include "support/modal_boxes.h"
#include "support/orvqt_workdir.h"
#include "support/page_driving.h"
#include "support/screen_shot.h"
#include "support/wizard_copy.h"

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

// In this program freed objects are filled with a pattern and held back for a while before
// the allocator may hand their memory out again: a page or a wizard touched after its
// deletion reads the pattern as pointers and crashes in the normal build too. The
// sanitizer build has a quarantine of its own.
namespace {
constexpr size_t kHeldBlocks = 1 << 16;
constexpr size_t kHeldBytes = 64u << 20;
std::mutex heldMutex;
void* held[kHeldBlocks];
size_t heldFirst = 0, heldCount = 0, heldBytes = 0;

void holdFreed(void* block) {
  if (!block) return;
  const size_t size = malloc_usable_size(block);
  std::memset(block, 0xA5, size);
  std::lock_guard<std::mutex> lock(heldMutex);
  while (heldCount == kHeldBlocks || (heldCount > 0 && heldBytes + size > kHeldBytes)) {
    void* oldest = held[heldFirst];
    heldFirst = (heldFirst + 1) % kHeldBlocks;
    --heldCount;
    heldBytes -= malloc_usable_size(oldest);
    std::free(oldest);
  }
  held[(heldFirst + heldCount) % kHeldBlocks] = block;
  ++heldCount;
  heldBytes += size;
}
}  // namespace

void operator delete(void* block) noexcept { holdFreed(block); }
void operator delete(void* block, std::size_t) noexcept { holdFreed(block); }
void operator delete[](void* block) noexcept { holdFreed(block); }
void operator delete[](void* block, std::size_t) noexcept { holdFreed(block); }
#endif

namespace {

constexpr time_t kClockStart = 1709287200;  // 2024-03-01 10:00:00 UTC
const char kPages[][24] = {"Tcm",          "OrvName",         "Choix_fluide",   "CompressorType",
                           "Reservoirs",   "Diamreservoir",   "Hreservoir",     "Colonne",
                           "Capteurhp",    "Mestare",         "Alarmeclassique", "Etalonnage",
                           "Reglageinstallation", "Iinstallation", "Sousrefoidisseur", "Sensstat",
                           "Enregistrement"};

// A commissioned or new plant's store in a sandbox, with orvQT's working directory.
struct WizardDevice : CoreDevice {
  explicit WizardDevice(const std::string& config) : CoreDevice(withUtc(config)), cwd(workDir()) {
    box.mkdirs("/usr/share");
    box.write("/etc/init.d/rcS", "#!/bin/sh\n");
  }
  static const std::string& withUtc(const std::string& config) {
    setenv("TZ", "UTC", 1);
    tzset();
    return config;
  }
  std::string workDir() { return prepareOrvqtWorkDir(box); }
  // A value of the store's configuration in memory ("" when missing).
  std::string stored(const std::string& key, const std::string& section = "General") {
    std::string value;
    core->datas()->lock_ORVconfig();
    core->datas()->ORV_FileConfig_ptr()->getVar(key, value, section);
    core->datas()->unlock_ORVconfig();
    return value;
  }
  // Every file under the data directory and "/usr/share/", with its size.
  std::set<std::string> files() {
    std::set<std::string> out;
    for (const char* dir : {"/home/ORV", "/usr/share"})
      for (const auto& entry : std::filesystem::recursive_directory_iterator(box.path(dir)))
        if (entry.is_regular_file())
          out.insert(entry.path().string() + " " + std::to_string(entry.file_size()));
    return out;
  }
  WorkingDirectory cwd;
};

const char kNewPlant[] =
    "FLAG_PREM_DEMARRAGE=0\nFLAG_DATE_INSTALLATION=0\nCONFIG_FLUID=R404A\n"
    "CONFIG_TANK_TYPE=V\nCONFIG_TANK_NUMBER=1\nCONFIG_DIAMETRE=500\nCONFIG_HEIGHT=1500\n"
    "CONFIG_COLUMN_TYPE=1 5/8\nCONFIG_CONDENSEUR_PUISSANCE=150\nCONFIG_COLUMN_TARE=2350\n";

// The frame as the main window builds it, with the refrigerant list, on a 640 x 480 panel.
struct Wizard {
  Wizard() : frame(new cConfWizard(&panel)) {
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame.get());
    panel.resize(640, 480);
    FLuidsNorvale fluids;
    std::vector<std::string> names;
    fluids.get_FluidListVector(&names);
    frame->setFLuidsList(names);
    panel.show();
  }
  QStackedWidget* stack() { return frame->findChild<QStackedWidget*>("pageStack"); }
  QPushButton* button(const char* name) { return frame->findChild<QPushButton*>(name); }
  int index() { return stack()->currentIndex(); }
  QWidget* current() { return stack()->currentWidget(); }
  void next() { QTest::mouseClick(button("nextButton"), Qt::LeftButton); }
  void prev() { QTest::mouseClick(button("prevButton"), Qt::LeftButton); }
  void goTo(int index) {
    while (this->index() < index) next();
  }
  // A tap on ENREGISTREMENT, and the wizard once the finish's work in its thread (the
  // copies kept aside, the card's send) has ended and its boxes were answered.
  void finish() {
    QTest::mouseClick(button("finishButton"), Qt::LeftButton);
    EXPECT_TRUE(offGuiWorkEnded());
    QApplication::processEvents();  // the result's call
  }
  // A picture of the panel once the row is laid out again.
  void shot(const std::string& name) {
    QApplication::processEvents();
    saveScreen(&panel, name);
  }
  template <typename T>
  T* on(const char* name) {
    return current()->findChild<T*>(name);
  }
  QWidget panel;
  std::unique_ptr<cConfWizard> frame;
};

// The walk of the first commissioning: the technician's choices, page by page.
void walkAndChoose(Wizard& wizard) {
  wizard.goTo(4);
  tap(wizard.on<QRadioButton>("Horizontal"));
  wizard.on<QComboBox>("cB_NombreReservoir")->setCurrentIndex(3);
  wizard.next();
  wizard.on<QScrollBar>("horizontalScrollBar")->setValue(1200);
  wizard.next();
  wizard.on<QScrollBar>("HauteurScrollBar")->setValue(2000);
  wizard.on<QScrollBar>("InclinaisonScrollBar")->setValue(300 - 35);
  EXPECT_EQ(wizard.on<QLabel>("label_Angle")->text().toStdString(), "1.0°");
  wizard.next();
  tap(wizard.on<QRadioButton>("inox"));
  wizard.goTo(12);
  wizard.on<QScrollBar>("BPScrollBar")->setValue(-21);
  wizard.next();
  wizard.on<QScrollBar>("Fluide_ScrollBar")->setValue(350);
  wizard.next();
  tap(wizard.on<QRadioButton>("ouiButton"));
  wizard.goTo(16);
}

// The technician picks R407C on the refrigerant page, which lists it with its trade name.
void chooseR407C(Wizard& wizard) {
  wizard.goTo(2);
  auto* list = wizard.on<QComboBox>("comboBox_fluide");
  list->setCurrentIndex(list->findText("R407C (Klea66)"));
}

}  // namespace

TEST(cConfWizard, FrameHoldsTheSeventeenPagesAndStartsOnTheFirst) {
  testApplication();
  WizardDevice device(kNewPlant);
  Wizard wizard;
  ASSERT_EQ(wizard.stack()->count(), 17);
  for (int i = 0; i < 17; ++i)
    EXPECT_STREQ(wizard.stack()->widget(i)->metaObject()->className(), kPages[i]) << i;
  EXPECT_EQ(wizard.index(), 0);
  EXPECT_FALSE(wizard.button("prevButton")->isEnabled());
  EXPECT_TRUE(wizard.button("nextButton")->isEnabled());
  EXPECT_TRUE(wizard.button("nextButton")->isVisible());
  EXPECT_FALSE(wizard.button("finishButton")->isVisible());
  // One row below the stack: ANNULER, PRECEDENT, SUIVANT (ENREGISTREMENT in its place on
  // the last page).
  int left = 0;
  for (const char* name : {"cancelButton", "prevButton", "nextButton"}) {
    QPushButton* button = wizard.button(name);
    EXPECT_GE(button->height(), 50) << name;
    EXPECT_GE(button->y(), wizard.stack()->geometry().bottom()) << name;
    EXPECT_GT(button->x(), left) << name;
    left = button->x();
  }
  EXPECT_GE(wizard.button("finishButton")->minimumHeight(), 50);
  EXPECT_EQ(wizard.button("cancelButton")->text().toStdString(), "ANNULER");
  EXPECT_EQ(wizard.button("finishButton")->text().toStdString(), "ENREGISTREMENT");
  auto* list = wizard.stack()->widget(2)->findChild<QComboBox*>("comboBox_fluide");
  EXPECT_EQ(list->count(), 126);
  EXPECT_EQ(wizard.panel.height(), 480);  // the tallest page and the row fit the panel
  wizard.shot("wizard-page0");
}

TEST(cConfWizard, NavigationAndTheOneNextFlag) {
  testApplication();
  WizardDevice device(kNewPlant);
  Wizard wizard;
  QSignalSpy timeouts(wizard.frame.get(), SIGNAL(OnReloadConfTimerSignal(int)));
  wizard.prev();
  EXPECT_EQ(wizard.index(), 0);
  for (int i = 1; i <= 16; ++i) {
    timeouts.clear();
    wizard.next();
    ASSERT_EQ(wizard.index(), i);
    ASSERT_FALSE(timeouts.isEmpty());
    EXPECT_EQ(timeouts.last().at(0).toInt(), 300000) << i;
  }
  EXPECT_TRUE(wizard.button("finishButton")->isVisible());
  EXPECT_FALSE(wizard.button("nextButton")->isVisible());
  EXPECT_TRUE(wizard.button("prevButton")->isEnabled());
  EXPECT_GE(wizard.button("finishButton")->height(), 50);
  EXPECT_GE(wizard.button("finishButton")->y(), wizard.stack()->geometry().bottom());
  EXPECT_GT(wizard.button("finishButton")->x(), wizard.button("prevButton")->x());
  wizard.shot("wizard-page16-finish");
  wizard.frame->OnBtnNext();  // no seventeenth step
  EXPECT_EQ(wizard.index(), 16);

  // A page lowers the flag: Next stays disabled on every page until a page raises it (the
  // tare page does when it shows a stored tare).
  QWidget* cardTest = wizard.stack()->widget(0);
  QMetaObject::invokeMethod(cardTest, "OnEnableNextBtn", Q_ARG(bool, false));
  EXPECT_FALSE(wizard.button("finishButton")->isVisible());
  EXPECT_TRUE(wizard.button("nextButton")->isVisible());
  EXPECT_FALSE(wizard.button("nextButton")->isEnabled());
  wizard.shot("wizard-page16-next-held");
  for (int i = 15; i >= 10; --i) {
    wizard.prev();
    ASSERT_EQ(wizard.index(), i);
    EXPECT_FALSE(wizard.button("nextButton")->isEnabled()) << i;
  }
  wizard.prev();
  EXPECT_TRUE(wizard.button("nextButton")->isEnabled());
  QMetaObject::invokeMethod(cardTest, "OnEnableNextBtn", Q_ARG(bool, false));
  for (int i = 8; i >= 1; --i) {
    wizard.prev();
    ASSERT_EQ(wizard.index(), i);
    EXPECT_FALSE(wizard.button("nextButton")->isEnabled()) << i;
  }
  wizard.prev();  // the card test page raises it for a configured card
  EXPECT_FALSE(wizard.button("prevButton")->isEnabled());
  EXPECT_TRUE(wizard.button("nextButton")->isEnabled());

  // Shown again, the frame starts over on the first page.
  wizard.goTo(5);
  wizard.frame->hide();
  wizard.frame->show();
  ASSERT_TRUE(wizard.frame->isVisible());
  EXPECT_EQ(wizard.index(), 0);
  EXPECT_FALSE(wizard.button("prevButton")->isEnabled());
}

TEST(cConfWizard, WalkingThePagesWritesNoFileAndCancelKeepsTheStore) {
  testApplication();
  WizardDevice device(kNewPlant);
  const std::string before = device.config();
  const std::set<std::string> filesBefore = device.files();
  {
    Wizard wizard;
    walkAndChoose(wizard);
    EXPECT_EQ(device.config(), before);
    EXPECT_EQ(device.files(), filesBefore);
    wizard.goTo(4);  // already past: walk back over the changed pages
    while (wizard.index() > 3) wizard.prev();
    QSignalSpy cancelled(wizard.frame.get(), SIGNAL(OnBtnCancelSignal()));
    QTest::mouseClick(wizard.button("cancelButton"), Qt::LeftButton);
    EXPECT_EQ(cancelled.count(), 1);
  }
  EXPECT_EQ(device.config(), before);
  EXPECT_EQ(device.stored("CONFIG_TANK_TYPE"), "V");
  EXPECT_EQ(device.stored("CONFIG_DIAMETRE"), "500");
  EXPECT_EQ(device.box.commands().find("/usr/share/"), std::string::npos);

  // The next opening starts from the stored values.
  Wizard again;
  again.goTo(4);
  EXPECT_TRUE(again.on<QRadioButton>("Vertical")->isChecked());
  again.next();
  EXPECT_EQ(again.on<QScrollBar>("horizontalScrollBar")->value(), 500);
}

TEST(cConfWizard, FinishOfTheFirstCommissioningMergesStampsAndCopies) {
  testApplication();
  WizardDevice device(kNewPlant);
  Wizard wizard;
  walkAndChoose(wizard);
  wizard.shot("wizard-page16-before-finish");
  std::string configAtBox;
  QSize sizeAfterRelayout;
  QRect boxPlace;
  auto boxes = std::make_unique<ModalBoxes>([&](QMessageBox* box) {
    configAtBox = device.config();
    // A window system lays the shown box out again; it must still cover the panel.
    QEvent relayout(QEvent::LayoutRequest);
    QApplication::sendEvent(box, &relayout);
    sizeAfterRelayout = box->size();
    boxPlace = box->geometry();
    saveScreen(box, "wizard-finish-box");
  });
  QSignalSpy finished(wizard.frame.get(), SIGNAL(OnBtnFinishSignal()));
  wizard.finish();
  EXPECT_EQ(finished.count(), 1);

  ASSERT_EQ(boxes->seen.size(), 1u);
  const AnsweredBox done = boxes->seen[0];
  boxes.reset();
  EXPECT_EQ(done.title, "Fin de configuration");
  EXPECT_EQ(done.icon, QMessageBox::Information);
  EXPECT_GE(done.size.width(), 640);
  EXPECT_GE(done.size.height(), 480);
  EXPECT_GE(sizeAfterRelayout.width(), 640);
  EXPECT_GE(sizeAfterRelayout.height(), 480);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    EXPECT_TRUE(screen->geometry().contains(boxPlace))
        << "box at " << boxPlace.x() << ", " << boxPlace.y() << " on a screen of "
        << screen->geometry().width() << " x " << screen->geometry().height();
  }
  EXPECT_EQ(done.buttons, 1);
  EXPECT_FALSE(done.hasParent);
  EXPECT_EQ(done.text,
            "- Si vous avez vidé la colonne, vous pouvez rouvrir les vannes.\n- Si vous avez "
            "étalonné les sondes PT100, vous pouvez retirer les résistances et remettre les "
            "sondes.\nCliquez sur OK pour terminer la configuration.");
  EXPECT_EQ(configAtBox, device.config());  // written before the box

  // The set-points page proposes -3 for the 3-day threshold at -21 °C; the sensitivity page
  // then writes the threshold of its bar, which keeps its position 200 (-5).
  for (const char* line :
       {"CONFIG_TANK_TYPE=H", "CONFIG_TANK_NUMBER=3", "CONFIG_DIAMETRE=1200", "CONFIG_HEIGHT=2000",
        "CONFIG_INCLINAISON_RESERVOIR=35", "CONFIG_COLUMN_TYPE=40x2", "CONFIG_DIAM_TUBE=36",
        "CONFIG_CONSIGNE_BP=-21", "REGLAGE_ALARM_3JOURS=-5", "STAT3J_VALUE=200",
        "CONFIG_CHARGE_FLUIDE=350", "CONFIG_FLAG_REFOIDISSEUR=1", "CONFIG_FLUID=R404A",
        "CONFIG_CONDENSEUR_PUISSANCE=150"})
    EXPECT_TRUE(device.configHas(line)) << line;
  const long long firstStart = std::stoll(device.stored("FLAG_PREM_DEMARRAGE"));
  EXPECT_GE(firstStart, kClockStart);
  EXPECT_LT(firstStart, kClockStart + 60);
  EXPECT_EQ(device.stored("FLAG_DATE_INSTALLATION"), device.stored("FLAG_PREM_DEMARRAGE"));
  EXPECT_TRUE(device.configHas("FLAG_PREM_DEMARRAGE=" + std::to_string(firstStart)));

  EXPECT_NE(device.box.commands().find(
                "cp /etc/init.d/rcS /usr/share/; cp /home/ORV/config.conf /usr/share/"),
            std::string::npos);
  EXPECT_EQ(device.box.read("/usr/share/config.conf"), device.config());
  EXPECT_EQ(device.box.read("/usr/share/rcS"), "#!/bin/sh\n");

  // A second pass without a change keeps both stamps and still writes, copies and closes.
  device.box.write("/home/ORV/config.conf", device.config() + "# marker\n");
  Wizard second;
  second.goTo(16);
  ModalBoxes closing;
  second.finish();
  EXPECT_EQ(closing.titles(), std::vector<std::string>{"Fin de configuration"});
  EXPECT_EQ(device.config().find("# marker"), std::string::npos);  // written again
  EXPECT_EQ(std::stoll(device.stored("FLAG_PREM_DEMARRAGE")), firstStart);
  EXPECT_EQ(std::stoll(device.stored("FLAG_DATE_INSTALLATION")), firstStart);
  EXPECT_EQ(device.box.read("/usr/share/config.conf"), device.config());
}

TEST(cConfWizard, InstallationDateAlreadySetIsKept) {
  testApplication();
  WizardDevice device(
      "FLAG_PREM_DEMARRAGE=0\nFLAG_DATE_INSTALLATION=1600000000\nCONFIG_FLUID=R404A\n"
      "CONFIG_COLUMN_TARE=2350\n");
  Wizard wizard;
  wizard.goTo(16);
  ModalBoxes boxes;
  wizard.finish();
  EXPECT_GE(std::stoll(device.stored("FLAG_PREM_DEMARRAGE")), kClockStart);
  EXPECT_EQ(device.stored("FLAG_DATE_INSTALLATION"), "1600000000");
}

// The refrigerant chosen is not merged as it reads in the list: the core stores it by its
// name, then loads it.
TEST(cConfWizard, ChangedRefrigerantIsHandedOverNotMerged) {
  testApplication();
  WizardDevice device(kNewPlant);
  device.core->start_FLuidsNorvale();
  Wizard wizard;
  chooseR407C(wizard);
  wizard.goTo(16);
  ModalBoxes boxes;
  testing::internal::CaptureStdout();
  wizard.finish();
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_NE(console.find("[ORV_core] Chargement Librairie Fluides R407C OK"), std::string::npos);
  EXPECT_EQ(device.stored("CONFIG_FLUID"), "R407C");
  EXPECT_EQ(device.config().find("Klea66"), std::string::npos);
}

// The finish's file write and the refrigerant's load run in a thread of their own under the
// notice: while another writer holds the store's file lock the screen's events go on and
// nothing is stored yet; the refrigerant is loaded before the closing box.
TEST(cConfWizard, FinishWritesAndLoadsTheRefrigerantOffTheScreensThread) {
  testApplication();
  WizardDevice device(kNewPlant);
  device.core->start_FLuidsNorvale();
  Wizard wizard;
  chooseR407C(wizard);
  walkAndChoose(wizard);
  orvDatas* datas = device.core->datas();
  std::string fluidAtBox;
  ModalBoxes boxes([&](QMessageBox*) { fluidAtBox = device.stored("CONFIG_FLUID"); });
  {
    LockHeldElsewhere held([&] { return datas->lock_FILEconfig() == 1; },
                           [&] { datas->unlock_FILEconfig(); });
    QTest::mouseClick(wizard.button("finishButton"), Qt::LeftButton);
    ASSERT_NE(visibleNotice(wizard.frame.get()), nullptr) << "the finish ran in the screen's thread";
    QTest::qWait(300);  // the write waits for the lock meanwhile
    EXPECT_NE(visibleNotice(wizard.frame.get()), nullptr);
    EXPECT_EQ(device.stored("CONFIG_TANK_TYPE"), "V");
    EXPECT_EQ(device.stored("CONFIG_FLUID"), "R404A");
  }
  ASSERT_TRUE(noticeGone(wizard.frame.get()));
  ASSERT_TRUE(offGuiWorkEnded());
  EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Fin de configuration"});
  EXPECT_EQ(fluidAtBox, "R407C");
  EXPECT_EQ(device.stored("CONFIG_TANK_TYPE"), "H");
  EXPECT_TRUE(device.configHas("CONFIG_TANK_TYPE=H"));
}

// A refrigerant the core refuses, the flash having room for the settings' file but not for
// it with the longer name, or the library not knowing it: the other settings are stored and
// the closing box, in the panel's language and within the panel, says on its first line that
// the refrigerant was not stored and on its second that the one in service before the finish
// stays in service. One that goes in closes with "Fin de configuration".
TEST(cConfWizard, ARefusedRefrigerantIsToldByTheClosingBoxWithTheOneInService) {
  testApplication();
  enum Outcome { kStored, kFlashFull, kUnknownToLibrary };
  struct Case {
    Outcome outcome;
    const char* item;  // chosen on the refrigerant page
    const char* language;
    const char* inService;  // the plant's refrigerant when the wizard opens
  };
  std::vector<Case> cases = {{kStored, "R407C (Klea66)", "fr", "R404A"},
                             {kUnknownToLibrary, "NOPE", "fr", "R134A"}};
  for (const char* code : kPanelLanguages)
    cases.push_back({kFlashFull, "R1234YF ()", code, "R404A"});
  const std::string advice =
      "- Si vous avez vidé la colonne, vous pouvez rouvrir les vannes.\n- Si vous avez "
      "étalonné les sondes PT100, vous pouvez retirer les résistances et remettre les "
      "sondes.\nCliquez sur OK pour terminer la configuration.";
  for (const Case& c : cases) {
    const std::string name = std::string(c.item).substr(0, std::string(c.item).find(' '));
    SCOPED_TRACE(name + " " + c.language);
    PanelLanguage language(c.language);
    ASSERT_TRUE(language.loaded);
    std::string plant = kNewPlant;
    plant.replace(plant.find("R404A"), 5, c.inService);
    WizardDevice device(plant);
    device.core->start_FLuidsNorvale();
    ASSERT_EQ(device.core->fluidInUseName(), c.inService);
    Wizard wizard;
    FLuidsNorvale fluids;
    std::vector<std::string> names;
    fluids.get_FluidListVector(&names);
    names.push_back("NOPE");
    wizard.frame->setFLuidsList(names);
    wizard.goTo(2);
    auto* list = wizard.on<QComboBox>("comboBox_fluide");
    list->setCurrentIndex(list->findText(QString::fromLatin1(c.item)));
    walkAndChoose(wizard);

    // The flash fills up as the finish writes the settings: room for that file, no more.
    const std::string configPath = device.box.path("/home/ORV/config.conf");
    std::atomic<bool> filled{false};
    if (c.outcome == kFlashFull)
      fsyncHook = [&](int fd) {
        struct stat written {};
        const bool settings = fsyncPath(fd).rfind(configPath + ".tmp", 0) == 0;
        if (!filled && settings && fstat(fd, &written) == 0) {
          device.box.write("/platform_stub/diskspace",
                           std::to_string(written.st_size) + " 104857600\n");
          filled = true;
        }
        return 0;
      };
    const std::string shot = std::string("wizard-finish-refrigerant-") +
                             (c.outcome == kStored ? "stored" : "refused") + "-" + name + "-" +
                             c.language;
    ModalBoxes boxes([&](QMessageBox* box) { saveScreen(box, shot); });
    QSignalSpy finished(wizard.frame.get(), SIGNAL(OnBtnFinishSignal()));
    wizard.finish();
    fsyncHook = nullptr;
    EXPECT_EQ(filled, c.outcome == kFlashFull);

    ASSERT_EQ(boxes.seen.size(), 1u);
    const AnsweredBox& box = boxes.seen[0];
    EXPECT_EQ(box.size, QSize(640, 480));  // the text needs no more than the panel
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(device.configHas("CONFIG_TANK_TYPE=H"));
    if (c.outcome == kStored) {
      EXPECT_EQ(box.title, "Fin de configuration");
      EXPECT_EQ(box.icon, QMessageBox::Information);
      EXPECT_EQ(box.text, advice);
      EXPECT_EQ(device.stored("CONFIG_FLUID"), name);
      continue;
    }
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_NE(box.title, "Fin de configuration");
    // Above the advice, the refused refrigerant alone on the first line, the one in service
    // alone on the second.
    const std::string told = box.text.substr(0, box.text.find("\n\n"));
    const size_t lineEnd = told.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << box.text;
    const std::string refusedLine = told.substr(0, lineEnd);
    const std::string inServiceLine = told.substr(lineEnd + 1);
    EXPECT_NE(refusedLine.find(name), std::string::npos) << box.text;
    EXPECT_EQ(refusedLine.find(c.inService), std::string::npos) << box.text;
    EXPECT_NE(inServiceLine.find(c.inService), std::string::npos) << box.text;
    EXPECT_EQ(inServiceLine.find(name), std::string::npos) << box.text;
    if (std::string(c.language) == "fr") {
      EXPECT_EQ(box.text, "Le fluide frigorifique " + name +
                              " n'a pas été enregistré.\nLe fluide " + c.inService +
                              " reste en service. Les autres réglages sont enregistrés.\n\n" +
                              advice);
    }
    EXPECT_EQ(device.stored("CONFIG_FLUID"), c.inService);
    EXPECT_TRUE(device.configHas(std::string("CONFIG_FLUID=") + c.inService));
    EXPECT_EQ(device.core->fluidInUseName(), c.inService);
  }
}

TEST(cConfWizard, MergeWaitsForTheStoreKeyLock) {
  testApplication();
  WizardDevice device(kNewPlant);
  Wizard wizard;
  walkAndChoose(wizard);
  std::atomic<bool> holding{false}, tried{false};
  std::string seenWhileHeld;
  std::thread holder([&] {
    orvDatas* datas = device.core->datas();
    holding = datas->lock_ORVconfig() == 1;
    tried = true;
    if (!holding) return;
    std::this_thread::sleep_for(std::chrono::seconds(3));
    datas->ORV_FileConfig_ptr()->getVar("CONFIG_TANK_TYPE", seenWhileHeld, "General");
    datas->unlock_ORVconfig();
  });
  while (!tried) std::this_thread::yield();  // taken, or given up after the lock's wait
  EXPECT_TRUE(holding);
  ModalBoxes boxes;
  wizard.finish();
  holder.join();
  EXPECT_EQ(seenWhileHeld, "V");  // nothing merged while the other thread held the keys
  EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Fin de configuration"});
  for (const char* line : {"CONFIG_TANK_TYPE=H", "CONFIG_TANK_NUMBER=3", "CONFIG_DIAMETRE=1200",
                           "CONFIG_HEIGHT=2000", "CONFIG_COLUMN_TYPE=40x2",
                           "CONFIG_CHARGE_FLUIDE=350", "CONFIG_FLAG_REFOIDISSEUR=1"})
    EXPECT_TRUE(device.configHas(line)) << line;
}

// A finish whose file write fails (a full flash, or the file lock that another writer of
// the settings keeps) keeps nothing: the store's memory and file stay as they were (no
// stamp, no setting, the refrigerant not handed over), the technician is told and stays on
// the last page with the choices, and the next finish stores them.
TEST(cConfWizard, AFinishThatCannotWriteTheFileKeepsNothingAndCanBeTriedAgain) {
  testApplication();
  enum Fault { kFullFlash, kFileLockHeld };
  for (Fault fault : {kFullFlash, kFileLockHeld}) {
    SCOPED_TRACE(fault == kFullFlash ? "full flash" : "file lock held");
    WizardDevice device(kNewPlant);
    device.core->start_FLuidsNorvale();
    Wizard wizard;
    chooseR407C(wizard);
    walkAndChoose(wizard);
    const std::string fileBefore = device.config();
    QSignalSpy finished(wizard.frame.get(), SIGNAL(OnBtnFinishSignal()));
    {
      orvDatas* datas = device.core->datas();
      std::unique_ptr<LockHeldElsewhere> held;
      std::unique_ptr<FileSizeLimit> fullFlash;
      if (fault == kFileLockHeld) {
        held = std::make_unique<LockHeldElsewhere>([&] { return datas->lock_FILEconfig() == 1; },
                                                   [&] { datas->unlock_FILEconfig(); });
        EXPECT_EQ(device.stored("CONFIG_TANK_TYPE"), "V");
      } else {
        fullFlash = std::make_unique<FileSizeLimit>(100);
      }
      ModalBoxes boxes([&](QMessageBox* box) {
        // Nothing of the finish is in force while the technician reads the box.
        EXPECT_EQ(device.stored("CONFIG_TANK_TYPE"), "V");
        saveScreen(box, "wizard-finish-not-saved-box");
      });
      wizard.finish();
      ASSERT_EQ(boxes.seen.size(), 1u);
      EXPECT_EQ(boxes.seen[0].title, "ERREUR Enregistrement Configuration");
      EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
    }
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(device.stored("CONFIG_FLUID"), "R404A");
    EXPECT_EQ(device.config(), fileBefore);
    EXPECT_EQ(device.stored("FLAG_PREM_DEMARRAGE"), "0");
    EXPECT_EQ(device.stored("CONFIG_TANK_TYPE"), "V");
    EXPECT_EQ(device.stored("CONFIG_DIAMETRE"), "500");
    EXPECT_EQ(device.box.commands().find("cp /etc/init.d/rcS"), std::string::npos);
    EXPECT_EQ(wizard.index(), 16);
    EXPECT_EQ(wizard.on<QProgressBar>("enrgprogressBar")->value(), 0);  // nothing kept

    ModalBoxes closing;
    wizard.finish();
    EXPECT_EQ(closing.titles(), std::vector<std::string>{"Fin de configuration"});
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(device.stored("CONFIG_FLUID"), "R407C");
    EXPECT_EQ(device.stored("CONFIG_TANK_TYPE"), "H");
    for (const char* line : {"CONFIG_TANK_TYPE=H", "CONFIG_DIAMETRE=1200"})
      EXPECT_TRUE(device.configHas(line)) << line;
    EXPECT_NE(device.stored("FLAG_PREM_DEMARRAGE"), "0");
  }
}

namespace {

const char kCardPlant[] =
    "FLAG_PREM_DEMARRAGE=1709200000\nFLAG_DATE_INSTALLATION=1709200000\nCONFIG_FLUID=R404A\n"
    "z2_CM_TYPE=2\nCONFIG_COLUMN_TARE=2350\n[Module_Mesure_V2]\nz2_CM_RADIO_ENABLED=0\n";

// Requests to the card with the configuration write code, in the simulator's frame log.
int configurationWrites(const BusSimulator& sim) {
  int writes = 0;
  for (const BusSimulator::LoggedFrame& frame : sim.frames())
    if (frame.direction == "RX" && frame.text.find("addr=1 code=0F") != std::string::npos)
      ++writes;
  return writes;
}

// The record of the card's last configuration write in the simulator's frame log; false
// when none went out.
bool lastCardRecord(const BusSimulator& sim, cm_config_t* card) {
  std::vector<unsigned char> sent;
  for (const BusSimulator::LoggedFrame& frame : sim.frames())
    if (frame.direction == "RX" && frame.bytes.size() > 7 && frame.bytes[0] == 1 &&
        frame.bytes[3] == 15)
      sent.assign(frame.bytes.begin() + 6, frame.bytes.end() - 1);
  if (sent.size() != sizeof(cm_config_t)) return false;
  std::memcpy(card, sent.data(), sizeof *card);
  return true;
}

// The technician turns the radio thermometer on (a card setting) on the PT100 page, then
// goes to the last page.
void turnRadioOn(Wizard& wizard) {
  wizard.stack()->setCurrentIndex(11);
  wizard.on<QCheckBox>("checkBox_ThermoRadioEnab")->setChecked(true);
  wizard.stack()->setCurrentIndex(16);
  wizard.frame->OnEnabledNextBtn(true);
}

}  // namespace

TEST(cConfWizard, ChangedCardSettingsArePushedAndARefusalIsShown) {
  testApplication();
  struct Case {
    const char* extra;  // scenario lines after the card
    const char* later;  // a command once the card was detected
    bool card;
    int writes;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"set 1 ack 0F 1A\n", "", true, 1,
       {"MesV2: Configuration en attente", "Fin de configuration"}},
      {"", "", true, 1, {"Fin de configuration"}},
      {"", "fault 1 silent", true, 3,
       {"MesV2: Configuration en attente", "Fin de configuration"}},
      {"", "", false, 0, {"Fin de configuration"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card ? "card " : "no card ") + c.extra + c.later);
    bool warned = false;
    WizardDevice device(kCardPlant);
    BusSimulator sim(device.box, (c.card ? "module 1 mesv2 configured=1\n" + std::string(c.extra)
                                         : garbledModules({1})) +
                                     garbledModules({0, 5, 6, 7, 8}));
    ASSERT_TRUE(sim.ready());
    device.core->start_ModulsCenter();
    ASSERT_EQ(device.core->modulsCenter()->isModulMesV2_connected() == 1, c.card);
    if (*c.later) sim.command(c.later);
    Wizard wizard;
    turnRadioOn(wizard);
    const int writesBefore = configurationWrites(sim);
    std::string configAtWarning;
    ModalBoxes boxes([&](QMessageBox* box) {
      if (box->icon() != QMessageBox::Warning) return;
      warned = true;
      configAtWarning = device.config();
      EXPECT_EQ(box->text().toStdString(),
                "MesV2: Nouvelle Configuration non prise par la carte.\nElle reste en attente et "
                "lui sera envoyée dès que la carte répondra.");
      EXPECT_EQ(box->buttons().size(), 1);
      saveScreen(box, "wizard-card-refused");
    });
    QSignalSpy finished(wizard.frame.get(), SIGNAL(OnBtnFinishSignal()));
    QSignalSpy cancelled(wizard.frame.get(), SIGNAL(OnBtnCancelSignal()));
    EventLoopGaps gaps;
    QTest::mouseClick(wizard.button("finishButton"), Qt::LeftButton);
    // The copies and the card's send run off the screen's thread under a notice that takes
    // the taps.
    ASSERT_NE(visibleNotice(wizard.frame.get()), nullptr);
    QPushButton* cancel = wizard.button("cancelButton");
    tapAt(wizard.panel, cancel->mapTo(&wizard.panel, cancel->rect().center()));
    ASSERT_TRUE(noticeGone(wizard.frame.get()));
    EXPECT_LT(gaps.longestMs(), timeBound(2000)) << "the wizard stopped answering";
    EXPECT_EQ(cancelled.count(), 0);
    EXPECT_EQ(boxes.titles(), c.titles);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(configurationWrites(sim) - writesBefore, c.writes);
    // Without a card the PT100 page offers no radio thermometer: nothing of the card changed.
    if (c.card) {
      EXPECT_NE(device.config().find("z2_CM_RADIO_ENABLED=1"), std::string::npos);
    }
    if (warned) {
      EXPECT_NE(configAtWarning.find("z2_CM_RADIO_ENABLED=1"), std::string::npos);
    }
  }
}

// Another user has the bus's turn when the finish sends the card its settings (a pass's
// round, a firmware job flashing): the card's write waits for the turn under the notice,
// and goes out once the turn is given back.
TEST(cConfWizard, TheCardsPushWaitsForTheBusTurnOfAnotherUser) {
  testApplication();
  WizardDevice device(kCardPlant);
  BusSimulator sim(device.box, "module 1 mesv2 configured=1\n" + garbledModules({0, 5, 6, 7, 8}));
  ASSERT_TRUE(sim.ready());
  device.core->start_ModulsCenter();
  Wizard wizard;
  turnRadioOn(wizard);
  const int writesBefore = configurationWrites(sim);
  ModalBoxes boxes;
  auto otherUser = std::make_unique<LinkTurn>();
  QTest::mouseClick(wizard.button("finishButton"), Qt::LeftButton);
  ASSERT_NE(visibleNotice(wizard.frame.get()), nullptr);
  QTest::qWait(1000);
  EXPECT_EQ(configurationWrites(sim), writesBefore) << "the card's write went out beside another user";
  EXPECT_NE(visibleNotice(wizard.frame.get()), nullptr);

  otherUser.reset();
  ASSERT_TRUE(noticeGone(wizard.frame.get()));
  EXPECT_EQ(configurationWrites(sim) - writesBefore, 1);
  EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Fin de configuration"});
}

// Settings received from the server while the wizard is open stay in memory, in
// config.conf and in the card after a finish whose pages left them as loaded: a setting of
// section General and one of the card. The diameter the technician chose wins over the one
// received meanwhile, and the journal says so; the card gets the technician's radio with
// the received pressure range, under a notice while it is sent.
TEST(cConfWizard, FinishKeepsWhatWasPushedMeanwhile) {
  testApplication();
  WizardDevice device(kCardPlant);
  BusSimulator sim(device.box, "module 1 mesv2 configured=1\n" + garbledModules({0, 5, 6, 7, 8}));
  ASSERT_TRUE(sim.ready());
  device.core->start_ModulsCenter();
  Wizard wizard;
  std::list<std::pair<std::string, std::string>> pushed = {
      {"CONFIG_DIAMETRE", "900"},
      {"CONFIG_CONDENSEUR_PUISSANCE", "180"},
      {"z2_CM_PRESSURE_TYPE_BARmax", "40"}};
  std::thread server([&] { device.core->datas()->dispatchNetCFG_List(pushed); });
  server.join();
  ASSERT_TRUE(device.configHas("CONFIG_DIAMETRE=900"));
  walkAndChoose(wizard);
  turnRadioOn(wizard);
  ModalBoxes boxes;
  QSignalSpy finished(wizard.frame.get(), SIGNAL(OnBtnFinishSignal()));
  QTest::mouseClick(wizard.button("finishButton"), Qt::LeftButton);
  ASSERT_NE(visibleNotice(wizard.frame.get()), nullptr);
  wizard.shot("wizard-finish-sending-to-the-card");
  ASSERT_TRUE(noticeGone(wizard.frame.get()));
  EXPECT_EQ(finished.count(), 1);

  for (const char* line : {"CONFIG_DIAMETRE=1200", "CONFIG_CONDENSEUR_PUISSANCE=180",
                           "z2_CM_PRESSURE_TYPE_BARmax=40", "z2_CM_RADIO_ENABLED=1"})
    EXPECT_TRUE(device.configHas(line)) << line;
  EXPECT_EQ(device.stored("CONFIG_DIAMETRE"), "1200");
  EXPECT_EQ(device.stored("CONFIG_CONDENSEUR_PUISSANCE"), "180");
  EXPECT_EQ(device.stored("z2_CM_PRESSURE_TYPE_BARmax", "Module_Mesure_V2"), "40");
  cm_config_t card;
  ASSERT_TRUE(lastCardRecord(sim, &card));
  EXPECT_EQ(card.radioEnabled, 1);
  EXPECT_EQ(card.pressureMax, 40.0f);
  EXPECT_TRUE(device.journalHas("5000;CONFIG_DIAMETRE;1200;ORV;"));
  for (const std::string& line : device.journal())
    EXPECT_EQ(line.find("5000;C"), line.find("5000;CONFIG_DIAMETRE")) << line;
}

// A card that stopped answering before the finish does not take the settings: they are
// stored, the card's push stays queued and the box says so. Once the card answers again it
// gets them, from the exchange's next round or from a second finish with nothing changed.
TEST(cConfWizard, ACardGoneAtTheFinishGetsItsSettingsOnceItAnswers) {
  testApplication();
  enum Back { kNextRound, kSecondFinish };
  for (Back back : {kNextRound, kSecondFinish}) {
    SCOPED_TRACE(back == kNextRound ? "next round" : "second finish");
    WizardDevice device(kCardPlant);
    BusSimulator sim(device.box, "module 1 mesv2 configured=1\n" + garbledModules({0, 5, 6, 7, 8}));
    ASSERT_TRUE(sim.ready());
    device.core->start_ModulsCenter();
    sim.command("fault 1 silent");
    {
      Wizard wizard;
      turnRadioOn(wizard);
      ModalBoxes boxes([](QMessageBox* box) {
        if (box->icon() == QMessageBox::Warning) saveScreen(box, "wizard-card-push-pending");
      });
      wizard.finish();
      EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"MesV2: Configuration en attente",
                                                          "Fin de configuration"}));
    }
    EXPECT_TRUE(device.configHas("z2_CM_RADIO_ENABLED=1"));
    sim.command("fault 1 none");
    const int writesBefore = configurationWrites(sim);
    if (back == kNextRound) {
      device.core->modulsCenter()->sendTo_AllModuls();
    } else {
      Wizard again;
      again.stack()->setCurrentIndex(16);
      again.frame->OnEnabledNextBtn(true);
      ModalBoxes closing;
      again.finish();
      EXPECT_EQ(closing.titles(), std::vector<std::string>{"Fin de configuration"});
    }
    EXPECT_EQ(configurationWrites(sim) - writesBefore, 1);
    cm_config_t card;
    ASSERT_TRUE(lastCardRecord(sim, &card));
    EXPECT_EQ(card.radioEnabled, 1);
  }
}

// A box waits in an event loop of its own, where the main window may delete the wizard (the
// inactivity timeout, the core's message page). Answered afterwards, the box returns into a
// slot whose page is gone; what the finish stored before its box stays stored.
TEST(cConfWizard, BoxesAnsweredAfterTheWizardWasDeleted) {
  testApplication();
  struct Case {
    int page;
    const char* button;
    QMessageBox::StandardButton answer;
  };
  const Case cases[] = {
      {16, "finishButton", QMessageBox::Ok},
      {8, "pB_CalibPres", QMessageBox::Yes},
      {9, "TareButton", QMessageBox::Yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    WizardDevice device(kNewPlant);
    Wizard wizard;
    wizard.goTo(c.page);
    QPushButton* button = wizard.current()->findChild<QPushButton*>(c.button);
    if (!button) button = wizard.button(c.button);
    ASSERT_NE(button, nullptr);
    const QPointer<cConfWizard> frame(wizard.frame.get());
    int answered = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      if (wizard.frame) return wizard.frame.release()->deleteLater();
      if (frame) return;  // not deleted yet
      box->button(c.answer)->click();
      ++answered;
    });
    poll.start(10);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered > 0; }, timeBound(30000)));
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(frame.isNull());
    if (c.page == 16) {
      EXPECT_FALSE(device.configHas("FLAG_PREM_DEMARRAGE=0"));
      EXPECT_TRUE(device.configHas("FLAG_PREM_DEMARRAGE=" + device.stored("FLAG_PREM_DEMARRAGE")));
    }
  }
}

TEST(cConfWizard, SavingPageCountsEveryEntryOfEverySection) {
  testApplication();
  WizardDevice device(kCardPlant);
  Wizard wizard;
  wizard.goTo(16);
  auto* bar = wizard.current()->findChild<QProgressBar*>("enrgprogressBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 0);
  ModalBoxes boxes([&](QMessageBox*) { wizard.shot("wizard-page16-saved"); });
  wizard.finish();
  EXPECT_GT(bar->maximum(), 1);
  EXPECT_EQ(bar->value(), bar->maximum());  // full, the card section included
}

TEST(cConfWizard, PagesAskForTheirTimeoutThroughTheFrame) {
  testApplication();
  WizardDevice device(kNewPlant);
  Wizard wizard;
  wizard.goTo(10);
  QSignalSpy timeouts(wizard.frame.get(), SIGNAL(OnReloadConfTimerSignal(int)));
  wizard.next();  // the PT100 page asks for an hour while it loads, the frame then for 5 min
  std::vector<int> asked;
  for (const QList<QVariant>& args : timeouts) asked.push_back(args.at(0).toInt());
  EXPECT_EQ(asked, (std::vector<int>{300000, 3600000, 300000}));
  timeouts.clear();
  wizard.current()->findChild<QPushButton*>("Etalonnage_Button")->click();
  ASSERT_EQ(timeouts.count(), 1);
  EXPECT_EQ(timeouts.at(0).at(0).toInt(), 3600000);
}

TEST(cConfWizard, CancelledPumpDownWatchKeepsTheFileButNotItsJournalLine) {
  testApplication();
  WizardDevice device(kNewPlant);
  const std::string before = device.config();
  {
    Wizard wizard;
    wizard.goTo(10);
    wizard.on<QGroupBox>("gB_PumpDown")->setChecked(true);
    wizard.next();
    QTest::mouseClick(wizard.button("cancelButton"), Qt::LeftButton);
  }
  EXPECT_EQ(device.config(), before);  // byte for byte
  EXPECT_TRUE(device.journalHas("1030;ALARME_PUMPDOWN=1;;;"));
}

TEST(cConfWizard, NamesWithSignsAndBlanksReadBackExactly) {
  testApplication();
  WizardDevice device(kNewPlant);
  auto finishWith = [&](const char* deviceName, const char* siteName) {
    Wizard wizard;
    wizard.next();
    wizard.on<QLineEdit>("lE_orvname")->setText(QString::fromLatin1(deviceName));
    wizard.on<QLineEdit>("LineEClientSiteName")->setText(QString::fromLatin1(siteName));
    wizard.goTo(16);
    ModalBoxes boxes;
    wizard.finish();
  };
  // What the wizard shows after the store has read the file again.
  auto shownAfterReload = [&]() {
    EXPECT_EQ(device.core->datas()->readORVconfigFile("/home/ORV/config.conf"), 1);
    Wizard wizard;
    wizard.next();
    return wizard.on<QLineEdit>("lE_orvname")->text().toStdString() + "|" +
           wizard.on<QLineEdit>("LineEClientSiteName")->text().toStdString();
  };
  finishWith("a=b", "Chez Paul #3");
  EXPECT_TRUE(device.configHas("CONFIG_ORV_NAME=\"a=b\""));
  EXPECT_TRUE(device.configHas("CONFIG_NOM_CLIENT_DU_SITE=\"Chez Paul #3\""));
  EXPECT_NE(device.box.cli("cfg get 107").out.find("string=a=b\n"), std::string::npos);
  EXPECT_EQ(shownAfterReload(), "a=b|Chez Paul #3");

  finishWith("", "Paul ");
  EXPECT_TRUE(device.configHas("CONFIG_ORV_NAME=\"\""));
  EXPECT_EQ(shownAfterReload(), "|Paul ");
}

// The saving page's bar follows the finish's work from the screen's thread: it rises to
// full (every entry walked, the file stored, the refrigerant and the copies, the card), and
// the tap paints nothing at once. A bar repainted for each new percent of the entries kept
// the screen's thread waiting on the display some hundred times in a row.
TEST(cConfWizard, SavingPageFollowsTheFinishWithoutPaintingDuringTheTap) {
  testApplication();
  WizardDevice device(kNewPlant);
  Wizard wizard;
  wizard.goTo(16);
  auto* bar = wizard.on<QProgressBar>("enrgprogressBar");
  ASSERT_NE(bar, nullptr);
  // A window not shown yet paints nothing.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard.panel));
  struct PaintCount : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      return false;
    }
    int count = 0;
  } paints;
  bar->installEventFilter(&paints);
  int paintedDuringTap = -1;
  // Connected after the wizard's own: runs once the finish's tap has been handled.
  QObject::connect(wizard.button("finishButton"), &QPushButton::clicked,
                   [&] { paintedDuringTap = paints.count; });
  std::vector<int> values;
  bool elsewhere = false;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
    values.push_back(value);
    elsewhere = elsewhere || QThread::currentThread() != bar->thread();
  });
  ModalBoxes boxes;
  wizard.finish();
  EXPECT_EQ(paintedDuringTap, 0);
  ASSERT_FALSE(values.empty());
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_GT(bar->maximum(), 3);
  EXPECT_EQ(values.back(), bar->maximum());
  EXPECT_FALSE(elsewhere);
  EXPECT_GT(paints.count, 0);  // painted after all
}
