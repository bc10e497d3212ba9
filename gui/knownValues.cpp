#include "knownValues.h"

#include <QLabel>
#include <QVariant>

#include <cmath>
#include <cstring>

namespace known {

namespace {
// The weight the card could not read.
constexpr float kWeightMarker = -999.0f;
// Where a label keeps its own style while it shows the fault mark.
const char kOwnStyle[] = "knownValues_ownStyle";
}  // namespace

const QString kFaultMark = QStringLiteral("* * *");
const QString kFaultStyle = QStringLiteral("QLabel { color:#d40000; background-color:#ffffff;}");

bool Record::reading(int k) const {
  if (k < 0 || k >= 12) return false;
  const float v = m.modules.value[k];
  if (k == modval::Poids && v == kWeightMarker) return false;
  return std::isfinite(v) && v != kMarker && m.modules.sensorFault[k] == 0;
}

bool Record::builtFrom(Inputs inputs) const {
  for (int k = 0; k < 12; ++k)
    if ((inputs & of(k)) && !reading(k)) return false;
  return true;
}

bool Record::value(float v, Inputs inputs) const {
  return std::isfinite(v) && v != kMarker && builtFrom(inputs);
}

bool Record::dischargeState() const {
  return reading(modval::HP) || (m.modules.stateEner[1] == 1 && reading(modval::PressionEner1));
}

void withhold(struct_mesure& m, const WithheldReadings& withheld) {
  // A reading withheld shows the fault mark, never a range mark of the module's last reply.
  for (int k = 0; k < 12; ++k) {
    if (!withheld.value[k]) continue;
    m.modules.value[k] = kMarker;
    m.modules.sensorFault[k] = 1;
  }
  // The record is packed: the cumuls are read and written float by float.
  unsigned char* cumuls = reinterpret_cast<unsigned char*>(&m.cumuls);
  for (size_t k = 0; k < sizeof withheld.cumul / sizeof(bool); ++k)
    if (withheld.cumul[k]) std::memcpy(cumuls + k * sizeof(float), &kMarker, sizeof(float));
}

void show(QLabel* label, bool isKnown, const QString& text, const QString& faultStyle) {
  const QVariant own = label->property(kOwnStyle);
  if (isKnown) {
    label->setText(text);
    if (own.isValid()) {
      label->setStyleSheet(own.toString());
      label->setProperty(kOwnStyle, QVariant());
    }
    return;
  }
  if (!own.isValid()) label->setProperty(kOwnStyle, label->styleSheet());
  label->setText(kFaultMark);
  label->setStyleSheet(faultStyle);
}

void showNothing(QLabel* label) { show(label, true, QString()); }

void showCop(QLabel* label, bool isKnown, float cop) {
  if (!isKnown || !std::isfinite(cop) || cop == kMarker)
    show(label, false, QString());
  else if (cop > 0.0f)
    show(label, true, QString::number(cop, 'f', 1));
  else
    showNothing(label);
}

}  // namespace known
