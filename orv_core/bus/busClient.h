// What the module clients (V2 and V1 measurement cards, HPF, ENERGIE) share: their
// 2-second locks, the framed exchange on the link, and the way to the configuration store.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CComRS485.h"
#include "busFrame.h"
#include "modules_config.h"

class orvDatas;

// A client mutex taken with a 2-second deadline; an operation that does not get it skips
// its work.
class ModuleLock {
public:
  int lock();  // 1 locked, 0 timed out
  void unlock() { mutex_.unlock(); }

  // The lock for the time of a scope, taken as lock() takes it and given back by the
  // destructor whatever throws inside; false when it timed out.
  class Held {
  public:
    explicit Held(ModuleLock& lock) : lock_(lock.lock() ? &lock : nullptr) {}
    ~Held() {
      if (lock_) lock_->unlock();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    explicit operator bool() const { return lock_ != nullptr; }

  private:
    ModuleLock* lock_;
  };

private:
  std::timed_mutex mutex_;
};

// Copies a record under a client lock; nothing for a null pointer or a timed-out lock.
// True when the record was copied.
template <typename T>
bool copyUnderLock(ModuleLock& lock, T* to, const T* from) {
  if (to == nullptr || from == nullptr) return false;
  const ModuleLock::Held held(lock);
  if (!held) return false;
  *to = *from;
  return true;
}

// Reads a value under a client lock: what `read` returns, or `fallback` when the lock
// timed out.
template <typename T, typename Read>
T readUnderLock(ModuleLock& lock, T fallback, Read read) {
  const ModuleLock::Held held(lock);
  if (!held) return fallback;
  return read();
}

// Writes a client's record to the store from a copy taken under the client's lock, so that
// no client lock is held across a config.conf write and its sync (seconds on a slow flash),
// while the screens read the connect states under it. `inTurn` keeps the writes of one
// record one at a time, each with the copy it took last: the file ends with the newest.
// What `write` returns, 0 when the lock timed out.
template <typename T, typename Write>
int writeCopyToStore(std::mutex& inTurn, ModuleLock& lock, const T& record, Write write) {
  std::lock_guard<std::mutex> turn(inTurn);
  T copy;
  if (!copyUnderLock(lock, &copy, &record)) return 0;
  return write(copy);
}

// The work that other threads queue for one module (a configuration push, a reboot, a
// reset, ...), held until the exchange that sends it is acknowledged: nothing queued is
// dropped by what is queued after it, by a reply to another exchange, or by a loss of the
// module (what is still queued goes out once it answers again). A command is tried a
// bounded number of times: after kTries exchanges without its acknowledgement it leaves the
// queue. A reboot, reset or energy reset goes out once without its answer at most (see
// QueuedExchange). A push is never dropped (it stays the newest record to send), but after
// a try without its acknowledgement it lets the first command queued go before it. The
// client guards it with its configuration lock. A queue given its module's section keeps a
// pending push across a restart through the section's mark (keepPushMark, queueMarkedPush).
class ModuleWorkQueue {
public:
  // Exchanges of one command without its acknowledgement before it is dropped.
  static constexpr int kTries = 3;

  // Set once, by the client's constructor; read without the lock afterwards.
  void keepMarkIn(std::string section) { markSection_ = std::move(section); }
  const std::string& markSection() const { return markSection_; }
  // A push queued and not acknowledged yet, or announced: its settings are on their way
  // into config.conf.
  bool pushPending() const { return pushSent_ < pushQueued_ || announced_ > 0; }

  // Configuration pushes are numbered 1, 2, ...: the module holds every push up to the
  // number that the last acknowledged configuration write carried (a write carries the
  // number queued when its record was copied, the record holding every push until then).
  uint32_t queuePush() { return ++pushQueued_; }
  uint32_t pushQueued() const { return pushQueued_; }
  uint32_t pushSent() const { return pushSent_; }
  void pushAcknowledged(uint32_t carried) {
    if (carried > pushSent_) pushSent_ = carried;
  }
  // A push announced before the store writes its settings, so that the section's mark is on
  // the flash first and stays there until the push is queued (an acknowledgement of an
  // earlier push meanwhile does not clear it). Each announcement ends once: when a push is
  // queued (holdAndQueuePush) or its write failed.
  void announcePush() { ++announced_; }
  void endAnnouncement() {
    if (announced_ > 0) --announced_;
  }
  // The push that a mark of the last stop queued again (0 none), and once it has reached
  // the module: true once, when the acknowledged pushes take it in.
  void markedPushQueued(uint32_t number) { markedPush_ = number; }
  bool markedPushReached() {
    if (markedPush_ == 0 || pushSent_ < markedPush_) return false;
    markedPush_ = 0;
    return true;
  }
  // Other commands, each queued once, go out in the order queued, after a pending push.
  void queue(int command);
  // Takes `command` as a client's setter does: `pushCommand` as a push, a command that
  // other threads queue (`othersCommand`) into the queue. False for any other: it is the
  // cycle's own.
  bool take(int command, int pushCommand, bool othersCommand);
  bool queued(int command) const;
  void done(int command);
  // The command of the next exchange with a connected module: `pushCommand` while a push
  // is pending (unless its last try went unacknowledged and a command waits), else the
  // first command queued, else -1.
  int next(int pushCommand) const;
  // After the exchange of `command`, which next() gave: when the exchange left it pending
  // (no acknowledgement), that try counts. True when it was the command's last try and the
  // command left the queue.
  bool tried(int command, int pushCommand);

private:
  struct Queued {
    int command;
    int tries;  // exchanges without its acknowledgement
  };
  uint32_t pushQueued_ = 0;
  uint32_t pushSent_ = 0;
  uint32_t announced_ = 0;   // pushes announced, not queued yet
  uint32_t markedPush_ = 0;  // the push a mark of the last stop queued, until it reached the module
  bool pushYields_ = false;  // the last push try went unacknowledged
  std::vector<Queued> commands_;
  std::string markSection_;  // "" keeps no mark
};

// Brings the mark of the queue's section in line with whether a push is pending: called
// after a push was queued, announced or acknowledged, without the client's lock, which it
// takes for the read (the mark file, like config.conf, is never written under it). A push
// that a mark of the last stop carried and that reached the module is journalled (event
// 200). False when the file could not be written (journalled when a mark was lost).
bool keepPushMark(ModuleLock& lock, ModuleWorkQueue& work);

// A push announced for the store's write of the section (see ModuleWorkQueue::announcePush),
// its mark written first: false when the mark could not be written (or the lock did not
// come), the announcement then withdrawn. `withdrawAnnouncedPush` ends one whose write did
// not go in; the mark follows what is left pending.
bool announcePush(ModuleLock& lock, ModuleWorkQueue* work);
void withdrawAnnouncedPush(ModuleLock& lock, ModuleWorkQueue* work);

// At a module's start-up, once it answered: a push that its section's mark says was pending
// when the controller stopped is queued again, the client holding the section as read from
// config.conf, and goes out with the queued work. True when the section is marked (the
// exchange of configurations at identification is then left out: the controller's settings
// are the ones to give).
bool queueMarkedPush(ModuleLock& lock, ModuleWorkQueue* work);

// The journal line and console trace of a queued command that `module` ("HPF", "MESURE V2",
// "ENERGIE 1") never acknowledged and that was dropped.
void reportDroppedCommand(const char* module, int command);
// The console trace of a queued command that `module` took though its answer was lost.
void reportTakenWithoutAnswer(const char* module, int command);
// The journal line (event 201, "commande ... envoyee sans acquittement") and console trace
// of a reboot, reset or energy reset that went out to `module` once, without its answer,
// and that nothing showed taken or not: it is not sent again.
void reportUnconfirmedCommand(const char* module, int command);

// The link's tries of one exchange. A reboot or reset goes out with one: a retry would send
// it again to a module that took it and is restarting.
constexpr unsigned short kLinkTries = 3;

// What the exchange of a queued command (from ModuleWorkQueue::next) came to.
//
// A reboot, reset or energy reset goes out `once`, with one try of the link: a retry would
// send it again to a module that took it and only lost its answer. It counts as done only
// on evidence: its acknowledgement (the module's restart answer) or, for an energy reset,
// the module's energy counters all lower at its next measurement. The modules report no
// uptime and identify alike before and after a restart, so a reboot or reset whose answer
// was lost is told by nothing: silent right after (restarting, or gone) or answering at
// once (a module that restarts fast), it is neither counted done nor sent again, and the
// journal says it went out without acknowledgement. A reply that is no acknowledgement,
// and counters that counted on, show it not taken: that try counts, and the command goes
// out again up to ModuleWorkQueue::kTries.
struct QueuedExchange {
  // What the module showed of a command that went out without its answer.
  enum class Effect : uint8_t {
    Unknown,   // nothing tells
    Taken,     // its energy counters all lower after an energy reset
    NotTaken,  // its energy counters counted on
  };
  int command;
  bool restart;       // a reboot or reset: the module goes down once it takes it
  bool answered;      // a whole valid reply came
  bool acknowledged;  // the reply was the command's acknowledgement
  Effect effect = Effect::Unknown;
  bool once = false;          // a reboot, reset or energy reset
  bool sent = true;           // its request left (not when the link started no exchange)
  bool silentAfter = false;   // a restart's module silent to an identification right after
  // A reboot or reset that the module acknowledged leaves it lost until it identifies
  // again; so does one it did not answer when it is silent right after.
  bool goesDown() const {
    return restart && (acknowledged || (sent && !answered && silentAfter));
  }
  // Out once without its answer, and nothing told whether the module took it.
  bool unconfirmed() const { return once && sent && !answered && effect == Effect::Unknown; }
};

// Ends a queued command's exchange: its try counts under the client's configuration lock,
// where `goDown` (the client's loss) runs when the module goes down; a command the module
// took without its answer leaves the queue as done (console trace), one unconfirmed leaves
// it with its journal line, and one dropped after its last try is reported for `module`.
// A command sent `once` whose request never left stays queued as it was. True when the
// module went down.
template <typename GoDown>
bool settleQueuedExchange(ModuleLock& lock, ModuleWorkQueue* work, int pushCommand,
                          const QueuedExchange& done, const char* module, GoDown goDown) {
  if (done.once && !done.sent) return false;
  bool dropped = false;
  const bool taken = done.effect == QueuedExchange::Effect::Taken;
  const bool unconfirmed = done.unconfirmed();
  if (const ModuleLock::Held held{lock}) {
    if (taken || unconfirmed) work->done(done.command);
    dropped = work->tried(done.command, pushCommand);
    if (done.goesDown()) goDown();
  }
  if (taken) reportTakenWithoutAnswer(module, done.command);
  if (unconfirmed) reportUnconfirmedCommand(module, done.command);
  if (dropped) reportDroppedCommand(module, done.command);
  return done.goesDown();
}

// A client's configuration push: `cfg` becomes the record the client holds and its push is
// queued, in one step under the client's lock, so that the record a later write copies
// holds every push its number counts; the push ends an announcement of it. The push's
// number, 0 when the lock timed out.
template <typename T>
uint32_t holdAndQueuePush(ModuleLock& lock, T* held, const T& cfg, ModuleWorkQueue* work) {
  uint32_t number;
  {
    const ModuleLock::Held taken(lock);
    if (!taken) return 0;
    *held = cfg;
    number = work->queuePush();
    work->endAnnouncement();
  }
  keepPushMark(lock, *work);
  return number;
}

// One framed exchange: the request (address, code, payload; an empty payload sends the
// code itself) goes out with `tries` tries at `speed`, and `replyLength` bytes are awaited
// into `reply`. Returns the link's count: `replyLength` exactly when a whole reply came.
int exchangeFrame(CComRS485* link, unsigned speed, const BusFrame& request, int replyLength,
                  std::vector<unsigned char>* reply, unsigned short tries = kLinkTries);
// Whether an exchange that gave `count` (the link's) polled the module: its request went
// out, or could not (a port that cannot be opened): not one the link refused because the
// pass was asked to leave the bus.
bool exchangePolled(const CComRS485* link, int count);

// Checks a reply's framing (length field, CRC, and the address byte when `address` >= 0)
// and hands back its code and payload. 0 valid, -1 rejected.
int acceptReply(const unsigned char* reply, int length, int address, BusFrame* out);

// A module section that config.conf holds in part (a key of the module's table missing or
// empty) never gives the module a default over its own setting: at its identification the
// client reads the module's configuration record and the missing keys take the module's
// values, which are then stored (the other keys keep the form the file holds them in: a
// rewrite in the typed form would round a value written by hand), before any push or
// handshake. These are its steps.
//
// Reads a module's configuration record with `command` at `speed`, its reply `replyCode`
// carrying exactly `size` bytes, without the client taking it over: true when it came.
bool fetchModuleRecord(CComRS485* link, unsigned speed, int address, unsigned char command,
                       unsigned char replyCode, void* record, size_t size);
// The fields of keys `ids` of `table` whose offset lies in [from, to) take their value in
// `module`, the record as the module holds it (of the same type as `record`): each one the
// server could set the key to as well (a value the screens offer, a bus speed the port
// opens); any other keeps the value `record` holds (its default). A bus speed the port
// cannot open is said on the console under `section`, as for a record read back.
void takeModuleFields(const std::string& section, const ModuleKeyTable& table,
                      const std::vector<int>& ids, void* record, const void* module, size_t from,
                      size_t to);
// The console line of a section filled in from its module; and of one whose module's record
// did not come: nothing is sent to the module nor taken from it then, and when a mark
// promised it settings the journal says that they wait for its next identification.
void reportPartialSectionFilled(const std::string& section, size_t keys);
void reportPartialSectionUnread(const std::string& section);

// What the identification found of a module's section in config.conf.
enum class SectionFound {
  NotRead,       // the store's key lock timed out: the client keeps its record
  None,          // no key of the module: the defaults, as for a module new to the controller
  Whole,         // every key: `cfg` holds the section
  Filled,        // some keys: `cfg` holds them and the module's values for the others, whose
                 // keys are to be stored (only they: the others keep the form the file has)
  ModuleUnread,  // some keys, the module's record did not come: `cfg` has defaults for the others
};
// The section into `cfg` (the client's record as the base): `read(cfg, missing)` is the
// store's read listing the keys the section lacks, `fetch(module)` reads the module's own
// record into `module` (false when it did not come), and `keepSound(taken, held)` puts the
// held setting in place of one of `taken` that is no number or beyond what it can be (the
// client's rule for a record read back); the fields of the module's record lie in
// [from, to) of `cfg`. `missing` receives the keys the section lacks.
template <typename Record, typename Read, typename Fetch, typename KeepSound>
SectionFound takeSectionFound(const std::string& section, const ModuleKeyTable& table, Record* cfg,
                              Read read, Fetch fetch, KeepSound keepSound, size_t from, size_t to,
                              std::vector<int>& missing) {
  if (!read(cfg, &missing)) return SectionFound::NotRead;
  if (missing.size() == table.count) return SectionFound::None;
  if (missing.empty()) return SectionFound::Whole;
  Record module = *cfg;
  if (!fetch(&module)) {
    reportPartialSectionUnread(section);
    return SectionFound::ModuleUnread;
  }
  // Only the keys the section lacks change: what config.conf holds is not judged again.
  Record taken = *cfg;
  takeModuleFields(section, table, missing, &taken, &module, from, to);
  keepSound(&taken, *cfg);
  *cfg = taken;
  reportPartialSectionFilled(section, missing.size());
  return SectionFound::Filled;
}

// The configuration store of the object registry; nullptr before the core registered it.
orvDatas* moduleStore();
// A single-key write of a module client: rewrites the file when the text changed.
void writeModuleKey(const std::string& key, const std::string& text, const std::string& section);

// Seconds since the epoch on the program's wall clock: the time base of the watchdogs.
long long moduleClockNow();
// Whether data stored at `when` (seconds since the epoch, 0 never) is at most `seconds` old
// (a watchdog's length: orv::waitLengthSeconds).
bool renewedWithin(uint32_t when, int seconds);

// Whether the live pages take a module's values as current: while a values reply renewed
// them at one of the module's last kPolls polls. A poll is the module's turn in a bus round
// (one a processing pass) in which a request went out to it. Counted in polls, the bound
// follows the bus as it runs, one module or five with some of them silent, where seconds
// would be tuned to one plant; the module-lost watchdog is another clock, the alarm's.
// Written by the bus exchanges, read by the screens without a lock.
class PollFreshness {
public:
  // Each poll already has three tries of the link: a line that loses one round now and then
  // does not blink the values, three rounds without a reply are a module gone.
  static constexpr int kPolls = 3;

  // A values reply of the module was stored at `when` (s since the epoch).
  void renewed(uint32_t when) {
    renewedAt_.store(when);
    renewals_.fetch_add(1);
    missed_.store(0);
  }
  // A poll of the module was tried: its request went out, or the port would not take it
  // (exchangePolled).
  void requestLeft() { requests_.fetch_add(1); }
  // The module is lost or left the bus: what it sent last is not current, whatever came
  // before (an identification alone brings no values).
  void forget() { missed_.store(kPolls); }
  bool current() const { return missed_.load() < kPolls; }
  // Also within the module's watchdog time: values the bus did not ask for that long (the
  // passes held) are no more current than a lost module's.
  bool current(int watchdogSeconds) const {
    return current() && renewedWithin(renewedAt_.load(), watchdogSeconds);
  }

  // One poll, for the time of a scope: one in which a request left and no values reply came
  // is one more poll missed.
  class Poll {
  public:
    explicit Poll(PollFreshness& freshness)
        : freshness_(freshness), renewals_(freshness.renewals_.load()),
          requests_(freshness.requests_.load()) {}
    ~Poll() {
      if (freshness_.requests_.load() != requests_ && freshness_.renewals_.load() == renewals_)
        freshness_.missedOne();
    }
    Poll(const Poll&) = delete;
    Poll& operator=(const Poll&) = delete;

  private:
    PollFreshness& freshness_;
    const uint64_t renewals_;
    const uint64_t requests_;
  };

private:
  void missedOne() {
    int missed = missed_.load();
    while (missed < kPolls && !missed_.compare_exchange_weak(missed, missed + 1)) {
    }
  }

  std::atomic<int> missed_{kPolls};  // polls in a row without a values reply, up to kPolls
  std::atomic<uint32_t> renewedAt_{0};
  std::atomic<uint64_t> renewals_{0};
  std::atomic<uint64_t> requests_{0};
};

// Invalid readings in a row of one sensor that a measurement card's client tolerates before
// the sensor's fault flag rises, for both card generations.
constexpr int kCardInvalidReadingsTolerated = 65;
// One reading of a sensor counted against `tolerated` invalid readings in a row: a valid
// reading clears the fault flag and the count; the invalid one past the tolerance raises
// the flag and stops the count (-1), the fault standing until the next valid reading.
void countSensorReading(bool valid, int tolerated, int32_t* counter, uint8_t* fault);

// Console trace of the clients: one line, flushed (the processing thread and the screens
// print between each other).
void moduleTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
