// Wizard page 0, the measuring-card test, on orvbus-sim through the real module centre:
// what the page shows of the card, the one-exchange test and its report, the Next flag.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <sstream>

#include "Tcm.h"
#include "support/card_plant.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"
#include "support/text_fits.h"

namespace {

// Runs a Tcm page on the simulated bus of CardPlant and records the two signals the page sends:
// the Next flag and the reload timeout requests.
struct TcmBench : CardPlant {
  explicit TcmBench(const std::string& modules) : CardPlant(modules) {}
  Tcm* open() {
    page = slot.put(new Tcm(&slot, copy.ptr()));
    // The spies are made before arrive() so that the signals the page sends on arriving are
    // counted too.
    next.reset(new QSignalSpy(page, SIGNAL(OnEnableNextBtn(bool))));
    timeouts.reset(new QSignalSpy(page, SIGNAL(OnReloadConfTimerSignal(int))));
    arrive(*page);
    return page;
  }
  template <typename T>
  T* find(const char* name) { return page->findChild<T*>(name); }
  QPushButton* button() { return find<QPushButton>("testButton"); }
  // Each row of the page's report list, in order, as plain strings.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    auto* list = find<QListWidget>("listeMesures");
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
  }
  std::string text(const char* label) { return find<QLabel>(label)->text().toStdString(); }
  // The bool argument of each Next-flag signal since the spy was last cleared, oldest first.
  std::vector<bool> nextFlags() {
    std::vector<bool> out;
    for (const QList<QVariant>& args : *next) out.push_back(args.at(0).toBool());
    return out;
  }
  // Both spies are cleared first so that later checks see only what this click caused.
  void test() {
    next->clear();
    timeouts->clear();
    QTest::mouseClick(button(), Qt::LeftButton);
  }
  Tcm* page = nullptr;
  std::unique_ptr<QSignalSpy> next;
  std::unique_ptr<QSignalSpy> timeouts;
};

}  // namespace

TEST(Tcm, V2CardShownAndTested) {
  TcmBench bench(CardPlant::v2Card());
  ASSERT_TRUE(bench.sim.ready());
  // Each simulator command must answer with text that begins with "ok"; rfind at position 0 checks
  // for that prefix.
  for (const char* set : {"set 1 weight 2350.8", "set 1 hp 12.0", "set 1 t_outlet 25.0",
                          "set 1 t_outside 999.0", "set 1 t_inlet 999.0"})
    ASSERT_EQ(bench.sim.command(set).rfind("ok", 0), 0u) << set;
  bench.copy.set("z2_CM_TYPE", "2");
  bench.copy.set("CONFIG_COLUMN_TARE", "2350");
  bench.setCard("z2_CM_UART2_SPEED", "9600");
  bench.open();

  auto* speed = bench.find<QComboBox>("comboBox_uartBauds");
  auto* type = bench.find<QComboBox>("comboBox_cardType");
  EXPECT_EQ(speed->currentText().toStdString(), "9600");
  EXPECT_EQ(type->currentText().toStdString(), "Mesure_V2");
  // Both the speed and the card type lists are shown but not editable on this page.
  EXPECT_FALSE(speed->isEnabled());
  EXPECT_FALSE(type->isEnabled());
  EXPECT_EQ(speed->itemData(3).toInt(), 9600);
  EXPECT_EQ(bench.text("label_version"), "v2.10");
  EXPECT_EQ(bench.lines(), std::vector<std::string>{"Carte mesure deja testee ; Vous pouvez "
                                                    "appuyer sur suivant si vous ne voulez pas "
                                                    "re-tester la carte"});
  // On arrival the page sends Next enabled exactly once and asks for a 300000 ms timeout once,
  // before any test is run.
  EXPECT_EQ(bench.nextFlags(), std::vector<bool>{true});
  ASSERT_EQ(bench.timeouts->count(), 1);
  EXPECT_EQ(bench.timeouts->at(0).at(0).toInt(), 300000);

  const int before = bench.valueRequests();
  bench.test();
  // The button stays disabled while the test worker runs; workerDone waits until it is enabled
  // again.
  EXPECT_FALSE(bench.button()->isEnabled());
  ASSERT_TRUE(workerDone(bench.button()));
  // The two outside and inlet readings, set to 999.0, come out as NOK with "* * *" in place of a
  // number; the other three are OK.
  EXPECT_EQ(bench.lines(), (std::vector<std::string>{
                               "Poids OK :\t\t\t\t 2350 gr",
                               "Temperature sortie reservoir OK :\t 21.4 °C",
                               "Temperature exterieur NOK :\t\t * * * °C",
                               "Temperature entree reservoir NOK :\t * * * °C",
                               "Pression OK :\t\t\t\t 12.0 bar"}));
  auto* bar = bench.find<QProgressBar>("progressBar");
  EXPECT_EQ(bar->maximum(), 5);
  EXPECT_EQ(bar->value(), 5);
  EXPECT_EQ(bench.nextFlags(), std::vector<bool>{true});
  EXPECT_EQ(bench.timeouts->at(0).at(0).toInt(), 300000);
  // A whole test takes exactly one value request from the card.
  EXPECT_EQ(bench.valueRequests() - before, 1);
  saveScreen(&bench.slot, "Tcm-v2-tested");
}

TEST(Tcm, V1CardTestedThenSilent) {
  TcmBench bench(CardPlant::v1Card("weight=2350 outlet=20 outside=5 inlet=0 current=12000"));
  ASSERT_TRUE(bench.sim.ready());
  bench.copy.set("z2_CM_TYPE", "1");
  bench.open();
  EXPECT_EQ(bench.find<QComboBox>("comboBox_cardType")->currentText().toStdString(), "Mesure_V1");
  EXPECT_EQ(bench.find<QComboBox>("comboBox_uartBauds")->currentText().toStdString(), "2400");
  EXPECT_EQ(bench.text("label_version"), "v1");

  bench.test();
  ASSERT_TRUE(workerDone(bench.button()));
  EXPECT_EQ(bench.lines(), (std::vector<std::string>{
                               "Poids OK :\t\t\t\t 2350 gr",
                               "Temperature sortie reservoir OK :\t 20 °C",
                               "Temperature exterieur OK :\t\t 5 °C",
                               "Temperature entree reservoir OK :\t 0 °C",
                               "Pression OK :\t\t\t\t 15 bar"}));
  EXPECT_EQ(bench.nextFlags(), std::vector<bool>{true});

  // Silences the card at address 0; the next test waits for the no-response report, so workerDone
  // is given the longer bound of 30000 ms.
  bench.sim.command("fault 0 silent");
  bench.test();
  ASSERT_TRUE(workerDone(bench.button(), 30000));
  EXPECT_EQ(bench.lines(), std::vector<std::string>{
                               "\t\t\tPas de reponse de la carte\n\t\t\tVerifier les connexions "
                               "de la carte mesure_V1"});
  // A card that does not answer turns Next off.
  EXPECT_EQ(bench.nextFlags(), std::vector<bool>{false});
}

// What the card could not read (its markers: a weight of -999, a pressure of 999) is NOK
// with the fault mark, never a weight or a pressure; a low pressure shows the digits of
// its size.
TEST(Tcm, ReadingsTheCardCouldNotMakeAreNok) {
  const struct {
    const char* settings;
    std::vector<std::string> lines;
  } cases[] = {
      {"weight 2350.0,hp 0.85", {"Poids OK :\t\t\t\t 2350 gr", "Pression OK :\t\t\t\t 0.85 bar"}},
      // (last: the picture shows its lines)
      {"weight -999.0,hp 999.0",
       {"Poids NOK :\t\t\t\t * * * gr", "Pression NOK :\t\t\t\t * * * bar"}},
  };
  TcmBench bench(CardPlant::v2Card());
  ASSERT_TRUE(bench.sim.ready());
  bench.copy.set("z2_CM_TYPE", "2");
  bench.copy.set("CONFIG_COLUMN_TARE", "2350");
  bench.open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    std::string settings = c.settings, setting;
    // The settings are split at each comma, and each one is sent as "set 1 <setting>".
    for (std::istringstream words(settings); std::getline(words, setting, ',');)
      ASSERT_EQ(bench.sim.command("set 1 " + setting).rfind("ok", 0), 0u) << setting;
    bench.test();
    ASSERT_TRUE(workerDone(bench.button()));
    const std::vector<std::string> lines = bench.lines();
    // Each test gives five report rows; only the weight row (first) and the pressure row (last)
    // are compared.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ((std::vector<std::string>{lines.front(), lines.back()}), c.lines);
  }
  // Taken after the loop, so the picture shows the rows of the last case, the NOK one.
  saveScreen(&bench.slot, "Tcm-v2-nok");

  // The V1 card's weight marker.
  TcmBench v1(CardPlant::v1Card("weight=-999 outlet=20 outside=5 inlet=0 current=12000"));
  ASSERT_TRUE(v1.sim.ready());
  v1.copy.set("z2_CM_TYPE", "1");
  v1.open();
  v1.test();
  ASSERT_TRUE(workerDone(v1.button()));
  ASSERT_FALSE(v1.lines().empty());
  EXPECT_EQ(v1.lines().front(), "Poids NOK :\t\t\t\t * * * gr");
}

TEST(Tcm, NoCardConfiguredRefusesTheTest) {
  TcmBench bench(CardPlant::noCard());
  ASSERT_TRUE(bench.sim.ready());
  bench.copy.set("z2_CM_TYPE", "0");
  bench.open();
  EXPECT_EQ(bench.text("label"), "Aucune CARTE MESURE detectee");
  const std::string advice =
      "Aucune CARTE MESURE detectee, veuillez verifier votre cablage/installation et votre "
      "module MESURE";
  // With type "0" the report is the single advice row, and Next is off from arrival.
  EXPECT_EQ(bench.lines(), std::vector<std::string>{advice});
  EXPECT_EQ(bench.nextFlags(), std::vector<bool>{false});
  saveScreen(&bench.slot, "Tcm-no-card");

  // The click adds a restart instruction below the advice and runs no exchange. It sends no Next
  // flag, asks for the 300000 ms timeout once, and leaves the button disabled.
  bench.test();
  EXPECT_EQ(bench.lines(),
            (std::vector<std::string>{
                advice, "Redemarrer le ORV apres avoir verifier l installation du module MESURE !"}));
  ASSERT_EQ(bench.timeouts->count(), 1);
  EXPECT_EQ(bench.timeouts->at(0).at(0).toInt(), 300000);
  EXPECT_TRUE(bench.next->isEmpty());
  EXPECT_FALSE(bench.button()->isEnabled());
}

// A V2 card named in the configuration but not found at start-up has no client.
TEST(Tcm, V2CardNotDetected) {
  TcmBench bench(CardPlant::noCard());
  ASSERT_TRUE(bench.sim.ready());
  bench.copy.set("z2_CM_TYPE", "2");
  bench.open();
  // "v--" is shown when a V2 card is configured but none was found; its test then reports no rows
  // at all and turns Next off.
  EXPECT_EQ(bench.text("label_version"), "v--");
  bench.test();
  ASSERT_TRUE(workerDone(bench.button()));
  EXPECT_TRUE(bench.lines().empty());
  EXPECT_EQ(bench.nextFlags(), std::vector<bool>{false});
}

TEST(Tcm, LanguageChangeSetsTheFormTextsAgain) {
  TcmBench bench(CardPlant::v2Card());
  ASSERT_TRUE(bench.sim.ready());
  bench.copy.set("z2_CM_TYPE", "0");
  bench.open();
  // A LanguageChange event sent straight to the page sets the form's own texts again; the version
  // label is empty after it.
  QEvent change(QEvent::LanguageChange);
  QApplication::sendEvent(bench.page, &change);
  EXPECT_EQ(bench.text("label"), "CARTE MESURES :");
  EXPECT_EQ(bench.text("label_version"), "");
  EXPECT_EQ(bench.button()->text().toStdString(), "Lancer le test");
}

// The page's instructions are read whole, in each language: every line of the report
// wraps inside the list, and no label is cut (a card tested or not, no card at all, and
// the refusal of a test without a card).
TEST(Tcm, InstructionsAreShownWholeInEveryLanguage) {
  const struct {
    const char* type;
    const char* tare;
    bool test;
  } cases[] = {{"1", "0", false}, {"1", "2350", false}, {"0", "0", false}, {"0", "0", true}};
  // One bench serves every language and case; each case builds a fresh page on the same slot from
  // the copy as set just before.
  TcmBench bench(CardPlant::noCard());
  ASSERT_TRUE(bench.sim.ready());
  for (const char* code : kPanelLanguages) {
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(code) + " type " + c.type + " tare " + c.tare);
      bench.copy.set("z2_CM_TYPE", c.type);
      bench.copy.set("CONFIG_COLUMN_TARE", c.tare);
      Tcm page(&bench.slot, bench.copy.ptr());
      bench.slot.put(&page);
      arrive(page);
      if (c.test) QTest::mouseClick(page.findChild<QPushButton*>("testButton"), Qt::LeftButton);
      // Lets pending layout and paint events run, so the sizes that the cut checks measure are
      // final.
      QCoreApplication::processEvents();
      auto* list = page.findChild<QListWidget*>("listeMesures");
      // Both helpers return text for each row or label that does not fit; an empty joined string
      // means nothing is cut.
      EXPECT_EQ(cutListLines(list) + cutLabels(&page), "");
      if (std::string(code) == "fr" && c.tare == std::string("2350"))
        saveScreen(&page, "Tcm-instruction-whole");
      if (std::string(code) == "hu" && c.tare == std::string("0") && c.type == std::string("1"))
        saveScreen(&page, "Tcm-instruction-whole-hu");
    }
  }
}
