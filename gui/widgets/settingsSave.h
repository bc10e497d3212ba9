// A page's write of settings to the configuration store runs in a thread of its own under
// the page's notice: the store's file lock, which every other writer holds across its own
// write and sync, is waited for there (bounded), and so are the write and the flash's sync;
// the screen's thread never waits for them. A save whose lock wait ran out all the same is
// reported as not stored (0), as a write that failed.
#pragma once

#include <QString>
#include <QWidget>

#include <list>
#include <string>
#include <utility>

#include "BusyNotice.h"
#include "offGuiThread.h"

class orvDatas;

namespace settingsSave {
using Settings = std::list<std::pair<int, std::string>>;
// The notice of a save, and the text of a save not done for a page without a status line.
QString noticeText();
QString failedText();
// The registered store, nullptr before the core made it.
orvDatas* registeredStore();
// orvDatas::setCFG_set() as a worker calls it, waiting for the store's locks as long as
// their other writers may need; 0 without a store. Never from the screen's thread.
int store(orvDatas* datas, const Settings& settings);
}  // namespace settingsSave

// Shows `notice` over `page`, runs `write()` (the page's writes, through settingsSave::store)
// in a thread of its own, then hides the notice and runs `done(result)` in the GUI thread,
// unless the page was deleted meanwhile.
template <typename Write, typename Done>
void saveOffGuiThread(QWidget* page, const QString& notice, Write write, Done done) {
  BusyNotice::showOver(page, notice);
  runOffGuiThread(page, write, [page, done](const auto& result) {
    BusyNotice::hideOver(page);
    done(result);
  });
}
