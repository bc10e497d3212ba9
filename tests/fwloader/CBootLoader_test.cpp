/*
 * Tests CBootLoader, the link that frames bootloader commands, over a FakeBootloaderPort that
 * keeps every write in memory and replays injected replies. Each test writes a hex file into a
 * sandbox, opens the port, loads the file and starts the I/O thread. Most tests then stop the
 * thread and drive rxtxTask passes themselves through runUntil, so each send and retry happens on
 * the test's own thread. The checks cover the exact frames written, the events handed to the
 * Events receiver, the retry count, how records are packed into program frames, and the CRC
 * request.
 */
#include "CBootLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "support/FakeBootloaderPort.h"
#include "support/hex_bytes.h"
#include "orv_test_sandbox.h"
#include "orvPlatform.h"

namespace {
using Bytes = std::vector<uint8_t>;

// The same worked example as in the hex manager tests: extended linear address 0x1D00, 16 data
// bytes at offset 0, 5 at offset 0x10, then the end record.
const std::string kFlashExample =
    ":020000041D00DD\n:1000000000112233445566778899AABBCCDDEEFFF8\n"
    ":050010000102030405DC\n:00000001FF\n";

// Builds one Intel HEX data record (type 0): length, address high and low, type, data, then the
// checksum that brings the byte sum to zero modulo 256. Only the low 16 bits of `address` are
// kept. Example: one byte 0x05 at 0x0010 gives 01 00 10 00 05, which sums to 0x16, so the checksum
// is 0xEA and the line is ":0100100005EA".
std::string dataRecord(unsigned address, const Bytes& data) {
  Bytes b = {static_cast<uint8_t>(data.size()), static_cast<uint8_t>(address >> 8),
             static_cast<uint8_t>(address), 0};
  b.insert(b.end(), data.begin(), data.end());
  uint8_t sum = 0;
  for (uint8_t x : b) sum = static_cast<uint8_t>(sum + x);
  b.push_back(static_cast<uint8_t>(-sum));
  std::string line = ":";
  char two[3];
  for (uint8_t x : b) {
    std::snprintf(two, sizeof two, "%02X", x);
    line += two;
  }
  return line + "\n";
}

// What the link handed to the flashing sequence.
struct Events : CBootLoaderReceiver {
  // Each event is kept as text ("reply command/length" or "failure command"), so one EXPECT_EQ
  // compares the whole sequence.
  std::vector<std::string> seen;
  void OnReceiveResponse(uint8_t command, const uint8_t*, size_t length) override {
    seen.push_back("reply " + std::to_string(command) + "/" + std::to_string(length));
  }
  void OnTransmitFailure(uint8_t command) override {
    seen.push_back("failure " + std::to_string(command));
  }
};

// Record count of a program frame, read by each record's length byte.
int recordsIn(const Bytes& frame) {
  // Decodes the frame with a receiver sized to the link's frame limit. It gives -1 unless the
  // frame is whole, its CRC holds and its command byte is 3. The body is the command byte, then
  // the records, then two CRC bytes. Each record takes its length byte plus 5 (length, two address
  // bytes, type, checksum), so a 16-byte data record spans 21 bytes. A walk that overshoots the
  // CRC also gives -1.
  bootframe::Receiver rx(CBootLoader::kFrameSize);
  if (!rx.feed(frame.data(), frame.size()) || rx.body()[0] != 3) return -1;
  size_t at = 1, end = rx.bodyLength() - 2;
  int n = 0;
  while (at < end) {
    at += 5u + rx.body()[at];
    ++n;
  }
  return at == end ? n : -1;
}

class LinkTest : public ::testing::Test {
protected:
  // A link on the in-memory line; unless `withThread`, the test runs the I/O passes.
  void make(std::shared_ptr<BootloaderModel> model, const std::string& hexFile,
            bool withThread = false) {
    // The file must be in place before LoadHexFile reads it.
    box.write("/home/ORV/firmware/fw.hex", hexFile);
    link = std::make_unique<CBootLoader>(std::make_unique<FakeBootloaderPort>(model, line));
    ASSERT_EQ(link->OpenPort(19200), 1);
    ASSERT_EQ(link->LoadHexFile("/home/ORV/firmware/fw.hex"), 1);
    // Started, then stopped at once unless `withThread`: the receiver is still reached, but only
    // the test's own rxtxTask calls move bytes.
    link->CreateRxTxThread(&events);
    if (!withThread) link->ShutdownThread();
  }
  // Issues a command and runs passes until the link reports back.
  std::vector<std::string> issue(uint8_t command, unsigned short sends, unsigned short delayMs) {
    // Cleared first, so the result holds only what this command produced.
    events.seen.clear();
    EXPECT_EQ(link->SendCommand(command, sends, delayMs), 1);
    runUntil([&] { return !events.seen.empty(); });
    return events.seen;
  }
  // Runs I/O passes on this thread until `done` holds or 3 s went by.
  void runUntil(const std::function<bool()>& done) {
    // The 3 s limit turns a missing report into an empty or wrong result instead of a hang, and
    // usleep keeps the loop from spinning while a retry waits out its delay.
    int64_t until = orv::monotonicMs() + 3000;
    while (!done() && orv::monotonicMs() < until) {
      link->rxtxTask();
      usleep(100);
    }
  }
  TestSandbox box;
  // Shared with the port, so the test can still read writes and inject replies after the port has
  // moved into the link.
  std::shared_ptr<FakeBootloaderPort::Record> line = std::make_shared<FakeBootloaderPort::Record>();
  std::unique_ptr<CBootLoader> link;
  Events events;
};
}  // namespace

// No model answers. With sends=3 the same frame goes out exactly three times, then a single
// failure is reported. The frame is body 01 followed by CRC 0x1021 sent low byte first, where the
// high byte 0x10 is escaped as 10 10. The driver is off after every write.
TEST_F(LinkTest, UnansweredCommandGoesOutThreeTimesThenFails) {
  make(nullptr, kFlashExample);
  EXPECT_EQ(issue(1, 3, 20), std::vector<std::string>{"failure 1"});
  ASSERT_EQ(line->writes.size(), 3u);
  for (const Bytes& w : line->writes) EXPECT_EQ(w, hexBytes("7F 01 21 10 10 04 "));
  EXPECT_EQ(line->writesWithoutDriver, 0);
  EXPECT_FALSE(line->driverOn);
}

// A well-formed frame for command 9 matches no pending command, so it does not count as an answer
// to command 2 and all three sends still go out.
TEST_F(LinkTest, ReplyWithAnUnknownCommandDoesNotEndTheRetries) {
  make(nullptr, kFlashExample);
  line->inject(bootframe::encode(Bytes{0x09}));
  EXPECT_EQ(issue(2, 3, 20), std::vector<std::string>{"failure 2"});
  EXPECT_EQ(line->writes.size(), 3u);
}

// A boot information reply needs the command byte plus three more. With only 'M' the reply is
// ignored and the command fails; with four body bytes it is reported as length 3, which leaves out
// the command byte.
TEST_F(LinkTest, ShortBootInformationIsIgnored) {
  make(nullptr, kFlashExample);
  line->inject(bootframe::encode(Bytes{0x01, 'M'}));
  EXPECT_EQ(issue(1, 2, 20), std::vector<std::string>{"failure 1"});
  line->inject(bootframe::encode(Bytes{0x01, 'M', 'E', 3}));
  EXPECT_EQ(issue(1, 2, 20), std::vector<std::string>{"reply 1/3"});
}

// The whole file fits one program frame: 7F 03, the record bytes with each 0x10 and 0x04 escaped
// by 10, the CRC, then 04. The CRC request that follows carries start 0x9D000000, length 22 (0x16)
// and CRC 0x25BB, each little-endian, and its reply has two bytes.
TEST_F(LinkTest, WorkedExampleFramesOnTheLine) {
  auto model = std::make_shared<BootloaderModel>();
  make(model, kFlashExample);
  EXPECT_EQ(issue(3, 3, 1000), std::vector<std::string>{"reply 3/0"});
  ASSERT_EQ(line->writes.size(), 1u);
  EXPECT_EQ(line->writes[0],
            hexBytes("7F 03 02 00 00 10 04 1D 00 DD 10 10 00 00 00 00 11 22 33 44 55 66 77 88 "
                     "99 AA BB CC DD EE FF F8 05 00 10 10 00 01 02 03 10 04 05 DC 00 00 00 01 FF "
                     "5B EF 04 "));

  EXPECT_EQ(issue(4, 3, 1000), std::vector<std::string>{"reply 4/2"});
  EXPECT_EQ(line->writes.back(), hexBytes("7F 10 04 00 00 00 9D 16 00 00 00 BB 25 9A 06 04 "));
  EXPECT_EQ(model->crcPassed, 1);
  EXPECT_EQ(link->CalculateFlashCRC(), 0x25BB);
}

// 26 records (address, 24 data, end) go out as 11, 11 and 4 per frame. Progress counts every
// record, and the last data record's first byte lands at 0x9D000000 + 23*16.
TEST_F(LinkTest, ProgramGoesOutElevenRecordsAFrame) {
  std::string file = ":020000041D00DD\n";
  for (unsigned i = 0; i < 24; ++i) file += dataRecord(i * 16, Bytes(16, static_cast<uint8_t>(i)));
  file += ":00000001FF\n";
  auto model = std::make_shared<BootloaderModel>();
  make(model, file);
  EXPECT_EQ(issue(3, 3, 1000), std::vector<std::string>{"reply 3/0"});
  std::vector<int> counts;
  for (const Bytes& w : line->writes) counts.push_back(recordsIn(w));
  EXPECT_EQ(counts, (std::vector<int>{11, 11, 4}));
  EXPECT_EQ(model->flashByte(0x9D000000 + 23 * 16), 23);
  int done = 0, total = 0;
  link->GetProgress(&done, &total);
  EXPECT_EQ(done, 26);
  EXPECT_EQ(total, 26);

  // The next program command starts at the first record again.
  Bytes firstFrame = line->writes[0];
  // A second program command starts again from the first record, so its first frame, the fourth
  // write overall, repeats the first.
  ASSERT_EQ(link->SendCommand(3, 3, 1000), 1);
  runUntil([&] { return line->writeCount() > 3; });
  EXPECT_EQ(line->writes[3], firstFrame);
}

// Every byte of a 255-byte record of 0x10 is doubled by escaping, yet each frame stays within
// kFrameSize. The six records (address, four data, end) are all sent, the module sees no bad
// frame, and the last data byte reaches offset 4*255 - 1.
TEST_F(LinkTest, LargeRecordsFullOfEscapesStillFitTheFrame) {
  std::string file = ":020000041D00DD\n";
  for (unsigned i = 0; i < 4; ++i) file += dataRecord(i * 255, Bytes(255, 0x10));
  file += ":00000001FF\n";
  auto model = std::make_shared<BootloaderModel>();
  make(model, file);
  EXPECT_EQ(issue(3, 3, 1000), std::vector<std::string>{"reply 3/0"});
  int records = 0;
  for (const Bytes& w : line->writes) {
    EXPECT_LE(w.size(), CBootLoader::kFrameSize);
    records += recordsIn(w);
  }
  EXPECT_EQ(records, 6);
  EXPECT_EQ(model->badFrames, 0);
  EXPECT_EQ(model->flashByte(0x9D000000 + 4 * 255 - 1), 0x10);
}

// The I/O thread is kept running here. Whether the thread or the closing pass sends the leave
// command, the module counts it exactly once and no event reaches the receiver.
TEST_F(LinkTest, ClosingSendsTheArmedLeaveFrameOnceAndReportsNothing) {
  auto model = std::make_shared<BootloaderModel>();
  make(model, kFlashExample, true);
  ASSERT_EQ(link->SendCommand(7, 3, 1000), 1);
  // Sent at once by the thread, or by the closing pass: once either way.
  link->ShutdownThread();
  EXPECT_EQ(model->commands[7], 1);
  EXPECT_TRUE(events.seen.empty());
}

// Only commands 1 to 7 build a frame. 0 and 8 return 0, while 5 returns 1 even with no model on
// the line.
TEST_F(LinkTest, CommandsOutsideOneToSevenBuildNothing) {
  make(nullptr, kFlashExample);
  EXPECT_EQ(link->SendCommand(0, 3, 1000), 0);
  EXPECT_EQ(link->SendCommand(8, 3, 1000), 0);
  EXPECT_EQ(link->SendCommand(5, 3, 1000), 1);
}
