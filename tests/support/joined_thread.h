// A thread of a test that is joined however the test ends. A failed ASSERT returns from the
// test body, and a std::thread still joinable then ends the whole program ("terminate
// called without an active exception") before the failure is reported.
//
//   JoinedThread pass([&] { first = device.upd->receive_SFTP_files(); });
//   ASSERT_TRUE(eventually(...));   // on failure the pass is joined, then reported
//   pass.join();
//
// `leave`, when given, is called before the destructor's join: it tells a thread that runs
// until told (a writer looping on a flag) to end.
#pragma once

#include <functional>
#include <thread>
#include <utility>

class JoinedThread {
public:
  explicit JoinedThread(std::function<void()> body, std::function<void()> leave = nullptr)
      : leave_(std::move(leave)), thread_(std::move(body)) {}
  ~JoinedThread() {
    if (leave_) leave_();
    join();
  }
  JoinedThread(const JoinedThread&) = delete;
  JoinedThread& operator=(const JoinedThread&) = delete;

  void join() {
    if (thread_.joinable()) thread_.join();
  }

private:
  std::function<void()> leave_;
  std::thread thread_;
};
