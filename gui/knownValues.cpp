#include "knownValues.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace known {

static_assert(sizeof(struct_cumul_puissanse) == kCumuls * sizeof(float), "a bit a cumul");
static_assert(sizeof(WithheldReadings::cumul) == kCumuls * sizeof(bool), "a flag a cumul");
static_assert(sizeof(WithheldReadings::value) == kReadings * sizeof(bool), "a flag a reading");

namespace {
// The weight the card could not read.
constexpr float kWeightMarker = -999.0f;
// Where a label keeps its own style while it shows the fault mark.
const char kOwnStyle[] = "knownValues_ownStyle";

float cumulAt(const struct_mesure& m, int k) {
  // The record is packed: the cumuls are read float by float.
  float value;
  std::memcpy(&value, reinterpret_cast<const unsigned char*>(&m.cumuls) + k * sizeof(float),
              sizeof value);
  return value;
}
}  // namespace

const QString kFaultMark = QStringLiteral("* * *");
const QString kFaultStyle = QStringLiteral("QLabel { color:#d40000; background-color:#ffffff;}");

bool Record::reading(int k) const {
  if (k < 0 || k >= kReadings) return false;
  const float v = m.modules.value[k];
  if (k == modval::Poids && v == kWeightMarker) return false;
  return std::isfinite(v) && v != kMarker && m.modules.sensorFault[k] == 0;
}

bool Record::cumul(int k) const {
  if (k < 0 || k >= kCumuls) return false;
  const float v = cumulAt(m, k);
  return std::isfinite(v) && v != kMarker;
}

bool Record::taken(int k) const {
  return reading(k) || m.modules.sensorFault[k] == kWithheldState;
}

Inputs Record::expanded(Inputs inputs) const {
  if (inputs & kDischarge) {
    // The pass takes ENERGIE module 1's gas pressure, and its discharge temperature, from a
    // module connected; without that pressure the discharge state is the high pressure's.
    const bool module1 = m.modules.stateEner[1] == 1;
    inputs |= module1 && taken(modval::PressionEner1) ? of(modval::PressionEner1) : of(modval::HP);
    if (module1 && taken(modval::TempREF)) inputs |= of(modval::TempREF);
  }
  if ((inputs & kMeasuredPower) && m.modules.stateEner[0] != 0) inputs |= kCompressorsPower;
  return inputs & ~(kDischarge | kMeasuredPower);
}

bool Record::builtFrom(Inputs inputs) const {
  inputs = expanded(inputs);
  for (int k = 0; k < kReadings; ++k)
    if ((inputs & of(k)) && !reading(k)) return false;
  for (int k = 0; k < kCumuls; ++k)
    if ((inputs & power(k)) && !cumul(k)) return false;
  return true;
}

bool Record::value(float v, Inputs inputs) const {
  return std::isfinite(v) && v != kMarker && builtFrom(inputs);
}

bool Record::judgedByItsModule(int k) const {
  if (k < 0 || k >= kReadings || m.modules.sensorFault[k] == kWithheldState) return false;
  const modules_exchange_t& x = m.modules;
  switch (k) {
    case modval::BP:
    case modval::TempASP: return x.stateEner[0] == 1;
    case modval::TempREF:
    case modval::PressionEner1: return x.stateEner[1] == 1;
    case modval::TRES1:
    case modval::TRES2: return false;
    default: return x.stateMesV2 == 1 || x.stateMesV1 == 1;
  }
}

void withhold(struct_mesure& m, const WithheldReadings& withheld) {
  // A reading withheld shows the fault mark, never a range mark of the module's last reply,
  // and its state byte says that no module judged it.
  for (int k = 0; k < kReadings; ++k) {
    if (!withheld.value[k]) continue;
    m.modules.value[k] = kMarker;
    m.modules.sensorFault[k] = kWithheldState;
  }
  unsigned char* cumuls = reinterpret_cast<unsigned char*>(&m.cumuls);
  for (int k = 0; k < kCumuls; ++k)
    if (withheld.cumul[k]) std::memcpy(cumuls + k * sizeof(float), &kMarker, sizeof(float));
}

void withholdDischargeOfTranscritical(struct_mesure& m) {
  if (m.modules.stateEner[1] == 1) return;
  // The discharge state's first point: temperature, density, volume, speed of sound,
  // vapour share, entropy, enthalpy.
  for (int k = 0; k <= 6; ++k) m.fluid[1].val[k] = kMarker;
}

int decimalsFor(float value, int significant) {
  const float size = std::fabs(value);
  if (!(size > 0.0f) || !std::isfinite(size)) return 1;
  const int digitsBeforePoint = static_cast<int>(std::floor(std::log10(size))) + 1;
  return std::min(4, std::max(1, significant - digitsBeforePoint));
}

QString sized(float value, int significant) {
  return QString::number(value, 'f', decimalsFor(value, significant));
}

QString readingText(int k, float value) {
  const bool pressure = k == modval::HP || k == modval::BP || k == modval::PressionEner1;
  return pressure ? sized(value) : QString::number(value, 'f', 1);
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
    show(label, true, sized(cop));
  else
    showNothing(label);
}

}  // namespace known
