#include "cConf_Energie.h"

#include <QComboBox>
#include <QEvent>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BusyNotice.h"
#include "ModulsCenter.h"
#include "cSensorCalibThread.h"
#include "knownValues.h"
#include "moduleExchangeHold.h"
#include "pageChanges.h"
#include "orvDatas.h"
#include "orv_classPtr.h"
#include "orv_utils.h"
#include "storedListItem.h"
#include "ui_cConf_Energie.h"

namespace {

constexpr int kModules = 3;
constexpr int kInputs = 3;
constexpr int kPt100Reading = 2;  // data index of the module's PT100 reading
constexpr float kInvalidReading = 999.0f;
constexpr float kCable3m = 3.6f;  // degC: the correction of a 3 m PT100 cable

// Allocation codes whose input may measure a share of a feeder.
enum Allocation { CondenserFans = 2, Pumps = 3, ParallelCompressors = 8 };

const char* const kAllocations[] = {
    QT_TRANSLATE_NOOP("cConf_Energie", "Compresseur"),
    QT_TRANSLATE_NOOP("cConf_Energie", "Les Compresseurs"),
    QT_TRANSLATE_NOOP("cConf_Energie", "Ventilateurs Du Condenseur"),
    QT_TRANSLATE_NOOP("cConf_Energie", "Pompe"),
    QT_TRANSLATE_NOOP("cConf_Energie", "Vitrines"),
    QT_TRANSLATE_NOOP("cConf_Energie", "Chambres Et Labo"),
    QT_TRANSLATE_NOOP("cConf_Energie", "Climatisation Et Chauffage"),
    QT_TRANSLATE_NOOP("cConf_Energie", "Eclairage"),
    QT_TRANSLATE_NOOP("cConf_Energie", "Compresseur(s) parallele(s)"),
};
constexpr int kShares[] = {100, 50, 33, 25, 20, 17};
// Current transformer ratings, A, after the item "Aucun" (0).
constexpr unsigned kRatings[] = {50, 100, 150, 300};
// Current transformer counts after the item "Aucun TI" (0).
constexpr int kCounts[] = {1, 3};

QString ratingText(unsigned amperes) { return QStringLiteral("%1A").arg(amperes); }
QString countText(int count) { return QStringLiteral("%1xTI").arg(count); }

// The controller's keys of section "General" for the probes of module index 0, 1, 2.
struct ProbeKeys {
  int pressureOffset;  // -1: module index 2 has no pressure offset key
  int calibration;
  int cable;
  int manual;
  const char* pressureTitle;
  const char* pt100Title;
  const char* pressureProbe;  // names in the calibration confirmations
  const char* pt100Probe;
};
const ProbeKeys kProbeKeys[kModules] = {
    {73, 7, 68, 102, QT_TRANSLATE_NOOP("cConf_Energie", "Capteur Pression BP"),
     QT_TRANSLATE_NOOP("cConf_Energie", "PT100 Surchauffe"),
     QT_TRANSLATE_NOOP("cConf_Energie", "PRESSION BP"),
     QT_TRANSLATE_NOOP("cConf_Energie", "PT100 ASPIRATION")},
    {74, 8, 69, 103, QT_TRANSLATE_NOOP("cConf_Energie", "Capteur Pression HP-Gaz"),
     QT_TRANSLATE_NOOP("cConf_Energie", "PT100 Refoulement"),
     QT_TRANSLATE_NOOP("cConf_Energie", "PRESSION HP-GAZ"),
     QT_TRANSLATE_NOOP("cConf_Energie", "PT100 REFOULEMENT")},
    {-1, 9, 70, 104, QT_TRANSLATE_NOOP("cConf_Energie", "Capteur Pression"),
     QT_TRANSLATE_NOOP("cConf_Energie", "PT100 Temperature"),
     QT_TRANSLATE_NOOP("cConf_Energie", "PRESSION RESERVE"),
     QT_TRANSLATE_NOOP("cConf_Energie", "PT100 RESERVE 1")},
};

// The up button on the right and the down button on the left of a spin box, buttons of
// `width` x `height` pixels. Each box gets its own sheet: a sheet on the page would also
// restyle the page's labels, whose fonts would then no longer follow the form's.
QString spinBoxStyle(const char* type, int width, int height, bool border) {
  const QString button = QStringLiteral(
                             "%1::%2-button { subcontrol-origin: border; subcontrol-position: "
                             "center %3; width: %4px; height: %5px; }")
                             .arg(QLatin1String(type));
  QString style = button.arg(QStringLiteral("up"), QStringLiteral("right")).arg(width).arg(height) +
                  button.arg(QStringLiteral("down"), QStringLiteral("left")).arg(width).arg(height);
  if (border) style += QStringLiteral("%1 { border: 2px inset white; }").arg(QLatin1String(type));
  return style;
}

const char* const kBlue = "QLabel { color: blue; }";
const char* const kRed = "QLabel { color: red; }";

QString oneDecimal(float value) { return QString::number(value, 'f', 1); }

orvDatas* store() { return Singleton<orv_classPtr>::ptr()->datas; }

ModulsCenter* centre() { return Singleton<orv_classPtr>::ptr()->modules; }

EnerModul* energyClient() {
  ModulsCenter* c = centre();
  return c ? c->ener_ptr() : nullptr;
}

float generalFloat(int id) {
  orvDatas* s = store();
  return s ? s->getCFG_struct(id).floatValue : 0.0f;
}

// False when the key was not stored (a store lock timed out, the file was not written).
// The store rewrites the file only when the value changes, so a value already stored goes
// to it too: only the store can say it holds the value, since a read whose lock timed out
// gives 0, which must never pass for a stored 0.
bool setGeneralFloat(int id, float value) {
  orvDatas* s = store();
  return s && s->setCFG_struct(id, &value) == 1;
}

}  // namespace

cConf_Energie::cConf_Energie(QWidget* parent)
    : QWidget(parent), ui(new Ui::cConf_Energie), calibThread(nullptr), enerIndex(0),
      calibType(CalibNone), bundleCopied(false) {
  ui->setupUi(this);
  std::memset(&enerConfig, 0, sizeof enerConfig);
  std::memset(loadedConfig, 0, sizeof loadedConfig);
  std::fill(std::begin(heard), std::end(heard), Heard::NotYet);
  freshnessWatch.setInterval(1000);
  connect(&freshnessWatch, &QTimer::timeout, this, [this] {
    if (ui->label_TempPT100->text() != known::kFaultMark &&
        (heard[enerIndex] == Heard::Silent || !valuesCurrent(enerIndex)))
      known::show(ui->label_TempPT100, false, QString());
  });
  ui->spinBox_PressionMINI->setStyleSheet(spinBoxStyle("QDoubleSpinBox", 40, 35, true));
  ui->spinBox_PressionMAXI->setStyleSheet(spinBoxStyle("QDoubleSpinBox", 35, 30, true));
  ui->dS_PT100correctionManuel->setStyleSheet(spinBoxStyle("QDoubleSpinBox", 30, 25, false));
  setCursor(Qt::BlankCursor);
  ui->label_enerID->setText(QStringLiteral("1"));

  ui->spinBox_PressionMAXI->setOwnRange(0, 300);
  ui->spinBox_PressionMINI->setOwnRange(-1, 0);
  ui->dS_PT100correctionManuel->setOwnRange(-10.0, 10.0);
  ui->dS_PT100correctionManuel->setSingleStep(0.1);
  ui->spinBox_PressionMAXI->setButtonSymbols(QAbstractSpinBox::PlusMinus);
  ui->spinBox_PressionMINI->setButtonSymbols(QAbstractSpinBox::PlusMinus);
  ui->dS_PT100correctionManuel->setButtonSymbols(QAbstractSpinBox::PlusMinus);

  for (int c = 0; c < kInputs; ++c) {
    for (int share : kShares) shareList(c)->addItem(QString::number(share), share);
    shareList(c)->hide();
    for (int code = 0; code < static_cast<int>(sizeof kAllocations / sizeof *kAllocations); ++code)
      allocationList(c)->addItem(QString(), code);
  }
  for (int c = 0; c < kInputs; ++c) {
    ratingList(c)->addItem(QString(), 0u);
    for (unsigned rating : kRatings) ratingList(c)->addItem(ratingText(rating), rating);
  }
  for (int c = 0; c < kInputs; ++c) {
    countList(c)->addItem(QString(), 0);
    for (int count : kCounts) countList(c)->addItem(countText(count), count);
  }
  fillListTexts();

  connect(ui->pB_Reset_PT100Calib, &QPushButton::released, this, &cConf_Energie::On_ResetPT100Corr);
}

cConf_Energie::~cConf_Energie() { delete ui; }

QComboBox* cConf_Energie::allocationList(int input) const {
  QComboBox* lists[kInputs] = {ui->cB_Affectation_1, ui->cB_Affectation_2, ui->cB_Affectation_3};
  return lists[input];
}

QComboBox* cConf_Energie::shareList(int input) const {
  QComboBox* lists[kInputs] = {ui->cB_P1_shared, ui->cB_P2_shared, ui->cB_P3_shared};
  return lists[input];
}

QComboBox* cConf_Energie::ratingList(int input) const {
  QComboBox* lists[kInputs] = {ui->cB_PuissanceTI_1, ui->cB_PuissanceTI_2, ui->cB_PuissanceTI_3};
  return lists[input];
}

QComboBox* cConf_Energie::countList(int input) const {
  QComboBox* lists[kInputs] = {ui->cB_NombreTI_1, ui->cB_NombreTI_2, ui->cB_NombreTI_3};
  return lists[input];
}

// The translated item texts; the lists keep their items and current items. Items are found
// by their value: a stored value's own item may stand among them.
void cConf_Energie::fillListTexts() {
  for (int c = 0; c < kInputs; ++c) {
    QComboBox* allocations = allocationList(c);
    for (int code = 0; code < static_cast<int>(sizeof kAllocations / sizeof *kAllocations); ++code)
      allocations->setItemText(allocations->findData(code), tr(kAllocations[code]));
    ratingList(c)->setItemText(ratingList(c)->findData(0u), tr("Aucun"));
    countList(c)->setItemText(countList(c)->findData(0), tr("Aucun TI"));
  }
}

bool cConf_Energie::saveAllowed() const {
  return bundleCopied && enerConfig.connectState[enerIndex] != 0;
}

// ---- Show, load and module choice --------------------------------------------------------

void cConf_Energie::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  enerIndex = 0;
  std::fill(std::begin(heard), std::end(heard), Heard::NotYet);
  freshnessWatch.start();
  ui->label_enerID->setText(QString::number(enerIndex + 1));
  // The connect states come with the bundle, in one copy under the client's lock: a bundle
  // the page cannot read is a read error, never an absent module.
  EnerModul* ener = energyClient();
  bundleCopied = ener != nullptr && ener->cfg_getAllENER_Config(&enerConfig) == 1;
  for (int n = 0; bundleCopied && n < kModules; ++n) loadedConfig[n] = enerConfig.cfg[n];
  bool anyModule = ener != nullptr && !bundleCopied;
  for (int n = 0; bundleCopied && n < kModules; ++n)
    anyModule = anyModule || enerConfig.connectState[n] != 0;
  if (!anyModule) {
    bundleCopied = false;
    ui->label_SendConfigMessage->setText(tr("Aucun module ENERGIE detecter"));
    ui->pB_SaveENER->setEnabled(false);
    return;
  }
  ui->pB_SaveENER->setEnabled(false);
  if (bundleCopied) {
    // One load shows module index 0 whatever the other modules' states.
    onEnergieNumValueChanged(enerIndex);
  } else {
    showBundleReadError();
  }
  connect(ui->cB_P1_shared, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &cConf_Energie::oncB_P1shared_currentIndexChanged, Qt::UniqueConnection);
  connect(ui->cB_P2_shared, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &cConf_Energie::oncB_P2shared_currentIndexChanged, Qt::UniqueConnection);
  connect(ui->cB_P3_shared, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &cConf_Energie::oncB_P3shared_currentIndexChanged, Qt::UniqueConnection);
  connect(ui->cB_Affectation_1, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &cConf_Energie::oncB_Affectation1_currentIndexChanged, Qt::UniqueConnection);
  connect(ui->cB_Affectation_2, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &cConf_Energie::oncB_Affectation2_currentIndexChanged, Qt::UniqueConnection);
  connect(ui->cB_Affectation_3, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &cConf_Energie::oncB_Affectation3_currentIndexChanged, Qt::UniqueConnection);
}

void cConf_Energie::hideEvent(QHideEvent* event) {
  freshnessWatch.stop();
  QWidget::hideEvent(event);
}

void cConf_Energie::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ui->retranslateUi(this);
    fillListTexts();
  }
  QWidget::changeEvent(event);
}

void cConf_Energie::updateEnerID() {
  ui->label_enerID->setText(QString::number(enerIndex + 1));
  onEnergieNumValueChanged(enerIndex);
}

void cConf_Energie::on_pB_enerIDplus_clicked() {
  if (enerIndex < kModules - 1) ++enerIndex;
  updateEnerID();
}

void cConf_Energie::on_pB_enerIDmoins_clicked() {
  if (enerIndex > 0) --enerIndex;
  updateEnerID();
}

// Without the client's bundle a save would send and store a record never read: the page
// says so and keeps the save disabled until a show reads it.
void cConf_Energie::showBundleReadError() {
  ui->label_SendConfigMessage->setStyleSheet(kRed);
  ui->label_SendConfigMessage->setText(
      tr("ERREUR lecture de la configuration des modules ENERGIE"));
}

void cConf_Energie::onEnergieNumValueChanged(int) {
  const int i = enerIndex;
  energyORV_cfg_t& record = enerConfig.cfg[i];
  ui->label_SendConfigMessage->clear();
  if (!bundleCopied) showBundleReadError();
  ui->label_enerFirmware->setText(tr("ENER v%1").arg(enerConfig.ident[i].version, 0, 'g', 6));
  ui->label_RS485_ID->setText(QString::number(record.module.addr));
  // The address as the module's six address switches show it, switch 6 first.
  ui->label_Adressage->setText(
      QString::number(record.module.addr, 2).rightJustified(6, QLatin1Char('0')));
  ui->label_PT100correction->setText(tr("°C"));

  orvDatas* s = store();
  const bool co2 = s && isCO2Fluid(s->getCFG_struct(CFG_FLUID).stringValue);
  const int transcritical = s ? s->getCFG_struct(CFG_TRANSCRITIQUE).intValue : 0;
  // Module index 1 carries the HP gas pressure probe: in CO2 its range is 0..200 bar, and
  // in transcritical CO2 both its probes are needed. Every load sets the range, so that
  // another module's full scale is never cut to the CO2 range.
  if (i == 1 && co2) {
    ui->spinBox_PressionMAXI->setOwnRange(0, 200);
    record.module.pressionMini = 0.0f;
    if (transcritical == 1) {
      ui->gB_CapteurPression->setChecked(true);
      ui->gB_CapteurPT100->setChecked(true);
      record.module.pressionEnabled = 1;
      record.module.pt100Enabled = 1;
    }
  } else {
    ui->spinBox_PressionMAXI->setOwnRange(0, 300);
  }

  const ProbeKeys& keys = kProbeKeys[i];
  ProbeValues& probes = loadedProbes[i];
  probes.pressureOffset = keys.pressureOffset >= 0 ? generalFloat(keys.pressureOffset) : 0.0f;
  probes.calibration = generalFloat(keys.calibration);
  probes.cable = generalFloat(keys.cable);
  probes.manual = generalFloat(keys.manual);
  ui->label_PressureOffset->setText(oneDecimal(probes.pressureOffset));
  ui->label_PT100calibration->setText(oneDecimal(probes.calibration));
  ui->dS_PT100correctionManuel->showStored(probes.manual);
  showPt100Reading();
  ui->checkBox_PT100correctionASPI->setChecked(probes.cable == kCable3m);
  ui->gB_CapteurPression->setTitle(tr(keys.pressureTitle));
  ui->gB_CapteurPT100->setTitle(tr(keys.pt100Title));

  const bool connected = enerConfig.connectState[i] != 0;
  // A module that left the bus keeps its save, so that a second press sends again.
  showConnectionLine(connected && answering(i));
  ui->pB_SaveENER->setVisible(connected);
  ui->pB_SaveENER->setEnabled(connected && saveAllowed());
  ui->widgetENERcfg->setEnabled(connected);

  // Every list and box shows the stored value as it is, also one none of its choices is.
  for (int c = 0; c < kInputs; ++c) {
    const int code = record.module.affectation[c];
    showStoredItem(allocationList(c), code, QString::number(code));
    if (code == CondenserFans || code == Pumps || code == ParallelCompressors) {
      shareList(c)->show();
      onSetAffectationSharePercent(c);
    } else {
      shareList(c)->hide();
    }
    const unsigned rating = record.module.puissanceTI[c];
    showStoredItem(ratingList(c), rating, ratingText(rating));
    const int count = record.module.nombreTI[c];
    showStoredItem(countList(c), count, countText(count));
  }

  ui->gB_CapteurPression->setChecked(record.module.pressionEnabled != 0);
  ui->spinBox_PressionMINI->showStored(record.module.pressionMini);
  ui->spinBox_PressionMAXI->showStored(record.module.pressionType);
  ui->gB_CapteurPT100->setChecked(record.module.pt100Enabled != 0);
}

bool cConf_Energie::valuesCurrent(int n) const {
  EnerModul* ener = energyClient();
  return ener && ener->isENERconnected(n) == 1 && ener->ENERdataCurrent(n);
}

bool cConf_Energie::answering(int n) const {
  return heard[n] == Heard::Answered || (heard[n] == Heard::NotYet && valuesCurrent(n));
}

// The probe's last reading while the module's values are current and no exchange of this
// showing found it silent since, else the fault mark: the processing, paused while the page
// is open, polls nothing meanwhile.
void cConf_Energie::showPt100Reading() {
  const int i = enerIndex;
  EnerModul* ener = energyClient();
  const bool current =
      heard[i] != Heard::Silent && valuesCurrent(i) && ener->ENER_sensorError(i, 1) == 0;
  const float value = current ? ener->getDATA_struct(i, kPt100Reading).floatValue : kInvalidReading;
  known::show(ui->label_TempPT100, value != kInvalidReading && std::isfinite(value),
              oneDecimal(value));
}

void cConf_Energie::showConnectionLine(bool answering) {
  ui->label_Message->setStyleSheet(answering ? kBlue : kRed);
  ui->label_Message->setText(answering ? tr("OK Connecte") : tr("NON Connecte"));
}

// ---- Inputs ---------------------------------------------------------------------------------

void cConf_Energie::onSetAffectationSharePercent(int blocPuissance) {
  if (blocPuissance < 0 || blocPuissance >= kInputs) return;
  const int percent = enerConfig.cfg[enerIndex].affectationPercent[blocPuissance];
  showStoredItem(shareList(blocPuissance), percent, QString::number(percent));
}

void cConf_Energie::allocationChanged(int input, int code) {
  if (code == CondenserFans || code == Pumps) {
    shareList(input)->show();
    onSetAffectationSharePercent(input);
  } else {
    shareList(input)->hide();
  }
}

void cConf_Energie::oncB_Affectation1_currentIndexChanged(int index) {
  allocationChanged(0, allocationList(0)->itemData(index).toInt());
}
void cConf_Energie::oncB_Affectation2_currentIndexChanged(int index) {
  allocationChanged(1, allocationList(1)->itemData(index).toInt());
}
void cConf_Energie::oncB_Affectation3_currentIndexChanged(int index) {
  allocationChanged(2, allocationList(2)->itemData(index).toInt());
}

void cConf_Energie::shareChanged(int input) {
  QComboBox* list = shareList(input);
  if (list->currentIndex() < 0) return;
  const int value = list->currentData().toInt();
  if (value == enerConfig.cfg[enerIndex].affectationPercent[input]) return;
  enerConfig.cfg[enerIndex].affectationPercent[input] = value;
  ui->label_SendConfigMessage->clear();
  ui->label_SendConfigMessage->setStyleSheet(kBlue);
  ui->label_SendConfigMessage->setText(
      tr("PUISSANCE:%1 Enregistrent Modification Pourcentage OK").arg(input + 1));
}

void cConf_Energie::oncB_P1shared_currentIndexChanged(int) { shareChanged(0); }
void cConf_Energie::oncB_P2shared_currentIndexChanged(int) { shareChanged(1); }
void cConf_Energie::oncB_P3shared_currentIndexChanged(int) { shareChanged(2); }

void cConf_Energie::onButtons_Enable(bool _state) {
  // The save comes back only for a module that can be saved.
  ui->pB_SaveENER->setEnabled(_state && saveAllowed());
  ui->pB_PT100calibrage->setEnabled(_state);
  ui->pB_PressCalib->setEnabled(_state);
  ui->pB_enerIDmoins->setEnabled(_state);
  ui->pB_enerIDplus->setEnabled(_state);
  ui->exitButton->setEnabled(_state);
}

// ---- Save -----------------------------------------------------------------------------------

void cConf_Energie::on_pB_SaveENER_clicked() {
  const int i = enerIndex;
  if (!saveAllowed()) return;
  onButtons_Enable(false);
  energyORV_cfg_t& record = enerConfig.cfg[i];
  // What each list shows is what it stores: the stored value while it shows it, the item
  // the technician picked otherwise.
  for (int c = 0; c < kInputs; ++c) {
    record.module.affectation[c] = static_cast<uint8_t>(
        pickedItem(allocationList(c), record.module.affectation[c]).toUInt());
    // Only a shown list is the technician's share; otherwise the record keeps its percentage.
    QComboBox* share = shareList(c);
    if (!share->isHidden())
      record.affectationPercent[c] = pickedItem(share, record.affectationPercent[c]).toInt();
    record.module.puissanceTI[c] = pickedItem(ratingList(c), record.module.puissanceTI[c]).toUInt();
    record.module.nombreTI[c] =
        static_cast<uint8_t>(pickedItem(countList(c), record.module.nombreTI[c]).toUInt());
  }

  orvDatas* s = store();
  if (i == 1 && s && isCO2Fluid(s->getCFG_struct(CFG_FLUID).stringValue) &&
      s->getCFG_struct(CFG_TRANSCRITIQUE).intValue == 1) {
    ui->gB_CapteurPression->setChecked(true);
    ui->gB_CapteurPT100->setChecked(true);
  }

  // The probe keys of section General that the technician changed (a label or box still
  // showing what the page was given is no change), stored once the module has taken its
  // configuration.
  std::vector<ProbeKeyChange> probeKeys;
  const ProbeKeys& keys = kProbeKeys[i];
  const ProbeValues& loaded = loadedProbes[i];
  auto changedLabel = [&probeKeys](int id, const QLabel* label, float held) {
    if (label->text() != oneDecimal(held))
      probeKeys.push_back({id, label->text().toFloat(), held});
  };
  if (ui->gB_CapteurPression->isChecked()) {
    record.module.pressionEnabled = 1;
    record.module.pressionMini = ui->spinBox_PressionMINI->picked();
    record.module.pressionType = ui->spinBox_PressionMAXI->picked();
    if (keys.pressureOffset >= 0)
      changedLabel(keys.pressureOffset, ui->label_PressureOffset, loaded.pressureOffset);
  } else {
    record.module.pressionEnabled = 0;
  }
  if (ui->gB_CapteurPT100->isChecked()) {
    record.module.pt100Enabled = 1;
    const bool cable = ui->checkBox_PT100correctionASPI->isChecked();
    if (cable != (loaded.cable == kCable3m))
      probeKeys.push_back({keys.cable, cable ? kCable3m : 0.0f, loaded.cable});
    changedLabel(keys.calibration, ui->label_PT100calibration, loaded.calibration);
    const float manual = ui->dS_PT100correctionManuel->picked();
    if (manual != loaded.manual) {
      probeKeys.push_back({keys.manual, manual, loaded.manual});
      if (i > 0) {
        std::printf("+++++ After = %f, Before = %f ++++\t\n", manual, loaded.manual);
        std::fflush(stdout);
      }
    }
  } else {
    record.module.pt100Enabled = 0;
  }

  BusyNotice::showOver(this,
                       tr("Envoi au module ENERGIE %1,\nveuillez patienter...").arg(i + 1));
  EnerModul* ener = energyClient();
  const energyORV_cfg_t base = loadedConfig[i];
  const energyORV_cfg_t edited = record;
  runModuleExchange(
      this,
      [ener, s, i, base, edited, probeKeys] {
        return sendEnerChanges(ener, s, i, base, edited, probeKeys);
      },
      [this, i](const EnerSendResult& result) { showSaveResult(i, result); });
}

// What the module and the file hold now is what the form shows and the next save's base.
void cConf_Energie::showSaveResult(int module, const EnerSendResult& result) {
  BusyNotice::hideOver(this);
  // The connection line follows what the send showed of the module.
  if (result.module != EnerSendResult::Module::NotAsked) {
    heard[module] = result.module == EnerSendResult::Module::NotAcknowledged ? Heard::Silent
                                                                             : Heard::Answered;
    if (module == enerIndex && !result.recordSaved) showConnectionLine(answering(module));
    if (module == enerIndex) showPt100Reading();
  }
  if (result.recordSaved) {
    enerConfig.cfg[module] = loadedConfig[module] = result.sent;
    // The form shows it again, with the probe keys as the store holds them now.
    if (module == enerIndex) onEnergieNumValueChanged(module);
  }
  ui->label_SendConfigMessage->clear();
  if (result.saved) {
    ui->label_SendConfigMessage->setStyleSheet(kBlue);
    ui->label_SendConfigMessage->setText(
        tr("Envoi Configuation module ENERGIE %1 OK").arg(module + 1));
  } else {
    ui->label_SendConfigMessage->setStyleSheet(kRed);
    ui->label_SendConfigMessage->setText(
        tr("!! ECHEC !! Configuation module ENERGIE %1").arg(module + 1));
  }
  onButtons_Enable(true);
}

void cConf_Energie::on_exitButton_clicked() { emit OnEnerCfgExit(); }

// ---- Probe calibration ------------------------------------------------------------------

void cConf_Energie::on_pB_PressCalib_clicked() { startCalibration(CalibPressure); }

void cConf_Energie::on_pB_PT100calibrage_clicked() { startCalibration(CalibPT100); }

void cConf_Energie::startCalibration(int kind) {
  onButtons_Enable(false);
  if (calibThread) {
    calibThread->wait();
    delete calibThread;
    calibThread = nullptr;
  }
  const ProbeKeys& keys = kProbeKeys[enerIndex];
  QString title, text;
  if (kind == CalibPressure) {
    const QString probe = tr(keys.pressureProbe);
    title = tr("ATTENTION Lancer le CALIBRAGE de la sonde %1?").arg(probe);
    text = tr("Lancer la procedure de Calibrage %1?!\nveuillez cliquer sur OK si la sonde est a la "
              "Pression Atmospherique!")
               .arg(probe);
  } else {
    const QString probe = tr(keys.pt100Probe);
    title = tr("ATTENTION Lancer le CALIBRAGE de la sonde %1 ?").arg(probe);
    text = tr("Lancer la procedure de Calibrage %1 ?!\nveuillez cliquer sur OK APRES avoir branche "
              "la RESISTANCE de 100 ohms a la place de la PT100!")
               .arg(probe);
  }
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No);
  if (box.exec() != QMessageBox::Yes) {
    onButtons_Enable(true);
    return;
  }
  calibType = kind;
  calibThread = new cSensorCalibThread(enerIndex, kind, this);
  connect(calibThread, &cSensorCalibThread::OnThreadTerminate, this,
          &cConf_Energie::OnThreadTerminate, Qt::QueuedConnection);
  calibThread->start(QThread::InheritPriority);
}

void cConf_Energie::OnThreadTerminate(bool aStatus, float aVal) {
  // The read renewed the module's values, or found it silent.
  heard[enerIndex] = aStatus ? Heard::Answered : Heard::Silent;
  showConnectionLine(answering(enerIndex));
  showPt100Reading();
  if (!aStatus) {
    ui->label_SendConfigMessage->setText(tr("ERREUR Reponse module ENERGIE %1").arg(enerIndex + 1));
  } else if (aVal == kInvalidReading) {
    ui->label_SendConfigMessage->setText(tr("ERREUR Mesure, veuillez reessayer"));
  } else if (calibType == CalibPressure) {
    ui->label_PressureOffset->setText(oneDecimal(aVal));
  } else if (calibType == CalibPT100) {
    ui->label_PT100calibration->setText(oneDecimal(aVal));
  }
  calibType = CalibNone;
  onButtons_Enable(true);
}

void cConf_Energie::On_ResetPT100Corr() {
  ui->label_PT100calibration->setText(oneDecimal(0.0f));
  const int key = kProbeKeys[enerIndex].calibration;
  if (generalFloat(key) != 0.0f && !setGeneralFloat(key, 0.0f)) return;
  // Stored at once: no change of the technician's for a save to write.
  loadedProbes[enerIndex].calibration = 0.0f;
}
