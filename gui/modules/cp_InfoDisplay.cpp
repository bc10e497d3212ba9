#include "cp_InfoDisplay.h"

#include <QEvent>

#include <cmath>

#include "EnerModul.h"
#include "ModulsCenter.h"
#include "knownValues.h"
#include "orvCfgKeys.h"
#include "orv_classPtr.h"
#include "ui_cp_InfoDisplay.h"

namespace {

// Fields of a refrigerant state block: the temperature, then two groups of six properties
// (density, specific volume, speed of sound, gas concentration, entropy, enthalpy); the HP
// gas state carries its properties in the first group, the two others in the second.
constexpr int kTemperature = 0;
constexpr int kFirstGroup = 1;
constexpr int kSecondGroup = 8;
enum Property { Density = 0, Volume, Sound, Concentration, Entropy, Enthalpy };
enum FluidBlock { HPliquid = 0, HPgas = 1, BPgas = 2 };

// Atmospheric pressure, bar: without ENERGIE module 0 the BP field is absolute.
constexpr float kAtmosphere = 1.01325f;
// Calculated discharge temperature: value 6 of the cycle values (index 573).
constexpr int kCalcDischargeTemp = 6;

QString fixed(float value, int decimals = 1) { return QString::number(value, 'f', decimals); }

// The ENERGIE client, or null when start-up found no ENERGIE module.
EnerModul* energyClient() {
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  return centre ? centre->ener_ptr() : nullptr;
}

// Whether ENERGIE module 1 is there and has the input of `key` (188 pressure, 191 PT100)
// enabled; without a client no input counts as enabled.
bool module1InputEnabled(const struct_mesure& m, EnerModul* ener, int key) {
  return m.modules.stateEner[1] != 0 && ener != nullptr &&
         ener->getCFG_struct(1, key).charValue == 1;
}

}  // namespace

cp_InfoDisplay::cp_InfoDisplay(QWidget* parent)
    : QWidget(parent), pageShown(false), ui(new Ui::cp_InfoDisplay), transcritic(0),
      co2Transcritical(false) {
  ui->setupUi(this);
  setCursor(Qt::BlankCursor);
  ui->pushButton_exit->raise();
}

cp_InfoDisplay::~cp_InfoDisplay() { delete ui; }

void cp_InfoDisplay::onSet_FluidName(QString _fluidName, int _transcritic) {
  fluidName = _fluidName;
  transcritic = _transcritic;
  ui->label_fluide_name->setText(fluidName + "\n ");
  ui->label_2->setText(" \n ");
  if (isCO2Fluid(fluidName.toStdString()) && transcritic == 1) {
    co2Transcritical = true;
    ui->label_temperatureHPG->setText(QString());
    ui->titre_glissement->setText(QString());
  } else {
    ui->titre_glissement->setText(tr("Glide"));
    co2Transcritical = false;
  }
}

void cp_InfoDisplay::UpdateMesureValues(struct_mesure& aMesures) {
  const struct_mesure& m = aMesures;
  const known::Record record(m);
  // The record is packed: its fields are read one by one.
  auto values = [&m](int k) { return m.modules.value[k]; };
  auto liquid = [&m](int k) { return m.fluid[HPliquid].val[k]; };
  auto gas = [&m](int k) { return m.fluid[HPgas].val[k]; };
  auto suction = [&m](int k) { return m.fluid[BPgas].val[k]; };
  // A module reading, or a value computed from `inputs`: the number while it is known,
  // else the fault mark. A temperature shows in tenths of a degree, as its probes read; a
  // pressure or another quantity with the digits of its size (a mass flow of 0.35 kg/s
  // reads 0.35).
  auto showReading = [&](QLabel* label, int k) {
    known::show(label, record.reading(k), known::readingText(k, values(k)));
  };
  auto showComputed = [&](QLabel* label, float value, known::Inputs inputs, int significant = 2) {
    known::show(label, record.value(value, inputs), known::sized(value, significant));
  };
  auto showTemperature = [&](QLabel* label, float value, known::Inputs inputs) {
    known::show(label, record.value(value, inputs), fixed(value));
  };
  EnerModul* ener = energyClient();

  showReading(ui->label_pressionHPL, modval::HP);
  float bp = values(modval::BP);
  if (m.modules.stateEner[0] == 0) bp -= kAtmosphere;
  known::show(ui->label_pressionBPG, record.reading(modval::BP), known::sized(bp));

  // HP liquid and BP gas columns.
  showTemperature(ui->label_temperatureHPL, liquid(kTemperature), known::kCondensing);
  showTemperature(ui->label_temperatureBPG, suction(kTemperature), known::kDewPoint);
  showReading(ui->label_tempFluideHPL, modval::TempSOR);
  showReading(ui->label_tempFluideBPG, modval::TempASP);
  const struct {
    QLabel *liquid, *suction;
    Property property;
  } rows[] = {
      {ui->label_densiteHPL, ui->label_densiteBPG, Density},
      {ui->label_volMassiqueHPL, ui->label_volMassiqueBPG, Volume},
      {ui->label_vitesseSonHPL, ui->label_vitesseSonBPG, Sound},
      {ui->label_concentLiquideHPL, ui->label_concentLiquideBPG, Concentration},
      {ui->label_entropyHPL, ui->label_entropyBPG, Entropy},
      {ui->label_enthalpieHPL, ui->label_enthalpieBPG, Enthalpy},
  };
  for (const auto& row : rows) {
    const float liquidValue = liquid(kSecondGroup + row.property);
    const float suctionValue = suction(kSecondGroup + row.property);
    const int significant =
        row.property == Density || row.property == Entropy ? known::kFineDigits : 2;
    // The liquid's gas concentration is its flash gas, against the high pressure too.
    showComputed(row.liquid, liquidValue,
                 row.property == Concentration ? known::kFlashGas : known::kLiquid, significant);
    showComputed(row.suction, suctionValue, known::kSuctionGas, significant);
  }

  // HP gas pressure, temperatures and glide. In transcritical CO2 there is no
  // condensation: only ENERGIE module 1's probes say anything about the HP gas.
  auto showDischarge = [&](QLabel* label, float value, int significant = 2) {
    showComputed(label, value, known::kDischargeState, significant);
  };
  const bool pt100OnModule1 = module1InputEnabled(m, ener, 191);
  if (!co2Transcritical) {
    if (pt100OnModule1)
      showReading(ui->label_tempFluideHPG, modval::TempREF);
    else
      ui->label_tempFluideHPG->setText(QString());
    const bool pressureOnModule1 = module1InputEnabled(m, ener, 188);
    showReading(ui->label_pressionHPG, pressureOnModule1 ? modval::PressionEner1 : modval::HP);
    showTemperature(ui->label_temperatureHPG, gas(kTemperature), known::kDischargeState);
    if (ui->label_tempFluideHPG->text().isEmpty())
      showTemperature(ui->label_tempFluideHPG, gas(kTemperature), known::kDischargeState);
    const bool glideKnown = record.value(gas(kTemperature), known::kDischargeState) &&
                            record.value(liquid(kTemperature), known::kCondensing);
    known::show(ui->label_glissement, glideKnown,
                fixed(std::fabs(gas(kTemperature) - liquid(kTemperature)), 2) + " K");
  } else if (pt100OnModule1) {
    showReading(ui->label_pressionHPG, modval::PressionEner1);
    ui->label_temperatureHPG->setText(QString());
    showReading(ui->label_tempFluideHPG, modval::TempREF);
    ui->label_glissement->setText(QString());
  } else {
    ui->label_pressionHPG->setText(QString());
    ui->label_temperatureHPG->setText(QString());
    ui->label_tempFluideHPG->setText(QString());
    ui->label_glissement->setText(QString());
  }
  showDischarge(ui->label_densiteHPG, gas(kFirstGroup + Density), known::kFineDigits);
  showDischarge(ui->label_volMassiqueHPG, gas(kFirstGroup + Volume));
  showDischarge(ui->label_vitesseSonHPG, gas(kFirstGroup + Sound));
  showDischarge(ui->label_concentLiquideHPG, gas(kFirstGroup + Concentration));
  showDischarge(ui->label_entropyHPG, gas(kFirstGroup + Entropy), known::kFineDigits);
  showDischarge(ui->label_enthalpieHPG, gas(kFirstGroup + Enthalpy));

  showTemperature(ui->label_temp_refoulement_isent, m.isentropicDischargeTemp, known::kIsentropic);
  showTemperature(ui->label_temp_refoulement_calc, m.valCalcul.val[kCalcDischargeTemp],
                  known::kCycle);
  showReading(ui->label_temp_refoulement_mes, modval::TempREF);
  const float hSuction = suction(kSecondGroup + Enthalpy);
  const float hLiquid = liquid(kSecondGroup + Enthalpy);
  known::show(ui->label_diffEnthalpie,
              record.value(hSuction, known::kSuctionGas) && record.value(hLiquid, known::kLiquid),
              known::sized(std::fabs(hSuction - hLiquid)));

  const float capacity = m.refrigerationCapacity;
  const bool capacityKnown = record.value(capacity, known::kCycle);
  showComputed(ui->label_debitMasse, m.massFlow, known::kCycle);
  known::show(ui->label_puissanceFrigo, capacityKnown, known::sized(capacity));

  QLabel* const powerLabels[] = {ui->label_puissanceAbsorbComp, ui->label_puissanceAbsorbVentil,
                                 ui->label_puissanceAbsorbPompes};
  QLabel* const copLabels[] = {ui->label_COP_comps, ui->label_COP_ventil, ui->label_COP_pompes};
  // The running compressors as the ENERGIE client counts them from fresh readings: not known
  // (-1) without a client, with one of them not measured, or beside a compressors' power
  // that is not known.
  int compressors = -1;
  if (m.modules.stateEner[0] == 1) {
    const float pc = m.cumuls.puissTotalComp;
    const float pf = m.cumuls.puissVentilCond;
    const float pp = m.cumuls.puissPompes;
    const float ppar = m.cumuls.puissCompP;
    // A pumps or parallel-compressors power not known names nothing in the title.
    const bool pumps = record.value(pp, known::kPumpsPower) && pp > 0.0f;
    const bool parallel = record.value(ppar, known::kParallelPower) && ppar > 0.0f;
    // The last line is the pumps' and parallel compressors' power, as its title names them.
    const known::Inputs lastLine = known::kPumpsPower | known::kParallelPower;
    const float powers[] = {pc, pf, record.builtFrom(lastLine) ? pp + ppar : known::kMarker};
    const known::Inputs inputs[] = {known::kCompressorsPower, known::kFansPower, lastLine};
    for (int k = 0; k < 3; ++k)
      known::show(powerLabels[k], record.value(powers[k], inputs[k]), known::sized(powers[k]));
    if (record.value(pc, known::kCompressorsPower) && ener)
      compressors = ener->ENERtotalAffectationON_locked(0);
    // Each line's COP counts the powers of the lines above it too, as the energy view's
    // "Cumul" rows do: the same figure on both views.
    const PlantPowers plant{pc, pf, pp, ppar};
    const CopScope scopes[] = {CopScope::Compressors, CopScope::CompressorsAndFans,
                               CopScope::WholePlant};
    for (int k = 0; k < 3; ++k)
      known::showCop(copLabels[k], capacityKnown, plantCop(capacity, plant, scopes[k]));
    if (pumps || parallel) {
      QString title = tr("kw ");
      if (pumps) title += tr("pour les pompes ");
      if (parallel) title += tr("compresseurs paralleles");
      ui->titre_9->setText(title);
    }
  } else {
    // Without ENERGIE module 0, absent or lost, no power is measured here: the powers, the
    // COPs of them and the running compressors are not known (a plant-running flag says
    // nothing of how many run, and 0 kW would read as a stopped plant).
    for (QLabel* label : powerLabels) known::show(label, false, QString());
    for (QLabel* label : copLabels) known::show(label, false, QString());
  }
  known::show(ui->label_numCompresseur, compressors >= 0, QString::number(compressors));
}

void cp_InfoDisplay::showEvent(QShowEvent* event) {
  pageShown = true;
  QWidget::showEvent(event);
}

void cp_InfoDisplay::hideEvent(QHideEvent* event) {
  pageShown = false;
  QWidget::hideEvent(event);
}

void cp_InfoDisplay::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
  QWidget::changeEvent(event);
}

void cp_InfoDisplay::on_pushButton_exit_clicked() { emit OnCPinfoExit(); }
