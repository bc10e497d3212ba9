#include "pageChanges.h"

#include "ORV_core.h"
#include "ORV_fileManip.h"
#include "orv_classPtr.h"

PageRecordChanges applyPageChanges(const ModuleKeyTable& table, const void* loaded,
                                   const void* edited, void* current,
                                   const std::function<std::string(const ModuleKeyDef&)>& keyOf) {
  PageRecordChanges changes;
  for (const ModuleKeyDef* def : changedModuleFields(table, loaded, edited)) {
    // The store changed it too, to another value: the technician's goes over it.
    if (!sameModuleField(loaded, current, *def) && !sameModuleField(edited, current, *def))
      changes.overridden.emplace_back(keyOf(*def),
                                      moduleFieldText(moduleFieldValue(edited, *def), def->type));
    copyModuleField(current, edited, *def);
    changes.ids.push_back(def->id);
  }
  return changes;
}

void refreshUntouchedFields(const ModuleKeyTable& table, void* loaded, void* edited,
                            const void* fresh) {
  for (size_t i = 0; i < table.count; ++i) {
    const ModuleKeyDef& def = table.keys[i];
    if (!sameModuleField(loaded, edited, def)) continue;
    copyModuleField(loaded, fresh, def);
    copyModuleField(edited, fresh, def);
  }
}

void journalOverriddenSettings(const std::vector<OverriddenSetting>& settings) {
  if (settings.empty()) return;
  ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
  ORV_fileManip* shared = core ? core->ORV_fileManip_Ptr() : nullptr;
  ORV_fileManip own;
  ORV_fileManip* files = shared ? shared : &own;
  for (const OverriddenSetting& s : settings)
    files->write_logfile(E_EVT_ACTION_WRITE_CONFIG, s.first.c_str(), s.second.c_str(), "ORV");
}
