#include "Curl_Wrapper.h"

#include <sys/stat.h>

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <thread>

#include "ServerHostKeys.h"
#include "ServerKeyProbe.h"
#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orvSafeText.h"
#include "orv_utils.h"

namespace {

// The command lists handed to libcurl, freed with the handle.
class CommandList {
public:
  explicit CommandList(const std::vector<std::string>& commands) {
    for (const std::string& c : commands) list_ = curl_slist_append(list_, c.c_str());
  }
  ~CommandList() { curl_slist_free_all(list_); }
  CommandList(const CommandList&) = delete;
  CommandList& operator=(const CommandList&) = delete;
  curl_slist* get() const { return list_; }

private:
  curl_slist* list_ = nullptr;
};

// Every mode carries "e" (close-on-exec): a transfer's file stays open for minutes, and no
// program started meanwhile may keep it.
FILE* openLocal(const std::string& path, const char* mode) {
  return std::fopen(orv::devicePath(path).c_str(), mode);
}

// A received file takes the place of the local one only once the transfer completed and it
// is on the storage: a cut transfer leaves the previous file, or none, and no piece of it.
bool putDownloadInPlace(orvFileReplacement& received, const std::string& local) {
  if (received.commit() == 1) return true;
  const int failure = errno;  // the caller tells a full flash by it
  std::printf("[Curl_Wrapper] ERREUR ecriture %s: fichier precedent conserve\n", local.c_str());
  std::fflush(stdout);
  errno = failure;
  return false;
}

// The key type as libcurl names it, for a key blob that does not name its own.
const char* keyTypeName(int curlType) {
  switch (curlType) {
    case CURLKHTYPE_RSA1: return "rsa1";
    case CURLKHTYPE_RSA: return "ssh-rsa";
    case CURLKHTYPE_DSS: return "ssh-dss";
    case CURLKHTYPE_ECDSA: return "ecdsa-sha2";
    case CURLKHTYPE_ED25519: return "ssh-ed25519";
    default: return "unknown";
  }
}

// libcurl's known-hosts file, written from the pins: the SSH layer reads the type of the
// key pinned for the address from it and asks the server for that type first, so that a
// server that added key types beside its pinned one still shows the pinned one. The key
// itself is compared by fingerprint in the key callback: the text after the type only
// stands in for a key and is never compared. Rewritten only when the pins changed.
constexpr const char* kKnownHostsPath = "/home/ORV/server_known_hosts";

// The key types the SSH layer reads from a known-hosts file.
bool knownHostsType(const std::string& type) {
  for (const char* known : {"ssh-ed25519", "ecdsa-sha2-nistp256", "ecdsa-sha2-nistp384",
                            "ecdsa-sha2-nistp521", "ssh-rsa", "ssh-dss"})
    if (type == known) return true;
  return false;
}

// Writes the known-hosts file when it does not hold the pins' lines (what is not a regular
// file there is ours to replace). False when it does not hold them after: the SSH layer
// then cannot be told which type to ask for first.
bool writeKnownHosts(const std::vector<ServerHostKey>& pins) {
  std::string text;
  for (const ServerHostKey& pin : pins)
    if (knownHostsType(pin.type))
      text += pin.address + " " + pin.type + " " + pin.fingerprint.substr(7) + " orv-pin\n";
  std::string held;
  bool whole = true;
  if (readBoundedText(kKnownHostsPath, text.size() + 1, &held, &whole) && held == text) return true;
  return ServerHostKeys::replaceOwnFile(kKnownHostsPath, text);
}

// The raw key a key callback was shown: libcurl hands it raw with its length, or as
// NUL-terminated base64 with a length of 0.
QByteArray keyBlob(const curl_khkey* key) {
  if (!key || !key->key) return QByteArray();
  if (key->len > 0) return QByteArray(key->key, static_cast<int>(key->len));
  return QByteArray::fromBase64(QByteArray(key->key));
}

}  // namespace

// One operation's view of the server's host key: what the pins hold for its address read
// once at the start, the key of each connection compared with it in libcurl's key callback,
// and what came of it handed to the key store when the operation ends.
class Curl_Wrapper::HostKeyCheck {
public:
  HostKeyCheck(ServerHostKeys* keys, const std::string& baseUrl)
      : keys_(keys), address_(addressOfUrl(baseUrl)) {
    if (keys_) contact_ = keys_->contactAt(address_);
  }
  HostKeyCheck(const HostKeyCheck&) = delete;
  HostKeyCheck& operator=(const HostKeyCheck&) = delete;
  // A refusal opens (or goes on with) the address's episode; a key that matched ends it; at
  // an address without a pin, the key of an operation that completed is pinned.
  ~HostKeyCheck() {
    if (!keys_ || unchecked_) return;
    if (typeNotAsked_)
      keys_->pinnedTypeNotAsked(contact_.pin, offered_);
    else if (noPinnedType_)
      keys_->refusedForType(contact_.pin, offered_);
    else if (noTypeTaken_)
      keys_->refusedFirstContactForType(offered_);
    else if (refused_ && contact_.pinned)
      keys_->refused(contact_.pin, offered_);
    else if (refused_ && seen_ && !contact_.firstContactAllowed)
      keys_->refusedFirstContact(offered_);
    else if (matched_)
      keys_->accepted(address_);
    else if (!contact_.pinned && seen_ && !refused_ && completed_)
      keys_->pinFirst(offered_);
  }

  // Hands libcurl the known-hosts file and the key callback (never the plain host key
  // callback: libcurl then skips the known-hosts file). False, and nothing may be sent,
  // when libcurl refuses one of them: its SSH layer would not show the key.
  bool attach(CURL* curl) {
    if (!keys_) return true;
    if (writeKnownHosts(keys_->pins())) {
      keys_->knownHostsWritten();
      pinnedTypeAsked_ = knownHostsType(contact_.pin.type);
    } else {
      keys_->knownHostsNotWritten(kKnownHostsPath);
    }
    const std::string knownHosts = orv::devicePath(kKnownHostsPath);
    const bool taken =
        take(curl, "CURLOPT_SSH_KNOWNHOSTS",
             curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.c_str())) &&
        take(curl, "CURLOPT_SSH_KEYFUNCTION",
             curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, &HostKeyCheck::callback)) &&
        take(curl, "CURLOPT_SSH_KEYDATA", curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, this));
    if (taken) keys_->canCheck();
    return taken;
  }
  // Whether a session's connection, checked with `key` when it was made, may serve this
  // operation: the key pinned for the address is still that key.
  bool mayTake(const ServerHostKey& key) const {
    return !keys_ || (contact_.pinned && contact_.pin.sameKey(key));
  }
  // The operation goes over a session's connection, whose key was `key` (see mayTake).
  void takeKept(const ServerHostKey& key) {
    kept_ = connectionChecked_ = true;
    connectionKey_ = key;
  }
  // A transfer went through (`newConnection`: on a connection of its own making). False when
  // the server's key was never shown for it, unless it went over the session's connection,
  // checked when it was made: then libcurl checked nothing, and the operation counts as failed.
  bool completed(bool newConnection) {
    if (keys_ && !shown_ && kept_ && !newConnection) {
      matched_ = true;
    } else if (keys_ && !shown_) {
      unchecked_ = true;
      keys_->cannotCheck(address_, "libcurl showed no host key");
      return false;
    }
    completed_ = true;
    return true;
  }
  // What came of the operation's last transfer; `wentThrough` is returned.
  bool performed(bool wentThrough) {
    ++transfers_;
    lastWentThrough_ = wentThrough;
    return wentThrough;
  }
  // Whether the handle's connection may serve the session's next operation, and the key it
  // was checked with: its last transfer went through (or it made none on the session's
  // connection) and the server was not refused.
  bool servesAgain(ServerHostKey* key) const {
    const bool sound = transfers_ == 0 ? kept_ : lastWentThrough_;
    if (!sound || refused() || (keys_ && !connectionChecked_)) return false;
    *key = connectionKey_;
    return true;
  }
  // Not the pinned server, or not checked: nothing more goes to it in this operation.
  bool refused() const { return refused_ || unchecked_; }
  // A check that never got the server's key: the server showed no SSH handshake.
  bool keyNeverShown() const { return keys_ && !shown_; }

  // A transfer to a pinned address failed before the server's key was shown: the SSH layer,
  // asking for the pinned type only, found none (libssh2 ends the key exchange then). A
  // second contact, a key exchange of its own dropped at the server's reply, tells what the
  // server offers, whatever its type; it never gets past the key, so no password is sent.
  // At an address without a pin, the same second contact tells a server whose keys are all
  // of types the SSH layer cannot take: refused and said, where it failed in silence.
  void failedBeforeKey(CURLcode result, long connectTimeoutSeconds, long stallSeconds) {
    if (!keys_ || shown_ || probed_) return;
    if (contact_.pinned && !pinnedTypeAsked_) return;
    if (result != CURLE_FAILED_INIT && result != CURLE_SSH) return;
    probed_ = true;
    const ServerKeyOffer offer =
        askServerHostKey(address_, (connectTimeoutSeconds + stallSeconds) * 1000);
    if (!contact_.pinned) {
      if (offer.algorithms.empty() || sshLayerTakes(offer)) return;
      offered_ = offer.offered(address_);
      std::printf("[Curl_Wrapper] %s n'offre aucune cle utilisable: %s\n", address_.c_str(),
                  offered_.text().c_str());
      std::fflush(stdout);
      noTypeTaken_ = refused_ = true;
      return;
    }
    if (offer.algorithms.empty() || offer.offersKeyType(contact_.pin.type)) return;
    offered_ = offer.offered(address_);
    std::printf("[Curl_Wrapper] %s n'offre aucune cle %s: %s\n", address_.c_str(),
                contact_.pin.type.c_str(), offered_.text().c_str());
    std::fflush(stdout);
    noPinnedType_ = refused_ = true;
  }

private:
  // Whether the server lists a host key algorithm that libssh2 negotiates: it signs RSA
  // keys with SHA-1 only ("ssh-rsa"), which current OpenSSH servers no longer offer.
  static bool sshLayerTakes(const ServerKeyOffer& offer) {
    static const char* const kTaken[] = {"ssh-ed25519", "ecdsa-sha2-nistp256",
                                         "ecdsa-sha2-nistp384", "ecdsa-sha2-nistp521",
                                         "ssh-rsa", "ssh-dss"};
    for (const std::string& a : offer.algorithms)
      for (const char* taken : kTaken)
        if (a == taken) return true;
    return false;
  }

  bool take(CURL*, const char* option, CURLcode result) {
    if (orv::curlOptionRefused(option)) result = CURLE_UNKNOWN_OPTION;
    if (result == CURLE_OK) return true;
    keys_->cannotCheck(address_, std::string(option) + " refused by libcurl (" +
                                     curl_easy_strerror(result) + ")");
    return false;
  }

  static int callback(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch,
                      void* self) {
    return static_cast<HostKeyCheck*>(self)->check(found) ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
  }

  bool check(const curl_khkey* found) {
    shown_ = true;
    const QByteArray blob = keyBlob(found);
    const ServerHostKey offered =
        ServerHostKey::offered(address_, blob.constData(), static_cast<size_t>(blob.size()),
                               keyTypeName(found ? found->keytype : CURLKHTYPE_UNKNOWN));
    if (!isServerAddress(address_)) {
      // No pin can be kept for such an address: nothing is sent to it.
      std::printf("[Curl_Wrapper] adresse serveur %s sans cle possible: refusee\n", address_.c_str());
      refused_ = true;
      return false;
    }
    connectionChecked_ = false;
    if (contact_.pinned) {
      if (offered.sameKey(contact_.pin)) return connectionAccepted(offered) && (matched_ = true);
      if (!pinnedTypeAsked_ && offered.type != contact_.pin.type) {
        // Not the pinned type because it could not be asked for first: nothing is known of
        // the server's pinned key, so nothing is sent, but it is no impostor either.
        offered_ = offered;
        return !(typeNotAsked_ = refused_ = true);
      }
      std::printf("[Curl_Wrapper] cle d'hote de %s refusee: %s, enregistree %s\n",
                  address_.c_str(), offered.text().c_str(), contact_.pin.text().c_str());
      std::fflush(stdout);
      offered_ = offered;
      return !(refused_ = true);
    }
    // No pin yet: one operation meets one server; another key on a later connection of
    // the same operation leaves the address without a pin.
    if (!seen_) {
      offered_ = offered;
      seen_ = true;
      // The pins file held keys that can no longer be read: no first contact.
      if (!contact_.firstContactAllowed) return !(refused_ = true);
      return connectionAccepted(offered);
    }
    if (offered.sameKey(offered_)) return connectionAccepted(offered);
    std::printf("[Curl_Wrapper] %s a change de cle en cours d'operation: refusee\n",
                address_.c_str());
    return !(refused_ = true);
  }

  bool connectionAccepted(const ServerHostKey& key) {
    connectionKey_ = key;
    return connectionChecked_ = true;
  }

  ServerHostKeys* const keys_;
  const std::string address_;
  ServerHostKeys::Contact contact_;
  ServerHostKey offered_;  // the refused key, or the first key seen without a pin
  ServerHostKey connectionKey_;    // the key accepted on the connection in use
  bool connectionChecked_ = false; // connectionKey_ holds it
  bool kept_ = false;              // the operation took a session's connection
  int transfers_ = 0;
  bool lastWentThrough_ = false;
  bool shown_ = false;     // the key callback ran
  bool seen_ = false;      // a key was seen at an address without a pin
  bool unchecked_ = false; // a transfer went through without the key being shown
  bool matched_ = false;
  bool refused_ = false;
  bool completed_ = false;
  bool pinnedTypeAsked_ = false;  // the known-hosts file had the pin's type for the SSH layer
  bool typeNotAsked_ = false;     // another type shown, the pinned one never asked for
  bool noPinnedType_ = false;     // the server offers no key of the pinned type
  bool noTypeTaken_ = false;      // no pin, and no key of a type the SSH layer takes
  bool probed_ = false;
};

// A session's connection: its handle while none of the session's operations holds it.
struct Curl_Wrapper::KeptConnection {
  std::thread::id owner;
  int depth = 0;  // sessions open on the owner's thread; none, nothing is kept
  EasyHandle handle;
  std::string baseUrl, user, password;
  ServerHostKey key;  // the key checked on the connection

  bool ownedByCaller() const { return depth > 0 && owner == std::this_thread::get_id(); }
};

// An operation's easy handle, prepared for its transfers: the session's connection when it
// may serve the operation, else a new handle. When the operation ends it goes back to the
// session if its connection may serve again, else it is cleaned up (its connection closed).
// Made and ended under the client's lock.
class Curl_Wrapper::Lease {
public:
  Lease(Curl_Wrapper& client, HostKeyCheck& check, const std::string& baseUrl,
        const std::string& user, const std::string& password, bool progress,
        bool mayKeep = true)
      : kept_(*client.kept_), check_(check), baseUrl_(baseUrl), user_(user),
        password_(password), keep_(mayKeep && kept_.ownedByCaller()) {
    if (keep_ && kept_.handle && kept_.baseUrl == baseUrl && kept_.user == user &&
        kept_.password == password && check.mayTake(kept_.key)) {
      handle_ = std::move(kept_.handle);
      curl_easy_reset(handle_.get());  // the options go; the live connection stays
      check.takeKept(kept_.key);
    } else {
      if (keep_) kept_.handle.reset();  // a connection this operation may not take: closed
      curl_global_init(CURL_GLOBAL_ALL);
      handle_.reset(curl_easy_init());
    }
    if (handle_ && !client.prepareHandle(handle_.get(), user, password, progress, check))
      handle_.reset();
  }
  ~Lease() {
    ServerHostKey key;
    if (!handle_ || !keep_ || !kept_.ownedByCaller() || !check_.servesAgain(&key)) return;
    kept_.handle = std::move(handle_);
    kept_.baseUrl = baseUrl_;
    kept_.user = user_;
    kept_.password = password_;
    kept_.key = key;
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  CURL* get() const { return handle_.get(); }
  explicit operator bool() const { return handle_ != nullptr; }

private:
  KeptConnection& kept_;
  HostKeyCheck& check_;
  const std::string baseUrl_, user_, password_;
  const bool keep_;
  EasyHandle handle_;
};

Curl_Wrapper::Session::Session(Curl_Wrapper& client) : client_(client) {
  std::lock_guard<std::mutex> lock(client_.mutex_);
  KeptConnection& kept = *client_.kept_;
  if (kept.depth > 0 && !kept.ownedByCaller()) return;
  kept.owner = std::this_thread::get_id();
  ++kept.depth;
  opened_ = true;
}

Curl_Wrapper::Session::~Session() {
  if (!opened_) return;
  EasyHandle closing;
  {
    std::lock_guard<std::mutex> lock(client_.mutex_);
    if (--client_.kept_->depth == 0) closing = std::move(client_.kept_->handle);
  }
  // The connection closes here, outside the lock: its goodbye may wait on the server.
}

Curl_Wrapper::Curl_Wrapper(ServerHostKeys* hostKeys)
    : hostKeys_(hostKeys), kept_(new KeptConnection), connectTimeoutSeconds_(30),
      stallSeconds_(60) {
  initCurl_Wrapper();
}

Curl_Wrapper::~Curl_Wrapper() { closeCurl_Wrapper(); }

int Curl_Wrapper::initCurl_Wrapper() { return curl_global_init(CURL_GLOBAL_ALL) == 0 ? 1 : 0; }

void Curl_Wrapper::closeCurl_Wrapper() { curl_global_cleanup(); }

void Curl_Wrapper::setTransferLimits(long connectTimeoutSeconds, long stallSeconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  connectTimeoutSeconds_ = connectTimeoutSeconds;
  stallSeconds_ = stallSeconds;
}

std::string Curl_Wrapper::addressOfUrl(const std::string& baseUrl) {
  const std::string scheme = "sftp://";
  const size_t from = baseUrl.compare(0, scheme.size(), scheme) == 0 ? scheme.size() : 0;
  return baseUrl.substr(from, baseUrl.find('/', from) - from);
}

std::string Curl_Wrapper::getFileNameFromPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(slash + 1);
}

bool Curl_Wrapper::nameMatchesPattern(const std::string& name, const std::string& pattern) {
  if (pattern.find('*') == std::string::npos) return name.find(pattern) != std::string::npos;
  for (const std::string& piece : string_split_stringDelim(pattern, "*"))
    if (name.find(piece) == std::string::npos) return false;
  return true;
}

std::string Curl_Wrapper::removeCommand(const std::string& remotePath) {
  std::string path = remotePath;
  if (path.compare(0, 2, "~/") == 0) string_replaceChar(path, "~/", "");
  return "rm " + path;
}

size_t Curl_Wrapper::_CurlReadCallback(char* buffer, size_t size, size_t count, void* stream) {
  return std::fread(buffer, size, count, static_cast<FILE*>(stream));
}

size_t Curl_Wrapper::_CurlWriteCallback(char* data, size_t size, size_t count, void* file) {
  if (!file) return size * count;
  return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

int Curl_Wrapper::_CurlProgressCallback(void* wrapper, curl_off_t downTotal, curl_off_t downNow,
                                        curl_off_t upTotal, curl_off_t upNow) {
  static_cast<Curl_Wrapper*>(wrapper)->CurlProgressCallback(static_cast<double>(downTotal),
                                                            static_cast<double>(downNow));
  return 0;
}

// libcurl hands over a name and its line feed in separate chunks: collect everything and
// split once the listing is complete.
size_t Curl_Wrapper::_CurlSftpListCallback(char* data, size_t size, size_t count, void* buffer) {
  static_cast<std::string*>(buffer)->append(data, size * count);
  return size * count;
}

bool Curl_Wrapper::prepareHandle(CURL* curl, const std::string& user,
                                 const std::string& password, bool progress,
                                 HostKeyCheck& check) {
  if (!user.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERPWD, user.c_str());
    if (!password.empty()) curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds_);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallSeconds_);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM time-outs
  curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 0L);
  if (progress) {
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Curl_Wrapper::_CurlProgressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  }
  // A handle that cannot check the server's key sends nothing.
  return check.attach(curl);
}

Curl_Wrapper::Failure Curl_Wrapper::failureOf(bool keyRefused, CURLcode result) {
  if (keyRefused) return Failure::KeyRefused;
  switch (result) {
    case CURLE_REMOTE_FILE_NOT_FOUND: return Failure::NotOnServer;
    case CURLE_WRITE_ERROR: return Failure::NoRoom;  // a local file that takes no more bytes
    case CURLE_LOGIN_DENIED: return Failure::LoginRefused;
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT: return Failure::NoAnswer;
    default: return Failure::Transfer;
  }
}

bool Curl_Wrapper::perform(CURL* curl, HostKeyCheck& check, CURLcode* result) {
  CURLcode res = curl_easy_perform(curl);
  if (result) *result = res;
  if (res == CURLE_OK) {
    long connects = 1;  // unknown: counted as a connection of its own
    curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects);
    return check.performed(check.completed(connects > 0));
  }
  std::printf("curl: error: %s\n", curl_easy_strerror(res));
  std::fflush(stdout);
  check.failedBeforeKey(res, connectTimeoutSeconds_, stallSeconds_);
  return check.performed(false);
}

int Curl_Wrapper::ListDir(const std::string& baseUrl, const std::string& user,
                          const std::string& password, const std::string& remoteDir,
                          std::vector<std::string>& out, const std::string& pattern,
                          Failure* failure) {
  Failure ignored;
  Failure& why = failure ? *failure : ignored;
  why = Failure::Transfer;
  std::lock_guard<std::mutex> lock(mutex_);
  if (baseUrl.empty()) return 0;
  HostKeyCheck check(hostKeys_, baseUrl);
  const Lease handle(*this, check, baseUrl, user, password, false);
  if (!handle) return 0;
  CURL* curl = handle.get();
  std::string listing;
  curl_easy_setopt(curl, CURLOPT_URL, (baseUrl + "/" + remoteDir).c_str());
  curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Curl_Wrapper::_CurlSftpListCallback);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &listing);
  CURLcode result = CURLE_OK;
  bool ok = perform(curl, check, &result);
  if (!ok) {
    why = failureOf(check.refused(), result);
    return 0;
  }
  why = Failure::None;
  for (const std::string& name : strsplit(listing, '\n')) {
    if (name.empty() || name[0] == '.') continue;
    if (nameMatchesPattern(name, pattern)) out.push_back(remoteDir + name);
  }
  return 1;
}

int Curl_Wrapper::Upload(const std::string& baseUrl, const std::string& user,
                         const std::string& password, SftpUploadMap files) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (baseUrl.empty()) return 0;
  HostKeyCheck check(hostKeys_, baseUrl);
  const Lease handle(*this, check, baseUrl, user, password, true);
  if (!handle) return 0;
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Curl_Wrapper::_CurlReadCallback);
  int sent = 0;
  for (const auto& entry : files) {
    const std::string& local = entry.first.first;
    struct stat st;
    if (::stat(orv::devicePath(local).c_str(), &st) != 0) continue;
    std::string url = baseUrl + "/" + entry.first.second + "/" + getFileNameFromPath(local);
    FILE* in = openLocal(local, "rbe");
    if (!in) continue;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_READDATA, in);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.st_size));
    bool ok = perform(curl, check);
    std::fclose(in);
    if (check.refused()) break;  // not the pinned server: nothing more goes to it
    if (!ok) continue;
    ++sent;
    if (entry.second) orvFileDelete(local.c_str());
  }
  return sent > 0 ? 1 : 0;
}

int Curl_Wrapper::Download(const std::string& baseUrl, const std::string& user,
                           const std::string& password, const std::string& remotePath,
                           const std::string& localPath, bool deleteAfter, Failure* failure) {
  Failure ignored;
  Failure& why = failure ? *failure : ignored;
  why = Failure::Transfer;
  std::lock_guard<std::mutex> lock(mutex_);
  if (baseUrl.empty() || remotePath.empty() || localPath.empty()) return 0;
  HostKeyCheck check(hostKeys_, baseUrl);
  const Lease handle(*this, check, baseUrl, user, password, true);
  if (!handle) return 0;
  CURL* curl = handle.get();
  orvFileReplacement out(localPath);
  if (!out.stream()) {
    why = errno == ENOSPC ? Failure::NoRoom : Failure::LocalFile;
    return 0;
  }
  curl_easy_setopt(curl, CURLOPT_URL, (baseUrl + "/" + remotePath).c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Curl_Wrapper::_CurlWriteCallback);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, out.stream());
  curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
  // The server's file goes only once the device holds it whole: removed within the
  // transfer, it would be lost to a copy that the flash then refuses.
  CURLcode result = CURLE_OK;
  bool ok = perform(curl, check, &result);
  if (!ok) {
    why = failureOf(check.refused(), result);
  } else if (!putDownloadInPlace(out, localPath)) {
    why = errno == ENOSPC ? Failure::NoRoom : Failure::LocalFile;
    ok = false;
  } else if (deleteAfter && !removeOnServer(curl, baseUrl, remotePath, check)) {
    ok = false;
  }
  if (ok) why = Failure::None;
  return ok ? 1 : 0;
}

int Curl_Wrapper::Download(const std::string& baseUrl, const std::string& user,
                           const std::string& password, SftpDownloadMap& files) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (baseUrl.empty()) return 0;
  HostKeyCheck check(hostKeys_, baseUrl);
  const Lease handle(*this, check, baseUrl, user, password, true);
  if (!handle) return 0;
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Curl_Wrapper::_CurlWriteCallback);
  int result = 1;
  for (auto it = files.begin(); it != files.end();) {
    const std::string& remote = it->first.first;
    bool deleteAfter = it->second.first;
    std::string local = it->first.second + getFileNameFromPath(remote);
    orvFileReplacement out(local);
    if (!out.stream()) {
      result = 0;
      ++it;
      continue;
    }
    curl_easy_setopt(curl, CURLOPT_URL, (baseUrl + "/" + remote).c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, out.stream());
    bool ok = perform(curl, check) && putDownloadInPlace(out, local) &&
              (!deleteAfter || removeOnServer(curl, baseUrl, remote, check));
    if (ok) {
      ++it;
      continue;
    }
    // What arrived of it goes with its temporary; the local file keeps what it held.
    out.abandon();
    it = files.erase(it);
    result = 0;
    // Not the pinned server: the entries not tried fail with it, untouched on the device.
    if (check.refused()) it = files.erase(it, files.end());
  }
  return result;
}

int Curl_Wrapper::QuoteCommand(const std::string& baseUrl, const std::string& remotePath,
                               const std::string& localPath, const std::string& user,
                               const std::string& password,
                               std::vector<std::string>& preCommands,
                               std::vector<std::string>& postCommands) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (baseUrl.empty() || remotePath.empty() || localPath.empty()) return 0;
  HostKeyCheck check(hostKeys_, baseUrl);
  const Lease handle(*this, check, baseUrl, user, password, true);
  if (!handle) return 0;
  CURL* curl = handle.get();
  orvFileReplacement out(localPath);
  if (!out.stream()) {
    return 0;
  }
  CommandList pre(preCommands);
  CommandList post(postCommands);
  curl_easy_setopt(curl, CURLOPT_URL, (baseUrl + remotePath).c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Curl_Wrapper::_CurlWriteCallback);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, out.stream());
  curl_easy_setopt(curl, CURLOPT_QUOTE, pre.get());
  curl_easy_setopt(curl, CURLOPT_POSTQUOTE, post.get());
  bool ok = perform(curl, check) && putDownloadInPlace(out, localPath);
  return ok ? 1 : 0;
}

bool Curl_Wrapper::DeleteFile(const std::string& baseUrl, const std::string& remotePath,
                              const std::string& user, const std::string& password) {
  return !remotePath.empty() && DeleteFiles(baseUrl, {remotePath}, user, password) == 1;
}

int Curl_Wrapper::DeleteFiles(const std::string& baseUrl, const std::vector<std::string>& remotePaths,
                              const std::string& user, const std::string& password,
                              const std::function<void(size_t index, bool removed)>& removed) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (baseUrl.empty() || remotePaths.empty()) return 0;
  HostKeyCheck check(hostKeys_, baseUrl);
  const Lease handle(*this, check, baseUrl, user, password, false);
  if (!handle) return 0;
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Curl_Wrapper::_CurlWriteCallback);
  // Each removal a request of its own on the handle's connection, kept between them.
  int count = 0;
  for (size_t i = 0; i < remotePaths.size(); ++i) {
    const bool ok = !remotePaths[i].empty() && removeOnServer(curl, baseUrl, remotePaths[i], check);
    count += ok ? 1 : 0;
    if (removed) removed(i, ok);
  }
  return count;
}

bool Curl_Wrapper::removeOnServer(CURL* curl, const std::string& baseUrl,
                                  const std::string& remotePath, HostKeyCheck& check) {
  CommandList pre({removeCommand(remotePath)});
  curl_easy_setopt(curl, CURLOPT_URL, baseUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_QUOTE, pre.get());
  // The base URL lists the server's root after the command: nothing to keep.
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
  bool ok = perform(curl, check);
  curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
  return ok;
}

bool Curl_Wrapper::TestConnection(const std::string& baseUrl, const std::string& user,
                                  const std::string& password, Failure* failure) {
  Failure ignored;
  Failure& why = failure ? *failure : ignored;
  why = Failure::Transfer;
  std::lock_guard<std::mutex> lock(mutex_);
  if (baseUrl.empty()) return false;
  HostKeyCheck check(hostKeys_, baseUrl);
  const Lease handle(*this, check, baseUrl, user, password, true, false);
  if (!handle) return false;
  CURL* curl = handle.get();
  // The login directory, not the server's root: the account may see nothing else.
  curl_easy_setopt(curl, CURLOPT_URL, (baseUrl + "/~/").c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Curl_Wrapper::_CurlWriteCallback);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
  CURLcode result = CURLE_OK;
  const bool ok = perform(curl, check, &result);
  why = ok ? Failure::None : failureOf(check.refused(), result);
  // A server that closed before showing its key (its banner alone) answered no more than a
  // silent one: no session was ever opened to fail.
  if (why == Failure::Transfer && check.keyNeverShown()) why = Failure::NoAnswer;
  return ok;
}
