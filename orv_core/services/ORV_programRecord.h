// The state of each program archive the device took from the server, kept as one record on
// the flash ("/home/ORV/programme_update.txt", replaced whole at each step): the receive
// pass, the start after a boot and the removal of the server's copies all read it, so that
// none of them takes, hands over or forgets an archive another one still holds.
//
// One line per archive: "NAME STEP TRIES SAID WHOSE [SERVER_FILE...]", e.g.
//   ORV_100500.tar.gz boot-tried 1 0 removes ~/ORV/12/programme/ORV_100500.tar.gz
// STEP: taken, handed-over, restart-asked, boot-tried, installed, given-up, superseded (a
// newer archive was handed over in its place: never installed, its files go); TRIES the boots
// whose install failed; SAID 1 once "not removed" was journalled for its server files;
// WHOSE "removes" when the device removes its server files (its own folder), "kept" when
// the server's common folder keeps them; then the server files the device knows are there.
#pragma once

#include <string>
#include <vector>

struct ProgramArchiveState {
  enum class Step { Taken, HandedOver, RestartAsked, BootTried, Installed, GivenUp, Superseded };
  std::string name;  // "ORV_100500.tar.gz"
  Step step = Step::Taken;
  int tries = 0;
  bool keptSaid = false;
  bool deviceRemoves = true;
  std::vector<std::string> serverFiles;

  // An update script may name it and the boots have not settled it.
  bool inProgress() const {
    return step == Step::Taken || step == Step::HandedOver || step == Step::RestartAsked ||
           step == Step::BootTried;
  }
  bool operator==(const ProgramArchiveState& o) const {
    return name == o.name && step == o.step && tries == o.tries && keptSaid == o.keptSaid &&
           deviceRemoves == o.deviceRemoves && serverFiles == o.serverFiles;
  }
};

class ProgramUpdateRecord {
public:
  static constexpr const char* kPath = "/home/ORV/programme_update.txt";
  // What an older program kept instead: the server files still to remove, one a line.
  static constexpr const char* kOldTakenMarkPath = "/home/ORV/programme_taken.txt";
  // Far above any record the device writes (about 150 bytes an archive); a longer file is
  // refused whole, never read in part.
  static constexpr size_t kMaxBytes = 1 << 20;
  static constexpr const char* kLocalDir = "/home/ORV/programme/";

  // Reads the record and the files an older program's mark left. False when either
  // cannot be read whole (too long, a line of no known form, an emptied record, a read
  // error): nothing of it may then be acted on, and the files stay as they are.
  bool read();
  // Replaces the record whole (removed when it holds nothing), then removes the older
  // program's mark, whose files it now holds. True once on the flash; a record longer than
  // kMaxBytes, which read() would refuse, is not written.
  bool write();

  // The text's archives; false for a text of any other form.
  static bool parse(const std::string& text, std::vector<ProgramArchiveState>* archives);
  // The one form parse() reads.
  static std::string format(const std::vector<ProgramArchiveState>& archives);
  // The archive whose server file or own name `file` is ("ORV_1.sha256" names ORV_1.tar.gz).
  static std::string archiveNameOf(const std::string& file);
  // "ORV_<1 to 9 digits>.tar.gz": the only archive name the record holds.
  static bool isArchiveName(const std::string& name);

  ProgramArchiveState* find(const std::string& name);
  ProgramArchiveState& entry(const std::string& name);  // found, or added as taken
  void erase(const std::string& name);
  // Archives settled (installed, given up, superseded and said) whose server files are all
  // gone: forgotten. A superseded one whose files the device still has is yet to be said.
  void forgetSettled();

  std::vector<ProgramArchiveState> archives;

private:
  bool oldMarkRead_ = false;
};

// The step's word in the record.
const char* programStepWord(ProgramArchiveState::Step step);

// The program update's files (the record, the update script and its steps) taken in turn
// by every program that changes them: orvQT's passes and start, the firmware hand-over, and
// orvcore-cli, which a technician may run beside it. An advisory lock on kLockPath for the
// scope's life, waited for a bounded time; not held, the caller changes nothing and says so.
// Scopes nested in one thread share the hold (the pass's hand-over writes the script under
// the pass's own); other threads of the process wait as other programs do.
class ProgramRecordLock {
public:
  static constexpr const char* kLockPath = "/home/ORV/programme_update.lock";
  static constexpr int kWaitMs = 5000;
  ProgramRecordLock();
  ~ProgramRecordLock();
  ProgramRecordLock(const ProgramRecordLock&) = delete;
  ProgramRecordLock& operator=(const ProgramRecordLock&) = delete;
  bool held() const { return held_; }
  // Not held because the lock file cannot be opened, even once a folder, a FIFO or a link
  // standing in its place was removed: no program can take the update in turn.
  bool unopened() const { return unopened_; }

private:
  bool held_ = false;
  bool unopened_ = false;
};
