/*
 * Scripts the module centre for the processing thread. Setters store the exchange record, power
 * cumuls, round result, HPF state and ENERGIE settings under one mutex, and the overridden calls
 * read them back, so a tool or test thread can change the plant while the processing thread runs
 * its passes. Bus rounds, HPF exchanges, energy resets, module reboots and power log rotations are
 * counted, and the last values handed to the HPF module are kept for inspection. A round counts
 * itself first, then runs the round hook outside the lock, then returns the result in force after
 * the hook.
 */
#include "ORV_ProcScriptedModules.h"

#include <cstring>

#include "ORV_ProcKeys.h"

// The round result starts at 1 (a card or module answered) and the HPF state at 0 (absent) until
// they are scripted.
ORV_ProcScriptedModules::ORV_ProcScriptedModules() : roundResult_(1), hpfState_(0) {
  // Zeroing leaves stateMesV1 and stateMesV2 at 0, so measuringCardFound stays false until a
  // record with a card is set.
  std::memset(&exchange_, 0, sizeof exchange_);
  std::memset(&cumuls_, 0, sizeof cumuls_);
  std::memset(&lastHpf_, 0, sizeof lastHpf_);
  // Indexes 0 to modval::TRES2 take the 999 marker, so no value reads as a reading before the
  // script gives one.
  for (int k = 0; k <= modval::TRES2; ++k) exchange_.value[k] = 999.0f;
}

modules_exchange_t ORV_ProcScriptedModules::v2Card(float weightG, float hpBar, float tsor,
                                                   float tent, float text) {
  modules_exchange_t x;
  std::memset(&x, 0, sizeof x);
  for (int k = 0; k <= modval::TRES2; ++k) x.value[k] = 999.0f;
  // stateMesV2 1 is the only card state that lets cardValuesRenewed answer true, as long as
  // setCardRenewed has not turned it off.
  x.stateMesV2 = 1;
  x.value[modval::Poids] = weightG;
  x.value[modval::HP] = hpBar;
  x.value[modval::TempSOR] = tsor;
  x.value[modval::TempENT] = tent;
  x.value[modval::TempEXT] = text;
  return x;
}

void ORV_ProcScriptedModules::setExchange(const modules_exchange_t& exchange) {
  std::lock_guard<std::mutex> lock(mutex_);
  exchange_ = exchange;
}

modules_exchange_t ORV_ProcScriptedModules::exchange() {
  std::lock_guard<std::mutex> lock(mutex_);
  return exchange_;
}

void ORV_ProcScriptedModules::setCumuls(const struct_cumul_puissanse& cumuls) {
  std::lock_guard<std::mutex> lock(mutex_);
  cumuls_ = cumuls;
}

void ORV_ProcScriptedModules::setRoundResult(int result) {
  std::lock_guard<std::mutex> lock(mutex_);
  roundResult_ = result;
}

void ORV_ProcScriptedModules::setCardRenewed(bool renewed) {
  std::lock_guard<std::mutex> lock(mutex_);
  cardRenewed_ = renewed;
}

void ORV_ProcScriptedModules::setHpfState(uint8_t state) {
  std::lock_guard<std::mutex> lock(mutex_);
  hpfState_ = state;
}

void ORV_ProcScriptedModules::setHpfDataRenewed(bool renewed) {
  std::lock_guard<std::mutex> lock(mutex_);
  hpfDataRenewed_ = renewed;
}

void ORV_ProcScriptedModules::setModuleAwaited(int type, bool awaited) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Types outside 0 to 4 are ignored, and moduleAwaited answers false for them.
  if (type >= 0 && type < 5) awaited_[type] = awaited;
}

bool ORV_ProcScriptedModules::measuringCardFound() {
  std::lock_guard<std::mutex> lock(mutex_);
  return exchange_.stateMesV2 != 0 || exchange_.stateMesV1 != 0;
}

bool ORV_ProcScriptedModules::moduleAwaited(int type) {
  std::lock_guard<std::mutex> lock(mutex_);
  return type >= 0 && type < 5 && awaited_[type];
}

void ORV_ProcScriptedModules::setEnerConfig(int module, int id, char value) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A module outside 0 to 2 is ignored; any id is kept, and a later value for the same id replaces
  // the earlier one.
  if (module >= 0 && module < 3) enerConfig_[module][id] = value;
}

void ORV_ProcScriptedModules::setRoundHook(std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  roundHook_ = std::move(hook);
}

void ORV_ProcScriptedModules::setLeaveCheck(std::function<bool()> leave) {
  std::lock_guard<std::mutex> lock(mutex_);
  leave_ = std::move(leave);
}

bool ORV_ProcScriptedModules::leaveAsked() {
  std::function<bool()> leave;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The check is copied under the lock and called after the lock is released, so a leave check
    // that calls back into this object does not block on the non-recursive mutex.
    leave = leave_;
  }
  // False while no check has been handed.
  return leave && leave();
}

int ORV_ProcScriptedModules::sendTo_AllModuls() {
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The round is counted before the hook runs, so a hook that reads counts() already sees the
    // round it is holding.
    counts_.rounds++;
    hook = roundHook_;
  }
  // Outside the lock: the other threads keep scripting the plant while a round is held.
  if (hook) hook();
  // The result is read after the hook, so a hook that calls setRoundResult decides the result of
  // the round it runs in, for example 0 for a round nobody answered.
  std::lock_guard<std::mutex> lock(mutex_);
  return roundResult_;
}

void ORV_ProcScriptedModules::get_Moduls_StructDatas(modules_exchange_t& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  out = exchange_;
}

bool ORV_ProcScriptedModules::cardValuesRenewed() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Either slot must be exactly 1: a record with state 2, or with no card, reads as not renewed
  // whatever setCardRenewed said.
  return cardRenewed_ && (exchange_.stateMesV1 == 1 || exchange_.stateMesV2 == 1);
}

void ORV_ProcScriptedModules::get_CumulPuiss_StructDatas(struct_cumul_puissanse& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  out = cumuls_;
}

bool ORV_ProcScriptedModules::compressorMeasuredRunning() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Slots reading 0, below 0, or the 999 marker do not count: {0, 999, 0, 0, 0, 0} gives false,
  // and {0, 0.5, 0, 0, 0, 0} gives true.
  for (int i = 0; i < 6; ++i) {
    const float p = cumuls_.puissComp[i];
    if (p > 0.0f && p != procmes::kInvalid) return true;
  }
  return false;
}

uint8_t ORV_ProcScriptedModules::isModulHpf_connected() {
  std::lock_guard<std::mutex> lock(mutex_);
  return hpfState_;
}

int ORV_ProcScriptedModules::sendTo_HpfModul(const ProcToHpfValues& in) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The exchange is counted and its values kept whatever the state, so a test can check what an
  // absent or lost module was handed; only state 1 reports it done.
  counts_.hpfExchanges++;
  lastHpf_ = in;
  return hpfState_ == 1 ? 1 : 0;
}

// HPF data and settings are not scripted: each reads a default-constructed value, and no fan is
// reported on.
cfg_value_t ORV_ProcScriptedModules::hpf_getDATA_struct(int) { return cfg_value_t(); }
cfg_value_t ORV_ProcScriptedModules::hpf_getCFG_struct(int) { return cfg_value_t(); }
int ORV_ProcScriptedModules::hpf_getNumVentilON() { return 0; }
bool ORV_ProcScriptedModules::hpf_dataRenewed() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Both conditions must hold, so setHpfDataRenewed(true) alone does not make an absent module's
  // data count as readings.
  return hpfState_ == 1 && hpfDataRenewed_;
}

void ORV_ProcScriptedModules::reset_CumulPuissance_Wh() {
  std::lock_guard<std::mutex> lock(mutex_);
  counts_.energyResets++;
  // Only the energy totals (6 compressors, 8 groups) are cleared; the scripted power values stay.
  for (int i = 0; i < 6; ++i) cumuls_.energieComp[i] = 0.0f;
  for (int i = 0; i < 8; ++i) cumuls_.energieGroupe[i] = 0.0f;
}

cfg_value_t ORV_ProcScriptedModules::ener_getCFG_struct(int module, int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  cfg_value_t v;
  if (module >= 0 && module < 3) {
    auto it = enerConfig_[module].find(id);
    // Only charValue comes from the script; an unset id or module leaves v default-constructed.
    if (it != enerConfig_[module].end()) v.charValue = it->second;
  }
  return v;
}

// No block is ever reported as measured running.
int ORV_ProcScriptedModules::ener_totalAffectationON(int) { return 0; }

void ORV_ProcScriptedModules::ener_rebootMODULS(bool) {
  std::lock_guard<std::mutex> lock(mutex_);
  counts_.enerReboots++;
}

void ORV_ProcScriptedModules::ener_manageDailyPowerLog() {
  std::lock_guard<std::mutex> lock(mutex_);
  counts_.dailyPowerLogs++;
}

ORV_ProcScriptedModules::Counts ORV_ProcScriptedModules::counts() {
  // Returns a snapshot taken under the lock, which later calls do not change.
  std::lock_guard<std::mutex> lock(mutex_);
  return counts_;
}

ProcToHpfValues ORV_ProcScriptedModules::lastHpfValues() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastHpf_;
}
