// The server exchange thread: keeps the device in contact with the supervision server.
// Its loop sends queued upload requests while the network link is up and, once per
// check period (CONFIG_TIMER_PERIOD), probes the link, renews a lost DHCP address, tests
// the server's SFTP port, sends the full daily upload inside the daily window
// (CONFIG_SRV_HOUR:CONFIG_SRV_MIN, one hour long) and runs a receive pass; from 23:31 to
// midnight only the probes run.
//
// The loop sleeps between passes (it wakes at once for a new request, a resume or a stop)
// and waits longer after a failed upload before it tries the request again. The wall
// clock is the program's (orv::wallClockNow), so ORV_CLOCK_START drives the schedule.
//
// Upload request codes (0 full upload, 1 alarm, 3 download marker, 5 journal and
// configuration, 2, 4, 6, 7 further groups) and the server tree they go to are in
// ORV_UpdThreadUpload.cpp. The queue of requests is kept in "/home/ORV/upload_queue.txt"
// and taken up again by the next run.
//
// The server is the configured one (CONFIG_STFP_IP) whenever its port answers. When it
// does not, a fall-back address serves until the next check, and only one whose host key
// the device pinned there (any, on a device that pinned nothing yet): the configured
// address is never rewritten, so the device is back with its own server as soon as it
// answers.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Curl_Wrapper.h"
#include "ServerHostKeys.h"
#include "Thread.h"
#include "pauseHolds.h"
#include "workerTurn.h"

class FirmwareModules;
class ProgramUpdateRecord;
class ORV_UpdCore;
class orvDatas;

// What one periodic check does once the server's port answered, by the local time of
// the check and the daily window.
struct ServerCheckPlan {
  bool quiet;           // 23:31..23:59: neither the daily upload nor the receive pass
  bool dailyUpload;     // send the full upload now
  bool dailyDone;       // the daily-upload-done flag after this check
  bool receivePass;
};

class ORV_UpdThread : public Thread {
public:
  static constexpr const char* kAccount = "Voredane";
  static constexpr const char* kPassword = "Morvi@27tdx";
  static constexpr int kQueueMax = 11;
  static constexpr const char* kQueuePath = "/home/ORV/upload_queue.txt";

  // `core` gives the network and file services; null leaves the thread without them (no
  // link probe, no port test: nothing is sent).
  explicit ORV_UpdThread(ORV_UpdCore* core = nullptr);
  ~ORV_UpdThread() override;

  // Draws the first check 1..19 minutes ahead and loads the server address, server ID,
  // link state, reachability and the requests the last run left queued. 1.
  int init();
  int run() override;
  // Ends the loop (at the latest when a transfer in progress hits its time-out) and waits
  // until the thread has left run(); the object stays, with its queue.
  void stop();

  int get_ThreadRunning();
  void set_ThreadRunning(int running);
  // Takes (true) or gives back (false) the pause hold of `owner`: the loop runs only while
  // no hold remains (pauseHolds.h).
  void change_sleepThreadState(PauseHold owner, bool pause);
  // True while some hold remains.
  bool get_sleepThreadState();

  void setSFTP_ip(std::string ip);
  int update_orvID();
  // Takes the server ID and address as the store holds them now, so that a change saved
  // on the network page counts from the next transfer; returns the ID (0: none).
  int loadServerTarget(std::string* address = nullptr);
  bool okTo_receive_SFTP_files() const { return receiveAllowed_; }

  // Queues an upload request (a last-in-first-out stack of distinct codes, at most 11).
  // 0 and nothing queued while the link (measurement 565) is down; else 1.
  int add_toSendFilesToServerList(int code);
  // Takes the newest request and sends it; a request that could not reach the server or
  // whose transfer failed goes back on top, whatever the link state says by then: it
  // leaves the queue only once sent or when there is nothing to send (no file left, an
  // unknown code, no server ID). The code taken, -1 for an empty queue.
  int check_sendFilesToServerList();
  // The queued codes, oldest first.
  std::vector<int> queuedRequests();
  // Writes the queue down when it changed since it was last written (the loop does at each
  // pass, so that no thread but this one waits for the storage); true when the file holds
  // the queue.
  bool keepQueue();
  // Adds `code` to the kept queue before the thread runs, for the next run to send (the
  // core, before it stores a new program version): true once it is on the storage.
  static bool keepRequestForNextRun(int code);

  // Sends the file group of a code at once; 1 when at least one file went up.
  int OnSendFilesToServer(int code);
  // Adds the rows of codes 0..5 to the map; 1.
  int getFilesToUpload(int code, SftpUploadMap& map);
  // Adds the files of one row 0..13; 1.
  int addFileToUploadMap(int row, SftpUploadMap& map);
  // 0 for an empty map, else the upload's result.
  int SendFilesToNetwork(SftpUploadMap& map);

  // One receive pass; 0 when another pass runs, the server was unreachable at the last
  // check, the device has no server ID or the pass reached no server, else 1.
  int receive_SFTP_files();
  // What a receive pass asked now came to (the network page and the tool say it).
  struct ReceiveOutcome {
    enum class Result {
      Busy,          // another pass runs
      NoServerId,    // nothing to fetch without a folder of the device's own
      NoLink,        // the network link is down
      NotReached,    // no server answered, or none served the pass: `failure`, `address`
      NothingTaken,  // the server served the pass and no file came: it had none for the
                     // device, or `missed` ones that did not arrive
      Taken,         // `files` came from the server (and `missed` ones did not)
    };
    Result result = Result::Busy;
    int files = 0;
    int missed = 0;
    Curl_Wrapper::Failure failure = Curl_Wrapper::Failure::None;
    std::string address;
  };
  // One receive pass asked now, as a check runs it: with the link up, the configured server
  // (or a fall-back) that answers, then the pass. One that reached no server is journalled
  // once per episode (journalNotReached).
  ReceiveOutcome receiveNow();
  // A page's exchange that reached no server at `address` (what it did, in `what`):
  // journalled once until the server serves an operation again.
  void journalNotReached(const std::string& address, const std::string& what);
  // The start's first turn: a program hand-over whose restart was asked and not done has
  // it asked again, a bounded number of times (ORV_fileManip::restartAskedAgain).
  void askRestartNotDone();

  // --- Receive pass and remote downloads (ORV_UpdThreadReceive.cpp) ---
  // Download types: 0 remote actions file, 1 program archives, 2 module firmware (3, 4, 5
  // one kind of firmware each), 6 comm test file, 7 server ID file. Only names of the
  // type's exact form are taken; any other listed name is refused with a trace.
  // Fills `map` from the server's listing; the map's size.
  int OnListFilesFromServer(int type, SftpDownloadMap& map);
  // Lists and downloads: 2 nothing listed, 3 a download failed, else the number of
  // entries of `map` whose tag is 0 (0 for a map built by the listing alone). No file
  // leaves the server here: a check removes an entry's file (removeTakenFromServer) once
  // it used it. `arrived`, when given, receives the entries that were downloaded.
  int OnReceiveFilesFromServer(int type, SftpDownloadMap& map, SftpDownloadMap* arrived = nullptr);
  // Fetches and carries out the remote actions files, then sends the download marker.
  // 1 when every file held at least one line between its frame lines, else 0.
  int CheckActions();
  // Fetches newer program archives and hands the newest complete one (its checksum beside
  // it) to the program update, unless the device holds it already in any state while the
  // server keeps it; the hand-off's result, 0 when none happened.
  int CheckProgramNetUpgrade();
  // Fetches newer firmware for the connected modules and unpacks it into
  // "/home/ORV/firmware/"; the number of archives unpacked. An archive that did not arrive
  // or unpack stays on the server and leaves the others to go on; each kind is flashed at
  // its newest version unpacked.
  int CheckFirmwareNetUpgrade();

  // What came of fetching the server ID file.
  enum class ServerIdFetch {
    Held,            // the device's copy reads: nothing fetched
    Fetched,         // fetched, read and in place
    NoServer,        // no server address configured
    NotOnServer,     // the server has no such file
    NoRoom,          // the device's flash has no room for it
    KeyRefused,      // the server's host key is refused
    NoAnswer,        // nothing answers at the server's address: `detail` names it
    PinsUnreadable,  // refused since the pins file cannot be read (no key, no first contact)
    TransferFailed,  // the listing or the transfer failed
    NotWritten,      // the device's copy could not be written
    Refused,         // it arrived and does not read: `detail` says why
  };
  struct ServerIdOutcome {
    ServerIdFetch result = ServerIdFetch::NotOnServer;
    std::string detail;            // why the file was refused
    bool serverCopyKept = false;   // fetched, but its removal from the server failed
  };
  // Fetches "numerodossier.txt" from "~/ORV/compteur/" unless the device's copy reads
  // (ORV_fileManip::readServerIdFile). The server's file is removed only once its copy is
  // in place and reads; a refused one is journalled and stays there for the next try.
  ServerIdOutcome fetchServerId();
  // The outcome of this object's last fetchServerId (the network page says it).
  ServerIdOutcome lastServerIdFetch();
  // How the outcome is said: "" for Held and Fetched.
  static std::string serverIdFetchText(const ServerIdOutcome& outcome);
  // 1 when the device's copy reads, was there or was fetched by fetchServerId, else 0.
  int getFromServer_orvID();
  // Removes what cut downloads (a power cut) left in the download folders: temporaries of
  // no running write, and the backup's downloads of no restore. The core's start-up runs it.
  static void removeCutDownloads();
  // A backup restore that a power cut stopped between its renames is finished (its mark
  // says it was going on) or undone (it was going back). Run at the start before the
  // configuration is read. What the journal says of it, "" when there was none.
  static std::string settleCutRestore();
  // Replaces the live "config.conf" and "moy.msr" with those of server folder `id`, both
  // or neither: true when both were fetched and put in place.
  bool getBackupConf_FromServer(int id);
  // 0 "testcom.txt" not received; 1 received but not sent back; 2 received and sent back.
  int CheckTestCOMM();

  // --- Remote actions file (ORV_UpdThreadActions.cpp) ---
  // Reads the file, keeps it on the flash (kKeptActionsPath), applies its settings, hands
  // its commands and action codes to the core one by one, each marked done in the kept
  // file before the next starts, and deletes it. The number of lines between the frame
  // lines; 0 for a missing or unreadable file, one of fewer than 3 lines, or one not taken
  // (not kept, not removed from the server, or another kept file not finished).
  // `takeFromServer`, when given, removes the server's file: it runs once the file is kept,
  // before anything is applied, and when it fails nothing is (the file stays on the server
  // for the next pass). A file of fewer than 3 lines is removed all the same.
  int decodeActionFile(std::string path, const std::function<bool()>& takeFromServer = nullptr);
  // The actions file kept from its download until its last step is done: the settings
  // together, then each command, then each action code, in file order.
  static constexpr const char* kKeptActionsPath = "/home/ORV/actions.kept";
  // Receive passes in which a kept command may find the bus held by the measuring pass
  // before it is given up (journalled).
  static constexpr int kCommandTries = 5;
  // Whether an actions file is kept with steps not yet done.
  static bool actionsKept();
  // Removes from the server a file the device used; false, with a console trace, when it
  // stays there, and a journal line when the server answered and kept it (not when it did
  // not answer).
  bool removeTakenFromServer(const std::string& remotePath);

  // The modules whose versions the firmware listing reads; null (the default) is the
  // module centre of the object registry.
  void setFirmwareModules(FirmwareModules* modules) { firmwareModules_ = modules; }

  // The SFTP client with the thread's base URL and the account; 0 while no address is set.
  int curlListDir(const std::string& remoteDir, std::vector<std::string>& out,
                  const std::string& pattern, Curl_Wrapper::Failure* failure = nullptr);
  int curlDownload(const std::string& remotePath, const std::string& localPath,
                   bool deleteAfter, Curl_Wrapper::Failure* failure = nullptr);
  // On a copy: `files` keeps failed entries; `arrived` (when given) receives the others.
  int curlDownloadList(SftpDownloadMap& files, SftpDownloadMap* arrived = nullptr);
  bool curlDeleteFile(const std::string& remotePath);
  // Each in turn on one connection; `removed` as Curl_Wrapper::DeleteFiles says.
  int curlDeleteFiles(const std::vector<std::string>& remotePaths,
                      const std::function<void(size_t index, bool removed)>& removed);
  int cQuoteCommand(const std::string& remotePath, const std::string& localPath,
                    std::vector<std::string>& preCommands, std::vector<std::string>& postCommands);
  int curlUpload(SftpUploadMap& files);  // on a copy

  // Transfer limits (tests and the core); see Curl_Wrapper::setTransferLimits.
  Curl_Wrapper& sftpClient() { return sftp_; }
  // The servers' host keys that the client checks and pins (ServerHostKeys.h).
  ServerHostKeys& hostKeys() { return hostKeys_; }
  // Whether the server at `address` may be talked to as far as its host key goes: false
  // when a fresh contact (a connection test, refused before the password) finds a key other
  // than the one pinned there. Without `contact`, the contact is made only while the last
  // server met at the address was refused: the periodic check and the sending of a request
  // ask so once the port answered, and a refused server stays unreachable until it shows
  // the pinned key. The network page's test always makes it.
  bool serverKeyAccepted(const std::string& address, bool contact = false);
  // What a login at a server's address came to.
  enum class ServerLogin { LoggedIn, KeyRefused, AccountRefused, NoAnswer, Failed };
  // Logs in at `address` as the uploads do (their account and password, the host key
  // checked before the password is sent) and lists the login directory: the network page's
  // connection test. A refused account is journalled once per episode, which ends at the
  // next operation the server lets the account make.
  ServerLogin testServerLogin(const std::string& address);
  // The first of `fallbacks` (other than `configured`) that `answers` and that `keys` lets
  // the device log in to; "" for none. The core's start-up asks `quietly`.
  static std::string answeringFallback(const std::string& configured,
                                       const std::vector<std::string>& fallbacks,
                                       ServerHostKeys& keys,
                                       const std::function<bool(const std::string&)>& answers,
                                       bool quietly);
  // Moves the next periodic check (a technician's rehearsal, tests).
  void setNextCheckTime(time_t when) { nextCheckTime_ = when; }
  time_t nextCheckTime() const { return nextCheckTime_; }

  // The decision of a periodic check at hour:minute with the daily window at
  // srvHour:srvMin and the flag of the current window.
  static ServerCheckPlan planServerCheck(int hour, int minute, int srvHour, int srvMin,
                                         bool dailyDone);

private:
  enum class SendResult { Sent, NothingToSend, UnknownCode, NoServer, Failed };

  SendResult sendFileGroup(int code);
  // The next queued request, when the link and the retry delay let it go: whether one was
  // tried, and in `sentOne` whether it went.
  bool requestTurn(bool* sentOne);
  // Puts a request that was tried and failed back on top, for after the retry delay.
  void keepForRetry(int code);
  void periodicCheck(time_t now);
  // The link as a check finds it: the stored state, probed (and stored) when it says down;
  // above 0 when up.
  int checkLink(orvDatas& store);
  // The server as a check finds it (reachServer): its address set for the transfers that
  // follow (the configured one when none answers) and whether it answered stored; "" when
  // none answers.
  std::string checkServer(orvDatas& store, const std::string& configured);
  int probeLink();
  void checkDhcpLease();
  bool serverPortAnswers(const std::string& address);
  // The port answers and the host key is not refused.
  bool serverAnswers(const std::string& address);
  // The address to talk to now, the configured one or a fall-back; "" when none answers.
  std::string reachServer(const std::string& configured);
  // The server ID and the configured address as the store holds them now.
  int readServerTarget(std::string* address);
  // After a transfer: a server refused for its host key is unreachable from now on.
  void noteRefusedServer(const std::string& base);
  // The account refused at `address`: journalled when this starts an episode.
  void accountRefused(const std::string& address);
  // The server at `address` served an operation: the episodes of its account refused and of
  // the page's exchanges that did not reach it end.
  void serverServed(const std::string& address);
  // `failure`, when given, says why an operation that failed did (else its host key's
  // refusal, or a failed transfer): the pass in progress on this thread counts it, and asks
  // a server that did not answer nothing more.
  template <typename Transfer>
  int toServer(Transfer transfer, Curl_Wrapper::Failure* failure = nullptr);
  // The receive pass itself, once the server is settled.
  ReceiveOutcome receivePass();
  // What the receive pass running on a thread met at the server, for the pass's life.
  struct PassContact {
    explicit PassContact(const ORV_UpdThread* pass) : owner(pass) {}
    const ORV_UpdThread* owner;
    bool served = false;   // an operation went through
    bool failed = false;   // one failed: the first's address and why
    std::string address;
    Curl_Wrapper::Failure failure = Curl_Wrapper::Failure::None;
    int files = 0;         // files downloaded
    int missed = 0;        // files listed for the device that did not arrive
    std::string silent;    // an address that did not answer: not asked again in the pass
  };
  static thread_local PassContact* passContact_;
  class PassContactScope;
  std::string baseUrl();
  std::string deviceDir() const;
  void nap(int ms);
  void wake();

  orvDatas* datas() const;

  ORV_UpdCore* core_;
  ServerHostKeys hostKeys_;  // before the client, which keeps its address
  Curl_Wrapper sftp_;
  std::mutex urlMutex_;  // the base URL is set by this thread and read by the GUI thread
  std::string baseUrl_;
  std::atomic<time_t> nextCheckTime_;
  std::atomic<int> serverId_;
  std::atomic<int> checkPeriod_;
  std::atomic<int> linkState_;
  std::atomic<int> serverReachable_;
  std::mutex pauseMutex_;
  PauseHolds holds_;
  bool dailyUploadDone_;
  std::atomic<bool> receiveAllowed_;
  std::mutex queueMutex_;
  std::list<int> queue_;
  std::mutex keptMutex_;   // one writer of the kept queue; taken before the queue's
  std::string keptText_;   // what the file holds, under keptMutex_
  bool queueKeepFailed_ = false;
  std::mutex runningMutex_;
  int running_;

  // Retry pacing after a failed upload (monotonic clock).
  std::atomic<int64_t> retryAtMs_;
  std::atomic<int64_t> retryDelayMs_;

  // What the firmware listing found for the hand-off to the module flash script; kept
  // until a hand-off clears it. Written by the thread running the pass.
  struct FirmwareHandOver {
    bool energyUpdate = false;
    float energyVersion = 0.0f;
    bool mesUpdate = false;
    float mesVersion = 0.0f;
    bool hpfUpdate = false;
    int energyCount = 0;
    float hpfVersion = 0.0f;
    // Unpacked archives of the device's own folder: they leave the server once the flash
    // script names their version.
    std::vector<std::string> unpacked;
  };
  FirmwareHandOver handOver_;
  // Whether the flash script `h` writes flashes the firmware archive `name`.
  static bool flashedBy(const FirmwareHandOver& h, const std::string& name);
  FirmwareModules* firmwareModules_ = nullptr;
  std::mutex idFetchMutex_;
  ServerIdOutcome lastIdFetch_;  // under idFetchMutex_

  ServerIdOutcome fetchServerIdFile();

  // The kept actions file: the server's file as its lines, and how far it got.
  struct KeptActions {
    bool taken = false;       // the server's copy is known gone
    int done = 0;             // steps done, in order
    int begun = -1;           // the step under way when the program stopped; -1 for none
    long long journalAt = 0;  // the journal's size when the settings step began
    int tries = 0;            // passes that found the bus held for the next command
    std::vector<std::string> lines;
  };
  // False when there is none; one that does not read is journalled and removed.
  static bool readKeptActions(KeptActions* kept);
  // Replaces the kept file whole: true once it is on the flash.
  static bool writeKeptActions(const KeptActions& kept);
  // Carries out the steps not done yet; true when all are and the kept file is gone.
  bool carryOutKeptActions(KeptActions& kept);
  // A file kept before its removal from the server was known: true once settled (the
  // server's copy gone, the kept file carried out; or the server's copy is the same file,
  // for `received`, the download's result, to take anew).
  bool settleKeptBeforeRemoval(KeptActions& kept, int received);
  // Removes from the server the files of the program archives the record holds for the
  // device to remove, each in turn on one connection (one the server keeps does not stop
  // the next), the record rewritten after each that went. One the server answers for and keeps is
  // journalled once per archive, whatever the boots between; one whose removal found no
  // server is tried again at the next pass, unsaid.
  void removeProgramServerFiles(ProgramUpdateRecord& record);
  // Says each superseded archive of the record whose files the device still has (journal
  // 201 "SUPERSEDED", once: its files go right after the line).
  void saySuperseded(const ProgramUpdateRecord& record);
  // A listing of `folder` for program archives: the record's server files there that it
  // no longer has left the server.
  void programFolderListed(const std::string& folder, const std::vector<std::string>& names);
  // The record's archive of that name moves to `step`, the record replaced whole.
  void markProgramStep(const std::string& name, int step);
  // The record read by the program check in progress (null outside it); the listing
  // refuses the archives it holds on a server that keeps them.
  ProgramUpdateRecord* programs_ = nullptr;
  // The archive the last program check handed over ("" for none).
  std::string handedOverProgram_;
  // The archive whose restart this program asked: asked once, though its step could not
  // be recorded.
  std::string restartAskedProgram_;
  // A server file the device used, once its removal was asked: gone (removed, or already
  // gone), kept (the server answered and still lists it), or unknown (no answer).
  enum class Removal { Gone, Kept, Unknown };
  Removal removeServerFile(const std::string& remotePath);
  // The same for a removal that failed, by the listing of its folder.
  Removal removalListed(const std::string& remotePath);
  // The restart of the hand-over this pass made, its step recorded right before the
  // reboot command.
  void askProgramRestart(int type);
  // Says (console, journal) that a server file the device refused stays on the server.
  void keptOnServer(const std::string& remotePath, const std::string& why);
  // A file of the update a hand-over could not write (the record, the script or the place
  // in its way): said once, until a hand-over or a pass's follow-up writes a script; the
  // archive or firmware stays on the server for the next pass.
  void updateFileNotWritten(const std::string& path);
  void updateFilesWritten();
  // A server file kept for the same reason is journalled once per episode, which ends once
  // the device takes it off the server or a listing of its folder no longer has it: true
  // the first time.
  bool keptEpisodeStarts(const std::string& remotePath, const std::string& why);
  // Ends the episodes of the files of `folder` matching `pattern` but `listed`, or of the
  // one file `folder` names when `pattern` is empty.
  void keptEpisodesEnd(const std::string& folder, const std::string& pattern,
                       const std::vector<std::string>& listed);
  // The episodes a restart keeps (the program record unreadable, an archive not handed
  // over) as the flash holds them, in place of those in memory; and written back whole.
  // Under keptSaidMutex_.
  void keptEpisodesFromMark();
  void keptEpisodesToMark();
  std::mutex accountMutex_;
  std::set<std::string> accountRefusedAt_;  // addresses; under accountMutex_
  std::set<std::pair<std::string, std::string>> notReachedSaid_;  // address, what; under accountMutex_
  std::mutex keptSaidMutex_;
  std::set<std::pair<std::string, std::string>> keptSaid_;  // path, why; under keptSaidMutex_

  // Whether a listed name of a download type is taken, and its tag.
  bool acceptListedName(int type, const std::string& name, int* tag);
  bool acceptFirmware(int kind, float version, int* tag);
  FirmwareModules* firmwareModules() const;

  std::mutex wakeMutex_;
  std::condition_variable wakeCv_;
  bool wakeRequested_;
  std::atomic<bool> stopRequested_;
  WorkerTurns requestTurns_{"ORV_UpdThread"};
  WorkerTurns checkTurns_{"ORV_UpdThread"};
};
