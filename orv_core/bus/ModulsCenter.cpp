#include "ModulsCenter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>

#include "CComRS485.h"
#include "EnerModul.h"
#include "HpfModul.h"
#include "MesV1Modul.h"
#include "MesV2Modul.h"
#include "busClient.h"
#include "modulePushMarks.h"
#include "orvDatas.h"
#include "orvJournal.h"
#include "orvModuleConfigPush.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"

// The pass bridges a mass unknown for as many passes as the card tolerates invalid readings.
static_assert(ORV_ProcModules::kCardReadingsTolerated == kCardInvalidReadingsTolerated,
              "one tolerance for the card and the pass");
static_assert(sizeof(ener_toORV_data_t) == enermes::kCount * sizeof(float),
              "the cumuls read the ENERGIE reply as 32 floats");

namespace {

// Configuration ids of the module clients.
constexpr int kMesV2Version = 114;
constexpr int kMesV2BusId = 115;
constexpr int kHpfVersion = 131;
constexpr int kHpfBusId = 132;
constexpr int kHpfRelayCards = 172;
constexpr int kEnerVersion = 173;
constexpr int kEnerBusId = 174;
constexpr int kEnerPressureEnabled = 188;
constexpr int kEnerPt100Enabled = 191;
constexpr int kEnerReference = 203;
constexpr int kCardTypeKey = 43;  // z2_CM_TYPE

constexpr unsigned kEnerResetEnergy = 60;  // '<'

// The invalid marker of a reading in the exchange record.
constexpr float kInvalid = 999.0f;

// The V2 card's values in the exchange record: value k <- client data index and sensor of
// the fault flag (-1: the radio battery, which has none).
const int kMesV2Values[][3] = {{modval::Poids, 1, CM_WEIGHT}, {modval::HP, 2, CM_HP},
                               {modval::TempENT, 3, CM_TEMP1}, {modval::TempSOR, 4, CM_TEMP2},
                               {modval::TempEXT, 5, CM_TEMP3}, {modval::BattRadio, 7, -1}};

// Calibration of value k: (value - sum of the keys A) + key B.
struct Calibration {
  int k;
  const char* a1;
  const char* a2;
  const char* b;
};
const Calibration kCalibrations[] = {
    {modval::HP, "CONFIG_HP_PRESSURE_CALIB", nullptr, nullptr},
    {modval::BP, "CONFIG_BP_PRESSURE_CALIB", nullptr, nullptr},
    {modval::TempSOR, "CONFIG_TLIQ_CORRECTION", "CONFIG_TLIQ_CORR_CAB3M", "CONFIG_TLIQ_MANUEL_CORRECTION"},
    {modval::TempENT, "CONFIG_TENT_CORRECTION", "CONFIG_TENT_CORR_CAB3M", "CONFIG_TENT_MANUEL_CORRECTION"},
    {modval::TempEXT, "CONFIG_TEXT_CORRECTION", "CONFIG_TEXT_CORR_CAB3M", "CONFIG_TEXT_MANUEL_CORRECTION"},
    {modval::TempASP, "CONFIG_TASP_CORRECTION", "CONFIG_TASP_CORR_CAB3M", "CONFIG_TASP_MANUEL_CORRECTION"},
    {modval::TempREF, "CONFIG_TREF_CORRECTION", "CONFIG_TREF_CORR_CAB3M", "CONFIG_TREF_MANUEL_CORRECTION"},
    {modval::PressionEner1, "CONFIG_HP_RES_PRESSURE_CALIB", nullptr, nullptr},
    {modval::TRES1, "CONFIG_TRES1_CORRECTION", "CONFIG_TRES1_CORR_CAB3M", "CONFIG_TRES1_MANUEL_CORRECTION"},
    {modval::TRES2, "CONFIG_TRES2_CORRECTION", "CONFIG_TRES2_CORR_CAB3M", "CONFIG_TRES2_MANUEL_CORRECTION"},
};

float storeFloat(orvDatas* store, const char* keyword) {
  if (!keyword || !store) return 0.0f;
  return store->getCFG_struct(orvDatas::getCFG_ID_fromKeyString(keyword)).floatValue;
}

// The store's hooks: settings received from the server go to the registered centre, and so
// do the announcements of the pushes before the store writes them.
void pushNetConfig(bool mesV2, bool hpf, const bool ener[3]) {
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  if (centre) centre->sendNetConfigToModules(mesV2, hpf, ener);
}
bool announceNetConfig(bool mesV2, bool hpf, const bool ener[3]) {
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  return !centre || centre->announceConfigPushes(mesV2, hpf, ener);
}
void withdrawNetConfig(bool mesV2, bool hpf, const bool ener[3]) {
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  if (centre) centre->withdrawConfigPushes(mesV2, hpf, ener);
}

// The section of a module type 0..4.
std::string typeSection(int type) {
  if (type == ModulsCenter::TYPE_MESV2) return MESV2_SECTION;
  if (type == ModulsCenter::TYPE_HPF) return HPF_SECTION;
  return enerSection(type - ModulsCenter::TYPE_ENER0);
}

}  // namespace

ModulsCenter::ModulsCenter() : ModulsCenter(new CComRS485()) {}

ModulsCenter::ModulsCenter(CComRS485* link)
    : link_(link), mesV1_(nullptr), mesV2_(nullptr), hpf_(nullptr), ener_(nullptr),
      cardType_(0) {
  std::memset(&moduls_, 0, sizeof moduls_);
  std::memset(&cumuls_, 0, sizeof cumuls_);
  std::memset(&screenCumuls_, 0, sizeof screenCumuls_);
  setModuleConfigPush(&pushNetConfig);
  setModuleConfigAnnounce(&announceNetConfig, &withdrawNetConfig);
  moduleTrace("[ModulsCenter] Started");
}

ModulsCenter::~ModulsCenter() {
  orv_classPtr* registry = Singleton<orv_classPtr>::ptr();
  if (registry->modules == this) registry->modules = nullptr;
  delete mesV1_;
  delete mesV2_;
  delete hpf_;
  delete ener_;
  delete link_;
}

int ModulsCenter::initModulsCenter() {
  moduleTrace("[ModulsCenter] initModulsCenter OK");
  return 1;
}

void ModulsCenter::closeModulsCenter() { moduleTrace("[ModulsCenter] Closed"); }

int ModulsCenter::start_modul_mesV1() {
  if (!mesV1_) mesV1_ = new MesV1Modul(link_);
  return 1;
}
int ModulsCenter::start_modul_mesV2() {
  if (!mesV2_) mesV2_ = new MesV2Modul(link_);
  return 1;
}
int ModulsCenter::start_modul_hpf() {
  if (!hpf_) hpf_ = new HpfModul(link_);
  return 1;
}
int ModulsCenter::start_moduls_ener() {
  if (!ener_) ener_ = new EnerModul(link_);
  return 1;
}
void ModulsCenter::stop_modul_mesV1() {
  delete mesV1_;
  mesV1_ = nullptr;
}
void ModulsCenter::stop_modul_mesV2() {
  delete mesV2_;
  mesV2_ = nullptr;
}
void ModulsCenter::stop_modul_hpf() {
  delete hpf_;
  hpf_ = nullptr;
}
void ModulsCenter::stop_moduls_ener() {
  delete ener_;
  ener_ = nullptr;
}

// ---- Queries by module type --------------------------------------------------------------

uint8_t ModulsCenter::isModulMesV1_connected() { return mesV1_ ? mesV1_->isCMv1connected() : 0; }
uint8_t ModulsCenter::isModulMesV2_connected() { return mesV2_ ? mesV2_->isCMconnected() : 0; }
uint8_t ModulsCenter::isModulHpf_connected() {
  return hpf_ ? static_cast<uint8_t>(hpf_->isHPFconnected()) : 0;
}
uint8_t ModulsCenter::isModulEner_connected(int n) {
  return ener_ ? static_cast<uint8_t>(ener_->isENERconnected(n)) : 0;
}

uint8_t ModulsCenter::isModul_connected(int type) {
  switch (type) {
    case TYPE_MESV2: return isModulMesV2_connected();
    case TYPE_HPF: return isModulHpf_connected();
    case 2: case 3: case 4: return isModulEner_connected(type - TYPE_ENER0);
    case TYPE_MESV1: return isModulMesV1_connected();
    default: return 0;
  }
}

int ModulsCenter::getModul_rs485_id(int type) {
  if (type == TYPE_MESV2 && mesV2_) return mesV2_->getCFG_struct(kMesV2BusId).intValue;
  if (type == TYPE_HPF && hpf_)
    return static_cast<unsigned char>(hpf_->getCFG_struct(kHpfBusId).charValue);
  if (type >= 2 && type <= 4 && ener_)
    return static_cast<unsigned char>(ener_->getCFG_struct(type - TYPE_ENER0, kEnerBusId).charValue);
  return 0;
}

float ModulsCenter::Modul_firmVersion(int type) {
  if (type == TYPE_MESV2 && mesV2_) return mesV2_->getCFG_struct(kMesV2Version).floatValue;
  if (type == TYPE_HPF && hpf_) return hpf_->getCFG_struct(kHpfVersion).floatValue;
  if (type >= 2 && type <= 4 && ener_)
    return ener_->getCFG_struct(type - TYPE_ENER0, kEnerVersion).floatValue;
  return 0.0f;
}

int ModulsCenter::Modul_setConnectState(int type, uint8_t state) {
  if (type == TYPE_MESV2 && mesV2_) mesV2_->CMdisconnect(state);
  else if (type == TYPE_HPF && hpf_) hpf_->HPFdisconnect(state);
  else if (type >= 2 && type <= 4 && ener_) ener_->ENERdisconnect(type - TYPE_ENER0, state);
  return 0;
}

// ---- Detection ---------------------------------------------------------------------------

int ModulsCenter::autoDetect_AllModuls() {
  if (!link_) return 0;
  cardType_ = 0;
  orvDatas* store = moduleStore();
  if (store) {
    store->get_ORVmodsDatas(moduls_);
    store->get_ORVcumulsPuissanceDatas(cumuls_);
  }
  dropMarksWithoutSection();
  int count = 0;
  detectMesureCard(&count);
  int cardType = cardType_;
  if (store) store->setCFG_struct(kCardTypeKey, &cardType);
  detectHpf(&count);
  detectEner(&count);
  return count;
}

void ModulsCenter::dropMarksWithoutSection() {
  orvDatas* store = moduleStore();
  if (!store) return;
  for (int type = TYPE_MESV2; type <= TYPE_ENER0 + 2; ++type) {
    const std::string section = typeSection(type);
    if (modulePushMarked(section) && store->moduleSectionHeld(section) == 0)
      dropModulePushMark(section, "section absente de config.conf");
  }
}

bool ModulsCenter::awaitMarked(int type, const std::string& section) {
  if (!modulePushMarked(section)) return false;
  awaited_[type] = takesPush_[type] = true;
  lastLook_[type] = moduleClockNow();
  const char* module = modulePushMarkModule(section);
  moduleTrace("[ModulsCenter] %s absent: reglages en attente conserves, recherche chaque %d s",
              module, kAwaitedLookSeconds);
  writeJournal(kJournalInfo, module, "absent, reglages en attente conserves", "AUTO");
  return true;
}

void ModulsCenter::tookMesV2(const char* when) {
  float version = mesV2_->getCFG_struct(kMesV2Version).floatValue;
  mesV2_->setCFG_struct(kMesV2Version, &version);
  moduleTrace("[ModulsCenter] modul_mesureV2 v%.2f Detected OK%s", version, when);
}

void ModulsCenter::tookHpf(const char* when) {
  float version = hpf_->getCFG_struct(kHpfVersion).floatValue;
  hpf_->setCFG_struct(kHpfVersion, &version);
  uint8_t relayCards = static_cast<uint8_t>(hpf_->getCFG_struct(kHpfRelayCards).charValue);
  hpf_->setCFG_struct(kHpfRelayCards, &relayCards);
  moduleTrace("[ModulsCenter] modul_hpf v%.2f Detected with relayCardNum= %d OK%s", version,
              relayCards, when);
}

void ModulsCenter::tookEner(int n, const char* when) {
  float version = ener_->getCFG_struct(n, kEnerVersion).floatValue;
  ener_->setCFG_struct(n, kEnerVersion, &version);
  moduleTrace("[ModulsCenter] moduls_ener %d v%.2f Detected OK%s", n, version, when);
}

void ModulsCenter::detectMesureCard(int* count) {
  orvDatas* store = moduleStore();
  start_modul_mesV1();
  if (mesV1_->CMV1_initComm() == 1) {
    cardType_ = 1;
    moduleTrace("[ModulsCenter] modul_mesureV1 Detected OK");
    setAutotest("1");
    *count = 1;
  } else {
    if (store) store->cleanMESv1_Config();
    moduleTrace("[ModulsCenter] modul_mesureV1 NOT Detected");
    stop_modul_mesV1();
    setAutotest("0");
  }
  // A V1 card answers without an address: a V2 card is not looked for beside it.
  if (mesV1_) {
    if (store) store->cleanMESv2_Config();
    dropModulePushMark(MESV2_SECTION, "carte de mesure V1 sur le bus");
    return;
  }
  start_modul_mesV2();
  if (mesV2_->CMinit_Comm(true) == 1) {
    cardType_ = 2;
    takesPush_[TYPE_MESV2] = true;
    tookMesV2("");
    setAutotest("1");
    ++*count;
  } else {
    moduleTrace("[ModulsCenter] modul_mesureV2 NOT Detected");
    setAutotest("0");
    if (!awaitMarked(TYPE_MESV2, MESV2_SECTION)) {
      if (store) store->cleanMESv2_Config();
      stop_modul_mesV2();
    }
  }
}

void ModulsCenter::detectHpf(int* count) {
  start_modul_hpf();
  if (hpf_->HPFinit_Comm(true) == 1) {
    takesPush_[TYPE_HPF] = true;
    tookHpf("");
    setAutotest("1");
    ++*count;
  } else {
    moduleTrace("[ModulsCenter] modul_hpf NOT Detected");
    setAutotest("0");
    if (!awaitMarked(TYPE_HPF, HPF_SECTION)) {
      if (orvDatas* store = moduleStore()) store->cleanHPF_Config();
      stop_modul_hpf();
    }
  }
}

void ModulsCenter::detectEner(int* count) {
  orvDatas* store = moduleStore();
  start_moduls_ener();
  bool kept = false;
  for (int n = 0; n < 3; ++n) {
    if (ener_->ENERinit_Comm(n, true) == 1) {
      takesPush_[TYPE_ENER0 + n] = true;
      tookEner(n, "");
      setAutotest("1");
      ++*count;
      kept = true;
    } else {
      moduleTrace("[ModulsCenter] moduls_ener %d NOT Detected", n);
      setAutotest("0");
      if (awaitMarked(TYPE_ENER0 + n, enerSection(n)))
        kept = true;
      else if (store)
        store->cleanENER_id_Config(n);
    }
  }
  if (!kept) {
    if (store) store->cleanENER_Config();
    stop_moduls_ener();
  }
}

void ModulsCenter::lookForAwaitedModules() {
  const long long now = moduleClockNow();
  const long long lookEvery = orv::waitLengthSeconds(kAwaitedLookSeconds);
  for (int i = 0; i < 5; ++i) {
    const int type = (nextLook_ + i) % 5;
    // A clock set back does not hold the look off.
    if (!awaited_[type] || (now >= lastLook_[type] && now - lastLook_[type] < lookEvery))
      continue;
    if (link_->leaveAsked()) return;
    lastLook_[type] = now;
    nextLook_ = (type + 1) % 5;
    // One try: a silent module costs the pass 1.5 s a minute. Once it answers, its
    // identification queues the push its mark promises.
    bool found = false;
    if (type == TYPE_MESV2 && (found = mesV2_->CMinit_Comm(true, 1) == 1)) {
      cardType_ = 2;
      int cardType = 2;
      if (orvDatas* store = moduleStore()) store->setCFG_struct(kCardTypeKey, &cardType);
      tookMesV2(" (apres le demarrage)");
    } else if (type == TYPE_HPF && (found = hpf_->HPFinit_Comm(true, 1) == 1)) {
      tookHpf(" (apres le demarrage)");
    } else if (type >= TYPE_ENER0 &&
               (found = ener_->ENERinit_Comm(type - TYPE_ENER0, true, 1) == 1)) {
      tookEner(type - TYPE_ENER0, " (apres le demarrage)");
    }
    awaited_[type] = !found;
    return;  // one look a round
  }
}

// ---- Bus round ---------------------------------------------------------------------------

void ModulsCenter::setLeaveCheck(std::function<bool()> leave) {
  if (link_) link_->setLeaveCheck(std::move(leave));
}

int ModulsCenter::sendTo_AllModuls() {
  if (!link_) return 0;
  int answered = 0;
  if (roundTurns_.run([&] { answered = busRound(); })) return answered;
  // A round that threw read nothing: the card's values are not renewed and no power is
  // known, as after a round that nobody answered.
  cardRenewed_ = false;
  float unknown[sizeof cumuls_ / sizeof(float)];
  std::fill(std::begin(unknown), std::end(unknown), enermes::kInvalid);
  std::memcpy(&cumuls_, unknown, sizeof cumuls_);
  screenCumuls_ = cumuls_;
  withheld_ = WithheldReadings{};
  blocks_.clear();
  compressorRunning_ = false;
  return 0;
}

int ModulsCenter::busRound() {
  bool cardAnswered = false;
  cardRenewed_ = false;
  if (cardType_ == 1 && mesV1_) {
    // Each reply of the V1 card carries its values.
    cardAnswered = mesV1_->CM1_sendTo() == 1;
    cardRenewed_ = cardAnswered;
  } else if (cardType_ == 2 && mesV2_) {
    const int64_t before = mesV2_->CMdataReplies();
    cardAnswered = mesV2_->CM_sendToORV() == 0;
    cardRenewed_ = before >= 0 && mesV2_->CMdataReplies() > before;
  }
  int enerAnswered = 0;
  if (ener_) {
    // A round asked to leave the bus ends with the card: the ENERGIE modules wait for the
    // next one (their client checks again between its modules).
    if (!link_->leaveAsked()) enerAnswered = ener_->orvcomm_sendNextCmdToAllENER();
    // The cumuls follow every round, answered or not: a module lost, or whose measurement
    // request goes unanswered, turns its blocks unknown at once, not at its next answer.
    updatePowerCumuls(enerAnswered > 0);
  } else {
    // Without ENERGIE modules the plant has none of what the cumuls measure (0), and no
    // compressor is measured: the total is not known (0 would read as a stopped plant).
    // Nothing the store held from an earlier start stays.
    cumuls_ = struct_cumul_puissanse{};
    cumuls_.puissTotalComp = enermes::kInvalid;
    screenCumuls_ = cumuls_;
    blocks_.clear();
    compressorRunning_ = false;
  }
  lookForAwaitedModules();
  update_Moduls_StructDatas(&moduls_);
  updateWithheld();
  return cardAnswered || enerAnswered > 0 ? 1 : 0;
}

void ModulsCenter::updatePowerCumuls(bool watchVoltages) {
  // The pass's blocks, and the live pages' (a module's readings not current are not measured).
  std::vector<EnerBlockReading> blocks, screenBlocks;
  float phases[3][3] = {};
  energyORV_cfg_t cfg[3];
  bool fresh[3] = {};
  for (int n = 0; n < 3; ++n) {
    const int state = ener_->isENERconnected(n);
    const bool awaited = state == 0 && awaited_[TYPE_ENER0 + n];
    if (state != 1 && state != 2 && !awaited) continue;
    // A module of the plant not found yet, or whose configuration did not come within the
    // client's lock time, has blocks that may feed anything: they are not placed, and what
    // they may feed is not known.
    if (awaited || ener_->cfg_getENER_Config(n, &cfg[n]) != 1) {
      const float X = enermes::kInvalid;
      for (int b = 0; b < 3; ++b) blocks.push_back({kEnerAssignmentNotKnown, X, X, X, X});
      for (int b = 0; b < 3; ++b) screenBlocks.push_back({kEnerAssignmentNotKnown, X, X, X, X});
      continue;
    }
    // Only a measurement reply renewed within the module's watchdog time gives readings. A
    // lost module's blocks, or those of one that answers other exchanges but not its
    // measurement request, are not measured: they keep their slots and leave their sums
    // unknown.
    ener_toORV_data_t data;
    fresh[n] = state == 1 && ener_->ENERdataRenewed(n) && ener_->cfg_getENER_Data(n, &data) == 1;
    if (!fresh[n]) {
      enerModuleBlocks(cfg[n], nullptr, &blocks);
      enerModuleBlocks(cfg[n], nullptr, &screenBlocks);
      continue;
    }
    float values[enermes::kCount];
    std::memcpy(values, &data, sizeof values);
    int assignment[3], share[3];
    for (int b = 0; b < 3; ++b) {
      assignment[b] = cfg[n].module.affectation[b];
      share[b] = cfg[n].affectationPercent[b];
    }
    // Displays and accessors show the share: the divided reading goes back to the client.
    if (shares_.divideNewReading(n, values, assignment, share)) {
      std::memcpy(&data, values, sizeof values);
      ener_->cfg_setENER_Data(n, &data);
    }
    enerModuleBlocks(cfg[n], values, &blocks);
    enerModuleBlocks(cfg[n], ener_->ENERdataCurrent(n) ? values : nullptr, &screenBlocks);
    phases[n][0] = values[enermes::Phase1Voltage];
    phases[n][1] = values[enermes::Phase2Voltage];
    phases[n][2] = values[enermes::Phase3Voltage];
  }
  compressorRunning_ = computePowerCumuls(blocks, &cumuls_);
  computePowerCumuls(screenBlocks, &screenCumuls_);
  blocks_ = std::move(blocks);
  if (!watchVoltages) return;

  // Voltage watch on block 0 of the modules whose readings are fresh.
  for (int n = 0; n < 3; ++n) {
    if (!fresh[n]) continue;
    float a = phases[n][0], b = phases[n][1], c = phases[n][2];
    switch (voltageWatch_.check(n, cfg[n].survTension_ecart, cfg[n].survTension_reference, a, b, c)) {
      case VoltageWatch::LearnReference:
        ener_->setCFG_struct(n, kEnerReference, &a);
        break;
      case VoltageWatch::LogLine:
        if (ENERaddToPowerLog(n, a, b, c) != 0)
          moduleTrace("[ModulsCenter] tension.log: ligne perdue (module %d)", n + 1);
        break;
      case VoltageWatch::Nothing:
        break;
    }
  }
}

// ---- The exchange record -----------------------------------------------------------------

int ModulsCenter::update_Moduls_StructDatas(modules_exchange_t* record) {
  // An HPF or ENERGIE module awaited since the start is one of the plant that has not
  // answered: lost in the record, so that its values are unknown wherever they go, never
  // those of a plant without it.
  auto plantState = [this](int type, uint8_t state) {
    return static_cast<uint8_t>(state == 0 && awaited_[type] ? 2 : state);
  };
  record->stateMesV2 = isModulMesV2_connected();
  record->stateHpf = plantState(TYPE_HPF, isModulHpf_connected());
  for (int n = 0; n < 3; ++n)
    record->stateEner[n] = plantState(TYPE_ENER0 + n, isModulEner_connected(n));
  record->stateMesV1 = isModulMesV1_connected();
  fillReadings(record, Readers::Pass);
  return 1;
}

void ModulsCenter::fillReadings(modules_exchange_t* record, Readers readers) {
  // Each round's record starts unknown: a value is a reading only when a fresh reply of a
  // connected module gives it below. One that no module of the plant gives stays the
  // marker with no fault to report.
  for (int k = 0; k <= modval::TRES2; ++k) {
    record->value[k] = kInvalid;
    record->sensorFault[k] = 0;
  }
  bool filled[12] = {};
  if (cardType_ == 1 && mesV1_) fillFromMesV1(record, filled, readers);
  if (cardType_ == 2 && mesV2_) fillFromMesV2(record, filled, readers);
  if (ener_) fillFromEner(record, filled, readers);
  applyCalibration(record, filled);
}

void ModulsCenter::updateWithheld() {
  modules_exchange_t screens = moduls_;
  fillReadings(&screens, Readers::Screens);
  for (int k = 0; k <= modval::TRES2; ++k)
    withheld_.value[k] = moduls_.value[k] != kInvalid && screens.value[k] == kInvalid;
  constexpr int kCumuls = sizeof(struct_cumul_puissanse) / sizeof(float);
  static_assert(kCumuls == sizeof withheld_.cumul / sizeof(bool), "one flag a cumul");
  float pass[kCumuls], shown[kCumuls];
  std::memcpy(pass, &cumuls_, sizeof pass);
  std::memcpy(shown, &screenCumuls_, sizeof shown);
  for (int k = 0; k < kCumuls; ++k)
    withheld_.cumul[k] = pass[k] != enermes::kInvalid && shown[k] == enermes::kInvalid;
}

void ModulsCenter::fillFromMesV1(modules_exchange_t* record, bool filled[12], Readers readers) {
  // Value k <- client data index, with the fault flag at index + 5.
  static const int kMap[][2] = {{modval::Poids, 1}, {modval::HP, 5}, {modval::TempSOR, 2},
                                {modval::TempEXT, 3}, {modval::TempENT, 4}};
  // A lost card's values stay the marker, their fault flags set so that the sensor alarms
  // see the card gone.
  const bool fresh = isModulMesV1_connected() == 1 &&
                     (readers == Readers::Pass || mesV1_->CMv1dataCurrent());
  for (const auto& m : kMap) {
    if (!fresh) {
      record->sensorFault[m[0]] = 1;
      continue;
    }
    record->value[m[0]] = mesV1_->getDATA_struct(m[1]).floatValue;
    record->sensorFault[m[0]] = static_cast<uint8_t>(mesV1_->getDATA_struct(m[1] + 5).charValue);
    filled[m[0]] = true;
  }
}

void ModulsCenter::fillFromMesV2(modules_exchange_t* record, bool filled[12], Readers readers) {
  // Values that no reply renewed within the card's watchdog time are no reading, whatever
  // the connect state says: they stay the marker. Their fault flags are the card's: values
  // no reply renewed count against its tolerance of invalid readings as its own markers do,
  // so that the sensor alarms follow after that many rounds, not at the first. The radio
  // battery has no sensor of its own: its flag is set.
  const bool fresh = isModulMesV2_connected() == 1 && mesV2_->CMdataRenewed() &&
                     (readers == Readers::Pass || mesV2_->CMdataCurrent());
  for (const auto& m : kMesV2Values) {
    if (!fresh) {
      record->sensorFault[m[0]] = m[2] >= 0 ? mesV2_->CM_sensorError(m[2]) : 1;
      continue;
    }
    record->value[m[0]] = mesV2_->getDATA_struct(m[1]).floatValue;
    if (m[2] >= 0) record->sensorFault[m[0]] = mesV2_->CM_sensorError(m[2]);
    filled[m[0]] = true;
  }
}

void ModulsCenter::fillFromEner(modules_exchange_t* record, bool filled[12], Readers readers) {
  // Module, input (1 pressure, 2 PT100), its enabling key, and the value k it fills.
  static const int kMap[][4] = {{0, 1, kEnerPressureEnabled, modval::BP},
                                {0, 2, kEnerPt100Enabled, modval::TempASP},
                                {1, 2, kEnerPt100Enabled, modval::TempREF},
                                {1, 1, kEnerPressureEnabled, modval::PressionEner1}};
  bool fresh[3];
  for (int n = 0; n < 3; ++n)
    fresh[n] = ener_->isENERconnected(n) == 1 && ener_->ENERdataRenewed(n) &&
               (readers == Readers::Pass || ener_->ENERdataCurrent(n));
  for (const auto& m : kMap) {
    const int n = m[0];
    if (ener_->isENERconnected(n) == 0 || ener_->getCFG_struct(n, m[2]).charValue != 1) continue;
    // The input of a lost module, or of one whose measurement request goes unanswered, is
    // the marker; its fault flag stays the module's own judgement of the sensor (its run of
    // invalid readings), so that no sensor alarm starts from a reading that is only unknown.
    if (fresh[n]) record->value[m[3]] = ener_->getDATA_struct(n, m[1]).floatValue;
    record->sensorFault[m[3]] = static_cast<uint8_t>(ener_->ENER_sensorError(n, m[1] - 1));
    filled[m[3]] = fresh[n];
  }
}

void ModulsCenter::applyCalibration(modules_exchange_t* record, const bool filled[12]) {
  orvDatas* store = moduleStore();
  for (const Calibration& c : kCalibrations) {
    float v = record->value[c.k];
    if (!filled[c.k] || v == 999.0f || record->sensorFault[c.k] != 0) continue;
    float a = storeFloat(store, c.a1) + storeFloat(store, c.a2);
    record->value[c.k] = (v - a) + storeFloat(store, c.b);
  }
}

void ModulsCenter::get_Moduls_StructDatas(modules_exchange_t& out) { out = moduls_; }

void ModulsCenter::get_CumulPuiss_StructDatas(struct_cumul_puissanse& out) { out = cumuls_; }

bool ModulsCenter::compressorMeasuredRunning() { return compressorRunning_; }

// ---- HPF exchange, energy reset ------------------------------------------------------------

int ModulsCenter::sendTo_HpfModul(orv_toHP_datas_t& in, hp_toORV_data_t& out) {
  if (!link_ || !hpf_ || link_->leaveAsked()) return 0;
  hpf_->cfg_setORV_Data(&in);
  if (hpf_->HPF_sendToORV() != 0) return 0;
  hpf_->cfg_getHPF_Data(&out);
  return 1;
}

int ModulsCenter::sendTo_HpfModul(const ProcToHpfValues& in) {
  orv_toHP_datas_t plant{};
  plant.compressorsRunning = in.plantRunning;
  for (int i = 0; i < 6; ++i) plant.puissanceComp[i] = in.puissComp[i];
  plant.tempExt = in.tempExt;
  plant.tempCondensation = in.tsatHp;
  plant.pressionHP = in.hp;
  hp_toORV_data_t state{};
  return sendTo_HpfModul(plant, state);
}

void ModulsCenter::reset_CumulPuissance_Wh() {
  if (ener_) {
    for (int n = 0; n < 3; ++n)
      if (moduls_.stateEner[n] == 1) ener_->setENERcmdToSend(n, kEnerResetEnergy);
  }
  for (int i = 0; i < 6; ++i) cumuls_.energieComp[i] = 0.0f;
  for (int i = 0; i < 8; ++i) cumuls_.energieGroupe[i] = 0.0f;
}

// ---- Settings received from the server ------------------------------------------------------

ModulsCenter::ConfigPushes ModulsCenter::sendNetConfigToModules(bool mesV2, bool hpf,
                                                                 const bool ener[3]) {
  ConfigPushes pushes;
  orvDatas* store = moduleStore();
  if (!store) return pushes;
  // A section the store could not read, or a client whose lock did not come, queues no
  // push: the console says so.
  auto queued = [](uint32_t number, const char* module) {
    if (number == 0) moduleTrace("[ModulsCenter] %s: reglages non transmis au module", module);
    return number;
  };
  if (mesV2 && takesConfigPush(TYPE_MESV2)) {
    cm_config_t cfg;
    mesV2_->cfg_getCM_Config(&cfg);
    pushes.mesV2 = queued(
        store->readMESv2_Config_fromFile(cfg) ? mesV2_->queueConfigPush(cfg) : 0, "MESURE V2");
  }
  if (hpf && takesConfigPush(TYPE_HPF)) {
    // An HPF page's send of its record ends first: the push does not change the record
    // between the page storing, sending and saving it.
    const std::lock_guard<std::mutex> turn(hpf_->exchangeTurn());
    hp_global_config_t cfg;
    hpf_->cfg_getHPF_Config(&cfg);
    pushes.hpf = queued(store->readHPF_Config_fromFile(&cfg) ? hpf_->queueConfigPush(cfg) : 0,
                        "HPF");
  }
  for (int n = 0; n < 3; ++n) {
    if (!ener[n] || !takesConfigPush(TYPE_ENER0 + n)) continue;
    // As for the HPF module: an ENERGIE page's save of this module ends first.
    const std::lock_guard<std::mutex> turn(ener_->exchangeTurn(n));
    energyORV_cfg_t cfg;
    ener_->cfg_getENER_Config(n, &cfg);
    const std::string module = "ENERGIE " + std::to_string(n);
    pushes.ener[n] = queued(
        store->readENER_Config_fromFile(n, &cfg) ? ener_->queueConfigPush(n, cfg) : 0,
        module.c_str());
  }
  return pushes;
}

bool ModulsCenter::takesConfigPush(int type) const {
  // A client exists for every module that takes pushes.
  return type >= TYPE_MESV2 && type <= TYPE_ENER0 + 2 && takesPush_[type];
}

bool ModulsCenter::moduleAwaited(int type) {
  return type >= TYPE_MESV2 && type <= TYPE_ENER0 + 2 && awaited_[type];
}

bool ModulsCenter::announceConfigPushes(bool mesV2, bool hpf, const bool ener[3]) {
  const bool asked[5] = {mesV2, hpf, ener[0], ener[1], ener[2]};
  bool announced[5] = {false, false, false, false, false};
  bool marked = true;
  for (int type = 0; type < 5 && marked; ++type) {
    if (!asked[type] || !takesConfigPush(type)) continue;
    if (type == TYPE_MESV2) marked = mesV2_->announceConfigPush();
    else if (type == TYPE_HPF) marked = hpf_->announceConfigPush();
    else marked = ener_->announceConfigPush(type - TYPE_ENER0);
    announced[type] = marked;
  }
  if (!marked)
    withdrawConfigPushes(announced[0], announced[1], announced + 2);
  return marked;
}

void ModulsCenter::withdrawConfigPushes(bool mesV2, bool hpf, const bool ener[3]) {
  if (mesV2 && takesConfigPush(TYPE_MESV2)) mesV2_->withdrawConfigPush();
  if (hpf && takesConfigPush(TYPE_HPF)) hpf_->withdrawConfigPush();
  for (int n = 0; n < 3; ++n)
    if (ener[n] && takesConfigPush(TYPE_ENER0 + n)) ener_->withdrawConfigPush(n);
}

bool ModulsCenter::configPushReached(int type, uint32_t number) {
  uint32_t sent = 0;
  if (type == TYPE_MESV2 && mesV2_) sent = mesV2_->configPushSent();
  else if (type == TYPE_HPF && hpf_) sent = hpf_->configPushSent();
  else if (type >= 2 && type <= 4 && ener_) sent = ener_->configPushSent(type - TYPE_ENER0);
  else return false;
  return sent >= number;
}

ModulsCenter::ConfigTakes ModulsCenter::sendConfigToModulesNow(bool mesV2, bool hpf,
                                                                const bool ener[3]) {
  const ConfigPushes pushes = sendNetConfigToModules(mesV2, hpf, ener);
  ConfigTakes takes;
  if (mesV2)
    takes.mesV2 = takeConfigPush(TYPE_MESV2, pushes.mesV2,
                                 [this] { return mesV2_->CM_sendTo(MesV2Modul::CMD_SET_CONFIG); });
  if (hpf) {
    takes.hpf = takeConfigPush(TYPE_HPF, pushes.hpf, [this] {
      // An HPF page's send, which swaps the client's record, is never under way meanwhile.
      const std::lock_guard<std::mutex> turn(hpf_->exchangeTurn());
      return hpf_->orvcomm_sendToHPF('j');
    });
  }
  for (int n = 0; n < 3; ++n) {
    if (ener[n])
      takes.ener[n] = takeConfigPush(TYPE_ENER0 + n, pushes.ener[n], [this, n] {
        const std::lock_guard<std::mutex> turn(ener_->exchangeTurn(n));
        return ener_->orvcomm_sendToENER(n, '8');
      });
  }
  return takes;
}

ModulsCenter::ConfigTaken ModulsCenter::takeConfigPush(int type, uint32_t number,
                                                       const std::function<int()>& write) {
  const uint8_t state = isModul_connected(type);
  ConfigTaken taken;
  if (state == 0 && !takesConfigPush(type)) taken = ConfigTaken::Absent;
  else if (number == 0) taken = ConfigTaken::NotQueued;
  // An awaited module (still absent) gets the push once it answers, as a lost one does.
  else if (state != 1) taken = ConfigTaken::Lost;
  else if (configPushReached(type, number)) taken = ConfigTaken::Taken;
  else {
    const int result = write();
    // A module that answers well-formed without its acknowledgement refused the record.
    taken = configPushReached(type, number) ? ConfigTaken::Taken
            : result == 0                   ? ConfigTaken::Refused
                                            : ConfigTaken::Silent;
  }
  // Words of the outcomes other than NotAsked and Taken, in their order.
  static const char* const kWhy[] = {"absent", "perdu", "sans reponse", "refuses", "non mis en file"};
  if (taken != ConfigTaken::Taken)
    moduleTrace("[ModulsCenter] %s: reglages non pris par le module (%s)",
                modulePushMarkModule(typeSection(type)),
                kWhy[static_cast<int>(taken) - static_cast<int>(ConfigTaken::Absent)]);
  return taken;
}

// ---- The processing thread's reads of the clients -------------------------------------------

cfg_value_t ModulsCenter::hpf_getDATA_struct(int index) {
  if (!hpf_) return cfg_value_t();
  cfg_value_t value = hpf_->getDATA_struct(index);
  // The set point and variator outputs that no state reply renewed within the module's
  // watchdog time are the invalid marker, not the module's last word.
  if (index >= 25 && index <= 27 && !hpf_->HPFdataRenewed()) value.floatValue = kInvalid;
  return value;
}
cfg_value_t ModulsCenter::hpf_getCFG_struct(int id) {
  return hpf_ ? hpf_->getCFG_struct(id) : cfg_value_t();
}
int ModulsCenter::hpf_getNumVentilON() { return hpf_ ? hpf_->getNumVentilON() : 0; }
bool ModulsCenter::hpf_dataRenewed() {
  return hpf_ && hpf_->isHPFconnected() == 1 && hpf_->HPFdataRenewed();
}
cfg_value_t ModulsCenter::ener_getCFG_struct(int module, int id) {
  return ener_ ? ener_->getCFG_struct(module, id) : cfg_value_t();
}
int ModulsCenter::ener_totalAffectationON(int assignment) {
  // The blocks the last round's cumuls took, with the assignments it copied under the
  // client's lock: a lost or silent module's compressors leave the count unknown (-1).
  return enerBlocksRunning(blocks_, assignment);
}
void ModulsCenter::ener_rebootMODULS(bool now) {
  if (ener_) ener_->rebootMODULS(now);
}
void ModulsCenter::ener_manageDailyPowerLog() { ENERmanageDailyPowerLog(); }

// ---- Console dump ----------------------------------------------------------------------------

void ModulsCenter::printDEBUG_Moduls_StructDatas() {
  uint8_t f[12];
  float v[21];
  std::memcpy(f, moduls_.sensorFault, sizeof f);
  std::memcpy(v, moduls_.value, sizeof v);
  std::printf("+ Sensors ERROR:\n -- Poids: %d\n -- HP: %d\n -- BP: %d\n -- TempSOR: %d\n"
              " -- TempENT: %d\n -- TempEXT: %d\n -- TempASP: %d\n -- TempREF: %d\n"
              " -- BattRadio: %d\n",
              f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
  std::printf("+ Sensors Datas:\n -- Poids: %d gr\n -- HP: %.2f bar\n -- BP: %.2f bar\n"
              " -- TempSOR: %.2f *C\n -- TempENT: %.2f *C\n -- TempEXT: %.2f *C\n"
              " -- TempASP: %.2f *C\n -- TempREF: %.2f *C\n -- BattRadio: %.2f V\n",
              static_cast<int>(v[0]), v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  std::fflush(stdout);
}
