#include "orvModuleConfigPush.h"

#include <atomic>

namespace {
// Installed in the GUI thread at start, called from the server exchange thread and the
// screens' workers.
std::atomic<ModuleConfigPush> hook{nullptr};
std::atomic<ModuleConfigAnnounce> announceHook{nullptr};
std::atomic<ModuleConfigWithdraw> withdrawHook{nullptr};
}  // namespace

void setModuleConfigPush(ModuleConfigPush push) { hook.store(push); }

ModuleConfigPush moduleConfigPush() { return hook.load(); }

void setModuleConfigAnnounce(ModuleConfigAnnounce announce, ModuleConfigWithdraw withdraw) {
  withdrawHook.store(withdraw);
  announceHook.store(announce);
}

ModuleConfigAnnounce moduleConfigAnnounce() { return announceHook.load(); }

ModuleConfigWithdraw moduleConfigWithdraw() { return withdrawHook.load(); }
