// The journal hook of orvJournal.h, recorded for a test.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "orvJournal.h"

// Records the journal lines that the parts below the core (module clients, server keys)
// write through the journal hook while it lives, as "code;a;b;c".
class JournalRecorder {
public:
  JournalRecorder() {
    held().clear();
    setJournalWriter(&record);
  }
  ~JournalRecorder() { setJournalWriter(nullptr); }
  std::vector<std::string> lines() const {
    std::lock_guard<std::mutex> lock(mutex());
    return held();
  }

private:
  static std::vector<std::string>& held() {
    static std::vector<std::string> lines;
    return lines;
  }
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static void record(int event, const char* a, const char* b, const char* c) {
    std::lock_guard<std::mutex> lock(mutex());
    held().push_back(std::to_string(event) + ";" + (a ? a : "") + ";" + (b ? b : "") + ";" +
                     (c ? c : ""));
  }
};
