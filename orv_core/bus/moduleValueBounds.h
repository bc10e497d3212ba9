// The one gate for the values a module sends: each float that a client takes from a reply
// is checked against the range that its kind of sensor or setting can give. A value that
// is no number or out of that range never reaches a record, a file or the server: a
// measurement becomes the invalid marker, a setting keeps the value the client held.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ModuleValueKind {
  Pressure,      // bar gauge, vacuum included
  Temperature,   // degC, measured or a set point
  Differential,  // K, a regulation band or difference
  Weight,        // g, the measuring column's gauge
  Voltage,       // V, a phase voltage or a battery
  Current,       // A
  Power,         // kW, kVA, kVAR
  Energy,        // kWh
  Signal,        // mA or V of a variator output or its limit
  Constant,      // a regulation or variator constant the module uses as it is
  Version,       // a firmware version from the identification
};

struct ModuleValueRange {
  ModuleValueKind kind;
  const char* name;
  float lowest;
  float highest;
};

// The range of a kind (the one table of all the kinds).
const ModuleValueRange& moduleValueRange(ModuleValueKind kind);

// True when `value` is a number within what its kind can give.
bool moduleValueSound(ModuleValueKind kind, float value);

// The value a client takes: `value` when sound, else `replacement` (the invalid marker of
// a measurement, the held value of a setting) with a console trace naming `who` and `what`.
float takeModuleValue(const char* who, const char* what, ModuleValueKind kind, float value,
                      float replacement);

// A float of a packed record that a module sends: where it lies, its name in the traces and
// its kind.
struct ModuleRecordFloat {
  size_t offset;
  const char* name;
  ModuleValueKind kind;
};

// Each listed float of `sent` that is not sound becomes the one at the same offset of `held`
// (what the client holds), with a trace. Both are records of one packed layout: the floats
// are copied out and back, never read in place.
void keepHeldRecordFloats(const char* who, void* sent, const void* held,
                          const ModuleRecordFloat* floats, size_t count);

template <typename Record, size_t N>
void keepHeldWhereUnsound(const char* who, Record* sent, const Record& held,
                          const ModuleRecordFloat (&floats)[N]) {
  keepHeldRecordFloats(who, sent, &held, floats, N);
}

// A bus speed read back from a module's configuration: `speed` when the serial port can
// open it, else `held` (the stored or default speed) with a console trace. A speed the port
// refuses would cut the module off until a restart.
uint32_t takeModuleBusSpeed(const char* who, uint32_t speed, uint32_t held);
