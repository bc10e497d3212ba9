#include "StoredNumberBox.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The stored value as a page writes numbers: six significant digits.
QString numberText(float value) { return QString::number(double(value), 'g', 6); }

// The decimals of a stored value as the pages write it: 1.55 has two, 34 none; -1 for a
// value written with an exponent (3.4e+38, a damaged file).
int decimalsOf(float value) {
  const QString text = numberText(value);
  if (text.contains(QLatin1Char('e'))) return -1;
  const int point = text.indexOf(QLatin1Char('.'));
  return point < 0 ? 0 : int(text.size()) - point - 1;
}

double roundedTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace

StoredNumberBox::StoredNumberBox(QWidget* parent) : QDoubleSpinBox(parent) {}

void StoredNumberBox::takeOwnSettings() {
  if (ownTaken_) return;
  ownTaken_ = true;
  ownMin_ = minimum();
  ownMax_ = maximum();
  ownDecimals_ = decimals();
}

void StoredNumberBox::setOwnRange(double minimum, double maximum) {
  takeOwnSettings();
  ownMin_ = minimum;
  ownMax_ = maximum;
  hasStored_ = false;
  setDecimals(ownDecimals_);
  setRange(minimum, maximum);
}

void StoredNumberBox::showStored(float stored) {
  takeOwnSettings();
  if (!std::isfinite(stored)) {
    hasStored_ = false;
    setDecimals(ownDecimals_);
    setRange(ownMin_, ownMax_);
    setValue(ownMin_);
    return;
  }
  // The stored value first, so that no valueChanged carries a value between two loads.
  stored_ = stored;
  hasStored_ = true;
  const int storedDecimals = decimalsOf(stored);
  storedWithExponent_ = storedDecimals < 0;
  setDecimals(std::max(ownDecimals_, storedDecimals));
  storedShown_ = roundedTo(double(stored), decimals());
  setRange(std::min(ownMin_, storedShown_), std::max(ownMax_, storedShown_));
  setValue(storedShown_);
}

bool StoredNumberBox::isStored(double value) const {
  return hasStored_ && std::fabs(value - storedShown_) < 0.5 * std::pow(10.0, -decimals());
}

float StoredNumberBox::picked() const {
  return isStored(value()) ? stored_ : static_cast<float>(value());
}

bool StoredNumberBox::changed() const { return !isStored(value()); }

bool StoredNumberBox::onOwnGrid(double value) const {
  const double tolerance = 1e-9 * std::max(1.0, std::fabs(value));
  return value >= ownMin_ - tolerance && value <= ownMax_ + tolerance &&
         std::fabs(roundedTo(value, ownDecimals_) - value) <= tolerance;
}

double StoredNumberBox::nextStop(double from, bool up) const {
  const double step = singleStep() > 0.0 ? singleStep() : 1.0;
  const double tolerance = 1e-9 * std::max(1.0, std::fabs(from));
  // The neighbouring grid value (the grid starts at the own minimum), held in the own range.
  const double k = (from - ownMin_) / step;
  double grid = ownMin_ + (up ? std::floor(k + 1e-9) + 1.0 : std::ceil(k - 1e-9) - 1.0) * step;
  grid = roundedTo(std::min(ownMax_, std::max(ownMin_, grid)), decimals());
  const bool gridBeyond = up ? grid > from + tolerance : grid < from - tolerance;
  const bool storedBeyond =
      hasStored_ && (up ? storedShown_ > from + tolerance : storedShown_ < from - tolerance);
  if (storedBeyond && (!gridBeyond || (up ? storedShown_ < grid : storedShown_ > grid)))
    return storedShown_;
  return gridBeyond ? grid : from;
}

void StoredNumberBox::stepBy(int steps) {
  double target = value();
  for (int i = 0; i < std::abs(steps); ++i) target = nextStop(target, steps > 0);
  setValue(target);
  selectAll();
}

// The stored value with its own decimals, any other with the box's own.
QString StoredNumberBox::textFromValue(double value) const {
  if (storedWithExponent_ && isStored(value)) return locale().toString(double(stored_), 'g', 6);
  int shownDecimals = decimals();
  if (!isStored(value)) {
    shownDecimals = ownDecimals_;
    while (shownDecimals < decimals() && roundedTo(value, shownDecimals) != roundedTo(value, decimals()))
      ++shownDecimals;
  }
  QString text = locale().toString(value, 'f', shownDecimals);
  if (!isGroupSeparatorShown()) text.remove(locale().groupSeparator());
  return text;
}

// Typed text counts when it is the stored value or a value the box's own range and
// decimals offer; anything else is not finished (the box goes back to its value).
QValidator::State StoredNumberBox::validate(QString& text, int& pos) const {
  const QValidator::State state = QDoubleSpinBox::validate(text, pos);
  if (state != QValidator::Acceptable || !ownTaken_) return state;
  const double typed = valueFromText(text);
  return isStored(typed) || onOwnGrid(typed) ? QValidator::Acceptable : QValidator::Intermediate;
}
