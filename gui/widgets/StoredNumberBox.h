// The number box of the configuration pages: it shows the value in force as it is, with the
// decimals it has (1.55 in a box of one decimal) and beyond the box's own range (a 50 that a
// 30..45 box cannot hold), so that what a page shows is what the module and the file hold.
// The technician's steps go over the box's own grid and range, with the stored value as one
// more stop among them; typed text is taken only on that grid or as the stored value.
#pragma once

#include <QDoubleSpinBox>

class StoredNumberBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit StoredNumberBox(QWidget* parent = nullptr);

  // The range and decimals the technician may set (the form's, unless a page sets others,
  // as the ENERGIE page does by refrigerant); the box widens only to show a stored value.
  void setOwnRange(double minimum, double maximum);

  // Shows `stored` as it is and keeps it as the value in force. A value that is no number
  // (a damaged file) shows the box's own minimum, which then counts as the technician's.
  void showStored(float stored);

  // What the page stores: the value in force itself, to the bit, while the box still shows
  // it; the value the technician set otherwise.
  float picked() const;
  // True once the box shows something else than the value in force.
  bool changed() const;

  // From one stop to the next: the box's own grid within its own range, and the stored value.
  void stepBy(int steps) override;

 protected:
  QString textFromValue(double value) const override;
  QValidator::State validate(QString& text, int& pos) const override;

 private:
  void takeOwnSettings();
  // The next stop above (`up`) or below `from`: a grid value within the own range, or the
  // value in force; `from` itself when there is none.
  double nextStop(double from, bool up) const;
  bool onOwnGrid(double value) const;
  bool isStored(double value) const;

  bool ownTaken_ = false;
  double ownMin_ = 0.0;
  double ownMax_ = 0.0;
  int ownDecimals_ = 0;
  bool hasStored_ = false;
  float stored_ = 0.0f;
  bool storedWithExponent_ = false;
  double storedShown_ = 0.0;
};
