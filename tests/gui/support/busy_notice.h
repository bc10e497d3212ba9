// A page's work in another thread as a test drives it: the notice the page shows meanwhile
// and its going, and how long the event loop went without turning while it ran.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>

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
// timer.
class EventLoopGaps {
 public:
  EventLoopGaps() {
    ticker_.setInterval(10);
    QObject::connect(&ticker_, &QTimer::timeout,
                     [this] { longest_ = std::max(longest_, sinceTick_.restart()); });
    sinceTick_.start();
    ticker_.start();
  }
  qint64 longestMs() { return std::max(longest_, sinceTick_.elapsed()); }

 private:
  QTimer ticker_;
  QElapsedTimer sinceTick_;
  qint64 longest_ = 0;
};
