// A file whose reading takes as long as a test wants: a pipe that a thread of its own fills
// with its text once the test releases it (or its bound has passed), as soon as a reader
// has it open. It stands for a slow key, a slow mount table, while the test checks that
// the screen keeps answering.
#pragma once

#include <QElapsedTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "time_bounds.h"

class SlowFile {
 public:
  SlowFile(const std::string& path, std::string text) : path_(path) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    writer_ = std::thread([this, text] {
      QElapsedTimer clock;
      clock.start();
      int fd = -1;
      while (fd < 0 && clock.elapsed() < timeBound(60000)) {
        fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      while (!release && clock.elapsed() < timeBound(60000))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (fd >= 0) {
        EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(fd);
      }
    });
  }
  ~SlowFile() {
    release = true;
    writer_.join();
  }
  std::atomic<bool> release{false};

 private:
  std::string path_;
  std::thread writer_;
};
