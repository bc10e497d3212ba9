// The menu pages in the real main window on a started core: the way in through the choice
// and the code page, the Menu's module buttons and reboot question, the intervention, the
// acknowledgement, relearn and recalculation with what the core accepts or refuses, the
// maker information and the language page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "Choix.h"
#include "Ecran_Orv.h"
#include "Info_Norvale.h"
#include "Langue.h"
#include "Menu.h"
#include "Menu_Reapprentissage.h"
#include "RecalculProcess.h"
#include "ZuvVirtualKeyboard.h"
#include "orvDatas.h"
#include "support/busy_notice.h"
#include "support/modal_answers.h"
#include "support/orvqt_window.h"
#include "support/slow_store.h"
#include "support/test_translation.h"

namespace {

// The program clock of the relearning tests and the learning starts around it.
constexpr const char* kClock = "2024-03-11 10:00:00";
// kClock as epoch seconds; each learning start below is counted back from it in whole days of
// 86400 seconds.
constexpr long kClockSeconds = 1710151200;
// Ten days back is 1710151200 - 864000 = 1709287200, older than the seven learning days that
// relearnPlant sets; the cases that expect a request to go through start their learning here.
constexpr long kTenDaysBefore = kClockSeconds - 10 * 86400;
// Two days back, 1710151200 - 172800, still inside the seven learning days; the "too early"
// refusal starts its learning here.
constexpr long kTwoDaysBefore = kClockSeconds - 2 * 86400;

// Counts journal lines equal to `line` as a whole, not as substrings; tests take a count before
// and after a step so that earlier copies of the same line do not matter.
int count(const WindowPlant& plant, const std::string& line) {
  // Both iterators must come from one vector, so the journal is taken once into a local.
  const std::vector<std::string> journal = plant.journal();
  return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// Gives the text of a label or of any button; other widgets and a null pointer give an empty
// string, since qobject_cast returns null for them.
std::string widgetText(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  return "";
}

// The intervention flag's write and its journal line end in a thread of their own.
void written(WindowPlant& plant) {
  // Both must hold before a test reads the journal or the config file, or it may still see the
  // values from before the write.
  EXPECT_TRUE(noticeGone(plant.window.get()) && offGuiWorkEnded()) << "the write did not end";
}

// From the main screen through the choice page and the menu code to the Menu.
void enterConfigurationMenu(WindowPlant& plant) {
  // The signal is emitted directly, so the walk starts on the choice page without pressing
  // anything on the main screen.
  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnMenuSignal();
  // An ASSERT in this void helper returns only from the helper; the caller goes on after a failed
  // step.
  ASSERT_EQ(plant.page().toStdString(), "choixPage");
  plant.click("paramButton");
  ASSERT_EQ(plant.page().toStdString(), "menuCodePage");
  // The code that opens the Menu; AccessThroughTheChoiceAndTheCodePage shows that a wrong code
  // keeps the code page.
  plant.enterCode(QStringLiteral("5086"));
  ASSERT_EQ(plant.page().toStdString(), "menuPage");
}

// A commissioned plant past its report, the processing thread paused so that the test's
// readings and flags stay as it sets them.
struct MenuPlant : WindowPlant {
  // The thread is paused only after the plant is past its report, so later readings and flags are
  // left as set, except by a pass already under way (see saneReadings).
  explicit MenuPlant(const PlantOptions& options) : WindowPlant(options) {
    startPastReport();
    proc()->change_sleepThreadState(PauseHold::Tool, true);
  }
  // Both read the shared singleton, so they reach the same data and core the window works on.
  orvDatas* datas() const { return Singleton<orv_classPtr>::ptr()->datas; }
  ORV_core* core() const { return Singleton<orv_classPtr>::ptr()->core; }
  // The entry id is looked up from the key string, and the int is handed to the store through its
  // address.
  void setFlag(const char* key, int value) const {
    datas()->setCFG_struct(orvDatas::getCFG_ID_fromKeyString(key), &value);
  }
  // Read back as a float: the refusal cases expect the 35.5 that relearnPlant writes, the accepted
  // recalculation 2.0.
  float reference() const {
    return datas()->getCFG_struct(orvDatas::getCFG_ID_fromKeyString("MOYENNE_REFERENCE")).floatValue;
  }
  // Ordinary readings of the card. A pass under way when the thread was paused may still
  // write its own: they are set again until they stay.
  void saneReadings() const {
    // Measure indexes the tests keep at 20.0; only the value matters here, not what each index
    // holds.
    const int fields[] = {504, 624, 627, 628};
    // At most ten rounds of 1.2 s, so readings that keep being overwritten fail after about 12 s
    // instead of hanging the test.
    for (int tries = 0; tries < 10; ++tries) {
      for (int index : fields) {
        float value = 20.0f;
        datas()->setMES_struct(index, &value);
      }
      // Long enough for a pass already running to write its values; the check comes only after
      // this wait.
      QThread::msleep(1200);
      // 20.0f is exact in binary, so the == compare fails only if some other value was written.
      if (std::all_of(std::begin(fields), std::end(fields),
                      [this](int index) { return datas()->getMES_struct(index).floatValue == 20.0f; }))
        return;
    }
    ADD_FAILURE() << "the readings did not stay";
  }
  // Output PORTE10, the statistical leak relay, as the GPIO register file holds it.
  bool leakRelayOn() const {
    // The box's command line prints the GPIO register file; its text output is searched.
    const std::string dump = box.cli("gpio dump").out;
    const size_t at = dump.find("PORTE.data=");
    // Skips the 11 characters of "PORTE.data=" and parses up to 10 as hex; stoul stops at the
    // first non-hex character and takes a 0x prefix, so "0x00000400" gives 0x400 with bit 10 set.
    // A missing key reads as off.
    return at != std::string::npos &&
           (std::stoul(dump.substr(at + 11, 10), nullptr, 16) & (1u << 10)) != 0;
  }
  // The relearn menu, opened from the configuration menu.
  void openRelearnMenu() {
    // A failed ASSERT inside the helper stops only the helper; the click below then runs on
    // whatever page is shown.
    enterConfigurationMenu(*this);
    click("reapprentissageButton");
    ASSERT_EQ(page().toStdString(), "reapprentissagePage");
  }
  // The charge dialog is searched among top-level windows, not among the main window's children;
  // null when none exists.
  RecalculProcess* chargeDialog() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<RecalculProcess*>(w)) return dialog;
    return nullptr;
  }
  // Types `charge` into the open charge dialog and answers "YES"; returns once the page's
  // pause before the start has ended.
  void answerCharge(const QString& charge) const {
    RecalculProcess* dialog = chargeDialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_charge"));
    // Focus first, so the typed keys reach the field.
    field->setFocus();
    QTest::keyClicks(field, charge);
    dialog->findChild<QPushButton*>(QStringLiteral("yesButton"))->click();
    // Returns only after the page's pause, so the journal and flags read next show the outcome of
    // the request.
    afterPause();
  }
  // The relearn page goes on after a pause under its notice: waits, the event loop
  // turning, until the pause has ended (or the page is gone).
  void afterPause() const {
    // The QPointer turns null if the page is deleted during the wait, so the predicate never
    // touches a freed widget.
    QPointer<QWidget> relearn = window->findChild<Menu_Reapprentissage*>();
    // qWaitFor turns the event loop between checks, which the pause's own timer needs in order to
    // fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !relearn || !visibleNotice(relearn); },
                                timeBound(10000)))
        << "the pause did not end";
  }
};

// Every relearn plant has seven learning days and a reference of 35.5; `flags` follows them, so a
// test adds its own FLAG_ lines or kCommissioned.
PlantOptions relearnPlant(const std::string& flags) {
  PlantOptions options;
  options.clockStart = kClock;
  options.config = "NOMBRE_JOURS_APPRENTISSAGE=7\nMOYENNE_REFERENCE=35.5\n" + flags;
  return options;
}

// Walks the whole way in: choice page, code page with an empty focused password field and the
// digits panel up, a wrong code, the right code, then the visualisation branch of the same page.
TEST(cORVMenus, AccessThroughTheChoiceAndTheCodePage) {
  PlantOptions options;
  options.config = kCommissioned;
  WindowPlant plant(options);
  plant.startPastReport();
  // Focus is only reported inside the active window, so the window is made active before hasFocus
  // is checked.
  QApplication::setActiveWindow(plant.window.get());

  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnMenuSignal();
  ASSERT_EQ(plant.page().toStdString(), "choixPage");
  EXPECT_EQ(widgetText(plant.onPage("label")), "Choix de mode d'acces");
  plant.click("paramButton");
  ASSERT_EQ(plant.page().toStdString(), "menuCodePage");
  auto* field = plant.onPage<QLineEdit>("linePassword");
  EXPECT_TRUE(widgetText(plant.onPage("TxtLabel")).empty());
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->echoMode(), QLineEdit::Password);
  // Any visible keyboard key labelled "ABC" counts as the digits panel being shown.
  bool digitsPanel = false;
  for (QPushButton* key : plant.onPage<ZuvVirtualKeyboard>("virtualKeyboard")->findChildren<QPushButton*>())
    digitsPanel = digitsPanel || (key->isVisible() && key->text() == QStringLiteral("ABC"));
  EXPECT_TRUE(digitsPanel);
  plant.shot("cORV-menuCodePage");

  // Records each message box shown from here on, with its title, text and timeout.
  BoxWatcher boxes;
  plant.enterCode(QStringLiteral("1234"));
  // One box only: the wrong code gives an error that closes after 5000 ms, the page stays and the
  // field is emptied.
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].title, "Erreur");
  EXPECT_EQ(boxes.seen[0].text, "Mot de passe incorrect");
  EXPECT_EQ(boxes.seen[0].timeoutMs, 5000);
  EXPECT_EQ(plant.page().toStdString(), "menuCodePage");
  EXPECT_TRUE(field->text().isEmpty());

  plant.enterCode(QStringLiteral("5086"));
  ASSERT_EQ(plant.page().toStdString(), "menuPage");
  EXPECT_EQ(widgetText(plant.onPage("label")), "Menu Parametrages et Reglages");
  EXPECT_TRUE(plant.onPage("widget_Configuration")->isVisible());
  EXPECT_FALSE(plant.onPage("widget_Visualisation")->isVisible());
  plant.shot("cORV-menuPage-configuration");

  // Esc leaves the Menu; the menu signal then leads to the choice page, whose visualisation button
  // opens the same menu page with the other widget shown.
  plant.click("Esc");
  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnMenuSignal();
  plant.click("visualisationButton");
  ASSERT_EQ(plant.page().toStdString(), "menuPage");
  EXPECT_EQ(widgetText(plant.onPage("label")), "Menu Visualisations");
  EXPECT_TRUE(plant.onPage("widget_Visualisation")->isVisible());
  EXPECT_FALSE(plant.onPage("widget_Configuration")->isVisible());
}

// Two bus layouts: the measure card alone, other addresses garbled, must hide the HPF and ENERGIE
// buttons; every module present must show them.
TEST(cORVMenus, ModuleButtonsShowTheModulesOnTheBus) {
  const struct {
    std::string modules;
    bool shown;
  } cases[] = {
      {"module 1 mesv2 configured=1 version=2.1\n" + garbledModules({0, 5, 6, 7, 8}), false},
      {plantWithEveryModule().modules, true},
  };
  for (const auto& c : cases) {
    // Both cases run the same steps, so failures are tagged with the expected visibility.
    SCOPED_TRACE(c.shown);
    PlantOptions options;
    options.config = kCommissioned;
    options.modules = c.modules;
    WindowPlant plant(options);
    // Started only once the simulated bus is ready, so the menu sees the modules given.
    ASSERT_TRUE(plant.sim->ready());
    plant.startPastReport();
    enterConfigurationMenu(plant);
    EXPECT_EQ(plant.onPage("configButtonHPF")->isVisible(), c.shown);
    EXPECT_EQ(plant.onPage("configButtonENERGIE")->isVisible(), c.shown);
    plant.shot(c.shown ? "cORV-menuPage-with-modules" : "cORV-menuPage-card-only");
  }
}

TEST(cORVMenus, RebootAfterYesRestartsTheBoard) {
  PlantOptions options;
  options.config = kCommissioned;
  // At 0.1 the 5 + 5 + 2 seconds of the restart come to about 1.2 s.
  options.waitScale = "0.1";  // the restart's order, not its length
  WindowPlant plant(options);
  plant.startPastReport();
  enterConfigurationMenu(plant);
  ModalAnswers answers;
  // Answers are used in order: the first reboot question gets Non, the second Oui.
  answers.then("&Non").then("&Oui");
  plant.click("rebootButton");
  // After Non no reboot call reached the platform.
  EXPECT_EQ(plant.box.platformCalls().find("reboot"), std::string::npos);
  // The core's restart takes 5 + 5 + 2 seconds (a tenth here): the window says so and keeps
  // answering.
  EventLoopGaps gaps;
  plant.click("rebootButton");
  BusyNotice* notice = visibleNotice(plant.window.get());
  ASSERT_NE(notice, nullptr) << "no notice while the restart runs";
  // The notice covers the whole window.
  EXPECT_EQ(notice->geometry(), plant.window->rect());
  plant.shot("cORV-restart-notice");
  ASSERT_TRUE(noticeGone(plant.window.get())) << "the restart never ended";
  EXPECT_LT(gaps.longestMs(), timeBound(2000)) << "the window stopped answering";
  // Two questions in all, one per click; the first's title and buttons are checked.
  ASSERT_EQ(answers.shown.size(), 2u);
  EXPECT_EQ(answers.shown[0].title, "Redemarrage/Reboot du ORV ?");
  EXPECT_EQ(answers.shown[0].buttons, (std::vector<std::string>{"&Oui", "&Non"}));  // Qt's, in French
  const std::string calls = plant.box.platformCalls();
  // Each find starts from the previous match, so the three calls must come in this order: PORTE7
  // low, then high, then reboot; a miss gives npos, and a find from npos gives npos again.
  const size_t off = calls.find("gpio PORTE7 OUTPUT 0");
  const size_t on = calls.find("gpio PORTE7 OUTPUT 1", off);
  const size_t reboot = calls.find("reboot", on);
  EXPECT_NE(off, std::string::npos);
  EXPECT_NE(on, std::string::npos);
  EXPECT_NE(reboot, std::string::npos) << calls;
  // The reboot must also appear among the commands run on the box.
  EXPECT_NE(plant.box.commands().find("/sbin/reboot"), std::string::npos);
}

// Starts, stops and starts the intervention again, then ends it through the twelve-hour slot,
// called directly.
TEST(cORVMenus, InterventionIsStoredJournalledAndEndsAfterTwelveHours) {
  PlantOptions options;
  options.config = std::string(kCommissioned) + "INTERVENTION_TECH=0\n";
  WindowPlant plant(options);
  plant.startPastReport();
  enterConfigurationMenu(plant);
  QPushButton* toggle = plant.onPage<QPushButton>("interventionButton");
  // The page's own timer that ends an intervention.
  auto* timer = plant.onPage<QTimer>("interTechTimer");
  EXPECT_EQ(toggle->text().toStdString(), "Demarrer Intervention\nFrigoriste");

  toggle->click();
  written(plant);
  EXPECT_EQ(plant.journal().back(), "128;;;TECH;");
  EXPECT_EQ(configValue(plant, "INTERVENTION_TECH"), "1");
  EXPECT_EQ(toggle->text().toStdString(), "Arreter Intervention\nFrigoriste");
  EXPECT_TRUE(timer->isActive());
  // 43200000 ms = 12 × 3600 × 1000, twelve hours.
  EXPECT_EQ(timer->interval(), 43200000);
  plant.shot("cORV-menuPage-intervention");
  toggle->click();
  written(plant);
  EXPECT_EQ(plant.journal().back(), "129;;;TECH;");
  EXPECT_EQ(configValue(plant, "INTERVENTION_TECH"), "0");
  EXPECT_FALSE(timer->isActive());

  toggle->click();
  written(plant);
  // Counted before the timeout, so the check below sees exactly one more end line beyond the
  // earlier stop's.
  const int ends = count(plant, "129;;;TECH;");
  // Invoked by name through the meta-object, as the timer's timeout would call it, without waiting
  // twelve hours.
  QMetaObject::invokeMethod(plant.find<Menu>("Menu"), "stopTechInterAfter12h");
  written(plant);
  EXPECT_EQ(configValue(plant, "INTERVENTION_TECH"), "0");
  EXPECT_EQ(count(plant, "129;;;TECH;"), ends + 1);
  EXPECT_EQ(toggle->text().toStdString(), "Demarrer Intervention\nFrigoriste");
}

TEST(cORVMenus, AcknowledgementOfALeakAlarm) {
  MenuPlant plant(relearnPlant(kCommissioned));
  // The flag is set before the core sends alarm 100, so the relay check below sees the relay on.
  plant.setFlag("FLAG_ALARM", 2);  // a standing 3-day alarm
  plant.core()->dispatchAlarm(100, false, "", "");
  EXPECT_TRUE(plant.leakRelayOn());
  plant.openRelearnMenu();
  // The reset of alarms is chosen before going on.
  plant.click("RestAlarmes");
  ModalAnswers answers;
  // Oui to the acknowledgement question, saved as a screenshot, then Plus tard to the next
  // question, which offers recalculation or relearn.
  answers.then("&Oui", "cORV-acquittement-question").then("&Plus tard");
  plant.click("suiteButton");
  // The writes and the second question come after the page's pause, so the checks wait it out.
  plant.afterPause();
  ASSERT_EQ(answers.shown.size(), 2u);
  EXPECT_EQ(answers.shown[0].title, "Acquittement process");
  // Started in French: the answers read as the French of Qt's own buttons.
  EXPECT_EQ(answers.shown[0].buttons, (std::vector<std::string>{"&Oui", "&Non", "&Annuler"}));
  EXPECT_EQ(answers.shown[1].buttons,
            (std::vector<std::string>{"&Recalcul", "&Reapprentissage", "&Plus tard"}));
  EXPECT_TRUE(plant.journalHas("1;100;Yes leak;ORV;"));
  EXPECT_EQ(configValue(plant, "FLAG_ALARM"), "0");
  EXPECT_FALSE(plant.leakRelayOn());
  // Plus tard keeps the relearn page.
  EXPECT_EQ(plant.page().toStdString(), "reapprentissagePage");

  // The last alarm type is now 7: a new acknowledgement asks nothing.
  EXPECT_EQ(plant.core()->getAlarmType(), 7);
  // Counted so that a second acknowledgement can be shown to add no line.
  const int acknowledged = count(plant, "1;100;Yes leak;ORV;");
  plant.click("suiteButton");
  plant.afterPause();
  // Still two: the second continue asked nothing.
  EXPECT_EQ(answers.shown.size(), 2u);
  EXPECT_EQ(count(plant, "1;100;Yes leak;ORV;"), acknowledged);
}

// The acknowledgement's flags, journal lines, relays and alarm file are written from a
// thread of its own under the relearning page's notice: a slow flash does not stop the
// screen, and the next question comes once the acknowledgement has ended.
TEST(cORVMenus, AcknowledgementRunsOffTheScreensThread) {
  MenuPlant plant(relearnPlant(kCommissioned));
  plant.setFlag("FLAG_ALARM", 6);  // both statistical alarms standing
  // With the sensor flag set too, the acknowledgement must write the three journal lines checked
  // below.
  plant.setFlag("FLAG_ALARM_CAPTEUR", 1);
  plant.core()->dispatchAlarm(100, false, "", "");
  plant.openRelearnMenu();
  plant.click("RestAlarmes");
  ModalAnswers answers;
  answers.then("&Oui").then("&Plus tard");
  // Flash writes are slowed while the click runs; the click must still come back and the next
  // question still appear.
  saveWithSlowStore(SlowStore::Flash, plant.datas(), plant.window.get(),
                    [&] { plant.click("suiteButton"); });
  // The next question only comes once the acknowledgement has ended, so a second box shows it
  // ended.
  ASSERT_EQ(answers.shown.size(), 2u) << "no next question";
  for (const char* line : {"1;100;Yes leak;ORV;", "1;101;Yes leak;ORV;", "1;104;;ORV;"})
    EXPECT_TRUE(plant.journalHas(line)) << line;
  EXPECT_EQ(configValue(plant, "FLAG_ALARM"), "0");
  EXPECT_FALSE(plant.leakRelayOn());
}

TEST(cORVMenus, RecalculationAndRelearnTheCoreAccepts) {
  // Learning begun ten days ago, with no alarm or recalculation flag set: both requests go through
  // from here.
  const std::string ready = "FLAG_PREM_DEMARRAGE=" + std::to_string(kTenDaysBefore) +
                            "\nFLAG_ALARM=0\nFLAG_RECALC_MOYREF=0\n";
  {
    // The first plant lives in its own scope, so it is destroyed before the second one is built.
    MenuPlant plant(relearnPlant(ready));
    plant.saneReadings();
    plant.openRelearnMenu();
    plant.click("recalculRefButton");
    ModalAnswers answers;
    // The first box gets OK, the question Oui, and then the charge dialog opens.
    answers.then("OK").then("&Oui");
    plant.click("suiteButton");
    plant.answerCharge(QStringLiteral("12.5"));
    const std::vector<std::string> journal = plant.journal();
    // The AUTO line must come first; the search for the plain 5004 line starts at it, so it must
    // follow.
    const auto automatic = std::find(journal.begin(), journal.end(), "5004;;AUTO;ORV;");
    ASSERT_NE(automatic, journal.end());
    EXPECT_NE(std::find(automatic, journal.end(), "5004;;;ORV;"), journal.end());
    EXPECT_EQ(configValue(plant, "FLAG_RECALC_MOYREF"), "1");
    // The recalculation replaces the 35.5 set at start.
    EXPECT_FLOAT_EQ(plant.reference(), 2.0f);
    EXPECT_FLOAT_EQ(plant.datas()->getNewCharge(), 12.5f);
    // chargeDialog must still find the dialog here; it is expected hidden.
    EXPECT_FALSE(plant.chargeDialog()->isVisible());
  }
  MenuPlant plant(relearnPlant(ready));
  plant.saneReadings();
  plant.openRelearnMenu();
  plant.click("Reapprentissage");
  ModalAnswers answers;
  answers.then("OK").then("&Oui");
  plant.click("suiteButton");
  plant.answerCharge(QStringLiteral("3"));
  EXPECT_TRUE(plant.journalHas("5002;;;ORV;"));
  EXPECT_EQ(configValue(plant, "FLAG_ALARM"), "1");
  // The new learning start is taken from the program clock, so it falls within 120 s after kClock,
  // the margin for the run's own time.
  const long start = std::stol(configValue(plant, "FLAG_PREM_DEMARRAGE"));
  EXPECT_GE(start, kClockSeconds);
  EXPECT_LT(start, kClockSeconds + 120);
}

TEST(cORVMenus, RefusalsLeaveTheReferenceAndTheFlags) {
  // Three refusals: learning already under way, a start only two days back, and a relearn while
  // FLAG_RECALC_MOYREF is 2.
  const struct {
    const char* name;
    std::string flags;
    bool relearn;
    const char* notice;
  } cases[] = {
      {"learning", "FLAG_PREM_DEMARRAGE=" + std::to_string(kTenDaysBefore) +
                       "\nFLAG_ALARM=1\nFLAG_RECALC_MOYREF=0\n",
       false, "Le ORV est deja en mode APPRENTISSAGE"},
      {"too early", "FLAG_PREM_DEMARRAGE=" + std::to_string(kTwoDaysBefore) +
                        "\nFLAG_ALARM=0\nFLAG_RECALC_MOYREF=0\n",
       false, "Demande refusee par le ORV, aucun changement."},
      {"recalculation flag 2", "FLAG_PREM_DEMARRAGE=" + std::to_string(kTenDaysBefore) +
                                   "\nFLAG_ALARM=0\nFLAG_RECALC_MOYREF=2\n",
       true, "Demande refusee par le ORV, aucun changement."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh plant per case, so no case sees another's flags.
    MenuPlant plant(relearnPlant(c.flags));
    plant.saneReadings();
    // Taken before the request, so each check below compares with the case's own start values.
    const std::string flagAlarm = configValue(plant, "FLAG_ALARM");
    const std::string flagRecalc = configValue(plant, "FLAG_RECALC_MOYREF");
    plant.openRelearnMenu();
    plant.click(c.relearn ? "Reapprentissage" : "recalculRefButton");
    ModalAnswers answers;
    // A third box carries the refusal notice; its screenshot is named after the request.
    answers.then("OK").then("&Oui").then("", std::string("cORV-refusal-") + (c.relearn ? "relearn" : "recalcul"));
    plant.click("suiteButton");
    plant.answerCharge(QStringLiteral("12.5"));
    ASSERT_EQ(answers.shown.size(), 3u);
    EXPECT_EQ(answers.shown[2].title, "Information");
    EXPECT_EQ(answers.shown[2].text, c.notice);
    // A refusal changes nothing: reference 35.5, both flags, a charge of 0 and neither journal
    // line.
    EXPECT_FLOAT_EQ(plant.reference(), 35.5f);
    EXPECT_EQ(configValue(plant, "FLAG_ALARM"), flagAlarm);
    EXPECT_EQ(configValue(plant, "FLAG_RECALC_MOYREF"), flagRecalc);
    EXPECT_EQ(plant.datas()->getNewCharge(), 0.0f);
    EXPECT_FALSE(plant.journalHas("5004;;;ORV;"));
    EXPECT_FALSE(plant.journalHas("5002;;;ORV;"));
  }
}

TEST(cORVMenus, DecliningDuringALeakAlarmLeavesTheRelearnMenu) {
  MenuPlant plant(relearnPlant(kCommissioned));
  plant.saneReadings();
  // A leak alarm stands while the relearn menu is used.
  plant.core()->dispatchAlarm(100, false, "", "");
  plant.openRelearnMenu();
  // Kept as a QPointer so the page's deletion can be checked.
  QPointer<QWidget> page = cORVProbe::stack(*plant.window)->currentWidget();
  plant.click("recalculRefButton");
  ModalAnswers answers;
  answers.then("OK").then("&Non");
  plant.click("suiteButton");  // 3 seconds, then the page leaves
  plant.afterPause();
  EXPECT_EQ(plant.page().toStdString(), "menuPage");
  // Runs pending deleteLater calls now, so a page scheduled for deletion is gone before the
  // QPointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(page.isNull());
}

TEST(cORVMenus, MakerInformationOfTheDevice) {
  PlantOptions options;
  options.clockStart = "2024-12-30 12:00:00";
  // The learning start shows below as 30/12/2024; the NC tare date shows as XX.XX.XXXX.
  options.config = "FLAG_PREM_DEMARRAGE=1735560000\nz2_CM_TYPE=2\nCONFIG_TARE_DATE=NC\n"
                   "CONFIG_SRV_ID=12\n";
  options.modules = "module 1 mesv2 configured=1 version=2.1\n" + garbledModules({0, 5, 6, 7, 8});
  WindowPlant plant(options);
  // A fixed MAC address file that the page reads.
  plant.box.write("/sys/class/net/eth0/address", "02:00:00:00:00:42\n");
  ASSERT_TRUE(plant.sim->ready());
  plant.startPastReport();
  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnMenuSignal();
  plant.click("visualisationButton");
  plant.click("infoNorvaleButton");
  ASSERT_EQ(plant.page().toStdString(), "infoNorvalePage");
  EXPECT_EQ(widgetText(plant.onPage("label_Version")),
            "\tORV Version : 10.04.05\n\tCarte Mesure : V2 / 2.1\n");
  EXPECT_EQ(widgetText(plant.onPage("info_tare")),
            "Dernier Apprentissage : 30/12/2024\nDerniere tare : XX.XX.XXXX\nAdresse MAC : "
            "02:00:00:00:00:42\nID ORV : 12");
  // The clock holds its date and its time together with non-breaking spaces.
  const std::string clock = plant.onPage<QLabel>("label_DH")
                                ->text()
                                .replace(QChar(QChar::Nbsp), QLatin1Char(' '))
                                .toStdString();
  // Seconds are left out of the match because the clock runs on during the test.
  EXPECT_NE(clock.find("lundi 30 / 12 / 2024 - 12 : 00 :"), std::string::npos) << clock;
  // A QPointer, so the check after leaving tells a deleted timer from a stopped one.
  QPointer<QTimer> timer = plant.onPage<QTimer>("refreshTimer");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 500);
  plant.shot("cORV-infoNorvalePage");
  plant.click("accueilButton");
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
  ASSERT_FALSE(timer.isNull());  // the page goes once the signal has returned
  // Leaving the page stops its refresh timer.
  EXPECT_FALSE(timer->isActive());
}

TEST(cORVMenus, LanguageFromTheMenu) {
  PlantOptions options;
  options.config = std::string(kCommissioned) + "CONFIG_LANGUE=de\n";
  WindowPlant plant(options);
  // Translation files for German and English exist before start.
  makeTestQm(plant.box, "de");
  makeTestQm(plant.box, "en");
  ASSERT_TRUE(plant.start("de"));
  // A 1 ms exit timer lets the window go on to the main screen, which is waited for next.
  plant.exitTimer()->start(1);
  ASSERT_TRUE(waitUntil([&plant] { return plant.page() == QStringLiteral("mainScreen"); }));
  Menu* menu = plant.find<Menu>("Menu");
  // Reads the Menu's journal button each time, so each check sees the language in force.
  auto journalText = [menu] { return widgetText(menu->findChild<QPushButton*>("journalButton")); };
  EXPECT_EQ(journalText(), "Ereignisprotokoll");

  emit plant.find<Ecran_Orv>("Ecran_Orv")->OnMenuSignal();
  plant.click("visualisationButton");
  plant.click("langueButton");
  ASSERT_EQ(plant.page().toStdString(), "languePage");
  // The current language's button is checked on entry.
  EXPECT_TRUE(plant.onPage<QAbstractButton>("Allemand")->isChecked());
  QPointer<QWidget> page = cORVProbe::stack(*plant.window)->currentWidget();
  // Each checkable button on the page must carry a non-null 32×32 icon.
  for (QPushButton* button : page->findChildren<QPushButton*>()) {
    if (!button->isCheckable()) continue;
    EXPECT_EQ(button->iconSize(), QSize(32, 32));
    EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
  }
  plant.shot("cORV-languePage");

  // Without its translation file English cannot be chosen: German stays.
  std::remove((plant.box.root() + "/app/gui_langues/orvQT_en.qm").c_str());
  ModalAnswers answers;
  // Two OKs are queued; the second box is the load error.
  answers.then("OK").then("OK");
  plant.click("Anglais");
  plant.click("ValidButton");
  // The language-change events are delivered here, so a wrong switch would show in the text checks
  // below.
  deliverLanguageChange();
  ASSERT_EQ(answers.shown.size(), 2u);
  EXPECT_EQ(answers.shown[1].title, "Erreur");
  EXPECT_EQ(answers.shown[1].text, "ERREUR Chargement fichier LANGUE [en]");
  // The config keeps de and the Menu's text stays German.
  EXPECT_EQ(configValue(plant, "CONFIG_LANGUE"), "de");
  EXPECT_EQ(journalText(), "Ereignisprotokoll");

  // With the file back, the same choice is validated again.
  makeTestQm(plant.box, "en");
  answers.then("OK", "cORV-language-confirmation");
  plant.click("ValidButton");
  // The write runs off the screen's thread under the page's notice; both must end before the
  // checks.
  EXPECT_TRUE(noticeGone(page) && offGuiWorkEnded()) << "the write did not end";
  deliverLanguageChange();
  ASSERT_EQ(answers.shown.size(), 3u);
  EXPECT_EQ(answers.shown[2].title, "Language Change");
  EXPECT_EQ(answers.shown[2].text, "English language selected");
  // The box speaks the language chosen, its buttons too, not the device's German.
  EXPECT_EQ(answers.shown[2].buttons, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(configValue(plant, "CONFIG_LANGUE"), "en");
  EXPECT_EQ(journalText(), "Log book");

  plant.click("EscButton");
  // Esc leaves the page; the pending deletions run so the page is gone before the QPointer is
  // checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(page.isNull());
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
}

}  // namespace
