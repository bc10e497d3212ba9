#include "ServerHostKeys.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <set>
#include <utility>

#include "orvJournal.h"
#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orvSafeText.h"
#include "orv_utils.h"

namespace {

// A file of a few addresses is well under this; more is no file of ours.
constexpr size_t kMostBytes = 16384;
// SSH key type names are short: "ecdsa-sha2-nistp521", "sk-ssh-ed25519@openssh.com".
constexpr size_t kLongestType = 64;
// "SHA256:" and the 43 characters of 32 bytes in unpadded base64.
constexpr size_t kFingerprintLength = 7 + 43;

bool isKeyType(const std::string& text) {
  if (text.empty() || text.size() > kLongestType) return false;
  for (char c : text)
    if (!std::islower(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)) &&
        c != '-' && c != '.' && c != '@')
      return false;
  return true;
}

bool isFingerprint(const std::string& text) {
  if (text.size() != kFingerprintLength || text.compare(0, 7, "SHA256:") != 0) return false;
  for (size_t i = 7; i < text.size(); ++i) {
    const char c = text[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
  }
  return true;
}

void journal(int event, const std::string& a, const std::string& b, const std::string& c) {
  writeJournal(event, a.c_str(), b.c_str(), c.c_str());
}

// The journal's file: a line that announces a change is on the storage before the change.
constexpr const char* kJournalFile = "/home/ORV/journal.log";

// One writer of the pins files at a time, across processes: flock on a lock file of their
// own (the files themselves are replaced by rename, which a lock on them would not
// survive). Close-on-exec, released when it goes.
class PinsFileLock {
public:
  explicit PinsFileLock(const std::string& devicePath)
      : fd_(::open(orv::devicePath(devicePath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    int taken = -1;
    while (fd_ >= 0 && (taken = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (fd_ >= 0 && taken != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~PinsFileLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  PinsFileLock(const PinsFileLock&) = delete;
  PinsFileLock& operator=(const PinsFileLock&) = delete;
  bool held() const { return fd_ >= 0; }

private:
  int fd_;
};

// One of the two pins files as read: whether something is there, whether it could be read,
// its keys and its first line outside the form (0 for none).
struct PinsText {
  bool present = false;
  bool readable = false;
  std::string text;
  std::vector<ServerHostKey> pins;
  size_t damagedLine = 0;
  bool inForm() const { return readable && damagedLine == 0; }
};

PinsText readPins(const std::string& path) {
  PinsText read;
  bool whole = true;
  read.readable = readBoundedText(path, kMostBytes, &read.text, &whole, &read.present);
  if (!read.readable) {
    read.text.clear();
    return read;
  }
  std::set<std::string> repeated;
  size_t number = 0;
  for (size_t start = 0; start < read.text.size(); ++number) {
    const size_t end = read.text.find('\n', start);
    ServerHostKey key;
    // A line ends with its line feed: a last line without one was cut.
    if (end == std::string::npos ||
        !ServerHostKeys::parseLine(read.text.substr(start, end - start), &key)) {
      if (!read.damagedLine) read.damagedLine = number + 1;
      if (end == std::string::npos) break;
    } else {
      for (const ServerHostKey& p : read.pins)
        if (p.address == key.address) {
          repeated.insert(key.address);
          if (!read.damagedLine) read.damagedLine = number + 1;
        }
      read.pins.push_back(key);
    }
    start = end + 1;
  }
  if (!whole && !read.damagedLine) read.damagedLine = number + 1;
  // An address given twice has no key: which line holds would be a guess.
  if (!repeated.empty()) {
    std::vector<ServerHostKey> kept;
    for (const ServerHostKey& p : read.pins)
      if (!repeated.count(p.address)) kept.push_back(p);
    read.pins.swap(kept);
  }
  return read;
}

// What one of the two files says: keys (whole, in form, holding keys), nothing (whole and
// empty, or missing), or nothing that can be believed (damaged, unreadable, no file).
enum class PinsKind { Keys, Empty, Missing, Damaged };

PinsKind kindOf(const PinsText& read) {
  if (!read.present) return PinsKind::Missing;
  if (!read.inForm()) return PinsKind::Damaged;
  return read.pins.empty() ? PinsKind::Empty : PinsKind::Keys;
}

// The journal's word for a file that holds no keys it can give.
std::string damageOf(const PinsText& read) {
  if (!read.present) return "missing";
  if (!read.readable) return "unreadable";
  if (read.damagedLine) return "line " + std::to_string(read.damagedLine);
  return "emptied";
}

std::string pinsText(const std::vector<ServerHostKey>& pins) {
  std::string text;
  for (const ServerHostKey& p : pins) text += p.address + " " + p.text() + "\n";
  return text;
}

const ServerHostKey* findPin(const std::vector<ServerHostKey>& pins, const std::string& address) {
  for (const ServerHostKey& p : pins)
    if (p.address == address) return &p;
  return nullptr;
}

}  // namespace

std::string ServerHostKey::text() const {
  return fingerprint.empty() ? type : type + " " + fingerprint;
}

ServerHostKey ServerHostKey::offered(const std::string& address, const char* blob,
                                     size_t length, const char* otherwiseType) {
  ServerHostKey key;
  key.address = address;
  // The blob begins with its type name: a 32-bit big-endian length, then the name.
  if (blob && length >= 4) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(blob);
    const size_t n = (size_t{b[0]} << 24) | (size_t{b[1]} << 16) | (size_t{b[2]} << 8) | b[3];
    if (n <= length - 4) key.type.assign(blob + 4, n);
  }
  if (!isKeyType(key.type)) key.type = otherwiseType ? otherwiseType : "unknown";
  const QByteArray hash = QCryptographicHash::hash(
      QByteArray(blob ? blob : "", static_cast<int>(blob ? length : 0)), QCryptographicHash::Sha256);
  key.fingerprint = "SHA256:" + hash.toBase64(QByteArray::Base64Encoding |
                                              QByteArray::OmitTrailingEquals)
                                    .toStdString();
  return key;
}

ServerHostKeys::ServerHostKeys(std::string devicePath)
    : path_(std::move(devicePath)), copyPath_(path_ + ".copy"), lockPath_(path_ + ".lock") {}

bool ServerHostKeys::parseLine(const std::string& line, ServerHostKey* key) {
  const size_t first = line.find(' ');
  const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
  if (second == std::string::npos) return false;
  ServerHostKey k{line.substr(0, first), line.substr(first + 1, second - first - 1),
                  line.substr(second + 1)};
  if (!isServerAddress(k.address) || !isKeyType(k.type) || !isFingerprint(k.fingerprint))
    return false;
  *key = k;
  return true;
}

// The damage journalled for each pins file of this process (by where it lives), whichever
// key store of the process read it first: the journal has one line per damage.
std::string& ServerHostKeys::damageJournalled() {
  static std::map<std::string, std::string> journalled;
  return journalled[orv::devicePath(path_)];
}

void ServerHostKeys::journalDamage(const std::string& file, const std::string& detail,
                                   const std::string& seen) {
  std::lock_guard<std::mutex> lock(damageMutex());
  if (damageJournalled() == seen) return;
  std::printf("[ServerHostKeys] %s endommage (%s)\n", file.c_str(), detail.c_str());
  journal(kJournalLogError, "HOSTKEY " + file, detail, "DAMAGED");
  damageJournalled() = seen;
}

void ServerHostKeys::damageEnded() {
  std::lock_guard<std::mutex> lock(damageMutex());
  damageJournalled().clear();
}

std::mutex& ServerHostKeys::damageMutex() {
  static std::mutex mutex;
  return mutex;
}

ServerHostKeys::Loaded ServerHostKeys::loadLocked(bool mayWrite) {
  const PinsText file = readPins(path_);
  const PinsText copy = readPins(copyPath_);
  const PinsKind fileKind = kindOf(file);
  const PinsKind copyKind = kindOf(copy);

  Loaded loaded;
  if (fileKind == PinsKind::Keys || (copyKind != PinsKind::Keys && fileKind != PinsKind::Damaged &&
                                      copyKind != PinsKind::Damaged)) {
    // The file decides: its keys, or none on a device that never pinned or forgot its last
    // key (the copy then whole-and-empty or missing too). The copy follows the file.
    damageEnded();
    loaded.stored = file.pins;
    if (mayWrite && (!copy.readable || !copy.present || copy.text != file.text) &&
        !(fileKind == PinsKind::Missing && copyKind == PinsKind::Missing) &&
        !replaceOwnFile(copyPath_, file.text) && !copyWriteFailed_) {
      copyWriteFailed_ = true;
      std::printf("[ServerHostKeys] ERREUR ecriture %s\n", copyPath_.c_str());
    }
  } else if (copyKind == PinsKind::Keys) {
    // The file lost what its copy says it held: the copy's keys, written back where the
    // file can take them.
    const std::string damage = damageOf(file);
    journalDamage(path_, damage, damage + "\n" + file.text + "\n" + copy.text);
    loaded.stored = copy.pins;
    loaded.state = FileState::CopyInUse;
    if (mayWrite && orvFileReplace(path_.c_str(), copy.text)) {
      loaded.state = FileState::Intact;
      damageEnded();
      std::printf("[ServerHostKeys] %s remis d'apres sa copie\n", path_.c_str());
      journal(kJournalInfo, "HOSTKEY " + path_,
              std::to_string(copy.pins.size()) + " keys of the copy", "RESTORED");
    }
  } else {
    // A damaged file beside a copy that cannot say what it held, or a copy damaged beside
    // an empty file: which addresses had keys is lost. The keys still read hold, and no
    // server is met for the first time until a technician forgets a key.
    if (fileKind == PinsKind::Damaged) {
      const std::string damage = damageOf(file);
      journalDamage(path_, damage, damage + "\n" + file.text + "\n" + copy.text);
    } else {
      const std::string damage = damageOf(copy);
      journalDamage(copyPath_, damage, damage + "\n" + file.text + "\n" + copy.text);
    }
    loaded.stored = file.pins;
    for (const ServerHostKey& p : copy.pins)
      if (!findPin(loaded.stored, p.address)) loaded.stored.push_back(p);
    loaded.state = FileState::Unknown;
  }
  loaded.pins = loaded.stored;
  for (const ServerHostKey& kept : inMemory_)
    if (!findPin(loaded.pins, kept.address)) loaded.pins.push_back(kept);
  return loaded;
}

bool ServerHostKeys::writeLocked(const std::vector<ServerHostKey>& pins, bool replaceFile,
                                 bool* copyWritten, std::string* refusedBy) {
  const std::string text = pinsText(pins);
  // The copy first: it is what tells, should the file be lost, which keys it held. A file
  // changed beyond a copy that stays behind would be read as damaged (a file emptied).
  *copyWritten = replaceOwnFile(copyPath_, text);
  copyWriteFailed_ = !*copyWritten;
  const std::string& refusing = !*copyWritten ? copyPath_ : path_;
  if (*copyWritten && (replaceFile ? replaceOwnFile(path_, text)
                                   : orvFileReplace(path_.c_str(), text) == 1))
    return true;
  std::printf("[ServerHostKeys] ERREUR ecriture %s\n", refusing.c_str());
  if (refusedBy) *refusedBy = refusing;
  return false;
}

bool ServerHostKeys::replaceOwnFile(const std::string& devicePath, const std::string& text) {
  // A folder, a FIFO or a link in its place is none of ours: removed, whatever it holds.
  orvRemoveNonRegular(devicePath.c_str());
  return orvFileReplace(devicePath.c_str(), text) == 1;
}

std::vector<ServerHostKey> ServerHostKeys::pins() {
  std::lock_guard<std::mutex> lock(mutex_);
  PinsFileLock files(lockPath_);
  return loadLocked(files.held()).pins;
}

bool ServerHostKeys::pinOf(const std::string& address, ServerHostKey* pin) {
  const Contact contact = contactAt(address);
  if (contact.pinned && pin) *pin = contact.pin;
  return contact.pinned;
}

ServerHostKeys::FileState ServerHostKeys::fileState() {
  std::lock_guard<std::mutex> lock(mutex_);
  PinsFileLock files(lockPath_);
  return loadLocked(files.held()).state;
}

ServerHostKeys::Contact ServerHostKeys::contactAt(const std::string& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  PinsFileLock files(lockPath_);
  const Loaded loaded = loadLocked(files.held());
  Contact contact;
  if (const ServerHostKey* p = findPin(loaded.pins, address)) {
    contact.pinned = true;
    contact.pin = *p;
  }
  contact.firstContactAllowed =
      !contact.pinned && loaded.state != FileState::Unknown && isServerAddress(address);
  return contact;
}

bool ServerHostKeys::pinFirst(const ServerHostKey& key) {
  if (!isServerAddress(key.address)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  PinsFileLock files(lockPath_);
  Loaded loaded = loadLocked(files.held());
  if (findPin(loaded.pins, key.address) || loaded.state == FileState::Unknown) return false;
  // The journal has the key before either file does.
  std::printf("[ServerHostKeys] cle du serveur %s enregistree: %s\n", key.address.c_str(),
              key.text().c_str());
  journal(kJournalInfo, "HOSTKEY " + key.address, key.text(), "PIN");
  orvFileSync(kJournalFile);
  refusing_.erase(key.address);
  loaded.pins.push_back(key);
  // Without the lock another program may be writing: nothing is written, as for a file
  // that cannot take it. The key counts as written only once the file took it.
  bool copyWritten = false;
  if (files.held() && writeLocked(loaded.pins, false, &copyWritten, nullptr)) {
    inMemory_.clear();  // those kept in memory went with it
    return true;
  }
  inMemory_.push_back(key);
  std::printf("[ServerHostKeys] cle de %s gardee en memoire seulement\n", key.address.c_str());
  journal(kJournalLogError, "HOSTKEY " + key.address, key.text(), "NOT WRITTEN");
  return true;
}

ServerHostKeys::Forget ServerHostKeys::forget(const std::string& address, const char* origin,
                                              std::string* notWrittenFile) {
  std::lock_guard<std::mutex> lock(mutex_);
  PinsFileLock files(lockPath_);
  const Loaded loaded = loadLocked(files.held());
  const ServerHostKey* found = findPin(loaded.pins, address);
  const ServerHostKey gone = found ? *found : ServerHostKey{};
  if (!found && loaded.state == FileState::Intact) return Forget::NoPin;
  // A key only in memory goes without a write; one of the files, or a file to make sound
  // again, only once the file took the keys still known.
  if (findPin(loaded.stored, address) || loaded.state != FileState::Intact) {
    std::vector<ServerHostKey> kept;
    for (const ServerHostKey& p : loaded.pins)
      if (p.address != address) kept.push_back(p);
    if (!files.held()) {
      if (notWrittenFile) *notWrittenFile = lockPath_;
      return Forget::NotWritten;
    }
    // What is no file at the file's path (a folder, a FIFO) goes, as at its copy's: the
    // technician's forget is what mends it.
    bool copyWritten = false;
    if (!writeLocked(kept, true, &copyWritten, notWrittenFile)) {
      // The copy took the change first: it goes back to the keys the file keeps.
      if (copyWritten) replaceOwnFile(copyPath_, pinsText(loaded.stored));
      std::printf("[ServerHostKeys] cle de %s non oubliee\n", address.c_str());
      return Forget::NotWritten;
    }
    inMemory_.clear();
    damageEnded();
  } else {
    for (auto it = inMemory_.begin(); it != inMemory_.end();)
      it = it->address == address ? inMemory_.erase(it) : it + 1;
  }
  journal(kJournalInfo, "HOSTKEY " + address + (gone.address.empty() ? "" : " " + gone.text()),
          "", std::string("FORGET ") + (origin ? origin : ""));
  refusing_.erase(address);
  return Forget::Forgotten;
}

void ServerHostKeys::refused(const ServerHostKey& pinned, const ServerHostKey& offered) {
  openRefusal(pinned, offered, offered.text());
}

void ServerHostKeys::refusedForType(const ServerHostKey& pinned, const ServerHostKey& offered) {
  openRefusal(pinned, offered, "no " + pinned.type + " key, offers " + offered.text());
}

void ServerHostKeys::openRefusal(const ServerHostKey& pinned, const ServerHostKey& offered,
                                 const std::string& said) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A key forgotten (or replaced) while the refused contact was under way refuses nothing
  // any more: no episode for it.
  {
    PinsFileLock files(lockPath_);
    const Loaded loaded = loadLocked(files.held());
    const ServerHostKey* p = findPin(loaded.pins, pinned.address);
    if (!p || !p->sameKey(pinned)) return;
  }
  auto open = refusing_.find(pinned.address);
  if (open != refusing_.end() && open->second.sameKey(offered)) return;
  refusing_[pinned.address] = offered;
  journal(kJournalLogError, "HOSTKEY " + pinned.address + " " + pinned.text(), said, "REFUSED");
}

void ServerHostKeys::refusedFirstContact(const ServerHostKey& offered) {
  refuseWithoutPin(offered, "sans cle connue, fichier des cles illisible", offered.text());
}

void ServerHostKeys::refusedFirstContactForType(const ServerHostKey& offered) {
  refuseWithoutPin(offered, "n'offre aucune cle utilisable",
                   "no key the device can take, offers " + offered.text());
}

void ServerHostKeys::refuseWithoutPin(const ServerHostKey& offered, const char* console,
                                      const std::string& said) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto open = refusing_.find(offered.address);
  if (open != refusing_.end() && open->second.sameKey(offered)) return;
  refusing_[offered.address] = offered;
  std::printf("[ServerHostKeys] %s %s: refuse\n", offered.address.c_str(), console);
  journal(kJournalLogError, "HOSTKEY " + offered.address + " unknown", said, "REFUSED");
}

void ServerHostKeys::pinnedTypeNotAsked(const ServerHostKey& pinned, const ServerHostKey& offered) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Nothing could be checked: the server counts as unreachable until a check can run.
  cannotCheck_ = true;
  auto open = typeNotAsked_.find(pinned.address);
  if (open != typeNotAsked_.end() && open->second.sameKey(offered)) return;
  typeNotAsked_[pinned.address] = offered;
  std::printf("[ServerHostKeys] %s: cle %s non verifiable, %s non demandee d'abord\n",
              pinned.address.c_str(), offered.text().c_str(), pinned.type.c_str());
  journal(kJournalLogError, "HOSTKEY " + pinned.address + " " + pinned.text(), offered.text(),
          "TYPE NOT ASKED");
}

void ServerHostKeys::knownHostsNotWritten(const std::string& file) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (knownHostsNotWritten_) return;
  knownHostsNotWritten_ = true;
  std::printf("[ServerHostKeys] ERREUR ecriture %s\n", file.c_str());
  journal(kJournalLogError, "HOSTKEY " + file, "pinned key types not asked first", "NOT WRITTEN");
}

void ServerHostKeys::knownHostsWritten() {
  std::lock_guard<std::mutex> lock(mutex_);
  knownHostsNotWritten_ = false;
}

void ServerHostKeys::accepted(const std::string& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  refusing_.erase(address);
  typeNotAsked_.erase(address);
}

bool ServerHostKeys::refusing(const std::string& address, ServerHostKey* offered) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto open = refusing_.find(address);
  if (open == refusing_.end()) return false;
  if (offered) *offered = open->second;
  return true;
}

bool ServerHostKeys::mayUseFallback(const std::string& address, bool quietly) {
  std::lock_guard<std::mutex> lock(mutex_);
  bool allowed;
  {
    PinsFileLock files(lockPath_);
    const Loaded loaded = loadLocked(files.held());
    allowed = findPin(loaded.pins, address) ||
              (loaded.pins.empty() && loaded.state == FileState::Intact);
  }
  if (allowed) {
    fallbacksRefused_.erase(address);
    return true;
  }
  if (quietly) return false;
  if (fallbacksRefused_.insert(address).second) {
    std::printf("[ServerHostKeys] serveur de secours %s sans cle retenue: pas de connexion\n",
                address.c_str());
    journal(kJournalLogError, "HOSTKEY " + address, "no pin", "FALLBACK REFUSED");
  }
  return false;
}

void ServerHostKeys::configuredServerAnswered() {
  std::lock_guard<std::mutex> lock(mutex_);
  fallbacksRefused_.clear();
}

void ServerHostKeys::cannotCheck(const std::string& address, const std::string& why) {
  std::lock_guard<std::mutex> lock(mutex_);
  cannotCheck_ = true;
  std::printf("[ServerHostKeys] %s: cle du serveur %s non verifiable, rien n'est envoye\n",
              why.c_str(), address.c_str());
  if (noCheckJournalled_) return;
  noCheckJournalled_ = true;
  journal(kJournalLogError, "HOSTKEY " + address, why, "NO CHECK");
}

void ServerHostKeys::canCheck() {
  std::lock_guard<std::mutex> lock(mutex_);
  cannotCheck_ = false;
}

bool ServerHostKeys::checking() {
  std::lock_guard<std::mutex> lock(mutex_);
  return !cannotCheck_;
}
