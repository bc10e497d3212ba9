// The core as the program starts it, for the groups that run its operations: the store,
// the file and network services, and worker thread objects that are not started (so
// nothing runs behind the steps), registered in the core. The link state (measurement
// 565) comes from the Ethernet carrier file, so that upload requests are queued only with
// a carrier, as after the start-up.
#pragma once

#include <QCoreApplication>

#include "ORV_ProcThread.h"
#include "ORV_UpdThread.h"
#include "ORV_core.h"
#include "ORV_noticeRecorder.h"

class CliDevice {
public:
  // `serverReachable`: the server taken as reachable at the last check, as for a pass the
  // network page starts (the pass says what does not answer).
  explicit CliDevice(bool serverReachable = false);
  ~CliDevice() { core.adoptWorkerThreads(nullptr, nullptr); }
  CliDevice(const CliDevice&) = delete;
  CliDevice& operator=(const CliDevice&) = delete;

private:
  static int argc_;
  static char* argv_[];
  QCoreApplication app_;

public:
  ORV_noticeRecorder window;
  ORV_core core;
  ORV_ProcThread proc;
  ORV_UpdThread upd;
};
