#include "HpfModul.h"

#include <unistd.h>

#include <cstddef>
#include <cstring>

#include "moduleValueBounds.h"
#include "orvDatas.h"
#include "orvPlatform.h"

namespace {

constexpr unsigned char kAddress = 5;
constexpr float kInvalid = 999.0f;

// The module's set point and variator outputs that are no number or beyond what they can
// be are the invalid marker, so that no file or screen takes them.
void markUnsoundInvalid(hp_toORV_data_t* d) {
  using K = ModuleValueKind;
  const char* who = "HpfModul";
  d->consigneCalculee =
      takeModuleValue(who, "consigne", K::Temperature, d->consigneCalculee, kInvalid);
  d->variaOut_mA = takeModuleValue(who, "variateur mA", K::Signal, d->variaOut_mA, kInvalid);
  d->variaOut_V = takeModuleValue(who, "variateur V", K::Signal, d->variaOut_V, kInvalid);
}

// A setting of the module's configuration that is no number or beyond what it can be is
// not taken: the client keeps the one it holds, as it keeps a bus speed the port refuses.
void keepHeldSettings(hp_global_config_t* cfg, const hp_global_config_t& held) {
  using K = ModuleValueKind;
  static const ModuleRecordFloat kSettings[] = {
      {offsetof(hp_global_config_t, TES), "TES", K::Temperature},
      {offsetof(hp_global_config_t, Dt), "Dt", K::Differential},
      {offsetof(hp_global_config_t, TCmini), "TCmini", K::Temperature},
      {offsetof(hp_global_config_t, const1M), "Const1M", K::Constant},
      {offsetof(hp_global_config_t, const2M), "Const2M", K::Constant},
      {offsetof(hp_global_config_t, const1D), "Const1D", K::Constant},
      {offsetof(hp_global_config_t, const2D), "Const2D", K::Constant},
      {offsetof(hp_global_config_t, const1mA), "Const1mA", K::Constant},
      {offsetof(hp_global_config_t, const2mA), "Const2mA", K::Constant},
      {offsetof(hp_global_config_t, const1volt), "Const1volt", K::Constant},
      {offsetof(hp_global_config_t, const2volt), "Const2volt", K::Constant},
      {offsetof(hp_global_config_t, pMaxVaria), "Pmaxvaria", K::Constant},  // W
      {offsetof(hp_global_config_t, difUp), "DifUp", K::Differential},
      {offsetof(hp_global_config_t, difDown), "DifDown", K::Differential},
      {offsetof(hp_global_config_t, mAMax), "mA_Max", K::Signal},
      {offsetof(hp_global_config_t, voltMax), "volt_Max", K::Signal},
      {offsetof(hp_global_config_t, hpMax), "HP_Max", K::Temperature},
  };
  keepHeldWhereUnsound("HpfModul", cfg, held, kSettings);
  cfg->uart2Speed = takeModuleBusSpeed("HpfModul", cfg->uart2Speed, held.uart2Speed);
}

// Whole reply length (header included) that a command waits for; 0: no reply is read,
// -1: a code never sent.
int expectedReplyLength(unsigned char cmd) {
  switch (cmd) {
    case 'f': return 12;
    case 'h':
    case 'k': return 42;
    case 'i': return 144;
    case 'j':
    case 'l':
    case 'm':
    case 'n':
    case 'o': return 7;
    case 'p':
    case 'q': return 0;
    default: return -1;
  }
}

// Payload size of the reply codes with a handling; -1 for codes accepted without effect.
// A reply is handled only with exactly that size (no read or write past a record).
int replyRecordSize(unsigned char code) {
  switch (code) {
    case 'e': return sizeof(hp_ident_t);
    case 'h': return sizeof(hp_toORV_data_t);
    case 'i': return sizeof(hp_global_config_t);
    case 'p':
    case 'n':
    case 'o': return 1;
    default: return -1;
  }
}

constexpr unsigned char kConfigWrite = 'j';

// Commands that other threads queue besides the push: reboot and factory reset.
bool queuedCommand(unsigned cmd) { return cmd == 'l' || cmd == 'm'; }

// Reply codes that the reply handling acts on; the module acknowledges a reboot or a factory
// reset with any other.
bool handledReplyCode(int code) {
  return code == 'e' || code == 'h' || code == 'i' || code == 'p' || code == 'n' || code == 'o';
}

}  // namespace

HpfModul::HpfModul(CComRS485* link) : link_(link) {
  work_.keepMarkIn(HPF_SECTION);
  initHpfModul();
}

HpfModul::~HpfModul() { closeHpfModul(); }

int HpfModul::initHpfModul() {
  moduleTrace("[HpfModul] Started");
  std::memset(&config_, 0, sizeof config_);
  config_.uart1Speed = 9600;
  config_.uart2Speed = 9600;
  cfg_initHPF_Data(&hpData_);
  cfg_initORV_Data(&orvData_);
  cfg_initHPF_ProcValue(&proc_);
  lastReplyCode_ = -1;
  dataTime_ = 0;
  moduleTrace("[HpfModul] initHpfModul OK");
  return 1;
}

void HpfModul::closeHpfModul() { moduleTrace("[HpfModul] Closed"); }

int HpfModul::cfg_initHPF_ProcValue(hpf_process_values_t* out) {
  if (out == nullptr) return 'f';
  std::memset(out, 0, sizeof *out);
  out->cmdToSend = 'f';
  out->rs485_id = kAddress;
  return 'f';
}

void HpfModul::disconnect(unsigned char state) {
  // Lost or absent, it is current again only with its next state reply.
  if (state != 1) shown_.forget();
  proc_.connectState = state;
  proc_.commCounter = 0;
  proc_.cmdToSend = 'f';
}

void HpfModul::HPFdisconnect(unsigned char state) {
  if (!lock_HPFconfig()) return;
  disconnect(state);
  unlock_HPFconfig();
}

int HpfModul::isHPFconnected() const {
  return readUnderLock(configLock_, 0, [&] { return static_cast<int>(proc_.connectState); });
}

int HpfModul::HPFcommCounter() const {
  return readUnderLock(configLock_, 0, [&] { return static_cast<int>(proc_.commCounter); });
}

unsigned HpfModul::nextCommand() const {
  const int queued = proc_.connectState == 1 ? work_.next(kConfigWrite) : -1;
  return queued >= 0 ? static_cast<unsigned>(queued) : proc_.cmdToSend;
}

unsigned HpfModul::getHPFcmdToSend() const {
  return readUnderLock(configLock_, 0u, [&] { return nextCommand(); });
}

void HpfModul::setHPFcmdToSend(unsigned cmd) {
  {
    const ModuleLock::Held held(configLock_);
    if (!held) return;
    if (!work_.take(static_cast<int>(cmd), kConfigWrite, queuedCommand(cmd)))
      proc_.cmdToSend = static_cast<uint8_t>(cmd);
  }
  if (cmd == kConfigWrite) keepPushMark(configLock_, work_);
}

uint32_t HpfModul::queueConfigPush(const hp_global_config_t& cfg) {
  const uint32_t number = holdAndQueuePush(configLock_, &config_, cfg, &work_);
  if (number != 0) pushQueued_.store(number);
  return number;
}

bool HpfModul::announceConfigPush() { return announcePush(configLock_, &work_); }

void HpfModul::withdrawConfigPush() { withdrawAnnouncedPush(configLock_, &work_); }

uint32_t HpfModul::configPushSent() const {
  return readUnderLock(configLock_, 0u, [&] { return work_.pushSent(); });
}

int HpfModul::isHPFconfigured() const {
  return readUnderLock(configLock_, 0, [&] { return config_.isConfigured != 0 ? 1 : 0; });
}

void HpfModul::setHPFconfigured(unsigned configured) {
  if (!lock_HPFconfig()) return;
  config_.isConfigured = static_cast<uint8_t>(configured);
  unlock_HPFconfig();
}

unsigned char HpfModul::HPFnByte() const {
  return readUnderLock(configLock_, static_cast<unsigned char>(0), [&] { return proc_.nByte; });
}

void HpfModul::setHPFnByte(unsigned char value) {
  if (!lock_HPFconfig()) return;
  proc_.nByte = value;
  unlock_HPFconfig();
}

// ---- Configuration and data ------------------------------------------------------------

void HpfModul::cfg_getHPF_Config(hp_global_config_t* out) {
  copyUnderLock(configLock_, out, &config_);
}

int HpfModul::cfg_setHPF_Config(bool toFile, const hp_global_config_t* in) {
  if (in == nullptr || !lock_HPFconfig()) return 0;
  config_ = *in;
  unlock_HPFconfig();
  return toFile ? cfg_writeHPF_Config_toFile() : 1;
}

int HpfModul::cfg_writeHPF_Config_toFile() {
  orvDatas* store = moduleStore();
  if (store == nullptr) return 0;
  return writeCopyToStore(fileWrite_, configLock_, config_, [store](hp_global_config_t& copy) {
    return store->writeHPF_Config_toFile(&copy) == 1 ? 1 : 0;
  });
}

void HpfModul::cfg_readHPF_Config_fromFile() {
  orvDatas* store = moduleStore();
  hp_global_config_t cfg;
  cfg_getHPF_Config(&cfg);
  if (store && store->readHPF_Config_fromFile(&cfg)) cfg_setHPF_Config(false, &cfg);
}

void HpfModul::cfg_initHPF_Data(hp_toORV_data_t* out) {
  if (out) std::memset(out, 0, sizeof *out);
}

void HpfModul::cfg_initORV_Data(orv_toHP_datas_t* out) {
  if (out) std::memset(out, 0, sizeof *out);
}

void HpfModul::cfg_getHPF_Data(hp_toORV_data_t* out) { copyUnderLock(dataLock_, out, &hpData_); }

void HpfModul::cfg_setHPF_Data(const hp_toORV_data_t* in) {
  copyUnderLock(dataLock_, &hpData_, in);
}

void HpfModul::cfg_getORV_Data(orv_toHP_datas_t* out) { copyUnderLock(dataLock_, out, &orvData_); }

void HpfModul::cfg_setORV_Data(const orv_toHP_datas_t* in) {
  copyUnderLock(dataLock_, &orvData_, in);
}

bool HpfModul::HPFdataRenewed() {
  return readUnderLock(dataLock_, false, [&] { return renewedWithin(dataTime_, kWatchdogSeconds); });
}

int HpfModul::getNumVentilON() const {
  int count = 0;
  for (uint8_t fan : hpData_.ventil) count += fan == 1;
  return count;
}

int HpfModul::getNumCompressorON() const {
  int count = 0;
  for (uint8_t compressor : hpData_.compressor) count += compressor == 1;
  return count;
}

// ---- Exchange ----------------------------------------------------------------------------

hp_global_config_t HpfModul::heldConfig() {
  // The configuration of a new client when the lock does not come.
  hp_global_config_t held;
  std::memset(&held, 0, sizeof held);
  held.uart1Speed = held.uart2Speed = 9600;
  cfg_getHPF_Config(&held);
  return held;
}

unsigned HpfModul::busSpeed() {
  if (!lock_HPFconfig()) return 0;
  unsigned speed = config_.uart2Speed;
  unlock_HPFconfig();
  return speed;
}

bool HpfModul::buildPayload(unsigned char cmd, std::vector<unsigned char>* payload,
                            uint32_t* carried) {
  payload->clear();
  *carried = 0;
  if (cmd == kConfigWrite) {
    const ModuleLock::Held held(configLock_);
    if (!held) return false;
    // The controller sends its configuration as commissioned, and keeps it so.
    if (config_.isConfigured == 0) config_.isConfigured = 1;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&config_);
    payload->assign(p, p + sizeof config_);
    *carried = work_.pushQueued();
  } else if (cmd == 'k') {
    const ModuleLock::Held held(dataLock_);
    if (!held) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&orvData_);
    payload->assign(p, p + sizeof orvData_);
  } else if (cmd == 'n') {
    const ModuleLock::Held held(configLock_);
    if (!held) return false;
    payload->assign(1, proc_.nByte);
  }
  return true;
}

int HpfModul::orvcomm_sendToHPF(unsigned char cmd) { return exchange(cmd); }

int HpfModul::exchange(unsigned char cmd, unsigned short tries) {
  int expected = expectedReplyLength(cmd);
  lastRequestSent_ = false;
  if (expected < 0) return 0;
  const int address = readUnderLock(configLock_, -1,
      [&] { return static_cast<int>(proc_.rs485_id & 0xFF); });
  if (address < 0) return -4;
  BusFrame request{static_cast<unsigned char>(address), cmd, {}};
  // A record that could not be copied is not sent unfilled: the exchange fails.
  uint32_t carried = 0;
  if (!buildPayload(cmd, &request.payload, &carried)) return -4;
  unsigned speed = busSpeed();
  if (speed == 0) return -4;
  lastReplyCode_ = -1;
  freshData_ = false;
  std::vector<unsigned char> reply;
  int count = exchangeFrame(link_, speed, request, expected, &reply, tries);
  lastRequestSent_ = count >= 0;
  if (exchangePolled(link_, count)) shown_.requestLeft();
  if (count != expected) return -4;
  return handleReply(reply.data(), count, address, cmd, carried) == 0 ? 0 : -2;
}

int HpfModul::orvcomm_parseRX_Datas(const unsigned char* reply, int length) {
  const int address = readUnderLock(configLock_, -1,
      [&] { return static_cast<int>(proc_.rs485_id & 0xFF); });
  return address < 0 ? -1 : handleReply(reply, length, address, 0, 0);
}

int HpfModul::handleReply(const unsigned char* reply, int length, int address,
                          unsigned char sent, uint32_t carried) {
  BusFrame frame;
  if (acceptReply(reply, length, address, &frame) != 0) return -1;
  int size = replyRecordSize(frame.code);
  if (size >= 0 && static_cast<int>(frame.payload.size()) != size) return -1;
  const unsigned char* payload = frame.payload.data();
  if (frame.code == 'h') {
    const ModuleLock::Held held(dataLock_);
    if (held) {
      std::memcpy(&hpData_, payload, sizeof hpData_);
      markUnsoundInvalid(&hpData_);
      dataTime_ = static_cast<uint32_t>(moduleClockNow());
      freshData_ = true;
      shown_.renewed(dataTime_);
    }
  }
  // Only a commissioned configuration of the module is taken over.
  if (frame.code == 'i' && payload[0] == 1) {
    hp_global_config_t cfg;
    std::memcpy(&cfg, payload, sizeof cfg);
    keepHeldSettings(&cfg, heldConfig());
    cfg_setHPF_Config(true, &cfg);
  }
  // The rest of the reply goes into the process values and the queued work in one step
  // under the lock.
  bool settled = false;
  if (const ModuleLock::Held held{configLock_}) {
    settled = true;
    switch (frame.code) {
      case 'e': {
        // A version that is no number or beyond any firmware's keeps the one held.
        const float held = proc_.ident.version;
        std::memcpy(&proc_.ident, payload, sizeof proc_.ident);
        proc_.ident.version = takeModuleValue("HpfModul", "version", ModuleValueKind::Version,
                                              proc_.ident.version, held);
        // A module found answers its identification; a lost one is back only with its
        // state reply (reconnectWithValues).
        if (proc_.connectState != 2) proc_.connectState = 1;
        proc_.cmdToSend = 'k';
        break;
      }
      case 'h':
      case 'i':
      case 'p': proc_.cmdToSend = 'k'; break;
      case 'n': proc_.nByte = payload[0]; break;
      case 'o': proc_.cmdToSend = 'o'; break;
      default: break;
    }
    // Queued work leaves the queue only with the acknowledgement of the exchange that sent
    // it; a push, with that of a record holding it.
    if (sent == kConfigWrite && frame.code == 'p') work_.pushAcknowledged(carried);
    if (queuedCommand(sent) && !handledReplyCode(frame.code)) work_.done(sent);
    proc_.commCounter = static_cast<uint32_t>(moduleClockNow());
  }
  if (settled && sent == kConfigWrite && frame.code == 'p') keepPushMark(configLock_, work_);
  // The byte is kept before 'p' goes out: that exchange reuses the link.
  if (frame.code == 'n') orvcomm_sendToHPF('p');
  lastReplyCode_ = frame.code;
  return 0;
}

void HpfModul::HPFcheckIfConfiged() {
  if (queueMarkedPush(configLock_, &work_)) return;
  int ours = 0, module = 0;
  if (lock_HPFconfig()) {
    ours = config_.isConfigured;
    module = proc_.ident.isConfigured;
    unlock_HPFconfig();
  }
  if (ours == 1 && module == 0) {
    if (orvcomm_sendToHPF('j') == 0 && lastReplyCode_ == 'p')
      moduleTrace(" +++ HPF_Send Config from ORV to new Modul OK");
  } else if (ours == 0 && module == 1) {
    if (orvcomm_sendToHPF('i') == 0 && lastReplyCode_ == 'i')
      moduleTrace(" +++ HPF_Receive Config from Modul for new ORV OK");
  }
}

bool HpfModul::takeSectionAtIdentification() {
  orvDatas* store = moduleStore();
  if (store == nullptr) return true;
  hp_global_config_t cfg = heldConfig();
  std::vector<int> missing;
  const SectionFound found = takeSectionFound(
      HPF_SECTION, HPF_KEY_TABLE, &cfg,
      [store](hp_global_config_t* r, std::vector<int>* missing) {
        return store->readHPF_Config_fromFile(r, missing) == 1;
      },
      [this](hp_global_config_t* module) {
        const int address = readUnderLock(configLock_, -1,
            [&] { return static_cast<int>(proc_.rs485_id & 0xFF); });
        return address >= 0 &&
               fetchModuleRecord(link_, busSpeed(), address, 'i', 'i', module, sizeof *module);
      },
      [](hp_global_config_t* taken, const hp_global_config_t& held) {
        keepHeldSettings(taken, held);
      },
      0, sizeof cfg, missing);
  if (found == SectionFound::None) cfg_readHPF_Config_fromFile();
  else if (found != SectionFound::NotRead) cfg_setHPF_Config(false, &cfg);
  if (found == SectionFound::Filled) {
    std::lock_guard<std::mutex> turn(fileWrite_);
    store->writeHPF_Keys_toFile(cfg, missing);
  }
  return found != SectionFound::ModuleUnread;
}

int HpfModul::HPFinit_Comm(bool withConfig, unsigned short tries) {
  if (isHPFconnected() == 1) return 0;
  if (exchange('f', tries) != 0 || isHPFconnected() != 1) return 0;
  if (withConfig && takeSectionAtIdentification()) HPFcheckIfConfiged();
  return 1;
}

int HpfModul::HPF_sendToORV() {
  const PollFreshness::Poll poll(shown_);
  if (!lock_HPFconfig()) return -4;
  const uint8_t state = proc_.connectState;
  const int queued = state == 1 ? work_.next(kConfigWrite) : -1;
  unlock_HPFconfig();
  if (state == 2) return reconnectWithValues();
  if (state != 1) return -4;
  // The queued work goes first; the plant values follow in the same pass, so that no
  // queued command, answered or not, keeps them from the module.
  if (queued >= 0) {
    const bool restart = queuedCommand(queued);
    const int result = exchange(static_cast<unsigned char>(queued), restart ? 1 : kLinkTries);
    QueuedExchange done{queued, restart, result == 0,
                        result == 0 && !handledReplyCode(lastReplyCode_)};
    done.once = restart;
    done.sent = lastRequestSent_;
    // A reboot or reset without its answer: one identification try tells whether the
    // module is there (its identification says nothing of a restart).
    if (restart && done.sent && !done.answered && !(link_ && link_->leaveAsked()))
      done.silentAfter = exchange('f', 1) == -4;
    if (settleQueuedExchange(configLock_, &work_, kConfigWrite, done, "HPF",
                             [this] { disconnect(2); })) {
      // the module restarts
      if (done.acknowledged) usleep(static_cast<useconds_t>(orv::waitLengthMs(4000) * 1000));
      return result;
    }
    if (link_ && link_->leaveAsked()) return result;  // a pass asked to leave the bus
  }
  if (!lock_HPFconfig()) return -4;
  const unsigned char command = static_cast<unsigned char>(proc_.cmdToSend);
  unlock_HPFconfig();
  int result = exchange(command);
  // The loader entry it acknowledged leaves the module lost at once.
  if (result == 0 && lastReplyCode_ == 'o') {
    HPFdisconnect(2);
    return 0;
  }
  bool expired;
  {
    const ModuleLock::Held held(configLock_);
    if (!held) return result;
    long long now = moduleClockNow();
    expired = static_cast<int32_t>(proc_.commCounter) > 0 &&
              now - static_cast<long long>(proc_.commCounter) > orv::waitLengthSeconds(kWatchdogSeconds);
    if (expired) disconnect(2);
  }
  if (expired) moduleTrace("HPF deconnecte via WATCHDOG, erreur RS485");
  return result;
}

int HpfModul::reconnectWithValues() {
  if (exchange('f') != 0 || lastReplyCode_ != 'e') return -4;
  if (link_ && link_->leaveAsked()) return -4;  // a pass asked to leave the bus
  if (exchange('k') != 0 || !freshData_) return -4;
  {
    const ModuleLock::Held held(configLock_);
    if (!held) return -4;
    proc_.connectState = 1;
    proc_.cmdToSend = 'k';
    // The watchdog window restarts: a module that falls silent again is lost again.
    proc_.commCounter = static_cast<uint32_t>(moduleClockNow());
  }
  moduleTrace("HPF Reconnecte via WATCHDOG, OK");
  return 0;
}

int HpfModul::HPFstart_FirmUpdate() {
  if (isHPFconnected() != 1) return 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (orvcomm_sendToHPF('o') == 0) {
      HPFdisconnect(0);
      return 1;
    }
    usleep(10000);
  }
  return 0;
}

void HpfModul::rebootMODUL() {
  const ModuleLock::Held held(configLock_);
  if (held && proc_.connectState != 0) work_.queue('l');
}

// ---- Values by id and index -------------------------------------------------------------

cfg_value_t HpfModul::getCFG_struct(int id) {
  cfg_value_t r;
  const ModuleKeyDef* def = HPF_KEY_TABLE.find(id);
  bool own = id == 131 || id == 132 || id == 172;
  if ((!own && def == nullptr) || !lock_HPFconfig()) return r;
  if (id == 131)
    r.floatValue = proc_.ident.version;
  else if (id == 132)
    r.charValue = static_cast<char>(proc_.rs485_id & 0xFF);
  else if (id == 172)
    r.charValue = static_cast<char>(proc_.ident.relayCardNum);
  else
    r = moduleFieldValue(&config_, *def);
  unlock_HPFconfig();
  return r;
}

int HpfModul::setCFG_struct(int id, const void* value) {
  const ModuleKeyDef* def = HPF_KEY_TABLE.find(id);
  bool own = id == 131 || id == 132 || id == 172;
  if (value == nullptr || (!own && def == nullptr) || !lock_HPFconfig()) return 1;
  bool changed = true;
  uint8_t byte = *static_cast<const uint8_t*>(value);
  if (id == 131) {
    std::memcpy(&proc_.ident.version, value, sizeof(float));
  } else if (id == 132) {
    changed = proc_.rs485_id != byte;
    proc_.rs485_id = byte;
  } else if (id == 172) {
    // Detection hands back the count the identification just stored, so a comparison
    // would never record it; like the version, it is always written (the store rewrites
    // the file only when the text differs).
    proc_.ident.relayCardNum = byte;
  } else {
    changed = storeModuleField(&config_, *def, value);
  }
  unlock_HPFconfig();
  if (!changed) return 1;
  cfg_value_t v = getCFG_struct(id);
  if (own) {
    const char* key = id == 131 ? HPF_VERSION_KEY : id == 132 ? HPF_ID_KEY : HPF_RELAYS_KEY;
    writeModuleKey(key, moduleFieldText(v, id == 131 ? ModKeyType::F32 : ModKeyType::U8),
                   HPF_SECTION);
  } else {
    writeModuleKey(def->key, moduleFieldText(v, def->type), HPF_SECTION);
  }
  return 1;
}

// Index 0, the connect state, is a process value: it is read and written under the
// configuration lock, the module data under the data lock.
cfg_value_t HpfModul::getDATA_struct(int index) {
  cfg_value_t r;
  if (index == 0) {
    r.charValue = static_cast<char>(isHPFconnected());
    return r;
  }
  if (index < 0 || index > 27 || !lock_HPFdatas()) return r;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&hpData_);
  if (index <= 24)
    r.charValue = static_cast<char>(bytes[index - 1]);
  else
    std::memcpy(&r.floatValue, bytes + 24 + 4 * (index - 25), sizeof(float));
  unlock_HPFdatas();
  return r;
}

int HpfModul::setDATA_struct(int index, const void* value) {
  if (value == nullptr || index < 0 || index > 27) return 1;
  if (index == 0) {
    if (!lock_HPFconfig()) return 1;
    proc_.connectState = *static_cast<const uint8_t*>(value);
    unlock_HPFconfig();
    return 1;
  }
  if (!lock_HPFdatas()) return 1;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(&hpData_);
  if (index <= 24)
    bytes[index - 1] = *static_cast<const uint8_t*>(value);
  else
    std::memcpy(bytes + 24 + 4 * (index - 25), value, sizeof(float));
  unlock_HPFdatas();
  return 1;
}
