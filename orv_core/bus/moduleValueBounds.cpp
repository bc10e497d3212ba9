#include "moduleValueBounds.h"

#include <cmath>
#include <cstring>

#include "busClient.h"
#include "rs232.h"

namespace {

// Wide enough for every value a real sensor, module or setting gives (vacuum, frost,
// a tare below zero, a constant stored as typed); far below what overflows a sum or
// prints as a 40-digit number.
const ModuleValueRange kRanges[] = {
    {ModuleValueKind::Pressure, "pression", -10.0f, 1000.0f},
    {ModuleValueKind::Temperature, "temperature", -273.15f, 1000.0f},
    {ModuleValueKind::Differential, "ecart", -1000.0f, 1000.0f},
    {ModuleValueKind::Weight, "poids", -1.0e6f, 1.0e6f},
    {ModuleValueKind::Voltage, "tension", -1000.0f, 1000.0f},
    {ModuleValueKind::Current, "intensite", -1.0e4f, 1.0e4f},
    {ModuleValueKind::Power, "puissance", -1.0e5f, 1.0e5f},
    {ModuleValueKind::Energy, "energie", -1.0e9f, 1.0e9f},
    {ModuleValueKind::Signal, "signal", -1000.0f, 1000.0f},
    {ModuleValueKind::Constant, "constante", -1.0e9f, 1.0e9f},
    {ModuleValueKind::Version, "version", -1000.0f, 1000.0f},
};

}  // namespace

const ModuleValueRange& moduleValueRange(ModuleValueKind kind) {
  for (const ModuleValueRange& range : kRanges)
    if (range.kind == kind) return range;
  return kRanges[0];
}

bool moduleValueSound(ModuleValueKind kind, float value) {
  const ModuleValueRange& range = moduleValueRange(kind);
  return std::isfinite(value) && value >= range.lowest && value <= range.highest;
}

float takeModuleValue(const char* who, const char* what, ModuleValueKind kind, float value,
                      float replacement) {
  if (moduleValueSound(kind, value)) return value;
  const ModuleValueRange& range = moduleValueRange(kind);
  moduleTrace("[%s] %s=%g refuse (%s hors de %g..%g), pris pour %g", who, what, value, range.name,
              range.lowest, range.highest, replacement);
  return replacement;
}

void keepHeldRecordFloats(const char* who, void* sent, const void* held,
                          const ModuleRecordFloat* floats, size_t count) {
  unsigned char* out = static_cast<unsigned char*>(sent);
  const unsigned char* kept = static_cast<const unsigned char*>(held);
  for (size_t i = 0; i < count; ++i) {
    float value, heldValue;
    std::memcpy(&value, out + floats[i].offset, sizeof value);
    std::memcpy(&heldValue, kept + floats[i].offset, sizeof heldValue);
    value = takeModuleValue(who, floats[i].name, floats[i].kind, value, heldValue);
    std::memcpy(out + floats[i].offset, &value, sizeof value);
  }
}

uint32_t takeModuleBusSpeed(const char* who, uint32_t speed, uint32_t held) {
  // The port layer takes the speed as the int of the field, as the store's load does.
  if (RS232_speedSupported(static_cast<int>(speed))) return speed;
  moduleTrace("[%s] vitesse %u refusee par le port serie, vitesse conservee %u", who, speed, held);
  return held;
}
