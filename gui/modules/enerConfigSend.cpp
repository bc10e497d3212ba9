#include "enerConfigSend.h"

#include <mutex>
#include <string>

#include "EnerModul.h"
#include "orvCfgKeys.h"
#include "orvDatas.h"
#include "pageChanges.h"

namespace {

constexpr unsigned char kConfigWrite = '8';

// The module's configuration sent and its changes written.
bool sendRecord(EnerModul* ener, orvDatas* store, int n, const energyORV_cfg_t& loaded,
                const energyORV_cfg_t& edited, EnerSendResult* result,
                std::vector<OverriddenSetting>* overridden) {
  energyORV_cfg_t current, held;
  if (store->readENER_Config_fromFile(n, &current) != 1 || ener->cfg_getENER_Config(n, &held) != 1)
    return false;
  PageRecordChanges changes =
      applyPageChanges(ENER_KEY_TABLE, &loaded, &edited, &current,
                       [n](const ModuleKeyDef& def) { return enerKey(n, def); });
  // A client record that could not be replaced would be sent in place of this one.
  if (ener->cfg_setENER_Config(n, false, &current) != 1) return false;
  const bool acknowledged = ener->orvcomm_sendToENER(n, kConfigWrite) == 0;
  result->module = acknowledged ? EnerSendResult::Module::Acknowledged
                                : EnerSendResult::Module::NotAcknowledged;
  // Acknowledged but not in the file: the next start would give the module the old one.
  if (!acknowledged || store->writeENER_Keys_toFile(n, current, changes.ids) != 1) {
    ener->cfg_setENER_Config(n, false, &held);
    return false;
  }
  // The client takes the section as it is now: a setting received meanwhile, whose own
  // send may be queued, goes to the module with the technician's changes.
  ener->cfg_readENER_Config_fromFile(n);
  result->sent = current;
  *overridden = std::move(changes.overridden);
  return true;
}

}  // namespace

EnerSendResult sendEnerChanges(EnerModul* ener, orvDatas* store, int n,
                               const energyORV_cfg_t& loaded, const energyORV_cfg_t& edited,
                               const std::vector<ProbeKeyChange>& probeKeys) {
  EnerSendResult result;
  std::vector<OverriddenSetting> overridden;
  if (ener == nullptr || store == nullptr) return result;
  // A settings push from the server is applied now: the save is refused, not waited for.
  // Held, the turn keeps a push from changing the client's record between the store read
  // and the send, and from being put back over by a save that failed.
  if (n < 0 || n > 2) return result;
  std::unique_lock<std::mutex> turn(ener->exchangeTurn(n), std::try_to_lock);
  if (!turn.owns_lock()) return result;
  const bool sent = sendRecord(ener, store, n, loaded, edited, &result, &overridden);
  turn.unlock();
  if (!sent) return result;
  // The probe keys only once the module has taken its configuration: a failed save leaves
  // them as they were. One not stored makes the save a failure: the page must not say OK
  // for corrections the next start would not have.
  result.recordSaved = result.saved = true;
  for (const ProbeKeyChange& key : probeKeys) {
    const float now = store->getCFG_struct(key.id).floatValue;
    float value = key.value;
    if (store->setCFG_struct(key.id, &value) != 1) {
      result.saved = false;
      break;
    }
    if (now != key.loaded && now != key.value)
      overridden.emplace_back(ORV_CFG_TAG[key.id], std::to_string(key.value));
  }
  journalOverriddenSettings(overridden);
  return result;
}
