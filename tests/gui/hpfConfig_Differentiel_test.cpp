// Page 6 of the HPF wizard: the two differentials set inside 0.5..3.0 at one decimal, a
// stored value shown as it is (its decimals, beyond that range) and kept while the boxes are
// left untouched, and their labels over the diagram.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>

#include "hpfConfig_Differentiel.h"
#include "support/hpf_screen_bench.h"

TEST(hpfConfig_Differentiel, StoredDifferentialsShownAsTheyAreAndLabelled) {
  TestSandbox box;
  WorkingDirectory cwd(prepareOrvqtWorkDir(box));  // the diagram
  const struct {
    float stored;
    const char *shown, *label;
  } cases[] = {{1.0f, "1.0", "1°C"},  {1.5f, "1.5", "1.5°C"},   {0.0f, "0.0", "0°C"},
               {4.0f, "4.0", "4°C"},  {1.14f, "1.14", "1.14°C"}, {1.55f, "1.55", "1.55°C"}};
  for (const auto& c : cases) {
    hp_global_config_t record = hpfDefaultRecord();
    record.difUp = c.stored;
    record.difDown = c.stored;
    PageHost<hpfConfig_Differentiel> page(&record);
    page.show();
    EXPECT_EQ(page.find<QLabel>("label_diffUp")->text().toStdString(), c.label) << c.stored;
    EXPECT_EQ(page.find<QLabel>("label_diffDown")->text().toStdString(), c.label) << c.stored;
    EXPECT_EQ(page.find<QDoubleSpinBox>("doubleSpinBox_diffUp")->text().toStdString(), c.shown)
        << c.stored;
    if (c.stored == 1.55f) page.saveScreen("hpfConfig_Differentiel_1.55");
    page.hide();
    EXPECT_EQ(record.difUp, c.stored);
    EXPECT_EQ(record.difDown, c.stored);
  }

  hp_global_config_t record = hpfDefaultRecord();
  record.difUp = 3.0f;
  record.difDown = 0.5f;
  PageHost<hpfConfig_Differentiel> page(&record);
  page.show();
  auto* up = page.find<QDoubleSpinBox>("doubleSpinBox_diffUp");
  auto* down = page.find<QDoubleSpinBox>("doubleSpinBox_diffDown");
  up->stepUp();
  down->stepDown();
  EXPECT_EQ(up->value(), 3.0);
  EXPECT_EQ(down->value(), 0.5);
  up->stepDown();
  down->stepUp();
  down->stepUp();
  EXPECT_EQ(page.find<QLabel>("label_diffUp")->text(), "2.9°C");
  EXPECT_EQ(page.find<QLabel>("label_diffDown")->text(), "0.7°C");
  page.saveScreen("hpfConfig_Differentiel_2.9_0.7");
  page.hide();
  EXPECT_EQ(record.difUp, 2.9f);
  EXPECT_EQ(record.difDown, 0.7f);
}
