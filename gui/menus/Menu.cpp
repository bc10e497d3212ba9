/*
 * Switches one full-screen page between a consultation panel and a configuration panel, and turns
 * each button press into a signal for the main window. It also keeps the technician-intervention
 * flag and its single-shot timer. Every change of that flag goes through toggleIntervention,
 * stopTechInterAfter12h or showMenuConfig, and all three refresh the button text. A start arms the
 * timer and an end stops it, so its timeout can only end the intervention that armed it last.
 */
#include "Menu.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include "ui_Menu.h"

Menu::Menu(QWidget* parent)
    : QWidget(parent), ui(new Ui::Menu), interTechActive(false), interTechTimer(new QTimer(this)) {
  ui->setupUi(this);
  setWindowState(windowState() | Qt::WindowFullScreen);
  // Both panels stay hidden until showMenuVisualisation or showMenuConfig picks one.
  ui->widget_Visualisation->hide();
  ui->widget_Configuration->hide();

  // One timer for the whole page: a start (re)arms it, an end stops it, so no earlier
  // start can end a later intervention.
  interTechTimer->setObjectName(QStringLiteral("interTechTimer"));
  interTechTimer->setSingleShot(true);
  // 12 * 3600 * 1000 = 43,200,000 ms, well within the range of int.
  interTechTimer->setInterval(kInterventionMaxMs);
  connect(interTechTimer, &QTimer::timeout, this, &Menu::stopTechInterAfter12h);
}

Menu::~Menu() = default;

void Menu::showMenuVisualisation() {
  ui->label->setText(tr("Menu Visualisations"));
  ui->widget_Configuration->hide();
  ui->widget_Visualisation->show();
}

void Menu::showMenuConfig(int interTech) {
  ui->label->setText(tr("Menu Parametrages et Reglages"));
  ui->widget_Visualisation->hide();
  ui->widget_Configuration->show();
  // The flag is taken from the store as it is; the timer is neither armed nor stopped here.
  interTechActive = interTech != 0;
  showInterventionText();
}

void Menu::showInterventionStored(int interTech) {
  // Toggles only when the stored state differs from the shown one. For example, shown on with a
  // stored 0 toggles to off and stops the timer; equal states change nothing.
  if ((interTech != 0) != interTechActive) toggleIntervention();
}

void Menu::showInterventionText() {
  ui->interventionButton->setText(interTechActive ? tr("Arreter Intervention\nFrigoriste")
                                                  : tr("Demarrer Intervention\nFrigoriste"));
}

void Menu::HPFVisibility(bool visible) { ui->configButtonHPF->setVisible(visible); }
void Menu::EnerVisibility(bool visible) { ui->configButtonENERGIE->setVisible(visible); }

void Menu::changeEvent(QEvent* e) {
  // Resets the title and the intervention text to the form's; both are set again by
  // showMenuVisualisation or showMenuConfig before the page is next shown.
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
  QWidget::changeEvent(e);
}

void Menu::toggleIntervention() {
  interTechActive = !interTechActive;
  showInterventionText();
  // start() on a running timer restarts the full 12 hours from now.
  if (interTechActive)
    interTechTimer->start();
  else
    interTechTimer->stop();
}

void Menu::on_interventionButton_clicked() {
  toggleIntervention();
  // Emitted after the toggle, so the signal carries the new state.
  emit sig_intervFrigo(interTechActive);
}

void Menu::stopTechInterAfter12h() {
  // An intervention already ended by hand emits nothing more.
  if (!interTechActive) return;
  interTechActive = false;
  showInterventionText();
  emit sig_intervFrigo(false);
}

void Menu::on_rebootButton_clicked() {
  QMessageBox box(QMessageBox::Warning, tr("Redemarrage/Reboot du ORV ?"),
                  tr("Confirmez le redemarrage du ORV ?!\nVeuillez cliquer sur OK pour "
                     "redemarrer/rebooter le ORV!"),
                  QMessageBox::Yes | QMessageBox::No);
  // Only Yes emits; No or closing the box leaves the device running.
  if (box.exec() == QMessageBox::Yes) emit sig_rebootORV();
}

void Menu::on_traceroute_clicked() { emit traceroute(); }
void Menu::on_journalButton_clicked() { emit journal(); }
void Menu::on_courbesButton_clicked() { emit courbes(); }
void Menu::on_infoConfigButton_clicked() { emit iconfig(); }
void Menu::on_langueButton_clicked() { emit langue(); }
// The page always asks for weight mode 1.
void Menu::on_poidsButton_clicked() { emit sigMesPoids(1); }
void Menu::on_infoNorvaleButton_clicked() { emit info(); }
void Menu::on_configButton_clicked() { emit config(); }
void Menu::on_configButtonHPF_clicked() { emit configHPF(); }
void Menu::on_configButtonENERGIE_clicked() { emit configENERGIE(); }
void Menu::on_copyToUsbButton_clicked() { emit sig_copyToUsb(); }
void Menu::on_networkButton_clicked() { emit network(); }
void Menu::on_reapprentissageButton_clicked() { emit reapp(); }
void Menu::on_fuseauHorraireButton_clicked() { emit fuseauHorraire(); }
void Menu::on_autoTestButton_clicked() { emit sig_testAuto(); }
void Menu::on_Esc_clicked() { emit escape(); }
