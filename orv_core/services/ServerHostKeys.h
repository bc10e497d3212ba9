// The supervision servers' host keys that the device trusts, one per server address (the
// configured server and each fall-back has its own). The first server that serves the
// device at an address with no key gives that address its key; from then on a server at
// that address whose key differs is refused during the SSH handshake, before the account's
// password is sent (Curl_Wrapper asks here). A technician forgets a key when the server
// really was replaced, and the next server that serves the device there gives the new one.
//
// The keys live in "/home/ORV/server_hostkeys.txt", one line per address:
//   ADDRESS KEY_TYPE SHA256:FINGERPRINT
//   10.8.0.1 ssh-ed25519 SHA256:Xafc3nd0bV6tqvXH0vTmwP3c1Zqj9pQ8Yb3d6cWZ1kE
// written whole through a temporary file, synced and renamed (orvFileReplace), read on
// every use. A second copy, "server_hostkeys.txt.copy", is written first at every change:
// it is how the device knows that the file held keys, and which, when the file is found
// damaged, emptied, gone or replaced by something that is no file. Then the copy's keys
// hold (and are written back over the file); when neither can be read, no first contact is
// made anywhere until a technician forgets a key. Writers of both take
// "server_hostkeys.txt.lock" (flock) in turn, across processes. A key that cannot be
// written is kept for the program's life.
//
// Journal lines (event 200 information, 201 error), first text "HOSTKEY" and the address:
//   200  HOSTKEY <address>                  -> <type> <fingerprint>  PIN       before the file
//   201  HOSTKEY <address>                  -> <type> <fingerprint>  NOT WRITTEN  kept in memory
//   201  HOSTKEY <address> <pinned key>     -> <offered key>         REFUSED   once per episode
//   201  HOSTKEY <address> unknown          -> <offered key>         REFUSED   no first contact
//   201  HOSTKEY <address> <pinned key>     -> no <type> key, offers <offered key>  REFUSED
//   201  HOSTKEY <address> <pinned key>     -> <offered key>         TYPE NOT ASKED  not checked
//   201  HOSTKEY <known-hosts file>         -> pinned key types not asked first  NOT WRITTEN
//   201  HOSTKEY <address>                  -> no pin                FALLBACK REFUSED
//   201  HOSTKEY <address>                  -> <option> refused by libcurl  NO CHECK  once
//   200  HOSTKEY <address> <forgotten key>  ->                       FORGET <origin>
//   201  HOSTKEY <file or its copy>         -> line N|unreadable|emptied|missing  DAMAGED
//   200  HOSTKEY <file>                     -> N keys of the copy    RESTORED
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct ServerHostKey {
  std::string address;      // as configured: "10.8.0.1", "srv.example.net"
  std::string type;         // "ssh-ed25519", "ecdsa-sha2-nistp256", "ssh-rsa", ...
  std::string fingerprint;  // "SHA256:" + the unpadded base64 of the key's SHA-256; empty
                            // for a server whose key was not shown, only its types

  // "ssh-ed25519 SHA256:...", as ssh-keygen -l shows the key.
  std::string text() const;
  bool sameKey(const ServerHostKey& other) const {
    return type == other.type && fingerprint == other.fingerprint;
  }
  // The key a server offered at `address`, from its public key blob as the SSH layer hands
  // it over; its type is the name the blob begins with, else `otherwiseType`.
  static ServerHostKey offered(const std::string& address, const char* blob, size_t length,
                               const char* otherwiseType);
};

class ServerHostKeys {
public:
  static constexpr const char* kFileName = "server_hostkeys.txt";
  static constexpr const char* kPath = "/home/ORV/server_hostkeys.txt";
  static constexpr const char* kCopyFileName = "server_hostkeys.txt.copy";

  // How far the pins file can be believed.
  enum class FileState {
    Intact,     // the file holds the keys
    CopyInUse,  // the file is damaged and cannot be written back: its copy's keys hold
    Unknown,    // neither the file nor its copy can be read: no first contact anywhere
  };

  explicit ServerHostKeys(std::string devicePath = kPath);
  ServerHostKeys(const ServerHostKeys&) = delete;
  ServerHostKeys& operator=(const ServerHostKeys&) = delete;

  // The keys in force now (the file's, or its copy's, and those kept in memory), in file
  // order.
  std::vector<ServerHostKey> pins();
  // The key of `address`; false when it has none.
  bool pinOf(const std::string& address, ServerHostKey* pin);
  FileState fileState();

  // What a connection to `address` is checked against: its key, or, without one, whether
  // the device may make a first contact there.
  struct Contact {
    bool pinned = false;
    ServerHostKey pin;
    bool firstContactAllowed = false;
  };
  Contact contactAt(const std::string& address);

  // A first server served the device at an address with no key: its key becomes the
  // address's (journalled before it is written) and a refusal episode of the address ends.
  // A key the files cannot take is kept for the program's life. False when the address had
  // a key meanwhile, no first contact may be made, or the address can have no key.
  bool pinFirst(const ServerHostKey& key);

  enum class Forget { Forgotten, NoPin, NotWritten };
  // Removes the key of `address` (journalled with `origin`: "ORV" the panel, "CLI" the
  // tool) and ends its refusal episode. With the file damaged, it also writes the keys still
  // known back into a sound file, which ends a state of no first contact; what is not a
  // regular file at the file's path (a folder, a FIFO) is replaced. NotWritten names in
  // `notWrittenFile` the file that did not take the change (the file, its copy, or the lock
  // file that could not be taken).
  Forget forget(const std::string& address, const char* origin,
                std::string* notWrittenFile = nullptr);

  // A server at `pinned.address` offered `offered` instead: journalled when this starts an
  // episode (the first refusal, or another offered key), not at every try. Nothing when
  // `pinned` is no longer the address's key (forgotten while the contact was under way).
  void refused(const ServerHostKey& pinned, const ServerHostKey& offered);
  // A server at an address without a key, met while no first contact may be made.
  void refusedFirstContact(const ServerHostKey& offered);
  // A server at `pinned.address` that offers no key of the pinned type (its handshake fails
  // before any key is shown): refused as another key is, journalled once per episode with
  // what it offered.
  void refusedForType(const ServerHostKey& pinned, const ServerHostKey& offered);
  // A server at an address without a key whose handshake fails before any key is shown,
  // since it offers no key of a type the SSH layer can take (an RSA key signed with SHA-2
  // only): nothing can be pinned, so it is refused, journalled once per episode with what
  // it offered.
  void refusedFirstContactForType(const ServerHostKey& offered);
  // A key of another type than the pin, shown only because the SSH layer could not be told
  // to ask for the pinned type first (the known-hosts file not written): not checked, so
  // nothing is sent, and journalled as that (once per episode), not as an impostor.
  void pinnedTypeNotAsked(const ServerHostKey& pinned, const ServerHostKey& offered);
  // The known-hosts file handed to libcurl could not be written: journalled once until it
  // is written again.
  void knownHostsNotWritten(const std::string& file);
  void knownHostsWritten();
  // The server of `address` showed its key: the refusal episode, if any, ends.
  void accepted(const std::string& address);
  // An episode is open: the last server met at `address` was refused. `offered`, when
  // given, receives the key it offered.
  bool refusing(const std::string& address, ServerHostKey* offered = nullptr);

  // Whether the device may log in to a fall-back server at `address`: only one whose key it
  // pinned there, or any while it has pinned nothing at all. A refusal is journalled once
  // per episode (not `quietly`: the start-up's look, which the exchange thread's own checks
  // follow); the configured server answering again ends every episode.
  bool mayUseFallback(const std::string& address, bool quietly = false);
  void configuredServerAnswered();

  // libcurl refused a host key option: nothing can be checked, so nothing is sent. The
  // journal says it once.
  void cannotCheck(const std::string& address, const std::string& why);
  // Every option was taken for the last transfer: the key is checked again.
  void canCheck();
  bool checking();

  // Replaces a file of ours whole (orvFileReplace); what is not a regular file at its path
  // (a folder, a FIFO) is removed first. True when the file took the text.
  static bool replaceOwnFile(const std::string& devicePath, const std::string& text);

  // A line of the file in its one form: false for anything else.
  static bool parseLine(const std::string& line, ServerHostKey* key);

private:
  struct Loaded {
    std::vector<ServerHostKey> stored;  // what the files hold
    std::vector<ServerHostKey> pins;    // those, then the keys kept in memory
    FileState state = FileState::Intact;
  };
  // The keys as the files hold them, the file written back from its copy when it is
  // damaged (`mayWrite`: the lock file is held); then those kept in memory. Called with
  // the mutex held.
  Loaded loadLocked(bool mayWrite);
  // Writes the copy, then (when the copy took them) the file, what is no regular file at its
  // path replaced when `replaceFile`; true only when the file took the keys. `refusedBy`
  // receives the one that did not.
  bool writeLocked(const std::vector<ServerHostKey>& pins, bool replaceFile, bool* copyWritten,
                   std::string* refusedBy);
  void journalDamage(const std::string& file, const std::string& detail, const std::string& seen);
  void damageEnded();
  // Opens (or goes on with) the refusal episode of an address without a pin, journalled
  // with `said` when it starts one.
  void refuseWithoutPin(const ServerHostKey& offered, const char* console, const std::string& said);
  // Opens (or goes on with) the refusal episode of `pinned.address`, journalled with `said`
  // when it starts one.
  void openRefusal(const ServerHostKey& pinned, const ServerHostKey& offered, const std::string& said);
  std::string& damageJournalled();  // under damageMutex()
  static std::mutex& damageMutex();

  std::mutex mutex_;  // the files, the memory and the episodes, one user at a time
  const std::string path_;
  const std::string copyPath_;
  const std::string lockPath_;
  std::vector<ServerHostKey> inMemory_;            // keys no file could take
  std::map<std::string, ServerHostKey> refusing_;  // address -> key offered
  std::set<std::string> fallbacksRefused_;
  std::map<std::string, ServerHostKey> typeNotAsked_;  // address -> key offered
  bool noCheckJournalled_ = false;
  bool knownHostsNotWritten_ = false;
  bool copyWriteFailed_ = false;  // said once on the console
  bool cannotCheck_ = false;
};
