// Wizard page 8, the high-pressure sensor, on orvbus-sim through the real module centre:
// the zero offset measured at the atmosphere and its reset, and the range written back on
// hide as it is shown.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QDoubleSpinBox>

#include "Capteurhp.h"
#include "support/card_plant.h"
#include "support/modal_answers.h"
#include "support/screen_shot.h"

namespace {

// The Capteurhp page put in a card plant's wizard slot on the plant's configuration copy, with a
// spy on its timeout requests.
struct HpBench : CardPlant {
  explicit HpBench(const std::string& modules) : CardPlant(modules) {}
  Capteurhp* open() {
    page = slot.put(new Capteurhp(&slot, copy.ptr()));
    // The spy is made right after the page and before arrive(), so a timeout request when shown
    // would be recorded.
    timeouts.reset(new QSignalSpy(page, SIGNAL(OnReloadConfTimerSignal(int))));
    arrive(*page);
    return page;
  }
  QPushButton* calibrate() { return page->findChild<QPushButton*>("pB_CalibPres"); }
  QDoubleSpinBox* box(const char* name) { return page->findChild<QDoubleSpinBox*>(name); }
  std::string text(const char* label) {
    return page->findChild<QLabel*>(label)->text().toStdString();
  }
  // Starts a measurement, answering the question with `answer`, and waits for its end.
  bool measure(const std::string& answer) {
    // The queued answer is given to the first question box; the boxes shown are kept in asked, and
    // workerDone waits for the measurement to finish on the calibration button.
    ModalAnswers boxes;
    boxes.then(answer);
    QTest::mouseClick(calibrate(), Qt::LeftButton);
    asked = boxes.shown;
    return workerDone(calibrate());
  }
  // Leave then arrive, like hiding and showing the page, which also runs its write-back on hide.
  void showAgain() {
    leave(*page);
    arrive(*page);
  }
  Capteurhp* page = nullptr;
  std::unique_ptr<QSignalSpy> timeouts;
  std::vector<ModalAnswers::Shown> asked;
};

}  // namespace

TEST(Capteurhp, ZeroOffsetMeasuredAndReset) {
  HpBench bench(CardPlant::v2Card());
  ASSERT_TRUE(bench.sim.ready());
  // The simulated card reads 0.34 on module 1's HP input, the value the zero measurement then
  // stores.
  bench.sim.command("set 1 hp 0.34");
  // A non-zero commissioning flag: the stored range is shown as it is, not a first-commissioning
  // proposal; z2_CM_TYPE 2 selects the V2 card.
  bench.copy.set("FLAG_PREM_DEMARRAGE", "1709287200");
  bench.copy.set("z2_CM_TYPE", "2");
  bench.open();
  EXPECT_EQ(bench.text("labelmesure"), "Module MesureV2");
  EXPECT_EQ(bench.text("label_PressureOffset"), "0.00");
  EXPECT_TRUE(bench.timeouts->isEmpty());

  // Answering No still ends the measurement but stores nothing and asks for no timeout.
  ASSERT_TRUE(bench.measure("&No"));
  ASSERT_EQ(bench.asked.size(), 1u);
  EXPECT_EQ(bench.asked[0].title, "ATTENTION Lancer le CALIBRAGE de la sonde Pression HP?");
  EXPECT_EQ(bench.asked[0].icon, QMessageBox::Warning);
  EXPECT_EQ(bench.asked[0].buttons, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_EQ(bench.copy.get("CONFIG_HP_PRESSURE_CALIB"), "0");
  EXPECT_TRUE(bench.timeouts->isEmpty());

  // Answering Yes stores 0.34 and asks once for a timeout of 300000; labels show one decimal, and
  // after showing again the offset label shows two, "0.34".
  ASSERT_TRUE(bench.measure("&Yes"));
  ASSERT_EQ(bench.timeouts->count(), 1);
  EXPECT_EQ(bench.timeouts->at(0).at(0).toInt(), 300000);
  EXPECT_EQ(bench.text("labelmesure"), "0.3");
  EXPECT_EQ(bench.text("label_PressureOffset"), "0.3");
  EXPECT_EQ(bench.copy.get("CONFIG_HP_PRESSURE_CALIB"), "0.34");
  saveScreen(&bench.slot, "Capteurhp-offset");
  bench.timeouts->clear();
  bench.showAgain();
  EXPECT_TRUE(bench.timeouts->isEmpty());  // neither the hide nor the showing asks
  EXPECT_EQ(bench.text("label_PressureOffset"), "0.34");

  // Reset writes "0" at once and shows "0.0"; shown again it reads "0.00".
  QTest::mouseClick(bench.page->findChild<QPushButton*>("pB_CalibPresReset"), Qt::LeftButton);
  EXPECT_EQ(bench.text("label_PressureOffset"), "0.0");
  EXPECT_EQ(bench.copy.get("CONFIG_HP_PRESSURE_CALIB"), "0");
  bench.showAgain();
  EXPECT_EQ(bench.text("label_PressureOffset"), "0.00");

  // With the card answering with CRC faults the measurement reports no answer from the V2 card and
  // leaves the offset at "0".
  bench.sim.command("fault 1 crc");
  ASSERT_TRUE(bench.measure("&Yes"));
  EXPECT_EQ(bench.text("labelmesure"),
            "Pas de reponse de la carte V2; Verifier les connexions de la carte mesure");
  EXPECT_EQ(bench.copy.get("CONFIG_HP_PRESSURE_CALIB"), "0");
}

TEST(Capteurhp, V1CardOffset) {
  // On the V1 card the simulated current=4272 gives a stored offset of 0.51, shown as 0.5.
  HpBench bench(CardPlant::v1Card("current=4272"));
  ASSERT_TRUE(bench.sim.ready());
  bench.copy.set("FLAG_PREM_DEMARRAGE", "1709287200");
  bench.copy.set("z2_CM_TYPE", "1");
  bench.open();
  ASSERT_TRUE(bench.measure("&Yes"));
  EXPECT_EQ(bench.text("label_PressureOffset"), "0.5");
  EXPECT_EQ(bench.copy.get("CONFIG_HP_PRESSURE_CALIB"), "0.51");
}

// The boxes show the stored range as it is (decimals, beyond their own range); what they show
// is what is stored once the page is left: a stored value kept to the bit, a proposed or a
// changed one written.
TEST(Capteurhp, RangeWrittenBackAsShown) {
  struct Case {
    const char* what;
    int card;
    std::vector<std::pair<std::string, std::string>> copy;  // "*" key: the card's section
    const char *shownMin, *shownMax;
    int setMax;  // -1: untouched
    const char* key;
    bool cardSection;
    const char* stored;
    const char* rangeText;
  } cases[] = {
      {"CO2 first commissioning", 1,
       {{"CONFIG_FLUID", "CO2"}, {"FLAG_PREM_DEMARRAGE", "0"}, {"CONFIG_GAMME_PRESSION", "30"}},
       "0", "200", -1, "CONFIG_GAMME_PRESSION", false, "200", "De 0 A 200 Bar"},
      {"CO2 under its older name, first commissioning", 1,
       {{"CONFIG_FLUID", "R744"}, {"FLAG_PREM_DEMARRAGE", "0"}, {"CONFIG_GAMME_PRESSION", "30"}},
       "0", "200", -1, "CONFIG_GAMME_PRESSION", false, "200", "De 0 A 200 Bar"},
      {"CO2 commissioned", 1,
       {{"CONFIG_FLUID", "CO2"}, {"FLAG_PREM_DEMARRAGE", "1709287200"},
        {"CONFIG_GAMME_PRESSION", "30"}},
       "0", "30", -1, "CONFIG_GAMME_PRESSION", false, "30", "De 0 A 30 Bar"},
      {"V2 maximum with decimals", 2,
       {{"FLAG_PREM_DEMARRAGE", "1709287200"}, {"*z2_CM_PRESSURE_TYPE_BARmax", "25.7"}},
       "0", "25.7", -1, "z2_CM_PRESSURE_TYPE_BARmax", true, "25.7", "De 0 A 25.7 Bar"},
      {"V2 maximum changed", 2,
       {{"FLAG_PREM_DEMARRAGE", "1709287200"}, {"*z2_CM_PRESSURE_TYPE_BARmax", "25.7"}},
       "0", "25.7", 26, "z2_CM_PRESSURE_TYPE_BARmax", true, "26", "De 0 A 26 Bar"},
      {"maximum above the box", 1,
       {{"FLAG_PREM_DEMARRAGE", "1709287200"}, {"CONFIG_GAMME_PRESSION", "350"}},
       "0", "350", -1, "CONFIG_GAMME_PRESSION", false, "350", "De 0 A 350 Bar"},
      {"V2 maximum above the box with decimals", 2,
       {{"FLAG_PREM_DEMARRAGE", "1709287200"}, {"*z2_CM_PRESSURE_TYPE_BARmax", "350.5"}},
       "0", "350.5", -1, "z2_CM_PRESSURE_TYPE_BARmax", true, "350.5", "De 0 A 350.5 Bar"},
      {"V2 minimum below 0 with decimals", 2,
       {{"FLAG_PREM_DEMARRAGE", "1709287200"}, {"*z2_CM_PRESSURE_MINI_BARmin", "-0.8"}},
       "-0.8", "30", -1, "z2_CM_PRESSURE_MINI_BARmin", true, "-0.8", "De -0.8 A 30 Bar"},
      {"V1 minimum above the box", 1,
       {{"FLAG_PREM_DEMARRAGE", "1709287200"}, {"CONFIG_MIN_PRESSION", "2"}},
       "2", "30", -1, "CONFIG_MIN_PRESSION", false, "2", "De 2 A 30 Bar"},
  };
  // One plant serves all cases; each case builds its own copy, slot and page on that copy.
  HpBench bench(CardPlant::v2Card());
  ASSERT_TRUE(bench.sim.ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WizardCopy copy;
    copy.set("z2_CM_TYPE", std::to_string(c.card));
    for (const auto& kv : c.copy) {
      // A "*" key is written without the star into the Module_Mesure_V2 section; other keys go
      // through copy.set and are read back from General.
      if (kv.first[0] == '*')
        copy.ptr()->setVar(kv.first.substr(1), kv.second, "Module_Mesure_V2", "");
      else
        copy.set(kv.first, kv.second);
    }
    WizardSlot slot;
    auto* page = slot.put(new Capteurhp(&slot, copy.ptr()));
    arrive(*page);
    auto* maxi = page->findChild<QDoubleSpinBox*>("spinBox_PressionMAXI");
    EXPECT_EQ(page->findChild<QDoubleSpinBox*>("spinBox_PressionMINI")->text().toStdString(),
              c.shownMin);
    EXPECT_EQ(maxi->text().toStdString(), c.shownMax);
    // The range label joins the two boxes' texts, decimals and out-of-box values included.
    EXPECT_EQ(page->findChild<QLabel*>("labelreglage")->text().toStdString(),
              std::string("De ") + c.shownMin + " A " + c.shownMax + " Bar");
    if (c.shownMin == std::string("-0.8")) saveScreen(&slot, "Capteurhp-stored-range");
    // Changing the maximum updates the range label before the page is left.
    if (c.setMax >= 0) maxi->setValue(c.setMax);
    if (c.setMax >= 0) {
      EXPECT_EQ(page->findChild<QLabel*>("labelreglage")->text().toStdString(), c.rangeText);
    }
    // The spy is made just before leaving: leaving must ask for no timeout.
    QSignalSpy timeouts(page, SIGNAL(OnReloadConfTimerSignal(int)));
    leave(*page);
    EXPECT_TRUE(timeouts.isEmpty());
    // Starts as a text no case expects, so a key never written back fails the comparison.
    std::string stored = "<missing>";
    copy.ptr()->getVar(c.key, stored, c.cardSection ? "Module_Mesure_V2" : "General");
    EXPECT_EQ(stored, c.stored);
    delete page;
  }
}
