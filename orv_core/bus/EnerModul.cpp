#include "EnerModul.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "EnerPowerCumuls.h"
#include "moduleValueBounds.h"
#include "orvDatas.h"
#include "orvPlatform.h"

namespace {

constexpr float kInvalid = enermes::kInvalid;

bool validModule(int n) { return n >= 0 && n <= 2; }

constexpr unsigned char kConfigWrite = '8';

// Commands that other threads queue besides the push: reboot, energy counter reset.
bool queuedCommand(unsigned cmd) { return cmd == ':' || cmd == '<'; }

// Whole reply length (header included) that a command waits for; 0: no reply is read,
// -1: a code never sent.
int expectedReplyLength(unsigned char cmd) {
  switch (cmd) {
    case '4': return 11;
    case '6': return 134;
    case '7': return 76;
    case '8':
    case ':':
    case ';':
    case '<':
    case '=':
    case '>':
    case '?':
    case '@':
    case 'A': return 7;
    case 'C':
    case 'D': return 0;
    default: return -1;
  }
}

// Payload size of the reply codes with a handling; -1 for codes accepted without effect.
// A reply is handled only with exactly that size (no read or write past a record).
int replyRecordSize(unsigned char code) {
  switch (code) {
    case '3': return sizeof(ener_ident_t);
    case '6': return sizeof(ener_toORV_data_t);
    case '7': return sizeof(ener_global_config_t);
    case 'C':
    case 'D':
    case '=': return 1;
    default: return -1;
  }
}

// Float of ener_toORV_data_t behind a data index 1..32: 1 pressure, 2 PT100; for block b,
// 3 + b P, 6 + b E, 9 + b S, 12 + b Q, 15 + 3b.. the three voltages, 24 + 3b.. the three
// currents. -1 for another index.
int enerDataIndex(int index) {
  if (index == 1 || index == 2) return index - 1;
  if (index >= 3 && index <= 14) {
    int quantity = (index - 3) / 3, block = (index - 3) % 3;  // P, E, S, Q
    return 2 + 10 * block + quantity;
  }
  if (index >= 15 && index <= 32) {
    bool current = index >= 24;
    int k = index - (current ? 24 : 15);
    int block = k / 3, phase = k % 3;
    return 2 + 10 * block + 4 + 2 * phase + (current ? 1 : 0);
  }
  return -1;
}

float dataFloat(const ener_toORV_data_t& d, int k) {
  float v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&d) + 4 * k, sizeof v);
  return v;
}

void setDataFloat(ener_toORV_data_t& d, int k, float v) {
  std::memcpy(reinterpret_cast<unsigned char*>(&d) + 4 * k, &v, sizeof v);
}

// Kind of float k of a measurement reply: the pressure, the PT100, then per block P, E,
// S, Q and the three phases' voltage and current.
ModuleValueKind enerValueKind(int k) {
  if (k == enermes::Pressure) return ModuleValueKind::Pressure;
  if (k == enermes::Pt100) return ModuleValueKind::Temperature;
  const int inBlock = (k - 2) % 10;
  if (inBlock == 1) return ModuleValueKind::Energy;
  if (inBlock < 4) return ModuleValueKind::Power;
  return inBlock % 2 == 0 ? ModuleValueKind::Voltage : ModuleValueKind::Current;
}

// A value of a measurement reply that is no number or beyond what its sensor gives is no
// measurement: it becomes the invalid marker as it comes in, so that nothing uses, sums
// or writes it.
void markUnsoundInvalid(int n, ener_toORV_data_t& d) {
  static const char* const kBlockValue[10] = {"P",  "E",  "S",  "Q",  "V1",
                                              "I1", "V2", "I2", "V3", "I3"};
  for (int k = 0; k < enermes::kCount; ++k) {
    const float value = dataFloat(d, k);
    if (moduleValueSound(enerValueKind(k), value)) continue;
    char what[40];
    if (k < 2)
      std::snprintf(what, sizeof what, "module %d %s", n, k == 0 ? "pression" : "pt100");
    else
      std::snprintf(what, sizeof what, "module %d bloc %d %s", n, (k - 2) / 10,
                    kBlockValue[(k - 2) % 10]);
    setDataFloat(d, k, takeModuleValue("EnerModul", what, enerValueKind(k), value, kInvalid));
  }
}

// A configuration read back from module n is taken with the client's own setting in place of
// one that is no number or beyond what it can be, and the client's bus speed in place of one
// the serial port cannot open.
void keepHeldSettings(int n, ener_global_config_t* cfg, const ener_global_config_t& held) {
  using K = ModuleValueKind;
  using C = ener_global_config_t;
  static const ModuleRecordFloat kSettings[] = {
      {offsetof(C, pressionType), "pression type", K::Pressure},
      {offsetof(C, pressionMini), "pression mini", K::Pressure},
      {offsetof(C, pt100Calibration), "calibration pt100", K::Constant},
      {offsetof(C, pt100IrefCalib), "calibration Iref pt100", K::Constant},
      {offsetof(C, currentCalib), "calibration courant", K::Constant},
      {offsetof(C, currentCalibMin), "calibration courant mini", K::Constant},
      {offsetof(C, voltageCalib), "calibration tension", K::Constant},
      {offsetof(C, voltageCalibMin), "calibration tension mini", K::Constant},
      {offsetof(C, pt100CableCorrection), "correction cable pt100", K::Differential},
      {offsetof(C, pressionOffset), "offset pression", K::Pressure},
  };
  char who[24];
  std::snprintf(who, sizeof who, "EnerModul %d", n);
  keepHeldWhereUnsound(who, cfg, held, kSettings);
  cfg->uart2Speed = takeModuleBusSpeed(who, cfg->uart2Speed, held.uart2Speed);
}

}  // namespace

EnerModul::EnerModul(CComRS485* link) : link_(link) {
  for (int n = 0; n < 3; ++n) work_[n].keepMarkIn(enerSection(n));
  initEnerModul();
}

EnerModul::~EnerModul() { closeEnerModul(); }

int EnerModul::initEnerModul() {
  moduleTrace("[EnerModul] Started");
  std::memset(&bundle_, 0, sizeof bundle_);
  std::memset(&data_, 0, sizeof data_);
  cfg_initENER_AllConfig(&bundle_);
  for (int n = 0; n < 3; ++n) {
    lastReplyCode_[n] = -1;
    freshData_[n] = false;
    dataTime_[n] = 0;
  }
  moduleTrace("[EnerModul] initEnerModul OK");
  return 1;
}

void EnerModul::closeEnerModul() { moduleTrace("[EnerModul] Closed"); }

void EnerModul::cfg_initENER_AllConfig(energyORV_config_t* out) {
  if (out == nullptr) return;
  std::memset(out->connectState, 0, sizeof out->connectState);
  out->connectedCount = 0;
  std::memset(out->ident, 0, sizeof out->ident);
  std::memset(out->proc, 0, sizeof out->proc);
  for (int n = 0; n < 3; ++n) {
    energyORV_cfg_t& cfg = out->cfg[n];
    cfg.survTension_ecart = 0;
    cfg.survTension_reference = 0.0f;
    for (int b = 0; b < 3; ++b) cfg.affectationPercent[b] = 100;
    cfg.module.addr = static_cast<uint8_t>(6 + n);
    cfg.module.uart1Speed = 9600;
    cfg.module.uart2Speed = 9600;
    out->proc[n].cmdToSend = '4';
  }
}

// ---- States ------------------------------------------------------------------------------

int EnerModul::countConnected() {
  int count = 0;
  for (uint8_t state : bundle_.connectState) count += state == 1;
  bundle_.connectedCount = static_cast<uint32_t>(count);
  return count;
}

void EnerModul::disconnect(int n, unsigned char state) {
  // Lost or absent, it is current again only with its next measurements.
  if (state != 1) shown_[n].forget();
  bundle_.connectState[n] = state;
  bundle_.proc[n].commCounter = 0;
  bundle_.proc[n].cmdToSend = '4';
  countConnected();
}

int EnerModul::ENERtotalConnected() {
  if (!lock_ENERconfig()) return 0;
  int count = countConnected();
  unlock_ENERconfig();
  return count;
}

int EnerModul::isENERconnected(int n) const {
  if (!validModule(n)) return 0;
  return readUnderLock(configLock_, 0, [&] { return static_cast<int>(bundle_.connectState[n]); });
}

int EnerModul::isAnyENERconnected() const {
  return readUnderLock(configLock_, 0, [&] {
    for (uint8_t state : bundle_.connectState)
      if (state == 1) return 1;
    return 0;
  });
}

int EnerModul::ENERcommCounter(int n) const {
  if (!validModule(n)) return 0;
  return readUnderLock(configLock_, 0,
      [&] { return static_cast<int>(bundle_.proc[n].commCounter); });
}

unsigned char EnerModul::nextCommand(int n) const {
  const int queued = bundle_.connectState[n] == 1 ? work_[n].next(kConfigWrite) : -1;
  return queued >= 0 ? static_cast<unsigned char>(queued) : bundle_.proc[n].cmdToSend;
}

int EnerModul::getENERcmdToSend(int n) const {
  if (!validModule(n)) return 0;
  return readUnderLock(configLock_, 0, [&] { return static_cast<int>(nextCommand(n)); });
}

void EnerModul::setENERcmdToSend(int n, unsigned cmd) {
  if (!validModule(n)) return;
  {
    const ModuleLock::Held held(configLock_);
    if (!held) return;
    if (!work_[n].take(static_cast<int>(cmd), kConfigWrite, queuedCommand(cmd)))
      bundle_.proc[n].cmdToSend = static_cast<uint8_t>(cmd);
  }
  if (cmd == kConfigWrite) keepPushMark(configLock_, work_[n]);
}

uint32_t EnerModul::queueConfigPush(int n, const energyORV_cfg_t& cfg) {
  return validModule(n) ? holdAndQueuePush(configLock_, &bundle_.cfg[n], cfg, &work_[n]) : 0;
}

bool EnerModul::announceConfigPush(int n) {
  return validModule(n) && announcePush(configLock_, &work_[n]);
}

void EnerModul::withdrawConfigPush(int n) {
  if (validModule(n)) withdrawAnnouncedPush(configLock_, &work_[n]);
}

uint32_t EnerModul::configPushSent(int n) const {
  if (!validModule(n)) return 0;
  return readUnderLock(configLock_, 0u, [&] { return work_[n].pushSent(); });
}

bool EnerModul::tryTakeExchangeTurn(int n) {
  return validModule(n) && exchangeTurn_[n].try_lock();
}

void EnerModul::takeExchangeTurn(int n) {
  if (validModule(n)) exchangeTurn_[n].lock();
}

void EnerModul::giveExchangeTurn(int n) {
  if (validModule(n)) exchangeTurn_[n].unlock();
}

void EnerModul::ENERdisconnect(int n, unsigned char state) {
  if (!validModule(n) || !lock_ENERconfig()) return;
  disconnect(n, state);
  unlock_ENERconfig();
}

int EnerModul::ENER_sensorError(int n, int input) const {
  if (!validModule(n) || input < 0 || input > 1) return 0;
  return readUnderLock(configLock_, 0, [&] {
    return static_cast<int>(input == 0 ? bundle_.proc[n].pressureError : bundle_.proc[n].pt100Error);
  });
}

int EnerModul::ENERblocPuissAffect(int n, int block) const {
  if (!validModule(n) || block < 0 || block > 2) return -1;
  return readUnderLock(configLock_, -1,
      [&] { return static_cast<int>(bundle_.cfg[n].module.affectation[block]); });
}

void enerModuleBlocks(const energyORV_cfg_t& cfg, const float* values,
                      std::vector<EnerBlockReading>* out) {
  auto reading = [values](int b, int value) {
    return values ? values[enermes::block(b, value)] : enermes::kInvalid;
  };
  for (int b = 0; b < 3; ++b) {
    out->push_back({cfg.module.affectation[b], reading(b, enermes::ActivePower),
                    reading(b, enermes::Energy), reading(b, enermes::ApparentPower),
                    reading(b, enermes::Phase1Current),
                    enerInputHasTransformer(cfg.module.nombreTI[b], cfg.module.puissanceTI[b])});
  }
}

int EnerModul::ENERtotalAffectationON(int type) const {
  std::vector<EnerBlockReading> blocks;
  for (int n = 0; n < 3; ++n) {
    const uint8_t state = bundle_.connectState[n];
    if (state != 1 && state != 2) continue;
    float values[enermes::kCount];
    std::memcpy(values, &data_.module[n], sizeof values);
    const bool fresh = state == 1 && renewedWithin(dataTime_[n], kWatchdogSeconds);
    enerModuleBlocks(bundle_.cfg[n], fresh ? values : nullptr, &blocks);
  }
  return enerBlocksRunning(blocks, type);
}

int EnerModul::ENERtotalAffectationON_locked(int type) {
  // Configuration lock first, then the data lock: no other path holds both.
  const ModuleLock::Held config(configLock_);
  if (!config) return -1;
  const ModuleLock::Held datas(dataLock_);
  return datas ? ENERtotalAffectationON(type) : -1;
}

// ---- Configuration and data ------------------------------------------------------------

int EnerModul::cfg_getAllENER_Config(energyORV_config_t* out) {
  if (out == nullptr || !lock_ENERconfig()) return 0;
  countConnected();
  *out = bundle_;
  unlock_ENERconfig();
  return 1;
}

void EnerModul::cfg_setAllENER_Config(const energyORV_config_t* in) {
  if (in == nullptr || !lock_ENERconfig()) return;
  bundle_ = *in;
  countConnected();
  unlock_ENERconfig();
}

int EnerModul::cfg_getENER_Config(int n, energyORV_cfg_t* out) {
  return validModule(n) && copyUnderLock(configLock_, out, &bundle_.cfg[n]) ? 1 : 0;
}

int EnerModul::cfg_setENER_Config(int n, bool toFile, const energyORV_cfg_t* in) {
  if (in == nullptr || !validModule(n) || !lock_ENERconfig()) return 0;
  bundle_.cfg[n] = *in;
  unlock_ENERconfig();
  return toFile ? cfg_writeENER_Config_toFile(n) : 1;
}

void EnerModul::cfg_getENER_ModCfg(int n, ener_global_config_t* out) {
  if (validModule(n)) copyUnderLock(configLock_, out, &bundle_.cfg[n].module);
}

void EnerModul::cfg_setENER_ModCfg(int n, bool toFile, const ener_global_config_t* in) {
  if (in == nullptr || !validModule(n) || !lock_ENERconfig()) return;
  bundle_.cfg[n].module = *in;
  unlock_ENERconfig();
  if (toFile) cfg_writeENER_Config_toFile(n);
}

void EnerModul::cfg_getENER_CalibDatas(int n, puissance_rms_calbration_config_t* out) {
  if (out == nullptr || !validModule(n) || !lock_ENERconfig()) return;
  std::memcpy(out, &bundle_.cfg[n].module.currentCalib, sizeof *out);
  unlock_ENERconfig();
}

void EnerModul::cfg_setENER_CalibDatas(int n, const puissance_rms_calbration_config_t* in) {
  if (in == nullptr || !validModule(n) || !lock_ENERconfig()) return;
  std::memcpy(&bundle_.cfg[n].module.currentCalib, in, sizeof *in);
  unlock_ENERconfig();
}

int EnerModul::cfg_writeENER_Config_toFile(int n) {
  orvDatas* store = moduleStore();
  if (store == nullptr || !validModule(n)) return 0;
  return writeCopyToStore(fileWrite_, configLock_, bundle_.cfg[n],
                          [store, n](energyORV_cfg_t& copy) {
                            return store->writeENER_Config_toFile(n, &copy) == 1 ? 1 : 0;
                          });
}

void EnerModul::cfg_readENER_Config_fromFile(int n) {
  orvDatas* store = moduleStore();
  if (store == nullptr || !validModule(n)) return;
  energyORV_cfg_t cfg;
  cfg_getENER_Config(n, &cfg);
  if (store->readENER_Config_fromFile(n, &cfg)) cfg_setENER_Config(n, false, &cfg);
}

void EnerModul::cfg_initENER_Data(ener_toORV_data_t* out) {
  if (out) std::memset(out, 0, sizeof *out);
}

int EnerModul::cfg_getENER_Data(int n, ener_toORV_data_t* out) {
  return validModule(n) && copyUnderLock(dataLock_, out, &data_.module[n]) ? 1 : 0;
}

void EnerModul::cfg_setENER_Data(int n, const ener_toORV_data_t* in) {
  if (validModule(n)) copyUnderLock(dataLock_, &data_.module[n], in);
}

bool EnerModul::ENERdataRenewed(int n) {
  return validModule(n) && readUnderLock(dataLock_, false, [&] {
           return renewedWithin(dataTime_[n], kWatchdogSeconds);
         });
}

bool EnerModul::ENERdataCurrent(int n) const {
  return validModule(n) && shown_[n].current(kWatchdogSeconds);
}

int EnerModul::cfg_getAllENER_Data(energyORV_data_t* out) {
  if (out == nullptr || !lock_ENERdatas()) return 0;
  *out = data_;
  unlock_ENERdatas();
  return 1;
}

int EnerModul::cfg_getAllENER_FreshData(energyORV_data_t* out) {
  bool connected[3];
  for (int n = 0; n < 3; ++n) connected[n] = isENERconnected(n) == 1;
  if (out == nullptr) return 0;
  const ModuleLock::Held held(dataLock_);
  if (!held) return 0;
  *out = data_;
  for (int n = 0; n < 3; ++n) {
    if (connected[n] && ENERdataCurrent(n)) continue;
    float values[enermes::kCount];
    std::fill(std::begin(values), std::end(values), enermes::kInvalid);
    std::memcpy(&out->module[n], values, sizeof values);
  }
  return 1;
}

void EnerModul::cfg_setAllENER_Data(const energyORV_data_t* in) {
  copyUnderLock(dataLock_, &data_, in);
}

// ---- Exchange ----------------------------------------------------------------------------

unsigned EnerModul::busSpeed(int n) {
  if (!lock_ENERconfig()) return 0;
  unsigned speed = bundle_.cfg[n].module.uart2Speed;
  unlock_ENERconfig();
  return speed;
}

bool EnerModul::buildPayload(int n, unsigned char cmd, std::vector<unsigned char>* payload,
                             uint32_t* carried) {
  payload->clear();
  *carried = 0;
  if (cmd != kConfigWrite && cmd != '>') return true;
  if (!lock_ENERconfig()) return false;
  ener_global_config_t sent = bundle_.cfg[n].module;
  if (cmd == kConfigWrite) *carried = work_[n].pushQueued();
  unlock_ENERconfig();
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&sent);
  if (cmd == kConfigWrite) {
    // The module receives its configuration as commissioned; the client's copy keeps
    // its own flag.
    if (sent.isConfigured == 0) sent.isConfigured = 1;
    payload->assign(p, p + sizeof sent);
  } else {
    const unsigned char* calib = p + offsetof(ener_global_config_t, currentCalib);
    payload->assign(calib, calib + sizeof(puissance_rms_calbration_config_t));
  }
  return true;
}

int EnerModul::orvcomm_sendToENER(int n, unsigned char cmd) {
  if (!validModule(n)) return 0;
  return exchange(n, cmd);
}

int EnerModul::exchange(int n, unsigned char cmd, unsigned short tries) {
  int expected = expectedReplyLength(cmd);
  if (!validModule(n) || expected < 0) return 0;
  lastRequestSent_[n] = false;
  BusFrame request{static_cast<unsigned char>(6 + n), cmd, {}};
  // A record that could not be copied is not sent unfilled: the exchange fails.
  uint32_t carried = 0;
  if (!buildPayload(n, cmd, &request.payload, &carried)) return -4;
  unsigned speed = busSpeed(n);
  if (speed == 0) return -4;
  lastReplyCode_[n] = -1;
  freshData_[n] = false;
  std::vector<unsigned char> reply;
  int count = exchangeFrame(link_, speed, request, expected, &reply, tries);
  lastRequestSent_[n] = count >= 0;
  if (exchangePolled(link_, count)) shown_[n].requestLeft();
  if (count != expected) return -4;
  return handleReply(n, reply.data(), count, cmd, carried) == 0 ? 0 : -2;
}

int EnerModul::orvcomm_parseRX_enerDatas(int n, const unsigned char* reply, int length) {
  return handleReply(n, reply, length, 0, 0);
}

int EnerModul::handleReply(int n, const unsigned char* reply, int length, unsigned char sent,
                           uint32_t carried) {
  if (!validModule(n)) return -1;
  BusFrame frame;
  if (acceptReply(reply, length, 6 + n, &frame) != 0) return -1;
  int size = replyRecordSize(frame.code);
  if (size >= 0 && static_cast<int>(frame.payload.size()) != size) return -1;
  const unsigned char* payload = frame.payload.data();
  if (frame.code == '6') {
    const ModuleLock::Held held(dataLock_);
    if (held) {
      std::memcpy(&data_.module[n], payload, sizeof(ener_toORV_data_t));
      markUnsoundInvalid(n, data_.module[n]);
      dataTime_[n] = static_cast<uint32_t>(moduleClockNow());
      freshData_[n] = true;
      shown_[n].renewed(dataTime_[n]);
    }
  }
  // Only a configuration that names this module's address is taken over.
  if (frame.code == '7' && payload[0] == frame.address) {
    ener_global_config_t cfg, held;
    std::memcpy(&cfg, payload, sizeof cfg);
    // The configuration of a new client when the lock does not come.
    std::memset(&held, 0, sizeof held);
    held.uart1Speed = held.uart2Speed = 9600;
    cfg_getENER_ModCfg(n, &held);
    keepHeldSettings(n, &cfg, held);
    cfg_setENER_ModCfg(n, true, &cfg);
  }
  // The rest of the reply goes into the bundle and the queued work under the lock the pages
  // copy the bundle with.
  bool acknowledgedPush = false;
  if (const ModuleLock::Held held{configLock_}) {
    ener_process_values_t& proc = bundle_.proc[n];
    int next = proc.cmdToSend;
    switch (frame.code) {
      case '3': {
        // A version that is no number or beyond any firmware's keeps the one held.
        const float held = bundle_.ident[n].version;
        std::memcpy(&bundle_.ident[n], payload, sizeof(ener_ident_t));
        bundle_.ident[n].version = takeModuleValue("EnerModul", "version", ModuleValueKind::Version,
                                                   bundle_.ident[n].version, held);
        // A module found answers its identification; a lost one is back only with its
        // measurements (reconnectWithValues).
        if (bundle_.connectState[n] != 2) bundle_.connectState[n] = 1;
        countConnected();
        next = '6';
        break;
      }
      case '7':
      case 'D': next = '6'; break;
      case '=': next = '='; break;
      case 'C': next = proc.cmdToSend == 'A' ? '7' : '6'; break;
      default: break;
    }
    proc.cmdToSend = static_cast<uint8_t>(next);
    // Queued work leaves the queue only with the acknowledgement of the exchange that sent
    // it; a push, with that of a record holding it.
    const bool acknowledged = frame.code == 'D' || frame.code == 'C';
    if (acknowledged && sent == kConfigWrite) work_[n].pushAcknowledged(carried);
    if (acknowledged && queuedCommand(sent)) work_[n].done(sent);
    proc.commCounter = static_cast<uint32_t>(moduleClockNow());
    acknowledgedPush = acknowledged && sent == kConfigWrite;
  }
  if (acknowledgedPush) keepPushMark(configLock_, work_[n]);
  lastReplyCode_[n] = frame.code;
  return 0;
}

void EnerModul::ENERcheckIfConfiged(int n) {
  if (!validModule(n) || queueMarkedPush(configLock_, &work_[n])) return;
  int ours = 0, module = 0;
  if (lock_ENERconfig()) {
    ours = bundle_.cfg[n].module.isConfigured;
    module = bundle_.ident[n].isConfigured;
    unlock_ENERconfig();
  }
  if (ours == 1 && module == 0) {
    if (orvcomm_sendToENER(n, '8') == 0 && lastReplyCode_[n] == 'D')
      moduleTrace(" +++ ENER[%d]_Send Config from ORV to new Modul OK", n);
  } else if (ours == 0 && module == 1) {
    if (orvcomm_sendToENER(n, '7') == 0 && lastReplyCode_[n] == '7')
      moduleTrace(" +++ ENER[%d]_Receive Config from Modul for new ORV OK", n);
  }
}

bool EnerModul::takeSectionAtIdentification(int n) {
  orvDatas* store = moduleStore();
  energyORV_cfg_t cfg;
  if (store == nullptr || !cfg_getENER_Config(n, &cfg)) return true;
  std::vector<int> missing;
  // The module holds the record it is sent; the keys around it (the voltage watch, the
  // blocks' shares) are the controller's own and take their defaults.
  const SectionFound found = takeSectionFound(
      enerSection(n), ENER_KEY_TABLE, &cfg,
      [store, n](energyORV_cfg_t* r, std::vector<int>* missing) {
        return store->readENER_Config_fromFile(n, r, missing) == 1;
      },
      [this, n](energyORV_cfg_t* module) {
        return fetchModuleRecord(link_, busSpeed(n), 6 + n, '7', '7', &module->module,
                                 sizeof module->module) &&
               module->module.addr == 6 + n;
      },
      [n](energyORV_cfg_t* taken, const energyORV_cfg_t& held) {
        keepHeldSettings(n, &taken->module, held.module);
      },
      offsetof(energyORV_cfg_t, module), sizeof cfg, missing);
  if (found == SectionFound::None) cfg_readENER_Config_fromFile(n);
  else if (found != SectionFound::NotRead) cfg_setENER_Config(n, false, &cfg);
  if (found == SectionFound::Filled) {
    std::lock_guard<std::mutex> turn(fileWrite_);
    store->writeENER_Keys_toFile(n, cfg, missing);
  }
  return found != SectionFound::ModuleUnread;
}

int EnerModul::ENERinit_Comm(int n, bool withConfig, unsigned short tries) {
  if (!validModule(n) || isENERconnected(n) == 1) return 0;
  if (exchange(n, '4', tries) != 0 || isENERconnected(n) != 1) return 0;
  if (withConfig && takeSectionAtIdentification(n)) ENERcheckIfConfiged(n);
  return 1;
}

int EnerModul::ENERinitAll_Comm() {
  int found = 0;
  for (int n = 0; n < 3; ++n) found += ENERinit_Comm(n, true);
  return found;
}

void EnerModul::checkInputs(int n) {
  if (!lock_ENERdatas()) return;
  const float readings[2] = {data_.module[n].pression, data_.module[n].pt100};
  unlock_ENERdatas();
  // Which inputs are used and their counts are read and written in one locked step.
  if (!lock_ENERconfig()) return;
  const uint8_t enabled[2] = {bundle_.cfg[n].module.pressionEnabled,
                              bundle_.cfg[n].module.pt100Enabled};
  ener_process_values_t& proc = bundle_.proc[n];
  uint8_t* errors[2] = {&proc.pressureError, &proc.pt100Error};
  int32_t counters[2] = {proc.pressureCounter, proc.pt100Counter};
  for (int i = 0; i < 2; ++i) {
    if (enabled[i] != 1) continue;
    if (readings[i] != kInvalid) {
      *errors[i] = 0;
      counters[i] = 0;
    } else if (counters[i] >= kInvalidReadingsTolerated) {
      *errors[i] = 1;
    } else {
      ++counters[i];
    }
  }
  proc.pressureCounter = counters[0];
  proc.pt100Counter = counters[1];
  unlock_ENERconfig();
}

QueuedExchange::Effect EnerModul::energiesReset(const ener_toORV_data_t& before, int n) {
  using Effect = QueuedExchange::Effect;
  ener_toORV_data_t now;
  if (!copyUnderLock(dataLock_, &now, &data_.module[n])) return Effect::Unknown;
  // Counters only grow: every count the module held before now reads lower.
  int compared = 0;
  for (int b = 0; b < 3; ++b) {
    const float was = before.block[b].E_kWh;
    if (!enermes::measured(was) || was <= 0.0f) continue;
    if (!enermes::measured(now.block[b].E_kWh)) return Effect::Unknown;
    if (now.block[b].E_kWh >= was) return Effect::NotTaken;
    ++compared;
  }
  return compared > 0 ? Effect::Taken : Effect::Unknown;
}

bool EnerModul::reconnectWithValues(int n) {
  if (exchange(n, '4') != 0 || lastReplyCode_[n] != '3') return false;
  if (link_ && link_->leaveAsked()) return false;  // a pass asked to leave the bus
  if (exchange(n, '6') != 0 || !freshData_[n]) return false;
  {
    const ModuleLock::Held held(configLock_);
    if (!held) return false;
    bundle_.connectState[n] = 1;
    countConnected();
    bundle_.proc[n].cmdToSend = '6';
    // The watchdog window restarts: a module that falls silent again is lost again.
    bundle_.proc[n].commCounter = static_cast<uint32_t>(moduleClockNow());
  }
  moduleTrace("ENERGIE_%d Reconnecte via WATCHDOG, OK", n);
  return true;
}

bool EnerModul::watchdogExpired(int n) {
  const ModuleLock::Held held(configLock_);
  if (!held) return false;
  const uint32_t last = bundle_.proc[n].commCounter;
  const bool expired = static_cast<int32_t>(last) > 0 &&
                       moduleClockNow() - static_cast<long long>(last) > orv::waitLengthSeconds(kWatchdogSeconds);
  if (expired) disconnect(n, 2);
  return expired;
}

int EnerModul::orvcomm_sendNextCmdToAllENER() {
  int counted = 0;
  for (int n = 0; n < 3; ++n) {
    if (link_ && link_->leaveAsked()) break;  // a pass asked to leave the bus
    const PollFreshness::Poll poll(shown_[n]);
    if (!lock_ENERconfig()) continue;
    const uint8_t state = bundle_.connectState[n];
    const int queued = state == 1 ? work_[n].next(kConfigWrite) : -1;
    unlock_ENERconfig();
    if (state == 1) {
      // The queued work goes first; the cycle's own exchange (the measurements) follows,
      // so that no queued command, answered or not, keeps them from renewing.
      const std::string module = "ENERGIE " + std::to_string(n);
      QueuedExchange done{queued, false, true, false};
      bool pending = false;  // an energy reset left without its answer, judged by the next answer
      ener_toORV_data_t before{};
      if (queued >= 0) {
        // A reboot or an energy reset goes out once: the link's retry would reboot or reset
        // again a module that took it and only lost its answer.
        done.once = queued == ':' || queued == '<';
        if (queued == '<' && ENERdataRenewed(n))
          copyUnderLock(dataLock_, &before, &data_.module[n]);
        const int result =
            exchange(n, static_cast<unsigned char>(queued), done.once ? 1 : kLinkTries);
        // A reboot the module takes leaves it connected: its cycle goes on.
        done.answered = result == 0;
        done.sent = lastRequestSent_[n];
        pending = queued == '<' && done.sent && !done.answered;
        const bool leave = link_ && link_->leaveAsked();
        if (!pending || leave)
          settleQueuedExchange(configLock_, &work_[n], kConfigWrite, done, module.c_str(), [] {});
        if (leave) break;
      }
      if (!lock_ENERconfig()) {
        if (pending)
          settleQueuedExchange(configLock_, &work_[n], kConfigWrite, done, module.c_str(), [] {});
        continue;
      }
      const unsigned char command = bundle_.proc[n].cmdToSend;
      unlock_ENERconfig();
      int result = exchange(n, command);
      if (pending) {
        if (result == 0 && freshData_[n]) done.effect = energiesReset(before, n);
        settleQueuedExchange(configLock_, &work_[n], kConfigWrite, done, module.c_str(), [] {});
      }
      if (result == 0) ++counted;
      if (watchdogExpired(n)) moduleTrace("ENERGIE_%d Deconnecte via WATCHDOG, erreur RS485", n);
      // The input check counts fresh measurements only, not a repeated look at old ones.
      if (result == 0 && freshData_[n]) checkInputs(n);
    } else if (state == 2 && reconnectWithValues(n)) {
      ++counted;
      checkInputs(n);
    }
  }
  return counted;
}

int EnerModul::ENERstart_FirmUpdate(int n) {
  if (!validModule(n) || isENERconnected(n) != 1) return 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (orvcomm_sendToENER(n, '=') == 0) {
      ENERdisconnect(n, 2);
      return 1;
    }
    usleep(10000);
  }
  return 0;
}

int EnerModul::rebootMODULS(bool now) {
  int count = 0;
  for (int n = 0; n < 3; ++n) {
    if (isENERconnected(n) == 0) continue;
    if (!now) {
      setENERcmdToSend(n, ':');
    } else {
      // Once, as from the queue: nothing would tell a module that took it from one that
      // did not, and a retry would reboot again one that did.
      const bool acknowledged =
          exchange(n, ':', 1) == 0 && (lastReplyCode_[n] == 'D' || lastReplyCode_[n] == 'C');
      if (!acknowledged && lastRequestSent_[n])
        reportUnconfirmedCommand(("ENERGIE " + std::to_string(n)).c_str(), ':');
    }
    ++count;
  }
  return count;
}

// ---- Values by id and index -------------------------------------------------------------

cfg_value_t EnerModul::getCFG_struct(int n, int id) {
  cfg_value_t r;
  const ModuleKeyDef* def = ENER_KEY_TABLE.find(id);
  if (!validModule(n) || (id != 173 && def == nullptr) || !lock_ENERconfig()) return r;
  if (id == 173)
    r.floatValue = bundle_.ident[n].version;
  else
    r = moduleFieldValue(&bundle_.cfg[n], *def);
  unlock_ENERconfig();
  return r;
}

int EnerModul::setCFG_struct(int n, int id, const void* value) {
  const ModuleKeyDef* def = ENER_KEY_TABLE.find(id);
  if (value == nullptr || !validModule(n) || (id != 173 && def == nullptr) || !lock_ENERconfig())
    return 1;
  bool changed = true;
  if (id == 173)
    std::memcpy(&bundle_.ident[n].version, value, sizeof(float));
  else
    changed = storeModuleField(&bundle_.cfg[n], *def, value);
  unlock_ENERconfig();
  if (!changed) return 1;
  cfg_value_t v = getCFG_struct(n, id);
  if (id == 173)
    writeModuleKey("z" + std::to_string(6 + n) + ENER_VERSION_SUFFIX,
                   moduleFieldText(v, ModKeyType::F32), enerSection(n));
  else
    writeModuleKey(enerKey(n, *def), moduleFieldText(v, def->type), enerSection(n));
  return 1;
}

// Index 0, the connect state, lives in the state bundle: it is read and written under the
// configuration lock, the readings under the data lock.
cfg_value_t EnerModul::getDATA_struct(int n, int index) {
  cfg_value_t r;
  int k = enerDataIndex(index);
  if (!validModule(n) || (index != 0 && k < 0)) return r;
  if (index == 0) {
    r.charValue = static_cast<char>(isENERconnected(n));
  } else if (lock_ENERdatas()) {
    r.floatValue = dataFloat(data_.module[n], k);
    unlock_ENERdatas();
  }
  return r;
}

int EnerModul::setDATA_struct(int n, int index, const void* value) {
  int k = enerDataIndex(index);
  if (value == nullptr || !validModule(n) || (index != 0 && k < 0)) return 1;
  if (index == 0) {
    if (!lock_ENERconfig()) return 1;
    bundle_.connectState[n] = *static_cast<const uint8_t*>(value);
    unlock_ENERconfig();
  } else if (lock_ENERdatas()) {
    float v;
    std::memcpy(&v, value, sizeof v);
    if (dataFloat(data_.module[n], k) != v) setDataFloat(data_.module[n], k, v);
    unlock_ENERdatas();
  }
  return 1;
}
