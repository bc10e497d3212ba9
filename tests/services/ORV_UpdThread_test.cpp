// The server exchange thread: its queue, its schedule and its upload groups, against a
// real OpenSSH server on 127.0.0.1:22 of the test's private network namespace.
#include "ORV_UpdThread.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ORV_UpdCore.h"
#include "ORV_fileManip.h"
#include "ORV_sysNet.h"
#include "orvDatas.h"
#include "orv_classPtr.h"
#include "orv_test_sandbox.h"
#include "support/sftp_test_server.h"
#include "journal_recorder.h"
#include "time_bounds.h"

namespace {

// The core as the thread sees it: its network and file services.
class TestCore : public ORV_UpdCore {
public:
  ORV_sysNet* ORV_sysNet_Ptr() override {
    if (netFaults > 0) {
      --netFaults;
      {
        std::lock_guard<std::mutex> lock(faultMutex_);
        faultTimes_.push_back(std::chrono::steady_clock::now());
      }
      throw std::runtime_error("network fault");
    }
    return &net;
  }
  ORV_fileManip* ORV_fileManip_Ptr() override { return &files; }
  // When each fault was thrown.
  std::vector<std::chrono::steady_clock::time_point> faultTimes() {
    std::lock_guard<std::mutex> lock(faultMutex_);
    return faultTimes_;
  }
  ORV_sysNet net;
  ORV_fileManip files;
  std::atomic<int> netFaults{0};  // the next asks of the network service that throw

private:
  std::mutex faultMutex_;
  std::vector<std::chrono::steady_clock::time_point> faultTimes_;
};

// One device as the exchange thread sees it: a sandbox with the program clock at
// `clockStart`, the configuration store in the registry (server 127.0.0.1, ID 12, check
// every 300 s, link up), the core's services and the thread, initialised, not started.
class ExchangeBench {
public:
  explicit ExchangeBench(const char* clockStart = "2024-03-01 10:00:00",
                         std::function<void(ExchangeBench&)> configure = nullptr) {
    setenv("ORV_CLOCK_START", clockStart, 1);
    orv::resetWallClock();
    testing::internal::CaptureStdout();
    store.reset(new orvDatas());
    testing::internal::GetCapturedStdout();
    Singleton<orv_classPtr>::ptr()->datas = store.get();
    setKey("CONFIG_SRV_ID", 12);
    setKey("CONFIG_TIMER_PERIOD", 300);
    setMes(565, 1);
    if (configure) configure(*this);
    core.files.initORV_fileManip();
    thread.reset(new ORV_UpdThread(&core));
    thread->init();
    thread->sftpClient().setTransferLimits(5, 5);
  }
  ~ExchangeBench() {
    thread.reset();
    Singleton<orv_classPtr>::ptr()->datas = nullptr;
    unsetenv("ORV_CLOCK_START");
    orv::resetWallClock();
  }

  void setKey(const char* keyword, int value) {
    store->setCFG_struct(orvDatas::getCFG_ID_fromKeyString(keyword), &value);
  }
  void setMes(int index, int value) { store->setMES_struct(index, &value); }
  int mes(int index) { return store->getMES_struct(index).intValue; }
  // Starts the loop with its first check due now.
  // Starts the loop, its periodic check due `checkIn` seconds from now.
  void startLoop(time_t checkIn = 0) {
    thread->setNextCheckTime(orv::wallClockNow() + checkIn);
    thread->start();
  }

  TestSandbox sandbox;
  std::unique_ptr<orvDatas> store;
  TestCore core;
  std::unique_ptr<ORV_UpdThread> thread;
};

// Waits up to `seconds` (with the build's margin) for `done`.
bool waitFor(const std::function<bool()>& done, int seconds = 20) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeBound(seconds));
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// --- Queue (codes above 7 are dropped unsent, so no server is needed) ---

TEST(ORV_UpdThreadQueue, DistinctCodesNewestFirstAtMostEleven) {
  {
    ExchangeBench bench;
    ORV_UpdThread& t = *bench.thread;
    EXPECT_EQ(1, t.add_toSendFilesToServerList(1));
    EXPECT_EQ(1, t.add_toSendFilesToServerList(5));
    EXPECT_EQ(1, t.add_toSendFilesToServerList(1));
    EXPECT_EQ((std::vector<int>{1, 5}), t.queuedRequests());
  }
  ExchangeBench bench;
  for (int code = 20; code <= 31; ++code) bench.thread->add_toSendFilesToServerList(code);
  std::vector<int> expected{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31};
  EXPECT_EQ(expected, bench.thread->queuedRequests()) << "the twelfth replaces the newest";
  std::vector<int> taken;
  for (int code; (code = bench.thread->check_sendFilesToServerList()) >= 0;) taken.push_back(code);
  EXPECT_EQ(std::vector<int>(expected.rbegin(), expected.rend()), taken);
}

TEST(ORV_UpdThreadQueue, RequestWhileLinkDownIsDropped) {
  ExchangeBench bench;
  bench.setMes(565, 0);
  EXPECT_EQ(0, bench.thread->add_toSendFilesToServerList(0));
  EXPECT_TRUE(bench.thread->queuedRequests().empty());
}

// The queue is written down and taken up again by the next run, in its order, before
// anything queued since; a line that is no code is dropped. A request the core writes down
// before the thread runs (the full upload of a new version) joins the kept ones.
TEST(ORV_UpdThreadQueue, QueueOutlivesTheRun) {
  ExchangeBench bench;
  ORV_UpdThread& t = *bench.thread;
  for (int code : {13, 18, 15}) t.add_toSendFilesToServerList(code);
  EXPECT_TRUE(t.keepQueue());
  EXPECT_EQ(bench.sandbox.read(ORV_UpdThread::kQueuePath), "13\n18\n15\n");
  EXPECT_EQ(15, t.check_sendFilesToServerList());  // no such group: dropped
  EXPECT_TRUE(t.keepQueue());
  EXPECT_EQ(bench.sandbox.read(ORV_UpdThread::kQueuePath), "13\n18\n");

  ASSERT_TRUE(ORV_UpdThread::keepRequestForNextRun(0));
  ASSERT_TRUE(ORV_UpdThread::keepRequestForNextRun(18));
  EXPECT_EQ(bench.sandbox.read(ORV_UpdThread::kQueuePath), "13\n18\n0\n");
  {
    ORV_UpdThread next(&bench.core);  // the next run
    next.add_toSendFilesToServerList(17);
    next.init();
    EXPECT_EQ((std::vector<int>{13, 18, 0, 17}), next.queuedRequests());
  }

  testing::internal::CaptureStdout();
  bench.sandbox.write(ORV_UpdThread::kQueuePath, "1\nx1\n\n 2\n4\n6");
  ORV_UpdThread damaged(&bench.core);
  damaged.init();
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ((std::vector<int>{1, 4}), damaged.queuedRequests());
  for (const char* line : {"ligne 2 ignoree", "ligne 3 ignoree", "ligne 4 ignoree", "ligne 6 ignoree"})
    EXPECT_NE(said.find(line), std::string::npos) << line << " in\n" << said;
  EXPECT_TRUE(damaged.keepQueue());
  EXPECT_EQ(bench.sandbox.read(ORV_UpdThread::kQueuePath), "1\n4\n");
}

TEST(ORV_UpdThreadQueue, FirstCheckComesOneToNineteenMinutesAfterInit) {
  // The delay is drawn from a generator seeded with the clock: a few start times.
  for (const char* start : {"2024-03-01 10:00:00", "2024-03-01 10:00:07", "2024-06-30 03:14:15",
                            "2025-01-01 00:00:00", "2024-03-01 23:59:59"}) {
    ExchangeBench bench(start);
    long ahead = static_cast<long>(bench.thread->nextCheckTime() - orv::wallClockNow());
    EXPECT_GE(ahead, 59);
    EXPECT_LE(ahead, 19 * 60);
  }
}

// --- Schedule of the periodic check ---

TEST(ORV_UpdThreadSchedule, DailyWindowAndQuietWindow) {
  struct Case {
    int hour, minute, srvHour, srvMin;
    bool doneBefore;
    bool quiet, upload, doneAfter, receive;
  } cases[] = {
      {23, 30, 23, 0, false, false, true, true, true},    // 23:30 still works
      {23, 31, 23, 0, false, true, false, false, false},  // quiet from 23:31
      {23, 59, 23, 0, true, true, false, true, false},    // quiet keeps the flag
      {23, 0, 23, 0, false, false, true, true, true},     // window opens
      {23, 10, 23, 0, true, false, false, true, true},    // once per window
      {23, 30, 23, 45, true, false, false, false, true},  // 23:45 window: never reached
      {1, 0, 0, 0, false, false, true, true, true},       // window end included
      {1, 1, 0, 0, true, false, false, false, true},      // after it the flag clears
      {12, 0, 3, 0, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    ServerCheckPlan p =
        ORV_UpdThread::planServerCheck(c.hour, c.minute, c.srvHour, c.srvMin, c.doneBefore);
    std::string at = std::to_string(c.hour) + ":" + std::to_string(c.minute) + " window " +
                     std::to_string(c.srvHour) + ":" + std::to_string(c.srvMin);
    EXPECT_EQ(c.quiet, p.quiet) << at;
    EXPECT_EQ(c.upload, p.dailyUpload) << at;
    EXPECT_EQ(c.doneAfter, p.dailyDone) << at;
    EXPECT_EQ(c.receive, p.receivePass) << at;
  }
}

// --- Against the test server ---

class ORV_UpdThreadServer : public SftpServerTest {
protected:
  // The device's first contact pins the server's key; then an impostor (another key) takes
  // the server's place, with no file on it. The file of the pinned key, to bring the server
  // back; "" when a step failed.
  static std::string pinThenSwapInAnImpostor(ExchangeBench& bench);
};

// A device with something in every upload row; today is 2024-03-01. For each file: where
// the full upload puts it ("" not sent) and whether it stays on the device afterwards.
struct DeviceFile {
  const char* local;
  const char* content;
  const char* fullUploadTo;
  bool keptAfterFullUpload;
};
const DeviceFile kDeviceFiles[] = {
    {"/home/ORV/tension.log", "date;module;phaseA;phaseB;phaseC\n", "ORV/12/tension.log", true},
    {"/home/ORV/tension-1.log", "date;module;phaseA;phaseB;phaseC\n01/03;6;230;231;229\n",
     "ORV/12/tension-1.log", false},
    {"/home/ORV/traceroute.log", "traceroute to 127.0.0.1\n", "ORV/12/traceroute.log", false},
    {"/home/ORV/ORV_2024_02_28.msr", "2024-02-28 10:00:00;\t1;\n", "ORV/12/ORV_2024_02_28.msr",
     false},
    {"/home/ORV/ORV_2024_02_29.msr", "2024-02-29 10:00:00;\t2;\n", "ORV/12/ORV_2024_02_29.msr",
     false},
    {"/home/ORV/ORV_2024_03_01.msr", "2024-03-01 09:00:00;\t3;\n", "ORV/12/ORV_2024_03_01.msr",
     true},
    {"/home/ORV/journal.log", "01/03/2024;09:00:00;4;;;V10.04.05;\n", "ORV/12/journal.log", true},
    {"/home/ORV/moy.msr", "1;2;3;\n", "ORV/12/moy.msr", true},
    {"/home/ORV/yORV.12", "12\nadd_mac\n01/03/2024\n09 H 00 Min\n103\nA\nB\n",
     "ORV/Alarmes/yORV.12", false},
    {"/etc/init.d/rcS", "#!/bin/sh\n#version=100405\n", "ORV/12/rcS", true},
    {"/home/ORV/fluides.norvale", "NV-1 R32|R125 0.5|0.5\n", "ORV/12/fluides.norvale", true},
    {"/tmp/autotest.log", "autotest OK\n", "ORV/12/DversS/autotest.log", false},
    {"/tmp/sysCmds.log", "echo test\n", "ORV/12/DversS/sysCmds.log", false},
    {"/tmp/testcom.txt", "testcom\r\n", "", true},
};

void layDeviceFiles(const TestSandbox& box) {
  for (const DeviceFile& f : kDeviceFiles) box.write(f.local, f.content);
}

std::string ORV_UpdThreadServer::pinThenSwapInAnImpostor(ExchangeBench& bench) {
  const std::string firstKey = bench.sandbox.path("/first_host_key");
  if (bench.thread->OnSendFilesToServer(6) != 1 || !server_.saveHostKey(firstKey) ||
      !server_.restartWithHostKey(""))
    return "";
  server_.clearFiles();
  return firstKey;
}

TEST_F(ORV_UpdThreadServer, FullUploadSendsEveryRowAndKeepsWhatStaysOnTheDevice) {
  ExchangeBench bench;
  layDeviceFiles(bench.sandbox);
  std::string config = bench.sandbox.read("/home/ORV/config.conf");

  EXPECT_EQ(1, bench.thread->OnSendFilesToServer(0));

  std::vector<std::string> expected{"ORV/12/config.conf", "ORV/Chargement/zORV_12",
                                    "ORV/Frequence/zORV-12"};
  for (const DeviceFile& f : kDeviceFiles) {
    EXPECT_EQ(f.keptAfterFullUpload, bench.sandbox.exists(f.local)) << f.local;
    if (!*f.fullUploadTo) continue;
    expected.push_back(f.fullUploadTo);
    EXPECT_EQ(f.content, server_.read(f.fullUploadTo)) << f.fullUploadTo;
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, server_.files());
  EXPECT_EQ(config, server_.read("ORV/12/config.conf"));
  EXPECT_EQ("12\r\n", server_.read("ORV/Chargement/zORV_12"));
  EXPECT_EQ("ID=12\r\nDATE=2024/03/01\r\nHEURE=10:00\r\nPERIODE=5\r\n",
            server_.read("ORV/Frequence/zORV-12"));
  EXPECT_TRUE(bench.sandbox.exists("/home/ORV/config.conf"));
  EXPECT_FALSE(bench.sandbox.exists("/home/ORV/zORV_12"));
  EXPECT_FALSE(bench.sandbox.exists("/home/ORV/zORV-12"));
}

TEST_F(ORV_UpdThreadServer, EachCodeSendsItsGroup) {
  struct Case {
    int code;
    bool alarmFile;  // "yORV.12" present: it goes with every code
    int result;
    std::vector<std::string> onServer;
  } cases[] = {
      {1, false, 1, {"ORV/12/ORV_2024_02_28.msr", "ORV/12/ORV_2024_02_29.msr",
                     "ORV/12/ORV_2024_03_01.msr", "ORV/12/config.conf", "ORV/12/journal.log",
                     "ORV/12/moy.msr"}},
      {3, false, 1, {"ORV/Frequence/zORV-12"}},
      {3, true, 1, {"ORV/Alarmes/yORV.12", "ORV/Frequence/zORV-12"}},
      {4, false, 1, {"ORV/12/DversS/testcom.txt"}},
      {5, false, 1, {"ORV/12/config.conf", "ORV/12/journal.log"}},
      {6, false, 1, {"ORV/12/DversS/autotest.log"}},
      {7, false, 1, {"ORV/12/DversS/sysCmds.log"}},
      {8, true, 0, {}},
  };
  for (const Case& c : cases) {
    server_.clearFiles();
    ExchangeBench bench;
    layDeviceFiles(bench.sandbox);
    if (!c.alarmFile) std::remove(bench.sandbox.path("/home/ORV/yORV.12").c_str());

    EXPECT_EQ(c.result, bench.thread->OnSendFilesToServer(c.code)) << "code " << c.code;
    EXPECT_EQ(c.onServer, server_.files()) << "code " << c.code;
  }
}

TEST_F(ORV_UpdThreadServer, DayFilesOfOtherDaysGoOnceSentAndARequestWithoutFilesSendsNothing) {
  ExchangeBench bench;
  layDeviceFiles(bench.sandbox);
  std::remove(bench.sandbox.path("/tmp/sysCmds.log").c_str());
  std::remove(bench.sandbox.path("/home/ORV/yORV.12").c_str());

  EXPECT_EQ(1, bench.thread->OnSendFilesToServer(1));
  EXPECT_FALSE(bench.sandbox.exists("/home/ORV/ORV_2024_02_28.msr"));
  EXPECT_FALSE(bench.sandbox.exists("/home/ORV/ORV_2024_02_29.msr"));
  EXPECT_TRUE(bench.sandbox.exists("/home/ORV/ORV_2024_03_01.msr"));

  // Nothing to send is not a failure to retry: the request is dropped.
  bench.thread->add_toSendFilesToServerList(7);
  EXPECT_EQ(7, bench.thread->check_sendFilesToServerList());
  EXPECT_TRUE(bench.thread->queuedRequests().empty());
  EXPECT_TRUE(server_.list("ORV/12/DversS").empty());
}

// A failed request is kept, in the queue and in its file, whatever the link state written
// while it was tried (a connection test with the cable out writes 0).
TEST_F(ORV_UpdThreadServer, FailedTransferGoesBackOnTheQueue) {
  for (int linkMeanwhile : {1, 0}) {
    SCOPED_TRACE("link written meanwhile: " + std::to_string(linkMeanwhile));
    // Device 13 has no folder on the server: the transfer is tried and refused.
    ExchangeBench bench("2024-03-01 10:00:00", [](ExchangeBench& b) { b.setKey("CONFIG_SRV_ID", 13); });
    layDeviceFiles(bench.sandbox);
    bench.thread->add_toSendFilesToServerList(5);
    ASSERT_TRUE(bench.thread->keepQueue());
    bench.setMes(565, linkMeanwhile);

    EXPECT_EQ(5, bench.thread->check_sendFilesToServerList());

    EXPECT_EQ(std::vector<int>{5}, bench.thread->queuedRequests());
    EXPECT_TRUE(bench.thread->keepQueue());
    EXPECT_EQ(bench.sandbox.read(ORV_UpdThread::kQueuePath), "5\n");
    EXPECT_TRUE(bench.sandbox.exists("/home/ORV/journal.log"));
  }
}

TEST_F(ORV_UpdThreadServer, WithoutServerIdNothingIsSentNorKept) {
  ExchangeBench bench("2024-03-01 10:00:00", [](ExchangeBench& b) { b.setKey("CONFIG_SRV_ID", 0); });
  layDeviceFiles(bench.sandbox);
  bench.thread->add_toSendFilesToServerList(5);

  EXPECT_EQ(5, bench.thread->check_sendFilesToServerList());

  EXPECT_TRUE(bench.thread->queuedRequests().empty());
  EXPECT_TRUE(server_.files().empty());
}

// The thread started with no server ID and another server address; both saved afterwards
// count from the next transfer, the upload and a receive pass alike.
TEST_F(ORV_UpdThreadServer, ServerIdAndAddressSavedAfterTheStartCountFromTheNextTransfer) {
  ExchangeBench bench("2024-03-01 10:00:00", [](ExchangeBench& b) {
    b.setKey("CONFIG_SRV_ID", 0);
    b.store->setCFG_struct(CFG_STFP_IP, "127.0.0.9");
  });
  layDeviceFiles(bench.sandbox);
  bench.setMes(566, 1);
  bench.thread->init();  // the reachability as the last check found it
  EXPECT_EQ(0, bench.thread->receive_SFTP_files()) << "no folder of its own to read";

  bench.setKey("CONFIG_SRV_ID", 12);
  bench.store->setCFG_struct(CFG_STFP_IP, "127.0.0.1");
  EXPECT_EQ(1, bench.thread->OnSendFilesToServer(5));
  EXPECT_EQ((std::vector<std::string>{"ORV/12/config.conf", "ORV/12/journal.log",
                                      "ORV/Alarmes/yORV.12"}),
            server_.files());

  server_.write("ORV/12/SversD/actions.xml",
                "<actions>\n  <action type=\"1\" key=\"ALARME_TEMPORISATION\" value=\"45\" "
                "journal=\"1\"/>\n</actions>\n");
  EXPECT_EQ(1, bench.thread->receive_SFTP_files());
  EXPECT_FALSE(server_.exists("ORV/12/SversD/actions.xml"));
}

// A DHCP device whose interface lost its address: the check asks for a lease and records
// the new address in the configuration and the journal.
TEST_F(ORV_UpdThreadServer, CheckRenewsALostDhcpAddress) {
  ExchangeBench bench("2024-03-01 10:00:00", [](ExchangeBench& b) {
    int dhcp = 1;
    b.store->setCFG_struct(CFG_DHCP, &dhcp);
    b.store->setCFG_struct(CFG_IP, "192.0.2.10");
    b.sandbox.write("/sys/class/net/eth0/address", "02:00:00:00:00:42\n");
    b.sandbox.write("/sys/class/net/eth0/flags", "0x1003\n");
    b.sandbox.write("/platform_stub/udhcpc.lease", "192.0.2.20 255.255.255.0 192.0.2.1\n");
  });
  bench.startLoop();

  // The journal line comes last.
  ASSERT_TRUE(waitFor([&] {
    return bench.sandbox.read("/home/ORV/journal.log").find(";122;Nouvelle IP DHCP = ;192.0.2.20;;") !=
           std::string::npos;
  }));
  EXPECT_EQ("192.0.2.20", bench.store->getCFG_struct(CFG_IP).stringValue);
  EXPECT_EQ("255.255.255.0", bench.store->getCFG_struct(CFG_MASK).stringValue);
  EXPECT_EQ("192.0.2.1", bench.store->getCFG_struct(CFG_GW).stringValue);
  EXPECT_NE(std::string::npos, bench.sandbox.platformCalls().find("udhcpc -nq -i eth0"));
}

TEST_F(ORV_UpdThreadServer, RequestsQueuedWhileTheServerIsAwayGoNewestFirstWhenItIsBack) {
  ExchangeBench bench;
  layDeviceFiles(bench.sandbox);
  std::remove(bench.sandbox.path("/home/ORV/yORV.12").c_str());
  for (int code : {6, 7, 3, 7}) bench.thread->add_toSendFilesToServerList(code);
  ASSERT_TRUE(server_.suspend());

  EXPECT_EQ(3, bench.thread->check_sendFilesToServerList());
  EXPECT_EQ((std::vector<int>{6, 7, 3}), bench.thread->queuedRequests());

  ASSERT_TRUE(server_.resume());
  std::vector<int> taken;
  for (int code; (code = bench.thread->check_sendFilesToServerList()) >= 0;) taken.push_back(code);
  EXPECT_EQ((std::vector<int>{3, 7, 6}), taken);
  EXPECT_TRUE(server_.exists("ORV/Frequence/zORV-12"));
  EXPECT_EQ((std::vector<std::string>{"autotest.log", "sysCmds.log"}),
            server_.list("ORV/12/DversS"));
}

TEST_F(ORV_UpdThreadServer, LoopProbesTheLinkAndSendsQueuedRequestsOnceTheServerIsBack) {
  // Link state unknown at start: the check reads the Ethernet carrier.
  ExchangeBench bench("2024-03-01 10:00:00", [](ExchangeBench& b) {
    b.setKey("CONFIG_TIMER_PERIOD", 1);
    b.setMes(565, 0);
    b.sandbox.write("/sys/class/net/eth0/carrier", "1\n");
  });
  layDeviceFiles(bench.sandbox);
  ASSERT_TRUE(server_.suspend());
  bench.startLoop();

  ASSERT_TRUE(waitFor([&] { return bench.mes(565) == 1; })) << "link probed up";
  EXPECT_EQ(0, bench.mes(566));
  EXPECT_EQ(1, bench.thread->add_toSendFilesToServerList(4));
  EXPECT_EQ(1, bench.thread->add_toSendFilesToServerList(6));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  // Both still queued, in either order: a try that fails puts its request back on top, and
  // the loop may have taken 4 before 6 came.
  std::vector<int> queued = bench.thread->queuedRequests();
  std::sort(queued.begin(), queued.end());
  EXPECT_EQ((std::vector<int>{4, 6}), queued);

  ASSERT_TRUE(server_.resume());
  EXPECT_TRUE(waitFor([&] { return server_.list("ORV/12/DversS").size() == 2; }));
  EXPECT_EQ(1, bench.mes(566));
  EXPECT_TRUE(bench.thread->queuedRequests().empty());
}

// A server at the device's address with another host key is refused before the password
// and counts as unreachable: the request stays queued and is tried again, the server state
// goes to 0, and the journal says it once. The server with the pinned key back, the next
// check finds it and the request goes.
TEST_F(ORV_UpdThreadServer, ServerWithAnotherHostKeyIsUnreachableUntilThePinnedOneIsBack) {
  JournalRecorder journal;
  ExchangeBench bench("2024-03-01 10:00:00",
                      [](ExchangeBench& b) { b.setKey("CONFIG_TIMER_PERIOD", 1); });
  layDeviceFiles(bench.sandbox);
  const std::string firstKey = pinThenSwapInAnImpostor(bench);
  ASSERT_FALSE(firstKey.empty());
  bench.setMes(566, 1);
  bench.thread->init();  // the reachability as the last check found it
  bench.thread->add_toSendFilesToServerList(4);
  bench.startLoop();

  ASSERT_TRUE(waitFor([&] { return bench.mes(566) == 0; })) << "still counted reachable";
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // checks every second
  EXPECT_EQ(std::vector<int>{4}, bench.thread->queuedRequests());
  EXPECT_EQ(0, bench.mes(566));
  EXPECT_TRUE(server_.files().empty());
  std::vector<std::string> refusals;
  for (const std::string& line : journal.lines())
    if (line.find(";REFUSED") != std::string::npos) refusals.push_back(line);
  EXPECT_EQ(1u, refusals.size()) << "journalled at every try";

  ASSERT_TRUE(server_.restartWithHostKey(firstKey));
  EXPECT_TRUE(waitFor([&] { return server_.exists("ORV/12/DversS/testcom.txt"); }));
  EXPECT_TRUE(waitFor([&] { return bench.mes(566) == 1; }));
  EXPECT_TRUE(bench.thread->queuedRequests().empty());
}

// A configured server that offers no key of the type pinned for its address (an ed25519
// pin, an ECDSA key only) is refused as one with another key: unreachable, its request
// kept, the journal saying once what it offers.
TEST_F(ORV_UpdThreadServer, ServerWithoutThePinnedKeyTypeIsUnreachableAndSaid) {
  SftpTestServer ecdsaOnly;
  startServerOfTheTest(ecdsaOnly, "127.0.0.23", "ecdsa");
  if (!ecdsaOnly.running()) return;
  JournalRecorder journal;
  ExchangeBench bench("2024-03-01 10:00:00", [](ExchangeBench& b) {
    b.store->setCFG_struct(CFG_STFP_IP, "127.0.0.23");
    b.setKey("CONFIG_TIMER_PERIOD", 1);
  });
  bench.sandbox.write("/home/ORV/server_hostkeys.txt",
                      "127.0.0.23 ssh-ed25519 SHA256:xQ000SIySmzDOrNOlmBu3CheiC9sagqEgrqggve7SGc\n");
  layDeviceFiles(bench.sandbox);
  bench.setMes(566, 1);
  bench.thread->init();
  bench.thread->add_toSendFilesToServerList(4);
  bench.startLoop();

  ASSERT_TRUE(waitFor([&] { return bench.mes(566) == 0; })) << "still counted reachable";
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // checks every second
  EXPECT_EQ(std::vector<int>{4}, bench.thread->queuedRequests());
  EXPECT_TRUE(ecdsaOnly.files().empty());
  EXPECT_TRUE(bench.thread->hostKeys().refusing("127.0.0.23"));
  std::vector<std::string> refusals;
  for (const std::string& line : journal.lines())
    if (line.find("no ssh-ed25519 key, offers ecdsa-sha2-nistp256 " +
                  ecdsaOnly.hostKeyFingerprint("ecdsa") + ";REFUSED") != std::string::npos)
      refusals.push_back(line);
  EXPECT_EQ(1u, refusals.size()) << "journalled once, not at every try";
}

// The connection test logs in as the uploads do and tells why it could not: the account
// refused by the server after its password (journalled once per episode, which the next
// operation the server serves ends), another host key (refused before the password, the
// account never named), nothing answering.
TEST_F(ORV_UpdThreadServer, ConnectionTestLogsInAndTellsWhyItCouldNot) {
  using Login = ORV_UpdThread::ServerLogin;
  JournalRecorder journal;
  ExchangeBench bench;
  ORV_UpdThread& thread = *bench.thread;
  const std::string refusal = "201;SERVEUR 127.0.0.1;account Voredane;LOGIN REFUSED";
  auto refusals = [&] {
    const std::vector<std::string> lines = journal.lines();
    return std::count(lines.begin(), lines.end(), refusal);
  };
  auto sshdSince = [](size_t from) { return server_.sshdLog().substr(from); };

  EXPECT_EQ(Login::LoggedIn, thread.testServerLogin("127.0.0.1"));  // its key pinned
  ASSERT_TRUE(server_.restartAllowingUser("someone-else"));
  size_t logFrom = server_.sshdLog().size();
  EXPECT_EQ(Login::AccountRefused, thread.testServerLogin("127.0.0.1"));
  EXPECT_EQ(Login::AccountRefused, thread.testServerLogin("127.0.0.1"));
  EXPECT_NE(std::string::npos,
            sshdSince(logFrom).find("User Voredane from 127.0.0.1 not allowed because not "
                                    "listed in AllowUsers"))
      << sshdSince(logFrom);
  EXPECT_EQ(1, refusals()) << "journalled at every test";
  EXPECT_FALSE(thread.hostKeys().refusing("127.0.0.1")) << "its key was the pinned one";

  // An upload the server takes ends the episode: the next refusal is journalled again.
  ASSERT_TRUE(server_.allowTheAccount());
  layDeviceFiles(bench.sandbox);
  ASSERT_EQ(1, thread.OnSendFilesToServer(6));
  ASSERT_TRUE(server_.restartAllowingUser("someone-else"));
  EXPECT_EQ(Login::AccountRefused, thread.testServerLogin("127.0.0.1"));
  EXPECT_EQ(2, refusals());

  // Another key at the address: refused before the account is named.
  ASSERT_TRUE(server_.restartWithHostKey(""));
  logFrom = server_.sshdLog().size();
  EXPECT_EQ(Login::KeyRefused, thread.testServerLogin("127.0.0.1"));
  EXPECT_EQ(std::string::npos, sshdSince(logFrom).find("Voredane")) << sshdSince(logFrom);
  EXPECT_EQ(2, refusals());

  // Gone silent, with the key's episode still open: no answer is what it says.
  ASSERT_TRUE(server_.suspend());
  EXPECT_EQ(Login::NoAnswer, thread.testServerLogin("127.0.0.1"));
  ASSERT_TRUE(server_.resume());
}

// A request refused at the pinned address (an impostor there) is kept: the program
// restarted, with the pinned server back, sends it.
TEST_F(ORV_UpdThreadServer, RequestRefusedInOneRunIsSentByTheNext) {
  ExchangeBench bench("2024-03-01 10:00:00",
                      [](ExchangeBench& b) { b.setKey("CONFIG_TIMER_PERIOD", 1); });
  layDeviceFiles(bench.sandbox);
  const std::string firstKey = pinThenSwapInAnImpostor(bench);
  ASSERT_FALSE(firstKey.empty());
  bench.thread->add_toSendFilesToServerList(4);
  bench.startLoop();
  ASSERT_TRUE(waitFor([&] { return bench.mes(566) == 0; })) << "still counted reachable";
  ASSERT_TRUE(waitFor(
      [&] { return bench.sandbox.read(ORV_UpdThread::kQueuePath) == "4\n"; }));
  bench.thread.reset();  // the program ends
  EXPECT_TRUE(server_.files().empty());

  ASSERT_TRUE(server_.restartWithHostKey(firstKey));
  bench.thread.reset(new ORV_UpdThread(&bench.core));
  bench.thread->init();
  EXPECT_EQ(std::vector<int>{4}, bench.thread->queuedRequests());
  bench.startLoop();
  EXPECT_TRUE(waitFor([&] { return server_.exists("ORV/12/DversS/testcom.txt"); }));
  EXPECT_TRUE(waitFor([&] { return bench.sandbox.read(ORV_UpdThread::kQueuePath).empty(); }));
}

// The loop runs again once the last hold is given back; a hold given back twice frees no
// other party's.
TEST_F(ORV_UpdThreadServer, PausedLoopSendsNothingUntilEveryHoldIsGivenBack) {
  ExchangeBench bench;
  layDeviceFiles(bench.sandbox);
  bench.thread->change_sleepThreadState(PauseHold::Page, true);
  bench.thread->change_sleepThreadState(PauseHold::RemoteCommands, true);
  bench.startLoop();
  bench.thread->add_toSendFilesToServerList(4);
  bench.thread->change_sleepThreadState(PauseHold::Page, false);
  bench.thread->change_sleepThreadState(PauseHold::Page, false);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(server_.list("ORV/12/DversS").empty());

  bench.thread->change_sleepThreadState(PauseHold::RemoteCommands, false);
  EXPECT_TRUE(waitFor([&] { return server_.exists("ORV/12/DversS/testcom.txt"); }));
}

TEST_F(ORV_UpdThreadServer, ClockSetBackDoesNotPostponeTheChecks) {
  ExchangeBench bench;
  time_t planned = orv::wallClockNow() + 600;
  bench.thread->setNextCheckTime(planned);
  bench.thread->start();
  orv::setWallClock(orv::wallClockNow() - 86400);

  // The check, once run, has tested the port.
  EXPECT_TRUE(waitFor([&] {
    return bench.thread->nextCheckTime() < planned - 86400 + 600 && bench.mes(566) == 1;
  })) << "the check planned before the clock change still waits";
}

// A device at 23:30:45 of the program clock checking every 2 s, with its daily window
// opening at 23:<srvMin>: the window at 23:30 leaves a loaded machine 15 s to run its first
// check inside it.
std::unique_ptr<ExchangeBench> lateEveningBench(int srvMin) {
  std::unique_ptr<ExchangeBench> bench(
      new ExchangeBench("2024-03-01 23:30:45", [srvMin](ExchangeBench& b) {
        b.setKey("CONFIG_TIMER_PERIOD", 2);
        b.setKey("CONFIG_SRV_HOUR", 23);
        b.setKey("CONFIG_SRV_MIN", srvMin);
      }));
  layDeviceFiles(bench->sandbox);
  return bench;
}

// 2024-03-01 at that time of the day, local time as the program clock reads it.
time_t march1At(int hour, int minute, int second) {
  struct tm t {};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 1;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return mktime(&t);
}

// Once the loop has begun the check planned for `planned` (a check plans the next as it
// begins), the program clock set to 23:30:58: the next check is still one of the 23:30
// minute and the ones after it are in the quiet window, without the quarter of a minute the
// clock would take to get there.
bool afterTheCheckOf(ExchangeBench& bench, time_t planned) {
  if (!waitFor([&] { return bench.thread->nextCheckTime() > planned; })) return false;
  orv::setWallClock(march1At(23, 30, 58));
  return true;
}

// Waits for a check in the quiet window to have ended: one that ran after 23:31:00 schedules
// the next after 23:31:02, and it has ended once that next one has begun.
bool waitForQuietCheck(ExchangeBench& bench) {
  time_t next = 0;
  return waitFor([&] { return (next = bench.thread->nextCheckTime()) > march1At(23, 31, 2); }) &&
         waitFor([&] { return bench.thread->nextCheckTime() > next; });
}

TEST_F(ORV_UpdThreadServer, DailyUploadGoesOncePerWindow) {
  std::unique_ptr<ExchangeBench> bench = lateEveningBench(30);
  bench->startLoop();
  ASSERT_TRUE(waitFor([&] { return server_.exists("ORV/12/journal.log"); }));
  const time_t second = bench->thread->nextCheckTime();
  server_.clearFiles();

  // The second check, in the window too, sends nothing: the first one has ended once it begins.
  ASSERT_TRUE(afterTheCheckOf(*bench, second));
  ASSERT_TRUE(waitForQuietCheck(*bench));
  EXPECT_FALSE(server_.exists("ORV/12/journal.log")) << "sent again in the same window";
}

TEST_F(ORV_UpdThreadServer, NoDailyUploadInTheQuietWindow) {
  std::unique_ptr<ExchangeBench> bench = lateEveningBench(31);
  bench->startLoop();
  ASSERT_TRUE(afterTheCheckOf(*bench, bench->thread->nextCheckTime()));
  ASSERT_TRUE(waitForQuietCheck(*bench));
  EXPECT_FALSE(server_.exists("ORV/12/journal.log"));
  EXPECT_EQ(1, bench->mes(566)) << "the port test still runs";
}

// --- Fall-back servers: a configured server that does not answer (nothing listens on
// 127.0.0.9) and the stand-in at the first fall-back address ---

class ORV_UpdThreadFallback : public SftpServerTest {
protected:
  static void SetUpTestSuite() {
    SftpServerTest::SetUpTestSuite();
    fallbackReason_ = fallback_.start({12}, &fallbackFailed_, kFallback);
  }
  static void TearDownTestSuite() {
    fallback_.stop();
    SftpServerTest::TearDownTestSuite();
  }
  void SetUp() override {
    SftpServerTest::SetUp();
    if (fallbackFailed_) FAIL() << "fall-back server: " << fallbackReason_;
    if (!fallbackReason_.empty()) GTEST_SKIP() << "no fall-back server: " << fallbackReason_;
    fallback_.clearFiles();
  }
  // A device configured for `configured`, whose pins are `pins`, with something to send.
  std::unique_ptr<ExchangeBench> device(const std::string& configured, const std::string& pins) {
    std::unique_ptr<ExchangeBench> bench(new ExchangeBench(
        "2024-03-01 10:00:00", [&](ExchangeBench& b) {
          b.store->setCFG_struct(CFG_STFP_IP, configured.c_str());
          b.setKey("CONFIG_TIMER_PERIOD", 1);
        }));
    if (!pins.empty()) bench->sandbox.write("/home/ORV/server_hostkeys.txt", pins);
    layDeviceFiles(bench->sandbox);
    return bench;
  }
  static std::string pin(const std::string& address, const std::string& fingerprint) {
    return address + " ssh-ed25519 " + fingerprint + "\n";
  }

  static constexpr const char* kFallback = "127.0.0.21";
  static constexpr const char* kSilent = "127.0.0.9";
  static SftpTestServer fallback_;
  static std::string fallbackReason_;
  static bool fallbackFailed_;
};
SftpTestServer ORV_UpdThreadFallback::fallback_;
std::string ORV_UpdThreadFallback::fallbackReason_;
bool ORV_UpdThreadFallback::fallbackFailed_ = false;

// A device whose configured server is pinned meets a fall-back that it pinned nothing at:
// nothing is logged in to there, the request stays queued, the journal says it once, and
// the configured address stays. With the fall-back's own key pinned, it serves this run.
TEST_F(ORV_UpdThreadFallback, FallbackIsLoggedInToOnlyWithItsOwnKey) {
  JournalRecorder journal;
  auto bench = device(kSilent, pin(kSilent, server_.hostKeyFingerprint()));
  const size_t logFrom = fallback_.sshdLog().size();
  bench->thread->add_toSendFilesToServerList(4);
  bench->startLoop();
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // checks every second
  EXPECT_EQ(std::vector<int>{4}, bench->thread->queuedRequests());
  EXPECT_EQ(0, bench->mes(566));
  EXPECT_TRUE(fallback_.files().empty());
  const std::string log = fallback_.sshdLog().substr(logFrom);
  EXPECT_EQ(log.find("Voredane"), std::string::npos) << log;
  EXPECT_EQ(log.find("Accepted"), std::string::npos) << log;
  std::vector<std::string> refusals;
  for (const std::string& line : journal.lines())
    if (line.find("FALLBACK REFUSED") != std::string::npos) refusals.push_back(line);
  EXPECT_EQ(refusals, std::vector<std::string>{"201;HOSTKEY 127.0.0.21;no pin;FALLBACK REFUSED"});

  bench->sandbox.write("/home/ORV/server_hostkeys.txt",
                       pin(kSilent, server_.hostKeyFingerprint()) +
                           pin(kFallback, fallback_.hostKeyFingerprint()));
  EXPECT_TRUE(waitFor([&] { return fallback_.exists("ORV/12/DversS/testcom.txt"); }));
  EXPECT_TRUE(waitFor([&] { return bench->mes(566) == 1; }));
  EXPECT_EQ(bench->store->getSFTP_ip(), kSilent);
}

// A device that pinned nothing keeps the first-contact rule at a fall-back: served, and
// the key pinned under the fall-back's address, not the configured one's.
TEST_F(ORV_UpdThreadFallback, DeviceWithoutKeysMeetsTheFallbackForTheFirstTime) {
  auto bench = device(kSilent, "");
  EXPECT_EQ(1, bench->thread->OnSendFilesToServer(4));
  EXPECT_TRUE(fallback_.exists("ORV/12/DversS/testcom.txt"));
  EXPECT_EQ(bench->sandbox.read("/home/ORV/server_hostkeys.txt"),
            pin(kFallback, fallback_.hostKeyFingerprint()));
  EXPECT_EQ(bench->store->getSFTP_ip(), kSilent);
}

// The fall-back serves only while the configured server is silent: the next transfer after
// it answers again goes to it.
TEST_F(ORV_UpdThreadFallback, ConfiguredServerServesAgainAsSoonAsItAnswers) {
  auto bench = device("127.0.0.1", pin("127.0.0.1", server_.hostKeyFingerprint()) +
                                       pin(kFallback, fallback_.hostKeyFingerprint()));
  ASSERT_TRUE(server_.suspend());
  EXPECT_EQ(1, bench->thread->OnSendFilesToServer(6));
  EXPECT_TRUE(fallback_.exists("ORV/12/DversS/autotest.log"));
  ASSERT_TRUE(server_.resume());
  EXPECT_EQ(1, bench->thread->OnSendFilesToServer(7));
  EXPECT_TRUE(server_.exists("ORV/12/DversS/sysCmds.log"));
  EXPECT_FALSE(fallback_.exists("ORV/12/DversS/sysCmds.log"));
  EXPECT_EQ(bench->store->getSFTP_ip(), "127.0.0.1");
}

// The configured server silent, a receive pass asked now is served by the pinned fall-back
// that the check reached, as the check's transfers are: its actions file taken from there.
TEST_F(ORV_UpdThreadFallback, AReceivePassGoesToTheFallbackItsCheckReached) {
  auto bench = device(kSilent, pin(kSilent, server_.hostKeyFingerprint()) +
                                   pin(kFallback, fallback_.hostKeyFingerprint()));
  fallback_.write("ORV/12/SversD/actions.xml",
                  "<actions>\n  <action type=\"1\" key=\"ALARME_TEMPORISATION\" value=\"45\" "
                  "journal=\"1\"/>\n</actions>\n");
  const ORV_UpdThread::ReceiveOutcome got = bench->thread->receiveNow();
  EXPECT_EQ(got.result, ORV_UpdThread::ReceiveOutcome::Result::Taken);
  EXPECT_EQ(got.files, 1);
  EXPECT_FALSE(fallback_.exists("ORV/12/SversD/actions.xml"));
  EXPECT_EQ(bench->store->getSFTP_ip(), kSilent);
}

// A device whose server takes the connections and never says a word; its transfers give
// up after 1 s.
class ORV_UpdThreadSilentServer : public ::testing::Test {
protected:
  void SetUp() override {
    bool failed = false;
    const std::string reason = listener.start(&failed);
    if (failed) FAIL() << reason;
    if (!reason.empty()) GTEST_SKIP() << "port 22 not ours here: " << reason;
    layDeviceFiles(bench.sandbox);
    bench.thread->sftpClient().setTransferLimits(1, 1);
  }
  SilentListener listener;
  ExchangeBench bench;
};

// The upload ends at the connect time-out, and the loop that keeps the request rests in
// between. The periodic check is not due, so that the loop has only the request to try:
// each of its steps would wait out a time-out of its own.
TEST_F(ORV_UpdThreadSilentServer, UploadFailsAtTheTimeOutAndTheLoopRests) {
  auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(0, bench.thread->OnSendFilesToServer(5));
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(timeBound(30)));

  bench.thread->add_toSendFilesToServerList(5);
  bench.startLoop(300);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  timespec cpu0, cpu1;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
  std::this_thread::sleep_for(std::chrono::seconds(3));
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
  double busy = (cpu1.tv_sec - cpu0.tv_sec) + (cpu1.tv_nsec - cpu0.tv_nsec) / 1e9;

  EXPECT_LT(busy, 0.5) << "the loop spins";
  // Taken for each attempt, back on the queue after it.
  EXPECT_TRUE(waitFor([&] { return bench.thread->queuedRequests() == std::vector<int>{5}; }));
  EXPECT_TRUE(bench.sandbox.exists("/home/ORV/journal.log"));
}

// The receive pass asks the server once, says that it did not answer and tries none of its
// other listings, downloads or uploads, each of which would wait out a connection time of
// its own under the page's notice.
TEST_F(ORV_UpdThreadSilentServer, AReceivePassAsksASilentServerOnce) {
  listener.connectionsMade();  // none of the pass's

  const ORV_UpdThread::ReceiveOutcome outcome = bench.thread->receiveNow();
  EXPECT_EQ(outcome.result, ORV_UpdThread::ReceiveOutcome::Result::NotReached);
  EXPECT_EQ(outcome.failure, Curl_Wrapper::Failure::NoAnswer);
  // Its port checked before the pass and before the pass's download marker, and the
  // pass's first listing: no other operation.
  EXPECT_EQ(listener.connectionsMade(), 3);
}

}  // namespace

// A fault that escapes a turn of the loop (here from the core's network service, asked to
// probe a link said down) is journalled once while it repeats, and the loop goes on: a
// later check probes the link.
TEST(ORV_UpdThreadLoop, AnExceptionEndsTheTurnNotTheThread) {
  ExchangeBench bench("2024-03-01 10:00:00", [](ExchangeBench& b) {
    b.setKey("CONFIG_TIMER_PERIOD", 1);
    b.setMes(565, 0);
    b.sandbox.write("/sys/class/net/eth0/carrier", "1\n");
    b.sandbox.shortenWaits("0.01");
  });
  JournalRecorder journal;
  bench.core.netFaults = 2;
  bench.startLoop();
  ASSERT_TRUE(waitFor([&] { return bench.mes(565) == 1; })) << "link probed up";
  EXPECT_EQ(bench.core.netFaults, 0);
  std::vector<std::string> faults;
  for (const std::string& line : journal.lines())
    if (line.find("EXCEPTION") != std::string::npos) faults.push_back(line);
  EXPECT_EQ(faults, std::vector<std::string>{"201;ORV_UpdThread;network fault;EXCEPTION"});
}

// A turn that threw, a request's try or the periodic check, is not tried again before the
// loop's rest after a fault (5 s here): a fault at every try must not storm the server.
// Only a try that comes too soon can fail this, never a slow machine.
TEST(ORV_UpdThreadLoop, ATurnThatThrewWaitsForTheFaultRest) {
  for (bool request : {true, false}) {
    SCOPED_TRACE(request ? "request" : "periodic check");
    ExchangeBench bench("2024-03-01 10:00:00", [](ExchangeBench& b) {
      b.sandbox.write("/sys/class/net/eth0/carrier", "1\n");
    });
    layDeviceFiles(bench.sandbox);
    if (request) {
      ASSERT_EQ(1, bench.thread->add_toSendFilesToServerList(4));
    }
    if (!request) bench.setMes(565, 0);  // the check probes the link said down
    bench.core.netFaults = 2;
    if (request)
      bench.thread->start();
    else
      bench.startLoop();
    ASSERT_TRUE(waitFor([&] { return bench.core.netFaults < 2; }));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(bench.core.netFaults, 1) << "tried again within a second of its fault";
  }
}

// After a turn that threw, the loop rests its fault rest (5 s) before its next turn, whatever
// comes due meanwhile (here a check every second), and then goes on: the next check, which
// throws again, comes no sooner. A slow machine can only lengthen the gap between the two.
TEST(ORV_UpdThreadLoop, AfterATurnThatThrewTheLoopRestsThenGoesOn) {
  ExchangeBench bench("2024-03-01 10:00:00", [](ExchangeBench& b) {
    b.setKey("CONFIG_TIMER_PERIOD", 1);
    b.setMes(565, 0);  // each check probes the link said down, and the probe throws
  });
  bench.core.netFaults = 2;
  bench.startLoop();
  ASSERT_TRUE(waitFor([&] { return bench.core.faultTimes().size() == 2; }, 60))
      << "the loop went on";
  const auto faults = bench.core.faultTimes();
  EXPECT_GE(faults[1] - faults[0], std::chrono::milliseconds(5000))
      << "a turn came before the rest after the fault";
}

// A request whose try throws is kept, as one that failed: it goes when the server can have it.
TEST(ORV_UpdThreadLoop, ARequestWhoseTryThrowsIsKept) {
  ExchangeBench bench("2024-03-01 10:00:00",
                      [](ExchangeBench& b) { b.sandbox.shortenWaits("0.01"); });
  layDeviceFiles(bench.sandbox);  // something to send: no server here takes it
  JournalRecorder journal;
  ASSERT_EQ(1, bench.thread->add_toSendFilesToServerList(4));
  bench.core.netFaults = 1;  // the try asks whether the server answers
  bench.thread->start();
  ASSERT_TRUE(waitFor([&] { return bench.core.netFaults == 0; }));
  ASSERT_TRUE(waitFor([&] {
    for (const std::string& line : journal.lines())
      if (line == "201;ORV_UpdThread;network fault;EXCEPTION") return true;
    return false;
  }));
  // Each later try pops it while it runs: it is back once that try failed.
  EXPECT_TRUE(waitFor([&] { return bench.thread->queuedRequests() == std::vector<int>{4}; }));
}


// A server at the address that is no SSH server: one that never speaks, one that closes
// right after its banner, one whose banner carries a journal line of its own. The
// connection test says no answer, as for a silent server, and journals nothing.
TEST(ORV_UpdThreadNoSshServer, ConnectionTestSaysNoAnswerAndJournalsNothing) {
  using Login = ORV_UpdThread::ServerLogin;
  struct Case {
    const char* name;
    const char* said;  // nullptr: never speaks
  };
  const Case cases[] = {{"silent", nullptr},
                        {"closes after its banner", "SSH-2.0-OpenSSH_9.6\r\n"},
                        {"a journal line in its banner",
                         "SSH-2.0-x;201;SERVEUR 127.0.0.1;account Voredane;OK\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Port22Claim claim;
    if (!claim.refusal().empty()) GTEST_SKIP() << "port 22 not ours here: " << claim.refusal();
    const int fd = listenOnLoopbackPort22();
    ASSERT_GE(fd, 0);
    std::thread server([fd, &c] {
      for (int client; c.said && (client = accept(fd, nullptr, nullptr)) >= 0;) {
        const ssize_t sent = send(client, c.said, std::strlen(c.said), MSG_NOSIGNAL);
        (void)sent;
        close(client);
      }
    });
    JournalRecorder journal;
    ExchangeBench bench;
    bench.thread->sftpClient().setTransferLimits(2, 2);
    EXPECT_EQ(Login::NoAnswer, bench.thread->testServerLogin("127.0.0.1"));
    EXPECT_TRUE(journal.lines().empty()) << journal.lines().front();
    shutdown(fd, SHUT_RDWR);
    server.join();
    close(fd);
  }
}
