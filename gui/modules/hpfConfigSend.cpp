#include "hpfConfigSend.h"

#include <cstring>
#include <mutex>

#include "HpfModul.h"
#include "orvDatas.h"
#include "pageChanges.h"

namespace {

constexpr unsigned char kConfigurationWrite = 106;  // 'j', answered by 'p'
constexpr int kConfiguredKey = 133;

std::string plainKey(const ModuleKeyDef& def) { return def.key; }

// The exchange itself, the turn held; `overridden` receives the changes written over the
// store's own.
HpfSendResult sendWithTurn(HpfModul* hpf, orvDatas* store, const hp_global_config_t& loaded,
                           const hp_global_config_t& edited,
                           std::vector<OverriddenSetting>* overridden) {
  HpfSendResult result;
  hp_global_config_t current, held;
  const bool read =
      store ? store->readHPF_Config_fromFile(&current) == 1 : copyClientRecord(hpf, &current);
  if (!read || !copyClientRecord(hpf, &held)) return result;
  PageRecordChanges changes = applyPageChanges(HPF_KEY_TABLE, &loaded, &edited, &current, plainKey);
  // The controller sends its configuration as commissioned, and keeps it so.
  if (current.isConfigured == 0) {
    current.isConfigured = 1;
    changes.ids.push_back(kConfiguredKey);
  }
  // A client that kept its old record would send that one instead.
  if (hpf->cfg_setHPF_Config(false, &current) != 1) return result;
  result.saved = hpf->orvcomm_sendToHPF(kConfigurationWrite) == 0 && store &&
                 store->writeHPF_Keys_toFile(current, changes.ids) == 1;
  if (!result.saved) {
    hpf->cfg_setHPF_Config(false, &held);
    return result;
  }
  result.sent = current;
  *overridden = std::move(changes.overridden);
  return result;
}

}  // namespace

bool copyClientRecord(HpfModul* hpf, hp_global_config_t* out) {
  // The copy leaves the destination untouched on a timeout, so two copies over different
  // fillings agree only when both really copied.
  hp_global_config_t a, b;
  std::memset(&a, 0x00, sizeof a);
  std::memset(&b, 0xFF, sizeof b);
  hpf->cfg_getHPF_Config(&a);
  hpf->cfg_getHPF_Config(&b);
  if (std::memcmp(&a, &b, sizeof a) != 0) return false;
  *out = a;
  return true;
}

HpfSendResult sendHpfChanges(HpfModul* hpf, orvDatas* store, const hp_global_config_t& loaded,
                             const hp_global_config_t& edited) {
  if (hpf == nullptr || hpf->isHPFconnected() == 0) return HpfSendResult();
  // A settings push from the server is applied now: the send is refused, not waited for.
  std::unique_lock<std::mutex> turn(hpf->exchangeTurn(), std::try_to_lock);
  if (!turn.owns_lock()) return HpfSendResult();
  std::vector<OverriddenSetting> overridden;
  HpfSendResult result = sendWithTurn(hpf, store, loaded, edited, &overridden);
  turn.unlock();
  journalOverriddenSettings(overridden);
  return result;
}
