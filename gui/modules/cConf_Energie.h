// The ENERGIE configuration page: one module at a time, what each of its three power
// inputs feeds, the current transformers, the shares of fans and pumps inputs, and the
// pressure and PT100 probes with the controller's own corrections of them. A save sends
// the module, from a thread of its own under a notice that takes the taps, the store's
// record with the technician's changes ('8'), and keeps those changes in section
// "Module_Energie_<n>" only once the module acknowledged it; the probes' calibrations read
// the module once in a worker thread. The main window pauses the processing thread while the page is open, so
// the page's exchanges never meet the bus polling.
#pragma once

#include <QTimer>
#include <QWidget>

#include <vector>

#include "EnerModul.h"
#include "enerConfigSend.h"

class QComboBox;
class cSensorCalibThread;

namespace Ui {
class cConf_Energie;
}

class cConf_Energie : public QWidget {
  Q_OBJECT

public:
  explicit cConf_Energie(QWidget* parent = nullptr);
  ~cConf_Energie() override;

signals:
  void OnEnerCfgExit();

public slots:
  // Shows the module number and loads the module shown.
  void updateEnerID();
  // Loads the module of the module index into the form (the argument is not used).
  void onEnergieNumValueChanged(int enerID);
  void oncB_Affectation1_currentIndexChanged(int index);
  void oncB_Affectation2_currentIndexChanged(int index);
  void oncB_Affectation3_currentIndexChanged(int index);
  void oncB_P1shared_currentIndexChanged(int index);
  void oncB_P2shared_currentIndexChanged(int index);
  void oncB_P3shared_currentIndexChanged(int index);
  // Selects in the share list of input `blocPuissance` (0..2) its stored percentage.
  void onSetAffectationSharePercent(int blocPuissance);
  // Save, the two calibrations, "-", "+" and exit, together.
  void onButtons_Enable(bool _state);

  // Probe calibration: a confirmation, then one reading by the worker.
  void on_pB_PT100calibrage_clicked();
  void on_pB_PressCalib_clicked();
  void OnThreadTerminate(bool aStatus, float aVal);
  void On_ResetPT100Corr();

private slots:
  void on_exitButton_clicked();
  void on_pB_SaveENER_clicked();
  void on_pB_enerIDplus_clicked();
  void on_pB_enerIDmoins_clicked();

protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  enum CalibrationKind { CalibNone = -1, CalibPT100 = 0, CalibPressure = 1 };

  QComboBox* allocationList(int input) const;
  QComboBox* shareList(int input) const;
  QComboBox* ratingList(int input) const;
  QComboBox* countList(int input) const;
  void fillListTexts();
  void allocationChanged(int input, int code);
  void shareChanged(int input);
  void startCalibration(int kind);
  void showBundleReadError();
  // The module shown can be saved: its bundle was read and it is not absent.
  bool saveAllowed() const;
  // "OK Connecte" in blue, or "NON Connecte" in red.
  void showConnectionLine(bool answering);
  void showPt100Reading();
  // Module n's values are current: a reply renewed them at one of its last polls.
  bool valuesCurrent(int n) const;
  // Module n answers: its last exchange of this showing was answered, or, before any, its
  // values are current.
  bool answering(int n) const;
  // The end of a save of module `module`, back in the GUI thread.
  void showSaveResult(int module, const EnerSendResult& result);

  // The probe keys of module n as the page was given them, the ones it can save.
  struct ProbeValues {
    float pressureOffset = 0.0f;
    float calibration = 0.0f;
    float cable = 0.0f;
    float manual = 0.0f;
  };

  Ui::cConf_Energie* ui;
  cSensorCalibThread* calibThread;
  int enerIndex;
  // The bundle the form edits, and the module records as they were when the page was
  // shown: what differs between them is what the technician changed, all that a save takes
  // from the form.
  energyORV_config_t enerConfig;
  energyORV_cfg_t loadedConfig[3];
  ProbeValues loadedProbes[3];
  int calibType;
  // False until a show copied the client's bundle; then nothing may be saved.
  bool bundleCopied;
  // What the last exchange of this showing with module n heard of it (a send, a calibration
  // read): nothing yet, the paused processing polling nothing, its answer, or its silence.
  enum class Heard { NotYet, Answered, Silent };
  Heard heard[3];
  // While shown, the probe's reading goes once its module's values are no longer current:
  // with the processing paused, once no reply renewed them within its watchdog time.
  QTimer freshnessWatch;
};
