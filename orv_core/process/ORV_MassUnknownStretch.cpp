// The record of a stretch of unknown mass: read whole or refused whole, replaced whole.
#include "ORV_MassUnknownStretch.h"

#include <cstdio>

#include "orvLineFile.h"
#include "orv_utils.h"

namespace {

const char* const kWhoWords[] = {"pass", "weight", "liquid", "lost", "lost-v1", "owed"};
constexpr int kWhoCount = sizeof kWhoWords / sizeof kWhoWords[0];
constexpr int kLastCause = static_cast<int>(MassUnknownCause::BeyondGauge);

// Whole decimal digits, at most `width` of them, as format() writes them: no leading zero.
bool readDigits(const std::string& word, size_t width, uint64_t* value) {
  if (word.empty() || word.size() > width || (word.size() > 1 && word[0] == '0')) return false;
  uint64_t v = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  *value = v;
  return true;
}

// The words of a line apart by one blank each, none empty.
bool wordsOf(const std::string& line, std::vector<std::string>* words) {
  words->clear();
  size_t from = 0;
  for (size_t blank; (blank = line.find(' ', from)) != std::string::npos; from = blank + 1) {
    if (blank == from) return false;
    words->push_back(line.substr(from, blank - from));
  }
  if (from == line.size()) return false;
  words->push_back(line.substr(from));
  return true;
}

bool isStretchCode(int code) {
  for (int c : MassUnknownStretch::kCodes)
    if (c == code) return true;
  return false;
}

// The code and cause each kind of alarm may carry.
bool belongs(StretchAlarm::Who who, int code, int cause) {
  const int causeCode = codeOfMassUnknownCause(static_cast<MassUnknownCause>(cause));
  switch (who) {
    case StretchAlarm::Who::Pass: return cause >= 1 && causeCode == code;
    case StretchAlarm::Who::CardWeight:
      return code == 109 && cause == static_cast<int>(MassUnknownCause::Weight);
    case StretchAlarm::Who::CardLiquid:
      return code == 106 && cause == static_cast<int>(MassUnknownCause::LiquidTemperature);
    case StretchAlarm::Who::CardLost:
    case StretchAlarm::Who::CardLostV1:
      return code == 112 && cause == static_cast<int>(MassUnknownCause::CardSilent);
    case StretchAlarm::Who::Owed: return isStretchCode(code) && (cause == 0 || causeCode == code);
  }
  return false;
}

bool parseAlarm(const std::string& line, StretchAlarm* a) {
  std::vector<std::string> words;
  uint64_t code = 0, cause = 0;
  if (!wordsOf(line, &words) || words.size() < 3 || words.size() > 4 ||
      !readDigits(words[1], 3, &code) || !readDigits(words[2], 1, &cause) || cause > kLastCause)
    return false;
  int who = 0;
  while (who < kWhoCount && words[0] != kWhoWords[who]) ++who;
  if (who == kWhoCount) return false;
  a->who = static_cast<StretchAlarm::Who>(who);
  a->code = static_cast<int>(code);
  a->cause = static_cast<MassUnknownCause>(cause);
  // An alarm raised but not yet said, or said without its file; an end owed is said at the
  // mass known, never raised.
  if (words.size() == 4) {
    a->due = words[3] == "due";
    a->fileOwed = words[3] == "file";
    if (!(a->due || a->fileOwed) || a->who == StretchAlarm::Who::Owed) return false;
  }
  return belongs(a->who, a->code, static_cast<int>(cause));
}

// The earlier program's forms: "1" (a file went) and "1 CODE CAUSE" (and the alarm that
// stands, the pass's or the card's, which it ended as the pass's).
bool parseOld(const std::string& text, MassUnknownStretch* out) {
  if (text == "1\n") {
    out->fileSent = true;
    for (int code : MassUnknownStretch::kCodes)
      out->alarms.push_back({StretchAlarm::Who::Owed, code, MassUnknownCause::None});
    return true;
  }
  std::vector<std::string> words;
  uint64_t code = 0, cause = 0;
  if (text.back() != '\n' || !wordsOf(text.substr(0, text.size() - 1), &words) ||
      words.size() != 3 || words[0] != "1" || !readDigits(words[1], 3, &code) ||
      !readDigits(words[2], 1, &cause) || cause > kLastCause ||
      !belongs(StretchAlarm::Who::Pass, static_cast<int>(code), static_cast<int>(cause)))
    return false;
  out->fileSent = true;
  out->relaysOn = code != 124;
  out->alarms.push_back(
      {StretchAlarm::Who::Pass, static_cast<int>(code), static_cast<MassUnknownCause>(cause)});
  return true;
}

}  // namespace

const int MassUnknownStretch::kCodes[4] = {106, 109, 112, 124};

int codeOfMassUnknownCause(MassUnknownCause cause) {
  switch (cause) {
    case MassUnknownCause::CardSilent: return 112;
    case MassUnknownCause::RunningUnknown: return 124;
    case MassUnknownCause::Weight:
    case MassUnknownCause::Receivers:
    case MassUnknownCause::BeyondGauge: return 109;
    case MassUnknownCause::LiquidTemperature:
    case MassUnknownCause::NoLiquid: return 106;
    default: return 0;
  }
}

bool MassUnknownStretch::parse(const std::string& text, MassUnknownStretch* out, bool* old) {
  *out = MassUnknownStretch();
  if (old) *old = false;
  if (text.empty() || text.back() != '\n') return false;  // emptied, or a torn last line
  MassUnknownStretch r;
  const bool earlier = text.compare(0, 8, "stretch ") != 0;
  if (old) *old = earlier;
  if (earlier ? !parseOld(text, &r) : !parseForm(text, &r)) return false;
  *out = r;
  return true;
}

bool MassUnknownStretch::parseForm(const std::string& text, MassUnknownStretch* out) {
  bool first = true;
  for (size_t from = 0, end; from < text.size(); from = end + 1) {
    end = text.find('\n', from);
    const std::string line = text.substr(from, end - from);
    if (first) {
      std::vector<std::string> words;
      uint64_t generation = 0;
      if (!wordsOf(line, &words) || words.size() != 4 || !readDigits(words[1], 10, &generation) ||
          generation > UINT32_MAX || (words[2] != "0" && words[2] != "1") ||
          (words[3] != "0" && words[3] != "1"))
        return false;
      out->generation = static_cast<uint32_t>(generation);
      out->fileSent = words[2] == "1";
      out->relaysOn = words[3] == "1";
      first = false;
      continue;
    }
    StretchAlarm a{};
    if (!parseAlarm(line, &a) || out->alarms.size() >= kMaxAlarms) return false;
    // One of each of the card's alarms, one line a cause of the pass's; owed ends add up.
    if (a.who != StretchAlarm::Who::Owed && out->has(a.who, a.cause)) return false;
    out->alarms.push_back(a);
  }
  return true;
}

std::string MassUnknownStretch::format() const {
  std::string text = "stretch " + std::to_string(generation) + (fileSent ? " 1" : " 0") +
                     (relaysOn ? " 1\n" : " 0\n");
  for (const StretchAlarm& a : alarms) {
    text += kWhoWords[static_cast<int>(a.who)];
    text += " " + std::to_string(a.code) + " " + std::to_string(static_cast<int>(a.cause)) +
            (a.due ? " due\n" : a.fileOwed ? " file\n" : "\n");
  }
  return text;
}

bool MassUnknownStretch::has(StretchAlarm::Who who, MassUnknownCause cause) const {
  const bool byCause = who == StretchAlarm::Who::Pass || who == StretchAlarm::Who::Owed;
  for (const StretchAlarm& a : alarms)
    if (a.who == who && (!byCause || a.cause == cause)) return true;
  return false;
}

void MassUnknownStretch::remove(StretchAlarm::Who who) {
  for (auto it = alarms.begin(); it != alarms.end(); ++it) {
    if (it->who == who) {
      alarms.erase(it);
      return;
    }
  }
}

bool MassUnknownStretch::said(StretchAlarm::Who who) const {
  for (const StretchAlarm& a : alarms)
    if (a.who == who) return a.said();
  return true;
}

void MassUnknownStretch::fileWent() {
  fileSent = true;
  for (StretchAlarm& a : alarms) a.fileOwed = false;
}

MassUnknownStretch::Found MassUnknownStretch::read() {
  MassUnknownStretch best;
  bool taken = false, damaged = false, flashTaken = false, flashThere = false;
  std::string ramText;
  for (const char* path : {kPath, kRamPath}) {
    std::string text;
    bool whole = false, present = false;
    const bool read = readBoundedText(path, kMaxBytes, &text, &whole, &present);
    if (!present) continue;
    if (path == kPath) flashThere = true;
    if (!read) {
      // A folder or a FIFO in its place is none of the program's: it would keep every later
      // record from being written.
      orvRemoveNonRegular(path);
      damaged = true;
      continue;
    }
    if (path == kRamPath) ramText = text;
    MassUnknownStretch copy;
    if (!whole || !parse(text, &copy)) {
      damaged = true;
      continue;
    }
    if (!taken || copy.generation > best.generation) {
      best = copy;
      flashTaken = path == kPath;
    }
    taken = true;
  }
  *this = taken ? best : MassUnknownStretch();
  if (!taken && damaged)
    for (int code : kCodes) alarms.push_back({StretchAlarm::Who::Owed, code, MassUnknownCause::None});
  // A flash that did not keep the last record (full, damaged, or its removal cut) is brought
  // up to it, so that a reboot, which empties the RAM disk, finds what stands; a RAM disk's
  // copy left behind the flash's (a cut between the two writes, a reboot) is brought up to it.
  if (flashThere ? !flashTaken : !empty()) write();
  else if (flashTaken && ramText != format()) orvFileReplace(kRamPath, format());
  return taken ? Found::Record : damaged ? Found::Damaged : Found::Nothing;
}

bool MassUnknownStretch::write() {
  // Within the form the reader takes: ends owed past the bound (a leak's acknowledgement
  // after another in one stretch) go, one of a repeated code and cause first, else the oldest.
  while (alarms.size() > kMaxAlarms) {
    auto drop = alarms.end();
    for (auto it = alarms.begin(); it != alarms.end() && drop == alarms.end(); ++it) {
      if (it->who != StretchAlarm::Who::Owed) continue;
      for (auto later = it + 1; later != alarms.end(); ++later)
        if (*later == *it) drop = it;
    }
    for (auto it = alarms.begin(); it != alarms.end() && drop == alarms.end(); ++it)
      if (it->who == StretchAlarm::Who::Owed) drop = it;
    alarms.erase(drop);
  }
  ++generation;
  // The relays stand for an alarm that stands; those of alarms ended wait for the
  // acknowledgement in this run only, as any alarm's.
  if (alarms.empty()) relaysOn = false;
  const std::string text = format();
  bool kept;
  if (empty()) {
    kept = orvFileDelete(kPath) == 1 || orvFileExist(kPath) == 0;
  } else {
    kept = orvFileReplace(kPath, text) == 1;
    if (!kept) std::printf("[ORV_ProcThread] %s non ecrit\n", kPath);
  }
  // The RAM disk's copy says "nothing" too: a later generation than a flash record that
  // could not be removed.
  orvFileReplace(kRamPath, text);
  flashKept_ = kept;
  return kept;
}
