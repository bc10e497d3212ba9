// The core's outputs: the alarm fan-out (journal, relays, alarm file, upload request), the
// restart actions, the queued notices to the main window, the firmware and program update
// hand-offs, the configuration reload, the storage query and the file service that the
// processing thread reaches through the core.
#include <unistd.h>

#include <QMetaObject>
#include <QObject>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "FirmwareStandInCore.h"
#include "ModulsCenter.h"
#include "ORV_ProcThread.h"
#include "ORV_UpdThread.h"
#include "ORV_core.h"
#include "ORV_fileManip.h"
#include "ORV_programRecord.h"
#include "linkTurn.h"
#include "orvDatas.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"
#include "orv_utils.h"
#include "storageThread.h"

namespace {

// One of the core's own waits (orv::waitLengthMs).
void sleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(orv::waitLengthMs(ms)));
}

// The core reaches the main window's slots by name knowing it only as a QObject, so it
// needs no widget library. Slot 7 holds a cORV, whose first and only base is QWidget, and
// QWidget's first base is QObject: with the C++ ABI of GCC and Clang both are primary
// bases at offset 0, so the slot's address is the window's QObject (tests/gui/cORV_test
// checks it on the real class). A polymorphic base placed before QWidget would break it.
QObject* mainWindow() {
  return reinterpret_cast<QObject*>(Singleton<orv_classPtr>::ptr()->mainWindow);
}

// With no main window (the headless start) a notice is printed where it is raised: there
// is no window to queue it for, and a worker thread posting into Qt's event queue would
// hand data across threads through a lock that the thread sanitizer cannot see.
void printNotice(const std::string& notice) {
  std::printf("[notice] %s\n", notice.c_str());
  std::fflush(stdout);
}

void notify(const char* slot) {
  if (QObject* window = mainWindow())
    QMetaObject::invokeMethod(window, slot, Qt::QueuedConnection);
  else
    printNotice(std::string(slot) + "()");
}

void notify(const char* slot, int value) {
  if (QObject* window = mainWindow())
    QMetaObject::invokeMethod(window, slot, Qt::QueuedConnection, Q_ARG(int, value));
  else
    printNotice(std::string(slot) + "(" + std::to_string(value) + ")");
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Alarm dispatch

ORV_ProcCore::AlarmKept ORV_core::dispatchAlarm(int code, bool send, std::string text1,
                                                std::string text2) {
  AlarmKept kept;
  if (code > 7) kept.line = ORV_core::write_logfile(code, text1.c_str(), text2.c_str(), nullptr);

  // Relays are only switched on here; the acknowledgement and the start-up switch them off.
  switchOnAlarmRelays(code);

  if (send) kept.file = sendAlarmFile(code, std::move(text1), std::move(text2));
  if (code == 100) statistiqueAlarm_ = true;
  if (code == 100 || code == 103) alarmType_ = code;
  return kept;
}

bool ORV_core::sendAlarmFile(int code, std::string text1, std::string text2) {
  // 1 written, -1 none made (no server identity), 0 refused.
  const int written = fileManip_ ? fileManip_->Send_Alarmes(code, text1.c_str(), text2.c_str()) : 0;
  // Nothing new to upload from a file the flash refused.
  if (written == 0) return false;
  // An alarm of the start, raised before the exchange thread is: its upload is kept for
  // the thread, which takes up the kept requests as it starts.
  if (ORV_UpdThread* upd = upd_) upd->add_toSendFilesToServerList(1);
  else ORV_UpdThread::keepRequestForNextRun(1);
  return true;
}

void ORV_core::switchOnAlarmRelays(int code) {
  if (code == 100) {
    driveOutput(kRelayB, 1);
  } else if (code == 103 || code == 106 || code == 109 || code == 112) {
    driveOutput(kRelayA, 1);
    driveOutput(kRelayB, 1);
  }
}

// The alarm type holds only 100 or 103 (or 0 when none is active).
void ORV_core::reapplyAlarmRelays() { switchOnAlarmRelays(alarmType_); }

// ---------------------------------------------------------------------------------------
// Restart actions

int ORV_core::OnORV_RestartAction(int type) { return OnORV_RestartAction(type, nullptr); }

int ORV_core::OnORV_RestartAction(int type, const std::function<void()>& rebootNext) {
  ::sync();
  if (type >= 1) {
    driveOutput(kRestartOutput, 0);
    sleepMs(kRestartOutputMs);
    driveOutput(kRestartOutput, 1);
    sleepMs(kRestartOutputMs);
  }
  if (type == 1) {
    std::fflush(stdout);
    std::abort();
  }
  if (type == 2) {
    // Held until the board reboots; a reboot command that fails (or throws) leaves the
    // board up, and the workers go on measuring and exchanging rather than stay paused.
    ScopedPauseHold<ORV_UpdThread> updHold(upd_, PauseHold::Restart);
    ScopedPauseHold<ORV_ProcThread> procHold(proc_, PauseHold::Restart);
    sleepMs(kRebootDelayMs);
    if (rebootNext) rebootNext();
    ::sync();  // the workers wrote on until they were paused
    if (systemCommand("/sbin/reboot") != 0) {
      if (fileManip_)
        fileManip_->write_logfile(LOG_ERROR, "REBOOT", "ERREUR", nullptr);
      // The board stays up: a program hand-over's pause and box were kept for this restart
      // only. Its script stays for the next boot.
      giveBackProgramHandOver();
      return 0;
    }
    updHold.keep();
    procHold.keep();
  } else if (type == 3) {
    ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
    ORV_fileManip* files = core ? core->ORV_fileManip_Ptr() : nullptr;
    if (files) files->write_logfile(E_EVT_RESTART_COM, "0", "0", nullptr);
  }
  return 1;
}

// ---------------------------------------------------------------------------------------
// Queued notices to the main window

void ORV_core::UpdatedDataReady_signal() { notify("OnNoyauUpdate"); }
void ORV_core::startMsgBOX_signal(int mode) { notify("OnStartMsgBox", mode); }
void ORV_core::stopMsgBOX_signal() { notify("OnStopMsgBox"); }
void ORV_core::setMsgBOXtxt_signal(int text) { notify("OnSetMsgBoxInfoTxt", text); }
void ORV_core::setMsgBOX_ProgressValue_signal(int percent) {
  notify("OnSetMsgBoxProgressValue", percent);
}

// ---------------------------------------------------------------------------------------
// Worker pauses of the hand-offs: each job takes its own hold and gives back only that
// one, so a worker that a screen (or another job) holds stays paused, and a screen that
// gives back its hold meanwhile frees nothing the job relies on. A pause stops only the
// next pass: the job starts once the pass in progress has left the bus and the module
// clients (also when a screen had paused the thread just before).

bool ORV_core::pauseWorkers(PauseHold job) {
  ORV_UpdThread* upd = upd_;
  if (upd) upd->change_sleepThreadState(job, true);
  ORV_ProcThread* proc = proc_;
  if (proc) proc->change_sleepThreadState(job, true);
  if (!proc || proc->waitForPassEnd()) return true;
  resumeWorkers(job);
  return false;
}

void ORV_core::resumeWorkers(PauseHold job) {
  if (ORV_UpdThread* upd = upd_) upd->change_sleepThreadState(job, false);
  if (ORV_ProcThread* proc = proc_) proc->change_sleepThreadState(job, false);
}

// ---------------------------------------------------------------------------------------
// Firmware and program updates, configuration reload

void ORV_core::OnStartFirmwareUpdate(int mode) {
  // The job flashes and deletes the firmware files an update script may name: it runs in
  // turn with the script's writers, and refuses (journalled) while another program has them.
  const ProgramRecordLock updateFiles;
  if (!updateFiles.held()) {
    if (fileManip_) fileManip_->write_logfile(LOG_ERROR, "FIRMWARE", ProgramRecordLock::kLockPath, nullptr);
    return;
  }
  // A job that throws stops the box and gives the workers back; a refusal or the job's
  // report leaves the box with its text for the technician to close.
  MsgBoxShown box(this, 4);
  WorkersPaused paused(*this, PauseHold::Firmware);
  if (!paused.held()) {
    refuseFirmwareOnBusyBus();
    box.keep();
    return;
  }
  // A page's exchange may still be on the bus (a send that retries a silent module): the
  // job waits for its end as long as it would for a pass, and the flasher runs on the
  // bus's turn from the first module to the report.
  ORV_ProcThread* proc = proc_;
  const LinkTurn turn(proc ? proc->passWaitBound() : ORV_ProcThread::kPassWait);
  if (!turn.owned()) {
    refuseFirmwareOnBusyBus();
    box.keep();
    return;
  }
  delete firmwareJob_;  // an earlier job has reported already
  firmwareJob_ = nullptr;
  // The job runs to its end inside its constructor and reports through OnExitFirmwareUpdate,
  // which gives the workers back and stops the box or leaves its failure text.
  orvbus::modules_Upgrade* job =
      new orvbus::modules_Upgrade(mode, this, modules_, firmwareFinalWaitMs_);
  firmwareJob_ = job;
  paused.keep();
  box.keep();
}

void ORV_core::refuseFirmwareOnBusyBus() {
  // No flashing on a bus another user still has: reported as a failed update.
  setMsgBOXtxt_signal(kFirmwareBusBusyText);
  if (fileManip_) fileManip_->write_logfile(LOG_ERROR, "FIRMWARE", "BUS", nullptr);
}

void ORV_core::OnExitFirmwareUpdate(std::vector<int>& types, int failedAddress) {
  const int failedType = FirmwareStandInCore::failingTypeOfAddress(failedAddress);
  // Texts 7..11: the V2 card, the HPF module, ENERGIE modules 1..3.
  const int failureText = failedType >= 0 ? 7 + failedType : 0;
  if (failureText) setMsgBOXtxt_signal(failureText);

  // The modules flashed before the failing one restart with new firmware: identify again.
  if (modules_) {
    for (int type : types) {
      if (type == failedType) break;
      modules_->Modul_setConnectState(type, 2);
    }
  }
  delete firmwareJob_;
  firmwareJob_ = nullptr;
  resumeWorkers(PauseHold::Firmware);

  if (failureText) {
    // The failure text stays on the message page, which the technician closes.
    if (fileManip_)
      fileManip_->write_logfile(LOG_ERROR, "FIRMWARE", std::to_string(failedAddress).c_str(), nullptr);
    return;
  }
  setMsgBOXtxt_signal(4);
  stopMsgBOX_signal();
}

void ORV_core::OnStartFirmwareUpdateViaScript(int energyCount, float energyVersion,
                                              bool energyUpdate, float hpfVersion, bool hpfUpdate,
                                              float mesVersion, bool mesUpdate,
                                              const std::function<void(int)>& scriptWritten) {
  const int written = fileManip_ ? fileManip_->updateFirmware(energyCount, energyVersion,
                                                             energyUpdate, hpfVersion, hpfUpdate,
                                                             mesVersion, mesUpdate)
                                 : 0;
  if (scriptWritten) scriptWritten(written);
  // No script, nothing for a boot to flash: the board stays up.
  if (written != 1) return;
  ::sync();
  systemCommand("/sbin/reboot");
}

int ORV_core::UpdateSystemFS(const std::string& archive) {
  // An earlier hand-over's restart is still to come: its pause and box stay as they are.
  if (programHandOverKept_) return fileManip_ ? fileManip_->updateSystemFS(archive) : 0;
  MsgBoxShown box(this, 3);
  WorkersPaused paused(*this, PauseHold::SystemUpdate);
  if (!paused.held()) return 0;  // not unpacked, as an archive without its checksum
  int result = fileManip_ ? fileManip_->updateSystemFS(archive) : 0;
  setMsgBOXtxt_signal(4);
  if (result > 1) {
    setMsgBOXtxt_signal(5);  // a restart follows: the workers stay paused, the box up
    paused.keep();
    box.keep();
    programHandOverKept_ = true;
  }
  return result;
}

void ORV_core::giveBackProgramHandOver() {
  if (!programHandOverKept_.exchange(false)) return;
  resumeWorkers(PauseHold::SystemUpdate);
  stopMsgBOX_signal();
}

int ORV_core::reloadBackupCONFIG(bool reboot) {
  ScopedPauseHold<ORV_ProcThread> hold(proc_, PauseHold::ConfigReload);
  int written = 0;
  if (datas_ && datas_->readORVconfigFile(datas_->configFilePath()) && fileManip_)
    written = fileManip_->CreateDefaultRCFile(false);
  // Only a reboot under way keeps the hold: the workers read the reloaded configuration
  // when no reboot follows (or it failed).
  if (written && reboot && OnORV_RestartAction(2) != 0) hold.keep();
  return written;
}

// ---------------------------------------------------------------------------------------
// Storage

void ORV_core::getStorageInfoSize(int* totalMiB, int* freeMiB) {
  storageThread::readStorageFigures(totalMiB, freeMiB);
}

void ORV_core::getStorageInfoSize(int& totalMiB, int& freeMiB) {
  getStorageInfoSize(&totalMiB, &freeMiB);
}

void ORV_core::runStorageCleanup() {
  storageThread cleanup(fileManip_);
  cleanup.start();
  cleanup.join();
}

void ORV_core::start_StorageFreeSpace() {
  int total = 0, free = 0;
  bool readable = storageThread::readStorageFigures(&total, &free);
  DBG_PrintCons("[ORV_core] Espace de Stockage (libre/total): %dMo/%dMo", free, total);
  if (readable && storageThread::isStorageFull(free)) {
    std::printf(" -- Espace de Stockage Plein, effacement des anciens fichiers journaliers ...\n");
    runStorageCleanup();
  }
}

// ---------------------------------------------------------------------------------------
// File service for the processing thread

bool ORV_core::write_logfile(int event, const char* a, const char* b, const char* c) {
  return fileManip_ && fileManip_->write_logfile(event, a, b, c) == 1;
}

void ORV_core::syncJournal() {
  if (fileManip_) fileManip_->sync_logfile();
}

std::string ORV_core::getMeasureMsrFileName() {
  return fileManip_ ? fileManip_->getMeasureMsrFileName()
                    : ORV_fileManip::measureMsrFileNameAt(orv::wallClockNow());
}

int ORV_core::write_mesurement_file(const char* line) {
  return fileManip_ ? fileManip_->write_mesurement_file(line) : 0;
}
