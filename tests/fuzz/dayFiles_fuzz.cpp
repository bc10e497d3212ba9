// The day measurement files as the curves read a day: the input is the day's hourly copy on
// the flash, then (after a NUL) the RAM disk's file, then (after another) the journal whose
// alarms mark the curve.
#include <cmath>

#include "ORV_fileManip.h"
#include "ORV_MeansFile.h"
#include "ORV_massCurve.h"
#include "fuzz_clock.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const time_t now = fuzz::readingTime();
  const std::string name = ORV_fileManip::measureMsrFileNameAt(now);
  const std::vector<std::string> parts = fuzz::parts(data, size, 3);
  box.write(std::string(ORV_fileManip::kDataDir) + name, parts[0]);
  box.write(std::string(ORV_fileManip::kRamDiskDir) + name, parts[1]);
  box.write(ORV_fileManip::kJournalPath, parts[2]);
  const masscurve::Curve curve = masscurve::readCurve(1, now, 48);
  int points = 0;
  for (const masscurve::Column& column : curve.columns) {
    if (column.points == 0) continue;
    points += column.points;
    fuzz::require(meansfile::plausibleMassKg(column.minKg) && meansfile::plausibleMassKg(column.maxKg),
                  "a column holds masses only");
    fuzz::require(column.minKg <= column.meanKg + 0.01f && column.meanKg <= column.maxKg + 0.01f,
                  "a column's mean lies between its least and its most");
  }
  fuzz::require(points == curve.points, "the range's points are its columns'");
  if (curve.hasLast) fuzz::require(meansfile::plausibleMassKg(curve.lastMassKg), "the last mass is a mass");
  fuzz::require(!curve.rateKnown, "one day gives no rate");
  return 0;
}
