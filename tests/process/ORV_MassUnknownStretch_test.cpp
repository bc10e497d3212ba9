// The record of a stretch of unknown mass: the forms its writers write (and the earlier
// program's), read whole or refused whole; the later of its two copies; a damaged one owing
// every code its end; a flash that cannot keep it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ORV_MassUnknownStretch.h"
#include "orv_test_sandbox.h"

namespace {

using Who = StretchAlarm::Who;
using Cause = MassUnknownCause;

const std::vector<StretchAlarm> kEveryCodeOwed = {{Who::Owed, 106, Cause::None},
                                                 {Who::Owed, 109, Cause::None},
                                                 {Who::Owed, 112, Cause::None},
                                                 {Who::Owed, 124, Cause::None}};

MassUnknownStretch record(uint32_t generation, bool file, bool relays,
                          std::vector<StretchAlarm> alarms) {
  MassUnknownStretch r;
  r.generation = generation;
  r.fileSent = file;
  r.relaysOn = relays;
  r.alarms = std::move(alarms);
  return r;
}

}  // namespace

// What the reader takes: every form a writer writes (an alarm due, said without its file, or
// said), the earlier program's two, and no text that merely looks like one (a torn line, a
// blank too many, a code its cause does not raise, an alarm twice, an end owed that is due
// or owes a file, a generation beyond 32 bits or with a leading zero, more alarms than a
// stretch holds).
TEST(MassUnknownStretch, ReadsEveryFormItsWritersWroteAndNothingElse) {
  struct Case {
    std::string text;
    bool taken;
    MassUnknownStretch read;
  };
  std::string many = "stretch 1 0 0\n";
  for (size_t k = 0; k <= MassUnknownStretch::kMaxAlarms; ++k) many += "owed 109 0\n";
  const Case cases[] = {
      {"stretch 7 1 1\npass 109 3\npass 106 6\nweight 109 3\nliquid 106 4\nlost 112 1\n"
       "lost-v1 112 1\nowed 124 2\nowed 124 0\nowed 124 2\n",
       true,
       record(7, true, true,
              {{Who::Pass, 109, Cause::Weight}, {Who::Pass, 106, Cause::NoLiquid},
               {Who::CardWeight, 109, Cause::Weight}, {Who::CardLiquid, 106, Cause::LiquidTemperature},
               {Who::CardLost, 112, Cause::CardSilent}, {Who::CardLostV1, 112, Cause::CardSilent},
               {Who::Owed, 124, Cause::RunningUnknown}, {Who::Owed, 124, Cause::None},
               {Who::Owed, 124, Cause::RunningUnknown}})},
      {"stretch 4294967295 0 0\n", true, record(4294967295u, false, false, {})},
      {"stretch 2 0 1\npass 109 3\npass 109 5\n", true,
       record(2, false, true, {{Who::Pass, 109, Cause::Weight}, {Who::Pass, 109, Cause::Receivers}})},
      // Raises recorded before they were said.
      {"stretch 3 0 0\npass 106 6 due\nweight 109 3\nlost 112 1 due\n", true,
       record(3, false, false,
              {{Who::Pass, 106, Cause::NoLiquid, true}, {Who::CardWeight, 109, Cause::Weight},
               {Who::CardLost, 112, Cause::CardSilent, true}})},
      // Said, the stretch's file refused: owed alone.
      {"stretch 3 0 1\nlost 112 1 file\npass 109 3 due\n", true,
       record(3, false, true,
              {{Who::CardLost, 112, Cause::CardSilent, false, true},
               {Who::Pass, 109, Cause::Weight, true}})},
      // The earlier program's: the pass's alarm and its relays; a file that went, no alarm named.
      {"1 106 4\n", true, record(0, true, true, {{Who::Pass, 106, Cause::LiquidTemperature}})},
      {"1 124 2\n", true, record(0, true, false, {{Who::Pass, 124, Cause::RunningUnknown}})},
      {"1\n", true, record(0, true, false, kEveryCodeOwed)},
      {"", false, {}},
      {"stretch 2 0 1\n pass 109 3\n", false, {}},
      {"stretch 2 0 1\npass 109 3", false, {}},
      {"stretch 2 0 1\npass  109 3\n", false, {}},
      {"stretch 2 0 1\r\npass 109 3\n", false, {}},
      {"stretch 2 0 2\n", false, {}},
      {"stretch 4294967296 0 0\n", false, {}},
      {"stretch 02 0 0\n", false, {}},
      {"stretch 2 0 1\n\n", false, {}},
      {"stretch 2 0 1\npass 112 4\n", false, {}},
      {"stretch 2 0 1\npass 109 0\n", false, {}},
      {"stretch 2 0 1\nweight 106 4\n", false, {}},
      {"stretch 2 0 1\nlost 112 3\n", false, {}},
      {"stretch 2 0 1\nowed 110 0\n", false, {}},
      {"stretch 2 0 1\nowed 106 3\n", false, {}},
      {"stretch 2 0 1\npass 109 3\npass 109 3\n", false, {}},
      {"stretch 2 0 1\nowed 109 0 due\n", false, {}},
      {"stretch 2 0 1\npass 109 3 due \n", false, {}},
      {"stretch 2 0 1\npass 109 3 due due\n", false, {}},
      {"stretch 2 0 1\npass 109 3 DUE\n", false, {}},
      {"stretch 2 0 1\nowed 109 0 file\n", false, {}},
      {"stretch 2 0 1\npass 109 3 file due\n", false, {}},
      {"stretch 2 0 1\npass 109 3 due file\n", false, {}},
      {"stretch 2 0 1\npass 109 3 files\n", false, {}},
      {"stretch 2 0 1\npass 109 3 0\n", false, {}},
      {"stretch 2 0 1\nweight 109 3 due\nweight 109 3\n", false, {}},
      {"stretch 2 0 1\nweight 109 3\nweight 109 3\n", false, {}},
      {"stretch 2 0 1\npass 109 8\n", false, {}},
      {"stretch 2 0 1\npass 0109 3\n", false, {}},
      {"stretch 2 0 1\nPASS 109 3\n", false, {}},
      {many, false, {}},
      {"1 112 4\n", false, {}},
      {"1 109 3", false, {}},
      {"1 109 3 \n", false, {}},
      {"0\n", false, {}},
      {"garbage\n", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MassUnknownStretch out;
    ASSERT_EQ(MassUnknownStretch::parse(c.text, &out), c.taken);
    if (!c.taken) continue;
    EXPECT_EQ(out, c.read);
    // What it holds is written in the one form, which reads back the same.
    MassUnknownStretch again;
    ASSERT_TRUE(MassUnknownStretch::parse(out.format(), &again));
    EXPECT_EQ(again, out);
    if (c.text.compare(0, 8, "stretch ") == 0) {
      EXPECT_EQ(out.format(), c.text);
    }
  }
}

// The two copies at a start: the later one readable counts, and the other is brought up to
// it (the flash by a write, the RAM disk's copy by the flash's); neither readable (the RAM
// disk's lost with a reboot) owes every code an end, the file not taken as sent, and the
// flash holds that from then on, a folder in its place removed.
TEST(MassUnknownStretch, TheLaterCopyCountsAndADamagedRecordOwesEveryCodeItsEnd) {
  const std::string weight = "stretch 5 1 1\nweight 109 3\n";
  const std::string later = "stretch 6 1 1\nweight 109 3\npass 106 4\n";
  struct Case {
    const char* what;
    const char* flash;  // nullptr: none; "folder"
    const char* ram;
    MassUnknownStretch::Found found;
    MassUnknownStretch read;  // the generation after the flash was brought up to it
    bool flashWritten;
  };
  const MassUnknownStretch owed = record(1, false, false, kEveryCodeOwed);
  const Case cases[] = {
      {"none", nullptr, nullptr, MassUnknownStretch::Found::Nothing, {}, false},
      {"the flash's alone", weight.c_str(), nullptr, MassUnknownStretch::Found::Record,
       record(5, true, true, {{Who::CardWeight, 109, Cause::Weight}}), false},
      {"both the same", weight.c_str(), weight.c_str(), MassUnknownStretch::Found::Record,
       record(5, true, true, {{Who::CardWeight, 109, Cause::Weight}}), false},
      {"the RAM disk's later", weight.c_str(), later.c_str(), MassUnknownStretch::Found::Record,
       record(7, true, true, {{Who::CardWeight, 109, Cause::Weight}, {Who::Pass, 106, Cause::LiquidTemperature}}),
       true},
      {"the RAM disk's alone (the flash full)", nullptr, later.c_str(),
       MassUnknownStretch::Found::Record,
       record(7, true, true, {{Who::CardWeight, 109, Cause::Weight}, {Who::Pass, 106, Cause::LiquidTemperature}}),
       true},
      {"the flash's later", later.c_str(), weight.c_str(), MassUnknownStretch::Found::Record,
       record(6, true, true, {{Who::CardWeight, 109, Cause::Weight}, {Who::Pass, 106, Cause::LiquidTemperature}}),
       false},
      {"the flash's damaged, the RAM disk's whole", "stretch 5 1 1\nweight 109", weight.c_str(),
       MassUnknownStretch::Found::Record, record(6, true, true, {{Who::CardWeight, 109, Cause::Weight}}), true},
      {"the flash's emptied, no RAM disk's", "", nullptr, MassUnknownStretch::Found::Damaged, owed, true},
      {"a folder, no RAM disk's", "folder", nullptr, MassUnknownStretch::Found::Damaged, owed, true},
      {"both damaged", "\x01\n", "stretch 9 1\n", MassUnknownStretch::Found::Damaged, owed, true},
      {"no flash's, the RAM disk's damaged", nullptr, "garbage\n", MassUnknownStretch::Found::Damaged,
       owed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    if (c.flash && std::string(c.flash) == "folder") box.mkdirs(std::string(MassUnknownStretch::kPath) + "/x");
    else if (c.flash) box.write(MassUnknownStretch::kPath, c.flash);
    if (c.ram) box.write(MassUnknownStretch::kRamPath, c.ram);
    MassUnknownStretch r;
    EXPECT_EQ(r.read(), c.found);
    EXPECT_EQ(r, c.read);
    MassUnknownStretch onFlash;
    const bool flashReads = MassUnknownStretch::parse(box.read(MassUnknownStretch::kPath), &onFlash);
    if (c.found != MassUnknownStretch::Found::Nothing) {
      EXPECT_EQ(box.read(MassUnknownStretch::kRamPath), c.read.format()) << "the copies differ";
    }
    if (c.flashWritten) {
      ASSERT_TRUE(flashReads);
      EXPECT_EQ(onFlash, c.read);
    } else if (c.flash) {
      EXPECT_EQ(box.read(MassUnknownStretch::kPath), c.flash);
    } else {
      EXPECT_FALSE(box.exists(MassUnknownStretch::kPath));
    }
  }
}

// A write replaces both copies whole, a generation on; nothing standing and no file sent
// leaves no record on the flash and a RAM disk's copy that says so, later than any. A flash
// that cannot keep it (full) says so, and so does a start that could not bring it up to the
// RAM disk's, which it takes.
TEST(MassUnknownStretch, AFlashThatCannotKeepTheRecordLeavesItOnTheRamDisk) {
  TestSandbox box;
  MassUnknownStretch r = record(3, true, true, {{Who::Pass, 109, Cause::Weight}});
  ASSERT_TRUE(r.write());
  EXPECT_EQ(box.read(MassUnknownStretch::kPath), "stretch 4 1 1\npass 109 3\n");
  EXPECT_EQ(box.read(MassUnknownStretch::kRamPath), "stretch 4 1 1\npass 109 3\n");

  box.write("/platform_stub/diskspace", "4 104857600\n");
  r.alarms.push_back({Who::CardLiquid, 106, Cause::LiquidTemperature});
  EXPECT_TRUE(r.flashKept());
  EXPECT_FALSE(r.write());
  EXPECT_FALSE(r.flashKept());
  EXPECT_EQ(box.read(MassUnknownStretch::kPath), "stretch 4 1 1\npass 109 3\n");
  MassUnknownStretch restarted;
  EXPECT_EQ(restarted.read(), MassUnknownStretch::Found::Record);
  EXPECT_EQ(restarted.alarms, r.alarms);
  EXPECT_FALSE(restarted.flashKept());
  box.remove("/platform_stub/diskspace");

  // Relays without an alarm standing are none to keep.
  restarted.alarms.clear();
  restarted.fileSent = false;
  ASSERT_TRUE(restarted.write());
  EXPECT_TRUE(restarted.flashKept());
  EXPECT_FALSE(box.exists(MassUnknownStretch::kPath));
  EXPECT_EQ(box.read(MassUnknownStretch::kRamPath), "stretch 7 0 0\n");
  MassUnknownStretch after;
  EXPECT_EQ(after.read(), MassUnknownStretch::Found::Record);
  EXPECT_TRUE(after.empty());
}

// Ends owed past the bound of the form (acknowledgements of a leak again and again in one
// stretch) are written within it, a repeated one given up first: what the writer writes,
// the reader takes.
TEST(MassUnknownStretch, EndsOwedPastTheBoundAreWrittenWithinTheForm) {
  TestSandbox box;
  MassUnknownStretch r = record(1, false, false, {{Who::Pass, 106, Cause::NoLiquid}});
  for (size_t k = 0; k < MassUnknownStretch::kMaxAlarms; ++k)
    r.alarms.push_back({Who::Owed, 109, k % 2 ? Cause::Weight : Cause::None});
  r.alarms.push_back({Who::Owed, 112, Cause::CardSilent});
  ASSERT_TRUE(r.write());
  MassUnknownStretch back;
  ASSERT_EQ(back.read(), MassUnknownStretch::Found::Record);
  ASSERT_EQ(back.alarms.size(), MassUnknownStretch::kMaxAlarms);
  EXPECT_EQ(back.alarms.front(), (StretchAlarm{Who::Pass, 106, Cause::NoLiquid}));
  EXPECT_EQ(back.alarms.back(), (StretchAlarm{Who::Owed, 112, Cause::CardSilent}));
}
