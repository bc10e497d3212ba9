// "fgas": the stored refrigerant and charge in CO2 equivalent, the leak a year from the
// leak rate of 180 days (30 days when a recent leak shows beyond both intervals; 7 when
// neither has a rate) and the leak-check interval that applies: by t CO2e or kg as the
// refrigerant's gases ask, the longer one only while this controller is commissioned with
// its leak alarms armed. Each figure reads "unknown" where it is; the interval "none" where
// no check is due. Read-only: it writes no file.
#include <cstdio>
#include <string>

#include "ORV_fgas.h"
#include "cli.h"
#include "orvDatas.h"
#include "orvPlatform.h"

namespace {

std::string fixed(bool known, double value, int decimals) {
  if (!known) return "unknown";
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

const char* basisName(fgas::CheckBasis basis) {
  switch (basis) {
    case fgas::CheckBasis::kCo2e: return "t_co2e";
    case fgas::CheckBasis::kKg: return "kg";
    case fgas::CheckBasis::kNone: return "none";
    case fgas::CheckBasis::kUnknown: break;
  }
  return "unknown";
}

const char* detectionName(fgas::Detection detection) {
  switch (detection) {
    case fgas::Detection::kInService: return "in_service";
    case fgas::Detection::kNotCommissioned: return "not_commissioned";
    case fgas::Detection::kAlarmsOff: return "alarms_off";
    case fgas::Detection::kUnknown: break;
  }
  return "unknown";
}

int runFgas(const CliArgs& args) {
  if (!args.empty()) return cliUsage("fgas");
  orvDatas* datas = cliStore();
  auto key = [datas](const char* keyword) {
    return datas->getCFG_struct(orvDatas::getCFG_ID_fromKeyString(keyword));
  };
  const std::string refrigerant = key("CONFIG_FLUID").stringValue;
  const fgas::Figures f =
      fgas::readFigures(refrigerant, key("CONFIG_CHARGE_FLUIDE").intValue, orv::wallClockNow(),
                        masscurve::plantOf(*datas), fgas::detectionOf(*datas));

  cliPrint("refrigerant", refrigerant.empty() ? std::string("unknown") : refrigerant);
  if (f.gwp.known)
    cliPrint("gwp", f.gwp.value);  // a blend's is whole; HCFO-1233zd(E)'s 4.5
  else
    cliPrint("gwp", std::string("unknown"));
  cliPrint("charge_kg", fixed(f.chargeKnown, f.chargeKg, 0));
  cliPrint("charge_t_co2e", fixed(f.chargeCo2eKnown, f.chargeTCo2e, 2));
  const int leakDecimals = masscurve::intervalDecimals(f.leak.ci95KgPerYear, 2, 4);
  cliPrint("leak_kg_year", fixed(f.leak.known, f.leak.kgPerYear, leakDecimals));
  cliPrint("leak_kg_year_ci95",
           fixed(f.leak.known, masscurve::shownInterval(f.leak.ci95KgPerYear, leakDecimals),
                 leakDecimals));
  cliPrint("leak_t_co2e_year", fixed(f.leakCo2eKnown, f.leakTCo2ePerYear, 2));
  cliPrint("leak_check_months", f.checkMonths == fgas::kCheckUnknown ? std::string("unknown")
                                : f.checkMonths == fgas::kNoCheck   ? std::string("none")
                                                                    : std::to_string(f.checkMonths));
  // The range the leak a year comes from, what the check interval counts the charge in, and
  // whether the longer intervals of a leak detection system in service apply.
  cliPrint("leak_range_days", f.leak.days > 0 ? std::to_string(f.leak.days) : "unknown");
  cliPrint("leak_check_by", basisName(f.checkBasis));
  cliPrint("leak_detection", detectionName(f.detection));
  return 0;
}

CliGroup group("fgas", "fgas", &runFgas, CliGroup::kReadOnly);

}  // namespace
