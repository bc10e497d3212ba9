/*
 * Shared helpers of the module clients: a timed lock, a work queue that holds each client's
 * pending commands with their try counts beside a counter of configuration pushes, the announcing
 * and withdrawing of pushes around their persisted marks, frame exchanges and record fetches over
 * the RS-485 link, bounded copying of module fields into a record, and sensor fault counting. The
 * push helpers take the client's lock only for the queue's own state, then release it before
 * keepPushMark, whose callback takes the same lock again.
 */
#include "busClient.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "modulePushMarks.h"
#include "moduleValueBounds.h"
#include "orvDatas.h"
#include "orvJournal.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"

// Whole in every sandbox (not through orv::waitLengthMs): a holder writing to a loaded
// machine's disk can keep a lock for a good part of a second, and a shortened timeout would
// turn that into a failed read or save.
int ModuleLock::lock() { return mutex_.try_lock_for(std::chrono::seconds(2)) ? 1 : 0; }

// A command already queued is not queued twice; a new one starts with no tries.
void ModuleWorkQueue::queue(int command) {
  if (!queued(command)) commands_.push_back({command, 0});
}

// The push command goes through the push counter and any other command is queued only when
// othersCommand is set; false tells the caller the command was not taken.
bool ModuleWorkQueue::take(int command, int pushCommand, bool othersCommand) {
  if (command == pushCommand)
    queuePush();
  else if (othersCommand)
    queue(command);
  else
    return false;
  return true;
}

bool ModuleWorkQueue::queued(int command) const {
  return std::any_of(commands_.begin(), commands_.end(),
                     [command](const Queued& q) { return q.command == command; });
}

void ModuleWorkQueue::done(int command) {
  commands_.erase(std::remove_if(commands_.begin(), commands_.end(),
                                 [command](const Queued& q) { return q.command == command; }),
                  commands_.end());
}

int ModuleWorkQueue::next(int pushCommand) const {
  // Pushes queued beyond those sent come first, unless the last try was a push and other commands
  // wait. With one push outstanding and 'l' queued, the order is push, 'l', push, so a push the
  // module keeps failing cannot starve the queue. -1 means nothing to do.
  if (pushSent_ < pushQueued_ && !(pushYields_ && !commands_.empty())) return pushCommand;
  return commands_.empty() ? -1 : commands_.front().command;
}

bool ModuleWorkQueue::tried(int command, int pushCommand) {
  // A push try is never dropped here; it only sets whether the next pick yields to the queue while
  // the push is still outstanding.
  if (command == pushCommand) {
    pushYields_ = pushSent_ < pushQueued_;
    return false;
  }
  pushYields_ = false;
  auto it = std::find_if(commands_.begin(), commands_.end(),
                         [command](const Queued& q) { return q.command == command; });
  // An unknown command returns false. The kTries-th try of a known one erases it and returns true,
  // for the caller to report it as dropped.
  if (it == commands_.end() || ++it->tries < kTries) return false;
  commands_.erase(it);
  return true;
}

namespace {
// "commande 'l' <outcome>", or "commande 16 <outcome>" for a code that is no character.
std::string commandText(int command, const char* outcome) {
  char what[64];
  // Printable characters other than space are shown quoted: 'l' gives "commande 'l' ...", 16 gives
  // "commande 16 ...".
  if (command > ' ' && command < 0x7F)
    std::snprintf(what, sizeof what, "commande '%c' %s", command, outcome);
  else
    std::snprintf(what, sizeof what, "commande %d %s", command, outcome);
  return what;
}
}  // namespace

void reportDroppedCommand(const char* module, int command) {
  const std::string what = commandText(command, "abandonnee");
  moduleTrace("[%s] %s: %d essais sans acquittement", module, what.c_str(), ModuleWorkQueue::kTries);
  writeJournal(kJournalLogError, module, what.c_str(), "AUTO");
}

void reportTakenWithoutAnswer(const char* module, int command) {
  moduleTrace("[%s] %s", module, commandText(command, "prise, sa reponse perdue: pas renvoyee").c_str());
}

void reportUnconfirmedCommand(const char* module, int command) {
  const std::string what = commandText(command, "envoyee sans acquittement");
  moduleTrace("[%s] %s: rien ne dit si le module l'a prise, pas renvoyee", module, what.c_str());
  writeJournal(kJournalLogError, module, what.c_str(), "AUTO");
}

bool keepPushMark(ModuleLock& lock, ModuleWorkQueue& work) {
  const std::string& section = work.markSection();
  // A queue with no mark section has no mark to keep, which counts as success.
  if (section.empty()) return true;
  bool reached = false;
  // The callback reads, under the client's lock, whether a push is still pending (1 or 0) and
  // whether the marked push has reached the module; only the latter journals.
  const bool kept = keepModulePushMark(section, [&] {
    return readUnderLock(lock, -1, [&] {
      reached = work.markedPushReached();
      return work.pushPending() ? 1 : 0;
    });
  });
  if (reached) {
    const char* module = modulePushMarkModule(section);
    moduleTrace("[%s] reglages en attente au dernier arret: pris par le module", section.c_str());
    writeJournal(kJournalInfo, module ? module : section.c_str(), "reglages en attente transmis",
                 "AUTO");
  }
  return kept;
}

bool announcePush(ModuleLock& lock, ModuleWorkQueue* work) {
  // A lock that does not come changes nothing and fails. The lock is released before keepPushMark,
  // which takes it again.
  if (!lock.lock()) return false;
  work->announcePush();
  lock.unlock();
  if (keepPushMark(lock, *work)) return true;
  // A mark that could not be kept takes the announcement back, so that no push waits without its
  // mark.
  withdrawAnnouncedPush(lock, work);
  return false;
}

void withdrawAnnouncedPush(ModuleLock& lock, ModuleWorkQueue* work) {
  // Waits for the lock: an announcement left behind would keep the mark for good.
  while (!lock.lock())
    moduleTrace("[%s] retrait d'une annonce: verrou attendu", work->markSection().c_str());
  work->endAnnouncement();
  lock.unlock();
  keepPushMark(lock, *work);
}

bool queueMarkedPush(ModuleLock& lock, ModuleWorkQueue* work) {
  const std::string& section = work->markSection();
  // True whenever a mark exists, even when the lock did not come and nothing was queued.
  if (section.empty() || !modulePushMarked(section)) return false;
  // A lock that does not come leaves the mark for the next start.
  if (lock.lock()) {
    work->markedPushQueued(work->queuePush());
    lock.unlock();
    moduleTrace("[%s] reglages en attente au dernier arret: renvoyes au module", section.c_str());
  }
  return true;
}

int exchangeFrame(CComRS485* link, unsigned speed, const BusFrame& request, int replyLength,
                  std::vector<unsigned char>* reply, unsigned short tries) {
  std::vector<unsigned char> wire = encodeBusRequest(request);
  // The reply buffer is one byte longer than the frame awaited and is zeroed even when there is no
  // link (-1).
  reply->assign(replyLength + 1, 0);
  if (link == nullptr) return -1;
  return link->sendWaitForRespAuto(static_cast<int>(speed),
                                   reinterpret_cast<const char*>(wire.data()), wire.size(),
                                   reinterpret_cast<char*>(reply->data()), replyLength + 1, tries);
}

bool exchangePolled(const CComRS485* link, int count) {
  // A negative count still counts as a poll unless the link says it refused the exchange.
  return link != nullptr && (count >= 0 || !link->lastExchangeRefused());
}

int acceptReply(const unsigned char* reply, int length, int address, BusFrame* out) {
  return decodeBusReply(reply, length, length, address, out) == 0 ? 0 : -1;
}

bool fetchModuleRecord(CComRS485* link, unsigned speed, int address, unsigned char command,
                       unsigned char replyCode, void* record, size_t size) {
  // A speed of 0 means no exchange and a false result, with the record untouched.
  if (speed == 0) return false;
  // A frame adds the address, the length, the code and the CRC to the record: 6 bytes.
  const int length = static_cast<int>(size) + 6;
  std::vector<unsigned char> reply;
  BusFrame frame;
  // Example: a 20-byte record awaits a 26-byte reply. A wrong length, a frame that does not decode
  // for this address, another reply code or a payload of another size leaves the record untouched.
  if (exchangeFrame(link, speed, BusFrame{static_cast<unsigned char>(address), command, {}},
                    length, &reply) != length ||
      acceptReply(reply.data(), length, address, &frame) != 0 || frame.code != replyCode ||
      frame.payload.size() != size)
    return false;
  std::memcpy(record, frame.payload.data(), size);
  return true;
}

void takeModuleFields(const std::string& section, const ModuleKeyTable& table,
                      const std::vector<int>& ids, void* record, const void* module, size_t from,
                      size_t to) {
  for (int id : ids) {
    const ModuleKeyDef* def = table.find(id);
    // Only ids found in the table whose field offset lies in [from, to) are taken.
    if (!def || def->offset < from || def->offset >= to) continue;
    const double value = moduleField(module, *def);
    // A speed the port cannot open keeps the held one, said as for a record read back.
    if (moduleBusSpeedKey(id) && value >= 0 && value <= UINT32_MAX) {
      const auto speed = static_cast<uint32_t>(value);
      const auto held = static_cast<uint32_t>(moduleField(record, *def));
      // The speed is dropped when takeModuleBusSpeed answers with another one; the bounds check
      // below still applies to a speed it keeps.
      if (takeModuleBusSpeed(section.c_str(), speed, held) != speed) continue;
    }
    if (!moduleValueAllowed(id, value)) continue;
    setModuleField(record, *def, value);
  }
}

void reportPartialSectionFilled(const std::string& section, size_t keys) {
  moduleTrace("[%s] section incomplete dans config.conf: %zu reglage(s) pris du module",
              section.c_str(), keys);
}

void reportPartialSectionUnread(const std::string& section) {
  moduleTrace("[%s] section incomplete dans config.conf, configuration du module non lue: "
              "rien envoye au module ni pris de lui",
              section.c_str());
  if (!modulePushMarked(section)) return;
  const char* module = modulePushMarkModule(section);
  writeJournal(kJournalLogError, module ? module : section.c_str(),
               "reglages en attente differes (section incomplete, module non lu)", "AUTO");
}

orvDatas* moduleStore() { return Singleton<orv_classPtr>::ptr()->datas; }

void writeModuleKey(const std::string& key, const std::string& text, const std::string& section) {
  // A value refused by the store's check is not written, nor is anything written without a store.
  if (orvDatas::refusedModuleValue("writeModuleKey", section, key, text)) return;
  if (orvDatas* store = moduleStore()) store->writeToConfigFile(key, text, section, true);
}

long long moduleClockNow() { return static_cast<long long>(orv::wallClockNow()); }

bool renewedWithin(uint32_t when, int seconds) {
  // 0 stands for never renewed; otherwise the age is compared with the wait length
  // orv::waitLengthSeconds gives for `seconds`.
  return when != 0 && moduleClockNow() - static_cast<long long>(when) <= orv::waitLengthSeconds(seconds);
}

// Example with tolerated 2: invalid readings take the counter to 1, then 2, and the third raises
// the fault with the counter at -1, where it stays; any valid reading clears both.
void countSensorReading(bool valid, int tolerated, int32_t* counter, uint8_t* fault) {
  if (valid) {
    *fault = 0;
    *counter = 0;
  } else if (*counter == -1) {
    // fault standing: stays so until a valid reading
  } else if (*counter < tolerated) {
    ++*counter;
  } else {
    *fault = 1;
    *counter = -1;
  }
}

void moduleTrace(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  // Each trace ends its own line and is flushed at once, so it shows even if the program stops
  // right after.
  std::printf("\n");
  std::fflush(stdout);
}
