// What a page writes back: only the settings the technician changed since the page loaded
// them. The others keep what the store holds at the time of the write, so that a setting
// received from the server (or written by the core) while the page was open stays. A
// setting the technician changed that also changed meanwhile takes the technician's value,
// and the journal says so as it says any setting applied.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "modules_config.h"

// Key name and value (as the file holds it) of a setting written over another change.
using OverriddenSetting = std::pair<std::string, std::string>;

struct PageRecordChanges {
  std::vector<int> ids;                       // key ids of the fields the technician changed
  std::vector<OverriddenSetting> overridden;  // those the store had changed meanwhile
};

// Applies to `current` (the store's record now) the fields of `edited` that differ from
// `loaded` (what the page was given when it opened). `keyOf` names a key in the file.
PageRecordChanges applyPageChanges(const ModuleKeyTable& table, const void* loaded,
                                   const void* edited, void* current,
                                   const std::function<std::string(const ModuleKeyDef&)>& keyOf);

// A section changed in the store while a page had it open (a settings push): each field the
// technician has not changed (`edited` still as `loaded`) takes its value in `fresh`, in both
// records, so that the page shows it and a later write keeps it. A changed field stays the
// technician's.
void refreshUntouchedFields(const ModuleKeyTable& table, void* loaded, void* edited,
                            const void* fresh);

// Journals each setting as a configuration write of the controller's technician (event
// 5000, origin "ORV"), through the core's file services or, without a core, on their own.
void journalOverriddenSettings(const std::vector<OverriddenSetting>& settings);
