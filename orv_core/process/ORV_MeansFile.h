// The hourly means file "/home/ORV/moy.msr" as learning, the leak analyses and the curves
// read it, and its append. One reader (readHours) serves them all, so that a truncated or
// foreign line neither blocks the analyses nor shifts their window, and an hour written
// twice is the same line for each of them, whatever the distance between its lines.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "ORV_ProcThread.h"

namespace meansfile {

using Line = ORV_ProcThread::MeansLine;

extern const char* const kPath;
// Fields a line needs to be a means line (the learning marker is field 13).
constexpr int kMinFields = 15;

// The mean mass of an hour whose records had no valid mass (the invalid value of the
// measurement record): its line weighs nothing in learning and the analyses.
constexpr float kInvalidMassKg = 999.0f;
// Above any charge a commercial plant's receivers hold (100 t of liquid refrigerant): a
// larger mean mass is a damaged value, never a reading. The analyses bound the mean masses
// of a plant more closely (see leaveOutAbove).
constexpr double kMaxMassKg = 100000.0;
// One record a second for a whole day: more records in one line (sums carried over from
// hours that could not be written) are a damaged count.
constexpr double kMaxRecordsPerLine = 86400.0;

// A refrigerant mass (kg) that may enter a mean: finite, 0 to kMaxMassKg, and not the
// invalid value 999.
bool plausibleMassKg(double mass);
// A mass (kg) that stands for a weighing: plausible and not the 0.00 that older software
// wrote for an hour or a line without a valid weight.
bool weighedMassKg(double mass);

// A mass field as the writers write it, "%.2f" (an hourly mean, a day file's mass): digits
// without a leading 0, one point, two decimals, an optional minus sign, nothing else, and
// a plausible mass (0.00 included). "0x41", "9.6e1", "+96", " 95.5", "96." or "100.e1" (a
// flipped bit) are no mass, though a C converter reads a number in each.
bool readMassKg(const char* text, size_t size, double* massKg);
inline bool readMassKg(const std::string& text, double* massKg) {
  return readMassKg(text.data(), text.size(), massKg);
}

// The masses the plant can hold, as the analyses bound an hourly mean: what its receivers
// hold full of the densest liquid (`fullKg`, 0 for a geometry without volume, which bounds
// nothing), or twice what the plant has shown that it holds (its reference, or the median
// of its masses, which a damaged value cannot lift) when its receivers are configured
// smaller. A larger mass is a damaged value; without a bound, kMaxMassKg.
double plantBoundKg(double fullKg, double referenceKg, double medianKg);

// A means line's fields 1 to 4 and 13 as written: the record count ("%d") and the mean mass
// ("%.2f") each known only in its writer's form and plausible.
struct Fields {
  bool recordsKnown = false;
  double records = 0.0;
  bool massKnown = false;
  double massKg = 0.0;
  int marker = 0;
  // Fields 1 and 2, when they are a date "dd/mm/yyyy" of the calendar and an hour "hh" (00 to
  // 23): the hour the line closes, 00 with the date of its eve.
  bool stamped = false;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
};

// Whether day/month/year is a date of the calendar (years 1970 to 9999).
bool calendarDate(int year, int month, int day);

// The filter: a line split at ";" (or, without any, at tabs; empty pieces dropped) with at
// least kMinFields pieces and fields 3 and 4 that are each one finite number as a whole
// is a means line, and `out` gets its fields.
bool readLine(std::string text, Fields* out);
// A means line as learning and the analyses weigh it: one whose count or mean mass is not
// known, or whose mean mass is exactly 0 (an hour without a valid weight in older files),
// keeps its place among the hours but stands on no record: its n_enr is 0.
bool parseLine(std::string text, Line* out);
// A means line as the one reader gives it: its fields, and its weight as learning and the
// analyses take it (parseLine). `shiftHours` places a line of an earlier stretch of a clock
// that started anew (see readHours) before the lines after it: the curves draw it that many
// hours before its stamp; 0 for every line of the newest stretch.
struct Hour {
  Fields fields;
  Line line;
  int shiftHours = 0;
};
// Every means line of the file, oldest first (read as a LineFile), one line for each
// stamped hour, for every reader: when an hour is stamped twice (the clock was set back,
// by minutes or by days) the later line stands alone, in its own place; the file is
// appended in the real order of time, so the later line is the later measurement. One
// exception keeps real days apart: a clock that goes back over every hour it has stamped
// since it last started anew (a hardware clock that lost its time and starts at the same
// date after each night's restart, no network time) starts a new stretch, whose hours take
// none of the earlier stretches' places. False when the file cannot be opened or is no
// regular file.
bool readHours(std::vector<Hour>* hours);
// The lines of readHours as learning and the analyses weigh them.
bool readAll(std::vector<Line>* lines);
// The scan: reads every means line and continues the counts from the values they hold
// (n counts the lines, indice_un and indice_zero take the number of the last learning and
// the last watch line), then prints them. False, counts untouched, when the file cannot be
// opened.
bool scan(std::vector<Line>* lines, int* n, int* indice_un, int* indice_zero);

// Sums of lines [from, to): Σ n_enr and Σ(n_enr × mass).
struct Sums {
  double enr = 0.0;
  double poids = 0.0;
  // Weighted mean mass; 0 when no record was counted.
  double mean() const { return enr > 0.0 ? poids / enr : 0.0; }
};
Sums sumsOf(const Line* lines, int from, int to);

// Median of the mean masses of lines [from, to) that stand on records; 0 when none does.
// One damaged line cannot move it, as it moves a mean or a maximum.
double medianMassKg(const Line* lines, int from, int to);
// Lines [from, to) whose mean mass is above `boundKg` keep their place among the hours but
// stand on no record any more (n_enr 0). Returns how many were left out.
int leaveOutAbove(Line* lines, int from, int to, double boundKg);

// The deadlines (xx:59:30, local time) that the file's last line may close, earlier first:
// hour "hh" of date d ends at d (hh-1):59:30, "00" at 23:59:30 of d. Two for the hour that
// the autumn's change repeats (summer time, then winter time), none when the last line is
// no stamped means line or the file cannot be read.
std::vector<time_t> lastLineDeadlines();
// The later of lastLineDeadlines(); 0 for none.
time_t lastLineDeadline();
// The file's size in bytes, 0 when it cannot be read: it grows with every line appended,
// whole or cut short.
int64_t sizeBytes();

// Appends `line` and "\n" (orvFileAppend) and syncs the file to flash. When a power cut
// left the file's last line unfinished, the new line starts on a line of its own. True
// when the whole line is in the file, also when only its sync failed. A line is in the
// file whole or not at all: a part of the line is cut off again, so that its records are
// neither counted twice (by this line and the next) nor lost; a part that cannot be cut
// off counts as written when it reads as a means line.
bool appendLine(const std::string& line);

}  // namespace meansfile
