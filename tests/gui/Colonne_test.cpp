// The measuring column page: the tube chosen gives CONFIG_COLUMN_TYPE and CONFIG_DIAM_TUBE.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "Colonne.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"
#include "support/wizard_copy.h"

namespace {
// Returns the object name of the first checked tube button among the three, or an empty name when
// none is checked, so that EXPECT_STREQ can compare it with the case's expected button.
const char* checkedTube(QWidget& page) {
  for (const char* name : {"cuivre", "cuivreK65", "inox"})
    if (page.findChild<QRadioButton*>(name)->isChecked()) return name;
  return "";
}
}  // namespace

TEST(Colonne, TubeShownAndWrittenBack) {
  testApplication();
  struct Case {
    const char* fluid;   // nullptr: missing
    const char* type;    // nullptr: missing
    const char* shown;
    const char* tap;     // nullptr: untouched
    const char* typeAfter;
    const char* diameterAfter;
  };
  // Each row is traced through one showing. For example, CO2 with a stored "40x2" shows cuivreK65
  // and writes "1 5/8 K65" with "35.87" on leaving. R404A with "copper" shows cuivre and writes "1
  // 5/8" with "38.22". Tapping inox writes "40x2" with "36".
  const Case cases[] = {
      {"R404A", "40x2", "inox", nullptr, "40x2", "<missing>"},
      {"R404A", "copper", "cuivre", nullptr, "1 5/8", "38.22"},  // none of the three
      {"R404A", nullptr, "cuivre", nullptr, "<missing>", "<missing>"},
      {"R404A", nullptr, "cuivre", "inox", "40x2", "36"},
      {"CO2", "40x2", "cuivreK65", nullptr, "1 5/8 K65", "35.87"},
      {"CO2", "1 5/8 K65", "cuivreK65", "inox", "40x2", "36"},
      {"R744", "40x2", "cuivreK65", nullptr, "1 5/8 K65", "35.87"},  // CO2's older name
      {"co2", "40x2", "inox", nullptr, "40x2", "<missing>"},  // the name is case-sensitive
      {"R404A", "1 5/8 K65", "cuivreK65", nullptr, "1 5/8 K65", "<missing>"},
  };
  for (const Case& c : cases) {
    // Labels each failure with the case's fluid and type, using "-" when the type is absent.
    SCOPED_TRACE(std::string(c.fluid) + " / " + (c.type ? c.type : "-"));
    // Each case gets a fresh copy, slot and page, so no selection carries over from the previous
    // row.
    WizardCopy copy;
    copy.set("CONFIG_FLUID", c.fluid);
    if (c.type) copy.set("CONFIG_COLUMN_TYPE", c.type);
    WizardSlot slot;
    Colonne page(&slot, copy.ptr());
    slot.put(&page);
    arrive(page);
    EXPECT_STREQ(checkedTube(page), c.shown);
    if (c.tap) tap(page.findChild<QRadioButton*>(c.tap));
    if (c.tap) saveScreen(&page, "Colonne-inox");
    leave(page);
    // The written values are checked only after leave, when the page has stored the chosen tube.
    EXPECT_EQ(copy.get("CONFIG_COLUMN_TYPE"), c.typeAfter);
    EXPECT_EQ(copy.get("CONFIG_DIAM_TUBE"), c.diameterAfter);
  }
}

// Building the page with no fluid inserts R404A but creates no column type. A fluid changed to CO2
// afterwards is honoured at each arrival: the "40x2" saved from the inox tap is replaced by K65 on
// the next showing.
TEST(Colonne, MissingFluidIsInsertedAndCo2ProposesK65AtEveryShow) {
  testApplication();
  WizardCopy copy;
  WizardSlot slot;
  Colonne page(&slot, copy.ptr());
  slot.put(&page);
  EXPECT_EQ(copy.get("CONFIG_FLUID"), "R404A");
  EXPECT_FALSE(copy.has("CONFIG_COLUMN_TYPE"));
  copy.set("CONFIG_FLUID", "CO2");
  arrive(page);
  tap(page.findChild<QRadioButton*>("inox"));
  leave(page);
  EXPECT_EQ(copy.get("CONFIG_COLUMN_TYPE"), "40x2");
  arrive(page);
  EXPECT_STREQ(checkedTube(page), "cuivreK65");
  saveScreen(&page, "Colonne-CO2");
  leave(page);
  EXPECT_EQ(copy.get("CONFIG_COLUMN_TYPE"), "1 5/8 K65");
  EXPECT_EQ(copy.get("CONFIG_DIAM_TUBE"), "35.87");
}
