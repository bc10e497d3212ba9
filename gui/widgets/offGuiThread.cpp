#include "offGuiThread.h"

#include <QThread>
#include <atomic>

namespace {

std::atomic<int> running{0};

// Emits from the worker thread; lives in the GUI thread until that thread has ended. The
// receiver's end of the queued connection goes with the receiver, so a result that comes
// after it is dropped.
class OffGuiRelay : public QObject {
  Q_OBJECT
 signals:
  void ready();
};

}  // namespace

namespace offgui {

void start(QObject* receiver, std::function<std::function<void()>()> work) {
  auto* relay = new OffGuiRelay;
  auto delivery = std::make_shared<std::function<void()>>();
  QObject::connect(
      relay, &OffGuiRelay::ready, receiver,
      [delivery] {
        if (*delivery) (*delivery)();
      },
      Qt::QueuedConnection);
  ++running;
  QThread* thread = QThread::create([relay, delivery, work] {
    *delivery = work();
    emit relay->ready();
    --running;
  });
  QObject::connect(thread, &QThread::finished, relay, &QObject::deleteLater);
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
}

int unfinished() { return running.load(); }

}  // namespace offgui

#include "offGuiThread.moc"
