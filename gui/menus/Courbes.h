// The curves page: the refrigerant mass over 24 hours (the day files) with the day's swing,
// or over 7, 30 or 180 days (the hourly means) with the leak rate of the daily means and its
// 95 % interval, the reference mass, the low-level thresholds, the journal's alarms, and the
// refrigerant in CO2 equivalent. The files are read in a thread of their own under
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

  // The line under the curve: over 24 hours the swing (lowest to highest mass); beyond, the
  // leak rate of a falling mass as a positive figure with its 95 % interval (with the
  // decimals it needs) and in % of `chargeKg` a year, a rising mass named a gain, "no
  // measurable trend" when the interval holds 0, and why there is no rate when there is
  // none (too few days, or daily means that follow no steady trend).
  static QString figureText(const masscurve::Curve& curve, double chargeKg);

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
