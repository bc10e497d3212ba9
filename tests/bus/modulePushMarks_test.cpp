// The file of the pending module pushes ("/home/ORV/modules_pending.conf"): read leniently
// and within its bound, written back tidy, a mark that cannot be written journalled.
#include "modulePushMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/module_bench.h"

namespace {

const std::vector<std::string> kSections = {"Module_Mesure_V2", "Module_HPF", "Module_Energie_0",
                                            "Module_Energie_1", "Module_Energie_2"};

std::vector<std::string> markedSections() {
  std::vector<std::string> marked;
  for (const std::string& s : kSections)
    if (modulePushMarked(s)) marked.push_back(s);
  return marked;
}

}  // namespace

// What a hand, an editor or another tool may leave in the file: each module named counts
// once, a CR or blanks around a name change nothing, and a line that names no module section
// is no mark. A clear takes the mark away whatever the file held, and the file is left with
// the known names, once each.
TEST(ModulePushMarks, TheFileIsReadLenientlyAndLeftTidyByTheNextWrite) {
  const struct {
    const char* what;
    const char* text;
    std::vector<std::string> marked;
    const char* afterHpfCleared;
  } cases[] = {
      {"CRLF lines", "Module_HPF\r\nModule_Energie_1\r\n", {"Module_HPF", "Module_Energie_1"},
       "Module_Energie_1\n"},
      {"a name twice", "Module_HPF\nModule_Mesure_V2\nModule_HPF\n",
       {"Module_Mesure_V2", "Module_HPF"}, "Module_Mesure_V2\n"},
      {"unknown names and blank lines", "Module_Pompe\n\n  Module_HPF \nGeneral\nModule_Energie_7\n",
       {"Module_HPF"}, ""},
      {"no line end", "Module_Energie_2\nModule_HPF", {"Module_HPF", "Module_Energie_2"},
       "Module_Energie_2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    box.write(kModulePushMarksPath, c.text);
    EXPECT_EQ(markedSections(), c.marked);
    EXPECT_TRUE(keepModulePushMark("Module_HPF", [] { return 0; }));
    EXPECT_EQ(box.read(kModulePushMarksPath), c.afterHpfCleared);
    EXPECT_FALSE(modulePushMarked("Module_HPF"));
  }
}

// A file grown beyond any set of marks (a fault, a full copy gone wrong) is read only to its
// bound, with one journal line, and the next write leaves the marks it found there.
TEST(ModulePushMarks, AnOversizedFileIsReadOnlyToItsBound) {
  TestSandbox box;
  JournalRecorder journal;
  std::string text = "Module_Energie_0\n";
  text += std::string(kModulePushMarksMaxBytes, '#') + "\nModule_HPF\n";
  box.write(kModulePushMarksPath, text);
  EXPECT_EQ(markedSections(), std::vector<std::string>{"Module_Energie_0"});
  EXPECT_FALSE(modulePushMarked("Module_HPF")) << "beyond the bound";
  EXPECT_EQ(journal.lines(), std::vector<std::string>{
                                 "201;modules_pending.conf;fichier trop grand, tronque;AUTO"});
  EXPECT_TRUE(keepModulePushMark("Module_Energie_1", [] { return 1; }));
  EXPECT_EQ(box.read(kModulePushMarksPath), "Module_Energie_0\nModule_Energie_1\n");
  EXPECT_EQ(journal.lines().size(), 1u) << "told once";
}

// The line the bound cuts is no line: "Module_Energie_12" cut after 16 bytes is not the
// mark of ENERGIE 1.
TEST(ModulePushMarks, ANameCutByTheBoundIsNoMark) {
  TestSandbox box;
  JournalRecorder journal;
  const std::string name = "Module_Energie_12";
  std::string text = "Module_HPF\n";
  text += std::string(kModulePushMarksMaxBytes - 16 - text.size() - 1, '#') + "\n" + name + "\n";
  box.write(kModulePushMarksPath, text);
  EXPECT_EQ(markedSections(), std::vector<std::string>{"Module_HPF"});
  EXPECT_FALSE(modulePushMarked("Module_Energie_1"));
}

// A mark that the flash does not take (here a folder stands where the file goes) is
// reported to the caller and journalled; clearing one that is not there writes nothing.
TEST(ModulePushMarks, AMarkThatCannotBeWrittenIsJournalled) {
  TestSandbox box;
  JournalRecorder journal;
  box.mkdirs(kModulePushMarksPath);
  EXPECT_FALSE(keepModulePushMark("Module_HPF", [] { return 1; }));
  EXPECT_TRUE(keepModulePushMark("Module_Mesure_V2", [] { return 0; }));
  EXPECT_TRUE(keepModulePushMark("Module_Mesure_V2", [] { return -1; })) << "state unknown";
  EXPECT_EQ(journal.lines(),
            std::vector<std::string>{"201;HPF;reglages en attente non enregistres;AUTO"});
}
