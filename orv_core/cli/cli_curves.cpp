// "curves DAYS": the refrigerant mass and the leak rate of the curves page over the DAYS
// days (1..180) that end at the program's clock: 1 from the day files, more from the
// hourly means, the masses bounded by the configured receivers and reference. Read-only: it
// writes no file.
#include <cstdio>
#include <string>

#include "ORV_massCurve.h"
#include "cli.h"
#include "orvPlatform.h"

namespace {
// Enough columns for any page; the values printed do not depend on them.
constexpr int kColumns = 640;

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

int runCurves(const CliArgs& args) {
  int days = 0;
  if (args.size() != 1 || !cliParseInt(args[0], &days) || days < masscurve::kMinDays ||
      days > masscurve::kMaxDays)
    return cliUsage("curves");
  const masscurve::Curve curve = masscurve::readCurve(days, orv::wallClockNow(), kColumns,
                                                      masscurve::plantOf(*cliStore()));
  const std::string unknown = "unknown";
  cliPrint("points", static_cast<long long>(curve.points));
  cliPrint("mass_last_kg", curve.hasLast ? fixed(curve.lastMassKg, 2) : unknown);
  // Signed: negative for a loss; with the decimals its interval needs.
  const int decimals = masscurve::intervalDecimals(curve.rateCi95KgPerMonth, 3, 6);
  cliPrint("leak_rate_kg_month", curve.rateKnown ? fixed(curve.rateKgPerMonth, decimals) : unknown);
  cliPrint("leak_rate_ci95_kg_month",
           curve.rateKnown
               ? fixed(masscurve::shownInterval(curve.rateCi95KgPerMonth, decimals), decimals)
               : unknown);
  cliPrint("daily_means", static_cast<long long>(curve.dailyMeans));
  return 0;
}
CliGroup group("curves", "curves DAYS (1..180)", &runCurves, CliGroup::kReadOnly);
}  // namespace
