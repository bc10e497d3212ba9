// The receiver diameter page: CONFIG_DIAMETRE in whole millimetres on a 100..2000 bar.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>

#include "Diamreservoir.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"
#include "support/wizard_copy.h"

namespace {
// Both lookups go by object name, so a widget renamed in the page's form makes findChild return
// null and the test crash rather than fail.
QScrollBar* diameterBar(QWidget& page) {
  return page.findChild<QScrollBar*>("horizontalScrollBar");
}
QString diameterText(QWidget& page) { return page.findChild<QLabel*>("Diamtext")->text(); }
}  // namespace

// The two keys are checked before arrive, so the page inserts its defaults when it is constructed;
// leaving with the bar untouched keeps "500".
TEST(Diamreservoir, MissingDiameterReadsFiveHundredAndIsInserted) {
  PageBench bench;
  WizardCopy& copy = bench.copy;
  WizardSlot slot;
  Diamreservoir page(&slot, copy.ptr());
  slot.put(&page);
  EXPECT_EQ(copy.get("CONFIG_DIAMETRE"), "500");
  EXPECT_EQ(copy.get("CONFIG_TANK_TYPE"), "V");
  arrive(page);
  EXPECT_EQ(diameterBar(page)->value(), 500);
  EXPECT_EQ(diameterBar(page)->minimum(), 100);
  EXPECT_EQ(diameterBar(page)->maximum(), 2000);
  EXPECT_EQ(diameterText(page).toStdString(), "500 mm");
  EXPECT_EQ(diameterBar(page)->sizeHint().height(), 40);  // the wide touch style
  ASSERT_FALSE(guiImage("RVD.png").isNull());
  EXPECT_EQ(shownPicture(page, "Image_resv"), guiImage("RVD.png"));
  saveScreen(&page, "Diamreservoir-vertical-500");
  leave(page);
  EXPECT_EQ(copy.get("CONFIG_DIAMETRE"), "500");
}

TEST(Diamreservoir, LeavingWritesTheBarWhenItsWholeMillimetresDiffer) {
  testApplication();
  TestSandbox sandbox;
  WorkingDirectory cwd(prepareOrvqtWorkDir(sandbox));
  // For each case the value is stored, shown after arrive, moved when asked, and read back after
  // leave. For example, "50" shows clamped to 100, which differs from its whole millimetres, so
  // "100" is written; "750.9" shows 750, equal to its whole part, so nothing is written and the
  // fraction stays.
  struct Case {
    const char* stored;
    int moveTo;  // -1: untouched
    int shown;
    const char* after;
  };
  const Case cases[] = {
      {"500", 1200, 500, "1200"}, {"800", -1, 800, "800"},   {"50", -1, 100, "100"},
      {"2500", -1, 2000, "2000"}, {"750.9", -1, 750, "750.9"},  // a fraction survives
      {"abc", -1, 500, "abc"},  // unreadable: 500 shown, nothing written at 500
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case gets a fresh copy, so no value written by an earlier case carries into the next.
    WizardCopy copy;
    copy.set("CONFIG_DIAMETRE", c.stored);
    WizardSlot slot;
    Diamreservoir page(&slot, copy.ptr());
    slot.put(&page);
    arrive(page);
    EXPECT_EQ(diameterBar(page)->value(), c.shown);
    // Only one case moves the bar, so the single screenshot name is written once.
    if (c.moveTo >= 0) {
      diameterBar(page)->setValue(c.moveTo);
      EXPECT_EQ(diameterText(page).toStdString(), std::to_string(c.moveTo) + " mm");
      saveScreen(&page, "Diamreservoir-1200");
    }
    leave(page);
    EXPECT_EQ(copy.get("CONFIG_DIAMETRE"), c.after);
  }
}

TEST(Diamreservoir, HorizontalReceiverShowsItsPicture) {
  PageBench bench;
  WizardCopy& copy = bench.copy;
  copy.set("CONFIG_TANK_TYPE", "H");
  WizardSlot slot;
  Diamreservoir page(&slot, copy.ptr());
  slot.put(&page);
  arrive(page);
  // This check keeps a picture that failed to load from passing, since two null images would
  // compare equal.
  ASSERT_FALSE(guiImage("RHD2.png").isNull());
  EXPECT_EQ(shownPicture(page, "Image_resv"), guiImage("RHD2.png"));
  saveScreen(&page, "Diamreservoir-horizontal");
}
