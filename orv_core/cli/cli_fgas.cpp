// "fgas": the stored refrigerant and charge in CO2 equivalent, the leak a year from the
// leak rate of the longest range that has one (180, 30, then 7 days) and the leak-check
// interval with this controller as the plant's leak detection system. Each figure reads
// "unknown" where it is; the interval "none" where no check is due.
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

int runFgas(const CliArgs& args) {
  if (!args.empty()) return cliUsage("fgas");
  orvDatas* datas = cliStore();
  auto key = [datas](const char* keyword) {
    return datas->getCFG_struct(orvDatas::getCFG_ID_fromKeyString(keyword));
  };
  const std::string refrigerant = key("CONFIG_FLUID").stringValue;
  const fgas::Figures f =
      fgas::readFigures(refrigerant, key("CONFIG_CHARGE_FLUIDE").intValue, orv::wallClockNow(),
                        masscurve::plantOf(*datas));

  cliPrint("refrigerant", refrigerant.empty() ? std::string("unknown") : refrigerant);
  if (f.gwp.known)
    cliPrint("gwp", f.gwp.value);  // a blend's is whole; HCFO-1233zd(E)'s 4.5
  else
    cliPrint("gwp", std::string("unknown"));
  cliPrint("charge_kg", fixed(f.chargeKnown, f.chargeKg, 0));
  cliPrint("charge_t_co2e", fixed(f.chargeCo2eKnown, f.chargeTCo2e, 2));
  cliPrint("leak_kg_year", fixed(f.leak.known, f.leak.kgPerYear, 2));
  cliPrint("leak_kg_year_ci95", fixed(f.leak.known, f.leak.ci95KgPerYear, 2));
  cliPrint("leak_t_co2e_year", fixed(f.leakCo2eKnown, f.leakTCo2ePerYear, 2));
  cliPrint("leak_check_months", f.checkMonths == fgas::kCheckUnknown ? std::string("unknown")
                                : f.checkMonths == fgas::kNoCheck   ? std::string("none")
                                                                    : std::to_string(f.checkMonths));
  return 0;
}

CliGroup group("fgas", "fgas", &runFgas, CliGroup::kReadOnly);

}  // namespace
