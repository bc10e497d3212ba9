// The receiver height, length and inclination page: CONFIG_HEIGHT and
// CONFIG_INCLINAISON_RESERVOIR, laid out by CONFIG_TANK_TYPE.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>

#include "Hreservoir.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"
#include "support/wizard_copy.h"

namespace {
// Finds the bar by object name; the same bar holds the receiver's length when horizontal and the
// column height when vertical, and only its orientation changes.
QScrollBar* heightBar(QWidget& page) { return page.findChild<QScrollBar*>("HauteurScrollBar"); }
QScrollBar* inclinationBar(QWidget& page) {
  return page.findChild<QScrollBar*>("InclinaisonScrollBar");
}
// isVisible is false while any ancestor is hidden, so a child reads as shown only once the page
// itself is visible.
bool shown(QWidget& page, const char* name) { return page.findChild<QWidget*>(name)->isVisible(); }
}  // namespace

// In the horizontal layout the flat bar holds the length as stored, while the inclination bar is
// inverted: its value is 300 minus the inclination, so 35 mm sits at 265.
TEST(Hreservoir, HorizontalReceiverShowsLengthInclinationAndAngle) {
  PageBench bench;
  WizardCopy& copy = bench.copy;
  copy.set("CONFIG_TANK_TYPE", "H");
  copy.set("CONFIG_HEIGHT", "2000");
  copy.set("CONFIG_INCLINAISON_RESERVOIR", "35");
  WizardSlot slot;
  Hreservoir page(&slot, copy.ptr());
  slot.put(&page);
  arrive(page);
  EXPECT_EQ(heightBar(page)->orientation(), Qt::Horizontal);
  EXPECT_EQ(heightBar(page)->value(), 2000);
  EXPECT_EQ(inclinationBar(page)->value(), 265);
  EXPECT_EQ(labelText(page, "label_inclinaison"), "35 mm");
  // 35 mm over a 2000 mm length is a slope of 0.0175, about 1.0°, shown to one decimal.
  EXPECT_EQ(labelText(page, "label_Angle"), "1.0°");
  EXPECT_EQ(labelText(page, "label_hauteur"), "2000 mm");
  EXPECT_EQ(labelText(page, "label_entete"), "Longueur du Reservoir");
  EXPECT_EQ(labelText(page, "label_5"), "Mesurer entre les deux extremes");
  for (const char* name : {"InclinaisonScrollBar", "label_inclinaison", "label_Inclinaison_txt",
                           "label_Angle"})
    EXPECT_TRUE(shown(page, name)) << name;
  // Two null images compare equal, so the picture must exist before the shown one is compared with
  // it.
  ASSERT_FALSE(guiImage("RHL_RHI.png").isNull());
  EXPECT_EQ(shownPicture(page, "imagBox"), guiImage("RHL_RHI.png"));
  // Each bar is 40 pixels thick: the flat height bar in height, the upright inclination bar in
  // width.
  EXPECT_EQ(heightBar(page)->sizeHint().height(), 40);
  EXPECT_EQ(inclinationBar(page)->sizeHint().width(), 40);
  saveScreen(&page, "Hreservoir-horizontal");

  // 100 mm over 1000 mm; the top of the inclination bar is 300 mm.
  heightBar(page)->setValue(1000);
  // Bar value 200 is 300 minus 200, which is 100 mm of inclination.
  inclinationBar(page)->setValue(200);
  EXPECT_EQ(labelText(page, "label_Angle"), "5.7°");
  inclinationBar(page)->setValue(0);
  EXPECT_EQ(labelText(page, "label_inclinaison"), "300 mm");
  leave(page);
  // Leaving writes what the bars hold: the length as is, and 300 mm for the inclination bar at 0.
  EXPECT_EQ(copy.get("CONFIG_HEIGHT"), "1000");
  EXPECT_EQ(copy.get("CONFIG_INCLINAISON_RESERVOIR"), "300");
}

// An inclination larger than the length shows dashes instead of an angle, and bar value 300, zero
// inclination, reads 0.0°.
TEST(Hreservoir, InclinationBeyondTheLengthHasNoAngle) {
  PageBench bench;
  WizardCopy& copy = bench.copy;
  copy.set("CONFIG_TANK_TYPE", "H");
  copy.set("CONFIG_HEIGHT", "200");
  copy.set("CONFIG_INCLINAISON_RESERVOIR", "250");
  WizardSlot slot;
  Hreservoir page(&slot, copy.ptr());
  slot.put(&page);
  arrive(page);
  EXPECT_EQ(labelText(page, "label_Angle"), "- - -");
  saveScreen(&page, "Hreservoir-no-angle");
  inclinationBar(page)->setValue(300);  // level receiver
  EXPECT_EQ(labelText(page, "label_Angle"), "0.0°");
}

// With nothing set, construction already writes the defaults before the first show: a vertical
// receiver, 1500 mm high and level.
TEST(Hreservoir, VerticalReceiverShowsTheColumnHeightUpsideDown) {
  PageBench bench;
  WizardCopy& copy = bench.copy;
  WizardSlot slot;
  Hreservoir page(&slot, copy.ptr());
  slot.put(&page);
  EXPECT_EQ(copy.get("CONFIG_HEIGHT"), "1500");
  EXPECT_EQ(copy.get("CONFIG_INCLINAISON_RESERVOIR"), "0");
  EXPECT_EQ(copy.get("CONFIG_TANK_TYPE"), "V");
  arrive(page);
  EXPECT_EQ(heightBar(page)->orientation(), Qt::Vertical);
  // The upright bar runs upside down: 1500 mm sits at 3650, and the bar's minimum reads 5000 mm.
  EXPECT_EQ(heightBar(page)->value(), 3650);
  EXPECT_EQ(labelText(page, "label_hauteur"), "1500 mm");
  EXPECT_EQ(labelText(page, "label_entete"), "Hauteur Colonne");
  EXPECT_EQ(labelText(page, "label_5"), "Mesurer entre les axes des raccords des flexibles");
  for (const char* name : {"InclinaisonScrollBar", "label_inclinaison", "label_Inclinaison_txt",
                           "label_Angle"})
    EXPECT_FALSE(shown(page, name)) << name;
  ASSERT_FALSE(guiImage("RVH.png").isNull());
  EXPECT_EQ(shownPicture(page, "imagBox"), guiImage("RVH.png"));
  saveScreen(&page, "Hreservoir-vertical");

  heightBar(page)->setValue(heightBar(page)->minimum());  // handle at the top
  EXPECT_EQ(labelText(page, "label_hauteur"), "5000 mm");
  saveScreen(&page, "Hreservoir-vertical-top");
  leave(page);
  EXPECT_EQ(copy.get("CONFIG_HEIGHT"), "5000");
}

// Leaving caps the height at 5000 mm and the inclination at 300 mm, and zeroes a vertical
// receiver's inclination; in-range horizontal values pass through unchanged.
TEST(Hreservoir, LeavingClampsAndStraightensAsTheLayoutSays) {
  testApplication();
  struct Case {
    const char* type;
    const char* height;
    const char* inclination;
    const char* heightAfter;
    const char* inclinationAfter;
  };
  const Case cases[] = {
      {"V", "1500", "25", "1500", "0"},  // vertical receivers stand straight
      {"V", "6000", "0", "5000", "0"},
      {"H", "6000", "400", "5000", "300"},
      {"H", "2000", "35", "2000", "35"},
  };
  for (const Case& c : cases) {
    // Names each case by type, height and inclination, for example H6000/400.
    SCOPED_TRACE(std::string(c.type) + c.height + "/" + c.inclination);
    WizardCopy copy;
    copy.set("CONFIG_TANK_TYPE", c.type);
    copy.set("CONFIG_HEIGHT", c.height);
    copy.set("CONFIG_INCLINAISON_RESERVOIR", c.inclination);
    WizardSlot slot;
    Hreservoir page(&slot, copy.ptr());
    slot.put(&page);
    arrive(page);
    leave(page);
    EXPECT_EQ(copy.get("CONFIG_HEIGHT"), c.heightAfter);
    EXPECT_EQ(copy.get("CONFIG_INCLINAISON_RESERVOIR"), c.inclinationAfter);
  }
}

// One page is shown three times while the type in the copy changes between visits, and each
// arrival lays the page out from the type then stored; the 1500 mm height is kept, as 1500 on the
// flat bar and as the label under the upright one.
TEST(Hreservoir, EachShowFollowsTheTypeInTheCopy) {
  testApplication();
  WizardCopy copy;
  WizardSlot slot;
  Hreservoir page(&slot, copy.ptr());
  slot.put(&page);
  arrive(page);
  EXPECT_FALSE(shown(page, "InclinaisonScrollBar"));
  leave(page);
  copy.set("CONFIG_TANK_TYPE", "H");
  arrive(page);
  EXPECT_TRUE(shown(page, "InclinaisonScrollBar"));
  EXPECT_EQ(heightBar(page)->value(), 1500);
  leave(page);
  copy.set("CONFIG_TANK_TYPE", "V");
  arrive(page);
  EXPECT_FALSE(shown(page, "InclinaisonScrollBar"));
  EXPECT_EQ(labelText(page, "label_hauteur"), "1500 mm");
}
