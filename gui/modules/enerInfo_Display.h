// The live energy view: the electrical readings of up to three ENERGIE modules of three
// power inputs each, grouped by what each input feeds (individual compressors, all
// compressors, condenser fans, pumps, parallel compressors), with the cooling capacity and
// three coefficients of performance. A menu row chooses powers, phase currents or
// energies. The main window hands it the ENERGIE configuration bundle when it opens (again
// once a module it lacked is held) and the data bundle after every processing pass; the
// page keeps its own copies. Each time it is shown its values are empty until the next data
// bundle.
#pragma once

#include <QButtonGroup>
#include <QWidget>

#include "EnerModul.h"
#include "struct_mesure.h"

class QLabel;

namespace Ui {
class enerInfo_Display;
}

class enerInfo_Display : public QWidget {
  Q_OBJECT

public:
  explicit enerInfo_Display(QWidget* parent = nullptr);
  ~enerInfo_Display() override;

  // Set from the show event to the hide event: the main window feeds only a shown page.
  bool pageShown;

public slots:
  // Keeps the bundle (connect states, allocations, shares) and sets the share markers.
  void Update_AllENER_Config(energyORV_config_t& aConfig);
  // Keeps the readings and the cooling capacity (kW) and refreshes the page; the modules
  // are taken as the configuration bundle's connect states give them.
  void Update_AllENER_Datas(energyORV_data_t& aDatas, float aCoolingCapacity);

public:
  // The same with the plant's state of each module this pass, as the exchange record gives
  // it (0 not of the plant, 1 connected, 2 lost or awaited). A module of the plant whose
  // configuration the page does not hold (awaited since the start) has inputs that may feed
  // anything: no sum or COP, and no compressor row from its place on, is known.
  void Update_AllENER_Datas(energyORV_data_t& aDatas, float aCoolingCapacity,
                            const uint8_t aPlantStates[3]);
  // The same from the record copy of the pass: the cooling capacity while it is known
  // (knownValues.h), else the fault mark for it and the COPs, and the plant's states.
  void Update_AllENER_Datas(energyORV_data_t& aDatas, const struct_mesure& aRecord);
  // Whether the configuration bundle held gives module n (its connect state not 0).
  bool holdsENER_Config(int n) const;

signals:
  void OnENERinfoExit();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

private slots:
  void on_exitButton_clicked();
  void onMenuChanged(int _menu);
  void onUpdateMenu(int _menu);
  void reset_LabelDatas_Display();
  void update_ENERdatas_Display();
  void onAddCompressurInfo(float _active, float _apparente, float _reactive);
  void onAddCompressurCumulInfo(float _activeCumul, float _apparenteCumul, float _reactiveCumul);
  void onAddVentilCondensInfo(float _active, float _apparente, float _reactive);
  void onAddVentilCondensCumulInfo(float _activeCumul, float _apparenteCumul, float _reactiveCumul);
  void onAddPompesInfo(float _active, float _apparente, float _reactive);
  void onAddCompPInfo(float _active, float _apparente, float _reactive);
  void onAddPompesCumulInfo(float _activeCumul, float _apparenteCumul, float _reactiveCumul);

private:
  enum Menu { MenuPowers = 0, MenuCurrents = 1, MenuEnergyToday = 2, MenuEnergyYear = 3 };
  static constexpr int kCompressorRows = 6;

  // The three value labels of a group row.
  struct RowLabels {
    QLabel* col[3];
  };
  void writeRow(const RowLabels& row, float a, float b, float c);
  void blankCompressorRow(int row);
  // The next compressor row for an input without a current transformer: no reading.
  void showCompressorRowWithoutReading();
  // The compressor rows not yet written, and their power factors, as not known.
  void markRemainingCompressorRows();
  // Every value empty: the page before the readings of a pass.
  void blankValues();
  void showPowerFactorsAndCops(bool visible);

  Ui::enerInfo_Display* ui;
  QButtonGroup menuGroup;
  energyORV_config_t enerConfig;
  energyORV_data_t enerDatas;
  int currentMenu;
  int compressorRow;
  float coolingCapacity;
  // The plant's state of each module at the last data update (see Update_AllENER_Datas).
  uint8_t plantState[3];

  RowLabels compressorLabels[kCompressorRows];
  QLabel* powerFactorLabels[kCompressorRows];
  RowLabels compCumulLabels, fansLabels, fansCumulLabels, pumpsLabels, compPLabels,
      pumpsCumulLabels;
  QLabel* copLabels[3];
};
