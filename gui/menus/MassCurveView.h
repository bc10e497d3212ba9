// The refrigerant mass against time as the curves page shows it, drawn with QPainter: the
// mass axis in kg scaled to the data, the time axis with dates or hours, the mean of each
// column joined where nothing unknown lies between (its minimum and maximum as a bar), the
// reference mass and the low-level thresholds as horizontal lines (inside the plot, clear of
// its frame, as are masses at an end of the axis), and the journal's leak alarms as marks
// along the top; a legend above the plot names the lines and the marks,
// never covering the curve. Unknown stays blank: a range without a valid mass says so.
#pragma once

#include <QWidget>

#include <vector>

#include "ORV_massCurve.h"

class QColor;
class QPainter;

class MassCurveView : public QWidget {
  Q_OBJECT

 public:
  // Horizontal lines across the curve, in kg; one of 0 or less is not drawn.
  struct Levels {
    double referenceKg = 0.0;
    double thresholdKg = 0.0;          // the low-level alarm threshold
    double pumpDownThresholdKg = 0.0;  // while the plant is stopped, with pump-down on
  };

  // Texts of the view, at least 14 pixels high.
  static constexpr int kTextPx = 15;
  static constexpr int kMessagePx = 18;

  explicit MassCurveView(QWidget* parent = nullptr);

  // Shows `curve` (nothing before the first one) with `levels`.
  void setCurve(const masscurve::Curve& curve, const Levels& levels);
  const masscurve::Curve& curve() const { return curve_; }
  bool hasCurve() const { return shown_; }

  // Where the curve is drawn: one column of the reading per pixel of its width.
  QRect plotArea() const;
  // The legend's width and the room it has above the plot (pixels).
  int legendWidth() const;
  int legendRoom() const;
  // The mass axis in force: its lowest and highest kg (equal before a curve with points).
  double axisLowKg() const { return lowKg_; }
  double axisHighKg() const { return highKg_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void scaleMassAxis();
  int yOf(double kg) const;
  int xOfColumn(int column) const;
  int xOfTime(time_t when) const;
  void drawTimeAxis(QPainter& painter);
  void drawMassAxis(QPainter& painter);
  struct LegendItem;
  std::vector<LegendItem> legend() const;
  void drawLevels(QPainter& painter);
  void drawLegend(QPainter& painter);
  void drawCurve(QPainter& painter);
  void drawAlarms(QPainter& painter);

  masscurve::Curve curve_;
  Levels levels_;
  bool shown_ = false;
  double lowKg_ = 0.0;
  double highKg_ = 0.0;
  double stepKg_ = 1.0;
};
