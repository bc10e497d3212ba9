// A worker's turns: what one throws is journalled at the first turn of a run of faults, and
// the worker goes on; a thread's cancellation, which unwinds as an exception, still ends it.
#include "workerTurn.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "Thread.h"
#include "eventually.h"
#include "journal_recorder.h"

namespace {

TEST(WorkerTurns, AFaultIsJournalledOncePerEpisodeWithWhatItWas) {
  JournalRecorder journal;
  WorkerTurns turns("ORV_ProcThread");
  // Each turn: "" does its work, "idle" none, "int" throws a non-exception, anything else
  // throws it as a runtime error.
  const std::vector<std::string> script = {"",    "bus fault",    "idle", "bus fault", "int",
                                           "",    "second fault", "",     ""};
  std::vector<bool> ended;
  for (const std::string& turn : script)
    ended.push_back(turns.run([&turn] {
      if (turn == "int") throw 7;
      if (!turn.empty() && turn != "idle") throw std::runtime_error(turn);
      return turn.empty();
    }));
  EXPECT_EQ(ended, (std::vector<bool>{true, false, true, false, false, true, false, true, true}));
  EXPECT_EQ(journal.lines(), (std::vector<std::string>{"201;ORV_ProcThread;bus fault;EXCEPTION",
                                                       "201;ORV_ProcThread;second fault;EXCEPTION"}));
}

// A worker cancelled within a turn ends: its cancellation is not taken for a fault.
class TurningWorker : public Thread {
public:
  int run() override {
    for (;;) turns.run([this] {
      ++started;
      // The cancellation point, outside any blocking call: ThreadSanitizer loses track of
      // the locks a thread takes while it unwinds from one it intercepts (usleep).
      pthread_testcancel();
    });
  }
  WorkerTurns turns{"worker"};
  std::atomic<int> started{0};
};

TEST(WorkerTurns, ACancelledWorkerEnds) {
  JournalRecorder journal;
  TurningWorker worker;
  ASSERT_EQ(worker.start(), 0);
  ASSERT_TRUE(eventually([&worker] { return worker.started >= 2; }));
  EXPECT_EQ(worker.cancel(), 0);
  EXPECT_EQ(worker.join(), 0);
  EXPECT_TRUE(journal.lines().empty());
}

}  // namespace
