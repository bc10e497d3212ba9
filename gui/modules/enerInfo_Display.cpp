#include "enerInfo_Display.h"

#include <QEvent>

#include <cmath>
#include <cstring>

#include "EnerPowerCumuls.h"
#include "knownValues.h"
#include "ui_enerInfo_Display.h"

namespace {

// Allocation codes of a power input, as the ENERGIE configuration page sets them.
enum Allocation {
  Compressor = 0,      // one individual compressor
  AllCompressors = 1,  // one input measuring every compressor
  CondenserFans = 2,
  Pumps = 3,
  ParallelCompressors = 8,
};

// A share of 99 % or less marks a fans or pumps input that measures a shared feeder.
constexpr int kWholeShare = 99;

// The text of the menu that has no values: nothing is kept since 1 January.
const QString kNoData = QStringLiteral("---");

// A reading, or a value computed from readings, that the module could not measure.
bool measured(float value) { return enermes::measured(value) && std::isfinite(value); }

// A reading as the page shows it, with the digits of its size (a pump's 0.35 kW reads 0.35):
// what the module could not measure is the fault mark.
void showReading(QLabel* label, float value) {
  known::show(label, measured(value), known::sized(value));
}

// A voltage, in whole volts.
void showVoltage(QLabel* label, float value) {
  known::show(label, measured(value), QString::number(value, 'f', 0));
}

// Sums of the three columns of a group. A column that takes an invalid reading is not known:
// a sum without one of its terms would read as a smaller load.
struct Sums {
  float v[3] = {0.0f, 0.0f, 0.0f};
  bool invalid[3] = {false, false, false};
  void add(const float in[3]) {
    for (int k = 0; k < 3; ++k) {
      if (measured(in[k]))
        v[k] += in[k];
      else
        invalid[k] = true;
    }
  }
  void add(const Sums& other) {
    for (int k = 0; k < 3; ++k) {
      v[k] += other.v[k];
      invalid[k] = invalid[k] || other.invalid[k];
    }
  }
  void set(const float in[3]) {
    *this = Sums();
    add(in);
  }
  // An input that may feed this group was not placed: no column is known.
  void markUnknown() {
    for (bool& column : invalid) column = true;
  }
  // The column as the page shows it.
  float shown(int k) const { return invalid[k] ? enermes::kInvalid : v[k]; }
};

}  // namespace

enerInfo_Display::enerInfo_Display(QWidget* parent)
    : QWidget(parent), pageShown(false), ui(new Ui::enerInfo_Display), currentMenu(MenuPowers),
      compressorRow(0), coolingCapacity(0.0f) {
  ui->setupUi(this);
  std::memset(&enerConfig, 0, sizeof enerConfig);
  std::memset(&enerDatas, 0, sizeof enerDatas);
  std::memset(plantState, 0, sizeof plantState);
  setCursor(Qt::BlankCursor);
  ui->exitButton->raise();

  const RowLabels rows[kCompressorRows] = {
      {{ui->label_ACT_comp1, ui->label_APP_comp1, ui->label_REA_comp1}},
      {{ui->label_ACT_comp2, ui->label_APP_comp2, ui->label_REA_comp2}},
      {{ui->label_ACT_comp3, ui->label_APP_comp3, ui->label_REA_comp3}},
      {{ui->label_ACT_comp4, ui->label_APP_comp4, ui->label_REA_comp4}},
      {{ui->label_ACT_comp5, ui->label_APP_comp5, ui->label_REA_comp5}},
      {{ui->label_ACT_comp6, ui->label_APP_comp6, ui->label_REA_comp6}},
  };
  QLabel* const factors[kCompressorRows] = {ui->label_COSphi_comp1, ui->label_COSphi_comp2,
                                            ui->label_COSphi_comp3, ui->label_COSphi_comp4,
                                            ui->label_COSphi_comp5, ui->label_COSphi_comp6};
  for (int r = 0; r < kCompressorRows; ++r) {
    compressorLabels[r] = rows[r];
    powerFactorLabels[r] = factors[r];
  }
  compCumulLabels = {{ui->label_ACT_compCumul, ui->label_APP_compCumul, ui->label_REA_compCumul}};
  fansLabels = {{ui->label_ACT_VentCond, ui->label_APP_VentCond, ui->label_REA_VentCond}};
  fansCumulLabels = {
      {ui->label_ACT_VentCondCumul, ui->label_APP_VentCondCumul, ui->label_REA_VentCondCumul}};
  pumpsLabels = {{ui->label_ACT_Pompe, ui->label_APP_Pompe, ui->label_REA_Pompe}};
  compPLabels = {{ui->label_ACT_CompP, ui->label_APP_CompP, ui->label_REA_CompP}};
  pumpsCumulLabels = {
      {ui->label_ACT_PompeCumul, ui->label_APP_PompeCumul, ui->label_REA_PompeCumul}};
  copLabels[0] = ui->label_COPcomp;
  copLabels[1] = ui->label_COPventCond;
  copLabels[2] = ui->label_COPpompe;

  menuGroup.addButton(ui->menuPuissance, MenuPowers);
  menuGroup.addButton(ui->menuIntensite, MenuCurrents);
  menuGroup.addButton(ui->menuKWHminuit, MenuEnergyToday);
  menuGroup.addButton(ui->menuKWHjanvier, MenuEnergyYear);
  ui->menuPuissance->setChecked(true);
  // idClicked is buttonClicked(int) under its Qt 5.15 name: also for the button already
  // chosen.
  connect(&menuGroup, &QButtonGroup::idClicked, this, &enerInfo_Display::onMenuChanged);
}

enerInfo_Display::~enerInfo_Display() { delete ui; }

void enerInfo_Display::Update_AllENER_Config(energyORV_config_t& aConfig) {
  enerConfig = aConfig;
  for (int i = 0; i < 3; ++i) {
    if (enerConfig.connectState[i] == 0) continue;
    for (int c = 0; c < 3; ++c) {
      const int allocation = enerConfig.cfg[i].module.affectation[c];
      if (enerConfig.cfg[i].affectationPercent[c] > kWholeShare) continue;
      if (allocation == CondenserFans) ui->label_Ventil_sharedPercent->setText(QStringLiteral("%"));
      if (allocation == Pumps) ui->label_Pompe_sharedPercent->setText(QStringLiteral("%"));
    }
  }
}

void enerInfo_Display::Update_AllENER_Datas(energyORV_data_t& aDatas, float aCoolingCapacity) {
  Update_AllENER_Datas(aDatas, aCoolingCapacity, enerConfig.connectState);
}

void enerInfo_Display::Update_AllENER_Datas(energyORV_data_t& aDatas, float aCoolingCapacity,
                                            const uint8_t aPlantStates[3]) {
  enerDatas = aDatas;
  coolingCapacity = aCoolingCapacity;
  std::memcpy(plantState, aPlantStates, sizeof plantState);
  update_ENERdatas_Display();
}

void enerInfo_Display::Update_AllENER_Datas(energyORV_data_t& aDatas,
                                            const struct_mesure& aRecord) {
  const float capacity = aRecord.refrigerationCapacity;
  const known::Record record(aRecord);
  uint8_t states[3];
  for (int n = 0; n < 3; ++n) states[n] = aRecord.modules.stateEner[n];
  Update_AllENER_Datas(aDatas, known::orMarker(capacity, record.value(capacity, known::kCycle)),
                       states);
}

bool enerInfo_Display::holdsENER_Config(int n) const {
  return n >= 0 && n < 3 && enerConfig.connectState[n] != 0;
}

void enerInfo_Display::reset_LabelDatas_Display() {
  for (int r = 0; r < kCompressorRows; ++r) {
    showReading(powerFactorLabels[r], 0.0f);
    writeRow(compressorLabels[r], 0.0f, 0.0f, 0.0f);
  }
  for (QLabel* cop : copLabels) showReading(cop, 0.0f);
  for (const RowLabels* row :
       {&compCumulLabels, &fansLabels, &fansCumulLabels, &pumpsLabels, &pumpsCumulLabels})
    writeRow(*row, 0.0f, 0.0f, 0.0f);
  showReading(ui->label_PuissangeFrigo, 0.0f);
}

void enerInfo_Display::update_ENERdatas_Display() {
  reset_LabelDatas_Display();
  const ener_block_t& reference = enerDatas.module[0].block[0];
  showVoltage(ui->label_Tension_PH0, reference.V1);
  showVoltage(ui->label_Tension_PH1, reference.V2);
  showVoltage(ui->label_Tension_PH2, reference.V3);

  compressorRow = 0;
  Sums compressors, fans, pumps, parallel;
  // Once a module of the plant without its configuration comes (awaited since the start),
  // its inputs may be compressors, fans or pumps: the rows from there on and every sum are
  // not known, never the 0.0 of a plant without them.
  bool placed = true;
  // The year's energies are not measured: that menu takes no value of any input.
  if (currentMenu != MenuEnergyYear) {
    for (int i = 0; i < 3; ++i) {
      if (!holdsENER_Config(i)) {
        if (plantState[i] != 0) placed = false;
        continue;
      }
      for (int c = 0; c < 3; ++c) {
        const ener_block_t& in = enerDatas.module[i].block[c];
        float column[3];
        if (currentMenu == MenuPowers) {
          column[0] = in.P_kW, column[1] = in.S_kVA, column[2] = in.Q_kVAR;
        } else if (currentMenu == MenuCurrents) {
          column[0] = in.I1, column[1] = in.I2, column[2] = in.I3;
        } else {
          column[0] = in.E_kWh, column[1] = 0.0f, column[2] = 0.0f;
        }
        const ener_global_config_t& module = enerConfig.cfg[i].module;
        const int allocation = module.affectation[c];
        // An input without a current transformer measures nothing: an individual
        // compressor's keeps its row, without a reading, and it enters no sum.
        if (!enerInputHasTransformer(module.nombreTI[c], module.puissanceTI[c])) {
          if (allocation == Compressor && placed) showCompressorRowWithoutReading();
          continue;
        }
        switch (allocation) {
          case Compressor:
            compressors.add(column);
            if (placed) onAddCompressurInfo(column[0], column[1], column[2]);
            break;
          // One input for all compressors stands for the compressors met before it.
          case AllCompressors: compressors.set(column); break;
          case CondenserFans: fans.add(column); break;
          case Pumps: pumps.add(column); break;
          case ParallelCompressors: parallel.add(column); break;
          default: break;  // lighting, cold rooms, ...: not shown here
        }
      }
    }
  }

  if (!placed) {
    markRemainingCompressorRows();
    for (Sums* sums : {&compressors, &fans, &pumps, &parallel}) sums->markUnknown();
  }

  // Each "Cumul" row sums the rows above it, the parallel compressors' row included in the
  // last: the whole plant, whose power its COP divides the capacity by.
  Sums compressorsAndFans = compressors;
  compressorsAndFans.add(fans);
  Sums compressorsFansAndPumps = compressorsAndFans;
  compressorsFansAndPumps.add(pumps);
  compressorsFansAndPumps.add(parallel);

  // The COPs by the rule the COP view and the processing pass share: a capacity or a power
  // sum that misses a reading gives none.
  showReading(ui->label_PuissangeFrigo, coolingCapacity);
  if (currentMenu == MenuPowers) {
    const PlantPowers plant{compressors.shown(0), fans.shown(0), pumps.shown(0),
                            parallel.shown(0)};
    const CopScope scopes[3] = {CopScope::Compressors, CopScope::CompressorsAndFans,
                                CopScope::WholePlant};
    for (int k = 0; k < 3; ++k)
      known::showCop(copLabels[k], true, plantCop(coolingCapacity, plant, scopes[k]));
  }

  if (currentMenu == MenuEnergyYear) {
    for (int r = 0; r < kCompressorRows; ++r) {
      for (QLabel* label : compressorLabels[r].col) known::show(label, true, kNoData);
      known::show(powerFactorLabels[r], true, kNoData);
    }
    for (const RowLabels* row : {&compCumulLabels, &fansLabels, &fansCumulLabels, &pumpsLabels,
                                 &compPLabels, &pumpsCumulLabels})
      for (QLabel* label : row->col) known::show(label, true, kNoData);
    return;
  }
  onAddVentilCondensInfo(fans.shown(0), fans.shown(1), fans.shown(2));
  onAddPompesInfo(pumps.shown(0), pumps.shown(1), pumps.shown(2));
  onAddCompPInfo(parallel.shown(0), parallel.shown(1), parallel.shown(2));
  onAddCompressurCumulInfo(compressors.shown(0), compressors.shown(1), compressors.shown(2));
  const Sums& cf = compressorsAndFans;
  onAddVentilCondensCumulInfo(cf.shown(0), cf.shown(1), cf.shown(2));
  const Sums& cfp = compressorsFansAndPumps;
  onAddPompesCumulInfo(cfp.shown(0), cfp.shown(1), cfp.shown(2));
}

void enerInfo_Display::onAddCompressurInfo(float _active, float _apparente, float _reactive) {
  if (compressorRow >= kCompressorRows) return;
  writeRow(compressorLabels[compressorRow], _active, _apparente, _reactive);
  float factor = _apparente > 0.0f ? _active / _apparente : 0.0f;
  // A power the module could not measure gives no power factor either.
  if (!measured(_active) || !measured(_apparente)) factor = enermes::kInvalid;
  showReading(powerFactorLabels[compressorRow], factor);
  ++compressorRow;
}

void enerInfo_Display::blankCompressorRow(int row) {
  for (QLabel* label : compressorLabels[row].col) known::showNothing(label);
  known::showNothing(powerFactorLabels[row]);
}

void enerInfo_Display::showCompressorRowWithoutReading() {
  if (compressorRow < kCompressorRows) blankCompressorRow(compressorRow++);
}

void enerInfo_Display::markRemainingCompressorRows() {
  const float x = enermes::kInvalid;
  for (; compressorRow < kCompressorRows; ++compressorRow) {
    writeRow(compressorLabels[compressorRow], x, x, x);
    showReading(powerFactorLabels[compressorRow], x);
  }
}

void enerInfo_Display::blankValues() {
  for (int r = 0; r < kCompressorRows; ++r) blankCompressorRow(r);
  for (const RowLabels* row : {&compCumulLabels, &fansLabels, &fansCumulLabels, &pumpsLabels,
                               &compPLabels, &pumpsCumulLabels})
    for (QLabel* label : row->col) known::showNothing(label);
  for (QLabel* label : copLabels) known::showNothing(label);
  for (QLabel* label : {ui->label_PuissangeFrigo, ui->label_Tension_PH0, ui->label_Tension_PH1,
                        ui->label_Tension_PH2})
    known::showNothing(label);
}

void enerInfo_Display::onAddCompressurCumulInfo(float _activeCumul, float _apparenteCumul,
                                                float _reactiveCumul) {
  writeRow(compCumulLabels, _activeCumul, _apparenteCumul, _reactiveCumul);
}

void enerInfo_Display::onAddVentilCondensInfo(float _active, float _apparente, float _reactive) {
  writeRow(fansLabels, _active, _apparente, _reactive);
}

void enerInfo_Display::onAddVentilCondensCumulInfo(float _activeCumul, float _apparenteCumul,
                                                   float _reactiveCumul) {
  writeRow(fansCumulLabels, _activeCumul, _apparenteCumul, _reactiveCumul);
}

void enerInfo_Display::onAddPompesInfo(float _active, float _apparente, float _reactive) {
  writeRow(pumpsLabels, _active, _apparente, _reactive);
}

void enerInfo_Display::onAddCompPInfo(float _active, float _apparente, float _reactive) {
  writeRow(compPLabels, _active, _apparente, _reactive);
}

void enerInfo_Display::onAddPompesCumulInfo(float _activeCumul, float _apparenteCumul,
                                            float _reactiveCumul) {
  writeRow(pumpsCumulLabels, _activeCumul, _apparenteCumul, _reactiveCumul);
}

void enerInfo_Display::writeRow(const RowLabels& row, float a, float b, float c) {
  showReading(row.col[0], a);
  // An input's energy since midnight is one figure: the two other columns of that menu
  // carry none, and a 0.0 there would read as an input at rest.
  if (currentMenu == MenuEnergyToday) {
    known::showNothing(row.col[1]);
    known::showNothing(row.col[2]);
    return;
  }
  showReading(row.col[1], b);
  showReading(row.col[2], c);
}

void enerInfo_Display::showPowerFactorsAndCops(bool visible) {
  ui->label_CosPhi_title->setVisible(visible);
  ui->label_COP_title->setVisible(visible);
  for (QLabel* label : powerFactorLabels) label->setVisible(visible);
  for (QLabel* label : copLabels) label->setVisible(visible);
}

void enerInfo_Display::onMenuChanged(int _menu) {
  if (QAbstractButton* button = menuGroup.button(_menu)) button->setChecked(true);
  showPowerFactorsAndCops(_menu == MenuPowers);
  onUpdateMenu(_menu);
}

void enerInfo_Display::onUpdateMenu(int _menu) {
  if (_menu == currentMenu) return;
  currentMenu = _menu;
  if (_menu == MenuPowers) {
    ui->label_U1->setText(tr("Active(kW)"));
    ui->label_U2->setText(tr("Apparente(kVA)"));
    ui->label_U3->setText(tr("Reactive(kVAR)"));
  } else if (_menu == MenuCurrents) {
    ui->label_U1->setText(tr("Phase1(A)"));
    ui->label_U2->setText(tr("Phase2(A)"));
    ui->label_U3->setText(tr("Phase3(A)"));
  } else {
    ui->label_U1->setText(tr("kW/h"));
    ui->label_U2->setText(tr("kW/h"));
    ui->label_U3->setText(tr("kW/h"));
  }
  update_ENERdatas_Display();
}

void enerInfo_Display::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  pageShown = true;
  compressorRow = 0;
  // Nothing is shown until the readings of a pass come.
  blankValues();
}

void enerInfo_Display::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  pageShown = false;
  compressorRow = 0;
}

void enerInfo_Display::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
  QWidget::changeEvent(event);
}

void enerInfo_Display::on_exitButton_clicked() { emit OnENERinfoExit(); }
