// The device's SFTP client for the supervision server: a thin layer over libcurl's easy
// interface, one lock held for the whole of every transfer. It knows nothing of the
// server's tree or account: every call carries the base URL ("sftp://" + address), the
// account name and the password. A remote path beginning "~/" is relative to the
// account's login directory.
//
// Local paths are device paths ("/home/ORV/journal.log"), resolved through the platform
// seam. Every transfer has a connect time-out and a low-speed limit, so a server that
// accepts the connection and never speaks cannot hold the caller.
//
// With a key store, every connection shows the server's host key to it through libcurl's
// known-hosts mechanism (a known-hosts file written from the pins, so that the server is
// asked for the pinned type of key first, and the key callback deciding), after the SSH
// key exchange and before any authentication: a key that is not the one pinned for the
// address fails the transfer (CURLE_PEER_FAILED_VERIFICATION) before the password is sent,
// and an operation over several files stops there. At an address without a pin, the key of
// the first operation that completes is pinned. A libcurl that refuses one of these
// options, or that completes a transfer without showing the key, sends nothing more.
//
// Each operation opens its own connection, unless a Session of the calling thread keeps
// one open between its operations (see Session).
#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// (local file path, remote directory) -> delete the local file after a successful upload.
typedef std::map<std::pair<std::string, std::string>, bool> SftpUploadMap;
// (remote file path, local directory ending "/") -> (delete the remote file after a
// successful download, caller's tag).
typedef std::map<std::pair<std::string, std::string>, std::pair<bool, int>> SftpDownloadMap;

class ServerHostKeys;

class Curl_Wrapper {
public:
  // `hostKeys` checks and pins the servers' host keys and must outlive the wrapper; null
  // accepts any host key (the factory bench's choice, see orv_test).
  explicit Curl_Wrapper(ServerHostKeys* hostKeys);
  virtual ~Curl_Wrapper();

  // 1 when libcurl's global initialisation succeeded.
  int initCurl_Wrapper();
  void closeCurl_Wrapper();

  // Connection phase (TCP and SSH handshake) limit, and the time a transfer may stay
  // below 1 byte/s before it is abandoned. Defaults: 30 s and 60 s.
  void setTransferLimits(long connectTimeoutSeconds, long stallSeconds);

  // Why a listing, a one-file download or a connection test failed (NoAnswer: nothing
  // answered at the address; LoginRefused: the server refused the account or its password).
  enum class Failure {
    None, NotOnServer, NoRoom, KeyRefused, LoginRefused, NoAnswer, Transfer, LocalFile
  };
  // Appends remoteDir + name for every listed name that matches `pattern` (see
  // nameMatchesPattern); 1 when the listing succeeded, also for an empty directory.
  // `failure`, when given, receives why it failed.
  int ListDir(const std::string& baseUrl, const std::string& user, const std::string& password,
              const std::string& remoteDir, std::vector<std::string>& out,
              const std::string& pattern, Failure* failure = nullptr);
  // Uploads each existing file to base/remoteDir/<file name>, in map order; 1 when at
  // least one file went up. A local file is deleted only after its own successful upload.
  int Upload(const std::string& baseUrl, const std::string& user, const std::string& password,
             SftpUploadMap files);
  // One file to localPath, which it replaces only once the transfer completed (a failed
  // one leaves the previous file, or none); with deleteAfter the remote file is removed
  // once its copy is in place, and a removal that fails fails the download. `failure`,
  // when given, receives why it failed.
  int Download(const std::string& baseUrl, const std::string& user, const std::string& password,
               const std::string& remotePath, const std::string& localPath, bool deleteAfter,
               Failure* failure = nullptr);
  // Every entry into its local directory under its file name, each replacing the local
  // file only once whole, and removed from the server (when its flag says so) only then.
  // 1 when all arrived (also for an empty map); a failed entry, or one whose removal
  // failed, is removed from `files`; a failed transfer leaves the previous local file, or none.
  int Download(const std::string& baseUrl, const std::string& user, const std::string& password,
               SftpDownloadMap& files);
  // A transfer of base + remotePath (remotePath begins "/") into localPath (replaced as by
  // Download) with SFTP quote commands run before and after it.
  int QuoteCommand(const std::string& baseUrl, const std::string& remotePath,
                   const std::string& localPath, const std::string& user,
                   const std::string& password, std::vector<std::string>& preCommands,
                   std::vector<std::string>& postCommands);
  bool DeleteFile(const std::string& baseUrl, const std::string& remotePath,
                  const std::string& user, const std::string& password);
  // Removes each of `remotePaths` in turn on one connection, one that fails not stopping the
  // next; `removed` (when given) hears of each as it goes, and must not use the client. The
  // number removed.
  int DeleteFiles(const std::string& baseUrl, const std::vector<std::string>& remotePaths,
                  const std::string& user, const std::string& password,
                  const std::function<void(size_t index, bool removed)>& removed = nullptr);
  // Logs in as every transfer does (the host key checked first) and lists the account's
  // login directory, where the uploads go. `failure`, when given, receives why it failed.
  bool TestConnection(const std::string& baseUrl, const std::string& user,
                      const std::string& password, Failure* failure = nullptr);

  // The server address of a base URL: "10.8.0.1" of "sftp://10.8.0.1" (the key of its pin).
  static std::string addressOfUrl(const std::string& baseUrl);
  // The text after the last "/", empty when there is no "/".
  static std::string getFileNameFromPath(const std::string& path);
  // Listing filter: an empty pattern keeps every name; a pattern without "*" keeps names
  // that contain it; otherwise each non-empty piece between stars must occur in the name,
  // in any order.
  static bool nameMatchesPattern(const std::string& name, const std::string& pattern);
  // SFTP "rm" command for a remote path: "~/" is dropped, since quote commands take paths
  // relative to the login directory.
  static std::string removeCommand(const std::string& remotePath);

  void CurlProgressCallback(double total, double now) {}

  // While it lives, the listings, downloads, uploads, quote commands and removals of the
  // thread that opened it go over one SSH connection, kept open between them: a receive
  // pass logs in once rather than once per operation. The server's key was checked when the
  // connection was made; a later operation takes the connection only for the same address
  // and account, while the key pinned for the address is still the key checked on it, and
  // only after an operation that went through (a failure leaves the next one a new
  // connection). The connection closes when the session ends. Sessions of one thread nest;
  // another thread's operations, and every connection test, open connections of their own.
  class Session {
  public:
    explicit Session(Curl_Wrapper& client);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

  private:
    Curl_Wrapper& client_;
    bool opened_ = false;  // false when another thread's session was open
  };

private:
  class HostKeyCheck;
  class Lease;
  struct KeptConnection;

  static size_t _CurlReadCallback(char* buffer, size_t size, size_t count, void* stream);
  static size_t _CurlWriteCallback(char* data, size_t size, size_t count, void* file);
  static int _CurlProgressCallback(void* wrapper, curl_off_t downTotal, curl_off_t downNow,
                                   curl_off_t upTotal, curl_off_t upNow);
  static size_t _CurlSftpListCallback(char* data, size_t size, size_t count, void* buffer);

  // An easy handle, cleaned up when its owner ends, whatever throws during the transfer.
  struct EasyCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  };
  using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;
  // Sets what every transfer shares on `curl` (credentials, limits, the key check); false
  // when the key cannot be checked on it, and nothing may be sent.
  bool prepareHandle(CURL* curl, const std::string& user, const std::string& password,
                     bool progress, HostKeyCheck& check);
  bool perform(CURL* curl, HostKeyCheck& check, CURLcode* result = nullptr);
  // Why an operation that ended with `result` failed.
  static Failure failureOf(bool keyRefused, CURLcode result);
  // Runs "rm remotePath" on the handle's connection (a request of its own, listing the
  // base URL after the command); the handle's quote list is cleared after it.
  bool removeOnServer(CURL* curl, const std::string& baseUrl, const std::string& remotePath,
                      HostKeyCheck& check);

  ServerHostKeys* const hostKeys_;
  std::mutex mutex_;
  std::unique_ptr<KeptConnection> kept_;  // the open session's connection, under mutex_
  long connectTimeoutSeconds_;
  long stallSeconds_;
};
