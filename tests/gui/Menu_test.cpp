// The Menu page: its two panels, one signal per button, the module buttons the main window
// shows or hides, the technician-intervention toggle with its 12-hour end, and the reboot
// question.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <vector>

#include "Menu.h"
#include "support/modal_answers.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"

namespace {

struct ButtonCase {
  const char* button;
  const char* text;
  const char* signal;
  bool configuration;  // on the configuration panel
};

// The order of these entries is what EveryButtonEmitsItsSignalOnce indexes by: index 5 must stay
// poidsButton, and Esc comes last.
const ButtonCase kButtons[] = {
    {"traceroute", "Trace Route", "traceroute()", false},
    {"journalButton", "Journal", "journal()", false},
    {"courbesButton", "Courbes", "courbes()", false},
    {"infoConfigButton", "Info sur la configuration", "iconfig()", false},
    {"langueButton", "Langue", "langue()", false},
    {"poidsButton", "Mesure du Poids", "sigMesPoids(int)", false},
    {"infoNorvaleButton", "Info et Assistance Norvale", "info()", false},
    {"configButton", "Configuration\nORV", "config()", true},
    {"configButtonHPF", "Configuration\nModule HP Flottante", "configHPF()", true},
    {"configButtonENERGIE", "Configuration\n Module Energie", "configENERGIE()", true},
    {"copyToUsbButton", "Sauvegarde/Restauration\nUSB", "sig_copyToUsb()", true},
    {"interventionButton", "Demarrer Intervention\nFrigoriste", "sig_intervFrigo(bool)", true},
    {"networkButton", "Network", "network()", true},
    {"reapprentissageButton", "Reapprentissage\nAcquittement Alarmes", "reapp()", true},
    {"fuseauHorraireButton", "Date/Heure\nFuseau Horaire", "fuseauHorraire()", true},
    {"autoTestButton", "AutoTest ORV", "sig_testAuto()", true},
    {"rebootButton", "Redemarrage\ndu ORV", "sig_rebootORV()", true},
    {"Esc", "Quitter", "escape()", false},
};

QPushButton* menuButton(Menu& page, const char* name) {
  return page.findChild<QPushButton*>(QLatin1String(name));
}
std::string menuTitle(Menu& page) {
  return page.findChild<QLabel*>(QStringLiteral("label"))->text().toStdString();
}
QWidget* panel(Menu& page, const char* name) {
  return page.findChild<QWidget*>(QLatin1String(name));
}

// Right after show() neither panel is visible; one appears only once showMenuVisualisation or
// showMenuConfig is called.
TEST(Menu, ThePanelsAreNeverShownTogether) {
  testApplication();
  Menu page(nullptr);
  page.show();
  EXPECT_FALSE(panel(page, "widget_Visualisation")->isVisible());
  EXPECT_FALSE(panel(page, "widget_Configuration")->isVisible());

  page.showMenuVisualisation();
  EXPECT_EQ(menuTitle(page), "Menu Visualisations");
  EXPECT_TRUE(panel(page, "widget_Visualisation")->isVisible());
  EXPECT_FALSE(panel(page, "widget_Configuration")->isVisible());
  saveScreen(&page, "Menu-visualisation");

  page.showMenuConfig(0);
  EXPECT_EQ(menuTitle(page), "Menu Parametrages et Reglages");
  EXPECT_FALSE(panel(page, "widget_Visualisation")->isVisible());
  EXPECT_TRUE(panel(page, "widget_Configuration")->isVisible());
  saveScreen(&page, "Menu-configuration");
  // Every button's text is checked. While the configuration panel is up, a button's visibility
  // must match its configuration flag; Esc is left out of that check.
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(menuButton(page, c.button)->text().toStdString(), c.text);
    if (std::string(c.button) != "Esc") {
      EXPECT_EQ(menuButton(page, c.button)->isVisible(), c.configuration);
    }
  }
}

TEST(Menu, EveryButtonEmitsItsSignalOnce) {
  testApplication();
  Menu page(nullptr);
  page.show();
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (const ButtonCase& c : kButtons)
    spies.emplace_back(new QSignalSpy(&page, (QByteArray("2") + c.signal).constData()));
  ModalAnswers answers;
  // Only the reboot button asks a question. This one Yes makes it emit sig_rebootORV, so every spy
  // in the loop reaches exactly one emission.
  answers.then("&Yes");  // the reboot question

  for (size_t i = 0; i < std::size(kButtons); ++i) {
    const ButtonCase& c = kButtons[i];
    SCOPED_TRACE(c.button);
    // Each button's own panel is shown before its click, since the two panels are never visible
    // together.
    if (c.configuration)
      page.showMenuConfig(0);
    else
      page.showMenuVisualisation();
    menuButton(page, c.button)->click();
    // The check is cumulative. After click i, spies 0 to i hold one emission each and every later
    // spy holds none. For example, at i=1 (journal) spies[0] and spies[1] are 1 and spies[2] to
    // spies[17] are 0, so a click that also fired another button's signal would fail here.
    for (size_t j = 0; j < spies.size(); ++j) EXPECT_EQ(spies[j]->count(), j <= i ? 1 : 0);
  }
  // spies[5] is sigMesPoids(int), and its first argument is the value 1.
  EXPECT_EQ(spies[5]->at(0).at(0).toInt(), 1);  // the weights only (poidsButton)
  EXPECT_EQ(answers.shown.size(), 1u);
}

TEST(Menu, ModuleButtonsFollowTheMainWindow) {
  testApplication();
  Menu page(nullptr);
  page.show();
  page.showMenuConfig(0);
  EXPECT_TRUE(menuButton(page, "configButtonHPF")->isVisible());  // until first set
  EXPECT_TRUE(menuButton(page, "configButtonENERGIE")->isVisible());
  page.HPFVisibility(false);
  page.EnerVisibility(false);
  EXPECT_FALSE(menuButton(page, "configButtonHPF")->isVisible());
  EXPECT_FALSE(menuButton(page, "configButtonENERGIE")->isVisible());
  saveScreen(&page, "Menu-configuration-no-modules");
  page.EnerVisibility(true);
  EXPECT_TRUE(menuButton(page, "configButtonENERGIE")->isVisible());
  EXPECT_FALSE(menuButton(page, "configButtonHPF")->isVisible());
}

TEST(Menu, InterventionToggleAndItsTwelveHourEnd) {
  testApplication();
  Menu page(nullptr);
  page.show();
  QSignalSpy interv(&page, &Menu::sig_intervFrigo);
  QPushButton* toggle = menuButton(page, "interventionButton");
  auto* timer = page.findChild<QTimer*>(QStringLiteral("interTechTimer"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isSingleShot());
  // 12 hours × 3600 s × 1000 ms gives 43200000 ms.
  EXPECT_EQ(timer->interval(), 43200000);
  const std::string start = "Demarrer Intervention\nFrigoriste";
  const std::string stop = "Arreter Intervention\nFrigoriste";

  // The argument of showMenuConfig sets the toggle's text: 3 shows the stop text and 0 the start
  // text.
  page.showMenuConfig(3);
  EXPECT_EQ(toggle->text().toStdString(), stop);
  page.showMenuConfig(0);
  EXPECT_EQ(toggle->text().toStdString(), start);

  // Each click flips the toggle and sends its new state through sig_intervFrigo: true with the
  // timer started, then false with the timer stopped.
  toggle->click();
  EXPECT_EQ(toggle->text().toStdString(), stop);
  EXPECT_TRUE(timer->isActive());
  saveScreen(&page, "Menu-intervention-on");
  toggle->click();
  EXPECT_EQ(toggle->text().toStdString(), start);
  EXPECT_FALSE(timer->isActive());
  ASSERT_EQ(interv.count(), 2);
  EXPECT_TRUE(interv.at(0).at(0).toBool());
  EXPECT_FALSE(interv.at(1).at(0).toBool());

  // The end of the 12 hours ends an intervention still on, once; with none on it is idle.
  page.stopTechInterAfter12h();
  // With no intervention on, the 12-hour end emits nothing.
  EXPECT_EQ(interv.count(), 2);
  // Passing 1 marks an intervention as on, so the next stopTechInterAfter12h emits false once and
  // puts back the start text.
  page.showMenuConfig(1);
  page.stopTechInterAfter12h();
  ASSERT_EQ(interv.count(), 3);
  EXPECT_FALSE(interv.at(2).at(0).toBool());
  EXPECT_EQ(toggle->text().toStdString(), start);
  // After an end by the timer, a click starts a fresh intervention: it emits true and the timer
  // runs again.
  toggle->click();  // a new start after that
  EXPECT_TRUE(interv.at(3).at(0).toBool());
  EXPECT_TRUE(timer->isActive());
}

TEST(Menu, RebootOnlyAfterYes) {
  testApplication();
  Menu page(nullptr);
  page.show();
  page.showMenuConfig(0);
  QSignalSpy reboot(&page, &Menu::sig_rebootORV);
  ModalAnswers answers;
  // The first answer, No, must leave sig_rebootORV silent; only the second tap, answered Yes,
  // emits it.
  answers.then("&No", "Menu-reboot-question").then("&Yes");
  menuButton(page, "rebootButton")->click();
  EXPECT_EQ(reboot.count(), 0);
  menuButton(page, "rebootButton")->click();
  EXPECT_EQ(reboot.count(), 1);
  ASSERT_EQ(answers.shown.size(), 2u);
  const ModalAnswers::Shown& box = answers.shown[0];
  EXPECT_EQ(box.title, "Redemarrage/Reboot du ORV ?");
  EXPECT_EQ(box.text,
            "Confirmez le redemarrage du ORV ?!\nVeuillez cliquer sur OK pour "
            "redemarrer/rebooter le ORV!");
  EXPECT_EQ(box.icon, QMessageBox::Warning);
  // The box offers Yes before No.
  EXPECT_EQ(box.buttons, (std::vector<std::string>{"&Yes", "&No"}));
}

}  // namespace
