#include "ORV_MeansFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "orvPlatform.h"
#include "orv_utils.h"

namespace meansfile {

const char* const kPath = "/home/ORV/moy.msr";

namespace {
std::vector<std::string> nonEmptyPieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t hit = text.find(separator, pos);
    if (hit == std::string::npos) hit = text.size();
    if (hit > pos) pieces.push_back(text.substr(pos, hit - pos));
    pos = hit + 1;
  }
  return pieces;
}

// The whole piece is the number: "1x72.96" is no mass of 1 kg.
bool finiteNumber(const std::string& piece, double* value) {
  char* end = nullptr;
  *value = std::strtod(piece.c_str(), &end);
  return end != piece.c_str() && end == piece.c_str() + piece.size() && std::isfinite(*value);
}

bool plausibleRecordCount(double count) { return count >= 0.0 && count <= kMaxRecordsPerLine; }
}  // namespace

bool plausibleMassKg(double mass) {
  return mass >= 0.0 && mass <= kMaxMassKg && mass != kInvalidMassKg;
}

bool weighedMassKg(double mass) { return plausibleMassKg(mass) && mass != 0.0; }

bool parseLine(std::string text, Line* out) {
  if (!text.empty() && text.back() == '\r') text.pop_back();
  char separator;
  if (text.find(';') != std::string::npos) {
    separator = ';';
  } else if (text.find('\t') != std::string::npos) {
    separator = '\t';
  } else {
    return false;
  }
  std::vector<std::string> pieces = nonEmptyPieces(text, separator);
  if (static_cast<int>(pieces.size()) < kMinFields) return false;
  double count = 0.0;
  double mass = 0.0;
  if (!finiteNumber(pieces[2], &count) || !finiteNumber(pieces[3], &mass)) return false;
  // Older software wrote 0.00 for an hour without a valid weight: such an hour weighs
  // nothing either (an empty receiver is the low-level alarm's, on the live mass).
  const bool weighs = plausibleRecordCount(count) && weighedMassKg(mass);
  Line line;
  line.n_enr = weighs ? static_cast<float>(count) : 0.0f;
  line.massKg = weighs ? static_cast<float>(mass) : 0.0f;
  line.marker = static_cast<int>(std::strtol(pieces[12].c_str(), nullptr, 10));
  *out = line;
  return true;
}

bool readAll(std::vector<Line>* lines) {
  std::ifstream in(orv::devicePath(kPath), std::ios::binary);
  if (!in) return false;
  lines->clear();
  Line line;
  for (std::string text; std::getline(in, text);) {
    if (parseLine(text, &line)) lines->push_back(line);
  }
  return true;
}

bool scan(std::vector<Line>* lines, int* n, int* indice_un, int* indice_zero) {
  if (!readAll(lines)) return false;
  for (const Line& line : *lines) {
    ++*n;
    if (line.marker == 1) {
      *indice_un = *n;
    } else {
      *indice_zero = *n;
    }
  }
  std::printf("longeur du fichier = %d, indice_un = %d, indice_zero = %d \n", *n, *indice_un,
              *indice_zero);
  return true;
}

Sums sumsOf(const Line* lines, int from, int to) {
  Sums s;
  for (int i = from < 0 ? 0 : from; i < to; ++i) {
    s.enr += lines[i].n_enr;
    s.poids += static_cast<double>(lines[i].n_enr) * lines[i].massKg;
  }
  return s;
}

double medianMassKg(const Line* lines, int from, int to) {
  std::vector<float> masses;
  for (int i = from < 0 ? 0 : from; i < to; ++i)
    if (lines[i].n_enr > 0.0f) masses.push_back(lines[i].massKg);
  if (masses.empty()) return 0.0;
  const size_t half = masses.size() / 2;
  std::nth_element(masses.begin(), masses.begin() + half, masses.end());
  const double upper = masses[half];
  if (masses.size() % 2 == 1) return upper;
  const double lower = *std::max_element(masses.begin(), masses.begin() + half);
  return (lower + upper) / 2.0;
}

int leaveOutAbove(Line* lines, int from, int to, double boundKg) {
  int leftOut = 0;
  for (int i = from < 0 ? 0 : from; i < to; ++i) {
    if (lines[i].n_enr > 0.0f && lines[i].massKg > boundKg) {
      lines[i].n_enr = 0.0f;
      lines[i].massKg = 0.0f;
      ++leftOut;
    }
  }
  return leftOut;
}

bool appendLine(const std::string& line) {
  std::string left;
  if (orvFileAppend(kPath, line + "\n", true, &left)) {
    if (orvFileSync(kPath) != 1)
      std::printf("WriteMoyenne: ligne ecrite, synchronisation de moy.msr en echec\n");
    return true;
  }
  if (left.empty()) return false;
  // The cut line could not be taken back: the part that stays is counted by the analyses
  // when it reads as a means line.
  Line ignored;
  return parseLine(left, &ignored);
}

}  // namespace meansfile
