// What the processing thread uses of the core: the alarm dispatch and the relay alarm
// type, the notices to the main window, the restart request, the journal, the day
// measurement file and the storage clean-up. The core implements it and hands itself to
// the thread when it creates it; a test hands a recording stand-in.
#pragma once

#include <string>

class ORV_ProcCore {
public:
  virtual ~ORV_ProcCore() = default;

  // What an alarm's dispatch kept on the flash: its journal line, its alarm file. Each is
  // true also where there was nothing to write (no line for a code of 7 or below, no file
  // without `send` or without a server identity): false only for a write refused (a full
  // flash), which the caller may make again.
  struct AlarmKept {
    bool line = true;
    bool file = true;
  };
  // Alarms: a journal line for a code above 7, relays switched on (never off) for codes
  // 100, 103, 106, 109 and 112, and with `send` the alarm file plus an upload request.
  virtual AlarmKept dispatchAlarm(int code, bool send, std::string text1, std::string text2) = 0;
  // The alarm file of an alarm already journalled, which its dispatch could not write, and
  // its upload request: true once kept, as AlarmKept::file.
  virtual bool sendAlarmFile(int code, std::string text1, std::string text2) = 0;
  virtual void setAlarmType(int type) = 0;
  virtual int getAlarmType() = 0;
  virtual bool getStatistiqueAlarm() = 0;

  // Queued notices to the main window; each returns at once.
  virtual void UpdatedDataReady_signal() = 0;
  virtual void startMsgBOX_signal(int mode) = 0;
  virtual void setMsgBOXtxt_signal(int text) = 0;
  virtual void setMsgBOX_ProgressValue_signal(int percent) = 0;
  virtual void stopMsgBOX_signal() = 0;

  // Restart request; type 2 is the nightly reboot of the controller.
  virtual int OnORV_RestartAction(int type) = 0;

  // Size and free space of the data directory, MiB.
  virtual void getStorageInfoSize(int& totalMiB, int& freeMiB) = 0;
  // Runs the storage clean-up thread to its end (started and joined by the caller's thread).
  virtual void runStorageCleanup() = 0;

  // File service: the event journal ("dd/mm/YYYY;HH:MM:SS;code;a;b;c;"), the name of the
  // current day measurement file and the append of one measurement line (1 written, 0 not).
  // The journal's line: true once written.
  virtual bool write_logfile(int event, const char* a, const char* b, const char* c) = 0;
  // The journal's lines written so far on the flash, before a record says that they were
  // written (an alarm said or ended): appended lines wait in the cache, which a power cut
  // loses. Nothing to do for a journal kept elsewhere than on the flash.
  virtual void syncJournal() {}
  virtual std::string getMeasureMsrFileName() = 0;
  virtual int write_mesurement_file(const char* line) = 0;

  // Called by the processing thread between two passes, also while it is held, never
  // during a pass: work that must not overlap a pass's computation (a refrigerant change
  // kept for the pass in progress). Returns at once when there is none.
  virtual void betweenPasses() {}
};

// The main window's message box shown for the time of a scope: the destructor stops it
// whatever throws inside, unless keep() leaves it up (a failure text the technician
// closes, a restart that follows).
class MsgBoxShown {
public:
  MsgBoxShown(ORV_ProcCore* core, int mode) : core_(core) {
    if (core_) core_->startMsgBOX_signal(mode);
  }
  ~MsgBoxShown() { stop(); }
  MsgBoxShown(const MsgBoxShown&) = delete;
  MsgBoxShown& operator=(const MsgBoxShown&) = delete;

  // Before the scope ends, once.
  void stop() {
    if (core_) core_->stopMsgBOX_signal();
    core_ = nullptr;
  }
  void keep() { core_ = nullptr; }

private:
  ORV_ProcCore* core_;
};
