/*
 * Helpers shared by the HPF pages: the lookup of the HPF client, the display format of numbers,
 * and the parsing of typed text, where any failure gives 0.
 */
#include "hpfPageSupport.h"

#include <cmath>

#include "ModulsCenter.h"
#include "orv_classPtr.h"

HpfModul* hpfClient() {
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  return centre ? centre->hpf_ptr() : nullptr;
}

QString hpfNumberText(double value) { return QStringLiteral("%1").arg(value, 0, 'g', 6); }

float hpfTextToFloat(const QString& text) {
  bool ok = false;
  float value = text.toFloat(&ok);
  return ok && std::isfinite(value) ? value : 0.0f;
}

int hpfTextToInt(const QString& text) {
  bool ok = false;
  int value = text.toInt(&ok, 10);
  return ok ? value : 0;
}

unsigned hpfTextToUInt(const QString& text) {
  bool ok = false;
  unsigned value = text.toUInt(&ok, 10);
  return ok ? value : 0u;
}

float hpfTypedFloat(const QString& text, float held) {
  // Texts are compared, not values: "32" left over a held 32.0 keeps the held float exactly, while
  // any edited text is parsed anew.
  return text == hpfNumberText(held) ? held : hpfTextToFloat(text);
}
