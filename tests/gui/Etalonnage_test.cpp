// Wizard page 11, the PT100 calibration, on orvbus-sim through the real module centre: the
// first-commissioning layout, the corrections of a calibration in tenths, the cable boxes
// as stored, the radio thermometer, the no-reply box and the resets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <string>
#include <vector>

#include "Etalonnage.h"
#include "MesV2Modul.h"
#include "ModulsCenter.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"
#include "support/card_plant.h"
#include "support/modal_answers.h"
#include "support/screen_shot.h"
#include "time_bounds.h"

namespace {

// Both arrays use the same index for each input, 0 outside, 1 inlet and 2 outlet, so
// kCalibration[k] and kCable[k] are the two boxes of one row.
const char* const kCalibration[] = {"checkBox_tempEXT", "checkBox_tempENT", "checkBox_tempSOR"};
const char* const kCable[] = {"checkBox_PT100correctionEXT", "checkBox_PT100correctionENT",
                              "checkBox_PT100correctionSOR"};

struct Pt100Bench : CardPlant {
  explicit Pt100Bench(const std::string& more = "", const std::string& first = "0")
      : CardPlant(CardPlant::v2Card()) {
    for (const char* set : {"set 1 t_outside 3.9", "set 1 t_inlet 3.2", "set 1 t_outlet 4.0"})
      sim.command(set);
    if (!more.empty()) sim.command(more);
    copy.set("z2_CM_TYPE", "2");
    copy.set("FLAG_PREM_DEMARRAGE", first);
    // The radio thermometer is off by default; RadioThermometer turns it on before open.
    setCard("z2_CM_RADIO_ENABLED", "0");
  }
  Etalonnage* open() {
    page = slot.put(new Etalonnage(&slot, copy.ptr()));
    // The spy is attached before arrive so it catches the timer value the page emits as it opens,
    // 3600000 in the first test.
    timeouts.reset(new QSignalSpy(page, SIGNAL(OnReloadConfTimerSignal(int))));
    arrive(*page);
    return page;
  }
  QPushButton* button(const char* name = "Etalonnage_Button") {
    return page->findChild<QPushButton*>(name);
  }
  QCheckBox* check(const char* name) { return page->findChild<QCheckBox*>(name); }
  std::string text(const char* name) {
    return page->findChild<QLabel*>(name)->text().toStdString();
  }
  // Clicks the calibration button and then waits through workerDone for the calibration to finish;
  // the return value is workerDone's result.
  bool calibrate() {
    QTest::mouseClick(button(), Qt::LeftButton);
    return workerDone(button());
  }
  Etalonnage* page = nullptr;
  std::unique_ptr<QSignalSpy> timeouts;
};

}  // namespace

TEST(Etalonnage, FirstCommissioningCalibratesTheThreeInputs) {
  Pt100Bench bench;
  ASSERT_TRUE(bench.sim.ready());
  bench.open();
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(bench.check(kCalibration[k])->isChecked()) << k;
    EXPECT_TRUE(bench.check(kCable[k])->isChecked()) << k;
  }
  EXPECT_TRUE(bench.button()->isEnabled());
  EXPECT_EQ(bench.text("labelstext"), "Sonde Exterieure PT100:");
  ASSERT_FALSE(bench.timeouts->isEmpty());
  // The last value is checked because arrive may emit more than once.
  EXPECT_EQ(bench.timeouts->last().at(0).toInt(), 3600000);

  // On a first commissioning, each input's correction is the same as its measured value: 0.3, -0.4
  // and 0.4.
  ASSERT_TRUE(bench.calibrate());
  const char* measured[] = {"stextmesure", "stliqmesure", "stliqsmesure"};
  const char* corrections[] = {"stextcorrection", "stlecorrection", "stlscorrection"};
  const char* expected[] = {"0.3", "-0.4", "0.4"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(bench.text(measured[k]), expected[k]) << k;
    EXPECT_EQ(bench.text(corrections[k]), expected[k]) << k;
  }
  EXPECT_EQ(bench.copy.get("CONFIG_TEXT_CORRECTION"), "0.3");
  EXPECT_EQ(bench.copy.get("CONFIG_TENT_CORRECTION"), "-0.4");
  EXPECT_EQ(bench.copy.get("CONFIG_TLIQ_CORRECTION"), "0.4");
  saveScreen(&bench.slot, "Etalonnage-first-v2");

  // The spy is cleared so the count covers only leaving, which emits exactly once, with 300000.
  bench.timeouts->clear();
  leave(*bench.page);
  ASSERT_EQ(bench.timeouts->count(), 1);
  EXPECT_EQ(bench.timeouts->at(0).at(0).toInt(), 300000);
  // All three cable boxes are ticked, so leaving stores the 3.6 correction for each input.
  for (const char* key : {"CONFIG_TEXT_CORR_CAB3M", "CONFIG_TENT_CORR_CAB3M", "CONFIG_TLIQ_CORR_CAB3M"})
    EXPECT_EQ(bench.copy.get(key), "3.6") << key;

  // The reset writes 0 at once.
  arrive(*bench.page);
  // The reset needs no calibration: the label shows "0.0" and the stored value is "0".
  QTest::mouseClick(bench.button("pB_reset_stextcorrection"), Qt::LeftButton);
  EXPECT_EQ(bench.text("stextcorrection"), "0.0");
  EXPECT_EQ(bench.copy.get("CONFIG_TEXT_CORRECTION"), "0");
}

TEST(Etalonnage, StoredCableCorrectionOfZeroStaysUnticked) {
  Pt100Bench bench;
  ASSERT_TRUE(bench.sim.ready());
  // A stored cable correction of "0" unticks only that input's cable box; leaving the page keeps
  // the "0".
  bench.copy.set("CONFIG_TEXT_CORR_CAB3M", "0");
  bench.open();
  EXPECT_FALSE(bench.check(kCable[0])->isChecked());
  EXPECT_TRUE(bench.check(kCable[1])->isChecked());
  leave(*bench.page);
  EXPECT_EQ(bench.copy.get("CONFIG_TEXT_CORR_CAB3M"), "0");
}

TEST(Etalonnage, ReadingOfTheCableCorrectionGivesZero) {
  // The outside reading is overridden to 3.6, so 3.6 − 3.6 gives 0. The measure shows "0" while
  // the correction label shows "0.0".
  Pt100Bench bench("set 1 t_outside 3.6");
  ASSERT_TRUE(bench.sim.ready());
  bench.open();
  ASSERT_TRUE(bench.calibrate());
  EXPECT_EQ(bench.text("stextmesure"), "0");
  EXPECT_EQ(bench.text("stextcorrection"), "0.0");
  EXPECT_EQ(bench.copy.get("CONFIG_TEXT_CORRECTION"), "0");
}

TEST(Etalonnage, CommissionedPlantCalibratesOnlyWhatIsTicked) {
  // With a time value in the flag, no calibration box starts ticked and the button stays disabled
  // until one is ticked. Only the inlet gets a correction; the others stay "0".
  Pt100Bench bench("", "1709287200");
  ASSERT_TRUE(bench.sim.ready());
  bench.open();
  for (const char* box : kCalibration) EXPECT_FALSE(bench.check(box)->isChecked()) << box;
  EXPECT_FALSE(bench.button()->isEnabled());
  tap(bench.check("checkBox_tempENT"));
  EXPECT_TRUE(bench.button()->isEnabled());
  ASSERT_TRUE(bench.calibrate());
  EXPECT_EQ(bench.copy.get("CONFIG_TENT_CORRECTION"), "-0.4");
  EXPECT_EQ(bench.copy.get("CONFIG_TEXT_CORRECTION"), "0");
  EXPECT_EQ(bench.copy.get("CONFIG_TLIQ_CORRECTION"), "0");
}

TEST(Etalonnage, RadioThermometer) {
  Pt100Bench bench;
  ASSERT_TRUE(bench.sim.ready());
  // The radio is enabled on the card before open, so the outside row shows "Radio" and its PT100
  // controls are hidden or disabled. Leaving the page does not change the card's setting.
  bench.setCard("z2_CM_RADIO_ENABLED", "1");
  bench.open();
  EXPECT_EQ(bench.text("labelstext"), "Sonde Exterieure Radio:");
  EXPECT_FALSE(bench.button("pB_reset_stextcorrection")->isVisible());
  EXPECT_FALSE(bench.page->findChild<QDoubleSpinBox*>("dS_PT100correctionManuelEXT")->isVisible());
  EXPECT_FALSE(bench.check(kCalibration[0])->isEnabled());
  EXPECT_FALSE(bench.check(kCable[0])->isEnabled());
  EXPECT_FALSE(bench.check(kCalibration[0])->isChecked());
  saveScreen(&bench.slot, "Etalonnage-radio");
  leave(*bench.page);
  EXPECT_EQ(bench.card("z2_CM_RADIO_ENABLED"), "1");
}

TEST(Etalonnage, CardWithoutAnswerIsToldInASelfClosingBox) {
  // The CRC fault stops the card from answering. calibrate still returns true, and the one queued
  // empty answer covers the single warning box, which closes itself after 5000 ms.
  Pt100Bench bench("fault 1 crc");
  ASSERT_TRUE(bench.sim.ready());
  bench.open();
  ModalAnswers boxes;
  boxes.then("");
  ASSERT_TRUE(bench.calibrate());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Etalonnage");
  EXPECT_EQ(boxes.shown[0].text,
            "Pas de reponse de la carte V2; Verifier les connexions de la carte mesure");
  EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Warning);
  EXPECT_EQ(boxes.shown[0].selfCloseMs, 5000);
  for (const char* key : {"CONFIG_TEXT_CORRECTION", "CONFIG_TENT_CORRECTION", "CONFIG_TLIQ_CORRECTION"})
    EXPECT_EQ(bench.copy.get(key), "0") << key;
}

// The card's readings the page shows as it opens are its client's while a reply renewed them
// at one of the card's last polls (less the 3 m cable's correction): the fault mark once the
// card has left the bus for three rounds, whatever its client keeps for its watchdog time,
// and after a calibration the card leaves unanswered. An input the card could not read shows
// the fault mark and keeps its correction.
TEST(Etalonnage, LiveReadingsOnlyWhileTheCardAnswers) {
  Pt100Bench bench;
  ASSERT_TRUE(bench.sim.ready());
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  ASSERT_NE(centre, nullptr);
  // Each round is one sendTo_AllModuls poll of every module through the real centre.
  auto rounds = [centre](int n) {
    for (int k = 0; k < n; ++k) centre->sendTo_AllModuls();
  };
  const char* const measured[] = {"stextmesure", "stliqmesure", "stliqsmesure"};
  auto shown = [&] {
    std::vector<std::string> texts;
    for (const char* name : measured) texts.push_back(bench.text(name));
    return texts;
  };
  const std::vector<std::string> marks(3, "* * *");
  // One poll before open fills the readings the page shows as it opens.
  rounds(1);
  bench.open();
  EXPECT_EQ(shown(), (std::vector<std::string>{"0.3", "-0.4", "0.4"}));
  leave(*bench.page);

  // With CRC faults, three rounds without a reply mark the card as gone, so all three measures
  // show "* * *".
  bench.sim.command("fault 1 crc");
  rounds(3);
  arrive(*bench.page);
  EXPECT_EQ(shown(), marks);
  saveScreen(&bench.slot, "Etalonnage-card-gone");

  bench.sim.command("fault 1 none");
  // Faults are cleared, but 999.0 is a reading the card cannot make. The inlet shows the mark, and
  // its correction stays 0 while the other two are stored.
  bench.sim.command("set 1 t_inlet 999.0");
  ASSERT_TRUE(bench.calibrate());
  EXPECT_EQ(shown(), (std::vector<std::string>{"0.3", "* * *", "0.4"}));
  EXPECT_EQ(bench.text("stlecorrection"), "0.0");
  EXPECT_EQ(bench.copy.get("CONFIG_TENT_CORRECTION"), "0");
  EXPECT_EQ(bench.copy.get("CONFIG_TLIQ_CORRECTION"), "0.4");

  // When the card fails again during a calibration, one box is shown and every measure goes back
  // to the mark.
  bench.sim.command("fault 1 crc");
  ModalAnswers boxes;
  boxes.then("");
  ASSERT_TRUE(bench.calibrate());
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(shown(), marks);
}

// Nothing renews the card's readings while the wizard holds the processing: once the card's
// watchdog time has passed since its last reply (the program's clock moved on), the page
// shows the fault mark where it showed them, and a calibration the card answers brings them
// back.
TEST(Etalonnage, LiveReadingsGoPastTheCardsWatchdogTime) {
  Pt100Bench bench;
  ASSERT_TRUE(bench.sim.ready());
  // A single poll gives the page fresh readings as it opens; nothing polls after that.
  Singleton<orv_classPtr>::ptr()->modules->sendTo_AllModuls();
  bench.open();
  ASSERT_EQ(bench.text("stliqmesure"), "-0.4");
  // Moving the program clock one second past the card's watchdog time makes its last reply stale.
  // qWaitFor then checks each label until it shows the mark, within the scaled 5 s bound.
  orv::setWallClock(orv::wallClockNow() + MesV2Modul::kWatchdogSeconds + 1);
  for (const char* name : {"stextmesure", "stliqmesure", "stliqsmesure"})
    EXPECT_TRUE(QTest::qWaitFor([&] { return bench.text(name) == "* * *"; }, timeBound(5000)))
        << name << " shows " << bench.text(name);
  // A calibration the card answers renews the readings, so the inlet shows -0.4 again.
  ASSERT_TRUE(bench.calibrate());
  EXPECT_EQ(bench.text("stliqmesure"), "-0.4");
}
