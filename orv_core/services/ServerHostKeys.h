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
// every use. A line outside that form is no key: its address has none (an address that
// appears twice too), and the damage is journalled once. Journal lines (event 200
// information, 201 error), first text "HOSTKEY" and the address:
//   200  HOSTKEY <address>                  -> <type> <fingerprint>  PIN       key taken
//   201  HOSTKEY <address> <pinned key>     -> <offered key>         REFUSED   once per episode
//   200  HOSTKEY <address> <forgotten key>  ->                       FORGET <origin>
//   201  HOSTKEY <file>                     -> line N                DAMAGED
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct ServerHostKey {
  std::string address;      // as configured: "10.8.0.1", "srv.example.net"
  std::string type;         // "ssh-ed25519", "ecdsa-sha2-nistp256", "ssh-rsa", ...
  std::string fingerprint;  // "SHA256:" + the unpadded base64 of the key's SHA-256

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

  explicit ServerHostKeys(std::string devicePath = kPath);
  ServerHostKeys(const ServerHostKeys&) = delete;
  ServerHostKeys& operator=(const ServerHostKeys&) = delete;

  // The keys as the file holds them now, in file order.
  std::vector<ServerHostKey> pins();
  // The key of `address`; false when it has none.
  bool pinOf(const std::string& address, ServerHostKey* pin);
  // A first server served the device at an address with no key: its key becomes the
  // address's (journalled) and a refusal episode of the address ends. False when the address
  // had a key meanwhile or the file could not be written (the next contact tries again).
  bool pinFirst(const ServerHostKey& key);

  enum class Forget { Forgotten, NoPin, NotWritten };
  // Removes the key of `address` (journalled with `origin`: "ORV" the panel, "CLI" the
  // tool) and ends its refusal episode.
  Forget forget(const std::string& address, const char* origin);

  // A server at `pinned.address` offered `offered` instead: journalled when this starts an
  // episode (the first refusal, or another offered key), not at every try. Nothing when
  // `pinned` is no longer the address's key (forgotten while the contact was under way).
  void refused(const ServerHostKey& pinned, const ServerHostKey& offered);
  // The server of `address` showed its key: the refusal episode, if any, ends.
  void accepted(const std::string& address);
  // An episode is open: the last server met at `address` was refused. `offered`, when
  // given, receives the key it offered.
  bool refusing(const std::string& address, ServerHostKey* offered = nullptr);

  // A line of the file in its one form: false for anything else.
  static bool parseLine(const std::string& line, ServerHostKey* key);

private:
  std::vector<ServerHostKey> readLocked();
  bool writeLocked(const std::vector<ServerHostKey>& pins);

  std::mutex mutex_;  // the file and the episodes, one user at a time
  const std::string path_;
  std::map<std::string, ServerHostKey> refusing_;  // address -> key offered
  bool damageJournalled_ = false;  // the damaged text below was journalled
  std::string damagedText_;
};
