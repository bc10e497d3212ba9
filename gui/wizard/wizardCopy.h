// Write-back of the wizard pages: a page stores a widget's value into section "General"
// of the wizard's working copy only when the stored value (read with the page's default,
// which inserts a missing entry) differs, numbers compared as numbers.
#pragma once

#include <string>

#include "orvCfgKeys.h"
#include "orv_configFile.h"

// The section of the settings that the wizard pages edit, and the V2 card's own.
constexpr char kGeneral[] = "General";
constexpr char kCardSection[] = "Module_Mesure_V2";

template <typename T>
inline void setWhenChanged(orv_configFile* copy, const char* key, const T& def, const T& value) {
  if (copy->get<T>(key, def, kGeneral) != value) copy->set<T>(key, value, kGeneral);
}

// Whether the copy's refrigerant is CO2 under any of its names, read as every page reads it
// (a missing entry inserted as "R404A").
inline bool copyIsCO2Plant(orv_configFile* copy) {
  return isCO2Fluid(copy->get<std::string>("CONFIG_FLUID", "R404A", kGeneral));
}
