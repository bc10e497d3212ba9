// The receive pass: what the supervision server leaves for the device (the remote actions
// file, program archives, module firmware) is listed, fetched and handed on; the same
// machinery fetches the server ID file, a configuration backup and the comm test file.
//
// Every listed name comes from the server: only names of the exact form of their download
// type are taken, so that no server text can become a path outside its folder or a word
// of a command. Other names are refused with a console trace and stay on the server.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <sys/stat.h>

#include "ModulsCenter.h"
#include "ORV_UpdCore.h"
#include "ORV_UpdThread.h"
#include "ORV_core.h"
#include "ORV_fileManip.h"
#include "ORV_programRecord.h"
#include "orvJournal.h"
#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orvVersion.h"
#include "orv_configFile.h"
#include "orv_classPtr.h"
#include "orv_utils.h"

namespace {

const std::string kServerRoot = "~/ORV/";
const char kDataDir[] = "/home/ORV/";
const char kFirmwareDir[] = "/home/ORV/firmware/";
const char kActionsFile[] = "actions.xml";
const char kArchiveSuffix[] = ".tar.gz";
// The backup's download beside each live file, and the live file's copy set aside.
const char kBackupDownloadSuffix[] = ".download";
const char kBackupKeptSuffix[] = ".before-backup";

// Download table, by download type: listing pattern, folder listed first (under the
// device's server folder when `inDeviceFolder`, else under "~/ORV/"), fallback folder
// under "~/ORV/" (never emptied), local folder, remote file removed after the download.
struct DownloadType {
  const char* pattern;
  bool inDeviceFolder;
  const char* first;
  const char* fallback;
  const char* local;
  bool removeFromServer;
};
const DownloadType ORV_FILES_SRVUPD[8] = {
    {"actions.xml", true, "SversD/", nullptr, "/tmp/", true},
    {"ORV_10*.*", true, "programme/", "Programme/v10/", "/home/ORV/programme/", true},
    {"module_*.tar.gz", true, "firmware/", "firmware/", "/home/ORV/firmware/", true},
    {"module_MESURE.v*.tar.gz", true, "firmware/", "firmware/", "/home/ORV/firmware/", true},
    {"module_HPF.v*.tar.gz", true, "firmware/", "firmware/", "/home/ORV/firmware/", true},
    {"module_ENERGIE.v*.tar.gz", true, "firmware/", "firmware/", "/home/ORV/firmware/", true},
    {"testcom.txt", false, "compteur/", nullptr, "/tmp/", false},
    {"numerodossier.txt", false, "compteur/", nullptr, "/home/ORV/", true},
};

// Module firmware names by kind: 0 V2 measurement card, 1 HPF, 2 ENERGIE.
const char* const MOD_FIRM_NAME[3] = {"module_MESURE.v", "module_HPF.v", "module_ENERGIE.v"};
constexpr int kTagOther = 6;

// Reads 1 to `most` decimal digits at `pos`.
bool readDigits(const std::string& text, size_t& pos, size_t most) {
  size_t start = pos;
  while (pos < text.size() && pos - start < most && std::isdigit(static_cast<unsigned char>(text[pos])))
    ++pos;
  return pos > start && (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])));
}

// "ORV_<number>.tar.gz" or "ORV_<number>.sha256": the number.
bool programArchiveNumber(const std::string& name, int* number) {
  size_t pos = 4;
  if (name.compare(0, 4, "ORV_") != 0 || !readDigits(name, pos, 9)) return false;
  std::string rest = name.substr(pos);
  if (rest != kArchiveSuffix && rest != ".sha256") return false;
  *number = std::atoi(name.substr(4, pos - 4).c_str());
  return true;
}

// "module_<KIND>.v<number>[.<number>].tar.gz": the kind (0..2) and the version.
bool firmwareArchiveVersion(const std::string& name, int* kind, float* version) {
  for (int k = 0; k < 3; ++k) {
    const std::string prefix = MOD_FIRM_NAME[k];
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    size_t pos = prefix.size();
    if (!readDigits(name, pos, 4)) return false;
    if (name.compare(pos, 1, ".") == 0 && pos + 1 < name.size() &&
        std::isdigit(static_cast<unsigned char>(name[pos + 1]))) {
      ++pos;
      if (!readDigits(name, pos, 4)) return false;
    }
    if (name.substr(pos) != kArchiveSuffix) return false;
    *kind = k;
    *version = std::strtof(name.substr(prefix.size(), pos - prefix.size()).c_str(), nullptr);
    return true;
  }
  return false;
}

// A module at version `installed` takes `offered`: a known version, the same firmware line
// (both below 10.0 or both 10.0 and above), and newer.
bool moduleTakes(float installed, float offered) {
  return installed > 0.0f && (installed < 10.0f) == (offered < 10.0f) && installed < offered;
}

int runningVersion() {
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  int version = core ? core->ORV_version() : 0;
  return version > 0 ? version : orv::kVersionNumber;
}

void refuse(const std::string& remotePath) {
  ORV_core::DBG_PrintCons("ORV_UpdThread:: --- fichier serveur refuse (nom non conforme): %s",
                          remotePath.c_str());
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// "ORV_1.sha256" of "ORV_1.tar.gz".
std::string checksumName(std::string archive) {
  string_replaceChar(archive, kArchiveSuffix, ".sha256");
  return archive;
}

}  // namespace

FirmwareModules* ORV_UpdThread::firmwareModules() const {
  if (firmwareModules_) return firmwareModules_;
  return Singleton<orv_classPtr>::ptr()->modules;
}

// --- Receive pass ---

namespace {
// The receive pass's turn: the flag false while one pass runs, given back by the destructor
// whatever throws inside, so that a pass that threw does not keep every later one out.
class ReceiveTurn {
public:
  explicit ReceiveTurn(std::atomic<bool>& allowed) : allowed_(allowed) {
    bool expected = true;
    owned_ = allowed_.compare_exchange_strong(expected, false);
  }
  ~ReceiveTurn() {
    if (owned_) allowed_ = true;
  }
  ReceiveTurn(const ReceiveTurn&) = delete;
  ReceiveTurn& operator=(const ReceiveTurn&) = delete;
  bool owned() const { return owned_; }

private:
  std::atomic<bool>& allowed_;
  bool owned_;
};

// The restart of a program hand-over made in the pass, asked before the scope ends or its
// kept pause and box given back. A hand-over kept before the pass is a restart under way
// (the reboot command returned): not the pass's to give back.
class ProgramRestartScope {
public:
  explicit ProgramRestartScope(ORV_core* core)
      : core_(core && !core->programHandOverKept() ? core : nullptr) {}
  ~ProgramRestartScope() {
    if (!core_ || !core_->programHandOverKept()) return;
    ORV_core::DBG_PrintCons("ORV_UpdThread:: redemarrage non demande: mise a jour au prochain demarrage");
    core_->giveBackProgramHandOver();
  }
  ProgramRestartScope(const ProgramRestartScope&) = delete;
  ProgramRestartScope& operator=(const ProgramRestartScope&) = delete;
  void asked() { core_ = nullptr; }

private:
  ORV_core* core_;
};
}  // namespace

// The checks run in the pass's turn; the turn keeps a GUI-thread pass and the loop's apart.
int ORV_UpdThread::receive_SFTP_files() {
  if (!receiveAllowed_ || serverReachable_ == 0) return 0;
  using Result = ReceiveOutcome::Result;
  const Result result = receivePass().result;
  return result == Result::Taken || result == Result::NothingTaken ? 1 : 0;
}

namespace {
const char kReceiveNotReached[] = "Reception Fichiers: nothing received";
}  // namespace

// The pass's contact with the server, counted by every operation of the thread that runs it.
class ORV_UpdThread::PassContactScope {
public:
  explicit PassContactScope(PassContact& contact) : before_(passContact_) { passContact_ = &contact; }
  ~PassContactScope() { passContact_ = before_; }
  PassContactScope(const PassContactScope&) = delete;
  PassContactScope& operator=(const PassContactScope&) = delete;

private:
  PassContact* before_;
};

ORV_UpdThread::ReceiveOutcome ORV_UpdThread::receiveNow() {
  using Result = ReceiveOutcome::Result;
  ReceiveOutcome outcome;
  if (!receiveAllowed_) return outcome;
  if (loadServerTarget(&outcome.address) == 0) {
    outcome.result = Result::NoServerId;
    return outcome;
  }
  // The link and the server as a check finds them.
  orvDatas* store = datas();
  if (!store || checkLink(*store) < 1) {
    outcome.result = Result::NoLink;
  } else if (checkServer(*store, outcome.address).empty()) {
    outcome.result = Result::NotReached;
    outcome.failure = hostKeys_.refusing(outcome.address) ? Curl_Wrapper::Failure::KeyRefused
                                                          : Curl_Wrapper::Failure::NoAnswer;
  } else {
    outcome = receivePass();
  }
  if (outcome.result == Result::NoLink || outcome.result == Result::NotReached)
    journalNotReached(outcome.address, kReceiveNotReached);
  return outcome;
}

ORV_UpdThread::ReceiveOutcome ORV_UpdThread::receivePass() {
  using Result = ReceiveOutcome::Result;
  ReceiveOutcome outcome;
  const ReceiveTurn turn(receiveAllowed_);
  if (!turn.owned()) return outcome;
  // The device's own folder is named after its ID: without one there is nothing to fetch.
  // The address stays the one the caller's check reached, the configured server's or a
  // fall-back's.
  if (readServerTarget(&outcome.address) == 0) {
    std::printf("ORV_UpdThread:: no server ID: receive pass not run\n");
    outcome.result = Result::NoServerId;
    return outcome;
  }
  PassContact contact(this);
  {
    const PassContactScope counted(contact);
    // The pass's listings, downloads and removals go over one connection to the server.
    const Curl_Wrapper::Session session(sftp_);

    std::printf("ORV_UpdThread::Checking: net actions\n");
    CheckActions();
    std::printf("Checking: net program update\n");
    ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
    // A hand-over and its restart are one step: the pause and the box kept for the restart
    // go back when the pass ends without asking it (a throw) or the reboot fails.
    ProgramRestartScope restart(core);
    int result = CheckProgramNetUpgrade();
    if (result >= 1) {
      askProgramRestart(result);
      restart.asked();
    } else if (CheckFirmwareNetUpgrade() > 0) {
      const FirmwareHandOver h = handOver_;
      handOver_ = FirmwareHandOver();
      // An archive leaves the server once the written script flashes its version.
      auto scriptWritten = [this, &h](int written) {
        if (written < 0) updateFileNotWritten(ORV_fileManip::scriptNotWrittenPlace());
        if (written > 0) updateFilesWritten();
        for (const std::string& remote : h.unpacked) {
          if (written == 0)
            keptOnServer(remote, "flash script not written");
          else if (written > 0 && flashedBy(h, get_FileNameFromPath(remote)))
            removeTakenFromServer(remote);
        }
      };
      if (core)
        core->OnStartFirmwareUpdateViaScript(h.energyCount, h.energyVersion, h.energyUpdate,
                                             h.hpfVersion, h.hpfUpdate, h.mesVersion, h.mesUpdate,
                                             scriptWritten);
    }
  }
  outcome.files = contact.files;
  outcome.missed = contact.missed;
  if (!contact.served) {
    outcome.result = Result::NotReached;
    outcome.failure = contact.failure;
    if (contact.failed) outcome.address = contact.address;
  } else {
    outcome.result = contact.files > 0 ? Result::Taken : Result::NothingTaken;
  }
  return outcome;
}

// --- Listing and download ---

bool ORV_UpdThread::acceptFirmware(int kind, float version, int* tag) {
  FirmwareModules* modules = firmwareModules();
  if (!modules) return false;
  auto takes = [&](int index) {
    return modules->isModul_connected(index) == 1 && moduleTakes(modules->Modul_firmVersion(index), version);
  };
  if (kind == 0 || kind == 1) {
    if (!takes(kind)) return false;
    *tag = kind + 1;
    if (kind == 0) {
      handOver_.mesUpdate = true;
      handOver_.mesVersion = version;
    } else {
      handOver_.hpfUpdate = true;
      handOver_.hpfVersion = version;
    }
    return true;
  }
  // ENERGIE: the first of the three modules that takes it.
  for (int index = 2; index <= 4; ++index) {
    if (!takes(index)) continue;
    *tag = index + 1;
    handOver_.energyUpdate = true;
    handOver_.energyVersion = version;
    handOver_.energyCount = modules->isModul_connected(4) == 1 ? 3 : 2;
    return true;
  }
  return false;
}

bool ORV_UpdThread::acceptListedName(int type, const std::string& remotePath, int* tag) {
  const std::string name = get_FileNameFromPath(remotePath);
  *tag = kTagOther;
  int kind = 0;
  float version = 0.0f;
  switch (type) {
    case 1: {
      int number = 0;
      if (!programArchiveNumber(name, &number)) break;
      std::printf("ORV_UpdThread:: --- server update file %s version= %d\n", name.c_str(), number);
      if (number <= runningVersion()) return false;
      // An archive under way (handed over, its restart asked, tried at a boot) is the one the
      // script names: no older archive is handed over in its place.
      if (programs_)
        for (const ProgramArchiveState& a : programs_->archives) {
          int under = 0;
          if (a.inProgress() && a.step != ProgramArchiveState::Step::Taken &&
              a.name != ProgramUpdateRecord::archiveNameOf(name) &&
              programArchiveNumber(a.name, &under) && number < under) {
            std::printf("ORV_UpdThread:: --- %s plus ancien que %s en cours: laisse sur le serveur\n",
                        name.c_str(), a.name.c_str());
            return false;
          }
        }
      // The device holds it (handed over, tried, given up): a server that keeps it does not
      // make it taken again; a copy laid there anew once it had gone is, once given up. Under
      // way, a copy laid there again is the same archive: its tries count on, and the copy is
      // the archive's own server file from now on.
      if (ProgramArchiveState* held =
              programs_ ? programs_->find(ProgramUpdateRecord::archiveNameOf(name)) : nullptr) {
        const bool there = std::find(held->serverFiles.begin(), held->serverFiles.end(),
                                     remotePath) != held->serverFiles.end();
        if (held->step != ProgramArchiveState::Step::Taken && (there || held->inProgress())) {
          if (!there) held->serverFiles.push_back(remotePath);
          std::printf("ORV_UpdThread:: --- %s deja pris (%s), garde par le serveur\n", name.c_str(),
                      programStepWord(held->step));
          return false;
        }
      }
      return true;
    }
    case 2:
      if (!firmwareArchiveVersion(name, &kind, &version)) break;
      return acceptFirmware(kind, version, tag);
    case 3:
    case 4:
    case 5:
      if (!firmwareArchiveVersion(name, &kind, &version) || kind != type - 3) break;
      return true;
    case 0:
    case 6:
    case 7:
      if (name != ORV_FILES_SRVUPD[type].pattern) break;
      return true;
    default:
      return false;
  }
  refuse(remotePath);
  return false;
}

int ORV_UpdThread::OnListFilesFromServer(int type, SftpDownloadMap& map) {
  if (type < 0 || type > 7) return static_cast<int>(map.size());
  const DownloadType& t = ORV_FILES_SRVUPD[type];
  const std::string first = (t.inDeviceFolder ? deviceDir() + "/" : kServerRoot) + t.first;
  std::vector<std::string> names;
  bool removeFromServer = t.removeFromServer;
  const bool listed = curlListDir(first, names, t.pattern);
  if (listed) {
    keptEpisodesEnd(first, t.pattern, names);
    if (type == 1) programFolderListed(first, names);
  }
  if (!listed || names.empty()) {
    names.clear();
    if (t.fallback && curlListDir(kServerRoot + t.fallback, names, t.pattern)) {
      keptEpisodesEnd(kServerRoot + t.fallback, t.pattern, names);
      if (type == 1) programFolderListed(kServerRoot + t.fallback, names);
    }
    if (t.fallback) removeFromServer = false;  // the common folder serves every device
  }
  for (const std::string& name : names) {
    int tag = 0;
    if (acceptListedName(type, name, &tag)) map[{name, t.local}] = {removeFromServer, tag};
  }
  return static_cast<int>(map.size());
}

int ORV_UpdThread::OnReceiveFilesFromServer(int type, SftpDownloadMap& map,
                                            SftpDownloadMap* arrived) {
  if (arrived) arrived->clear();
  if (OnListFilesFromServer(type, map) == 0) return 2;
  // The server's files stay there through the download: each goes once the device used it.
  SftpDownloadMap kept = map;
  for (auto& entry : kept) {
    entry.second.first = false;
    if (!orvDirExist(entry.first.second.c_str())) orvDirCreate(entry.first.second.c_str());
  }
  SftpDownloadMap got;
  const int downloaded = curlDownloadList(kept, &got);
  if (PassContact* pass = passContact_)
    if (pass->owner == this) {
      pass->files += static_cast<int>(got.size());
      pass->missed += static_cast<int>(kept.size() - got.size());
    }
  if (arrived)
    for (const auto& entry : got) (*arrived)[entry.first] = map[entry.first];
  if (!downloaded) return 3;
  int untagged = 0;
  for (const auto& entry : map) untagged += entry.second.second == 0 ? 1 : 0;
  return untagged;
}

// --- The checks of the pass ---

// A kept actions file goes on first; the server's next file waits until it is done.
int ORV_UpdThread::CheckActions() {
  std::printf("ORV_UpdThread::** CheckActions\n");
  int result = 0;
  KeptActions kept;
  const bool hasKept = readKeptActions(&kept);
  bool waiting = hasKept && kept.taken && !carryOutKeptActions(kept);
  if (hasKept && kept.taken && !waiting) result = 1;
  SftpDownloadMap map;
  const int received = waiting ? 2 : OnReceiveFilesFromServer(0, map);
  if (!waiting && hasKept && !kept.taken) {
    waiting = !settleKeptBeforeRemoval(kept, received);
    if (!waiting && kept.taken) result = 1;  // carried out now
  }
  if (received == 0 && !waiting) {
    result = 1;
    for (const auto& entry : map) {
      if (!contains(entry.first.first, kActionsFile) || entry.second.second <= 0) continue;
      const std::string& remote = entry.first.first;
      const bool removeIt = entry.second.first;
      bool asked = false;  // the file was kept (or too short to be) and its removal asked
      if (decodeActionFile(entry.first.second + kActionsFile, [this, &remote, removeIt, &asked] {
            asked = true;
            return !removeIt || removeTakenFromServer(remote);
          }) < 1)
        result = 0;
      if (!asked) keptOnServer(remote, "not kept on the device");
    }
  } else if (received == 0) {
    orvFileDelete((std::string(ORV_FILES_SRVUPD[0].local) + kActionsFile).c_str());
  }
  if (result == 1) systemCommand("cp /home/ORV/config.conf /usr/share/");
  OnSendFilesToServer(3);  // the download marker, whatever was found
  return result;
}

// The server's copy tells: gone (a listing without it) or another file, the kept one left
// the server before the program stopped; the same file, it is still to take.
bool ORV_UpdThread::settleKeptBeforeRemoval(KeptActions& kept, int received) {
  const DownloadType& t = ORV_FILES_SRVUPD[0];
  const std::string downloaded = std::string(t.local) + kActionsFile;
  if (received == 0 && orvFileExist(downloaded.c_str())) {
    ORV_fileManip reader;
    std::vector<std::string> lines;
    if (reader.readFile_All(downloaded.c_str(), &lines) && lines == kept.lines) return true;
  } else {
    const std::string folder = deviceDir() + "/" + t.first;
    std::vector<std::string> names;
    if (received != 2 || !curlListDir(folder, names, t.pattern) ||
        std::find(names.begin(), names.end(), folder + kActionsFile) != names.end())
      return false;
  }
  kept.taken = true;
  return writeKeptActions(kept) && carryOutKeptActions(kept);
}

int ORV_UpdThread::CheckProgramNetUpgrade() {
  ORV_core::DBG_PrintCons("ORV_UpdThread::** CheckProgramNetUpgrade");
  handedOverProgram_.clear();
  // Another program (orvcore-cli beside orvQT) running a pass: this one takes nothing.
  const ProgramRecordLock lock;
  if (!lock.held()) {
    ORV_core::DBG_PrintCons("ORV_UpdThread:: mise a jour du programme en cours ailleurs: passe sautee");
    // A lock no program can open stops every update: said once, until it opens again.
    if (lock.unopened() && keptEpisodeStarts(ProgramRecordLock::kLockPath, "cannot be opened"))
      writeJournal(kJournalLogError, ProgramRecordLock::kLockPath, "cannot be opened", "REFUSED");
    return 0;
  }
  keptEpisodesEnd(ProgramRecordLock::kLockPath, "", {});
  // What a boot ran is settled first, and a script a cut or a full flash kept from being
  // written is written now.
  ORV_fileManip* files = core_ ? core_->ORV_fileManip_Ptr() : nullptr;
  if (files && files->followUpUpdateScript() > 0) updateFilesWritten();
  ProgramUpdateRecord record;
  if (!record.read()) {
    // Which archives the device holds cannot be told: none is taken, none removed, the
    // record left as it is for a technician.
    if (keptEpisodeStarts(ProgramUpdateRecord::kPath, "unreadable"))
      writeJournal(kJournalLogError, ProgramUpdateRecord::kPath, "unreadable", "REFUSED");
    return 0;
  }
  keptEpisodesEnd(ProgramUpdateRecord::kPath, "", {});
  saySuperseded(record);
  removeProgramServerFiles(record);
  SftpDownloadMap map;
  int received = 0;
  {
    programs_ = &record;
    struct Forget {
      ProgramUpdateRecord*& programs;
      ~Forget() { programs = nullptr; }
    } forget{programs_};
    const std::vector<ProgramArchiveState> before = record.archives;
    received = OnReceiveFilesFromServer(1, map);
    record.forgetSettled();
    if (record.archives != before) record.write();
  }
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  if (!core) return 0;
  // A hand-over whose restart a cut kept from being asked (the program stopped between the
  // two) gets it now, whatever this pass finds.
  auto restartNotAsked = [this, &record] {
    const std::string installed = ORV_fileManip::scriptInstallNotRun();
    for (const ProgramArchiveState& a : record.archives) {
      if (a.step != ProgramArchiveState::Step::HandedOver || a.name == restartAskedProgram_ ||
          a.name != installed)
        continue;
      handedOverProgram_ = a.name;
      return 2;
    }
    return 0;
  };
  if (received != 0) return restartNotAsked();

  // The newest archive with its checksum: the one script names one archive. A newer one
  // whose checksum is not there yet stays on the server for a later pass; an older one is
  // superseded once the newest is handed over.
  const std::string local = ORV_FILES_SRVUPD[1].local;
  const SftpDownloadMap::value_type* chosen = nullptr;
  int chosenNumber = -1;
  std::vector<std::pair<const SftpDownloadMap::value_type*, int>> archives;  // entry, number
  for (const auto& entry : map) {
    const std::string& remote = entry.first.first;
    if (!contains(remote, kArchiveSuffix) || entry.second.second <= 0) continue;
    int number = 0;
    if (!programArchiveNumber(get_FileNameFromPath(remote), &number)) continue;
    archives.emplace_back(&entry, number);
    if (number > chosenNumber &&
        orvFileExist((local + checksumName(get_FileNameFromPath(remote))).c_str())) {
      chosen = &entry;
      chosenNumber = number;
    }
  }
  std::vector<const SftpDownloadMap::value_type*> older;
  for (const auto& archive : archives) {
    if (archive.first == chosen) continue;
    if (archive.second < chosenNumber) {
      older.push_back(archive.first);
      continue;
    }
    std::printf("ORV_UpdThread:: *** ERROR in Uncompressing SYSTEM UPDATE file %s\n", local.c_str());
    keptOnServer(archive.first->first.first, "update not handed over");
  }
  if (!chosen) return restartNotAsked();
  const std::string remote = chosen->first.first;
  const std::string name = get_FileNameFromPath(remote);
  std::string sumRemote = remote;
  string_replaceChar(sumRemote, kArchiveSuffix, ".sha256");

  // Taken before the script may name it: a cut before the hand-over is recorded takes the
  // server's copy again, the same hand-over.
  ProgramArchiveState taken;
  taken.name = name;
  taken.deviceRemoves = chosen->second.first;
  taken.serverFiles.push_back(remote);
  if (map.count({sumRemote, local})) taken.serverFiles.push_back(sumRemote);
  record.erase(name);
  record.archives.push_back(taken);
  if (!record.write()) {
    updateFileNotWritten(ProgramUpdateRecord::kPath);
    return 0;
  }
  // The hand-over writes the script and records the archive handed over (and another one
  // under way superseded), as orvcore-cli's does.
  const int result = core->UpdateSystemFS(local + name);
  if (result < 1) {
    std::printf("ORV_UpdThread:: *** ERROR in Uncompressing SYSTEM UPDATE file %s\n", local.c_str());
    // A script the flash did not take is no refusal: the archive stays on the server for
    // the next pass.
    if (result < 0) updateFileNotWritten(ORV_fileManip::scriptNotWrittenPlace());
    else keptOnServer(remote, "update not handed over");
    record.erase(name);
    record.write();
    return 0;
  }
  std::printf("ORV_UpdThread:: *** SYSTEM UPDATE file %s AUTO-START after REBOOT...\n", local.c_str());
  updateFilesWritten();
  handedOverProgram_ = name;
  if (!record.read()) return result;
  // The older archives of the pass never will be run: superseded, said, their files
  // deleted, their server files removed, once the record holds it.
  for (const SftpDownloadMap::value_type* entry : older) {
    ProgramArchiveState superseded;
    superseded.name = get_FileNameFromPath(entry->first.first);
    superseded.step = ProgramArchiveState::Step::Superseded;
    superseded.deviceRemoves = entry->second.first;
    superseded.serverFiles.push_back(entry->first.first);
    std::string sumRemote = entry->first.first;
    string_replaceChar(sumRemote, kArchiveSuffix, ".sha256");
    if (map.count({sumRemote, local})) superseded.serverFiles.push_back(sumRemote);
    record.erase(superseded.name);
    record.archives.push_back(superseded);
  }
  // Its server files leave once the hand-over is on the flash; the restart follows.
  if (older.empty() || record.write()) {
    saySuperseded(record);
    removeProgramServerFiles(record);
  }
  return result;
}

void ORV_UpdThread::saySuperseded(const ProgramUpdateRecord& record) {
  const std::string local = ORV_FILES_SRVUPD[1].local;
  // The archive under way, else the newest one installed in its place.
  std::string under, installed;
  int installedNumber = 0;
  for (const ProgramArchiveState& a : record.archives) {
    int number = 0;
    if (a.inProgress() && a.step != ProgramArchiveState::Step::Taken) under = a.name;
    if (a.step == ProgramArchiveState::Step::Installed && programArchiveNumber(a.name, &number) &&
        number > installedNumber) {
      installed = a.name;
      installedNumber = number;
    }
  }
  for (const ProgramArchiveState& a : record.archives) {
    if (a.step != ProgramArchiveState::Step::Superseded) continue;
    int number = 0;
    const std::string by = !under.empty() ? under
                           : programArchiveNumber(a.name, &number) && number < installedNumber
                               ? installed
                               : "a newer archive";
    const std::string archive = local + a.name;
    const std::string sum = local + checksumName(a.name);
    // Its files on the device tell it is still to say: they go right after the line.
    if (!orvFileExist(archive.c_str()) && !orvFileExist(sum.c_str())) continue;
    ORV_core::DBG_PrintCons("ORV_UpdThread:: --- %s remplace par %s: supprime", a.name.c_str(),
                            by.c_str());
    writeJournal(kJournalLogError, ("orv_update " + archive).c_str(),
                 ("superseded by " + by + ", not installed").c_str(), "SUPERSEDED");
    orvFileDelete(sum.c_str());
    orvFileDelete(archive.c_str());
  }
}

void ORV_UpdThread::removeProgramServerFiles(ProgramUpdateRecord& record) {
  // Taken but not handed over (a cut, a script not written): not used yet, taken again.
  std::vector<std::pair<std::string, std::string>> files;  // archive, server file
  for (const ProgramArchiveState& a : record.archives)
    if (a.deviceRemoves && a.step != ProgramArchiveState::Step::Taken)
      for (const std::string& file : a.serverFiles) files.emplace_back(a.name, file);
  auto leaves = [&record](const std::pair<std::string, std::string>& file) {
    if (ProgramArchiveState* a = record.find(file.first))
      a->serverFiles.erase(std::remove(a->serverFiles.begin(), a->serverFiles.end(), file.second),
                           a->serverFiles.end());
    record.write();
  };
  std::vector<std::string> paths;
  for (const auto& file : files) paths.push_back(file.second);
  std::vector<bool> removed(files.size(), false);
  if (!paths.empty())
    curlDeleteFiles(paths, [&](size_t i, bool gone) {
      if (!gone) return;
      removed[i] = true;
      leaves(files[i]);
    });
  // What stayed is judged by its folder's listing, one per folder.
  std::map<std::string, std::pair<bool, std::vector<std::string>>> listings;  // folder: listed, names
  for (size_t i = 0; i < files.size(); ++i) {
    if (removed[i]) continue;
    const std::string& path = files[i].second;
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    if (!listings.count(folder)) {
      std::vector<std::string> names;
      const bool listed = curlListDir(folder, names, "") == 1;
      listings[folder] = {listed, names};
    }
    const auto& listing = listings[folder];
    const Removal removal =
        !listing.first ? Removal::Unknown
        : std::find(listing.second.begin(), listing.second.end(), path) == listing.second.end()
            ? Removal::Gone
            : Removal::Kept;
    if (removal == Removal::Gone) {
      leaves(files[i]);
      continue;
    }
    // Kept by the server: said once for the archive, and the next file still tried. No
    // server to ask: tried again at the next pass.
    ORV_core::DBG_PrintCons("ORV_UpdThread:: --- fichier serveur utilise mais non retire: %s",
                            files[i].second.c_str());
    ProgramArchiveState* a = record.find(files[i].first);
    if (removal == Removal::Kept && a && !a->keptSaid) {
      a->keptSaid = true;
      writeJournal(kJournalLogError, ("SERVEUR " + files[i].second).c_str(), "not removed", "KEPT");
      record.write();
    }
  }
  const size_t held = record.archives.size();
  record.forgetSettled();
  if (record.archives.size() != held) record.write();
}

void ORV_UpdThread::programFolderListed(const std::string& folder,
                                        const std::vector<std::string>& names) {
  if (!programs_) return;
  for (ProgramArchiveState& a : programs_->archives) {
    auto gone = [&](const std::string& file) {
      return file.compare(0, folder.size(), folder) == 0 &&
             file.find('/', folder.size()) == std::string::npos &&
             std::find(names.begin(), names.end(), file) == names.end();
    };
    a.serverFiles.erase(std::remove_if(a.serverFiles.begin(), a.serverFiles.end(), gone),
                        a.serverFiles.end());
  }
}

void ORV_UpdThread::askProgramRestart(int type) {
  restartAskedProgram_ = handedOverProgram_;
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  if (!core) return;
  // Recorded once the reboot command is next: a program stopped before it leaves the
  // hand-over's step, whose restart the next pass asks again.
  const std::string name = handedOverProgram_;
  core->OnORV_RestartAction(type, [this, &name] {
    markProgramStep(name, static_cast<int>(ProgramArchiveState::Step::RestartAsked));
  });
}

void ORV_UpdThread::askRestartNotDone() {
  ORV_fileManip* files = core_ ? core_->ORV_fileManip_Ptr() : nullptr;
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  if (!files || !core || !files->restartAskedAgain()) return;
  ORV_core::DBG_PrintCons("ORV_UpdThread:: redemarrage demande et non fait: demande a nouveau");
  core->OnORV_RestartAction(2);
}

void ORV_UpdThread::markProgramStep(const std::string& name, int step) {
  const ProgramRecordLock lock;
  ProgramUpdateRecord record;
  if (name.empty() || !lock.held() || !record.read()) return;
  ProgramArchiveState* a = record.find(name);
  if (!a) return;
  a->step = static_cast<ProgramArchiveState::Step>(step);
  record.write();
}

int ORV_UpdThread::CheckFirmwareNetUpgrade() {
  ORV_core::DBG_PrintCons("ORV_UpdThread::** CheckFirmwareNetUpgrade");
  SftpDownloadMap map, arrived;
  // An archive that did not arrive stays on the server; the others go on.
  const int received = OnReceiveFilesFromServer(2, map, &arrived);
  if (received != 0 && received != 3) return 0;
  ORV_fileManip* files = core_ ? core_->ORV_fileManip_Ptr() : nullptr;
  if (!files) return 0;
  for (const auto& entry : map)
    if (!arrived.count(entry.first) && entry.second.second > 0)
      keptOnServer(entry.first.first, "download failed");
  int unpacked = 0;
  float newest[3] = {0.0f, 0.0f, 0.0f};  // MESURE, HPF, ENERGIE: 0 for none unpacked
  for (const auto& entry : arrived) {
    const int tag = entry.second.second;
    if (!contains(entry.first.first, kArchiveSuffix) || tag <= 0) continue;
    std::string name = get_FileNameFromPath(entry.first.first);
    if (files->uncomp_targz(entry.first.second + name, kFirmwareDir) == 0) {
      ++unpacked;
      int kind = 0;
      float version = 0.0f;
      if (firmwareArchiveVersion(name, &kind, &version) && version > newest[kind])
        newest[kind] = version;
      if (entry.second.first) handOver_.unpacked.push_back(entry.first.first);
      continue;
    }
    keptOnServer(entry.first.first, "archive not unpacked");
    string_replaceChar(name, kArchiveSuffix, ".hex");
    orvFileDelete((kFirmwareDir + name).c_str());
  }
  // Only the modules whose firmware is unpacked are flashed, with the newest unpacked.
  handOver_.mesUpdate = handOver_.mesUpdate && newest[0] > 0.0f;
  handOver_.mesVersion = newest[0];
  handOver_.hpfUpdate = handOver_.hpfUpdate && newest[1] > 0.0f;
  handOver_.hpfVersion = newest[1];
  handOver_.energyUpdate = handOver_.energyUpdate && newest[2] > 0.0f;
  handOver_.energyVersion = newest[2];
  return unpacked;
}

bool ORV_UpdThread::flashedBy(const FirmwareHandOver& h, const std::string& name) {
  int kind = 0;
  float version = 0.0f;
  if (!firmwareArchiveVersion(name, &kind, &version)) return false;
  switch (kind) {
    case 0: return h.mesUpdate && h.mesVersion == version;
    case 1: return h.hpfUpdate && h.hpfVersion == version;
    default: return h.energyUpdate && h.energyVersion == version;
  }
}

ORV_UpdThread::Removal ORV_UpdThread::removeServerFile(const std::string& remotePath) {
  return curlDeleteFile(remotePath) ? Removal::Gone : removalListed(remotePath);
}

ORV_UpdThread::Removal ORV_UpdThread::removalListed(const std::string& remotePath) {
  // The folder's listing tells: gone all the same (another fetch took it), or kept by a
  // server that answered; no listing, no server to tell.
  const size_t slash = remotePath.find_last_of('/');
  std::vector<std::string> names;
  if (curlListDir(remotePath.substr(0, slash + 1), names, remotePath.substr(slash + 1)) != 1)
    return Removal::Unknown;
  return std::find(names.begin(), names.end(), remotePath) == names.end() ? Removal::Gone
                                                                          : Removal::Kept;
}

bool ORV_UpdThread::removeTakenFromServer(const std::string& remotePath) {
  const Removal removal = removeServerFile(remotePath);
  if (removal == Removal::Gone) {
    keptEpisodesEnd(remotePath, "", {});
    return true;
  }
  ORV_core::DBG_PrintCons("ORV_UpdThread:: --- fichier serveur utilise mais non retire: %s",
                          remotePath.c_str());
  if (removal == Removal::Kept && keptEpisodeStarts(remotePath, "not removed"))
    writeJournal(kJournalLogError, ("SERVEUR " + remotePath).c_str(), "not removed", "KEPT");
  return false;
}

void ORV_UpdThread::updateFileNotWritten(const std::string& path) {
  if (keptEpisodeStarts(path, ORV_fileManip::kScriptNotWritten))
    writeJournal(kJournalLogError, path.c_str(), ORV_fileManip::kScriptNotWritten, "FAILED");
}

void ORV_UpdThread::updateFilesWritten() {
  std::lock_guard<std::mutex> lock(keptSaidMutex_);
  keptEpisodesFromMark();
  bool ended = false;
  for (auto it = keptSaid_.begin(); it != keptSaid_.end();) {
    const bool notWritten = it->second == ORV_fileManip::kScriptNotWritten;
    ended = ended || notWritten;
    it = notWritten ? keptSaid_.erase(it) : std::next(it);
  }
  if (ended) keptEpisodesToMark();
}

void ORV_UpdThread::keptOnServer(const std::string& remotePath, const std::string& why) {
  ORV_core::DBG_PrintCons("ORV_UpdThread:: --- fichier serveur refuse (%s): %s, garde sur le serveur",
                          why.c_str(), remotePath.c_str());
  if (keptEpisodeStarts(remotePath, why))
    writeJournal(kJournalLogError, ("SERVEUR " + remotePath).c_str(), why.c_str(), "REFUSED");
}

namespace {

// The episodes of the program update that a restart keeps, in "/home/ORV/programme_said.txt"
// (replaced whole), one a line "WORD PATH": so that a damaged record, a lock no program can
// open or an archive the pass cannot hand over is journalled once, not at every boot.
const char kSaidMarkPath[] = "/home/ORV/programme_said.txt";
constexpr size_t kSaidMarkMaxBytes = 65536;
struct KeptEpisodeWord {
  const char* word;
  const char* why;
};
const KeptEpisodeWord kKeptEpisodeWords[] = {{"unreadable", "unreadable"},
                                             {"not-handed-over", "update not handed over"},
                                             {"unopened", "cannot be opened"},
                                             {"not-written", ORV_fileManip::kScriptNotWritten}};

const char* keptEpisodeWord(const std::string& why) {
  for (const KeptEpisodeWord& w : kKeptEpisodeWords)
    if (why == w.why) return w.word;
  return nullptr;
}

// A path the mark may hold: the record's, its lock's, the update script's or one of its
// marks', or a server file of the program folders (letters, digits and "._+-/~" only, no
// blank, no line end).
bool saidPathOfTheForm(const std::string& path) {
  if (path == ProgramUpdateRecord::kPath || path == ProgramRecordLock::kLockPath ||
      path == ORV_fileManip::kUpdateScriptPath)
    return true;
  const std::string marks = "/home/ORV/orvSysUpdate.";
  if (path.compare(0, marks.size(), marks) != 0 && path.compare(0, 6, "~/ORV/") != 0) return false;
  if (path.size() > 512) return false;
  for (char c : path)
    if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("._+-/~", c)) return false;
  return true;
}

}  // namespace

void ORV_UpdThread::keptEpisodesFromMark() {
  for (auto it = keptSaid_.begin(); it != keptSaid_.end();)
    it = keptEpisodeWord(it->second) ? keptSaid_.erase(it) : std::next(it);
  std::string text;
  bool whole = false;
  // One that does not read whole is taken as empty: its episodes are said again.
  if (!readBoundedText(kSaidMarkPath, kSaidMarkMaxBytes, &text, &whole) || !whole) return;
  std::set<std::pair<std::string, std::string>> read;
  for (const std::string& line : string_split_stringDelim(text, "\n")) {
    if (line.empty()) continue;
    const size_t blank = line.find(' ');
    const KeptEpisodeWord* kind = nullptr;
    for (const KeptEpisodeWord& w : kKeptEpisodeWords)
      if (blank != std::string::npos && line.compare(0, blank, w.word) == 0 &&
          std::strlen(w.word) == blank)
        kind = &w;
    if (!kind || !saidPathOfTheForm(line.substr(blank + 1))) {
      std::printf(" ** Erreur %s: ligne refusee, marque ignoree\n", kSaidMarkPath);
      return;
    }
    read.insert({line.substr(blank + 1), kind->why});
  }
  keptSaid_.insert(read.begin(), read.end());
}

void ORV_UpdThread::keptEpisodesToMark() {
  std::string text;
  for (const auto& said : keptSaid_)
    if (const char* word = keptEpisodeWord(said.second))
      if (saidPathOfTheForm(said.first)) text += std::string(word) + " " + said.first + "\n";
  // A folder or a FIFO in the mark's place would make every start say its episodes again.
  const bool written = text.empty() ? orvFileDelete(kSaidMarkPath) == 1 || !orvFileExist(kSaidMarkPath)
                                    : ServerHostKeys::replaceOwnFile(kSaidMarkPath, text);
  if (!written) std::printf(" ** Erreur ecriture %s\n", kSaidMarkPath);
}

bool ORV_UpdThread::keptEpisodeStarts(const std::string& remotePath, const std::string& why) {
  std::lock_guard<std::mutex> lock(keptSaidMutex_);
  const bool kept = keptEpisodeWord(why) != nullptr;
  if (kept) keptEpisodesFromMark();
  const bool starts = keptSaid_.insert({remotePath, why}).second;
  if (starts && kept) keptEpisodesToMark();
  return starts;
}

void ORV_UpdThread::keptEpisodesEnd(const std::string& folder, const std::string& pattern,
                                    const std::vector<std::string>& listed) {
  std::lock_guard<std::mutex> lock(keptSaidMutex_);
  keptEpisodesFromMark();
  bool markChanges = false;
  for (auto it = keptSaid_.begin(); it != keptSaid_.end();) {
    const std::string& path = it->first;
    const bool inFolder = pattern.empty()
                              ? path == folder
                              : path.compare(0, folder.size(), folder) == 0 &&
                                    path.find('/', folder.size()) == std::string::npos &&
                                    Curl_Wrapper::nameMatchesPattern(path.substr(folder.size()), pattern);
    const bool stillThere = std::find(listed.begin(), listed.end(), path) != listed.end();
    if (inFolder && !stillThere) {
      markChanges = markChanges || keptEpisodeWord(it->second);
      it = keptSaid_.erase(it);
    } else {
      ++it;
    }
  }
  if (markChanges) keptEpisodesToMark();
}

ORV_UpdThread::ServerIdOutcome ORV_UpdThread::fetchServerId() {
  const ServerIdOutcome outcome = fetchServerIdFile();
  std::lock_guard<std::mutex> lock(idFetchMutex_);
  lastIdFetch_ = outcome;
  return outcome;
}

ORV_UpdThread::ServerIdOutcome ORV_UpdThread::lastServerIdFetch() {
  std::lock_guard<std::mutex> lock(idFetchMutex_);
  return lastIdFetch_;
}

std::string ORV_UpdThread::serverIdFetchText(const ServerIdOutcome& outcome) {
  switch (outcome.result) {
    case ServerIdFetch::Held:
    case ServerIdFetch::Fetched: return "";
    case ServerIdFetch::NoServer: return "no server address configured";
    case ServerIdFetch::NotOnServer: return "no server ID file on the server";
    case ServerIdFetch::NoRoom: return "no room on the device for the server ID file";
    case ServerIdFetch::KeyRefused: return "the server's host key is refused";
    case ServerIdFetch::NoAnswer: return "no server answers at " + outcome.detail;
    case ServerIdFetch::PinsUnreadable:
      return std::string("the server's host key is refused: the pins file ") +
             ServerHostKeys::kPath + " cannot be read";
    case ServerIdFetch::TransferFailed: return "the transfer from the server failed";
    case ServerIdFetch::NotWritten: return "the server ID file cannot be written on the device";
    case ServerIdFetch::Refused:
      return "the server ID file is refused (" + outcome.detail + "): it stays on the server";
  }
  return "";
}

// The server's file goes only once the device's copy is in place and reads: one that does
// not read stays there, for its operator to mend and the next try to fetch. A fetch that
// lost the race to another program's (which took the file off the server) still finds the
// file that one put in place.
ORV_UpdThread::ServerIdOutcome ORV_UpdThread::fetchServerIdFile() {
  using Fetch = ServerIdFetch;
  const std::string local = ORV_fileManip::kServerIdFilePath;
  ORV_fileManip::ServerId id;
  ServerIdOutcome outcome;
  auto with = [&outcome](Fetch result) {
    outcome.result = result;
    return outcome;
  };
  // A refusal for want of a readable pins file names that file, not the server's key.
  std::string address;
  auto keyRefused = [this, &address] {
    const ServerHostKeys::Contact at = hostKeys_.contactAt(address);
    return !at.pinned && !at.firstContactAllowed ? Fetch::PinsUnreadable : Fetch::KeyRefused;
  };
  if (ORV_fileManip::readServerIdFile(local, &id).empty()) return with(Fetch::Held);
  loadServerTarget(&address);
  if (baseUrl().empty() || address.empty()) return with(Fetch::NoServer);
  const DownloadType& t = ORV_FILES_SRVUPD[7];
  std::vector<std::string> names;
  Curl_Wrapper::Failure failure = Curl_Wrapper::Failure::Transfer;
  auto failed = [&] {
    if (failure == Curl_Wrapper::Failure::NoAnswer) outcome.detail = address;
    switch (failure) {
      case Curl_Wrapper::Failure::NotOnServer: return with(Fetch::NotOnServer);
      case Curl_Wrapper::Failure::NoRoom: return with(Fetch::NoRoom);
      case Curl_Wrapper::Failure::KeyRefused: return with(keyRefused());
      case Curl_Wrapper::Failure::NoAnswer: return with(Fetch::NoAnswer);
      case Curl_Wrapper::Failure::LocalFile: return with(Fetch::NotWritten);
      default: return with(Fetch::TransferFailed);
    }
  };
  if (!curlListDir(kServerRoot + t.first, names, t.pattern, &failure)) {
    if (hostKeys_.refusing(address)) failure = Curl_Wrapper::Failure::KeyRefused;
    return failed();
  }
  keptEpisodesEnd(kServerRoot + t.first, t.pattern, names);
  std::string remote;
  for (const std::string& name : names) {
    int tag = 0;
    if (acceptListedName(7, name, &tag)) remote = name;
  }
  failure = Curl_Wrapper::Failure::NotOnServer;
  if (remote.empty() || !curlDownload(remote, local, false, &failure)) {
    if (ORV_fileManip::readServerIdFile(local, &id).empty()) return with(Fetch::Held);
    return failed();
  }
  outcome.detail = ORV_fileManip::readServerIdFile(local, &id);
  if (!outcome.detail.empty()) {
    orvFileDelete(local.c_str());
    keptOnServer(remote, outcome.detail);
    return with(Fetch::Refused);
  }
  outcome.serverCopyKept = !removeTakenFromServer(remote);
  return with(Fetch::Fetched);
}

int ORV_UpdThread::getFromServer_orvID() {
  const ServerIdFetch result = fetchServerId().result;
  return result == ServerIdFetch::Held || result == ServerIdFetch::Fetched ? 1 : 0;
}

namespace {

// A restore puts the backup's downloads in place of the live files by renames. Its mark,
// written (synced) before the first rename, says whether it goes on ("replace") or goes
// back ("undo") and, per file, whether the live file had a copy set aside (1) or was
// missing (0): from it the start finishes or undoes a restore that a power cut stopped.
const char kRestoreMarkPath[] = "/home/ORV/backup.restore";
const char* const kBackupFiles[2] = {"config.conf", "moy.msr"};
constexpr size_t kRestoreMarkMaxBytes = 256;

struct RestoreFile {
  std::string live, download, kept;
  bool hadLive = false;
};
using RestoreFiles = RestoreFile[2];

void restoreFiles(RestoreFiles& files) {
  for (int i = 0; i < 2; ++i) {
    files[i].live = std::string(kDataDir) + kBackupFiles[i];
    files[i].download = files[i].live + kBackupDownloadSuffix;
    files[i].kept = files[i].live + kBackupKeptSuffix;
  }
}

bool writeRestoreMark(const char* phase, const RestoreFiles& files) {
  std::string text = std::string(phase) + "\n";
  for (const RestoreFile& f : files)
    text += get_FileNameFromPath(f.live) + (f.hadLive ? " 1\n" : " 0\n");
  return orvFileReplace(kRestoreMarkPath, text) == 1;
}

// The mark's phase ("replace" or "undo") and what it says of each file; "" when there is no
// mark, "?" when it does not read.
std::string readRestoreMark(RestoreFiles& files) {
  restoreFiles(files);
  std::string text;
  bool whole = false, present = false;
  if (!readBoundedText(kRestoreMarkPath, kRestoreMarkMaxBytes, &text, &whole, &present))
    return "?";
  if (!present) return "";
  const std::string phase = text.substr(0, text.find('\n'));
  if (!whole || (phase != "replace" && phase != "undo")) return "?";
  for (int i = 0; i < 2; ++i) {
    const std::string name = kBackupFiles[i];
    const bool had = contains(text, ("\n" + name + " 1\n").c_str());
    if (!had && !contains(text, ("\n" + name + " 0\n").c_str())) return "?";
    files[i].hadLive = had;
  }
  return phase;
}

// Goes on with a restore whose mark is written: each download still there takes the place of
// its live file; when one cannot, the restore goes back, each live file replaced getting its
// copy back (or removed when there was none). Then the copies, the downloads and the mark
// go. True when the downloads are in place.
bool completeRestore(RestoreFiles& files, bool undo) {
  for (int i = 0; i < 2 && !undo; ++i)
    if (orvFileExist(files[i].download.c_str()) &&
        orvFileRename(files[i].download.c_str(), files[i].live.c_str()) != 1) {
      undo = true;
      if (!writeRestoreMark("undo", files))
        ORV_core::DBG_PrintCons("ORV_UpdThread:: marque de restauration non ecrite");
    }
  for (const RestoreFile& f : files) {
    if (!undo) continue;
    if (f.hadLive) {
      if (orvFileExist(f.kept.c_str())) orvFileRename(f.kept.c_str(), f.live.c_str());
    } else if (!orvFileExist(f.download.c_str())) {
      orvFileDelete(f.live.c_str());  // put in place of none
    }
  }
  orvFileSync(kDataDir);
  for (const RestoreFile& f : files) {
    orvFileDelete(f.kept.c_str());
    orvFileDelete(f.download.c_str());
  }
  orvFileSync(kDataDir);
  orvFileDelete(kRestoreMarkPath);
  return !undo;
}

// Puts the downloaded files in place of the live ones, both or neither. Each live file is
// copied aside and the mark written before the first rename.
bool replaceBothOrNeither(RestoreFiles& files) {
  bool ok = true;
  for (RestoreFile& f : files) {
    struct stat st;
    f.hadLive = ::stat(orv::devicePath(f.live).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (ok && f.hadLive) ok = orvFileCopyReplace(f.live.c_str(), f.kept.c_str()) == 1;
  }
  if (ok && writeRestoreMark("replace", files)) return completeRestore(files, false);
  for (const RestoreFile& f : files) {
    orvFileDelete(f.kept.c_str());
    orvFileDelete(f.download.c_str());
  }
  return false;
}

// A configuration worth putting in place holds section "General" with at least one
// setting: an empty or truncated download would bring the device up on defaults.
bool holdsGeneralSettings(const std::string& path) {
  orv_configFile file(path);
  orv_configFile::ConfigSection general;
  if (!file.getConfSectionEntryList("General", general)) return false;
  for (const orv_configFile::ConfigEntry& entry : general.entries)
    if (entry.keyword != "-") return true;
  return false;
}

}  // namespace

void ORV_UpdThread::removeCutDownloads() {
  for (const char* folder : {kDataDir, "/tmp/", "/home/ORV/programme/", kFirmwareDir})
    orvRemoveDeadTemporaries(folder);
  // The backup's downloads of no restore go. Without a mark no live file was replaced: a
  // copy set aside ("*.before-backup") is left as it is, for a technician.
  RestoreFiles files;
  if (!readRestoreMark(files).empty()) return;
  for (const RestoreFile& f : files) orvFileDelete(f.download.c_str());
}

std::string ORV_UpdThread::settleCutRestore() {
  RestoreFiles files;
  const std::string phase = readRestoreMark(files);
  if (phase.empty()) return "";
  if (phase == "?") {
    ORV_core::DBG_PrintCons("ORV_UpdThread:: marque %s illisible: fichiers laisses en l'etat",
                            kRestoreMarkPath);
    return "cut, its mark unreadable: files left as they are";
  }
  const bool finished = completeRestore(files, phase == "undo");
  ORV_core::DBG_PrintCons("ORV_UpdThread:: restauration coupee %s", finished ? "terminee" : "annulee");
  return finished ? "cut, finished at the start" : "cut, undone at the start";
}

// Both files arrive under temporary names beside the live ones and replace them only
// once both are complete and the configuration holds settings: a failed transfer or an
// empty configuration leaves the live files as they were.
bool ORV_UpdThread::getBackupConf_FromServer(int id) {
  loadServerTarget();
  const std::string folder = kServerRoot + std::to_string(id) + "/";
  RestoreFiles files;
  restoreFiles(files);
  bool complete = true;
  for (int i = 0; i < 2; ++i)
    complete = complete && curlDownload(folder + kBackupFiles[i], files[i].download, false) == 1 &&
               orvFileSync(files[i].download.c_str()) == 1;
  if (complete && !holdsGeneralSettings(files[0].download)) {
    complete = false;
    ORV_core::DBG_PrintCons("ORV_UpdThread:: sauvegarde %d sans section General", id);
  }
  if (!complete) {
    for (const RestoreFile& f : files) orvFileDelete(f.download.c_str());
    ORV_core::DBG_PrintCons("ORV_UpdThread:: sauvegarde %d incomplete: configuration inchangee", id);
    return false;
  }
  if (!replaceBothOrNeither(files)) {
    ORV_core::DBG_PrintCons("ORV_UpdThread:: sauvegarde %d non installee: configuration inchangee",
                            id);
    return false;
  }
  return true;
}

int ORV_UpdThread::CheckTestCOMM() {
  SftpDownloadMap map;
  if (OnReceiveFilesFromServer(6, map) != 0) return 0;
  return OnSendFilesToServer(4) ? 2 : 1;
}
