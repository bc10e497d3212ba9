// The hourly means file moy.msr through the one reader that learning, the leak analyses and
// the curves share, then drawn over a month.
#include <cmath>

#include "ORV_MeansFile.h"
#include "ORV_massCurve.h"
#include "fuzz_clock.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox().write(meansfile::kPath, fuzz::text(data, size));
  std::vector<meansfile::Hour> hours;
  if (!meansfile::readHours(&hours)) return 0;
  for (const meansfile::Hour& hour : hours) {
    const meansfile::Line& line = hour.line;
    fuzz::require(std::isfinite(line.n_enr) && line.n_enr >= 0.0f &&
                      line.n_enr <= meansfile::kMaxRecordsPerLine,
                  "a line stands on a count of records");
    if (line.n_enr > 0.0f)
      fuzz::require(hour.fields.massKnown && meansfile::plausibleMassKg(line.massKg),
                    "a line that stands on records has a plausible mass");
    fuzz::require(hour.shiftHours >= 0, "earlier stretches are drawn before the later");
  }
  const masscurve::Curve curve = masscurve::meansCurve(hours, 30, fuzz::readingTime(), 60);
  for (const masscurve::Column& column : curve.columns)
    if (column.points > 0)
      fuzz::require(column.minKg <= column.meanKg + 0.01f && column.meanKg <= column.maxKg + 0.01f,
                    "a column's mean lies between its least and its most");
  if (curve.rateKnown)
    fuzz::require(std::isfinite(curve.rateKgPerMonth) && std::isfinite(curve.rateCi95KgPerMonth) &&
                      curve.rateCi95KgPerMonth >= 0.0,
                  "a rate is a number with its interval");
  std::vector<meansfile::Line> lines;
  int n = 0, learning = 0, watch = 0;
  meansfile::scan(&lines, &n, &learning, &watch);
  // The hour the last line closes, which a start reads back as the last hour closed.
  fuzz::require(meansfile::lastLineDeadline() >= 0, "no hour or one of the epoch");
  return 0;
}
