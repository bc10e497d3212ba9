// The plant volumes and charge page: condenser volume, refrigerant charge, receiver volume.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>

#include "Iinstallation.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"
#include "support/wizard_copy.h"

// Construction fills a fresh copy with zero for both volumes and the charge, and with 1 for the
// transcritical flag. The labels show the stored zeros while each bar stands at 10, and leaving
// writes the bars' 10 over the zeros.
TEST(Iinstallation, ZeroSettingsShowAsStoredBesideBarsAtTenAndLeaveTen) {
  testApplication();
  WizardCopy copy;
  WizardSlot slot;
  Iinstallation page(&slot, copy.ptr());
  slot.put(&page);
  for (const char* key : {"CONFIG_VOLUME_CONDENSEUR", "CONFIG_CHARGE_FLUIDE",
                          "CONFIG_VOLUME_RESERVOIR"})
    EXPECT_EQ(copy.get(key), "0") << key;
  EXPECT_EQ(copy.get("CONFIG_TRANSCRITIQUE"), "1");
  arrive(page);
  for (const char* name : {"Condenseur_ScrollBar", "Fluide_ScrollBar", "Volume_ScrollBar"}) {
    EXPECT_EQ(scrollBar(page, name)->value(), 10) << name;
    // Each flat bar is 40 pixels high.
    EXPECT_EQ(scrollBar(page, name)->sizeHint().height(), 40) << name;
  }
  EXPECT_EQ(labelText(page, "Condvalue_label"), "0 dm3");
  EXPECT_EQ(labelText(page, "Fluidevalue_label"), "0 Kg");
  EXPECT_EQ(labelText(page, "Volume_label"), "0 dm3");
  EXPECT_EQ(labelText(page, "VolumeCondenseur_label"), "Volume interne Condenseur(s)");
  EXPECT_EQ(labelText(page, "VolumeReservoir_label"), "Volume du reservoir");
  saveScreen(&page, "Iinstallation-zero");
  leave(page);
  for (const char* key : {"CONFIG_VOLUME_CONDENSEUR", "CONFIG_CHARGE_FLUIDE",
                          "CONFIG_VOLUME_RESERVOIR"})
    EXPECT_EQ(copy.get(key), "10") << key;
}

// The condenser title names a gas cooler only for CO2, under either name, when the transcritical
// flag is 1 or absent. The receiver title turns to one of several receivers only when the count is
// above one, so counts of 0, 1 and -1 keep the single form.
TEST(Iinstallation, TitlesFollowRefrigerantModeAndReceiverCount) {
  testApplication();
  struct Case {
    const char* fluid;
    const char* transcritical;  // nullptr: missing (read as 1)
    const char* tanks;
    const char* condenserTitle;
    const char* receiverTitle;
  };
  const Case cases[] = {
      {"CO2", "1", "1", "Volume interne Gas Cooler", "Volume du reservoir"},
      {"CO2", nullptr, "0", "Volume interne Gas Cooler", "Volume du reservoir"},
      {"CO2", "0", "2", "Volume interne Condenseur(s)", "Volume d'un reservoir"},
      {"R744", "1", "1", "Volume interne Gas Cooler", "Volume du reservoir"},  // CO2's older name
      {"R404A", "1", "4", "Volume interne Condenseur(s)", "Volume d'un reservoir"},
      {"R404A", "1", "-1", "Volume interne Condenseur(s)", "Volume du reservoir"},
  };
  for (const Case& c : cases) {
    // Names each case by fluid, flag (a dash when absent) and count, for example CO20-2 for the
    // third.
    SCOPED_TRACE(std::string(c.fluid) + (c.transcritical ? c.transcritical : "-") + c.tanks);
    WizardCopy copy;
    copy.set("CONFIG_FLUID", c.fluid);
    if (c.transcritical) copy.set("CONFIG_TRANSCRITIQUE", c.transcritical);
    copy.set("CONFIG_TANK_NUMBER", c.tanks);
    WizardSlot slot;
    Iinstallation page(&slot, copy.ptr());
    slot.put(&page);
    arrive(page);
    EXPECT_EQ(labelText(page, "VolumeCondenseur_label"), c.condenserTitle);
    EXPECT_EQ(labelText(page, "VolumeReservoir_label"), c.receiverTitle);
    // Screenshots are kept only for the two-receiver case and for CO2 with the flag set to 1.
    if (std::string(c.tanks) == "2") saveScreen(&page, "Iinstallation-gas-cooler-off-2-receivers");
    if (c.transcritical && std::string(c.fluid) == "CO2" && std::string(c.transcritical) == "1")
      saveScreen(&page, "Iinstallation-gas-cooler");
  }
}

// A label shows the stored value even when its bar cannot hold it: 1500 dm3 is shown beside a
// condenser bar at 1200, and leaving writes the bar's 1200. The 1100 dm3 receiver volume fits and
// is written back unchanged.
TEST(Iinstallation, BarsMoveTheLabelsAndLeavingWritesThem) {
  testApplication();
  WizardCopy copy;
  copy.set("CONFIG_VOLUME_CONDENSEUR", "1500");
  copy.set("CONFIG_VOLUME_RESERVOIR", "1100");
  copy.set("CONFIG_CHARGE_FLUIDE", "120");
  WizardSlot slot;
  Iinstallation page(&slot, copy.ptr());
  slot.put(&page);
  arrive(page);
  EXPECT_EQ(labelText(page, "Condvalue_label"), "1500 dm3");
  EXPECT_EQ(scrollBar(page, "Condenseur_ScrollBar")->value(), 1200);
  EXPECT_EQ(scrollBar(page, "Volume_ScrollBar")->value(), 1100);
  // Moving the charge bar updates its label at once, before leaving writes the new value to the
  // copy.
  scrollBar(page, "Fluide_ScrollBar")->setValue(350);
  EXPECT_EQ(labelText(page, "Fluidevalue_label"), "350 Kg");
  saveScreen(&page, "Iinstallation-charge-350");
  leave(page);
  EXPECT_EQ(copy.get("CONFIG_CHARGE_FLUIDE"), "350");
  EXPECT_EQ(copy.get("CONFIG_VOLUME_CONDENSEUR"), "1200");
  EXPECT_EQ(copy.get("CONFIG_VOLUME_RESERVOIR"), "1100");
}
