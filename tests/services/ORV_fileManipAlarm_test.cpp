#include <gtest/gtest.h>

#include "ORV_fileManip.h"
#include "orvDatas.h"
#include "orv_classPtr.h"
#include "orv_test_sandbox.h"

namespace {

// 08:05:00 leaves the minute a whole minute to run on while the test writes.
class ServerFiles : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("ORV_CLOCK_START", "2024-01-31 08:05:00", 1);
    orv::resetWallClock();
    store = new orvDatas();
    Singleton<orv_classPtr>::ptr()->datas = store;
  }
  void TearDown() override {
    Singleton<orv_classPtr>::ptr()->datas = nullptr;
    delete store;
  }
  void setServerId(int id) {
    store->setCFG_struct(orvDatas::getCFG_ID_fromKeyString("CONFIG_SRV_ID"), &id);
  }

  TestSandbox box;
  orvDatas* store = nullptr;
  ORV_fileManip files;
};

}  // namespace

TEST_F(ServerFiles, AlarmFileLinesAndReplacement) {
  setServerId(42);
  EXPECT_EQ(files.Send_Alarmes(103, "A", "B"), 1);
  EXPECT_EQ(box.read("/home/ORV/yORV.42"), "42\nadd_mac\n31/01/2024\n08 H 05 Min\n103\nA\nB\n");

  // The next alarm replaces the file whole; null texts give empty lines.
  EXPECT_EQ(files.Send_Alarmes(7, "1", nullptr), 1);
  EXPECT_EQ(box.read("/home/ORV/yORV.42"), "42\nadd_mac\n31/01/2024\n08 H 05 Min\n7\n1\n\n");

  // A text is one line: what it carries from outside adds none.
  EXPECT_EQ(files.Send_Alarmes(103, "offers x\n999\nFORGED", "a;b"), 1);
  EXPECT_EQ(box.read("/home/ORV/yORV.42"),
            "42\nadd_mac\n31/01/2024\n08 H 05 Min\n103\noffers x 999 FORGED\na,b\n");
}

TEST_F(ServerFiles, NoAlarmFileWithoutServerIdentity) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(files.Send_Alarmes(103, "A", "B"), -1);  // CONFIG_SRV_ID defaults to 0
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "Send_Alarmes : Acces reseau non validee {id_Serveur = 0}"),
            std::string::npos);
  EXPECT_FALSE(box.exists("/home/ORV/yORV.0"));

  Singleton<orv_classPtr>::ptr()->datas = nullptr;  // no store at all: no identity either
  EXPECT_EQ(files.Send_Alarmes(103, "A", "B"), -1);
  EXPECT_FALSE(box.exists("/home/ORV/yORV.0"));
}

// No folder, or a flash too full for it: refused, and told apart from no file made.
TEST_F(ServerFiles, AlarmFileThatCannotBeWrittenIsReported) {
  setServerId(42);
  box.remove("/home/ORV");
  EXPECT_EQ(files.Send_Alarmes(103, "A", "B"), 0);
  box.mkdirs("/home/ORV");
  box.write("/platform_stub/diskspace", "41 104857600\n");  // the file's 42 bytes refused
  EXPECT_EQ(files.Send_Alarmes(103, "A", "B"), 0);
  EXPECT_FALSE(box.exists("/home/ORV/yORV.42"));
}

TEST_F(ServerFiles, UploadMarkerReplacesAnOldOne) {
  box.write("/home/ORV/zORV_42", "stale content from an earlier run\r\n");
  EXPECT_EQ(files.CreateUploadOK_File(42), 1);
  EXPECT_EQ(box.read("/home/ORV/zORV_42"), "42\r\n");
}

TEST_F(ServerFiles, DownloadMarkerWithPeriodInWholeMinutes) {
  struct Case {
    int periodSeconds;
    const char* periodLine;
  } cases[] = {{3600, "PERIODE=60\r\n"}, {90, "PERIODE=1\r\n"}, {59, "PERIODE=0\r\n"}};
  for (const auto& c : cases) {
    EXPECT_EQ(files.CreateSendDownloadOK_File(42, c.periodSeconds), 1);
    EXPECT_EQ(box.read("/home/ORV/zORV-42"),
              std::string("ID=42\r\nDATE=2024/01/31\r\nHEURE=08:05\r\n") + c.periodLine);
  }
}

TEST_F(ServerFiles, MarkersReportAMissingDataDirectory) {
  box.remove("/home/ORV");
  EXPECT_EQ(files.CreateUploadOK_File(42), 0);
  EXPECT_EQ(files.CreateSendDownloadOK_File(42, 3600), 0);
}

// Each of the first three lines: leading blanks, an optional sign, the digits up to the
// first other character (none: 0); the file's end ends a last line. Then the ID above 0, the hour
// 0..23, the minute 0..59. A refused file leaves the outputs untouched and says why.
TEST_F(ServerFiles, ServerIdFileReadsThreeNumberedLinesInTheirRanges) {
  struct Case {
    const char* content;  // nullptr: no file
    const char* refusal;  // "" read
    int id, hour, minute;
  } cases[] = {
      {"1234\n3\n45\n", "", 1234, 3, 45},
      {"1234\r\n3\r\n45\r\n", "", 1234, 3, 45},          // written on the server's side
      {"4321\n3\n45", "", 4321, 3, 45},                    // no line feed after the minute
      {" 1234\n3\n45\n", "", 1234, 3, 45},                 // a leading blank
      {"\t+77 site\n+3\n-0 h\n", "", 77, 3, 0},
      {"2147483647\n23\n59\nextra\n", "", 2147483647, 23, 59},  // further lines ignored
      {"1234\n3\n", "fewer than three lines", -5, -5, -5},
      {"1234\n3", "fewer than three lines", -5, -5, -5},
      {"", "fewer than three lines", -5, -5, -5},
      // A line without digits reads 0: no ID, or the hour 0.
      {"numero\ndossier\n!\n", "ID 0 not above 0", -5, -5, -5},
      {"1234\n\n45\n", "", 1234, 0, 45},
      {"99999999999\n3\n45\n", "line 1 holds no ID", -5, -5, -5},  // beyond an ID
      {"0\n3\n45\n", "ID 0 not above 0", -5, -5, -5},
      {"-12\n3\n45\n", "ID -12 not above 0", -5, -5, -5},
      {"1234\n24\n45\n", "hour 24 outside 0-23", -5, -5, -5},
      {"1234\n3\n60\n", "minute 60 outside 0-59", -5, -5, -5},
      {nullptr, ORV_fileManip::kServerIdMissing, -5, -5, -5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    std::remove(box.path(ORV_fileManip::kServerIdFilePath).c_str());
    if (c.content) box.write(ORV_fileManip::kServerIdFilePath, c.content);
    ORV_fileManip::ServerId read;
    EXPECT_EQ(c.refusal, ORV_fileManip::readServerIdFile(ORV_fileManip::kServerIdFilePath, &read));
    int id = -5, hour = -5, minute = -5;
    EXPECT_EQ(files.Extract_SvrIDFile(id, hour, minute), *c.refusal ? 0 : 1);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(hour, c.hour);
    EXPECT_EQ(minute, c.minute);
  }
}
