// Refrigerant facade: loading a refrigerant, state updates and getters.
#include "FLuidsNorvale.h"

#include <cstdio>
#include <exception>

#include "orvCfgKeys.h"
#include "orv_utils.h"
#include "refrop_backend.h"

namespace {
// Position of the last pseudo-pure blend of the list; later built-in entries are blends
// loaded from the library's mixture files.
const int kLastLoadedByName = 33;
// Low-pressure floor of CO2 (bar absolute), kept as the plant has always used it.
const double kCo2PressureFloor = 4.17;
}  // namespace

// Starts with no bridge object and nothing loaded, and builds the list at once so that
// isFluidInList works before any load.
FLuidsNorvale::FLuidsNorvale()
    : backend(nullptr), loaded(false), tempCritical(0.0), pressCritical(0.0) {
  init_FluidsList();
}

FLuidsNorvale::~FLuidsNorvale() { delete backend; }

bool FLuidsNorvale::isFluidLoaded() { return loaded; }
double FLuidsNorvale::getFluid_TempCritical() { return tempCritical; }
double FLuidsNorvale::getFluid_PressCritical() { return pressCritical; }
std::string FLuidsNorvale::get_fluideInUseName() { return fluidInUse; }
int FLuidsNorvale::getFluid_ComposantNum() { return backend ? backend->get_NumComp() : -1; }

std::string FLuidsNorvale::refprop_version() { return backend ? backend->version() : ""; }

int FLuidsNorvale::loadFluid(const std::string& name) {
  // These are cleared first so that each early return of 0 below leaves no name and no critical
  // values from the previous refrigerant.
  fluidInUse.clear();
  tempCritical = pressCritical = 0.0;
  loaded = false;

  std::vector<std::string> components;
  std::vector<double> fractions;
  // Customer mixtures are named "NV-..." and carry their formula in their list line; any other
  // name goes to the library as one fluid name.
  if (name.compare(0, 3, "NV-") == 0) {
    std::printf(" ***** Loading NORVALE-MIX Fluid formula datas...\n");
    int pos = isFluidInList(name);
    // The formula comes from the list as init_FluidsList last built it; e.g. "NV-X R32|R125
    // 0.5|0.5" gives components R32 and R125 with fractions 0.5 and 0.5.
    if (pos < 0 || !splitFormula(fluidList[pos], &components, &fractions)) return 0;
  } else {
    int pos = isFluidInList(name);
    // Entries past position 33 are the library's blend files: "R401A" at position 34 becomes
    // "R401A.MIX", while "R404A" at 30, or a name not in the list (-1), is passed as it stands.
    components.push_back(pos > kLastLoadedByName ? name + ".MIX" : name);
  }

  try {
    // The old bridge goes first; nulling it before the new one is built means that if construction
    // throws, the outer catch deletes a null pointer and not freed memory.
    delete backend;
    backend = nullptr;
    backend = new refrop_backend();
    if (components.size() == 1) {
      try {
        // A false here is a refusal without an exception; loaded stays false, so updateState
        // refuses until a later load succeeds.
        if (!backend->select_fluid(components[0])) return 0;
      } catch (const std::exception& e) {
        std::printf("FLuidsNorvale:: %s.\n", e.what());
        return 0;
      }
    } else {
      try {
        backend->construct(components);
      } catch (const std::exception& e) {
        std::printf("FLuidsNorvale:: %s.\n", e.what());
        return 0;
      }
      // Checked after construct because the library can report a failure through its error
      // register without throwing.
      if (backend->check_ErrorRegister() > 0) return 0;
      // Each component needs its own fraction; two components with three fractions fail here.
      if (components.size() != fractions.size()) return 0;
      try {
        backend->set_mass_fractions(fractions);
      } catch (const std::exception& e) {
        std::printf("FLuidsNorvale:: %s.\n", e.what());
        return 0;
      }
    }
    // Set only once the library has accepted the fluid and, for a blend, its fractions.
    loaded = true;
    fluidInUse = name;
    std::printf("Fluide: %s loaded OK.\n", fluidInUse.c_str());
  } catch (const std::exception& e) {
    delete backend;
    backend = nullptr;
    loaded = false;
    fluidInUse.clear();
    std::printf(" ** LIB Fluids Exception ERROR: %s.\n", e.what());
    return 0;
  }

  // The critical point is optional: a fluid without one still loads, returns 1 and reports 0 for
  // it.
  try {
    pressCritical = backend->calc_p_critical();
    std::printf("Citical PRESSURE= %0.2f bar.\n", pressCritical);
  } catch (const std::exception&) {
    pressCritical = 0.0;
    std::printf("NO Citical PRESSURE for this Fluid.\n");
  }
  try {
    tempCritical = backend->calc_T_critical();
    std::printf("Citical TEMPERATURE= %0.2f \xC2\xB0" "C.\n", tempCritical);
  } catch (const std::exception&) {
    tempCritical = 0.0;
    std::printf("NO Citical TEMPERATURE for this Fluid.\n");
  }
  return 1;
}

double FLuidsNorvale::pressureFloor(double P) const {
  // CO2 itself only: a blend that holds CO2 has no such floor.
  if (isCO2Fluid(fluidInUse) && P < kCo2PressureFloor) return kCo2PressureFloor;
  return P;
}

int FLuidsNorvale::updateState(int pair, double value1, double value2) {
  // Fails before touching the library when no refrigerant is loaded, even when a bridge object
  // exists.
  if (!backend || !loaded) return 1;
  try {
    backend->clear();
    // The pair number is cast straight to the library's input_pairs, so the two values must come
    // in that pair's order, as the wrappers below arrange.
    backend->update(static_cast<input_pairs>(pair), value1, value2);
  } catch (const std::exception&) {
    return 1;
  }
  return 0;
}

int FLuidsNorvale::upd_PressTemp(double P, double T) {
  return updateState(PT, pressureFloor(P), T);
}

int FLuidsNorvale::upd_PressQ(double P, int Q) {
  return updateState(PQ, pressureFloor(P), static_cast<double>(Q));
}

// The quality comes first because the pair is QT.
int FLuidsNorvale::upd_TempQ(double T, int Q) { return updateState(QT, static_cast<double>(Q), T); }

int FLuidsNorvale::upd_PressEntro(double P, double s) {
  return updateState(PSmass, pressureFloor(P), s);
}

int FLuidsNorvale::upd_PressEntha(double P, double h) {
  // Enthalpy comes before pressure to match the HmassP pair.
  return updateState(HmassP, h, pressureFloor(P));
}

double FLuidsNorvale::getFluid_Temperature() { return backend ? backend->calc_T() : 0.0; }
double FLuidsNorvale::getFluid_Pressure() { return backend ? backend->calc_P() : 0.0; }
double FLuidsNorvale::getFluid_Enthalpy() { return backend ? backend->calc_enthalpy() : 0.0; }
double FLuidsNorvale::getFluid_Entropy() { return backend ? backend->calc_entropy() : 0.0; }

double FLuidsNorvale::getFluid_Density() {
  if (!backend) return 0.0;
  // The molar mass is read again from the library; a library that fails here must not
  // take the processing thread down with it.
  try {
    return backend->calc_density();
  } catch (const std::exception&) {
    return 0.0;
  }
}

double FLuidsNorvale::getFluid_Volume() { return backend ? backend->calc_volume() : 0.0; }

double FLuidsNorvale::getFluid_SoundSpeed() {
  if (!backend) return 0.0;
  double w = backend->calc_soundSpeed();
  // The library can return a negative speed; it is reported as 0.
  return w < 0.0 ? 0.0 : w;
}

double FLuidsNorvale::getFluid_Viscosity() {
  if (!backend) return 0.0;
  try {
    return backend->calc_viscosity();
  } catch (const std::exception&) {
    return 0.0;
  }
}

double FLuidsNorvale::getFluid_gazPercentInLiquid(double hL, double hV, double h) {
  // Equal saturation enthalpies (no two-phase range) have no share to give.
  if (h > hL && hV != hL) return (h - hL) / ((hV - hL) / 100.0);
  return 0.0;
}
