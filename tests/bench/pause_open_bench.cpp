// Time from a pause to the end of the processing pass in progress, as a configuration page
// sees it before it opens: the real module centre and processing thread on orvbus-sim,
// paused at random moments of the passes. Not a test: run by hand (see docs/processing-pass.md).
//
//   build/tests/pause_open_bench [pauses per plant]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ModulsCenter.h"
#include "ORV_ProcStandInCore.h"
#include "ORV_ProcThread.h"
#include "orvDatas.h"
#include "orv_classPtr.h"
#include "orv_test_sandbox.h"
#include "orvbus_sim.h"

namespace {

struct Plant {
  const char* name;
  const char* gone;  // simulator commands run once the modules were detected
};

void measure(const Plant& plant, int pauses) {
  TestSandbox box;
  box.write("/home/ORV/config.conf", "[General]\nFLAG_PREM_DEMARRAGE=1709283900\n");
  orvDatas store;
  Singleton<orv_classPtr>::ptr()->datas = &store;
  BusSimulator sim(box,
                   "module 1 mesv2\nmodule 5 hpf\nmodule 6 energie\nmodule 7 energie\n"
                   "module 8 energie\n" + garbledModules({0}));
  ModulsCenter centre;
  Singleton<orv_classPtr>::ptr()->modules = &centre;
  centre.initModulsCenter();
  const int found = centre.autoDetect_AllModuls();
  std::string gone = plant.gone;
  for (size_t at = 0; at < gone.size();) {
    size_t end = gone.find('\n', at);
    sim.command(gone.substr(at, end - at));
    at = end == std::string::npos ? gone.size() : end + 1;
  }
  ORV_ProcStandInCore core;
  std::unique_ptr<ORV_ProcThread> proc(new ORV_ProcThread(&core, &centre));
  proc->initORV_process();
  proc->start();

  std::mt19937 random(7);
  std::uniform_int_distribution<int> delay(200, 3000);
  std::vector<double> ms;
  for (int i = 0; i < pauses; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
    const auto start = std::chrono::steady_clock::now();
    proc->change_sleepThreadState(PauseHold::Tool, true);
    proc->waitForPassEnd(std::chrono::milliseconds(60000));
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    proc->change_sleepThreadState(PauseHold::Tool, false);
  }
  proc->stop();
  proc.reset();
  Singleton<orv_classPtr>::ptr()->modules = nullptr;
  Singleton<orv_classPtr>::ptr()->datas = nullptr;
  std::sort(ms.begin(), ms.end());
  std::printf("%-40s modules found %d, %d pauses: min %.0f ms, median %.0f ms, max %.0f ms\n",
              plant.name, found, pauses, ms.front(), ms[ms.size() / 2], ms.back());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int pauses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const Plant plants[] = {
      {"every module answering", ""},
      {"one ENERGIE module gone", "remove 7"},
      {"HPF and three ENERGIE modules gone", "remove 5\nremove 6\nremove 7\nremove 8"},
  };
  for (const Plant& plant : plants) measure(plant, pauses);
  return 0;
}
