// A plant on the test bench for the module clients and their centre: a sandbox with its
// config.conf, the configuration store registered in slot 1 as the core does, orvbus-sim
// with the scenario's modules on "/dev/ttyS1", and a bus link. CentreBench adds the module
// centre, registered in slot 3, which owns a link of its own.
//
//   ModuleBench bench("module 1 mesv2 configured=1\n", "[Module_Mesure_V2]\nz2_CM_CONFIGURED=0\n");
//   MesV2Modul card(&bench.link);
//   ...; EXPECT_EQ(bench.requests(1, 15).size(), 1u);
//
//   CentreBench bench("module 1 mesv2 version=10.0\n");
//   EXPECT_EQ(bench.detect(), 1);
//   bench.centre->sendTo_AllModuls();
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CComRS485.h"
#include "ModulsCenter.h"
#include "busFrame.h"
#include "eventually.h"
#include "joined_thread.h"
#include "journal_recorder.h"
#include "orvDatas.h"
#include "orvJournal.h"
#include "orv_classPtr.h"
#include "orv_test_sandbox.h"
#include "orvbus_sim.h"

class ModuleBench {
public:
  // `config`: the text of config.conf before the store starts ("" lets it create one).
  explicit ModuleBench(const std::string& scenario, const std::string& config = "") {
    if (!config.empty()) box.write("/home/ORV/config.conf", config);
    store.reset(new orvDatas());
    Singleton<orv_classPtr>::ptr()->datas = store.get();
    sim.reset(new BusSimulator(box, scenario));
  }
  virtual ~ModuleBench() { Singleton<orv_classPtr>::ptr()->datas = nullptr; }

  // The payloads of the requests the simulator received for `address` with `code`.
  std::vector<std::vector<unsigned char>> requests(int address, int code) const {
    std::vector<std::vector<unsigned char>> out;
    for (const std::vector<unsigned char>& wire : wires(address, code))
      out.emplace_back(wire.begin() + 6, wire.end() - 1);
    return out;
  }
  // The simulator logs a request once it has read it; a client that sends without reading a
  // reply returns before that, so this waits (up to the shared bound) for `count` such
  // requests.
  std::vector<std::vector<unsigned char>> awaitRequests(int address, int code, size_t count) const {
    std::vector<std::vector<unsigned char>> out;
    eventually([&] { return (out = requests(address, code)).size() >= count; });
    return out;
  }
  // Wire bytes of the last request the simulator received for `address` with `code`.
  std::vector<unsigned char> lastRequest(int address, int code) const {
    std::vector<std::vector<unsigned char>> all = wires(address, code);
    return all.empty() ? std::vector<unsigned char>() : all.back();
  }
  // How many notes of the frame log hold `words` ("addr=5 reboot:": the module took it).
  size_t notes(const std::string& words) const {
    size_t count = 0;
    for (const BusSimulator::LoggedFrame& f : sim->frames())
      count += f.direction == "--" && f.text.find(words) != std::string::npos;
    return count;
  }
  // The number of frames the simulator logged so far: a start for exchangeCodes().
  size_t framesLogged() const { return sim->frames().size(); }
  // The command codes of the exchanges logged from frame `from` on, in order: the link's
  // further tries of a request that got no answer count once.
  std::vector<int> exchangeCodes(size_t from) const {
    std::vector<int> codes;
    const std::vector<BusSimulator::LoggedFrame> frames = sim->frames();
    std::vector<unsigned char> unanswered;
    for (size_t i = from; i < frames.size(); ++i) {
      const BusSimulator::LoggedFrame& f = frames[i];
      if (f.direction == "TX") unanswered.clear();
      if (f.direction != "RX" || f.bytes.size() <= 3) continue;
      if (f.bytes != unanswered) codes.push_back(f.bytes[3]);
      unanswered = f.bytes;
    }
    return codes;
  }
  std::string configText() const { return box.read("/home/ORV/config.conf"); }
  // The body of section `name` of config.conf, its header included; "" when there is none.
  std::string section(const std::string& name) const {
    std::string text = configText();
    size_t start = text.find("[" + name + "]");
    if (start == std::string::npos) return "";
    size_t end = text.find("\n[", start + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start) + "\n";
  }
  // Whether config.conf holds the line "key=value" in section `name`.
  bool configHas(const std::string& name, const std::string& line) const {
    return ("\n" + section(name)).find("\n" + line + "\n") != std::string::npos;
  }
  // Moves the program's wall clock: the watchdogs count on it.
  void advanceClock(long seconds) const { orv::setWallClock(orv::wallClockNow() + seconds); }

  TestSandbox box;
  std::unique_ptr<orvDatas> store;
  std::unique_ptr<BusSimulator> sim;
  CComRS485 link;

private:
  // Wire bytes of the requests (a payload at least) for `address` with `code`, in order.
  std::vector<std::vector<unsigned char>> wires(int address, int code) const {
    std::vector<std::vector<unsigned char>> out;
    for (const BusSimulator::LoggedFrame& f : sim->frames())
      if (f.direction == "RX" && f.bytes.size() >= 7 && f.bytes[0] == address && f.bytes[3] == code)
        out.push_back(f.bytes);
    return out;
  }
};

// A bus link on which an exchange whose request `silent` names (one the simulator leaves
// unanswered) costs a time step instead of the link's waits: while it is on the bus, the
// link's millisecond source steps on by a reply deadline every few ms, so that each try
// sends its request, reads nothing and ends as at its deadline. No step falls outside such
// an exchange: every other exchange runs on the port's own time.
class SilenceSteppedLink : public CComRS485 {
public:
  // Whether a request (its wire bytes) goes unanswered.
  using Silent = std::function<bool(const char* request, unsigned length)>;
  explicit SilenceSteppedLink(Silent silent) : silent_(std::move(silent)) {}

  int sendWaitForRespAuto(int speed, const char* request, unsigned requestLength, char* reply,
                          unsigned replySize, unsigned short tries) override {
    if (!silent_(request, requestLength))
      return CComRS485::sendWaitForRespAuto(speed, request, requestLength, reply, replySize, tries);
    std::mutex mutex;
    std::condition_variable ended;
    bool over = false;
    // Steps until the exchange has returned (the thread told and joined on the way out).
    JoinedThread stepper(
        [&] {
          std::unique_lock<std::mutex> lock(mutex);
          while (!ended.wait_for(lock, std::chrono::milliseconds(2), [&] { return over; }))
            zuvTimer::stepMilliSource(kReplyDeadlineMs);
        },
        [&] {
          {
            std::lock_guard<std::mutex> lock(mutex);
            over = true;
          }
          ended.notify_one();
        });
    return CComRS485::sendWaitForRespAuto(speed, request, requestLength, reply, replySize, tries);
  }

private:
  const Silent silent_;
};

class CentreBench : public ModuleBench {
  // The requests that silence() named, which the centres' links step over.
  std::mutex silenceMutex_;
  std::vector<std::pair<int, int>> silent_;  // (address, code or -1 for all)

public:
  explicit CentreBench(const std::string& scenario, const std::string& config = "")
      : ModuleBench(scenario, config), centre(newCentre()) {
    Singleton<orv_classPtr>::ptr()->modules = centre.get();
  }
  ~CentreBench() override { centre.reset(); }

  // The module at `address` falls silent to the requests of command `code` (-1: to all):
  // the simulator leaves them unanswered, and the centre's link steps over the tries it
  // makes of them instead of waiting out their deadlines. The module is silent before the
  // steps start, and they end before it answers again.
  void silence(int address, int code = -1) {
    char hex[4] = "";
    if (code >= 0) std::snprintf(hex, sizeof hex, "%02X", code);
    sim->command("fault " + std::to_string(address) + " silent" +
                 (code >= 0 ? std::string(" all ") + hex : std::string()));
    std::lock_guard<std::mutex> lock(silenceMutex_);
    silent_.push_back({address, code});
  }
  // It answers every request again: the simulator's faults of that module cleared.
  void answerAgain(int address) {
    {
      std::lock_guard<std::mutex> lock(silenceMutex_);
      silent_.erase(std::remove_if(silent_.begin(), silent_.end(),
                                   [&](const std::pair<int, int>& s) { return s.first == address; }),
                    silent_.end());
    }
    sim->command("fault " + std::to_string(address) + " none");
  }

  int detect() {
    centre->initModulsCenter();
    return centre->autoDetect_AllModuls();
  }
  // A restart of the controller: the centre and the store go with all they held in memory,
  // new ones start from the files and detect the modules. The modules found.
  int restart() {
    centre.reset();
    Singleton<orv_classPtr>::ptr()->datas = nullptr;
    store.reset();
    store.reset(new orvDatas());
    Singleton<orv_classPtr>::ptr()->datas = store.get();
    centre.reset(newCentre());
    Singleton<orv_classPtr>::ptr()->modules = centre.get();
    return detect();
  }
  modules_exchange_t record() {
    modules_exchange_t r;
    centre->get_Moduls_StructDatas(r);
    return r;
  }
  struct_cumul_puissanse cumuls() {
    struct_cumul_puissanse c;
    centre->get_CumulPuiss_StructDatas(c);
    return c;
  }

  std::unique_ptr<ModulsCenter> centre;

private:
  // A centre on a link that steps over the tries of the requests silence() names.
  ModulsCenter* newCentre() {
    return new ModulsCenter(new SilenceSteppedLink([this](const char* request, unsigned length) {
      std::lock_guard<std::mutex> lock(silenceMutex_);
      for (const std::pair<int, int>& s : silent_)
        if (length > 3 && static_cast<unsigned char>(request[0]) == s.first &&
            (s.second < 0 || static_cast<unsigned char>(request[3]) == s.second))
          return true;
      return false;
    }));
  }
};

// The bench's port with a hook that runs once, after the next exchange got its answer and
// before the client handles it: what another thread does while a round is on the bus.
class HookedLink : public CComRS485 {
public:
  std::function<void()> onTheBus;
  int sendWaitForRespAuto(int speed, const char* request, unsigned requestLength, char* reply,
                          unsigned replySize, unsigned short tries) override {
    int count = CComRS485::sendWaitForRespAuto(speed, request, requestLength, reply, replySize, tries);
    std::function<void()> hook;
    hook.swap(onTheBus);
    if (hook) hook();
    return count;
  }
};

// A float at `offset` of a little-endian payload.
inline float payloadFloat(const std::vector<unsigned char>& p, size_t offset) {
  float v = 0;
  if (offset + 4 <= p.size()) std::memcpy(&v, p.data() + offset, 4);
  return v;
}

// A 32-bit integer at `offset` of a little-endian payload.
inline int32_t payloadI32(const std::vector<unsigned char>& p, size_t offset) {
  int32_t v = 0;
  if (offset + 4 <= p.size()) std::memcpy(&v, p.data() + offset, 4);
  return v;
}

// A reply frame as a module sends it (no trailing 0x00).
inline std::vector<unsigned char> moduleReply(unsigned char address, unsigned char code,
                                              const std::vector<unsigned char>& payload) {
  std::vector<unsigned char> wire = encodeBusRequest(BusFrame{address, code, payload});
  wire.pop_back();
  return wire;
}

// What `run` printed on the console (the clients' traces).
inline std::string capturedStdout(const std::function<void()>& run) {
  testing::internal::CaptureStdout();
  run();
  return testing::internal::GetCapturedStdout();
}

// One case of a client's configuration handshake at identification: the side that holds a
// commissioned configuration gives it to the other.
struct HandshakeCase {
  const char* what;
  int moduleConfigured;  // the module's configured flag
  int fileConfigured;    // the controller's, in config.conf
  size_t pulls;          // configuration reads from the module
  size_t pushes;         // configuration writes into the module
  const char* message;   // console line of the transfer, nullptr for none
};

// Runs `identify` (the client's identification with its handshake), which must succeed,
// and checks the pulls (`pullCode`) and pushes (`pushCode`) sent to `address` and the
// console line of case `c`.
inline void expectHandshake(const ModuleBench& bench, int address, int pullCode, int pushCode,
                            const HandshakeCase& c, const std::function<int()>& identify) {
  std::string out = capturedStdout([&] { EXPECT_EQ(identify(), 1) << c.what; });
  EXPECT_EQ(bench.requests(address, pullCode).size(), c.pulls) << c.what;
  EXPECT_EQ(bench.requests(address, pushCode).size(), c.pushes) << c.what;
  if (c.message) {
    EXPECT_NE(out.find(c.message), std::string::npos) << c.what << "\n" << out;
  }
}
