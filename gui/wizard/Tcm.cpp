/*
 * Wizard page that checks the measuring card. It reads the card type from the configuration copy,
 * shows the card's version and line speed, and tells the frame through OnEnableNextBtn whether
 * Next may be used. The test button starts a cTcmThread at the shown speed for that type. The
 * thread's signals add lines to the list and move the progress bar, and at the end they re-enable
 * the button and set Next from the result. Each showing rereads the copy and restarts the 300000
 * ms timer.
 */
#include "Tcm.h"

#include <QEvent>

#include "MesV2Modul.h"
#include "ModulsCenter.h"
#include "cTcmThread.h"
#include "cardWorker.h"
#include "orv_configFile.h"
#include "storedListItem.h"
#include "ui_Tcm.h"
#include "wizardCopy.h"
#include "wrappedListLines.h"

namespace {
// Passed to OnReloadTimer at each showing and at each test start: 300000 ms is five minutes.
constexpr int kTimeoutMs = 300000;
// Configuration value of the V2 client that holds its firmware version.
constexpr int kV2FirmwareVersion = 114;
}  // namespace

Tcm::Tcm(QWidget* parent, orv_configFile* config)
    : cConfigurationWidget(parent), ui(new Ui_Tcm), config(config), worker(nullptr), cardType(0) {
  ui->setupUi(this);
  wrapListLines(ui->listeMesures);
  const QStringList speeds = {tr("Aucun"), QStringLiteral("2400"), QStringLiteral("4800"),
                              QStringLiteral("9600"), QStringLiteral("19200")};
  // Each speed item's data is its speed, "Aucun"'s 0.
  for (int i = 0; i < speeds.size(); ++i) ui->comboBox_uartBauds->addItem(speeds[i], speeds[i].toInt());
  ui->comboBox_uartBauds->setEnabled(false);
  const QStringList types = {tr("Aucunne"), QStringLiteral("Mesure_V1"), QStringLiteral("Mesure_V2")};
  // The item data is the index, so 1 and 2 match the cardType values read from the configuration.
  for (int i = 0; i < types.size(); ++i) ui->comboBox_cardType->addItem(types[i], i);
  ui->comboBox_cardType->setEnabled(false);
  cardType = 0;
  // 2400 is selected before the copy is read; read_guiCFG replaces it only when a card type of 1
  // or more is found.
  onUpdate_BaupsComboBox(2400);
  read_guiCFG();
}

Tcm::~Tcm() {
  finishCardWorker(worker, this);
  delete ui;
}

void Tcm::read_guiCFG() {
  ui->listeMesures->clear();
  ui->progressBar->setValue(0);
  // A missing key reads as 1, a V1 card.
  cardType = config->get<int>("z2_CM_TYPE", 1, kGeneral);
  int speed = 0;
  if (cardType == 1) {
    ui->comboBox_cardType->setCurrentIndex(1);
    ui->label_version->setText(tr("v1"));
    emit OnEnableNextBtn(true);
    speed = 2400;
  } else if (cardType == 2) {
    speed = config->get<int>("z2_CM_UART2_SPEED", 9600, kCardSection);
    ui->comboBox_cardType->setCurrentIndex(2);
    // The client exists only when the card answered at start-up.
    ModulsCenter* modules = cardModules();
    MesV2Modul* card = modules ? modules->mesV2_ptr() : nullptr;
    // Two decimals are shown, so a version of 1.5 appears as "v1.50".
    const QString version =
        card ? QString::number(card->getCFG_struct(kV2FirmwareVersion).floatValue, 'f', 2)
             : QStringLiteral("--");
    ui->label_version->setText(tr("v%1").arg(version));
    emit OnEnableNextBtn(true);
  } else {
    // Any other type, 0 included, counts as no card and keeps Next disabled.
    ui->label->setText(tr("Aucune CARTE MESURE detectee"));
    emit OnEnableNextBtn(false);
  }
  if (cardType < 1) {
    ui->listeMesures->addItem(tr("Aucune CARTE MESURE detectee, veuillez verifier votre "
                                 "cablage/installation et votre module MESURE"));
    return;
  }
  ui->comboBox_uartBauds->setEnabled(false);
  ui->comboBox_cardType->setEnabled(false);
  onUpdate_BaupsComboBox(speed);
  if (config->get<int>("CONFIG_COLUMN_TARE", 0, kGeneral) < 1)
    ui->listeMesures->addItem(tr("Carte mesure pas encore de TARAGE; Veuillez cliquez sur "
                                 "LANCER LE TEST puis faire la TARE de la COLONNE"));
  else
    ui->listeMesures->addItem(tr("Carte mesure deja testee ; Vous pouvez appuyer sur suivant "
                                 "si vous ne voulez pas re-tester la carte"));
}

void Tcm::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  read_guiCFG();
  OnReloadTimer(kTimeoutMs);
}

void Tcm::hideEvent(QHideEvent* e) { cConfigurationWidget::hideEvent(e); }

void Tcm::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void Tcm::on_testButton_clicked() {
  ui->testButton->setEnabled(false);
  OnReloadTimer(kTimeoutMs);
  dropFinishedWorker(worker);
  worker = nullptr;
  if (cardType < 1) {
    // Without a card the installation must be checked and the program restarted: the
    // button stays disabled for the rest of the wizard.
    ui->listeMesures->addItem(
        tr("Redemarrer le ORV apres avoir verifier l installation du module MESURE !"));
    return;
  }
  // The "Aucun" item's text converts to 0.
  const int speed = ui->comboBox_uartBauds->currentText().toInt();
  worker = new cTcmThread(speed, cardType, this);
  connect(worker, &cTcmThread::OnThreadTerminate, this, &Tcm::OnThreadTerminate);
  connect(worker, &cTcmThread::OnThreadAddLine, this, &Tcm::OnThreadAddLine);
  connect(worker, &cTcmThread::OnThreadChangePercent, this, &Tcm::OnThreadChangePercent);
  // The list is emptied just before the start, so it holds this run's lines alone.
  ui->listeMesures->clear();
  worker->start(QThread::InheritPriority);
}

void Tcm::OnThreadTerminate(bool aStatus) {
  // The button comes back only here, when the thread ends; Next follows its result.
  ui->testButton->setEnabled(true);
  emit OnEnableNextBtn(aStatus);
}

void Tcm::OnThreadAddLine(QString aStr) { ui->listeMesures->addItem(aStr); }

void Tcm::OnThreadChangePercent(long aMax, long aMin, long aValue) {
  showWorkerProgress(ui->progressBar, aMax, aMin, aValue);
}

// A speed the list does not offer (the higher ones) gets an item of its own: the list shows
// the card's speed as stored, and the test runs at it.
void Tcm::onUpdate_BaupsComboBox(int bauds) {
  const bool offered = ui->comboBox_uartBauds->findData(bauds) >= 0;
  // Example: 9600 is found and passed as it is; 38400 is not found but is positive, so it is
  // passed with its own text; a negative speed falls back to 0, the "Aucun" item.
  showStoredItem(ui->comboBox_uartBauds, offered || bauds > 0 ? bauds : 0, QString::number(bauds));
}
