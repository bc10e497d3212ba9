// What the wizard's measuring-card workers share: the module centre they talk through, the
// turn of the bus, and how a page ends its worker.
#pragma once

#include "linkTurn.h"

class ModulsCenter;
class QObject;
class QProgressBar;
class QThread;

// The registry's module centre, null without one.
ModulsCenter* cardModules();

// Pausing the processing thread only stops its next pass; a pass already on the bus
// finishes its round, and a firmware job or a page's exchange may be on it too. A worker
// takes the bus's turn before its first exchange and keeps it until its last: the turn is
// had once no other user is on the bus, and not had (owned() false) after
// ORV_ProcThread::kPassWait or when the worker is asked to stop.
LinkTurn takeBusTurn(QThread* worker);

// Ends a page's worker for good: none of its signals reaches `page` any more, it is asked
// to stop and waited for, so that it is never destroyed while it runs.
void finishCardWorker(QThread* worker, QObject* page);

// Lets a finished worker leave its event loop and deletes it, before the next one starts.
void dropFinishedWorker(QThread* worker);

// Shows a worker's progress step: maximum, minimum, then value, in this order.
void showWorkerProgress(QProgressBar* bar, long aMax, long aMin, long aValue);
