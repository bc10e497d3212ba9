/*
 * Runs one firmware flash of a module over its bootloader link. The start can send a boot-mode
 * frame at 9600 baud. It then reopens the port at 19200, starts the bootloader's I/O thread with
 * this object as receiver, and arms command 1. From then on the I/O thread drives the run:
 * OnReceiveResponse chains commands 1 to 4 (boot information, erase, program, CRC), while
 * OnTransmitFailure and checkLinkStalled retry or end it. endRun and leaveAndClose end the run
 * through onSerialPort_Close, which sets finished_. The main thread polls finished_ in
 * waitFlashingFinished and returns errorCounter_ as the exit status.
 */
#include "modules_Upgrade.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "busFrame.h"
#include "orvPlatform.h"

namespace {

struct ModuleTypeName {
  const char* letters;
  const char* fileNamePart;
  const char* startMessage;
};
// Index = module type; type 0 is a module the flasher does not know.
const ModuleTypeName kModuleTypes[] = {
    {"", "", ""},
    {"ME", "module_MESURE.v", "Demarrage programmation Module MESUREv2 ..."},
    {"HP", "module_HPF.v", "Demarrage programmation Module HPF ..."},
    {"EN", "module_ENERGIE.v", "Demarrage programmation Module ENERGIE ..."},
    {"CO", "module_COP.v", "Demarrage programmation Module COP ..."},
};
// Counts entry 0 too, so valid module types are 1 to 4.
constexpr int kModuleTypeCount = sizeof kModuleTypes / sizeof kModuleTypes[0];

// Command of the module-bus request that sends a module into its bootloader.
int bootModeCode(int id) {
  // An id without a code (2, for instance) makes sendModulFirmUpMode return 0 without sending
  // anything.
  switch (id) {
    case 1: return 0x12;              // measurement card V2
    case 5: return 0x6F;              // HPF
    case 6: case 7: case 8: return 0x3D;  // ENERGIE 1 to 3
    case 10: return 0x58;             // COP
    default: return -1;
  }
}

constexpr unsigned kBootModeBaud = 9600;
constexpr unsigned kBootloaderBaud = 19200;
constexpr unsigned short kSends = 3;

}  // namespace

FlasherTiming flasherTimingOfThisRun() {
  FlasherTiming t;
  for (int* wait : {&t.bootFrameDelayMs, &t.bootFrameDrainMs, &t.searchDelayMs, &t.leaveWaitMs})
    *wait = static_cast<int>(orv::waitLengthMs(*wait));
  return t;
}

modules_Upgrade::modules_Upgrade(std::unique_ptr<CComPort> port, const FlasherTiming& timing)
    : bootLoader_(std::move(port)),
      connected_(false),
      portOpen_(false),
      moduleType_(0),
      finished_(false),
      failureCounter_(0),
      bootloaderId_(0),
      errorCounter_(0),
      timing_(timing),
      lastIssued_(0) {
  std::printf("[modules_Upgrade] Started\n");
  std::fflush(stdout);
}

modules_Upgrade::~modules_Upgrade() {
  // The I/O thread runs this object's handlers: it must be gone before the members are.
  bootLoader_.ShutdownThread();
  bootLoader_.JoinThread();
}

int modules_Upgrade::initModules_Upgrade(int id, const std::string& path) {
  if (path.empty()) return 0;
  firmwarePath_ = path;
  connected_ = false;
  portOpen_ = false;
  finished_ = false;
  // An id of 0 or less skips the boot-mode frame: the module is taken to be in its bootloader
  // already.
  if (id > 0) {
    timer_.waitTimeout(timing_.bootFrameDelayMs);
    // The result is not checked: an unknown id or a short write still goes on to the search.
    sendModulFirmUpMode(id);
  }
  timer_.waitTimeout(timing_.searchDelayMs);
  // Returns 1 as soon as the port opens and command 1 is armed. Whether the bootloader answers is
  // known only later, through the handlers.
  return onCheckBootLoaderPresence();
}

void modules_Upgrade::closeModules_Upgrade() {
  // Joins the I/O thread before the timer stops and finished_ is set. It is called after
  // waitFlashingFinished.
  bootLoader_.JoinThread();
  if (timer_.isStarted()) timer_.stop();
  finished_ = true;
  std::printf("[modules_Upgrade] Closed\n");
  std::fflush(stdout);
}

int modules_Upgrade::sendModulFirmUpMode(int id) {
  int code = bootModeCode(id);
  if (code < 0) return 0;
  // A module-bus request without data: its code is its one-byte payload (8 bytes on the
  // wire with the trailing 0x00).
  std::vector<uint8_t> frame =
      encodeBusRequest(BusFrame{static_cast<uint8_t>(id), static_cast<uint8_t>(code), {}});
  // The port is closed first so that it reopens at 9600 whatever its earlier state. It closes
  // again after the drain wait so that onSerialPort_Open can reopen it at 19200.
  bootLoader_.ClosePort();
  if (!bootLoader_.OpenPort(kBootModeBaud)) return 0;
  int written = bootLoader_.WritePort(frame.data(), static_cast<int>(frame.size()));
  timer_.waitTimeout(timing_.bootFrameDrainMs);
  bootLoader_.ClosePort();
  // 1 only when every byte of the frame was written.
  return written == static_cast<int>(frame.size()) ? 1 : 0;
}

int modules_Upgrade::onSerialPort_Open() {
  portOpen_ = false;
  connected_ = false;
  bootLoader_.ClosePort();
  if (!bootLoader_.OpenPort(kBootloaderBaud)) return 0;
  portOpen_ = true;
  // Any earlier I/O thread is shut down before a new one starts with this object as its receiver.
  bootLoader_.ShutdownThread();
  bootLoader_.CreateRxTxThread(this);
  usleep(1000);
  return 1;
}

void modules_Upgrade::onSerialPort_Close() {
  // Closed once, whichever thread gets here first.
  if (!portOpen_.exchange(false)) return;
  connected_ = false;
  bootLoader_.ShutdownThread();
  bootLoader_.ClosePort();
  PrintConsole("RS-232/MODULE Deconnecter");
  // finished_ is set last, after the port is closed, so waitFlashingFinished returns only once the
  // link is down.
  finished_ = true;
}

int modules_Upgrade::onCheckBootLoaderPresence() {
  if (!onSerialPort_Open()) {
    PrintConsole("Aucunne Reponse RS-232, veuillez verifier que le Module est bien en position "
                 "BOOTLOADER et/ou votre port serie RS-232.");
    return 0;
  }
  PrintConsole("Ouverture Port RS-232 OK\n ++++ Recherche du MODULE/BOOTLOADER en cours...");
  issue(1, timing_.shortRetryMs);
  return 1;
}

void modules_Upgrade::onAutoSetModuleType() {
  // Letters that match no table entry, such as "XX", leave type 0. onCheck_FirmwareFileType then
  // skips the file-name check.
  moduleType_ = 0;
  for (int type = 1; type < kModuleTypeCount; ++type) {
    if (moduleLetters_ == kModuleTypes[type].letters) {
      moduleType_ = type;
      PrintConsole(kModuleTypes[type].startMessage);
      return;
    }
  }
}

bool modules_Upgrade::onCheck_FirmwareFileType(int type) {
  if (firmwarePath_.empty()) return false;
  // For types 1 to 4 the path must contain that type's file-name part, and any path must contain
  // ".hex". "/home/QT/firmware/module_MESURE.v10.01.hex" passes for type 1.
  if (type > 0 && type < kModuleTypeCount &&
      firmwarePath_.find(kModuleTypes[type].fileNamePart) == std::string::npos)
    return false;
  return firmwarePath_.find(".hex") != std::string::npos;
}

int modules_Upgrade::onLoadHexFileToFlash() {
  if (!onCheck_FirmwareFileType(moduleType_)) {
    PrintConsole("ERREUR de lecture du fichier FIRMWARE");
    errorCounter_ = kExitFileRefused;
  } else if (firmwarePath_.find(moduleLetters_) == std::string::npos) {
    PrintConsole("LE TYPE du MODULE/BOOTLOADER est incompatible avec le fichier FIRMWARE");
    errorCounter_ = kExitTypeMismatch;
  } else if (!bootLoader_.LoadHexFile(firmwarePath_.c_str())) {
    PrintConsole("Fichier inexistant ou Erreur dans le fichier Firmware Hex");
    PrintConsole("[CHexManager] " + bootLoader_.HexLoadError());
    errorCounter_ = kExitFileRefused;
  } else {
    PrintConsole("Fichier Firmware HEX charger avec succes");
    return 1;
  }
  // The module was put into its bootloader: tell it to leave before giving up.
  leaveAndClose();
  // 0 makes OnReceiveResponse stop before the erase.
  return 0;
}

void modules_Upgrade::OnReceiveResponse(uint8_t command, const uint8_t* payload,
                                        size_t length) {
  switch (command) {
    case 1: {
      // payload[0] and payload[1] are the module letters; payload[2] is the bootloader id.
      bootloaderId_ = payload[2];
      // Only the first reply prints the connection. A repeated reply to command 1 still runs type
      // detection and the hex load again.
      if (!connected_) {
        PrintConsole("MODULE Connecter");
        connected_ = true;
      }
      char line[64];
      std::snprintf(line, sizeof line, "Version du Bootloader: %c%c[id:%d]", payload[0],
                    payload[1], bootloaderId_);
      PrintConsole(line);
      moduleLetters_.assign(reinterpret_cast<const char*>(payload), 2);
      onAutoSetModuleType();
      if (!onLoadHexFileToFlash()) return;
      PrintConsole("Demarrage de la programmation du Nouveau Firmware ...");
      issue(2, timing_.longRetryMs);
      break;
    }
    case 2:
      PrintConsole("Flash Effacer");
      issue(3, timing_.shortRetryMs);
      break;
    case 3:
      PrintConsole("Programmation Terminer");
      issue(4, timing_.longRetryMs);
      break;
    case 4: {
      // The CRC comes low byte first: 0x34, 0x12 gives 0x1234, which is compared with
      // CalculateFlashCRC.
      unsigned short reported = static_cast<unsigned short>(payload[0] | payload[1] << 8);
      if (reported == bootLoader_.CalculateFlashCRC()) {
        PrintConsole("Verification CRC flash OK");
        errorCounter_ = kExitOk;
        leaveAndClose();
        break;
      }
      PrintConsole("Erreur CRC flash, redemarrage de la Programmation");
      // Reprogram without a new erase; the failure count is shared with the no-reply
      // retries of the whole run.
      if (++failureCounter_ <= kMaxCrcMismatches) {
        issue(3, timing_.shortRetryMs);
      } else {
        failureCounter_ = 0;
        // Status 5, the same as a failed command 4.
        endRun(4 + 1);
      }
      break;
    }
    default:
      break;
  }
}

void modules_Upgrade::OnTransmitFailure(uint8_t command) {
  PrintConsole("Aucunne Reponse du MODULE. Echec Operation CMD_ID: " + std::to_string(command));
  // The 11th consecutive failure ends the run with command + 1: no reply to the erase (2) gives
  // exit status 3.
  if (++failureCounter_ <= kMaxFailures) {
    // Programming and CRC restart from an erased flash.
    issue(command == 3 || command == 4 ? 2 : command, timing_.longRetryMs);
    PrintConsole("Tentative " + std::to_string(failureCounter_) + "/10 de redemarrage Operation");
  } else {
    failureCounter_ = 0;
    endRun(command + 1);
  }
}

int modules_Upgrade::waitFlashingFinished() {
  while (!finished_) {
    checkLinkStalled();
    usleep(1000);
  }
  // Read only after finished_ is set; endRun stores the status before it closes the link.
  return errorCounter_;
}

bool modules_Upgrade::checkLinkStalled() {
  // A stall is considered only while the port is open and the run is not finished, once the link
  // has been idle longer than stallLimitMs (60000 by default).
  if (finished_ || !portOpen_ || bootLoader_.IdleForMs() <= timing_.stallLimitMs) return false;
  int command = lastIssued_;
  PrintConsole("Plus aucune commande en cours. Echec Operation CMD_ID: " +
               std::to_string(command));
  // The status follows the last armed command: 3 gives 4. Any value outside 1..4 gives 2.
  endRun(command >= 1 && command <= 4 ? command + 1 : 2);
  return true;
}

void modules_Upgrade::issue(uint8_t command, int delayMs) {
  // Recorded before sending, so that checkLinkStalled can turn a stall into a status.
  lastIssued_ = command;
  bootLoader_.SendCommand(command, kSends, static_cast<unsigned short>(delayMs));
}

void modules_Upgrade::endRun(int status) {
  // The status is in place before the link closes: closing sets the finished flag, and
  // the main thread reads the status as soon as it sees it.
  errorCounter_ = status;
  PrintConsole("Erreur de la Programmation, veuillez contacter le SAV.");
  onSerialPort_Close();
}

void modules_Upgrade::leaveAndClose() {
  issue(7, timing_.shortRetryMs);
  // Nothing is transmitted during the wait; the closing pass sends the leave frame once.
  timer_.waitTimeout(timing_.leaveWaitMs);
  // errorCounter_ is left as it is: kExitOk after a confirmed CRC, or the file status set just
  // before.
  onSerialPort_Close();
}

void modules_Upgrade::PrintConsole(const std::string& text) {
  // Serializes output from the main and I/O threads. A message is dropped if the lock is not
  // obtained within 2 seconds.
  if (!printMutex_.try_lock_for(std::chrono::seconds(2))) return;
  std::printf("modules_Upgrade::-- %s\n", text.c_str());
  std::fflush(stdout);
  printMutex_.unlock();
}
