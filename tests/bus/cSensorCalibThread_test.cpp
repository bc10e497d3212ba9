#include "cSensorCalibThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <string>

#include "bounded_io.h"
#include "linkTurn.h"
#include "support/module_bench.h"

namespace {

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "cSensorCalibThread_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

struct CalibResult {
  bool reported = false;
  bool inGuiThread = false;
  bool status = true;
  float value = 0.0f;
};

// Starts one worker as the ENERGIE configuration screen does and waits in the event loop
// for its queued report.
CalibResult calibrate(int module, int kind) {
  QObject screen;
  CalibResult result;
  QEventLoop loop;
  auto* worker = new cSensorCalibThread(module, kind, &screen);
  QObject::connect(worker, &cSensorCalibThread::OnThreadTerminate, &screen,
                   [&](bool status, float value) {
                     result.reported = true;
                     result.inGuiThread = QThread::currentThread() == application().thread();
                     result.status = status;
                     result.value = value;
                     loop.quit();
                   });
  QTimer::singleShot(15000, &loop, &QEventLoop::quit);
  worker->start();
  loop.exec();
  if (!worker->wait(timeBound(60000))) endFailed("the calibration thread did not end");
  return result;
}

TEST(cSensorCalibThread, readsOneInputOfAConnectedModule) {
  application();
  CentreBench bench("module 6 energie pressure=3.5 pt100=-5\nmodule 7 energie\nmodule 8 energie\n" +
                    garbledModules({0, 1, 5}));
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 3);
  bench.centre->Modul_setConnectState(3, 2);  // ENERGIE module 1 lost

  const struct {
    int module;
    int kind;
    bool status;
    float value;
    size_t exchanges;  // requests '6' to module 0
  } cases[] = {
      {0, 0, true, -5.0f, 1},    // PT100
      {0, 1, true, 3.5f, 1},     // pressure
      {0, 2, true, 999.0f, 1},   // no such input: one exchange all the same
      {3, 0, false, 999.0f, 0},  // no such module
      {-1, 0, false, 999.0f, 0},
      {1, 0, false, 999.0f, 0},  // lost
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.module) + " " + std::to_string(c.kind));
    size_t before = bench.requests(6, '6').size() + bench.requests(7, '6').size();
    CalibResult r = calibrate(c.module, c.kind);
    EXPECT_TRUE(r.reported);
    EXPECT_TRUE(r.inGuiThread);
    EXPECT_EQ(r.status, c.status);
    EXPECT_FLOAT_EQ(r.value, c.value);
    EXPECT_EQ(bench.requests(6, '6').size() + bench.requests(7, '6').size() - before, c.exchanges);
  }

  // An invalid input reports its marker as a reading; a silent module reports a failure.
  bench.sim->command("set 6 pt100 999");
  CalibResult invalid = calibrate(0, 0);
  EXPECT_TRUE(invalid.status);
  EXPECT_FLOAT_EQ(invalid.value, 999.0f);
  bench.sim->command("fault 6 silent");
  CalibResult silent = calibrate(0, 1);
  EXPECT_TRUE(silent.reported);
  EXPECT_FALSE(silent.status);
  EXPECT_FLOAT_EQ(silent.value, 999.0f);
}

// Another user has the bus's turn (a pass's round, a firmware job flashing): the read sends
// nothing while it waits for the turn, and reads once the turn is given back.
TEST(cSensorCalibThread, aReadWaitsForTheBusTurnOfAnotherUser) {
  application();
  CentreBench bench("module 6 energie pressure=3.5\n" + garbledModules({0, 1, 5, 7, 8}));
  ASSERT_TRUE(bench.sim->ready());
  ASSERT_EQ(bench.detect(), 1);
  const size_t before = bench.requests(6, '6').size();
  auto otherUser = std::make_unique<LinkTurn>();
  size_t sentWhileHeld = 0;
  bool givenBack = false;
  QTimer giveBack;
  giveBack.setSingleShot(true);
  QObject::connect(&giveBack, &QTimer::timeout, [&] {
    sentWhileHeld = bench.requests(6, '6').size() - before;
    otherUser.reset();
    givenBack = true;
  });
  giveBack.start(1000);
  CalibResult read = calibrate(0, 1);
  EXPECT_TRUE(givenBack) << "the read ended while another user had the bus";
  EXPECT_EQ(sentWhileHeld, 0u);
  EXPECT_TRUE(read.status);
  EXPECT_FLOAT_EQ(read.value, 3.5f);
  EXPECT_EQ(bench.requests(6, '6').size() - before, 1u);
}

}  // namespace
