// The alarms of a stretch of unknown refrigerant mass, kept as one record that every writer
// goes through: the pass's own alarm and the codes it went under, the card's flags of its
// weight and liquid temperature, the card's loss, the ends still owed, whether the stretch's
// alarm file went and whether its relays stand. Kept on the flash
// ("/home/ORV/mass_unknown_sent.txt", replaced whole at each change, removed once nothing
// stands) and on the RAM disk (a copy that a flash which cannot keep the record or a damaged
// record leaves), so that a restart of the program raises nothing a second time and owes
// every alarm of the stretch its end.
//
// The form, one line an item:
//   stretch GENERATION FILE RELAYS     FILE 1: the alarm file went; RELAYS 1: switched on
//   pass CODE CAUSE [due|file]         a cause the pass's alarm named, with its code
//   weight 109 3 | liquid 106 4 [...]  the card's flag of its weight, its liquid temperature
//   lost 112 1 | lost-v1 112 1 [...]   the V2 card's loss, the V1 card's
//   owed CODE CAUSE                    an end due at the first pass that knows the mass
// CAUSE is a MassUnknownCause (0 in an owed end: whatever the cause was). GENERATION counts
// the writes: of the two copies the later one is taken. "due" marks an alarm recorded before
// its journal line, relays and file went, and not yet recorded as said, or whose line the
// flash refused: each pass and start raise it again (a second line or file at worst, never
// none). "file" marks an alarm said whose alarm file, the stretch's, the flash refused: sent
// again at each pass, without a line, until one is written. An end is journalled before its
// alarm leaves the record (a second end line at worst, never none); an end the flash refused
// stays owed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Why the pass found the mass unknown past the card's tolerance: each cause has its own
// alarm text and its own end text.
enum class MassUnknownCause : uint8_t {
  None,
  CardSilent,         // 112: no reply renewed the card's values
  RunningUnknown,     // 124: the plant's running not measured, the mass between thresholds
  Weight,             // 109: no weight
  LiquidTemperature,  // 106: no liquid temperature
  Receivers,          // 109: receivers or column without volume
  NoLiquid,           // 106: no liquid at the liquid temperature
  BeyondGauge,        // 109: a weight beyond what a gauge weighs
};

// The alarm code each cause of an unknown mass is raised with (0 for None).
int codeOfMassUnknownCause(MassUnknownCause cause);

struct StretchAlarm {
  enum class Who : uint8_t { Pass, CardWeight, CardLiquid, CardLost, CardLostV1, Owed };
  Who who;
  int code;
  MassUnknownCause cause;
  bool due = false;       // raised, its line not yet written (never an owed end)
  bool fileOwed = false;  // said, the stretch's file not yet written (never due nor owed)
  // Its line and what file it owed written: its end may be said.
  bool said() const { return !due && !fileOwed; }
  bool operator==(const StretchAlarm& o) const {
    return who == o.who && code == o.code && cause == o.cause && due == o.due &&
           fileOwed == o.fileOwed;
  }
};

class MassUnknownStretch {
public:
  static constexpr const char* kPath = "/home/ORV/mass_unknown_sent.txt";
  static constexpr const char* kRamPath = "/ramdisk/mass_unknown_sent.txt";
  // The passes without a mass counted so far, up to the tolerance's end: on the RAM disk,
  // which a restart of the program keeps and a reboot empties (the count then starts
  // again), at no cost to the flash.
  static constexpr const char* kUnknownPassesPath = "/ramdisk/mass_unknown_passes.txt";
  // Far above any record the pass writes (a line an alarm, a few ends owed); a longer file
  // is no record.
  static constexpr size_t kMaxBytes = 1024;
  static constexpr size_t kMaxAlarms = 48;
  // The codes of a stretch, in the order an unreadable record owes their ends.
  static const int kCodes[4];

  enum class Found { Nothing, Record, Damaged };
  // The later readable copy of the two, the other brought up to it (the flash by a write,
  // the RAM disk's copy by the flash's text). Damaged: a copy is there but neither reads (an
  // emptied or torn record, garbage, a folder, which is removed): every code of a stretch
  // is owed an end, since which stood is not known; the file is taken as not sent.
  // The earlier program's forms read too: "1" (a file went, the alarm unnamed: as damaged,
  // but the file sent) and "1 CODE CAUSE" (the pass's alarm standing, its relays on).
  Found read();
  // Both copies replaced whole, the generation counted on; the flash's removed (and the RAM
  // disk's left holding nothing) once nothing stands and no file went. True once the flash
  // holds it.
  bool write();
  // Whether the flash holds the last record written or read (a full flash did not take it:
  // a reboot, which empties the RAM disk, would find an older one).
  bool flashKept() const { return flashKept_; }

  // The text's record; false for a text of any other form. `old` when it was an earlier
  // program's.
  static bool parse(const std::string& text, MassUnknownStretch* out, bool* old = nullptr);
  std::string format() const;

  bool empty() const { return !fileSent && alarms.empty(); }
  // Whether an alarm of that kind stands (of that cause, for the pass's and owed ones).
  bool has(StretchAlarm::Who who, MassUnknownCause cause = MassUnknownCause::None) const;
  // Takes out the first alarm of that kind.
  void remove(StretchAlarm::Who who);
  // Whether the alarm of that kind, if one stands, is said (StretchAlarm::said).
  bool said(StretchAlarm::Who who) const;
  // The stretch's alarm file written: none owed any more.
  void fileWent();
  bool operator==(const MassUnknownStretch& o) const {
    return generation == o.generation && fileSent == o.fileSent && relaysOn == o.relaysOn &&
           alarms == o.alarms;
  }

  uint32_t generation = 0;
  bool fileSent = false;
  bool relaysOn = false;
  std::vector<StretchAlarm> alarms;

private:
  static bool parseForm(const std::string& text, MassUnknownStretch* out);
  bool flashKept_ = true;
};
