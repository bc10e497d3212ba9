// The bus simulator as the link sees it: how it cuts, checks and answers requests.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <string>
#include <vector>

#include "CComRS485.h"
#include "eventually.h"
#include "orv_test_sandbox.h"
#include "orvbus_sim.h"
#include "time_bounds.h"

namespace {

using Bytes = std::vector<unsigned char>;
const Bytes kIdent = {0x01, 0x01, 0x00, 0x0C, 0x8C, 0xC1, 0x0C, 0x00};  // V2 identification
const Bytes kHpfIdent = {0x05, 0x01, 0x00, 0x66, 0x60, 0x0C, 0x66, 0x00};

Bytes withoutTrailer(const Bytes& request) { return Bytes(request.begin(), request.end() - 1); }

// One exchange of raw wire bytes; the bytes of the reply that arrived.
Bytes rawExchange(const Bytes& wire, unsigned expected, int speed = 9600, unsigned short tries = 1) {
  CComRS485 link;
  std::vector<char> reply(expected + 1, 0);
  int n = link.sendWaitForRespAuto(speed, reinterpret_cast<const char*>(wire.data()), wire.size(),
                                   reply.data(), expected + 1, tries);
  return Bytes(reply.begin(), reply.begin() + (n > 0 ? n : 0));
}

bool logHas(const BusSimulator& sim, const std::string& direction, const std::string& text) {
  for (const auto& f : sim.frames())
    if (f.direction == direction && f.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

// The simulator frames its answers from the wire format on its own: these are the
// replies the module documentation gives, byte for byte.
TEST(OrvbusSim, ScriptedRepliesAreFramedAsTheModulesFrameThem) {
  TestSandbox box;
  BusSimulator sim(box,
                   "module 1 scripted\n"
                   "set 1 reply 0C 0B 01 00 00 20 41\n"
                   "module 5 scripted\n"
                   "set 5 reply 'f' 'e' 01 02 00 00 00 40\n"
                   "module 6 scripted\n"
                   "set 6 reply '4' '3' 00 00 00 80 3F\n");
  ASSERT_TRUE(sim.ready());
  struct Case {
    const char* what;
    Bytes request;
    Bytes reply;
  } cases[] = {
      {"V2 identification", kIdent,
       {0x01, 0x05, 0x00, 0x0B, 0x52, 0xF4, 0x01, 0x00, 0x00, 0x20, 0x41}},
      {"HPF 'f'", kHpfIdent,
       {0x05, 0x06, 0x00, 0x65, 0xE7, 0x49, 0x01, 0x02, 0x00, 0x00, 0x00, 0x40}},
      {"ENERGIE 0 '4'", {0x06, 0x01, 0x00, 0x34, 0xD7, 0x76, 0x34, 0x00},
       {0x06, 0x05, 0x00, 0x33, 0x24, 0xDC, 0x00, 0x00, 0x00, 0x80, 0x3F}},
  };
  for (const Case& c : cases) EXPECT_EQ(rawExchange(c.request, c.reply.size()), c.reply) << c.what;
  EXPECT_TRUE(logHas(sim, "RX", "addr=5 code=66'f' n=1 crc=ok line=9600 8N1 raw"));
}

TEST(OrvbusSim, RequestsAreCutCheckedAndDispatchedByAddress) {
  TestSandbox box;
  BusSimulator sim(box, "module 1 echo\nmodule 5 echo\n");
  ASSERT_TRUE(sim.ready());
  struct Case {
    const char* what;
    Bytes wire;
    Bytes reply;      // expected answer (empty: none)
    const char* log;  // what the simulator notes
  } cases[] = {
      {"module 5 answers its own address", kHpfIdent, withoutTrailer(kHpfIdent), "addr=5 code=66'f'"},
      {"corrupted request is not answered", {0x01, 0x01, 0x00, 0x0C, 0x8D, 0xC1, 0x0C, 0x00}, {},
       "crc=BAD(want C18C)"},
      {"request without its trailing 0x00 is still answered", withoutTrailer(kIdent),
       withoutTrailer(kIdent), "no-trailing-00"},
      {"nobody at address 7", {0x07, 0x01, 0x00, 0x0C, 0x8C, 0xC1, 0x0C, 0x00}, {},
       "no module at address 7"},
      {"noise", {0xFF, 0xFF, 0xFF}, {}, "noise"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rawExchange(c.wire, c.reply.empty() ? 7 : c.reply.size()), c.reply) << c.what;
    EXPECT_TRUE(logHas(sim, "RX", c.log) || logHas(sim, "--", c.log)) << c.what << "\n" << sim.log();
  }

  // Two requests in one write: the 0x00 between them is not taken for a frame start.
  Bytes both = kIdent;
  both.insert(both.end(), kHpfIdent.begin(), kHpfIdent.end());
  rawExchange(both, 0);
  EXPECT_TRUE(eventually([&] { return sim.requestsSeen(kHpfIdent) >= 2; }));
  EXPECT_EQ(sim.requestsSeen(kIdent), 1);
  EXPECT_EQ(sim.requestsSeen(kHpfIdent), 2);
}

TEST(OrvbusSim, ModuleAnswersOnlyAtItsSpeed) {
  TestSandbox box;
  BusSimulator sim(box, "module 1 echo speed=2400\n");
  ASSERT_TRUE(sim.ready());
  EXPECT_TRUE(rawExchange(kIdent, 7, 9600).empty());
  EXPECT_TRUE(logHas(sim, "--", "listens at 2400 Bd, the line runs at 9600 Bd"));
  EXPECT_EQ(rawExchange(kIdent, 7, 2400).size(), 7u);
}

TEST(OrvbusSim, AnswerDueWhileThePortIsClosedIsLost) {
  TestSandbox box;
  BusSimulator sim(box, "module 1 echo delay=100\n");
  ASSERT_TRUE(sim.ready());
  const Bytes readRequest = {0x01, 0x01, 0x00, 0x0D, 0xAD, 0xD1, 0x0D, 0x00};
  EXPECT_TRUE(rawExchange(kIdent, 0).empty());  // nothing read, the port closes at once
  EXPECT_TRUE(eventually([&] { return logHas(sim, "--", "answer lost: the controller's port is closed"); }));
  EXPECT_EQ(rawExchange(readRequest, 7), Bytes(readRequest.begin(), readRequest.end() - 1));
}

TEST(OrvbusSim, ScenarioStepsAndControlCommands) {
  TestSandbox box;
  BusSimulator sim(box,
                   "# card answers, then falls silent\n"
                   "module 1 echo\n"
                   "wait 600\n"
                   "fault 1 silent\n");
  ASSERT_TRUE(sim.ready());
  EXPECT_EQ(rawExchange(kIdent, 7).size(), 7u);
  // the scenario's next step, 600 ms on
  EXPECT_TRUE(eventually([&] { return sim.command("status 1").find("faults=silent") != std::string::npos; }));
  EXPECT_TRUE(rawExchange(kIdent, 7).empty());

  EXPECT_EQ(sim.command("fault 1 none").rfind("ok addr=1 type=echo", 0), 0u);
  EXPECT_EQ(sim.command("fault 1 crc 1"), "ok addr=1 type=echo delay=5 speed=any faults=crc*1");
  EXPECT_EQ(sim.command("status").rfind("ok rx=", 0), 0u);
  EXPECT_EQ(sim.command("bogus").rfind("error unknown command", 0), 0u);
  EXPECT_EQ(sim.command("module 2 toaster").rfind("error unknown module type 'toaster'", 0), 0u);
  EXPECT_EQ(sim.command("set 9 delay 5"), "error no module at address 9");
  EXPECT_EQ(sim.command("set 1 colour red"), "error echo has no setting 'colour'");
}

// A fault given a command code spoils only the answers to that code, for its count; the
// module answers its other commands soundly meanwhile. A sound answer queued holds its place:
// the fault after it waits its turn.
TEST(OrvbusSim, FaultLimitedToOneCommandCode) {
  TestSandbox box;
  BusSimulator sim(box, "module 1 echo\n");
  ASSERT_TRUE(sim.ready());
  const Bytes readRequest = {0x01, 0x01, 0x00, 0x0D, 0xAD, 0xD1, 0x0D, 0x00};
  EXPECT_EQ(sim.command("fault 1 silent 2 0C"),
            "ok addr=1 type=echo delay=5 speed=any faults=silent*2@0C");
  struct Step {
    const Bytes& request;
    bool answered;
  } steps[] = {{kIdent, false}, {readRequest, true}, {kIdent, false}, {kIdent, true}};
  for (const Step& s : steps)
    EXPECT_EQ(rawExchange(s.request, 7).size(), s.answered ? 7u : 0u) << sim.log();

  EXPECT_EQ(sim.command("fault 1 sound 1 0D").rfind("ok", 0), 0u);
  EXPECT_EQ(sim.command("fault 1 crc 1 0D"),
            "ok addr=1 type=echo delay=5 speed=any faults=sound*1@0D,crc*1@0D");
  EXPECT_EQ(rawExchange(readRequest, 7), withoutTrailer(readRequest));
  EXPECT_NE(rawExchange(readRequest, 7), withoutTrailer(readRequest)) << "CRC spoilt";
  EXPECT_EQ(rawExchange(readRequest, 7), withoutTrailer(readRequest));

  EXPECT_EQ(sim.command("fault 1 crc all 0D"),
            "ok addr=1 type=echo delay=5 speed=any faults=crc@0D");
  EXPECT_EQ(rawExchange(kIdent, 7).size(), 7u);
  EXPECT_NE(rawExchange(readRequest, 7), withoutTrailer(readRequest)) << "CRC spoilt";
  EXPECT_EQ(sim.command("fault 1 crc 1 ZZ").rfind("error 'ZZ' is not a command code", 0), 0u);
}

// A delay given a command code holds back only the answers to that code, here past the
// link's 1.5-s reply deadline, while the module answers its other commands as before; a
// delay without a code is every answer's again.
TEST(OrvbusSim, DelayLimitedToOneCommandCode) {
  TestSandbox box;
  BusSimulator sim(box, "module 1 echo\nset 1 delay 2000 0D\n");
  ASSERT_TRUE(sim.ready());
  const Bytes readRequest = {0x01, 0x01, 0x00, 0x0D, 0xAD, 0xD1, 0x0D, 0x00};
  EXPECT_EQ(sim.command("status 1"), "ok addr=1 type=echo delay=5 delay@0D=2000 speed=any");
  EXPECT_TRUE(rawExchange(readRequest, 7).empty());
  EXPECT_EQ(rawExchange(kIdent, 7).size(), 7u);
  EXPECT_EQ(sim.command("set 1 delay 5"), "ok addr=1 type=echo delay=5 speed=any");
  EXPECT_EQ(rawExchange(readRequest, 7), withoutTrailer(readRequest));
}

// A data field given a sequence takes its next value at each answer to the values request
// and keeps the last one; the status shows what is left.
TEST(OrvbusSim, ValueSequencesOfTheMeasuringCards) {
  TestSandbox box;
  BusSimulator sim(box, "module 1 mesv2 weight=7\nmodule 0 mesv1 weight=1080\n");
  ASSERT_TRUE(sim.ready());
  const Bytes readValues = {0x01, 0x01, 0x00, 0x0D, 0xAD, 0xD1, 0x0D, 0x00};
  const Bytes readV1 = {0x01, 0x02, 0x39, 0x0D, 0x00};
  auto v2Weight = [&] {
    Bytes reply = rawExchange(readValues, 34);
    float grams = 0;
    if (reply.size() == 34u) memcpy(&grams, reply.data() + 6, sizeof grams);
    return grams;
  };
  auto v1Weight = [&] {
    Bytes reply = rawExchange(readV1, 33, 2400);
    return reply.size() == 33u ? std::string(reply.begin() + 2, reply.begin() + 7) : "";
  };
  EXPECT_EQ(sim.command("set 1 seq weight 2400.5,-999,2401").rfind("ok", 0), 0u);
  EXPECT_NE(sim.command("status 1").find("seq_weight=2400.5,-999,2401"), std::string::npos);
  EXPECT_EQ(rawExchange(kIdent, 11).size(), 11u);  // another request takes nothing
  for (float expected : {2400.5f, -999.0f, 2401.0f, 2401.0f}) EXPECT_EQ(v2Weight(), expected);
  EXPECT_EQ(sim.command("status 1").find("seq_"), std::string::npos);

  EXPECT_EQ(sim.command("set 0 seq weight 1000,1001").rfind("ok", 0), 0u);
  EXPECT_NE(sim.command("status 0").find("seq_weight=1000,1001"), std::string::npos);
  for (const char* expected : {"01000", "01001", "01001"}) EXPECT_EQ(v1Weight(), expected);
  EXPECT_EQ(sim.command("set 1 seq colour 1").rfind("error", 0), 0u);
  EXPECT_EQ(sim.command("set 1 seq weight").rfind("error", 0), 0u);
}

// ctest reads a test's output until every process holding its pipe has closed it: a test
// program that dies at once must not leave its simulator behind with the pipe, nor the
// device link in its sandbox. A simulator whose starter ended before it was up ends at once.
TEST(OrvbusSim, EndsWithTheProgramThatStartedIt) {
  TestSandbox box;
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    close(out[0]);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[1]);
    BusSimulator sim(box, "module 1 echo\n");
    std::printf(sim.ready() ? "ready\n" : "not ready\n");
    std::fflush(stdout);
    raise(SIGKILL);
  }
  close(out[1]);
  std::string seen;
  bool closed = false;
  struct pollfd p {out[0], POLLIN, 0};
  while (poll(&p, 1, timeBound(30000)) > 0) {
    char buf[256];
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) {
      closed = n == 0;
      break;
    }
    seen.append(buf, n);
  }
  close(out[0]);
  endChild(program, 0);  // it kills itself once it has printed
  EXPECT_EQ(seen.substr(0, 6), "ready\n") << seen;
  EXPECT_TRUE(closed) << "the simulator still holds the program's output";
  EXPECT_TRUE(eventually([&] { return !box.exists("/dev/ttyS1"); })) << "device link left";
  if (!closed) box.run("'" + testSourceDir() + "/platform/orvbus-sim/orvbus-sim' ctl quit");

  TestSandbox::CliResult late = box.run("'" + testSourceDir() +
                                        "/platform/orvbus-sim/orvbus-sim' --parent 1 2>&1");
  EXPECT_NE(late.status, 0);
  EXPECT_NE(late.out.find("the program that started it has ended"), std::string::npos) << late.out;
  EXPECT_FALSE(box.exists("/dev/ttyS1"));
}
