#include "MesV2Modul.h"

#include <unistd.h>

#include <cstddef>
#include <cstring>

#include "moduleValueBounds.h"
#include "orvDatas.h"
#include "orvPlatform.h"

namespace {

constexpr int kAddress = 1;
// The card's bus id: a byte of the configuration that the by-id interface hands out in
// intValue.
constexpr int kBusIdKey = 115;
constexpr float kWeightInvalid = -999.0f;
constexpr float kValueInvalid = 999.0f;

// A value the card sends that is no number or beyond what its sensor gives is no
// measurement: its invalid marker stands for it, so that it counts towards the sensor
// fault as the marker does.
void markUnsoundInvalid(cm_datas_t* d) {
  using K = ModuleValueKind;
  static const struct {
    const char* name;
    K kind;
  } kValues[7] = {{"poids", K::Weight},          {"HP", K::Pressure},
                  {"T entree", K::Temperature},  {"T sortie", K::Temperature},
                  {"T exterieure", K::Temperature}, {"valeur 6", K::Constant},
                  {"pile", K::Voltage}};
  for (int i = 0; i < 7; ++i)
    d->value[i] = takeModuleValue("MesV2Modul", kValues[i].name, kValues[i].kind, d->value[i],
                                  i == CM_WEIGHT ? kWeightInvalid : kValueInvalid);
}

// A configuration read back from the card is taken with the client's own setting in place of
// one that is no number or beyond what it can be, and the client's bus speed in place of one
// the serial port cannot open.
void keepHeldSettings(cm_config_t* cfg, const cm_config_t& held) {
  using K = ModuleValueKind;
  static const ModuleRecordFloat kSettings[] = {
      {offsetof(cm_config_t, jaugeType), "jauge type", K::Constant},
      {offsetof(cm_config_t, jaugeMvV), "jauge mV/V", K::Constant},
      {offsetof(cm_config_t, jaugeTare), "tare", K::Weight},
      {offsetof(cm_config_t, pressureMax), "pression maxi", K::Pressure},
      {offsetof(cm_config_t, pressureMin), "pression mini", K::Pressure},
      {offsetof(cm_config_t, cableOhmsPt100[0]), "cable pt100 0", K::Constant},
      {offsetof(cm_config_t, cableOhmsPt100[1]), "cable pt100 1", K::Constant},
      {offsetof(cm_config_t, cableOhmsPt100[2]), "cable pt100 2", K::Constant},
      {offsetof(cm_config_t, calibOhmsPt100[0]), "calibration pt100 0", K::Constant},
      {offsetof(cm_config_t, calibOhmsPt100[1]), "calibration pt100 1", K::Constant},
      {offsetof(cm_config_t, calibOhmsPt100[2]), "calibration pt100 2", K::Constant},
  };
  keepHeldWhereUnsound("MesV2Modul", cfg, held, kSettings);
  cfg->uart2Speed = takeModuleBusSpeed("MesV2Modul", cfg->uart2Speed, held.uart2Speed);
}

// Whole reply length (header included) that a command waits for; 0: no reply is read.
int expectedReplyLength(int command) {
  switch (command) {
    case MesV2Modul::CMD_IDENT: return 11;
    case MesV2Modul::CMD_DATA: return 34;
    case MesV2Modul::CMD_GET_CONFIG: return 61;
    case MesV2Modul::CMD_CALIB_STATE: return 12;
    case MesV2Modul::CMD_ACK:
    case MesV2Modul::CMD_REFUSED:
    case MesV2Modul::CMD_28: return 0;
    default: return 7;
  }
}

// Payload size of the reply codes that carry a record or an acknowledgement; -1 for the
// codes accepted without effect. A reply is handled only with exactly that size, so that
// a code arriving in the answer to another command never reads or writes past a record.
int replyRecordSize(int code) {
  switch (code) {
    case MesV2Modul::REPLY_IDENT: return sizeof(cm_ident_t);
    case MesV2Modul::CMD_DATA: return sizeof(cm_datas_t);
    case MesV2Modul::CMD_GET_CONFIG: return sizeof(cm_config_t);
    case MesV2Modul::CMD_CALIB_STATE: return sizeof(cm_calib_state_t);
    case MesV2Modul::CMD_ACK:
    case MesV2Modul::CMD_REFUSED:
    case MesV2Modul::CMD_LOADER: return 1;
    default: return -1;
  }
}

// Commands that other threads queue besides the push: reboot, reset, calibrations.
bool queuedCommand(int command) {
  switch (command) {
    case MesV2Modul::CMD_REBOOT:
    case MesV2Modul::CMD_RESET:
    case MesV2Modul::CMD_CALIB_JAUGE:
    case MesV2Modul::CMD_CALIB_PT100: return true;
    default: return false;
  }
}

}  // namespace

MesV2Modul::MesV2Modul(CComRS485* link) : link_(link) {
  work_.keepMarkIn(MESV2_SECTION);
  moduleTrace("[MesV2Modul] Started");
  initMesV2Modul();
}

MesV2Modul::~MesV2Modul() { closeMesV2Modul(); }

int MesV2Modul::initMesV2Modul() {
  std::memset(&config_, 0, sizeof config_);
  config_.uart1Speed = 2400;
  config_.uart2Speed = 9600;
  cfg_initCM_Data(&data_);
  cfg_initCM_ProcValue(&proc_);
  currentCmd_ = 0;
  lastReplyCode_ = -1;
  freshData_ = false;
  dataTime_ = 0;
  moduleTrace("[MesV2Modul] initMesV2Modul OK");
  return 1;
}

void MesV2Modul::closeMesV2Modul() { moduleTrace("[MesV2Modul] Closed"); }

void MesV2Modul::cfg_initCM_ProcValue(cm_proc_values_t* out) {
  if (out == nullptr) return;
  std::memset(out, 0, sizeof *out);
  out->cmdToSend = CMD_IDENT;
  out->rs485Address = kAddress;
  out->pt100ToCalib = -1;
  out->jaugeStep = -1;
  out->calibState.gaugeState = -1;
}

void MesV2Modul::cfg_initCM_Data(cm_datas_t* out) {
  if (out) std::memset(out, 0, sizeof *out);
}

uint8_t MesV2Modul::isCMconfigured() {
  if (!lock_CMconfig()) return 0;
  uint8_t configured = config_.configured;
  unlock_CMconfig();
  return configured;
}

void MesV2Modul::disconnect(uint8_t state) {
  // Lost or absent, it is current again only with its next values.
  if (state != 1) shown_.forget();
  proc_.connectState = state;
  proc_.commCounter = 0;
  proc_.cmdToSend = CMD_IDENT;
}

void MesV2Modul::CMdisconnect(uint8_t state) {
  if (!lock_CMconfig()) return;
  disconnect(state);
  unlock_CMconfig();
}

uint8_t MesV2Modul::isCMconnected() const {
  return readUnderLock(configLock_, static_cast<uint8_t>(0), [&] { return proc_.connectState; });
}

uint32_t MesV2Modul::CMcommCounter() const {
  return readUnderLock(configLock_, 0u, [&] { return proc_.commCounter; });
}

uint8_t MesV2Modul::nextCommand() const {
  const int queued = proc_.connectState == 1 ? work_.next(CMD_SET_CONFIG) : -1;
  return queued >= 0 ? static_cast<uint8_t>(queued) : proc_.cmdToSend;
}

uint8_t MesV2Modul::getCMcmdToSend() const {
  return readUnderLock(configLock_, static_cast<uint8_t>(0), [&] { return nextCommand(); });
}

void MesV2Modul::setCMcmdToSend(uint8_t cmd) {
  {
    const ModuleLock::Held held(configLock_);
    if (!held) return;
    if (!work_.take(cmd, CMD_SET_CONFIG, queuedCommand(cmd))) proc_.cmdToSend = cmd;
  }
  if (cmd == CMD_SET_CONFIG) keepPushMark(configLock_, work_);
}

uint32_t MesV2Modul::queueConfigPush(const cm_config_t& cfg) {
  return holdAndQueuePush(configLock_, &config_, cfg, &work_);
}

uint32_t MesV2Modul::configPushSent() const {
  return readUnderLock(configLock_, 0u, [&] { return work_.pushSent(); });
}

bool MesV2Modul::configPushPending() const {
  return readUnderLock(configLock_, false, [&] { return work_.pushPending(); });
}

bool MesV2Modul::announceConfigPush() { return announcePush(configLock_, &work_); }

void MesV2Modul::withdrawConfigPush() { withdrawAnnouncedPush(configLock_, &work_); }

// ---- Configuration and data ------------------------------------------------------------

void MesV2Modul::cfg_getCM_Config(cm_config_t* out) { copyUnderLock(configLock_, out, &config_); }

cm_config_t MesV2Modul::heldConfig() {
  // The configuration of a new client when the lock does not come.
  cm_config_t held;
  std::memset(&held, 0, sizeof held);
  held.uart1Speed = 2400;
  held.uart2Speed = 9600;
  cfg_getCM_Config(&held);
  return held;
}

void MesV2Modul::cfg_setCM_Config(bool writeFile, const cm_config_t* in) {
  if (in == nullptr || !lock_CMconfig()) return;
  config_ = *in;
  unlock_CMconfig();
  if (writeFile) cfg_writeCM_Config_toFile();
}

void MesV2Modul::cfg_readCM_Config_fromFile() {
  orvDatas* store = moduleStore();
  cm_config_t cfg;
  cfg_getCM_Config(&cfg);
  if (store && store->readMESv2_Config_fromFile(cfg)) cfg_setCM_Config(false, &cfg);
}

void MesV2Modul::cfg_writeCM_Config_toFile() {
  orvDatas* store = moduleStore();
  if (store == nullptr) return;
  writeCopyToStore(fileWrite_, configLock_, config_, [store](cm_config_t& copy) {
    store->writeMESv2_Config_toFile(copy);
    return 1;
  });
}

void MesV2Modul::cfg_getCM_Data(cm_datas_t* out) { copyUnderLock(dataLock_, out, &data_); }

void MesV2Modul::cfg_setCM_Data(const cm_datas_t* in) { copyUnderLock(dataLock_, &data_, in); }

void MesV2Modul::cfg_getCM_SensorsCalibState(cm_calib_state_t* out) {
  copyUnderLock(dataLock_, out, &proc_.calibState);
}

int MesV2Modul::cfg_getCM_SensorCalibState(int i) {
  if (i < 0 || i > 4) return -2;
  cm_calib_state_t state;
  std::memset(&state, 0, sizeof state);
  cfg_getCM_SensorsCalibState(&state);
  if (i == 0) return state.gaugeState;
  if (i == 1) return state.secondState;
  return state.pt100Pending[0] + state.pt100Pending[1] + state.pt100Pending[2];
}

// ---- Exchange ----------------------------------------------------------------------------

unsigned MesV2Modul::busSpeed() {
  if (!lock_CMconfig()) return 0;
  unsigned speed = config_.uart2Speed;
  unlock_CMconfig();
  return speed;
}

bool MesV2Modul::buildPayload(uint8_t command, std::vector<unsigned char>* payload,
                              uint32_t* carried) {
  *carried = 0;
  switch (command) {
    case CMD_SET_CONFIG: {
      // The card receives its configuration as commissioned; the client's copy keeps its
      // own flag.
      if (!lock_CMconfig()) return false;
      cm_config_t sent = config_;
      *carried = work_.pushQueued();
      unlock_CMconfig();
      if (sent.configured == 0) sent.configured = 1;
      const unsigned char* p = reinterpret_cast<const unsigned char*>(&sent);
      payload->assign(p, p + sizeof sent);
      return true;
    }
    case CMD_CALIB_JAUGE: {
      const int32_t step = readUnderLock(configLock_, -1, [&] { return proc_.jaugeStep; });
      if (step < 0 || step > 2) return false;
      payload->assign(1, static_cast<unsigned char>(step));
      return true;
    }
    case CMD_CALIB_PT100: {
      const int32_t probe = readUnderLock(configLock_, -1, [&] { return proc_.pt100ToCalib; });
      if (probe < 0 || probe > 3) return false;
      payload->assign(1, static_cast<unsigned char>(probe));
      return true;
    }
    default: payload->clear(); return true;
  }
}

int MesV2Modul::CM_sendTo(uint8_t command) { return exchange(command); }

int MesV2Modul::exchange(uint8_t command, unsigned short tries) {
  lastRequestSent_ = false;
  if (command < CMD_IDENT || command > CMD_28 || command == 23 || command == 24) return 0;
  BusFrame request{kAddress, command, {}};
  uint32_t carried = 0;
  if (!buildPayload(command, &request.payload, &carried)) {
    if (command == CMD_SET_CONFIG) return -4;  // not sent unfilled: repeated
    // No step or probe for a calibration: nothing to send, nothing left to queue.
    if (lock_CMconfig()) {
      work_.done(command);
      unlock_CMconfig();
    }
    return 0;
  }
  unsigned speed = busSpeed();
  if (speed == 0) return -4;
  currentCmd_ = command;
  lastReplyCode_ = -1;
  freshData_ = false;
  int expected = expectedReplyLength(command);
  std::vector<unsigned char> reply;
  int count = exchangeFrame(link_, speed, request, expected, &reply, tries);
  lastRequestSent_ = count >= 0;
  if (exchangePolled(link_, count)) shown_.requestLeft();
  if (count != expected) return -4;
  return handleReply(reply.data(), count, carried) == 0 ? 0 : -2;
}

int MesV2Modul::CM_parseRX_Datas(const unsigned char* reply, int length) {
  currentCmd_ = 0;
  return handleReply(reply, length, 0);
}

int MesV2Modul::handleReply(const unsigned char* reply, int length, uint32_t carried) {
  BusFrame frame;
  // A reply from another address is not this card's, whatever its CRC.
  if (acceptReply(reply, length, kAddress, &frame) != 0) return -1;
  int size = replyRecordSize(frame.code);
  if (size >= 0 && static_cast<int>(frame.payload.size()) != size) return -1;
  const unsigned char* payload = frame.payload.data();
  if (frame.code == CMD_DATA) {
    const ModuleLock::Held held(dataLock_);
    if (held) {
      std::memcpy(&data_, payload, sizeof data_);
      markUnsoundInvalid(&data_);
      dataTime_ = static_cast<uint32_t>(moduleClockNow());
      ++dataReplies_;
      freshData_ = true;
      shown_.renewed(dataTime_);
    }
  }
  if (frame.code == CMD_GET_CONFIG) {
    cm_config_t cfg;
    std::memcpy(&cfg, payload, sizeof cfg);
    keepHeldSettings(&cfg, heldConfig());
    cfg_setCM_Config(true, &cfg);
  }
  cm_calib_state_t state{};
  if (frame.code == CMD_CALIB_STATE) {
    std::memcpy(&state, payload, sizeof state);
    if (lock_CMdatas()) {
      proc_.calibState = state;
      unlock_CMdatas();
    }
  }
  if (frame.code == CMD_REFUSED) moduleTrace("cmd_CM_error OK");
  // The rest of the reply goes into the process values and the queued work in one step
  // under the lock.
  bool settled = false;
  if (const ModuleLock::Held held{configLock_}) {
    settled = true;
    int next = proc_.cmdToSend;
    switch (frame.code) {
      case REPLY_IDENT: {
        // A version that is no number or beyond any firmware's keeps the one held.
        const float held = proc_.ident.version;
        std::memcpy(&proc_.ident, payload, sizeof proc_.ident);
        proc_.ident.version = takeModuleValue("MesV2Modul", "version", ModuleValueKind::Version,
                                              proc_.ident.version, held);
        // A card found answers its identification; a lost one is back only with its
        // values (reconnectWithValues).
        if (proc_.connectState != 2) proc_.connectState = 1;
        next = CMD_DATA;
        break;
      }
      case CMD_GET_CONFIG: next = CMD_DATA; break;
      case CMD_ACK:
        // What an acknowledgement leads to depends on the command it answers.
        if (currentCmd_ == CMD_SET_CONFIG || currentCmd_ == CMD_21) {
          next = CMD_DATA;
        } else if (currentCmd_ == CMD_CALIB_JAUGE || currentCmd_ == CMD_CALIB_PT100 ||
                   currentCmd_ == CMD_20) {
          if (currentCmd_ == CMD_CALIB_JAUGE) proc_.jaugeStep = -1;
          if (currentCmd_ == CMD_CALIB_PT100) proc_.pt100ToCalib = -1;
          next = CMD_CALIB_STATE;
        }
        break;
      case CMD_LOADER: next = CMD_LOADER; break;
      case CMD_CALIB_STATE:
        // All idle: fetch the configuration that carries the new calibration values.
        if (state.gaugeState == -1 && state.secondState == 0 && state.pt100Pending[0] == 0 &&
            state.pt100Pending[1] == 0 && state.pt100Pending[2] == 0)
          next = CMD_GET_CONFIG;
        break;
      default: break;
    }
    proc_.cmdToSend = static_cast<uint8_t>(next);
    // Queued work leaves the queue only with the acknowledgement of the exchange that sent
    // it; a push, with that of a record holding it.
    if (frame.code == CMD_ACK && currentCmd_ == CMD_SET_CONFIG) work_.pushAcknowledged(carried);
    if (frame.code == CMD_ACK && queuedCommand(currentCmd_)) work_.done(currentCmd_);
    proc_.commCounter = static_cast<uint32_t>(moduleClockNow());
  }
  if (settled && frame.code == CMD_ACK && currentCmd_ == CMD_SET_CONFIG)
    keepPushMark(configLock_, work_);
  lastReplyCode_ = frame.code;
  return 0;
}

void MesV2Modul::CMcheckIfConfiged() {
  if (queueMarkedPush(configLock_, &work_)) return;
  uint8_t ours = isCMconfigured();
  uint8_t card = readUnderLock(configLock_, static_cast<uint8_t>(0),
      [&] { return proc_.ident.configured; });
  if (ours == 1 && card == 0) {
    if (CM_sendTo(CMD_SET_CONFIG) == 0 && lastReplyCode_ == CMD_ACK)
      moduleTrace(" +++ CMv2_Send Config from ORV to new Modul OK");
  } else if (ours == 0 && card == 1) {
    if (CM_sendTo(CMD_GET_CONFIG) == 0 && lastReplyCode_ == CMD_GET_CONFIG)
      moduleTrace(" +++ CMv2_Receive Config from Modul for new ORV OK");
  }
}

bool MesV2Modul::takeSectionAtIdentification() {
  orvDatas* store = moduleStore();
  if (store == nullptr) return true;
  cm_config_t cfg = heldConfig();
  std::vector<int> missing;
  const SectionFound found = takeSectionFound(
      MESV2_SECTION, MESV2_KEY_TABLE, &cfg,
      [store](cm_config_t* r, std::vector<int>* missing) {
        return store->readMESv2_Config_fromFile(*r, missing) == 1;
      },
      [this](cm_config_t* card) {
        return fetchModuleRecord(link_, busSpeed(), kAddress, CMD_GET_CONFIG, CMD_GET_CONFIG, card,
                                 sizeof *card);
      },
      [](cm_config_t* taken, const cm_config_t& held) { keepHeldSettings(taken, held); }, 0,
      sizeof cfg, missing);
  if (found == SectionFound::None) cfg_readCM_Config_fromFile();
  else if (found != SectionFound::NotRead) cfg_setCM_Config(false, &cfg);
  if (found == SectionFound::Filled) {
    std::lock_guard<std::mutex> turn(fileWrite_);
    store->writeMESv2_Keys_toFile(cfg, missing);
  }
  return found != SectionFound::ModuleUnread;
}

int MesV2Modul::CMinit_Comm(bool withConfig, unsigned short tries) {
  if (isCMconnected() == 1) return 0;
  if (exchange(CMD_IDENT, tries) != 0 || isCMconnected() != 1) return 0;
  if (withConfig && takeSectionAtIdentification()) CMcheckIfConfiged();
  return 1;
}

// ---- Cyclic exchange --------------------------------------------------------------------

void MesV2Modul::checkReadings(bool renewed) {
  cm_datas_t values{};
  if (renewed) {
    if (!lock_CMdatas()) return;
    values = data_;
    unlock_CMdatas();
  }
  if (!lock_CMconfig()) return;
  for (int i = CM_WEIGHT; i <= CM_TEMP3; ++i) {
    const float marker = i == CM_WEIGHT ? kWeightInvalid : kValueInvalid;
    countSensorReading(renewed && values.value[i] != marker, kInvalidReadingsTolerated,
                       &proc_.errorCounter[i], &proc_.sensorError[i]);
  }
  unlock_CMconfig();
}

int MesV2Modul::CM_sendToORV() {
  const PollFreshness::Poll poll(shown_);
  const int result = exchangeCycle();
  // Values that no reply renewed within the watchdog time are no readings: each cycle
  // counts them against the tolerance as the card's own markers, so that a card silent
  // for a while has its sensor faults after that many cycles, not at once.
  if (readUnderLock(dataLock_, false, [&] { return !renewedWithin(dataTime_, kWatchdogSeconds); }))
    checkReadings(false);
  return result;
}

int MesV2Modul::exchangeCycle() {
  long long now = moduleClockNow();
  if (!lock_CMconfig()) return -4;
  const uint8_t state = proc_.connectState;
  const int queued = state == 1 ? work_.next(CMD_SET_CONFIG) : -1;
  unlock_CMconfig();
  if (state == 0) return -4;
  if (state == 2) return reconnectWithValues();
  // The queued work goes first; the cycle's own exchange (the values) follows in the same
  // cycle, so that no queued command, answered or not, keeps the values from renewing.
  if (queued >= 0) {
    const bool restart = queued == CMD_REBOOT || queued == CMD_RESET;
    const int result = exchange(static_cast<uint8_t>(queued), restart ? 1 : kLinkTries);
    QueuedExchange done{queued, restart, result == 0, result == 0 && lastReplyCode_ == CMD_ACK};
    done.once = restart;
    done.sent = lastRequestSent_;
    // A reboot or reset without its answer: one identification try tells whether the card
    // is there (its identification says nothing of a restart).
    if (restart && done.sent && !done.answered && !(link_ && link_->leaveAsked()))
      done.silentAfter = exchange(CMD_IDENT, 1) == -4;
    if (settleQueuedExchange(configLock_, &work_, CMD_SET_CONFIG, done, "MESURE V2",
                             [this] { disconnect(2); })) {
      // the card restarts
      if (done.acknowledged) usleep(static_cast<useconds_t>(orv::waitLengthMs(4000) * 1000));
      return result;
    }
    if (link_ && link_->leaveAsked()) return result;  // a round asked to leave the bus
  }
  if (!lock_CMconfig()) return -4;
  const uint8_t command = proc_.cmdToSend;
  unlock_CMconfig();
  int result = exchange(command);
  if (result == 0) {
    // The loader entry leaves the card absent.
    if (command == CMD_LOADER && lastReplyCode_ != CMD_REFUSED) {
      CMdisconnect(0);
      return 0;
    }
    if (command == CMD_DATA && freshData_) checkReadings(true);
  }
  bool expired;
  {
    const ModuleLock::Held held(configLock_);
    if (!held) return result;
    expired = proc_.commCounter > 0 &&
              now - static_cast<long long>(proc_.commCounter) > orv::waitLengthSeconds(kWatchdogSeconds);
    if (expired) disconnect(2);
  }
  if (expired) moduleTrace("MESUREv2 Deconnecte via WATCHDOG, erreur RS485");
  return result;
}

int MesV2Modul::reconnectWithValues() {
  if (exchange(CMD_IDENT) != 0 || lastReplyCode_ != REPLY_IDENT) return -4;
  if (link_ && link_->leaveAsked()) return -4;  // a round asked to leave the bus
  if (exchange(CMD_DATA) != 0 || !freshData_) return -4;
  {
    const ModuleLock::Held held(configLock_);
    if (!held) return -4;
    proc_.connectState = 1;
    proc_.cmdToSend = CMD_DATA;
    // The watchdog window restarts: a card that falls silent again is lost again.
    proc_.commCounter = static_cast<uint32_t>(moduleClockNow());
  }
  checkReadings(true);
  moduleTrace("MESUREv2 Reconnecte via WATCHDOG, OK");
  return 0;
}

int MesV2Modul::CMstart_FirmUpdate() {
  const uint8_t state = isCMconnected();
  if (state == 0) return 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (CM_sendTo(CMD_LOADER) == 0 && lastReplyCode_ != CMD_REFUSED) {
      // A lost card stays lost, polled as such: only its values, once it has left its
      // loader, end its loss. A connected one is absent until it is identified again.
      CMdisconnect(state == 2 ? 2 : 0);
      return 1;
    }
    usleep(10000);
  }
  return 0;
}

// ---- Queued commands --------------------------------------------------------------------

void MesV2Modul::sendCalibJauge(unsigned step) {
  if (lock_CMdatas()) {
    proc_.calibState.gaugeState = static_cast<int8_t>(step);
    unlock_CMdatas();
  }
  const ModuleLock::Held held(configLock_);
  if (!held) return;
  proc_.jaugeStep = static_cast<int32_t>(step);
  work_.queue(CMD_CALIB_JAUGE);
}

void MesV2Modul::sendCalibPT100(unsigned n) {
  // The calibration state has pending flags for PT100 0..2 only.
  if (n < 3 && lock_CMdatas()) {
    proc_.calibState.pt100Pending[n] = 1;
    unlock_CMdatas();
  }
  const ModuleLock::Held held(configLock_);
  if (!held) return;
  proc_.pt100ToCalib = static_cast<int32_t>(n);
  work_.queue(CMD_CALIB_PT100);
}

void MesV2Modul::rebootMODUL() {
  const ModuleLock::Held held(configLock_);
  if (held && proc_.connectState != 0) work_.queue(CMD_REBOOT);
}

void MesV2Modul::resetMODUL() {
  const ModuleLock::Held held(configLock_);
  if (held && proc_.connectState != 0) work_.queue(CMD_RESET);
}

// ---- Values by id and index -------------------------------------------------------------

uint8_t MesV2Modul::CM_sensorError(int i) const {
  if (i < 0 || i >= 6) return 0;
  return readUnderLock(configLock_, static_cast<uint8_t>(0), [&] { return proc_.sensorError[i]; });
}

bool MesV2Modul::CMdataRenewed() {
  return readUnderLock(dataLock_, false, [&] { return renewedWithin(dataTime_, kWatchdogSeconds); });
}

int64_t MesV2Modul::CMdataReplies() {
  return readUnderLock(dataLock_, int64_t{-1}, [&] { return dataReplies_; });
}

float MesV2Modul::CM_getMesureValue(int i) {
  if (i < 0 || !lock_CMdatas()) return 0.0f;
  float value = data_.value[i > 5 ? 6 : i];
  unlock_CMdatas();
  return value;
}

cfg_value_t MesV2Modul::getCFG_struct(int id) {
  cfg_value_t r;
  const ModuleKeyDef* def = MESV2_KEY_TABLE.find(id);
  if ((id != 114 && def == nullptr) || !lock_CMconfig()) return r;
  if (id == 114) {
    r.floatValue = proc_.ident.version;
  } else if (id == kBusIdKey) {
    r.intValue = config_.rs485_id;
  } else {
    r = moduleFieldValue(&config_, *def);
  }
  unlock_CMconfig();
  return r;
}

int MesV2Modul::setCFG_struct(int id, const void* value) {
  const ModuleKeyDef* def = MESV2_KEY_TABLE.find(id);
  if (value == nullptr || (id != 114 && def == nullptr) || !lock_CMconfig()) return 1;
  bool changed = true;
  if (id == 114)
    std::memcpy(&proc_.ident.version, value, sizeof(float));
  else
    changed = storeModuleField(&config_, *def, value);
  unlock_CMconfig();
  if (!changed) return 1;
  cfg_value_t v = getCFG_struct(id);
  if (id == 114)
    writeModuleKey(MESV2_VERSION_KEY, moduleFieldText(v, ModKeyType::F32), MESV2_SECTION);
  else
    writeModuleKey(def->key, moduleFieldText(v, id == kBusIdKey ? ModKeyType::I32 : def->type),
                   MESV2_SECTION);
  return 1;
}

// Index 0, the connect state, is a process value: it is read and written under the
// configuration lock, the values under the data lock.
cfg_value_t MesV2Modul::getDATA_struct(int i) {
  cfg_value_t r;
  if (i == 0) {
    r.charValue = static_cast<char>(isCMconnected());
    return r;
  }
  if (i < 0 || i > 7 || !lock_CMdatas()) return r;
  r.floatValue = data_.value[i - 1];
  unlock_CMdatas();
  return r;
}

int MesV2Modul::setDATA_struct(int i, const void* value) {
  if (value == nullptr || i < 0 || i > 7) return 1;
  if (i == 0) {
    if (!lock_CMconfig()) return 1;
    proc_.connectState = *static_cast<const uint8_t*>(value);
    unlock_CMconfig();
    return 1;
  }
  if (!lock_CMdatas()) return 1;
  float v;
  std::memcpy(&v, value, sizeof v);
  if (data_.value[i - 1] != v) data_.value[i - 1] = v;
  unlock_CMdatas();
  return 1;
}
