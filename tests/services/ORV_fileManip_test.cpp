/*
 * Tests ORV_fileManip's journal, line purge, file write, line read and day-file methods, each
 * inside a fresh TestSandbox whose device paths (/home/ORV, /ramdisk) the tests write, read and
 * remove directly. startClockAt fixes the program clock, so time stamps and day-file names can be
 * checked against patterns. Every method under test is expected to return 1 on success and 0 on
 * failure. FileSizeLimit stands in for a full flash, and threads check that concurrent writes and
 * purges keep the journal's lines whole.
 */
#include "ORV_fileManip.h"

#include <gtest/gtest.h>

#include "orv_utils.h"
#include <sys/stat.h>

#include <functional>
#include <regex>
#include <thread>

#include "file_size_limit.h"
#include "orv_test_sandbox.h"

namespace {

// Starts the program clock at a local time; it runs on in real time from there.
void startClockAt(const char* localTime) {
  // The variable is set, with overwrite, before the reset so the reset takes the new start;
  // calling this again mid-test, as RecordLineAndMidnight does, moves the running clock.
  setenv("ORV_CLOCK_START", localTime, 1);
  orv::resetWallClock();
}

std::string numberedLines(int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

int fileMode(const TestSandbox& box, const std::string& devicePath) {
  struct stat st {};
  // Keeps the permission bits, with setuid, setgid and sticky, and gives -1 when stat fails, for
  // example on a missing file.
  return ::stat(box.path(devicePath).c_str(), &st) == 0 ? (st.st_mode & 07777) : -1;
}

}  // namespace

TEST(Journal, LineFormatOfEachEvent) {
  TestSandbox box;
  startClockAt("2024-01-31 08:05:09");
  ORV_fileManip files;
  // a, b and c go to write_logfile in that order; nullptr and "" both show as an empty field in
  // the expected tails.
  struct Case {
    _EEventType code;
    const char *a, *b, *c;
    const char* tail;  // the line after its time stamp
  } cases[] = {
      {E_EVT_ORV_START, nullptr, nullptr, "V10.04.05", ";4;;;V10.04.05;"},
      {E_EVT_ACQ, "103", "", "AUTO", ";1;103;;AUTO;"},
      {122, "Nouvelle IP DHCP = ", "192.168.1.20", nullptr, ";122;Nouvelle IP DHCP = ;192.168.1.20;;"},
      // No text adds a field or a line: ";" becomes ",", a line end a blank.
      {E_EVT_ACTION_WRITE_CONFIG, "CONFIG_X", "a;b", "NET", ";5000;CONFIG_X;a,b;NET;"},
      {201, "HOSTKEY 10.8.0.1 unknown", "x\n14/12/2026;21:00:00;103;FORGED ALARM;;;\r", "REFUSED",
       ";201;HOSTKEY 10.8.0.1 unknown;x 14/12/2026,21:00:00,103,FORGED ALARM,,, ;REFUSED;"},
  };
  // The journal lines are read back in write order, so lines[i] is matched against cases[i].
  for (const auto& c : cases) EXPECT_EQ(files.write_logfile(c.code, c.a, c.b, c.c), 1);

  std::vector<std::string> lines;
  ASSERT_EQ(files.readFile_All(ORV_fileManip::kJournalPath, &lines), 1);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) {
    // The clock runs on while the test writes; the stamp is 08:05:09 or a few seconds on.
    EXPECT_TRUE(std::regex_match(lines[i], std::regex("31/01/2024;08:05:[01][0-9]" +
                                                      std::regex_replace(cases[i].tail,
                                                          std::regex("[.]"), "[.]"))))
        << lines[i];
  }
  // The last line too must end with a line end.
  EXPECT_EQ(box.read(ORV_fileManip::kJournalPath).back(), '\n');
}

TEST(Journal, ThreadsWritingAtOnceGiveWholeLines) {
  TestSandbox box;
  ORV_fileManip files;
  // 4 threads of 250 writes each give 1000 lines to find.
  const int kThreads = 4, kEach = 250;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([&files, t] {
      // Each thread's origin is 100 copies of its own letter, so two writes interleaved mid-line
      // would give a mixed or split line that the pattern below rejects.
      std::string origin(100, static_cast<char>('A' + t));
      for (int i = 0; i < kEach; ++i) files.write_logfile(5002, nullptr, nullptr, origin.c_str());
    });
  for (auto& w : writers) w.join();

  std::vector<std::string> lines;
  files.readFile_All(ORV_fileManip::kJournalPath, &lines);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEach));
  // Both null text fields show as empty fields between ";5002;" and the origin.
  std::regex whole("[0-9/]{10};[0-9:]{8};5002;;;(A{100}|B{100}|C{100}|D{100});");
  for (const auto& l : lines) ASSERT_TRUE(std::regex_match(l, whole)) << l;
}

TEST(Journal, MissingDataDirectoryIsReportedAsFailure) {
  TestSandbox box;
  // With the data directory gone the journal cannot be opened, and the write reports 0.
  box.remove("/home/ORV");
  ORV_fileManip files;
  EXPECT_EQ(files.write_logfile(E_EVT_ORV_START, nullptr, nullptr, "V10.04.05"), 0);
}

TEST(PurgeLines, KeepsTheNewestLinesPastTheLimit) {
  struct Case {
    int lines, maxLines, removeCount;
    int result, firstKept;  // firstKept 1: file unchanged
  } cases[] = {
      {6100, 6000, 1000, 1, 1101},  // start-up call on the journal: 5000 lines kept
      {6001, 6000, 1000, 1, 1002},
      {6000, 6000, 1000, 0, 1},     // at the limit: nothing done
      {17600, 17520, 2250, 1, 2331},  // hourly means file
  };
  for (const auto& c : cases) {
    TestSandbox box;
    box.write("/home/ORV/moy.msr", numberedLines(1, c.lines));
    ORV_fileManip files;
    EXPECT_EQ(files.purge_lines_file("/home/ORV/moy.msr", c.maxLines, c.removeCount), c.result);
    EXPECT_EQ(box.read("/home/ORV/moy.msr"), numberedLines(c.firstKept, c.lines)) << c.lines;
    // The purge must leave no file matching the name plus ".tmp" behind.
    EXPECT_TRUE(getDirFilesList("/home/ORV/moy.msr.tmp*").empty());  // no temporary left
  }
  TestSandbox box;
  ORV_fileManip files;
  // A missing file and an empty path both give 0.
  EXPECT_EQ(files.purge_lines_file("/home/ORV/none.log", 1, 0), 0);
  EXPECT_EQ(files.purge_lines_file("", 1, 0), 0);
}

TEST(PurgeLines, JournalTrimLosesNoEventWrittenMeanwhile) {
  TestSandbox box;
  box.write(ORV_fileManip::kJournalPath, numberedLines(1, 20000));
  ORV_fileManip files;
  const int kEvents = 300;
  // The writer runs while the purge rewrites a 20000-line journal, so events land during the trim.
  std::thread writer([&files] {
    for (int i = 0; i < kEvents; ++i)
      files.write_logfile(5003, std::to_string(i).c_str(), nullptr, "NET");
  });
  EXPECT_EQ(files.purge_lines_file(ORV_fileManip::kJournalPath, 6000, 1000), 1);
  writer.join();

  std::vector<std::string> lines;
  files.readFile_All(ORV_fileManip::kJournalPath, &lines);
  int events = 0;
  // Every one of the 300 events must survive the purge, whatever moment it was written.
  for (const auto& l : lines) events += l.find(";5003;") != std::string::npos;
  EXPECT_EQ(events, kEvents);
  // The purge keeps at most 5000 old lines, and the events come on top.
  EXPECT_LE(lines.size(), static_cast<size_t>(5000 + kEvents));
}

TEST(WriteToFile, ReplaceAppendAndMode) {
  TestSandbox box;
  ORV_fileManip files;
  const std::string p = "/home/ORV/script.sh";

  // With the fourth argument true a new file is created with mode 0774.
  EXPECT_EQ(files.writeToFile(p.c_str(), "one\n", false, true), 1);
  EXPECT_EQ(fileMode(box, p), 0774);
  ::chmod(box.path(p).c_str(), 0600);
  // Neither an append nor a rewrite with the fourth argument false resets a mode set from outside.
  EXPECT_EQ(files.writeToFile(p.c_str(), "two\n", true, true), 1);  // append keeps the mode
  EXPECT_EQ(fileMode(box, p), 0600);
  EXPECT_EQ(box.read(p), "one\ntwo\n");
  EXPECT_EQ(files.writeToFile(p.c_str(), "three\n", false, false), 1);  // a plain rewrite too
  EXPECT_EQ(fileMode(box, p), 0600);
  EXPECT_EQ(box.read(p), "three\n");
  EXPECT_TRUE(getDirFilesList(p + ".tmp*").empty());  // no temporary left

  // An empty path, a null path and a path in a missing directory each give 0.
  EXPECT_EQ(files.writeToFile("", "x", false, true), 0);
  EXPECT_EQ(files.writeToFile(nullptr, "x", true, false), 0);
  EXPECT_EQ(files.writeToFile("/home/NOWHERE/f", "x", false, false), 0);
  // The failed write must not create the missing directory.
  EXPECT_FALSE(box.exists("/home/NOWHERE"));
}

TEST(ReadLines, FirstLinesAndAllLines) {
  TestSandbox box;
  ORV_fileManip files;
  using V = std::vector<std::string>;
  box.write("/home/ORV/one.txt", "only\n");
  box.write("/home/ORV/crlf.txt", "a\r\nb");
  box.write("/home/ORV/empty.txt", "");

  V v{"kept"};
  // Lines are appended after what the vector holds; asking for 2 lines of a one-line file gives
  // "only" and then an empty line.
  EXPECT_EQ(files.readFile_LinesNum("/home/ORV/one.txt", 2, &v), 1);
  EXPECT_EQ(v, (V{"kept", "only", ""}));
  // A missing file gives 0 and leaves the vector as it was.
  EXPECT_EQ(files.readFile_LinesNum("/home/ORV/missing.txt", 2, &v), 0);
  EXPECT_EQ(v.size(), 3u);

  V all;
  EXPECT_EQ(files.readFile_All("/home/ORV/crlf.txt", &all), 1);
  // Lines split on "\n" only, so "\r" stays, and a last line without a line end still counts.
  EXPECT_EQ(all, (V{"a\r", "b"}));
  V none;
  // An empty file reads as success with no lines.
  EXPECT_EQ(files.readFile_All("/home/ORV/empty.txt", &none), 1);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(files.readFile_All("/home/ORV/missing.txt", &none), 0);
  EXPECT_EQ(files.readFile_All("", &none), 0);
  EXPECT_TRUE(none.empty());
}

TEST(DayFile, NameFollowsTheLocalDate) {
  struct Case {
    const char* localTime;
    const char* name;
  } cases[] = {
      {"2024-01-31 23:59:59", "ORV_2024_01_31.msr"},
      {"2024-02-01 00:00:30", "ORV_2024_02_01.msr"},
      {"2025-12-09 12:00:00", "ORV_2025_12_09.msr"},
  };
  for (const auto& c : cases) {
    struct tm tm {};
    strptime(c.localTime, "%Y-%m-%d %H:%M:%S", &tm);
    // -1 lets mktime work out daylight saving, so the time is taken as local time as written.
    tm.tm_isdst = -1;
    // The name comes from the local date alone: 23:59:59 still belongs to 31/01.
    EXPECT_EQ(ORV_fileManip::measureMsrFileNameAt(mktime(&tm)), c.name);
  }
}

TEST(DayFile, RecordLineAndMidnight) {
  TestSandbox box;
  startClockAt("2024-01-31 23:59:58");
  ORV_fileManip files;
  EXPECT_EQ(files.getMeasureMsrFileName(), "ORV_2024_01_31.msr");
  // A record is "YYYY-MM-DD HH:MM:SS;", a tab, the text, then a line end, in the RAM disk's file
  // of the day.
  ASSERT_EQ(files.write_mesurement_file("12.5;3.2;"), 1);
  EXPECT_TRUE(std::regex_match(box.read("/ramdisk/ORV_2024_01_31.msr"),
                               std::regex("2024-01-31 23:59:5[89];\t12[.]5;3[.]2;\n")));

  // Past midnight the name stays until the next record is written.
  startClockAt("2024-02-01 00:00:30");
  EXPECT_EQ(files.getMeasureMsrFileName(), "ORV_2024_01_31.msr");
  // This write, the first after midnight, switches to the new day's file.
  ASSERT_EQ(files.write_mesurement_file("1;"), 1);
  EXPECT_EQ(files.getMeasureMsrFileName(), "ORV_2024_02_01.msr");
  EXPECT_TRUE(box.exists("/ramdisk/ORV_2024_02_01.msr"));

  box.remove("/ramdisk");
  // With /ramdisk gone the write gives 0.
  EXPECT_EQ(files.write_mesurement_file("1;"), 0);
}

// A day whose RAM file went to flash (the night's move, then the clock set back into that
// day) goes on from its flash copy, which the next hourly copy replaces with the RAM file.
TEST(DayFile, ADayMovedToFlashGoesOnFromItsCopy) {
  TestSandbox box;
  startClockAt("2024-01-31 23:40:00");
  ORV_fileManip files;
  // Only the flash copy exists; its line is stamped later than the clock, and it must still come
  // first.
  box.write("/home/ORV/ORV_2024_01_31.msr", "2024-01-31 23:59:20;\t1;\n");
  ASSERT_EQ(files.write_mesurement_file("2;"), 1);
  EXPECT_TRUE(std::regex_match(box.read("/ramdisk/ORV_2024_01_31.msr"),
                               std::regex("2024-01-31 23:59:20;\t1;\n2024-01-31 23:40:0[01];\t2;\n")));
  // The flash copy itself is left untouched.
  EXPECT_EQ(box.read("/home/ORV/ORV_2024_01_31.msr"), "2024-01-31 23:59:20;\t1;\n");
}

// The flash fills during an append: the file keeps the whole lines it had, the failure is
// reported, and the next append, with room again, writes a whole line of its own. Before
// that, a line cut after 20 or 40 bytes stayed and the next one was glued onto it.
TEST(LineFiles, LineCutByAFullFlashIsTakenBack) {
  TestSandbox box;
  startClockAt("2026-03-05 10:59:02");
  ORV_fileManip files;
  const std::string dayFile = "/ramdisk/ORV_2026_03_05.msr";
  const std::string report = "/home/ORV/report.log";
  struct Case {
    const char* what;
    std::string path;
    std::string before;  // whole lines written earlier
    size_t room;         // bytes the file may still grow by
    std::function<int()> append;
    const char* appended;  // the line of a successful append
  } cases[] = {
      {"day file", dayFile, "2026-03-05 10:58:52;\t172.96;25.00;\n", 20,
       [&] { return files.write_mesurement_file("172.96;25.00;20.00;"); },
       "2026-03-05 10:59:[0-5][0-9];\t172[.]96;25[.]00;20[.]00;\n"},
      {"day file, longer room", dayFile, "2026-03-05 10:58:52;\t172.96;25.00;\n", 40,
       [&] { return files.write_mesurement_file("172.96;25.00;20.00;18.50;12.00;4.75;"); },
       "2026-03-05 10:59:[0-5][0-9];\t172[.]96;25[.]00;20[.]00;18[.]50;12[.]00;4[.]75;\n"},
      {"journal", ORV_fileManip::kJournalPath, "05/03/2026;10:58:52;4;;;V10.04.05;\n", 20,
       [&] { return files.write_logfile(LOG_ERROR, "0", "4", nullptr); },
       "05/03/2026;10:59:[0-5][0-9];201;0;4;;\n"},
      {"journal, longer room", ORV_fileManip::kJournalPath,
       "05/03/2026;10:58:52;4;;;V10.04.05;\n", 40,
       [&] { return files.write_logfile(E_EVT_ACTION_WRITE_CONFIG, "CONFIG_CYCLE_NBRE", "60", "NET"); },
       "05/03/2026;10:59:[0-5][0-9];5000;CONFIG_CYCLE_NBRE;60;NET;\n"},
      {"appended text", report, "first line\n", 5,
       [&] { return files.writeToFile(report.c_str(), "second line\n", true, false); },
       "second line\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.write(c.path, c.before);
    {
      // The limit is scoped to this block, so the failing append runs under it and the retry below
      // runs without it; each case's line is longer than its room.
      FileSizeLimit fullFlash(c.before.size() + c.room);
      EXPECT_EQ(c.append(), 0);
    }
    // After the failed append the file holds exactly its earlier whole lines.
    EXPECT_EQ(box.read(c.path), c.before);

    ASSERT_EQ(c.append(), 1);
    const std::string text = box.read(c.path);
    // The earlier lines stay unchanged as the new file's start.
    ASSERT_EQ(text.compare(0, c.before.size(), c.before), 0) << text;
    // What follows them must be exactly one whole appended line.
    EXPECT_TRUE(std::regex_match(text.substr(c.before.size()), std::regex(c.appended))) << text;
  }
}

// A line that a power cut left unfinished stays as it is; the next line starts on its own.
TEST(LineFiles, LineAfterAnUnfinishedOneStartsOnItsOwn) {
  TestSandbox box;
  startClockAt("2026-03-05 10:59:02");
  ORV_fileManip files;
  // Both files end mid-line without a line end.
  box.write("/ramdisk/ORV_2026_03_05.msr", "2026-03-05 10:58:52;\t172.96;25.0");
  box.write(ORV_fileManip::kJournalPath, "05/03/2026;10:58:52;4;;");
  // The unfinished line is kept as it is, closed with a line end, and the new record follows on a
  // line of its own.
  ASSERT_EQ(files.write_mesurement_file("1;"), 1);
  ASSERT_EQ(files.write_logfile(E_EVT_ORV_START, nullptr, nullptr, "V10.04.05"), 1);
  EXPECT_TRUE(std::regex_match(box.read("/ramdisk/ORV_2026_03_05.msr"),
                               std::regex("2026-03-05 10:58:52;\t172[.]96;25[.]0\n"
                                          "2026-03-05 10:59:[0-5][0-9];\t1;\n")));
  EXPECT_TRUE(std::regex_match(box.read(ORV_fileManip::kJournalPath),
                               std::regex("05/03/2026;10:58:52;4;;\n"
                                          "05/03/2026;10:59:[0-5][0-9];4;;;V10[.]04[.]05;\n")));
}
