// The plant's refrigerant in CO2 equivalent, as a small table of the curves page: the charge
// times the refrigerant's GWP in t CO2e, the leak a year (with its 95 % interval) in kg and
// t CO2e with the range it comes from, the leak-check interval that applies, with or without
// a leak detection system, and whether this controller is in service as one. "---" wherever
// a figure is unknown. The page reads the figures off the GUI thread (fgas::readFigures) and
// hands them here.
#pragma once

#include <QFrame>

#include "ORV_fgas.h"

class QLabel;

class FgasFigures : public QFrame {
  Q_OBJECT

 public:
  // The box's texts, in pixels.
  static constexpr int kTextPx = 15;

  explicit FgasFigures(QWidget* parent = nullptr);

  void setFigures(const fgas::Figures& figures);
  const fgas::Figures& figures() const { return figures_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* addLabel(const char* name, int row, int column, bool value);
  void showFigures();

  fgas::Figures figures_;
  QLabel* chargeName_;
  QLabel* charge_;
  QLabel* leakName_;
  QLabel* leak_;
  QLabel* checkName_;
  QLabel* check_;
  QLabel* detectionName_;
  QLabel* detection_;
};
