#include "ORV_UpdThread.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ORV_UpdCore.h"
#include "ORV_fileManip.h"
#include "ORV_sysNet.h"
#include "orvDatas.h"
#include "orvJournal.h"
#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orvSafeText.h"
#include "orvServerDefaults.h"
#include "orv_classPtr.h"
#include "orv_utils.h"

namespace {

const int kSrvId = orvDatas::getCFG_ID_fromKeyString("CONFIG_SRV_ID");
const int kSrvHour = orvDatas::getCFG_ID_fromKeyString("CONFIG_SRV_HOUR");
const int kSrvMin = orvDatas::getCFG_ID_fromKeyString("CONFIG_SRV_MIN");
const int kTimerPeriod = orvDatas::getCFG_ID_fromKeyString("CONFIG_TIMER_PERIOD");
constexpr int kMesNetworkLink = 565;
constexpr int kMesServerReachable = 566;
constexpr int kEventNewDhcpAddress = 122;

// Sleep between idle passes, and the wait before a failed upload is tried again, doubled
// at each further failure.
constexpr int kIdleNapMs = 250;
// The rest after a turn that threw.
constexpr int kFaultRestMs = 5000;
constexpr int64_t kFirstRetryMs = 5000;
constexpr int64_t kLongestRetryMs = 300000;

// The first check comes 1 to 19 minutes after the start.
constexpr int kLongestFirstDelay = 19 * 60;

// Seconds of the day after which the daily upload and the receive pass are skipped.
constexpr int kQuietFrom = 84600;

// The kept queue holds at most 11 codes of a few characters.
constexpr size_t kQueueFileMostBytes = 1024;

// The queue's one rule: distinct codes, the newest at the tail; a full queue drops its
// newest code before it takes the new one.
void pushDistinct(std::list<int>& queue, int code) {
  for (int c : queue)
    if (c == code) return;
  if (static_cast<int>(queue.size()) >= ORV_UpdThread::kQueueMax) queue.pop_back();
  queue.push_back(code);
}

std::string queueText(const std::list<int>& queue) {
  std::string text;
  for (int code : queue) text += std::to_string(code) + "\n";
  return text;
}

// The kept queue, oldest first: one code a line, each line ended; anything else is no
// request and is dropped with a trace. `held` (when given) receives the file's text.
std::list<int> readKeptQueue(std::string* held = nullptr) {
  std::string text;
  bool whole = true;
  std::list<int> queue;
  if (!readBoundedText(ORV_UpdThread::kQueuePath, kQueueFileMostBytes, &text, &whole)) {
    std::printf("[ORV_UpdThread] %s illisible: aucune demande reprise\n",
                ORV_UpdThread::kQueuePath);
    return queue;
  }
  if (held) *held = text;
  size_t number = 0;
  for (size_t start = 0; start < text.size(); ++number) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    if (end != std::string::npos && isIntegerText(line, -999999, 999999))
      pushDistinct(queue, std::stoi(line));
    else
      std::printf("[ORV_UpdThread] %s ligne %zu ignoree\n", ORV_UpdThread::kQueuePath,
                  number + 1);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return queue;
}

}  // namespace

ORV_UpdThread::ORV_UpdThread(ORV_UpdCore* core)
    : core_(core),
      sftp_(&hostKeys_),
      nextCheckTime_(0),
      serverId_(0),
      checkPeriod_(0),
      linkState_(0),
      serverReachable_(0),
      dailyUploadDone_(false),
      receiveAllowed_(true),
      running_(0),
      retryAtMs_(0),
      retryDelayMs_(kFirstRetryMs),
      wakeRequested_(false),
      stopRequested_(false) {}

// Stops the loop cleanly rather than cancelling it in the middle of a transfer: the loop
// ends at its next pass, at the latest when a transfer in progress hits its time-out.
ORV_UpdThread::~ORV_UpdThread() {
  std::printf("   ------  ~ORV_UpdThread()\n");
  stop();
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.clear();
}

void ORV_UpdThread::stop() {
  stopRequested_ = true;
  set_ThreadRunning(0);
  wake();
  waitUntilEnded();
}

orvDatas* ORV_UpdThread::datas() const { return Singleton<orv_classPtr>::ptr()->datas; }

int ORV_UpdThread::init() {
  std::srand(static_cast<unsigned>(orv::wallClockNow()));
  int minutes = std::rand() % (kLongestFirstDelay / 60 + 1);
  if (minutes == 0) minutes = 1;
  std::printf(" --- Next VOREDANE check DOWNLOAD/UPLOAD in %d minuts\n", minutes);
  orvDatas* store = datas();
  if (store) {
    setSFTP_ip(store->getSFTP_ip());
    serverId_ = store->getCFG_struct(kSrvId).intValue;
    checkPeriod_ = store->getCFG_struct(kTimerPeriod).intValue;
    linkState_ = store->getMES_struct(kMesNetworkLink).intValue;
    serverReachable_ = store->getMES_struct(kMesServerReachable).intValue;
  }
  // What the last run left to send comes first, older than anything queued since.
  std::string keptText;
  std::list<int> kept = readKeptQueue(&keptText);
  {
    std::lock_guard<std::mutex> keptLock(keptMutex_);
    std::lock_guard<std::mutex> lock(queueMutex_);
    for (int code : queue_) pushDistinct(kept, code);
    queue_.swap(kept);
    if (!queue_.empty())
      std::printf("[ORV_UpdThread] %d demande(s) d'envoi reprise(s)\n",
                  static_cast<int>(queue_.size()));
    keptText_ = keptText;
  }
  nextCheckTime_ = orv::wallClockNow() + minutes * 60;
  return 1;
}

int ORV_UpdThread::get_ThreadRunning() {
  std::lock_guard<std::mutex> lock(runningMutex_);
  return running_;
}

void ORV_UpdThread::set_ThreadRunning(int running) {
  {
    std::lock_guard<std::mutex> lock(runningMutex_);
    running_ = running;
  }
  if (!running) wake();
}

void ORV_UpdThread::change_sleepThreadState(PauseHold owner, bool pause) {
  {
    std::lock_guard<std::mutex> lock(pauseMutex_);
    holds_.set(owner, pause);
  }
  if (!pause) wake();
}

bool ORV_UpdThread::get_sleepThreadState() {
  std::lock_guard<std::mutex> lock(pauseMutex_);
  return holds_.any();
}

void ORV_UpdThread::setSFTP_ip(std::string ip) {
  std::string url = "sftp://" + ip;
  {
    std::lock_guard<std::mutex> lock(urlMutex_);
    baseUrl_ = url;
  }
  std::printf("[ORV_UpdThread] curl sftp_serverIP= %s\n", url.c_str());
}

std::string ORV_UpdThread::baseUrl() {
  std::lock_guard<std::mutex> lock(urlMutex_);
  return baseUrl_;
}

int ORV_UpdThread::update_orvID() {
  loadServerTarget();
  return 1;
}

int ORV_UpdThread::loadServerTarget(std::string* address) {
  std::string stored;
  const int id = readServerTarget(&stored);
  if (datas() && baseUrl() != "sftp://" + stored) setSFTP_ip(stored);
  if (address) *address = stored;
  return id;
}

int ORV_UpdThread::readServerTarget(std::string* address) {
  orvDatas* store = datas();
  if (!store) {
    *address = Curl_Wrapper::addressOfUrl(baseUrl());
    return serverId_;
  }
  serverId_ = store->getCFG_struct(kSrvId).intValue;
  *address = store->getSFTP_ip();
  return serverId_;
}

void ORV_UpdThread::nap(int ms) {
  std::unique_lock<std::mutex> lock(wakeMutex_);
  wakeCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return wakeRequested_; });
  wakeRequested_ = false;
}

void ORV_UpdThread::wake() {
  {
    std::lock_guard<std::mutex> lock(wakeMutex_);
    wakeRequested_ = true;
  }
  wakeCv_.notify_all();
}

// --- Upload queue ---

int ORV_UpdThread::add_toSendFilesToServerList(int code) {
  orvDatas* store = datas();
  if (!store || store->getMES_struct(kMesNetworkLink).intValue < 1) return 0;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    pushDistinct(queue_, code);
  }
  wake();
  return 1;
}

int ORV_UpdThread::check_sendFilesToServerList() {
  int code;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (queue_.empty()) return -1;
    code = queue_.back();
    queue_.pop_back();
  }
  SendResult result = SendResult::Failed;
  try {
    result = sendFileGroup(code);
  } catch (...) {
    // A request whose try threw is kept as one that failed; the loop journals the fault.
    keepForRetry(code);
    throw;
  }
  if (result == SendResult::NoServer || result == SendResult::Failed)
    keepForRetry(code);
  else if (result == SendResult::Sent)
    retryDelayMs_ = kFirstRetryMs;
  return code;
}

void ORV_UpdThread::keepForRetry(int code) {
  // Tried and failed: back on top, and the loop waits before it tries again. The link state
  // only gates new requests and the attempts: a request already taken is kept through a
  // cable pulled meanwhile (a connection test that wrote the link down).
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    pushDistinct(queue_, code);
  }
  retryAtMs_ = orv::monotonicMs() + orv::waitLengthMs(retryDelayMs_);
  retryDelayMs_ = std::min(retryDelayMs_.load() * 2, kLongestRetryMs);
}

std::vector<int> ORV_UpdThread::queuedRequests() {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return std::vector<int>(queue_.begin(), queue_.end());
}

bool ORV_UpdThread::keepQueue() {
  std::lock_guard<std::mutex> keptLock(keptMutex_);
  std::string text;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    text = queueText(queue_);
  }
  // A request taken and put back (a failed upload) leaves the file as it is.
  if (text == keptText_) return true;
  if (!orvFileReplace(kQueuePath, text)) {
    if (!queueKeepFailed_)
      std::printf("[ORV_UpdThread] ERREUR ecriture %s: les demandes d'envoi ne survivraient "
                  "pas a un redemarrage\n",
                  kQueuePath);
    queueKeepFailed_ = true;
    return false;
  }
  queueKeepFailed_ = false;
  keptText_ = text;
  return true;
}

bool ORV_UpdThread::keepRequestForNextRun(int code) {
  std::list<int> queue = readKeptQueue();
  pushDistinct(queue, code);
  if (orvFileReplace(kQueuePath, queueText(queue))) return true;
  std::printf("[ORV_UpdThread] ERREUR ecriture %s\n", kQueuePath);
  return false;
}

// --- Loop and periodic check ---

int ORV_UpdThread::run() {
  std::printf("[ORV_UpdThread] Launch Auto-Update...\n");
  set_ThreadRunning(1);
  // A restart the last run asked and that did not come is asked again before anything else.
  checkTurns_.run([this] { askRestartNotDone(); });
  while (!stopRequested_ && get_ThreadRunning()) {
    bool sentOne = false;
    // The queued requests and the periodic check each keep their own episode of faults: a
    // check that throws at every check is journalled once, whatever the requests do between.
    bool sound = requestTurns_.run([this, &sentOne] { return requestTurn(&sentOne); });
    if (sound && !get_sleepThreadState()) {
      time_t now = orv::wallClockNow();
      // The clock was set back (time setting): the check due in the old time is due now.
      if (nextCheckTime_ > now + std::max(checkPeriod_.load(), kLongestFirstDelay))
        nextCheckTime_ = now;
      if (now >= nextCheckTime_) sound = checkTurns_.run([this, now] { periodicCheck(now); });
    }
    // A turn that threw rests longer: a fault at every turn must not storm the server.
    // Otherwise straight on to the next queued request after a success, else rest.
    if (!sound)
      nap(static_cast<int>(orv::waitLengthMs(kFaultRestMs)));
    else if (!sentOne)
      nap(kIdleNapMs);
  }
  keepQueue();
  return 0;
}

bool ORV_UpdThread::requestTurn(bool* sentOne) {
  keepQueue();
  if (get_sleepThreadState() || linkState_ <= 0 || orv::monotonicMs() < retryAtMs_) return false;
  const int code = check_sendFilesToServerList();
  *sentOne = code >= 0 && orv::monotonicMs() >= retryAtMs_;
  return code >= 0;
}

ServerCheckPlan ORV_UpdThread::planServerCheck(int hour, int minute, int srvHour, int srvMin,
                                               bool dailyDone) {
  ServerCheckPlan plan{false, false, dailyDone, true};
  int s = hour * 3600 + minute * 60;
  if (s > kQuietFrom) {
    plan.quiet = true;
    plan.receivePass = false;
    return plan;
  }
  int w = srvHour * 3600 + srvMin * 60;
  if (s < w || s > w + 3600) plan.dailyDone = false;
  if (s >= w && s <= w + 3600 && !plan.dailyDone) {
    plan.dailyUpload = true;
    plan.dailyDone = true;
  }
  return plan;
}

void ORV_UpdThread::periodicCheck(time_t now) {
  orvDatas* store = datas();
  if (!store) {
    nextCheckTime_ = now + 60;
    return;
  }
  // A period below one second would turn the check into a connection storm.
  int period = std::max(1, store->getCFG_struct(kTimerPeriod).intValue);
  checkPeriod_ = period;
  struct tm local {};
  localtime_r(&now, &local);
  nextCheckTime_ = now + period;
  std::printf("[ORV_UpdThread] time: %02d:%02d next check in %d minuts\n", local.tm_hour,
              local.tm_min, period / 60);

  serverId_ = store->getCFG_struct(kSrvId).intValue;
  if (checkLink(*store) < 1) return;
  int srvHour = store->getCFG_struct(kSrvHour).intValue;
  int srvMin = store->getCFG_struct(kSrvMin).intValue;

  network_conf_t net{};
  store->get_ORVnetworkConfig(net);
  if (net.dhcp == 1) checkDhcpLease();

  // The configured server, or a fall-back for the time until the next check.
  const bool reached = !checkServer(*store, store->getSFTP_ip()).empty();
  std::printf("ORV_UpdThread::Réseau INTERNET: %s\n", reached ? "OUI" : "NON");
  if (!reached || serverId_ == 0) return;

  ServerCheckPlan plan =
      planServerCheck(local.tm_hour, local.tm_min, srvHour, srvMin, dailyUploadDone_);
  dailyUploadDone_ = plan.dailyDone;
  if (plan.quiet) {
    std::printf("\nORV_UpdThread::Fenetre d arret com net\n");
    return;
  }
  if (plan.dailyUpload) {
    std::printf("ORV_UpdThread::Daily Server Download: orv.msr, config.conf, config.xml, "
                "journal.log, moy.msr files\n");
    OnSendFilesToServer(0);
  }
  receive_SFTP_files();
}

int ORV_UpdThread::checkLink(orvDatas& store) {
  linkState_ = store.getMES_struct(kMesNetworkLink).intValue;
  if (linkState_ < 1) {
    int link = probeLink();
    linkState_ = link;
    store.setMES_struct(kMesNetworkLink, &link);
  }
  return linkState_;
}

std::string ORV_UpdThread::checkServer(orvDatas& store, const std::string& configured) {
  const std::string address = reachServer(configured);
  setSFTP_ip(address.empty() ? configured : address);
  const int reachable = address.empty() ? 0 : 1;
  const bool back = reachable == 1 && serverReachable_ == 0;
  serverReachable_ = reachable;
  store.setMES_struct(kMesServerReachable, &reachable);
  if (back) {
    // The server is back: a request that failed meanwhile need not wait any longer.
    retryAtMs_ = 0;
    retryDelayMs_ = kFirstRetryMs;
  }
  return address;
}

// Link state of the configured interface when the stored one says down.
int ORV_UpdThread::probeLink() {
  ORV_sysNet* net = core_ ? core_->ORV_sysNet_Ptr() : nullptr;
  network_conf_t conf{};
  datas()->get_ORVnetworkConfig(conf);
  std::string iface = conf.iface;
  if (!net) return linkState_;
  if (iface == "eth0") return net->isETH0_Cable_Plugged();
  if (iface == "ra0") return net->isWifiRA0_Started();
  return linkState_;
}

// Renews a lost DHCP address and records a new one in the configuration and the journal.
void ORV_UpdThread::checkDhcpLease() {
  ORV_sysNet* net = core_ ? core_->ORV_sysNet_Ptr() : nullptr;
  if (!net) return;
  orvDatas* store = datas();
  network_conf_t conf{};
  store->get_ORVnetworkConfig(conf);
  std::string iface = conf.iface;
  std::string configured = conf.ip;
  std::string ip = net->if_getKernel_IfaceInfo(iface, 0);
  if (ip == configured && ip != "0.0.0.0") {
    std::printf("ORV_UpdThread::Réseau DHCP:: CONFIG Réseau/Kernel OK.\n");
    return;
  }
  if (ip == "0.0.0.0") net->startDHCP_leaseRequest(iface);
  ip = net->if_getKernel_IfaceInfo(iface, 0);
  if (ip == "0.0.0.0" || ip.empty() || ip == configured) return;
  std::string mask = net->if_getKernel_IfaceInfo(iface, 1);
  std::string gw = net->if_getKernel_IfaceInfo(iface, 2);
  store->setCFG_struct(CFG_IP, ip.c_str());
  store->setCFG_struct(CFG_MASK, mask.c_str());
  store->setCFG_struct(CFG_GW, gw.c_str());
  std::printf("ORV_UpdThread::Réseau DHCP:: Reconfiguration Nouvelle IP OK.\n");
  if (ORV_fileManip* files = core_->ORV_fileManip_Ptr())
    files->write_logfile(kEventNewDhcpAddress, "Nouvelle IP DHCP = ", ip.c_str(), "");
}

bool ORV_UpdThread::serverPortAnswers(const std::string& address) {
  ORV_sysNet* net = core_ ? core_->ORV_sysNet_Ptr() : nullptr;
  return net && net->checkInternet_Status(address.c_str(), "22") == 1;
}

bool ORV_UpdThread::serverKeyAccepted(const std::string& address, bool contact) {
  // A libcurl that could not check the last key is asked again, at no cost to the server:
  // without the options nothing is sent.
  if (!contact && !hostKeys_.refusing(address) && hostKeys_.checking()) return true;
  sftp_.TestConnection("sftp://" + address, kAccount, kPassword);
  return !hostKeys_.refusing(address) && hostKeys_.checking();
}

ORV_UpdThread::ServerLogin ORV_UpdThread::testServerLogin(const std::string& address) {
  Curl_Wrapper::Failure failure = Curl_Wrapper::Failure::Transfer;
  if (sftp_.TestConnection("sftp://" + address, kAccount, kPassword, &failure)) {
    serverServed(address);
    return ServerLogin::LoggedIn;
  }
  // Silent now, whatever an earlier contact found.
  if (failure == Curl_Wrapper::Failure::NoAnswer) return ServerLogin::NoAnswer;
  // Then the key: a server refused for it, or whose key could not be checked, was never
  // given the password, whatever else failed.
  if (failure == Curl_Wrapper::Failure::KeyRefused || hostKeys_.refusing(address) ||
      !hostKeys_.checking())
    return ServerLogin::KeyRefused;
  if (failure != Curl_Wrapper::Failure::LoginRefused) return ServerLogin::Failed;
  accountRefused(address);
  return ServerLogin::AccountRefused;
}

void ORV_UpdThread::accountRefused(const std::string& address) {
  {
    std::lock_guard<std::mutex> lock(accountMutex_);
    if (!accountRefusedAt_.insert(address).second) return;
  }
  std::printf("ORV_UpdThread::serveur %s: compte %s refuse\n", address.c_str(), kAccount);
  std::fflush(stdout);
  writeJournal(kJournalLogError, ("SERVEUR " + address).c_str(),
               (std::string("account ") + kAccount).c_str(), "LOGIN REFUSED");
}

void ORV_UpdThread::serverServed(const std::string& address) {
  std::lock_guard<std::mutex> lock(accountMutex_);
  accountRefusedAt_.erase(address);
  for (auto it = notReachedSaid_.begin(); it != notReachedSaid_.end();)
    it = it->first == address ? notReachedSaid_.erase(it) : std::next(it);
}

void ORV_UpdThread::journalNotReached(const std::string& address, const std::string& what) {
  {
    std::lock_guard<std::mutex> lock(accountMutex_);
    if (!notReachedSaid_.insert({address, what}).second) return;
  }
  std::printf("ORV_UpdThread::serveur %s non atteint: %s\n", address.c_str(), what.c_str());
  writeJournal(kJournalLogError, ("SERVEUR " + address).c_str(), what.c_str(), "NOT REACHED");
}

bool ORV_UpdThread::serverAnswers(const std::string& address) {
  return serverPortAnswers(address) && serverKeyAccepted(address);
}

std::string ORV_UpdThread::answeringFallback(
    const std::string& configured, const std::vector<std::string>& fallbacks,
    ServerHostKeys& keys, const std::function<bool(const std::string&)>& answers, bool quietly) {
  for (const std::string& fallback : fallbacks) {
    if (fallback == configured || !answers(fallback)) continue;
    if (keys.mayUseFallback(fallback, quietly)) return fallback;
  }
  return "";
}

std::string ORV_UpdThread::reachServer(const std::string& configured) {
  if (serverAnswers(configured)) {
    hostKeys_.configuredServerAnswered();
    return configured;
  }
  const std::vector<std::string> fallbacks(std::begin(ORV_FALLBACK_SFTP_SERVERS),
                                           std::end(ORV_FALLBACK_SFTP_SERVERS));
  const std::string fallback = answeringFallback(
      configured, fallbacks, hostKeys_,
      [this](const std::string& address) { return serverAnswers(address); }, false);
  if (!fallback.empty())
    std::printf("ORV_UpdThread::serveur %s muet: serveur de secours %s\n", configured.c_str(),
                fallback.c_str());
  return fallback;
}

void ORV_UpdThread::noteRefusedServer(const std::string& base) {
  if (!hostKeys_.refusing(Curl_Wrapper::addressOfUrl(base)) || serverReachable_ == 0) return;
  serverReachable_ = 0;
  int zero = 0;
  if (orvDatas* store = datas()) store->setMES_struct(kMesServerReachable, &zero);
}

// --- SFTP client with the thread's address and account ---

thread_local ORV_UpdThread::PassContact* ORV_UpdThread::passContact_ = nullptr;

// One operation of the client on the current base URL; 0 while no address is set.
template <typename Transfer>
int ORV_UpdThread::toServer(Transfer transfer, Curl_Wrapper::Failure* failure) {
  const std::string base = baseUrl();
  if (base.empty()) return 0;
  const std::string address = Curl_Wrapper::addressOfUrl(base);
  PassContact* pass = passContact_ && passContact_->owner == this ? passContact_ : nullptr;
  // A server that did not answer an operation of the pass is not asked again in it: each
  // operation would wait out its connection time, and the page's receive with them.
  if (pass && pass->silent == address) {
    if (failure) *failure = Curl_Wrapper::Failure::NoAnswer;
    return 0;
  }
  const int result = transfer(base);
  noteRefusedServer(base);
  if (result > 0) serverServed(address);
  if (!pass) return result;
  if (result <= 0 && failure && *failure == Curl_Wrapper::Failure::NoAnswer) pass->silent = address;
  // A folder the server says it lacks: the server answered the account all the same.
  if (result > 0 || (failure && *failure == Curl_Wrapper::Failure::NotOnServer)) {
    pass->served = true;
  } else if (!pass->failed) {
    pass->failed = true;
    pass->address = address;
    pass->failure = failure                      ? *failure
                    : hostKeys_.refusing(address) ? Curl_Wrapper::Failure::KeyRefused
                                                  : Curl_Wrapper::Failure::Transfer;
  }
  return result;
}

int ORV_UpdThread::curlListDir(const std::string& remoteDir, std::vector<std::string>& out,
                               const std::string& pattern, Curl_Wrapper::Failure* failure) {
  Curl_Wrapper::Failure why = Curl_Wrapper::Failure::Transfer;
  const int listed = toServer(
      [&](const std::string& base) {
        return sftp_.ListDir(base, kAccount, kPassword, remoteDir, out, pattern, &why);
      },
      &why);
  if (failure) *failure = why;
  return listed;
}

int ORV_UpdThread::curlDownload(const std::string& remotePath, const std::string& localPath,
                                bool deleteAfter, Curl_Wrapper::Failure* failure) {
  Curl_Wrapper::Failure why = Curl_Wrapper::Failure::Transfer;
  const int downloaded = toServer(
      [&](const std::string& base) {
        return sftp_.Download(base, kAccount, kPassword, remotePath, localPath, deleteAfter, &why);
      },
      &why);
  if (failure) *failure = why;
  return downloaded;
}

int ORV_UpdThread::curlDownloadList(SftpDownloadMap& files, SftpDownloadMap* arrived) {
  if (arrived) arrived->clear();
  return toServer([&](const std::string& base) {
    SftpDownloadMap copy = files;
    const int result = sftp_.Download(base, kAccount, kPassword, copy);
    if (arrived) *arrived = copy;
    return result;
  });
}

bool ORV_UpdThread::curlDeleteFile(const std::string& remotePath) {
  return toServer([&](const std::string& base) {
    return sftp_.DeleteFile(base, remotePath, kAccount, kPassword) ? 1 : 0;
  }) == 1;
}

int ORV_UpdThread::curlDeleteFiles(const std::vector<std::string>& remotePaths,
                                   const std::function<void(size_t index, bool removed)>& removed) {
  return toServer([&](const std::string& base) {
    return sftp_.DeleteFiles(base, remotePaths, kAccount, kPassword, removed);
  });
}

int ORV_UpdThread::cQuoteCommand(const std::string& remotePath, const std::string& localPath,
                                 std::vector<std::string>& preCommands,
                                 std::vector<std::string>& postCommands) {
  return toServer([&](const std::string& base) {
    return sftp_.QuoteCommand(base, remotePath, localPath, kAccount, kPassword, preCommands,
                              postCommands);
  });
}

int ORV_UpdThread::curlUpload(SftpUploadMap& files) {
  return toServer([&](const std::string& base) {
    return sftp_.Upload(base, kAccount, kPassword, files);
  });
}
