// Work that a screen hands to a thread of its own (a module exchange, a slow command) and
// whose result comes back to the GUI thread by a queued call: the screen's thread never
// waits for it. It shows that it works meanwhile (BusyNotice) and goes on when told.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace offgui {
// Runs `work` in a new thread; the function it returns then runs in the GUI thread, through
// the event loop, unless `receiver` was deleted by then.
void start(QObject* receiver, std::function<std::function<void()>()> work);
// How many such works have not ended yet (a test waits for them before it takes its plant
// down).
int unfinished();
}  // namespace offgui

// Runs `work()` in a new thread, then `done(result)` in the GUI thread while `receiver`
// lives: a page deleted meanwhile gets nothing. `work` must not touch the receiver (give it
// copies, and objects that outlive it); `done` may.
template <typename Work, typename Done>
void runOffGuiThread(QObject* receiver, Work work, Done done) {
  offgui::start(receiver, [work, done]() mutable -> std::function<void()> {
    auto result = std::make_shared<decltype(work())>(work());
    return [done, result]() mutable { done(*result); };
  });
}
