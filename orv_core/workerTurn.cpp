/*
 * Prints, flushes and journals as an error only the first exception of a failing episode under the
 * worker's name.
 */
#include "workerTurn.h"

#include <cstdio>

#include "orvJournal.h"

void WorkerTurns::caught(const char* what) {
  if (failing_) return;
  failing_ = true;
  const std::string text = what ? what : "";
  std::printf("[%s] exception: %s\n", worker_.c_str(), text.c_str());
  std::fflush(stdout);
  writeJournal(kJournalLogError, worker_.c_str(), text.c_str(), "EXCEPTION");
}
