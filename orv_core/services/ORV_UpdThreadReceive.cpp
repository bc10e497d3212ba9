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
#include <iterator>
#include <sys/stat.h>

#include "ModulsCenter.h"
#include "ORV_UpdCore.h"
#include "ORV_UpdThread.h"
#include "ORV_core.h"
#include "ORV_fileManip.h"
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
// The server files of a program archive the device took (the archive, then its checksum)
// still to remove, one a line: written before the first removal, rewritten after each, so
// that a program stopped between them leaves the rest to the next pass.
const char kTakenProgramPath[] = "/home/ORV/programme_taken.txt";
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
}  // namespace

// The checks run in the pass's turn; the turn keeps a GUI-thread pass and the loop's apart.
int ORV_UpdThread::receive_SFTP_files() {
  if (!receiveAllowed_ || serverReachable_ == 0) return 0;
  const ReceiveTurn turn(receiveAllowed_);
  if (!turn.owned()) return 0;
  // The device's own folder is named after its ID: without one there is nothing to fetch.
  if (loadServerTarget() == 0) {
    std::printf("ORV_UpdThread:: no server ID: receive pass not run\n");
    return 0;
  }

  std::printf("ORV_UpdThread::Checking: net actions\n");
  CheckActions();
  std::printf("Checking: net program update\n");
  int result = CheckProgramNetUpgrade();
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  if (result >= 1) {
    if (core) core->OnORV_RestartAction(result);
  } else if (CheckFirmwareNetUpgrade() > 0) {
    const FirmwareHandOver h = handOver_;
    handOver_ = FirmwareHandOver();
    // An archive leaves the server once the written script flashes its version.
    auto scriptWritten = [this, &h](bool written) {
      for (const std::string& remote : h.unpacked) {
        if (!written)
          keptOnServer(remote, "flash script not written");
        else if (flashedBy(h, get_FileNameFromPath(remote)))
          removeTakenFromServer(remote);
      }
    };
    if (core)
      core->OnStartFirmwareUpdateViaScript(h.energyCount, h.energyVersion, h.energyUpdate,
                                           h.hpfVersion, h.hpfUpdate, h.mesVersion, h.mesUpdate,
                                           scriptWritten);
  }
  return 1;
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
      return number > runningVersion();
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
  if (listed) keptEpisodesEnd(first, t.pattern, names);
  if (!listed || names.empty()) {
    names.clear();
    if (t.fallback && curlListDir(kServerRoot + t.fallback, names, t.pattern))
      keptEpisodesEnd(kServerRoot + t.fallback, t.pattern, names);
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
  removeTakenProgram({});
  SftpDownloadMap map;
  if (OnReceiveFilesFromServer(1, map) != 0) return 0;
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  int result = 0;
  std::string named;  // the device folder's archive that the update script names now
  for (const auto& entry : map) {
    const std::string& local = entry.first.second;
    if (!contains(entry.first.first, kArchiveSuffix) || entry.second.second <= 0 || !core) continue;
    result = core->UpdateSystemFS(local + get_FileNameFromPath(entry.first.first));
    // 0: no script names the archive (its checksum missing, the script not written), so
    // the server keeps it as for a refusal.
    if (result < 1) {
      std::printf("ORV_UpdThread:: *** ERROR in Uncompressing SYSTEM UPDATE file %s\n", local.c_str());
      keptOnServer(entry.first.first, "update not handed over");
      continue;
    }
    std::printf("ORV_UpdThread:: *** SYSTEM UPDATE file %s AUTO-START after REBOOT...\n",
                local.c_str());
    named = entry.second.first ? entry.first.first : std::string();
  }
  // Each hand-over rewrites the one update script: the archive and checksum it names last
  // leave the server once the restart that runs it follows; one it replaced stays there.
  if (result >= 1 && !named.empty()) {
    std::string sum = named;
    string_replaceChar(sum, kArchiveSuffix, ".sha256");
    std::vector<std::string> taken{named};
    if (map.count({sum, ORV_FILES_SRVUPD[1].local})) taken.push_back(sum);
    removeTakenProgram(taken);
  }
  return result;
}

void ORV_UpdThread::removeTakenProgram(std::vector<std::string> taken) {
  // What a stopped pass or a refused removal left comes first: the mark is ours, one remote
  // path a line. A new hand-over adds its files to it and forgets none of them.
  std::vector<std::string> files;
  std::string text;
  bool whole = false;
  if (readBoundedText(kTakenProgramPath, 4096, &text, &whole))
    for (const std::string& line : string_split_stringDelim(text, "\n"))
      if (!line.empty()) files.push_back(line);
  for (const std::string& file : taken)
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  // Each file in turn, the mark rewritten with what is left before each removal. One the
  // server does not let go is journalled once (removeTakenFromServer) and stays marked; the
  // others are still tried.
  std::vector<std::string> refused;
  for (size_t next = 0; next <= files.size(); ++next) {
    std::string left;
    for (const std::string& file : refused) left += file + "\n";
    for (size_t i = next; i < files.size(); ++i) left += files[i] + "\n";
    if (left.empty()) {
      orvFileDelete(kTakenProgramPath);
      return;
    }
    if (orvFileReplace(kTakenProgramPath, left) != 1)
      ORV_core::DBG_PrintCons("ORV_UpdThread:: --- %s non ecrit", kTakenProgramPath);
    if (next < files.size() && !removeTakenFromServer(files[next])) refused.push_back(files[next]);
  }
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

bool ORV_UpdThread::removeTakenFromServer(const std::string& remotePath) {
  if (curlDeleteFile(remotePath)) {
    keptEpisodesEnd(remotePath, "", {});
    return true;
  }
  // Gone all the same (another fetch took it): nothing is kept.
  const size_t slash = remotePath.find_last_of('/');
  std::vector<std::string> names;
  if (curlListDir(remotePath.substr(0, slash + 1), names, remotePath.substr(slash + 1)) == 1) {
    bool there = false;
    for (const std::string& name : names) there = there || name == remotePath;
    if (!there) return true;
  }
  ORV_core::DBG_PrintCons("ORV_UpdThread:: --- fichier serveur utilise mais non retire: %s",
                          remotePath.c_str());
  if (keptEpisodeStarts(remotePath, "not removed"))
    writeJournal(kJournalLogError, ("SERVEUR " + remotePath).c_str(), "not removed", "KEPT");
  return false;
}

void ORV_UpdThread::keptOnServer(const std::string& remotePath, const std::string& why) {
  ORV_core::DBG_PrintCons("ORV_UpdThread:: --- fichier serveur refuse (%s): %s, garde sur le serveur",
                          why.c_str(), remotePath.c_str());
  if (keptEpisodeStarts(remotePath, why))
    writeJournal(kJournalLogError, ("SERVEUR " + remotePath).c_str(), why.c_str(), "REFUSED");
}

bool ORV_UpdThread::keptEpisodeStarts(const std::string& remotePath, const std::string& why) {
  std::lock_guard<std::mutex> lock(keptSaidMutex_);
  return keptSaid_.insert({remotePath, why}).second;
}

void ORV_UpdThread::keptEpisodesEnd(const std::string& folder, const std::string& pattern,
                                    const std::vector<std::string>& listed) {
  std::lock_guard<std::mutex> lock(keptSaidMutex_);
  for (auto it = keptSaid_.begin(); it != keptSaid_.end();) {
    const std::string& path = it->first;
    const bool inFolder = pattern.empty()
                              ? path == folder
                              : path.compare(0, folder.size(), folder) == 0 &&
                                    path.find('/', folder.size()) == std::string::npos &&
                                    Curl_Wrapper::nameMatchesPattern(path.substr(folder.size()), pattern);
    const bool stillThere = std::find(listed.begin(), listed.end(), path) != listed.end();
    it = inFolder && !stillThere ? keptSaid_.erase(it) : std::next(it);
  }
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
