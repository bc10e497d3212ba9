#include "Calc_Method.h"

#include <QEvent>
#include <QLabel>

#include "knownValues.h"
#include "ui_Calc_Method.h"

namespace {

// Without ENERGIE module 1 the low pressure in the record is the saturation pressure at the
// set point, absolute; the view shows gauge pressures.
constexpr float kAtmosphereBar = 1.01325f;

QString oneDecimal(float value) { return QString::number(value, 'f', 1); }

}  // namespace

Calc_Method::Calc_Method(QWidget* parent)
    : QWidget(parent), shown(false), ui(new Ui::Calc_Method) {
  ui->setupUi(this);
}

Calc_Method::~Calc_Method() { shown = false; }

void Calc_Method::UpdateCalcValues(struct_mesure& record) {
  const modules_exchange_t& m = record.modules;
  // The record is packed: its values are read in place, never through an unaligned pointer.
  auto cycle = [&record](int i) { return record.valCalcul.val[i]; };         // 567..577
  auto liquid = [&record](int i) { return record.fluid[0].val[i]; };         // 578..592
  auto highPressure = [&record](int i) { return record.fluid[1].val[i]; };   // 593..607
  auto suction = [&record](int i) { return record.fluid[2].val[i]; };        // 608..622
  const known::Record values(record);

  // A module reading, or a value computed from `inputs`, while it is known, else the fault
  // mark: a temperature in tenths of a degree, as its probes read, another quantity with
  // the digits of its size; the powers in kW.
  auto showReading = [&](QLabel* label, int k) {
    known::show(label, values.reading(k), known::readingText(k, m.value[k]));
  };
  auto showComputed = [&](QLabel* label, float value, known::Inputs inputs, float scale = 1.0f,
                          int significant = 2) {
    known::show(label, values.value(value, inputs), known::sized(value / scale, significant));
  };
  auto showTemperature = [&](QLabel* label, float value, known::Inputs inputs) {
    known::show(label, values.value(value, inputs), oneDecimal(value));
  };
  const float kW = 1000.0f;

  float lowPressure = m.value[modval::BP];
  if (m.stateEner[0] == 0) lowPressure -= kAtmosphereBar;
  known::show(ui->val_BPpression, values.reading(modval::BP), known::sized(lowPressure));
  showTemperature(ui->val_BPtemp, suction(0), known::kDewPoint);                // 608
  showReading(ui->val_TempGazAspire, modval::TempASP);
  showReading(ui->val_TempLiquideMes, modval::TempSOR);
  showComputed(ui->val_BPentropy, suction(12), known::kSuctionGas, 1.0f,
               known::kFineDigits);                                             // 620
  showComputed(ui->val_BPenthalpy, suction(13), known::kSuctionGas);            // 621
  showComputed(ui->val_RendementIsebtrop, cycle(10), known::kCompression);      // 577
  showComputed(ui->val_PuissanceComps, cycle(2), known::kCycle, kW);            // 569
  showComputed(ui->val_COPtheo_Comps, cycle(3), known::kCycle);                 // 570
  showComputed(ui->val_COPtheo_CompsVentil, cycle(4), known::kCycleCopWithFans);  // 571
  showComputed(ui->val_COPtheo_CompsVentilPomp, cycle(5), known::kCycleCopOfPlant);  // 572

  showReading(ui->val_HPpression, modval::HP);
  showTemperature(ui->val_HPtemp, highPressure(0), known::kDischargeState);     // 593
  showComputed(ui->val_HPliq_enthalpy, liquid(13), known::kLiquid);             // 591
  showReading(ui->val_TempRefoulementMesure, modval::TempREF);
  showTemperature(ui->val_TempRefoulementIsentrop, record.isentropicDischargeTemp,
                  known::kIsentropic);                                           // 562
  showTemperature(ui->val_TempRefoulement, cycle(6), known::kCycle);            // 573
  showComputed(ui->val_EnthalpiRefoul, cycle(0), known::kIsentropic);           // 567
  showComputed(ui->val_TauxCompression, cycle(9), known::kCompression);         // 576
  showComputed(ui->val_EnthalpiReelRefoul, cycle(1), known::kCycle);            // 568
  showComputed(ui->val_DebitMassqique, cycle(7), known::kCycle);                // 574
  showComputed(ui->val_PuissanceFrigo, cycle(8), known::kCycle, kW);            // 575
}

void Calc_Method::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  shown = true;
}

void Calc_Method::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  shown = false;
}

void Calc_Method::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}

void Calc_Method::on_accueilButton_clicked() { emit esc_CalcMethod(); }
