// A page's save against a store that keeps it waiting, in either of its two ways: a slow
// flash under the settings file's sync, or the store's file lock held by another writer
// longer than the lock's 2-s wait (3.5 s, as a writer syncing on a slow flash holds it).
// The save must run under the page's notice, the screen answering, and give its result.
#pragma once

#include <QTest>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "busy_notice.h"
#include "held_sync.h"
#include "lock_holder.h"
#include "orvDatas.h"
#include "orvPlatform.h"

enum class SlowStore { Flash, FileLock };

inline const char* slowStoreName(SlowStore how) {
  return how == SlowStore::Flash ? "slow flash" : "file lock held 3.5 s";
}

// Runs `start` (the tap that saves) with the store slow as `how` says, then waits, the
// event loop turning, until `frame` shows no notice and every work handed to another thread
// has ended.
inline void saveWithSlowStore(SlowStore how, orvDatas* store, QWidget* frame,
                              const std::function<void()>& start) {
  EventLoopGaps gaps;
  auto ended = [frame] {
    return QTest::qWaitFor(
        [frame] { return visibleNotice(frame) == nullptr && offgui::unfinished() == 0; },
        timeBound(30000));
  };
  if (how == SlowStore::Flash) {
    HeldSync sync(orv::devicePath(store->configFilePath()));
    start();
    // The event loop turns meanwhile: a save may reach its write through steps of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sync.entered(); }, timeBound(10000)))
        << "no write of the settings";
    EXPECT_NE(visibleNotice(frame), nullptr) << "no notice while the flash syncs";
    sync.release();
    EXPECT_TRUE(ended()) << "the save did not end";
  } else {
    LockHeldElsewhere held([store] { return store->lock_FILEconfig() == 1; },
                           [store] { store->unlock_FILEconfig(); }, 3500);
    start();
    EXPECT_NE(visibleNotice(frame), nullptr) << "no notice while the lock is waited for";
    EXPECT_TRUE(ended()) << "the save did not end";
  }
  EXPECT_LT(gaps.longestMs(), timeBound(2000)) << "the screen stopped answering";
}
