// The weight-check view: the weights as signed numbers, the tare given once, the density
// and height rows only in mode 2; in the main window, refreshed from the published record
// only while shown, and deleted by its own "Quitter".
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include "Menu.h"
#include "knownValues.h"
#include "PoidsCtrl.h"
#include "orvDatas.h"
#include "support/orvqt_window.h"

namespace {

const char* const kLiquidRowLabels[] = {"label_5", "labelDensiteLiquide", "label_9",
                                        "label_6", "labelHauteurLiquide", "label_10"};

std::string weightLabel(QWidget* page, const char* name) {
  QLabel* label = page->findChild<QLabel*>(QLatin1String(name));
  return label ? label->text().toStdString() : std::string("<no ") + name + ">";
}

// The pass's weights, density and height in `m`, with the card's readings they are built
// from: its weight (the column's when known) and the liquid temperature, the density's.
void setWeights(struct_mesure& m, int weight, int liquid, float density, int height,
                float liquidTemperature = 30.0f) {
  m.columnWeight = weight;
  m.netWeight = liquid;
  m.fluid[0].val[8] = density;  // 586
  m.liquidLevel = height;
  m.modules.value[modval::Poids] = weight == 999 ? 999.0f : 2350.0f + weight;
  m.modules.sensorFault[modval::Poids] = weight == 999 ? 1 : 0;
  m.modules.value[modval::TempSOR] = liquidTemperature;
  m.modules.sensorFault[modval::TempSOR] = liquidTemperature == 999.0f ? 1 : 0;
}
struct_mesure weights(int weight, int liquid, float density, int height,
                      float liquidTemperature = 30.0f) {
  struct_mesure m{};
  setWeights(m, weight, liquid, density, height, liquidTemperature);
  return m;
}

TEST(PoidsCtrl, ModeTwoShowsSignedWeightsDensityAndHeight) {
  testApplication();
  TestSandbox box;
  PoidsCtrl page(nullptr, 2);
  page.resize(640, 480);
  page.show();
  // No value before the first refresh, and no tare before the configuration.
  for (const char* name : {"labelpoidmesure", "labelTarePoids", "labelpoidliquide",
                           "labelDensiteLiquide", "labelHauteurLiquide"})
    EXPECT_EQ(weightLabel(&page, name), "") << name;
  page.UpdatePoidsConfig(2350);
  page.UpdatePoidsCtrl(weights(-20, -20, 1.0849f, 412));
  EXPECT_EQ(weightLabel(&page, "labelTarePoids"), "2350");
  EXPECT_EQ(weightLabel(&page, "labelpoidmesure"), "-20");
  EXPECT_EQ(weightLabel(&page, "labelpoidliquide"), "-20");
  // The density weighs the column: three digits.
  EXPECT_EQ(weightLabel(&page, "labelDensiteLiquide"), "1.08");
  EXPECT_EQ(weightLabel(&page, "labelHauteurLiquide"), "412");
  for (const char* name : kLiquidRowLabels)
    EXPECT_TRUE(page.findChild<QLabel*>(QLatin1String(name))->isVisible()) << name;
  saveScreen(&page, "PoidsCtrl-mode2");

  // No weight (the card lost), and so no liquid height, nor a density of a liquid whose
  // temperature is not known: the marker, shown as the red fault mark.
  page.UpdatePoidsCtrl(weights(999, 999, 999.0f, 999));
  for (const char* name : {"labelpoidmesure", "labelpoidliquide", "labelDensiteLiquide",
                           "labelHauteurLiquide"}) {
    EXPECT_EQ(weightLabel(&page, name), "* * *") << name;
    EXPECT_EQ(page.findChild<QLabel*>(QLatin1String(name))->styleSheet().toStdString(),
              "QLabel { color:#d40000; background-color:#ffffff;}") << name;
  }
  saveScreen(&page, "PoidsCtrl-card-lost");

  // The weights of a pass whose card readings the pages withhold (the card gone from the
  // bus within its watchdog time): the numbers the pass still holds are no reading.
  struct_mesure gone = weights(1500, 1200, 1.0849f, 412);
  WithheldReadings withheld;
  withheld.value[modval::Poids] = withheld.value[modval::TempSOR] = true;
  known::withhold(gone, withheld);
  page.UpdatePoidsCtrl(gone);
  for (const char* name : {"labelpoidmesure", "labelpoidliquide", "labelDensiteLiquide",
                           "labelHauteurLiquide"})
    EXPECT_EQ(weightLabel(&page, name), "* * *") << name;

  // A language change puts the form's texts back; the tare and the values shown stay, the
  // form holding none of its own.
  QEvent change(QEvent::LanguageChange);
  QApplication::sendEvent(&page, &change);
  EXPECT_EQ(weightLabel(&page, "labelTarePoids"), "2350");
  EXPECT_EQ(weightLabel(&page, "labelpoidmesure"), "* * *");
}

TEST(PoidsCtrl, ModeOneShowsOnlyTheWeights) {
  testApplication();
  TestSandbox box;
  PoidsCtrl page(nullptr, 1);
  page.resize(640, 480);
  page.show();
  page.UpdatePoidsConfig(2350);
  page.UpdatePoidsCtrl(weights(1500, 1200, 1.0849f, 412));
  for (const char* name : kLiquidRowLabels)
    EXPECT_FALSE(page.findChild<QLabel*>(QLatin1String(name))->isVisible()) << name;
  EXPECT_EQ(weightLabel(&page, "labelDensiteLiquide"), "");
  EXPECT_EQ(weightLabel(&page, "labelHauteurLiquide"), "");
  EXPECT_EQ(weightLabel(&page, "labelpoidmesure"), "1500");
  EXPECT_EQ(weightLabel(&page, "labelpoidliquide"), "1200");
  saveScreen(&page, "PoidsCtrl-mode1");

  QSignalSpy leave(&page, &PoidsCtrl::sig_CtrlPoidsExit);
  EXPECT_TRUE(page.shown);
  page.findChild<QPushButton*>(QStringLiteral("pB_Exit"))->click();
  EXPECT_EQ(leave.count(), 1);
  page.hide();
  EXPECT_FALSE(page.shown);
}

// Publishes weights in the live record, with the liquid temperature the density is that of,
// and lets the main window take its notice.
void publishWeights(WindowPlant& plant, int weight, int liquid, float density, int height,
                    float liquidTemperature = 30.0f) {
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  struct_mesure m;
  store->get_ORVmesure(m);
  setWeights(m, weight, liquid, density, height, liquidTemperature);
  store->set_ORVmesure(&m);
  QMetaObject::invokeMethod(plant.window.get(), "OnNoyauUpdate");
}

TEST(PoidsCtrl, MainWindowRefreshesItWhileShownAndDeletesItOnQuitter) {
  PlantOptions options;
  options.config = "FLAG_PREM_DEMARRAGE=1709283900\nCONFIG_COLUMN_TARE=2350\n";
  WindowPlant plant(options);
  plant.startPastReport();
  ASSERT_EQ(plant.page().toStdString(), "mainScreen");
  // The processing thread publishes its own records; the test's are the only ones.
  plant.proc()->change_sleepThreadState(PauseHold::Tool, true);
  QCoreApplication::processEvents();

  emit plant.find<Menu>("Menu")->sigMesPoids(1);
  ASSERT_EQ(plant.page().toStdString(), "poidsCtrlPage");
  QPointer<PoidsCtrl> view = plant.find<PoidsCtrl>("PoidsCtrl");
  ASSERT_FALSE(view.isNull());
  EXPECT_EQ(weightLabel(view, "labelTarePoids"), "2350");
  publishWeights(plant, -35, -35, 1.2f, 300);
  EXPECT_EQ(weightLabel(view, "labelpoidmesure"), "-35");
  EXPECT_EQ(weightLabel(view, "labelpoidliquide"), "-35");
  EXPECT_EQ(weightLabel(view, "labelDensiteLiquide"), "");  // mode 1
  plant.shot("PoidsCtrl-in-window");

  // Hidden by another page, the view keeps its last weights.
  plant.window->OnShow_EcranORV();
  EXPECT_FALSE(view->shown);
  publishWeights(plant, 1800, 1500, 1.2f, 300);
  EXPECT_EQ(weightLabel(view, "labelpoidmesure"), "-35");
  // Asked again (even in mode 2), the same view comes back with its mode and tare.
  emit plant.find<Menu>("Menu")->sigMesPoids(2);
  ASSERT_EQ(plant.page().toStdString(), "poidsCtrlPage");
  EXPECT_EQ(plant.find<PoidsCtrl>("PoidsCtrl"), view.data());
  EXPECT_FALSE(view->findChild<QLabel*>(QStringLiteral("labelDensiteLiquide"))->isVisible());
  publishWeights(plant, 1800, 1500, 1.2f, 300);
  EXPECT_EQ(weightLabel(view, "labelpoidmesure"), "1800");

  plant.click("pB_Exit");
  EXPECT_EQ(plant.page().toStdString(), "mainScreen");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.isNull());

  // A view with the liquid rows: the density is that of the liquid at its temperature, which
  // the last pass that had it computed; without that temperature it is not known.
  emit plant.find<Menu>("Menu")->sigMesPoids(2);
  ASSERT_EQ(plant.page().toStdString(), "poidsCtrlPage");
  view = plant.find<PoidsCtrl>("PoidsCtrl");
  ASSERT_FALSE(view.isNull());
  publishWeights(plant, 1800, 1500, 1.2f, 300);
  EXPECT_EQ(weightLabel(view, "labelDensiteLiquide"), "1.20");
  publishWeights(plant, 1800, 1500, 1.2f, 300, 999.0f);
  EXPECT_EQ(weightLabel(view, "labelDensiteLiquide"), "* * *");
}

}  // namespace
