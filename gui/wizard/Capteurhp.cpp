/*
 * Sets the range of the HP pressure sensor's 4-20 mA input and runs its calibration. read_guiCFG
 * runs at construction and on every show. It takes the card type (1 or 2), which decides whether
 * the range lives in general-section ints or card-section doubles, shows both bounds in
 * StoredNumberBox boxes and keeps them as ints for the calibration worker. hideEvent writes back
 * only a bound whose picked value differs from what the copy holds. A confirmed calibration starts
 * a cCapteurHPThread whose signals show its progress and store the measured offset.
 */
#include "Capteurhp.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>

#include <climits>
#include <string>

#include "cCapteurHPThread.h"
#include "cardWorker.h"
#include "orv_configFile.h"
#include "orv_utils.h"
#include "ui_Capteurhp.h"
#include "wizardCopy.h"

namespace {
const char kOffsetKey[] = "CONFIG_HP_PRESSURE_CALIB";
constexpr int kTimeoutMs = 300000;
// A terminate with a good status but this value counts as a failed measurement.
constexpr float kNoReading = 999.0f;
// Proposed maximum at the first commissioning: CO2 plants run far above the others.
constexpr int kCO2Maximum = 200;
constexpr int kOtherMaximum = 30;
}  // namespace

Capteurhp::Capteurhp(QWidget* parent, orv_configFile* config)
    : cConfigurationWidget(parent), ui(new Ui_Capteurhp), config(config), worker(nullptr),
      pressureMax(0), pressureMin(0), cardType(0) {
  ui->setupUi(this);
  // The own ranges are -1..0 for the minimum and 0..300 for the maximum; a stored value outside
  // them widens the box only to show it.
  ui->spinBox_PressionMINI->setOwnRange(-1, 0);
  ui->spinBox_PressionMAXI->setOwnRange(0, 300);
  connect(ui->pB_CalibPres, &QPushButton::clicked, this, &Capteurhp::onCalib_PRESSclicked);
  connect(ui->pB_CalibPresReset, &QPushButton::clicked, this, &Capteurhp::onReset_PRESSclicked);
  read_guiCFG();
  // Connected after the first read_guiCFG, so that load does not reach the slots; read_guiCFG sets
  // labelreglage itself.
  connect(ui->spinBox_PressionMAXI, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
          &Capteurhp::onPressionMAXI_ValueChanged);
  connect(ui->spinBox_PressionMINI, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
          &Capteurhp::onPressionMINI_ValueChanged);
}

Capteurhp::~Capteurhp() {
  // Runs before ui is deleted, because the worker's signals are connected to slots that write to
  // ui.
  finishCardWorker(worker, this);
  delete ui;
}

// Card 1 keeps the range as ints in the general section and card 2 as doubles in the card section;
// any other card gives 0. A card 1 without CONFIG_GAMME_PRESSION gives 30.
float Capteurhp::storedRange(bool maximum) {
  if (cardType == 1)
    return static_cast<float>(maximum ? config->get<int>("CONFIG_GAMME_PRESSION", 30, kGeneral)
                                      : config->get<int>("CONFIG_MIN_PRESSION", 0, kGeneral));
  if (cardType == 2)
    return static_cast<float>(
        maximum ? config->get<double>("z2_CM_PRESSURE_TYPE_BARmax", 30.0, kCardSection)
                : config->get<double>("z2_CM_PRESSURE_MINI_BARmin", 0.0, kCardSection));
  return 0.0f;
}

void Capteurhp::read_guiCFG() {
  const int first = config->get<int>("FLAG_PREM_DEMARRAGE", 0, kGeneral);
  cardType = config->get<int>("z2_CM_TYPE", 1, kGeneral);
  QString cardText;
  if (cardType == 1) {
    cardText = tr("Module MesureV1");
  } else if (cardType == 2) {
    cardText = tr("Module MesureV2");
  } else {
    cardText = tr("Aucun Module Mesure");
  }
  float maximum = storedRange(true);
  const float minimum = storedRange(false);
  ui->label_PressureOffset->setText(
      QString::number(config->get<double>(kOffsetKey, 0.0, kGeneral), 'f', 2));
  // While FLAG_PREM_DEMARRAGE is 0, the stored maximum is replaced by the proposal: 200 for a CO2
  // plant, 30 otherwise.
  if (first == 0)
    maximum = copyIsCO2Plant(config) ? kCO2Maximum : kOtherMaximum;
  ui->labelentete->setText(tr("Plage de mesure du capteur HP 4-20 mA"));
  ui->labelmesure->setText(cardText);
  // The boxes show the stored range as it is (-0.8, 34.5); a proposed maximum is the
  // technician's unless changed, and goes to the copy when the page is left.
  ui->spinBox_PressionMINI->showStored(minimum);
  ui->spinBox_PressionMAXI->showStored(maximum);
  // These ints are what the calibration worker is given.
  pressureMin = truncatedWithin(minimum, INT_MIN, INT_MAX);
  pressureMax = truncatedWithin(maximum, INT_MIN, INT_MAX);
  // Built from the boxes, not from the stored floats, so a stored NaN minimum shows here as the
  // box's -1.
  ui->labelreglage->setText(
      rangeText(ui->spinBox_PressionMINI->value(), ui->spinBox_PressionMAXI->value()));
}

QString Capteurhp::rangeText(double minimum, double maximum) const {
  // Six significant digits, like the boxes' stored values: 34.5 stays 34.5, and 30 shows as 30.
  const auto bar = [](double value) { return QString::number(value, 'g', 6); };
  return tr("De ") + bar(minimum) + tr(" A ") + bar(maximum) + tr(" Bar");
}

void Capteurhp::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  read_guiCFG();
}

void Capteurhp::hideEvent(QHideEvent* e) {
  // Unlike the other pages, leaving this one asks for no new inactivity timeout.
  QWidget::hideEvent(e);
  // What each box shows goes to the copy when it differs from what the copy holds: a
  // maximum proposed at the first commissioning, or a value the technician set.
  const float minimum = ui->spinBox_PressionMINI->picked();
  // While the box still shows the stored value, picked returns it to the bit, so this comparison
  // is false and nothing is written.
  if (minimum != storedRange(false)) {
    pressureMin = truncatedWithin(minimum, INT_MIN, INT_MAX);
    // Card 1 stores pressureMin and card 2 the float itself; for any other card nothing is
    // written.
    if (cardType == 1)
      config->set<int>("CONFIG_MIN_PRESSION", pressureMin, kGeneral);
    else if (cardType == 2)
      config->set<double>("z2_CM_PRESSURE_MINI_BARmin", minimum, kCardSection);
  }
  const float maximum = ui->spinBox_PressionMAXI->picked();
  if (maximum != storedRange(true)) {
    pressureMax = truncatedWithin(maximum, INT_MIN, INT_MAX);
    if (cardType == 1)
      config->set<int>("CONFIG_GAMME_PRESSION", pressureMax, kGeneral);
    else if (cardType == 2)
      config->set<double>("z2_CM_PRESSURE_TYPE_BARmax", maximum, kCardSection);
  }
}

void Capteurhp::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void Capteurhp::onPressionMINI_ValueChanged(double value) {
  ui->labelreglage->setText(rangeText(value, ui->spinBox_PressionMAXI->value()));
}

void Capteurhp::onPressionMAXI_ValueChanged(double value) {
  ui->labelreglage->setText(rangeText(ui->spinBox_PressionMINI->value(), value));
}

void Capteurhp::onCalib_PRESSclicked() {
  // Stays disabled until the question is answered No or the worker terminates.
  ui->pB_CalibPres->setEnabled(false);
  QMessageBox question(
      QMessageBox::Warning, tr("ATTENTION Lancer le CALIBRAGE de la sonde Pression HP?"),
      tr("Lancer la procedure de Calibrage Pression ?!\nveuillez cliquer sur OK si la sonde est "
         "a la Pression Atmospherique!"),
      QMessageBox::Yes | QMessageBox::No);
  // The wizard, and this page with it, may be left while the question is up.
  const QPointer<Capteurhp> alive(this);
  const int answer = question.exec();
  if (!alive) return;
  if (answer == QMessageBox::No) {
    ui->pB_CalibPres->setEnabled(true);
    return;
  }
  // Passes 300000 ms, five minutes, before the measurement starts.
  OnReloadTimer(kTimeoutMs);
  // An earlier worker goes to dropFinishedWorker before the pointer is replaced.
  dropFinishedWorker(worker);
  worker = nullptr;
  // Card 2 takes its UART speed from the card section, 9600 by default; other cards use 2400.
  const int speed = cardType == 2 ? config->get<int>("z2_CM_UART2_SPEED", 9600, kCardSection) : 2400;
  worker = new cCapteurHPThread(speed, cardType, pressureMin, pressureMax, this);
  connect(worker, &cCapteurHPThread::OnThreadTerminate, this, &Capteurhp::OnThreadTerminate);
  connect(worker, &cCapteurHPThread::OnThreadAddLine, this, &Capteurhp::OnThreadAddLine);
  worker->start(QThread::InheritPriority);
}

void Capteurhp::onReset_PRESSclicked() {
  ui->label_PressureOffset->setText(QString::number(0.0, 'f', 1));
  // The offset is subtracted from every published pressure: a reset that only changed
  // the label would leave the old one applied.
  config->set<double>(kOffsetKey, 0.0, kGeneral);
}

// Progress lines from the worker replace the measurement label.
void Capteurhp::OnThreadAddLine(QString aStr) { ui->labelmesure->setText(aStr); }

void Capteurhp::OnThreadTerminate(bool aStatus, float Val) {
  // A good status with a reading shows it with one decimal and stores it as the offset. A good
  // status with 999 shows an error, and a bad status leaves both labels as they were.
  if (aStatus && Val != kNoReading) {
    const QString shown = QString::number(Val, 'f', 1);
    ui->labelmesure->setText(shown);
    ui->label_PressureOffset->setText(shown);
    config->set<double>(kOffsetKey, Val, kGeneral);
  } else if (aStatus) {
    ui->labelmesure->setText(tr("ERREUR Mesure Pression HP"));
  }
  // Re-enabled in every case, so another calibration can be started.
  ui->pB_CalibPres->setEnabled(true);
}
