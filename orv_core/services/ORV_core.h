// The one core object of the controller. It starts the configuration store, the file and
// network services, the refrigerant facade, the module centre, the processing thread and
// the server exchange thread in a fixed order, owns them for the life of the process, fans
// every alarm out to the journal, the relays and the server, carries out the restart
// actions and the update hand-offs, reaches the main window by queued notices, and guards
// relearning and the reference recalculation.
//
// Registry slots written: 0 core, 1 store, 2 refrigerant facade, 3 module centre,
// 4 processing thread, 5 server exchange thread. Slot 7 (main window) is read by the
// notices. The file and network services are reached through ORV_fileManip_Ptr() and
// ORV_sysNet_Ptr().
//
// Threads: initORV_core() runs in the GUI thread before any worker exists. The alarm
// dispatch, the notices and the restarts are called from every thread; the two alarm
// fields and the two worker pointers are atomics (a reader takes a worker pointer once),
// the firmware job is touched by the server exchange thread only.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ORV_ProcCore.h"
#include "ORV_UpdCore.h"
#include "firmwareLauncher.h"
#include "pauseHolds.h"

class FLuidsNorvale;
class ModulsCenter;
class ORV_ProcThread;
class ORV_UpdThread;
class orvDatas;

class ORV_core : public ORV_ProcCore, public ORV_UpdCore, public ORV_FirmwareCore {
public:
  // Measurement fields written by the start-up.
  static constexpr int kMesNetworkLink = 565;
  static constexpr int kMesServerReachable = 566;
  // Message text of a firmware update not started: the pass did not leave the bus, or a
  // page's exchange kept it past the same bound.
  static constexpr int kFirmwareBusBusyText = 12;
  // Outputs: the two alarm relays and the output every restart action cycles.
  static constexpr const char* kRelayA = "PORTE8";
  static constexpr const char* kRelayB = "PORTE10";
  static constexpr const char* kRestartOutput = "PORTE7";
  // Restart waits, milliseconds.
  static constexpr int kRestartOutputMs = 5000;
  static constexpr int kRebootDelayMs = 2000;

  ORV_core();
  ~ORV_core() override;
  ORV_core(const ORV_core&) = delete;
  ORV_core& operator=(const ORV_core&) = delete;

  // --- Start-up and shutdown (ORV_core.cpp) ---
  // The start-up sequence; 1.
  int initORV_core();
  int start_orvDatas();
  int start_ORV_fileManip();
  int start_ORV_sysNet();
  int start_FLuidsNorvale();
  int start_ModulsCenter();
  int start_ORV_process();
  int start_ORV_UpdThread();
  void stop_ORV_UpdThread();
  void stop_ORV_process();
  void stop_ModulsCenter();
  void stop_FLuidsNorvale();
  void stop_ORV_fileManip();
  void stop_ORV_sysNet();
  void stop_orvDatas();
  // Ends both worker threads, then deletes every owned object, each taken out of its
  // member and registry slot before it goes. Nothing in the program calls it: it ends
  // through a restart action.
  void closeORV_core();

  // Passes per measurement record: 5, less the refrigerant's components, less the
  // connected ENERGIE modules when module 1 is one of them, less one with an HPF module,
  // at least 0. Stored in CONFIG_CYCLE_NBRE when it changed; returned.
  int calculateNumCycle();
  // What became of a refrigerant change.
  enum class FluidChange {
    Loaded,   // stored in CONFIG_FLUID, then loaded: in force
    InForce,  // the refrigerant in force already: neither stored nor loaded again
    Refused,  // not loaded (journal event 201): the refrigerant in force stays
    Kept,     // kept for the pass in progress (journal event 200), loaded between two passes
  };
  // Changes the refrigerant to one named by its one name (canonicalFluidName()): stored in
  // config.conf first, then loaded. A change the file does not take is not loaded; a load
  // that fails puts the stored one back (R404A when none); both are journalled. Any thread:
  // the load holds the processing pass and waits, bounded, for the pass in progress to end;
  // a pass still there at the bound has the change kept in "/home/ORV/fluid_pending.conf",
  // which the processing thread loads between two passes and the start-up before the first
  // (see ORV_coreFluid.cpp). `origin` ("NET" the server, "ORV" the controller) goes into its
  // journal lines; `journal`: a server's change kept and put in force later is journalled
  // (event 5000) as one in force at once is by the actions file. A server's change refused
  // also queues upload request 5. Nothing happens without a refrigerant facade (Refused).
  FluidChange change_FLuid(std::string name, const char* origin = "ORV", bool journal = false);
  // The refrigerant the plant computes with: the library's, else the stored one (R404A
  // when none), read between two loads. What a screen names after a refused change.
  std::string fluidInUseName();
  // Loads a change kept for the pass, if any (the start-up, before the first pass).
  void loadKeptFluid();
  // Between two passes (ORV_ProcCore): loads a change kept for the pass.
  void betweenPasses() override;
  int read_ORVversion();

  ORV_sysNet* ORV_sysNet_Ptr() override { return sysNet_; }
  ORV_fileManip* ORV_fileManip_Ptr() override { return fileManip_; }
  virtual int ORV_version() { return version_; }

  // Console trace "[dd/mm/YYYY_HH:MM:SS]> message" (message cut at 255 characters).
  static void DBG_PrintCons(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // The owned objects (null until started).
  orvDatas* datas() const { return datas_; }
  FLuidsNorvale* fluids() const { return fluids_; }
  ModulsCenter* modulsCenter() const { return modules_; }
  ORV_ProcThread* procThread() const { return proc_.load(); }
  ORV_UpdThread* updThread() const { return upd_.load(); }
  const std::vector<std::string>& fallbackServers() const { return fallbackServers_; }

  // Tool and test hook: takes these worker objects as the core's own without starting
  // them, registered in slots 4 and 5 as the start operations do (each may be null).
  void adoptWorkerThreads(ORV_ProcThread* proc, ORV_UpdThread* upd);

  // --- Alarm dispatch, restarts, notices, update hand-offs (ORV_coreAlarm.cpp) ---
  AlarmKept dispatchAlarm(int code, bool send, std::string text1, std::string text2) override;
  bool sendAlarmFile(int code, std::string text1, std::string text2) override;
  void setAlarmType(int type) override { alarmType_ = type; }
  int getAlarmType() override { return alarmType_; }
  bool getStatistiqueAlarm() override { return statistiqueAlarm_; }
  void setStatistiqueAlarm(bool set) { statistiqueAlarm_ = set; }

  // 0 only the flush; 1 ends the process; 2 pauses both workers and reboots the board;
  // 3 journals the restart of the bus communication. Returns for types other than 1: 1,
  // or 0 when the reboot command of type 2 failed (journalled, the workers' pause given
  // back, and the program hand-over's pause and box it was kept for).
  int OnORV_RestartAction(int type) override;
  // The same, `rebootNext` run right before the reboot command of type 2 (after the
  // output's cycle and the workers' pause): what the restart is asked for is recorded only
  // once nothing but the reboot can follow.
  int OnORV_RestartAction(int type, const std::function<void()>& rebootNext);

  void UpdatedDataReady_signal() override;
  void startMsgBOX_signal(int mode) override;
  void stopMsgBOX_signal() override;
  void setMsgBOXtxt_signal(int text) override;
  void setMsgBOX_ProgressValue_signal(int percent) override;

  // Runs a module firmware job in the calling thread with the workers held paused.
  void OnStartFirmwareUpdate(int mode);
  // The job's wait between the last flash and its report (tests: a shorter one).
  void setFirmwareFinalWait(int ms) { firmwareFinalWaitMs_ = ms; }
  // The job's report: `types` handled in order, `failedAddress` the bus address whose
  // flashing failed (any other value: none failed).
  void OnExitFirmwareUpdate(std::vector<int>& types, int failedAddress) override;
  // Writes the one-shot module flash script for the next boot, tells `scriptWritten` what
  // came of it (ORV_fileManip::updateFirmware's result), then reboots when it was written.
  void OnStartFirmwareUpdateViaScript(int energyCount, float energyVersion, bool energyUpdate,
                                      float hpfVersion, bool hpfUpdate, float mesVersion,
                                      bool mesUpdate,
                                      const std::function<void(int)>& scriptWritten = nullptr);
  // Program update hand-off: the update script's result (2: a restart follows, the
  // workers' pause and the box are kept for it; -1: the script could not be written; 0:
  // refused). A hand-over already kept for its restart keeps them whatever this one gives.
  int UpdateSystemFS(const std::string& archive);
  // Gives back the pause and the box a program hand-over kept for a restart that did not
  // come (the reboot failed, or the pass ended before it asked); nothing when none is kept.
  void giveBackProgramHandOver();
  // Whether a program hand-over keeps the workers paused and the box up for its restart.
  bool programHandOverKept() const { return programHandOverKept_; }
  // Re-reads the configuration file after a backup download and rewrites the boot script;
  // non-zero on success, 0 on failure. Its hold keeps the processing thread paused only
  // while the reboot asked for is under way; otherwise it is given back.
  int reloadBackupCONFIG(bool reboot);

  // --- Remote action codes and commands from the server (ORV_coreActions.cpp) ---
  // Marks the progress of a list on the flash: called with `done` false before entry
  // `index` runs and true once it ran (a restarting code, which ends the program, is only
  // marked done, before it runs). False stops the list there, before anything else runs.
  using StepMark = std::function<bool(size_t index, bool done)>;
  // Runs each (code, journal flag) in order, journals the flagged actions that took place
  // with the origin "NET", and queues upload request 5 after codes 2, 3 or 8. 0 for an
  // empty list, else 1.
  int dispatchNetACTIONS_List(std::list<std::pair<int, bool>>& actions, const StepMark& mark = nullptr);
  // Runs the server's shell commands one second apart with the workers held paused. 0 for
  // an empty list or when the pass did not leave the bus (nothing run), else 1.
  int dispatchNetCMDS_List(std::vector<std::string>& commands, const StepMark& mark = nullptr);

  // Drives one output; the host build also records the write in the platform call log
  // ("gpio PORTE8 OUTPUT 1"), so that the order of the output changes shows. The GPIO
  // result: 0 on success.
  static int driveOutput(const char* pin, int value);
  // Switches on again the relays of the current alarm type (100: PORTE10; 103: PORTE8
  // then PORTE10), after something else (the self-test) pulsed them off.
  void reapplyAlarmRelays();

  // --- Storage (ORV_coreAlarm.cpp) ---
  void getStorageInfoSize(int* totalMiB, int* freeMiB);
  void getStorageInfoSize(int& totalMiB, int& freeMiB) override;
  void runStorageCleanup() override;
  void start_StorageFreeSpace();

  // --- File service for the processing thread ---
  bool write_logfile(int event, const char* a, const char* b, const char* c) override;
  void syncJournal() override;
  std::string getMeasureMsrFileName() override;
  int write_mesurement_file(const char* line) override;

  // --- Relearning and recalculation gates (ORV_coreLearning.cpp) ---
  // 1 when the mass and the card's readings are valid; 0 and journal event 4001 otherwise.
  int checkIfSensorError();
  // Starts learning anew; true when accepted. A refusal changes nothing.
  bool startREAPPRENTISSAGE();
  // Requests a reference recalculation; true when accepted. With clearReference the
  // reference is zeroed once the request is accepted (menu and remote recalculation), so
  // that a refusal leaves it as it was.
  bool setRecalculNivRef(bool clearReference = false);
  // Requests the recalculation of a missing reference after the learning period.
  bool checkMoyRef();
  // Brings the 3-day sensitivity and its companion into the plant's range; 1.
  int checkSensiStat();

private:

  // The relays an alarm of this code switches on.
  static void switchOnAlarmRelays(int code);

  // Steps of the start-up.
  void resetOutputs();
  // Stores the running version when the keys hold another, once the full upload it owes
  // the server is written down (`uploadKept`); true when they held another.
  bool rewriteVersionKeys(bool* uploadKept);
  int checkNetworkLink(const std::string& iface);
  void checkNetworkSettings(const std::string& iface);
  // Whether the server answers on its SFTP port: the configured one, else a fall-back the
  // device may log in to, which then stands in `server` for this run (never stored).
  bool findReachableServer(std::string& server);
  void setTime(int link, bool reachable, const std::string& server);

  // Full learning days since FLAG_PREM_DEMARRAGE.
  long learningDaysElapsed();
  // Takes the job's hold on both workers (exchange thread first) and waits, bounded, for
  // the pass on the bus to end. False when it had not ended at the bound: the hold is then
  // given back and the caller must not use the bus.
  bool pauseWorkers(PauseHold job);
  // Gives back the job's hold (exchange thread first); any other hold stays.
  void resumeWorkers(PauseHold job);
  // A job's pause of both workers for the time of a scope (pauseWorkers): the destructor
  // gives it back whatever throws inside, unless keep() let it outlive the scope (a restart
  // follows).
  class WorkersPaused {
  public:
    WorkersPaused(ORV_core& core, PauseHold job)
        : core_(core), job_(job), held_(core.pauseWorkers(job)) {}
    ~WorkersPaused() {
      if (held_) core_.resumeWorkers(job_);
    }
    WorkersPaused(const WorkersPaused&) = delete;
    WorkersPaused& operator=(const WorkersPaused&) = delete;
    // False when the pass did not leave the bus in time: nothing is held then.
    bool held() const { return held_; }
    void keep() { held_ = false; }

  private:
    ORV_core& core_;
    const PauseHold job_;
    bool held_;
  };
  // The firmware job found the bus busy: says so on the message page and journals it.
  void refuseFirmwareOnBusyBus();

  // Refrigerant loads (ORV_coreFluid.cpp), with fluidChange_ held and no pass running.
  FluidChange loadFluidNow(const std::string& name, const std::string& origin);
  // The start-up's load of the stored refrigerant, its one name stored when it had another.
  void loadStoredFluid();
  // Whether `name` is stored and loaded (fluidChange_ held).
  bool fluidInForce(const std::string& name);
  FluidChange keepFluid(const std::string& name, const std::string& origin, bool journal);
  void loadKeptFluidLocked();
  // Removes the kept change; a change `by` other than it is journalled as replacing it.
  void dropKeptFluid(const std::string& by);
  void refuseFluid(const std::string& name, const std::string& origin, const std::string& why);
  void journalFluid(int event, const std::string& text, const std::string& origin);

  FLuidsNorvale* fluids_;
  orvDatas* datas_;
  ModulsCenter* modules_;
  std::atomic<ORV_ProcThread*> proc_;
  ORV_sysNet* sysNet_;
  ORV_fileManip* fileManip_;
  std::atomic<ORV_UpdThread*> upd_;
  orvbus::modules_Upgrade* firmwareJob_;
  int version_;
  std::vector<std::string> fallbackServers_;
  std::atomic<int> alarmType_;
  std::atomic<bool> statistiqueAlarm_;
  int firmwareFinalWaitMs_ = orvbus::modules_Upgrade::kFinalWaitMs;
  std::mutex fluidChange_;  // one refrigerant load at a time, and the kept change's file
  std::atomic<bool> fluidKept_{false};  // a change may be kept: the passes look for it
  std::atomic<bool> programHandOverKept_{false};  // its SystemUpdate holds and box 3
};
