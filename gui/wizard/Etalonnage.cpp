/*
 * Calibrates the measuring card's three temperature inputs. Input 0 is an outdoor probe, which is
 * a PT100 or, on card type 2, possibly a radio thermometer; each input is a row of widgets plus
 * three keys in inputs. read_guiCFG arranges the rows for the card type and shows the client's
 * last readings. The calibration button starts a cEtalonnageThread: OnThreadAddLine shows each
 * reading and OnThreadTerminate stores the shown values as corrections. A one-second timer marks
 * readings as lost once the card's data is no longer current.
 */
#include "Etalonnage.h"

#include <QEvent>
#include <QFont>

#include <cmath>

#include "MesV1Modul.h"
#include "MesV2Modul.h"
#include "ModulsCenter.h"
#include "cEtalonnageThread.h"
#include "cMessageBox.h"
#include "cardWorker.h"
#include "knownValues.h"
#include "orv_configFile.h"
#include "ui_Etalonnage.h"
#include "wizardCopy.h"

namespace {
// Read and written in kCardSection, unlike the page's other keys.
const char kRadioKey[] = "z2_CM_RADIO_ENABLED";
// A calibration keeps the screen an hour: the resistors take time to fit.
constexpr int kCalibrationTimeoutMs = 3600000;
// How long a no-reply warning stays before closing itself: 5 s.
constexpr int kNoReplyBoxMs = 5000;
// The 3 m probe cable reads this much above the probe.
constexpr double kCableCorrection = 3.6;
// The cards' mark of a missing reading.
constexpr float kNoReading = 999.0f;
// Per input, in inputs order: the index of its reading in a type 1 card's data, the index of its
// flag there (which must be 0 for a valid reading), and the index passed to a type 2 card's
// CM_getMesureValue.
constexpr int kV1Value[3] = {3, 4, 2};
constexpr int kV1Flag[3] = {8, 9, 7};
constexpr int kV2Value[3] = {4, 2, 3};
// The placeholder for an input with nothing read yet; the freshness watch leaves it alone.
const QString kNone = QStringLiteral("---");

// Finger-sized check-box indicators and spin-box buttons (minus at the left, plus at the
// right; the value's field lies between them).
const char kPageStyle[] =
    "QCheckBox::indicator { width: 20px; height: 20px; }"
    "QDoubleSpinBox::down-button { subcontrol-origin: border; subcontrol-position: left;"
    " width: 30px; height: 25px; }"
    "QDoubleSpinBox::up-button { subcontrol-origin: border; subcontrol-position: right;"
    " width: 30px; height: 25px; }";

// For example, 21.46 gives "21.5".
QString oneDecimal(double value) { return QString::number(value, 'f', 1); }
}  // namespace

Etalonnage::Etalonnage(QWidget* parent, orv_configFile* config)
    : cConfigurationWidget(parent), ui(new Ui_Etalonnage), config(config), worker(nullptr),
      cardType(0) {
  ui->setupUi(this);
  setStyleSheet(QString::fromLatin1(kPageStyle));
  // Each row lists its widgets in the Input field order, followed by its correction,
  // manual-correction and cable-correction keys.
  inputs[0] = {ui->labelstext, ui->checkBox_tempEXT, ui->checkBox_PT100correctionEXT,
               ui->label_6, ui->stextmesure, ui->label_9, ui->label_7, ui->stextcorrection,
               ui->label_10, ui->pB_reset_stextcorrection, ui->label_8,
               ui->dS_PT100correctionManuelEXT, "CONFIG_TEXT_CORRECTION",
               "CONFIG_TEXT_MANUEL_CORRECTION", "CONFIG_TEXT_CORR_CAB3M"};
  inputs[1] = {ui->labelstlin, ui->checkBox_tempENT, ui->checkBox_PT100correctionENT,
               ui->label_11, ui->stliqmesure, ui->label_14, ui->label_12, ui->stlecorrection,
               ui->label_13, ui->pB_reset_stlecorrection, ui->label_15,
               ui->dS_PT100correctionManuelENT, "CONFIG_TENT_CORRECTION",
               "CONFIG_TENT_MANUEL_CORRECTION", "CONFIG_TENT_CORR_CAB3M"};
  inputs[2] = {ui->labelstls, ui->checkBox_tempSOR, ui->checkBox_PT100correctionSOR,
               ui->label_16, ui->stliqsmesure, ui->label_17, ui->label_18, ui->stlscorrection,
               ui->label_19, ui->pB_reset_stlscorrection, ui->label_20,
               ui->dS_PT100correctionManuelSOR, "CONFIG_TLIQ_CORRECTION",
               "CONFIG_TLIQ_MANUEL_CORRECTION", "CONFIG_TLIQ_CORR_CAB3M"};
  // Until the card type is known, the outdoor row is hidden entirely, and the other rows show only
  // their captions, units and reset buttons.
  showRow(inputs[0], false);
  for (int k = 1; k < 3; ++k) {
    const Input& in = inputs[k];
    for (QWidget* w : {static_cast<QWidget*>(in.caption), static_cast<QWidget*>(in.calibration),
                       static_cast<QWidget*>(in.cable), static_cast<QWidget*>(in.measured),
                       static_cast<QWidget*>(in.correction), static_cast<QWidget*>(in.manualCaption),
                       static_cast<QWidget*>(in.manual)})
      w->hide();
  }
  ui->Etalonnage_Button->hide();
  ui->checkBox_ThermoRadioEnab->hide();
  // read_guiCFG runs before the check boxes are connected, so its ticks do not reach
  // onCheckBoxStateChanged; it updates the button itself.
  read_guiCFG();
  for (int k = 0; k < 3; ++k)
    connect(inputs[k].calibration, &QCheckBox::stateChanged, this,
            &Etalonnage::onCheckBoxStateChanged);
  connect(ui->checkBox_ThermoRadioEnab, &QCheckBox::stateChanged, this,
          &Etalonnage::onThermoRadioStateChanged);
  connect(ui->pB_reset_stextcorrection, &QPushButton::released, this,
          &Etalonnage::On_ResetExtTempCorr);
  connect(ui->pB_reset_stlecorrection, &QPushButton::released, this,
          &Etalonnage::On_ResetEntTempCorr);
  connect(ui->pB_reset_stlscorrection, &QPushButton::released, this,
          &Etalonnage::On_ResetSorTempCorr);
  freshnessWatch.setInterval(1000);
  // If the card's data is no longer current, every shown value turns into the fault mark. The
  // placeholder and an existing mark are left as they are.
  connect(&freshnessWatch, &QTimer::timeout, this, [this] {
    if (cardValuesCurrent()) return;
    for (const Input& in : inputs)
      if (in.measured->text() != known::kFaultMark && in.measured->text() != kNone)
        known::show(in.measured, false, QString());
  });
}

Etalonnage::~Etalonnage() {
  // The worker is finished before ui goes, because its signals reach slots that write ui's labels.
  finishCardWorker(worker, this);
  delete ui;
}

void Etalonnage::showRow(const Input& in, bool shown) {
  for (QWidget* w :
       {static_cast<QWidget*>(in.caption), static_cast<QWidget*>(in.calibration),
        static_cast<QWidget*>(in.cable), static_cast<QWidget*>(in.measureCaption),
        static_cast<QWidget*>(in.measured), static_cast<QWidget*>(in.measureUnit),
        static_cast<QWidget*>(in.correctionCaption), static_cast<QWidget*>(in.correction),
        static_cast<QWidget*>(in.correctionUnit), static_cast<QWidget*>(in.reset),
        static_cast<QWidget*>(in.manualCaption), static_cast<QWidget*>(in.manual)})
    w->setVisible(shown);
}

void Etalonnage::read_guiCFG() {
  cardType = config->get<int>("z2_CM_TYPE", 1, kGeneral);
  onChangeCarteMesure_type(cardType);
  OnReloadTimer(kCalibrationTimeoutMs);
  // A stored cable correction of 0 stays unticked: ticking it would write 3.6 back.
  for (const Input& in : inputs)
    in.cable->setChecked(config->get<double>(in.cableKey, kCableCorrection, kGeneral) != 0.0);
}

void Etalonnage::onChangeCarteMesure_type(int _cardType) {
  cardType = _cardType;
  // Every reading and correction shows the placeholder first, so a card with no client shows "---"
  // rather than an old value.
  for (const Input& in : inputs) {
    known::show(in.measured, true, kNone);
    in.correction->setText(kNone);
  }
  showRow(inputs[1], true);
  showRow(inputs[2], true);
  ui->Etalonnage_Button->show();
  for (const Input& in : inputs) {
    in.correction->setText(
        oneDecimal(static_cast<float>(config->get<double>(in.correctionKey, 0.0, kGeneral))));
    in.manual->showStored(static_cast<float>(config->get<double>(in.manualKey, 0.0, kGeneral)));
  }
  const Input& outdoor = inputs[0];
  for (QWidget* w : {static_cast<QWidget*>(outdoor.caption), static_cast<QWidget*>(outdoor.measured),
                     static_cast<QWidget*>(outdoor.correction), static_cast<QWidget*>(outdoor.reset),
                     static_cast<QWidget*>(outdoor.calibration), static_cast<QWidget*>(outdoor.cable)})
    w->show();
  // Re-enabled here because the radio case below disables them.
  for (QWidget* w : {static_cast<QWidget*>(outdoor.correction),
                     static_cast<QWidget*>(outdoor.calibration), static_cast<QWidget*>(outdoor.cable)})
    w->setEnabled(true);

  // radio stays -1 for card types other than 2, so applyFirstCommissioningRule never ticks the
  // outdoor input for them. Type 1, for example, ticks only inputs 1 and 2.
  int radio = -1;
  if (_cardType == 2) {
    radio = config->get<int>(kRadioKey, 0, kCardSection);
    // With the radio thermometer, the outdoor row keeps only its caption and reading visible. Its
    // correction, calibration and cable widgets stay shown but disabled.
    if (radio == 1) {
      ui->checkBox_ThermoRadioEnab->setText(tr("Thermometre Radio ON"));
      ui->checkBox_ThermoRadioEnab->setChecked(true);
      outdoor.caption->setText(tr("Sonde Exterieure Radio:"));
      for (QWidget* w : {static_cast<QWidget*>(outdoor.measureCaption),
                         static_cast<QWidget*>(outdoor.measured), static_cast<QWidget*>(outdoor.measureUnit)})
        w->show();
      for (QWidget* w : {static_cast<QWidget*>(outdoor.correctionCaption),
                         static_cast<QWidget*>(outdoor.correctionUnit), static_cast<QWidget*>(outdoor.reset),
                         static_cast<QWidget*>(outdoor.manualCaption), static_cast<QWidget*>(outdoor.manual)})
        w->hide();
      for (QWidget* w : {static_cast<QWidget*>(outdoor.correction),
                         static_cast<QWidget*>(outdoor.calibration), static_cast<QWidget*>(outdoor.cable)})
        w->setEnabled(false);
    } else {
      ui->checkBox_ThermoRadioEnab->setText(tr("Thermometre Radio OFF"));
      ui->checkBox_ThermoRadioEnab->setChecked(false);
      outdoor.caption->setText(tr("Sonde Exterieure PT100:"));
      outdoor.cable->setChecked(config->get<double>(outdoor.cableKey, kCableCorrection, kGeneral) != 0.0);
      showRow(outdoor, true);
    }
  } else if (_cardType == 1) {
    outdoor.caption->setText(tr("Temperature exterieure:"));
    ui->checkBox_ThermoRadioEnab->hide();
    showRow(outdoor, true);
  }
  showLiveReadings();

  // No card type, or a nonzero FLAG_PREM_DEMARRAGE, leaves every input unticked and the button
  // disabled.
  if (_cardType <= 0 || config->get<int>("FLAG_PREM_DEMARRAGE", 0, kGeneral) != 0) {
    ui->Etalonnage_Button->setEnabled(false);
    for (const Input& in : inputs) in.calibration->setChecked(false);
    onCheckBoxStateChanged(0);
    return;
  }
  applyFirstCommissioningRule(radio);
}

void Etalonnage::applyFirstCommissioningRule(int radio) {
  // At the first commissioning every PT100 input is calibrated; a radio thermometer is not
  // a PT100.
  inputs[0].calibration->setChecked(cardType == 2 && radio == 0);
  inputs[1].calibration->setChecked(true);
  inputs[2].calibration->setChecked(true);
  ui->Etalonnage_Button->setEnabled(true);
  onCheckBoxStateChanged(0);
}

bool Etalonnage::cardValuesCurrent() const {
  ModulsCenter* modules = cardModules();
  if (!modules) return false;
  // Data counts as current only when the client for the page's card type exists, reports itself
  // connected (1) and says its data is current. Any other card type gives false.
  if (cardType == 2 && modules->mesV2_ptr())
    return modules->isModulMesV2_connected() == 1 && modules->mesV2_ptr()->CMdataCurrent();
  if (cardType == 1 && modules->mesV1_ptr())
    return modules->isModulMesV1_connected() == 1 && modules->mesV1_ptr()->CMv1dataCurrent();
  return false;
}

// The card client's last readings, without a bus exchange: while a reply renewed them at one
// of the card's last polls, else the fault mark (a card gone from the bus, or lost, reads
// nothing, whatever its client kept for its watchdog time).
void Etalonnage::showLiveReadings() {
  ModulsCenter* modules = cardModules();
  if (!modules) return;
  const bool current = cardValuesCurrent();
  if (cardType == 2 && modules->mesV2_ptr()) {
    MesV2Modul* card = modules->mesV2_ptr();
    for (int k = 0; k < 3; ++k) {
      // A type 2 reading is shown less the cable correction, so 25.0 shows "21.4". A 999 reading,
      // like data that is not current, shows the fault mark.
      const float value = current ? card->CM_getMesureValue(kV2Value[k]) : kNoReading;
      known::show(inputs[k].measured, value != kNoReading, oneDecimal(value - kCableCorrection));
    }
  } else if (cardType == 1 && modules->mesV1_ptr()) {
    MesV1Modul* card = modules->mesV1_ptr();
    // A type 1 reading is shown as the card gives it, and only while the data is current and the
    // input's flag is 0.
    for (int k = 0; k < 3; ++k)
      known::show(inputs[k].measured, current && card->getDATA_struct(kV1Flag[k]).charValue == 0,
                  oneDecimal(card->getDATA_struct(kV1Value[k]).floatValue));
  }
}

void Etalonnage::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  read_guiCFG();
  // The watch runs only while the page is shown; hideEvent stops it.
  freshnessWatch.start();
}

void Etalonnage::hideEvent(QHideEvent* e) {
  cConfigurationWidget::hideEvent(e);
  freshnessWatch.stop();
  for (const Input& in : inputs) {
    const float manual = in.manual->picked();
    if (manual != static_cast<float>(config->get<double>(in.manualKey, 0.0, kGeneral)))
      config->set<float>(in.manualKey, manual, kGeneral);
    // A ticked cable box stores 3.6 and an unticked one 0. Each key is written only when it
    // differs from the config.
    const double cable = in.cable->isChecked() ? kCableCorrection : 0.0;
    if (cable != config->get<double>(in.cableKey, kCableCorrection, kGeneral))
      config->set<float>(in.cableKey, static_cast<float>(cable), kGeneral);
  }
  // The radio setting is used only for card type 2.
  if (cardType == 2) {
    const int radio = ui->checkBox_ThermoRadioEnab->isChecked() ? 1 : 0;
    if (radio != config->get<int>(kRadioKey, 0, kCardSection))
      config->set<int>(kRadioKey, radio, kCardSection);
  }
}

void Etalonnage::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void Etalonnage::onCheckBoxStateChanged(int) {
  bool any = false;
  for (const Input& in : inputs) any = any || in.calibration->isChecked();
  // The button is enabled exactly when at least one input is ticked.
  ui->Etalonnage_Button->setEnabled(any);
}

void Etalonnage::onThermoRadioStateChanged(int state) {
  const Input& outdoor = inputs[0];
  // When turned off, the whole outdoor row comes back. setChecked with the state the box already
  // has emits nothing, so this slot does not run again.
  if (state == 0) {
    ui->checkBox_ThermoRadioEnab->setText(tr("Thermometre Radio OFF"));
    ui->checkBox_ThermoRadioEnab->setChecked(false);
    showRow(outdoor, true);
    return;
  }
  ui->checkBox_ThermoRadioEnab->setText(tr("Thermometre Radio ON"));
  for (QWidget* w : {static_cast<QWidget*>(outdoor.caption), static_cast<QWidget*>(outdoor.measureCaption),
                     static_cast<QWidget*>(outdoor.measured), static_cast<QWidget*>(outdoor.measureUnit)})
    w->show();
  for (QWidget* w :
       {static_cast<QWidget*>(outdoor.correction), static_cast<QWidget*>(outdoor.reset),
        static_cast<QWidget*>(outdoor.correctionCaption), static_cast<QWidget*>(outdoor.correctionUnit),
        static_cast<QWidget*>(outdoor.calibration), static_cast<QWidget*>(outdoor.cable),
        static_cast<QWidget*>(outdoor.manualCaption), static_cast<QWidget*>(outdoor.manual)})
    w->hide();
  ui->checkBox_ThermoRadioEnab->setChecked(true);
}

void Etalonnage::on_Etalonnage_Button_clicked() {
  bool any = false;
  for (const Input& in : inputs) any = any || in.calibration->isChecked();
  if (!any) return;
  // Stays disabled while the worker runs; OnThreadTerminate enables it again whatever the result.
  ui->Etalonnage_Button->setEnabled(false);
  OnReloadTimer(kCalibrationTimeoutMs);
  // The previous worker, if any, goes to dropFinishedWorker before a new one replaces it.
  dropFinishedWorker(worker);
  worker = nullptr;
  // Card type 2 uses its stored UART2 speed (9600 by default); every other type uses 2400.
  const int speed = cardType == 2 ? config->get<int>("z2_CM_UART2_SPEED", 9600, kCardSection) : 2400;
  worker = new cEtalonnageThread(speed, cardType, this);
  connect(worker, &cEtalonnageThread::OnThreadTerminate, this, &Etalonnage::OnThreadTerminate);
  connect(worker, &cEtalonnageThread::OnThreadAddLine, this, &Etalonnage::OnThreadAddLine);
  worker->start(QThread::InheritPriority);
}

void Etalonnage::OnThreadAddLine(QString aStr, int Ind) {
  // Ind 0 is the card's no-reply report and 1 to 3 name inputs 0 to 2. Any other index is ignored.
  if (Ind == 0) {
    // The card did not answer: what the page showed of it is no reading any more. Its
    // no-reply text in a box that closes itself, so that an unattended screen never stays
    // behind it.
    for (const Input& in : inputs) known::show(in.measured, false, QString());
    cMessageBox::warning(tr("Etalonnage"), aStr, QMessageBox::Ok, kNoReplyBoxMs,
                         cMessageBox::TimeoutClose, font());
    return;
  }
  if (Ind < 1 || Ind > 3) return;
  QLabel* label = inputs[Ind - 1].measured;
  // The card's mark of an input it could not read.
  if (aStr.contains(QStringLiteral("999"))) {
    known::show(label, false, QString());
    return;
  }
  // Corrections are kept in tenths of a degree; a result that rounds to zero shows "0".
  double value = std::round((aStr.toFloat() - kCableCorrection) * 10.0) / 10.0;
  // A result such as that of "3.58" rounds to -0.0. Assigning 0.0 drops the sign, so the label
  // shows "0" rather than "-0".
  if (value == 0.0) value = 0.0;
  known::show(label, true, QString::number(value, 'g', 6));
}

void Etalonnage::OnThreadTerminate(bool aStatus, int) {
  // Only a successful run stores corrections. Each ticked input with a reading takes its shown
  // value as its correction, which is written to the config at once.
  if (aStatus) {
    for (const Input& in : inputs) {
      // An input the card could not read keeps its correction.
      if (!in.calibration->isChecked() || in.measured->text() == known::kFaultMark) continue;
      const float value = in.measured->text().toFloat();
      in.correction->setText(oneDecimal(value));
      config->set<float>(in.correctionKey, value, kGeneral);
    }
  }
  ui->Etalonnage_Button->setEnabled(true);
}

void Etalonnage::resetCorrection(int input) {
  // A reset writes 0 to the config at once, without waiting for hide.
  inputs[input].correction->setText(oneDecimal(0.0));
  config->set<float>(inputs[input].correctionKey, 0.0f, kGeneral);
}

void Etalonnage::On_ResetExtTempCorr() { resetCorrection(0); }
void Etalonnage::On_ResetEntTempCorr() { resetCorrection(1); }
void Etalonnage::On_ResetSorTempCorr() { resetCorrection(2); }
