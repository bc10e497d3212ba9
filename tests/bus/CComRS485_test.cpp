#include "CComRS485.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "busFrame.h"
#include "eventually.h"
#include "joined_thread.h"
#include "orvPlatform.h"
#include "orv_test_sandbox.h"
#include "orvbus_sim.h"

namespace {

using Bytes = std::vector<unsigned char>;
const Bytes kIdentification = {0x01, 0x01, 0x00, 0x0C, 0x8C, 0xC1, 0x0C, 0x00};
// What the echo module sends back: the request without its trailing 0x00.
const Bytes kEcho(kIdentification.begin(), kIdentification.end() - 1);

uint32_t registerWord(const TestSandbox& box, int offset) {
  std::string block = box.read("/dev/mem");
  uint32_t v = 0;
  if (block.size() >= static_cast<size_t>(offset + 4)) std::memcpy(&v, block.data() + offset, 4);
  return v;
}

// The controller's link, noting the port H data register right after every switch of
// the line driver.
class RecordingLink : public CComRS485 {
public:
  explicit RecordingLink(const TestSandbox& box) : box_(box) {}
  std::vector<int> levels;
  std::vector<uint32_t> portHData;

protected:
  void driveLineDriver(int level) override {
    CComRS485::driveLineDriver(level);
    levels.push_back(level);
    portHData.push_back(registerWord(box_, 0x74));
  }

private:
  const TestSandbox& box_;
};

struct Exchange {
  int result;
  Bytes reply;
  long long ms;
};

Exchange exchange(CComRS485& link, const Bytes& request, unsigned expected, int speed = 9600,
                  unsigned short tries = 3) {
  std::vector<char> reply(expected + 1, 0);
  auto start = std::chrono::steady_clock::now();
  int n = link.sendWaitForRespAuto(speed, reinterpret_cast<const char*>(request.data()),
                                   request.size(), reply.data(), expected + 1, tries);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start).count();
  Bytes got(reply.begin(), reply.begin() + (n > 0 ? n : 0));
  return {n, got, ms};
}

// What each open descriptor of process `pid` ("self" for this one) leads to, by number.
std::map<std::string, std::string> descriptorsOf(const std::string& pid) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> out;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + pid + "/fd", error)) {
    const fs::path target = fs::read_symlink(entry.path(), error);
    out[entry.path().filename().string()] = error ? "?" : target.string();
  }
  return out;
}

// The name of the program that process `pid` runs ("" once it is gone).
std::string programName(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

// Programs a test leaves running in the background, killed by their pid when it ends.
struct BackgroundPrograms {
  ~BackgroundPrograms() {
    for (pid_t pid : pids) kill(pid, SIGKILL);
  }
  // Keeps the pid that `text` gives; false when it is none.
  bool keep(const std::string& text) {
    const long pid = std::strtol(text.c_str(), nullptr, 10);
    if (pid <= 1) return false;
    pids.push_back(static_cast<pid_t>(pid));
    return true;
  }
  std::vector<pid_t> pids;
};

}  // namespace

TEST(CComRS485, SilentModuleGetsThreeRequestsAndTheLineDriverOnlyWhileSending) {
  TestSandbox box;
  BusSimulator sim(box);
  ASSERT_TRUE(sim.ready());
  RecordingLink link(box);
  Exchange e = exchange(link, kIdentification, 11);

  EXPECT_EQ(e.result, 0);
  EXPECT_GE(e.ms, 3 * 1500);  // each attempt waits out the reply deadline
  EXPECT_EQ(sim.requestsSeen(kIdentification), 3);
  for (const auto& f : sim.frames()) {
    if (f.direction == "RX") {
      EXPECT_NE(f.text.find("line=9600 8N1 raw"), std::string::npos) << f.text;
    }
  }

  ASSERT_EQ(link.levels, (std::vector<int>{1, 0, 1, 0, 1, 0}));
  for (size_t i = 0; i < link.levels.size(); ++i)
    EXPECT_EQ((link.portHData[i] >> 7) & 1u, static_cast<uint32_t>(link.levels[i])) << i;
  EXPECT_EQ((registerWord(box, 0x70) >> 14) & 3u, 1u);  // PORTH7 configured as an output
  EXPECT_EQ((registerWord(box, 0x74) >> 7) & 1u, 0u);
  EXPECT_FALSE(link.GetComPortOpenStatus());
}

// A pass asked to leave the bus sends nothing more: asked before the exchange, it sends no
// request at all (the bus may be another user's by then), even to a module that would
// answer; asked during the exchange, it ends it after the try under way, so a silent
// module gets one request, not three. A check that stays false keeps every retry.
TEST(CComRS485, ALeaveAskedStopsTheExchangeAndItsRetries) {
  TestSandbox box;
  BusSimulator sim(box);
  ASSERT_TRUE(sim.ready());
  struct Case {
    const char* what;
    int leaveFromAsk;  // the check says true from this ask on (0 never)
    bool answering;
    int requests;
    int result;
  } cases[] = {
      {"asked before, silent module", 1, false, 0, -1},
      {"asked before, answering module", 1, true, 0, -1},
      {"asked after the first try", 2, false, 1, 0},
      {"a check that stays false", 0, false, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim.command(c.answering ? "module 1 echo" : "remove 1");
    int asked = 0;
    RecordingLink link(box);
    link.setLeaveCheck([&] { return ++asked >= c.leaveFromAsk && c.leaveFromAsk > 0; });
    const int before = sim.requestsSeen(kIdentification);
    Exchange e = exchange(link, kIdentification, static_cast<unsigned>(kEcho.size()));
    EXPECT_EQ(e.result, c.result);
    EXPECT_EQ(sim.requestsSeen(kIdentification) - before, c.requests);
    EXPECT_EQ(link.levels.size(), 2u * c.requests) << "the line driver is left alone";
    EXPECT_FALSE(link.GetComPortOpenStatus());
  }
}

TEST(CComRS485, ReplyTimingDecidesTheRetries) {
  TestSandbox box;
  BusSimulator sim(box, "module 1 echo\n");
  ASSERT_TRUE(sim.ready());
  struct Case {
    int delayMs;
    int requests;
    bool complete;
  } cases[] = {{5, 1, true}, {1000, 1, true}, {1600, 3, false}};
  int requestsBefore = 0;
  for (const Case& c : cases) {
    ASSERT_EQ(sim.command("set 1 delay " + std::to_string(c.delayMs)).rfind("ok", 0), 0u);
    CComRS485 link;
    Exchange e = exchange(link, kIdentification, kEcho.size());
    int requests = sim.requestsSeen(kIdentification) - requestsBefore;
    requestsBefore += requests;
    EXPECT_EQ(requests, c.requests) << "delay " << c.delayMs;
    if (c.complete) {
      EXPECT_EQ(e.result, static_cast<int>(kEcho.size())) << "delay " << c.delayMs;
      EXPECT_EQ(e.reply, kEcho) << "delay " << c.delayMs;
    } else {
      EXPECT_LT(e.result, static_cast<int>(kEcho.size())) << "delay " << c.delayMs;
    }
  }
}

TEST(CComRS485, FaultyRepliesAreCountedAndLeftToTheClientToJudge) {
  TestSandbox box;
  BusSimulator sim(box, "module 1 echo\n");
  ASSERT_TRUE(sim.ready());
  struct Case {
    const char* fault;
    int count;       // what the link returns
    int requests;
    int asHpfClient; // decodeBusReply, address checked
  } cases[] = {
      {"crc", 7, 1, -2},
      {"length", 7, 1, -2},
      {"address", 7, 1, -2},
      {"short", 6, 3, -4},
  };
  int requestsBefore = 0;
  for (const Case& c : cases) {
    ASSERT_EQ(sim.command(std::string("fault 1 ") + c.fault).rfind("ok", 0), 0u);
    CComRS485 link;
    Exchange e = exchange(link, kIdentification, kEcho.size());
    int requests = sim.requestsSeen(kIdentification) - requestsBefore;
    requestsBefore += requests;
    EXPECT_EQ(e.result, c.count) << c.fault;
    EXPECT_EQ(requests, c.requests) << c.fault;
    EXPECT_EQ(decodeBusReply(e.reply.data(), e.result, kEcho.size(), 1, nullptr), c.asHpfClient) << c.fault;
    sim.command("fault 1 none");
  }
}

TEST(CComRS485, ExchangeEdgeCases) {
  TestSandbox box;
  {
    // No device at all: the open fails and the exchange says so.
    CComRS485 link;
    testing::internal::CaptureStdout();
    EXPECT_EQ(exchange(link, kIdentification, 11).result, -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CComRS485:: Can not open COM port id: 1\n"),
              std::string::npos);
    EXPECT_FALSE(link.GetComPortOpenStatus());
  }
  BusSimulator sim(box);
  ASSERT_TRUE(sim.ready());
  CComRS485 link;
  // A request whose reply length is 0 is sent once and nothing is read.
  Exchange e = exchange(link, kIdentification, 0);
  EXPECT_EQ(e.result, 0);
  // No tries: the port opens and closes, nothing is sent.
  EXPECT_EQ(exchange(link, kIdentification, 7, 9600, 0).result, -1);
  EXPECT_FALSE(link.GetComPortOpenStatus());
  // Nothing waited for a reply: the simulator logs the request some time after the write.
  EXPECT_TRUE(eventually([&] { return sim.requestsSeen(kIdentification) >= 1; }));
  EXPECT_EQ(sim.requestsSeen(kIdentification), 1);
}

TEST(CComRS485, CharacterPausesFollowTheSpeed) {
  TestSandbox box;
  BusSimulator sim(box);
  ASSERT_TRUE(sim.ready());
  struct Case {
    unsigned speed;
    int t15;
    int t35;
  } cases[] = {{2400, 6250, 14583}, {9600, 1562, 3645}, {19200, 781, 1822}, {57600, 750, 1750},
               {115200, 750, 1750}};
  CComRS485 link;
  for (const Case& c : cases) {
    ASSERT_EQ(link.OpenComPort(c.speed), 1) << c.speed;
    EXPECT_TRUE(link.GetComPortOpenStatus());
    EXPECT_EQ(link.interCharPauseUs(), c.t15) << c.speed;
    EXPECT_EQ(link.endOfFramePauseUs(), c.t35) << c.speed;
  }
  link.CloseComPort();
  EXPECT_FALSE(link.GetComPortOpenStatus());
  EXPECT_EQ(link.SendComPort("x", 1), 0);  // closed: nothing sent
  char buf[4];
  EXPECT_EQ(link.ReadComPort(buf, 4), 0);
  EXPECT_EQ(link.ReadComPortBuffer(buf, 4), 0);
}

TEST(CComRS485, RawExchangeFromTheCommandLine) {
  TestSandbox box;
  BusSimulator sim(box, "module 1 echo\n");
  ASSERT_TRUE(sim.ready());
  auto r = box.cli("bus raw --speed 9600 --reply 7 01:0C");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("request=01 01 00 0C 8C C1 0C 00\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("result=7\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("reply=01 01 00 0C 8C C1 0C\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("check=0\n"), std::string::npos) << r.out;
}

// A program started while an exchange holds the port (a lease request, a server's command,
// the flasher) keeps none of the controller's descriptors, however the runner starts it:
// a program that kept the port would keep its lock with it, and every later exchange would
// find the port taken for as long as that program runs.
TEST(CComRS485, ProgramsStartedDuringAnExchangeHoldNoDescriptorAndTheBusGoesOn) {
  TestSandbox box;
  BusSimulator sim(box);  // nothing answers: the exchange holds the port 4.5 s
  ASSERT_TRUE(sim.ready());
  const std::string port = std::filesystem::canonical(box.path("/dev/ttyS1")).string();
  CComRS485 link;
  std::atomic<bool> exchangeEnded{false};
  JoinedThread exchanging([&] {
    exchange(link, kIdentification, 11);
    exchangeEnded = true;
  });
  ASSERT_TRUE(eventually([&] {
    for (const auto& open : descriptorsOf("self"))
      if (open.second == port) return true;
    return false;
  })) << "the exchange never opened " << port;

  BackgroundPrograms programs;
  const std::string sleeper = "sleep 120 </dev/null >/dev/null 2>&1 & echo $!";
  const struct {
    const char* runner;
    std::function<std::string()> start;  // the background program's pid
  } starts[] = {
      {"runCommand",
       [&] {
         orv::runCommand(sleeper + " > /tmp/child.pid");
         return box.read("/tmp/child.pid");
       }},
      {"captureCommand", [&] { return orv::captureCommand(sleeper); }},
      {"runProgram",
       [&] {
         orv::runProgram({"/bin/sh", "-c", sleeper + " > " + box.path("/tmp/child.pid")});
         return box.read("/tmp/child.pid");
       }},
  };
  for (const auto& s : starts) ASSERT_TRUE(programs.keep(s.start())) << s.runner;
  // What this process holds open now, the port among it (the programs' /dev/null aside).
  std::set<std::string> ours;
  for (const auto& open : descriptorsOf("self"))
    if (open.second != "/dev/null") ours.insert(open.second);
  ASSERT_FALSE(exchangeEnded) << "the programs started after the exchange";
  ASSERT_EQ(ours.count(port), 1u);
  for (size_t i = 0; i < programs.pids.size(); ++i) {
    SCOPED_TRACE(starts[i].runner);
    // The background shell sets its descriptors up before it becomes the program.
    const std::string pid = std::to_string(programs.pids[i]);
    ASSERT_TRUE(eventually([&] { return programName(pid) == "sleep"; }));
    for (const auto& open : descriptorsOf(pid))
      EXPECT_EQ(ours.count(open.second), 0u) << "descriptor " << open.first << ": " << open.second;
  }

  exchanging.join();
  sim.command("module 1 echo");
  Exchange e = exchange(link, kIdentification, static_cast<unsigned>(kEcho.size()));
  EXPECT_EQ(e.result, static_cast<int>(kEcho.size())) << "the port is still held";
  EXPECT_EQ(e.reply, kEcho);
}
