// A page's work in another thread as a test drives it: the notice the page shows meanwhile
// and its going, and how long the event loop went without turning while it ran.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <ctime>

#include "BusyNotice.h"
#include "offGuiThread.h"
#include "time_bounds.h"

// The notice over `frame`, when it shows one.
inline BusyNotice* visibleNotice(QWidget* frame) {
  auto* notice = frame->findChild<BusyNotice*>(QStringLiteral("busyNotice"));
  return notice && notice->isVisible() ? notice : nullptr;
}

// Waits, the event loop turning, until `frame` shows no notice: the result has come back.
// False when it was still up after the bound, which only says that the work gave up.
inline bool noticeGone(QWidget* frame, int ms = 30000) {
  return QTest::qWaitFor([frame] { return visibleNotice(frame) == nullptr; }, timeBound(ms));
}

// Waits, the event loop turning, until every work handed to another thread has ended, also
// one whose page is gone (then nothing shows its end).
inline bool offGuiWorkEnded(int ms = 30000) {
  return QTest::qWaitFor([] { return offgui::unfinished() == 0; }, timeBound(ms));
}

// The longest time between two turns of the event loop while it lives, measured by a 10 ms
// timer; and the most processor time the thread spent between two turns, the stall's own
// work, which a loaded machine does not lengthen (waiting for a processor takes none).
class EventLoopGaps {
 public:
  EventLoopGaps() {
    ticker_.setInterval(10);
    QObject::connect(&ticker_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, sinceTick_.restart());
      const qint64 cpu = threadCpuUs();
      longestCpu_ = std::max(longestCpu_, cpu - cpuAtTick_);
      cpuAtTick_ = cpu;
    });
    sinceTick_.start();
    cpuAtTick_ = threadCpuUs();
    ticker_.start();
  }
  qint64 longestMs() { return std::max(longest_, sinceTick_.elapsed()); }
  double longestCpuMs() { return std::max(longestCpu_, threadCpuUs() - cpuAtTick_) / 1000.0; }

 private:
  static qint64 threadCpuUs() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
  }
  QTimer ticker_;
  QElapsedTimer sinceTick_;
  qint64 longest_ = 0;
  qint64 cpuAtTick_ = 0;
  qint64 longestCpu_ = 0;
};
