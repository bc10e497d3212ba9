/*
 * Implements the wizard workers' shared helpers over the registry's module centre and the
 * processing thread's pass wait.
 */
#include "cardWorker.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QThread>

#include "ORV_ProcThread.h"
#include "orv_classPtr.h"

ModulsCenter* cardModules() { return Singleton<orv_classPtr>::ptr()->modules; }

LinkTurn takeBusTurn(QThread* worker) {
  QElapsedTimer waited;
  waited.start();
  // The copied timer keeps this call's start, so the give-up check turns true once kPassWait has
  // elapsed from here or the worker is asked to stop.
  return LinkTurn([worker, waited] {
    return worker->isInterruptionRequested() ||
           waited.elapsed() >= ORV_ProcThread::kPassWait.count();
  });
}

void finishCardWorker(QThread* worker, QObject* page) {
  if (!worker) return;
  // Disconnecting first keeps signals still queued from reaching the page while the worker
  // finishes.
  QObject::disconnect(worker, nullptr, page, nullptr);
  worker->requestInterruption();
  worker->wait();
}

void dropFinishedWorker(QThread* worker) {
  if (!worker) return;
  worker->exit(0);
  worker->wait();
  delete worker;
}

void showWorkerProgress(QProgressBar* bar, long aMax, long aMin, long aValue) {
  bar->setMaximum(static_cast<int>(aMax));
  bar->setMinimum(static_cast<int>(aMin));
  bar->setValue(static_cast<int>(aValue));
}
