// The record of a stretch of unknown mass on the flash, then after a NUL byte its copy on the
// RAM disk: parsed as the start reads each, read as the start reads both (the later copy, the
// flash brought up to it, a damaged pair owing every code its end), then written and read back.
// An input starting with byte 1 is built into the writer's lines for the flash: a head line
// whose generation and flags lie at and past their bounds, then each further three bytes a
// line of a word, a code and a cause drawn from those the form knows and their neighbours
// (the cause byte's high bit: the line due; its next bit: the line owing the stretch's file;
// both, the two words, which no writer writes), so that every kind with every code and cause is
// one mutation away, or owed ends up to the bound on the count of alarms and one past it; it
// is taken exactly when every line belongs, and yields its generation and its lines.
#include <algorithm>
#include <string>
#include <vector>

#include "ORV_MassUnknownStretch.h"
#include "fuzz_input.h"

namespace {

const int kCodes[] = {106, 109, 112, 124};
// The code each cause of an unknown mass raises (cause 1 to 7; 0 names none).
const int kCodeOfCause[] = {0, 112, 124, 109, 106, 109, 106, 109};
constexpr int kCauses = sizeof kCodeOfCause / sizeof kCodeOfCause[0];

// The generations the head line may carry past the plain numbers of one byte: the bounds
// of 32 bits and of 10 digits and one past them, leading zeros, signs and no number at all.
struct Generation {
  const char* text;
  bool sound;
};
const Generation kGenerations[16] = {
    {"4294967294", true}, {"4294967295", true},  {"4294967296", false}, {"4294967297", false},
    {"9999999999", false}, {"10000000000", false}, {"999999999", true},  {"1000000000", true},
    {"0", true},          {"00", false},         {"01", false},         {"-1", false},
    {"+1", false},        {"", false},           {"1 ", false},         {"1a", false}};

// The lines the writer's form is made of, from the input's bytes, and what a reader of the
// form takes of them: a head line of a generation of 32 bits and flags 0 or 1, every line of
// a word, a code and a cause that belong together, no card's alarm twice nor a cause of the
// pass's, and no more lines than the bound.
struct Built {
  std::string text;
  bool sound = true;
  uint32_t generation = 0;
  std::vector<StretchAlarm> alarms;
};
Built builtRecord(const uint8_t* data, size_t size) {
  static const char* const kWords[] = {"pass", "weight", "liquid", "lost", "lost-v1", "owed", "PASS"};
  static const char* const kCodeTexts[] = {"106", "109", "112", "124", "110", "0109"};
  using Who = StretchAlarm::Who;
  static const Who kWhoOfWord[] = {Who::Pass,       Who::CardWeight, Who::CardLiquid,
                                   Who::CardLost,   Who::CardLostV1, Who::Owed};
  Built b;
  // the generation: a byte below 0xf0 as it is, the others one of kGenerations
  const unsigned g = size > 0 ? data[0] : 0;
  const unsigned file = size > 1 ? data[1] % 3 : 0, relays = size > 2 ? data[2] % 3 : 0;
  const Generation generation = g < 0xf0 ? Generation{nullptr, true} : kGenerations[g & 15];
  b.text = "stretch " + (generation.text ? std::string(generation.text) : std::to_string(g)) + " " +
           std::to_string(file) + " " + std::to_string(relays) + "\n";
  b.sound = generation.sound && file < 2 && relays < 2;
  if (generation.sound)
    b.generation = generation.text ? static_cast<uint32_t>(std::stoull(generation.text)) : g;
  for (size_t at = 3; at + 2 < size; at += 3) {
    const int word = data[at] % 8, code = data[at + 1] % 6, cause = (data[at + 2] & 0x3f) % 9;
    const bool due = (data[at + 2] & 0x80) != 0, fileOwed = (data[at + 2] & 0x40) != 0;
    if (word == 7) {
      // owed ends until the record holds the bound on alarms less one, the bound or one more
      while (b.alarms.size() < MassUnknownStretch::kMaxAlarms - 1 + data[at + 1] % 3) {
        b.text += "owed 109 0\n";
        b.alarms.push_back({Who::Owed, 109, MassUnknownCause::None, false});
      }
      continue;
    }
    b.text += std::string(kWords[word]) + " " + kCodeTexts[code] + " " + std::to_string(cause) +
              (due ? " due" : "") + (fileOwed ? " file" : "") + "\n";
    if (word == 6 || code >= 4 || cause >= kCauses || (due && fileOwed)) {
      b.sound = false;
      continue;
    }
    const int number = kCodes[code];
    const Who who = kWhoOfWord[word];
    bool belongs = false;
    switch (who) {
      case Who::Pass: belongs = cause != 0 && kCodeOfCause[cause] == number; break;
      case Who::CardWeight: belongs = number == 109 && cause == 3; break;
      case Who::CardLiquid: belongs = number == 106 && cause == 4; break;
      case Who::CardLost:
      case Who::CardLostV1: belongs = number == 112 && cause == 1; break;
      case Who::Owed:
        belongs = !due && !fileOwed && (cause == 0 || kCodeOfCause[cause] == number);
        break;
    }
    for (const StretchAlarm& a : b.alarms)
      if (who != Who::Owed && a.who == who &&
          (who != Who::Pass || static_cast<int>(a.cause) == cause))
        belongs = false;
    b.sound = b.sound && belongs;
    b.alarms.push_back({who, number, static_cast<MassUnknownCause>(cause), due, fileOwed});
  }
  b.sound = b.sound && b.alarms.size() <= MassUnknownStretch::kMaxAlarms;
  return b;
}

// What any record the reader takes holds, by the record's form.
void requireOfTheForm(const MassUnknownStretch& r) {
  fuzz::require(r.alarms.size() <= MassUnknownStretch::kMaxAlarms, "a bounded count of alarms");
  for (size_t i = 0; i < r.alarms.size(); ++i) {
    const StretchAlarm& a = r.alarms[i];
    fuzz::require(std::find(std::begin(kCodes), std::end(kCodes), a.code) != std::end(kCodes),
                  "a code of a stretch");
    const int cause = static_cast<int>(a.cause);
    const int causeCode = cause < kCauses ? kCodeOfCause[cause] : -1;
    if (a.who == StretchAlarm::Who::Owed) {
      fuzz::require(a.cause == MassUnknownCause::None || causeCode == a.code, "an owed end's cause");
      fuzz::require(!a.due && !a.fileOwed, "an owed end is never due nor owes a file");
      continue;
    }
    fuzz::require(!(a.due && a.fileOwed), "a raise due owes its file with its line");
    fuzz::require(causeCode == a.code, "the cause raises its code");
    for (size_t j = 0; j < i; ++j) {
      const StretchAlarm& b = r.alarms[j];
      fuzz::require(b.who != a.who || (a.who == StretchAlarm::Who::Pass && b.cause != a.cause),
                    "one of each of the card's alarms, one line a cause of the pass's");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  std::vector<std::string> copies = fuzz::parts(data, size, 2);
  const bool built = size > 0 && data[0] == 1;
  const Built b = built ? builtRecord(data + 1, size - 1) : Built();
  if (built) copies = {b.text, ""};

  // Each copy as the reader takes it: the writer's form reads back as written; the earlier
  // program's forms are what they are and nothing more.
  MassUnknownStretch parsed[2];
  bool taken[2] = {false, false};
  for (int k = 0; k < 2; ++k) {
    bool old = false;
    taken[k] = MassUnknownStretch::parse(copies[k], &parsed[k], &old);
    if (!taken[k]) {
      fuzz::require(parsed[k] == MassUnknownStretch(), "a text refused gives nothing");
      continue;
    }
    requireOfTheForm(parsed[k]);
    if (built && k == 0)
      fuzz::require(parsed[k].generation == b.generation && parsed[k].alarms == b.alarms,
                    "a built record yields its generation and its lines");
    if (!old) {
      fuzz::require(parsed[k].format() == copies[k], "the writer's form reads back as written");
    } else {
      fuzz::require(copies[k] == "1\n" || copies[k] == "1 " + std::to_string(parsed[k].alarms[0].code) +
                                                          " " + std::to_string(static_cast<int>(parsed[k].alarms[0].cause)) + "\n",
                    "the earlier program's forms only");
      fuzz::require(parsed[k].fileSent && parsed[k].generation == 0, "an earlier program's file went");
    }
  }

  if (built) fuzz::require(taken[0] == b.sound, "a built record is taken when its every line belongs");

  // Both copies at a start (an empty part: no such copy).
  const char* const paths[2] = {MassUnknownStretch::kPath, MassUnknownStretch::kRamPath};
  for (int k = 0; k < 2; ++k) {
    if (copies[k].empty()) box.remove(paths[k]);
    else box.write(paths[k], copies[k]);
  }
  MassUnknownStretch r;
  const MassUnknownStretch::Found found = r.read();
  const bool present = !copies[0].empty() || !copies[1].empty();
  if (taken[0] || taken[1]) {
    fuzz::require(found == MassUnknownStretch::Found::Record, "a copy that reads is taken");
    const int later = !taken[1] || (taken[0] && parsed[0].generation >= parsed[1].generation) ? 0 : 1;
    MassUnknownStretch expected = parsed[later];
    fuzz::require(r.alarms == expected.alarms && r.fileSent == expected.fileSent,
                  "the later copy that reads counts");
  } else if (present) {
    fuzz::require(found == MassUnknownStretch::Found::Damaged, "copies that do not read are damage");
    fuzz::require(!r.fileSent && r.alarms.size() == 4, "a damaged record owes every code its end");
    for (const StretchAlarm& a : r.alarms)
      fuzz::require(a.who == StretchAlarm::Who::Owed, "owed ends only");
  } else {
    fuzz::require(found == MassUnknownStretch::Found::Nothing && r.empty(), "no copy, nothing");
  }

  // What the start took is on the flash, or nothing stands: a start after a reboot (the RAM
  // disk emptied) finds the same.
  MassUnknownStretch flashOnly;
  box.remove(MassUnknownStretch::kRamPath);
  flashOnly.read();
  fuzz::require(flashOnly.alarms == r.alarms &&
                    (flashOnly.fileSent == r.fileSent || (r.alarms.empty() && !box.exists(MassUnknownStretch::kPath))),
                "the flash keeps what the start took");

  // Written and read back.
  fuzz::require(r.write(), "written");
  MassUnknownStretch again;
  again.read();
  fuzz::require(again.alarms == r.alarms && again.fileSent == r.fileSent, "the record written reads the same");
  return 0;
}
