// The curves page: the refrigerant mass over 24 hours (the day files), 7, 30 or 180 days
// (the hourly means) with the leak rate over the range, the reference mass, the low-level
// thresholds and the journal's alarms, and the refrigerant in CO2 equivalent. The files are read in a thread of their own under
// the page's notice; the page is journalled (event 4000) each time the menu opens it.
#pragma once

#include <memory>

#include "FgasFigures.h"
#include "MassCurveView.h"
#include "cConfigurationWidget.h"

class QPushButton;

namespace Ui {
class Courbes;
}

class Courbes : public cConfigurationWidget {
  Q_OBJECT

 public:
  // The range the page opens on.
  static constexpr int kOpeningDays = 7;

  explicit Courbes(QWidget* parent = nullptr);
  ~Courbes() override;

  // The menu opened the page: journals it and reads the opening range.
  void open();
  // Reads and shows the `days` days (1, 7, 30 or 180) that end now.
  void showRange(int days);
  int shownDays() const { return days_; }

 signals:
  void esc_Courbes();

 protected:
  void changeEvent(QEvent* e) override;

 private slots:
  void on_Esc_clicked();

 private:
  // What a reading gives back: the curve and the lines across it, the charge for the rate
  // in % a year (0 unknown).
  struct Reading {
    masscurve::Curve curve;
    MassCurveView::Levels levels;
    double chargeKg = 0.0;
    fgas::Figures fgas;
  };
  void read(int days, bool journal);
  void showReading(const Reading& reading);
  void showRate();
  QPushButton* rangeButton(int days) const;

  std::unique_ptr<Ui::Courbes> ui;
  int days_ = kOpeningDays;
  double chargeKg_ = 0.0;
  int readings_ = 0;  // the latest reading asked for; an older one's result is dropped
};
