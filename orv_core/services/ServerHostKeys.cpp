#include "ServerHostKeys.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <cctype>
#include <cstdio>
#include <set>
#include <utility>

#include "orvJournal.h"
#include "orvLineFile.h"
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

}  // namespace

std::string ServerHostKey::text() const { return type + " " + fingerprint; }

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

ServerHostKeys::ServerHostKeys(std::string devicePath) : path_(std::move(devicePath)) {}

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

std::vector<ServerHostKey> ServerHostKeys::readLocked() {
  std::string text;
  bool whole = true;
  std::vector<ServerHostKey> pins;
  size_t damagedLine = 0;
  if (!readBoundedText(path_, kMostBytes, &text, &whole)) {
    std::printf("[ServerHostKeys] %s illisible: aucune cle\n", path_.c_str());
    damagedLine = 1;
  }
  std::set<std::string> repeated;
  size_t number = 0;
  for (size_t start = 0; start < text.size(); ++number) {
    const size_t end = text.find('\n', start);
    ServerHostKey key;
    // A line ends with its line feed: a last line without one was cut.
    if (end == std::string::npos || !parseLine(text.substr(start, end - start), &key)) {
      if (!damagedLine) damagedLine = number + 1;
      if (end == std::string::npos) break;
    } else {
      for (const ServerHostKey& p : pins)
        if (p.address == key.address) {
          repeated.insert(key.address);
          if (!damagedLine) damagedLine = number + 1;
        }
      pins.push_back(key);
    }
    start = end + 1;
  }
  if (!whole && !damagedLine) damagedLine = number + 1;
  // An address given twice has no key: which line holds would be a guess.
  if (!repeated.empty()) {
    std::vector<ServerHostKey> kept;
    for (const ServerHostKey& p : pins)
      if (!repeated.count(p.address)) kept.push_back(p);
    pins.swap(kept);
  }
  if (!damagedLine) {
    damageJournalled_ = false;
  } else if (!damageJournalled_ || text != damagedText_) {
    std::printf("[ServerHostKeys] %s endommage (ligne %zu): lu sans ses lignes fausses\n",
                path_.c_str(), damagedLine);
    journal(kJournalLogError, "HOSTKEY " + path_, "line " + std::to_string(damagedLine),
            "DAMAGED");
    damageJournalled_ = true;
    damagedText_ = text;
  }
  return pins;
}

bool ServerHostKeys::writeLocked(const std::vector<ServerHostKey>& pins) {
  std::string text;
  for (const ServerHostKey& p : pins) text += p.address + " " + p.text() + "\n";
  if (orvFileReplace(path_.c_str(), text)) return true;
  std::printf("[ServerHostKeys] ERREUR ecriture %s\n", path_.c_str());
  return false;
}

std::vector<ServerHostKey> ServerHostKeys::pins() {
  std::lock_guard<std::mutex> lock(mutex_);
  return readLocked();
}

bool ServerHostKeys::pinOf(const std::string& address, ServerHostKey* pin) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const ServerHostKey& p : readLocked())
    if (p.address == address) {
      if (pin) *pin = p;
      return true;
    }
  return false;
}

bool ServerHostKeys::pinFirst(const ServerHostKey& key) {
  if (!isServerAddress(key.address)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<ServerHostKey> pins = readLocked();
  for (const ServerHostKey& p : pins)
    if (p.address == key.address) return false;
  pins.push_back(key);
  if (!writeLocked(pins)) return false;
  std::printf("[ServerHostKeys] cle du serveur %s enregistree: %s\n", key.address.c_str(),
              key.text().c_str());
  journal(kJournalInfo, "HOSTKEY " + key.address, key.text(), "PIN");
  refusing_.erase(key.address);
  return true;
}

ServerHostKeys::Forget ServerHostKeys::forget(const std::string& address, const char* origin) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<ServerHostKey> pins = readLocked();
  std::vector<ServerHostKey> kept;
  ServerHostKey gone;
  for (const ServerHostKey& p : pins) {
    if (p.address == address)
      gone = p;
    else
      kept.push_back(p);
  }
  if (gone.address.empty()) return Forget::NoPin;
  if (!writeLocked(kept)) return Forget::NotWritten;
  journal(kJournalInfo, "HOSTKEY " + address + " " + gone.text(), "",
          std::string("FORGET ") + (origin ? origin : ""));
  refusing_.erase(address);
  return Forget::Forgotten;
}

void ServerHostKeys::refused(const ServerHostKey& pinned, const ServerHostKey& offered) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A key forgotten (or replaced) while the refused contact was under way refuses nothing
  // any more: no episode for it.
  bool stillPinned = false;
  for (const ServerHostKey& p : readLocked())
    stillPinned = stillPinned || (p.address == pinned.address && p.sameKey(pinned));
  if (!stillPinned) return;
  auto open = refusing_.find(pinned.address);
  if (open != refusing_.end() && open->second.sameKey(offered)) return;
  refusing_[pinned.address] = offered;
  journal(kJournalLogError, "HOSTKEY " + pinned.address + " " + pinned.text(), offered.text(),
          "REFUSED");
}

void ServerHostKeys::accepted(const std::string& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  refusing_.erase(address);
}

bool ServerHostKeys::refusing(const std::string& address, ServerHostKey* offered) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto open = refusing_.find(address);
  if (open == refusing_.end()) return false;
  if (offered) *offered = open->second;
  return true;
}
