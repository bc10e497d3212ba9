// The store's module-section operations: the configurations of the V2 and V1 measurement
// cards, the HPF module and the ENERGIE modules in their sections of config.conf, and the
// plant values the HPF module receives.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "orvDatas.h"
#include "orvSafeText.h"
#include "orv_utils.h"
#include "rs232.h"

bool orvDatas::refusedModuleValue(const char* what, const std::string& section,
                                  const std::string& key, const std::string& text) {
  const std::string refusal = netCFG_refusal(key, text);
  if (refusal.empty()) return false;
  std::printf("[orvDatas] %s: %s %s=%s refuse (%s), valeur enregistree conservee\n", what,
              section.c_str(), key.c_str(), text.c_str(), refusal.c_str());
  std::fflush(stdout);
  return true;
}

namespace {

const char* const kGeneral = "General";

using KeyName = std::function<std::string(const ModuleKeyDef&)>;
using KeyDefault = std::function<double(const ModuleKeyDef&)>;

std::string plainKey(const ModuleKeyDef& def) { return def.key; }
double plainDefault(const ModuleKeyDef& def) { return def.def; }

// True when `value` is a finite number that the field's type holds (a u32 field also takes
// the negative ints that wrap, as "-1" does).
bool fieldHolds(const ModuleKeyDef& def, double value) {
  if (!std::isfinite(value)) return false;
  switch (def.type) {
    case ModKeyType::U8: return value >= 0.0 && value <= 255.0;
    case ModKeyType::I32: return value >= INT32_MIN && value <= INT32_MAX;
    case ModKeyType::U32: return value >= INT32_MIN && value <= UINT32_MAX;
    case ModKeyType::F32: return std::fabs(value) <= FLT_MAX;
  }
  return false;
}

// Every key reads the number its whole value holds, narrowed to its field (a fraction is
// dropped for an integer field); unsigned keys go through double, which holds every u32
// exactly. A missing key takes its default in memory and an empty one reads as the default;
// with `missing`, both are listed there by id instead, the record taking the default and
// memory nothing (a section held in part: its reader fills them in from the module).
// A value that is no number, one the field cannot hold, or a bus speed the serial port
// cannot open (the module would never be reached again) goes to the module as the key's
// default with a console trace. Any other value is kept as stored, also one the screens do
// not offer: the module runs with it, and a setting of another key must not change it.
void readKeys(orv_configFile& file, const std::string& section, const ModuleKeyTable& table,
              void* record, const KeyName& keyOf, const KeyDefault& defaultOf, const char* what,
              std::vector<int>* missing) {
  for (size_t i = 0; i < table.count; ++i) {
    const ModuleKeyDef& def = table.keys[i];
    const std::string key = keyOf(def);
    const double fallback = defaultOf(def);
    double value = fallback;
    orv_configFile::EntryIterator entry;
    const char* refusal = nullptr;
    const bool held = file.findEntry(key, section, entry);
    if (missing && (!held || entry->value.empty())) {
      missing->push_back(def.id);
    } else if (!held) {
      if (def.type == ModKeyType::F32 || def.type == ModKeyType::U32)
        file.set<double>(key, fallback, section);
      else
        file.set<int>(key, static_cast<int>(fallback), section);
    } else if (!entry->value.empty()) {
      if (!readWholeNumber(entry->value, &value))
        refusal = "illisible";
      else if (!fieldHolds(def, value))
        refusal = "hors limites";
    }
    if (!refusal) {
      setModuleField(record, def, value);
      // The client hands the field to the port layer as the int of its typed value.
      if (moduleBusSpeedKey(def.id) &&
          !RS232_speedSupported(moduleFieldValue(record, def).intValue))
        refusal = "vitesse refusee par le port serie";
    }
    if (refusal) {
      std::printf("[orvDatas] %s: %s %s=%s %s, valeur par defaut\n", what, section.c_str(),
                  key.c_str(), entry->value.c_str(), refusal);
      std::fflush(stdout);
      setModuleField(record, def, fallback);
    }
  }
}

// Bytes and signed integers in int form, speeds and ratings as unsigned, floats with the
// float setter. A record of a module section may come from the module: a field is stored
// only when the server could set the key to that value too, else the file keeps what it
// held and the console names the section and key. The V1 card's keys of section "General"
// never come over the bus.
// With `only`, just the keys of those ids are written.
void writeKeys(std::vector<orvDatas::PlannedEntry>& entries, const std::string& section,
               const ModuleKeyTable& table, const void* record, const KeyName& keyOf,
               const char* what, const std::vector<int>* only = nullptr) {
  for (size_t i = 0; i < table.count; ++i) {
    const ModuleKeyDef& def = table.keys[i];
    if (only && std::find(only->begin(), only->end(), def.id) == only->end()) continue;
    const std::string key = keyOf(def);
    double value = moduleField(record, def);
    orv_configFile typed;  // the field in the form the file holds it
    switch (def.type) {
      case ModKeyType::U8:
      case ModKeyType::I32: typed.set<int>(key, static_cast<int>(value), section); break;
      case ModKeyType::U32:
        typed.set<unsigned int>(key, static_cast<unsigned int>(value), section);
        break;
      case ModKeyType::F32: typed.set<float>(key, static_cast<float>(value), section); break;
    }
    const std::string text = typed.getCString(key, "", section);
    if (section != kGeneral && orvDatas::refusedModuleValue(what, section, key, text)) continue;
    entries.push_back({section, key, text});
  }
}

void lockTimeout(const char* what) {
  std::printf("[orvDatas] %s: verrou non obtenu\n", what);
  std::fflush(stdout);
}

// Each operation holds the key lock for its in-memory work and releases it before the
// file is rewritten (the writer takes the file lock, then the key lock).
int readSection(orvDatas& store, const char* what, const std::string& section,
                const ModuleKeyTable& table, void* record, const KeyName& keyOf,
                const KeyDefault& defaultOf, std::vector<int>* missing = nullptr) {
  if (missing) missing->clear();
  const orvDatas::Held keys = store.holdKeys();
  if (!keys) {
    lockTimeout(what);
    return 0;
  }
  readKeys(*store.ORV_FileConfig_ptr(), section, table, record, keyOf, defaultOf, what, missing);
  return 1;
}

// A write is one of the store's writers: its keys are stored as one change, so that memory
// takes them only once the file holds them and a write that fails leaves memory as the
// file holds it.
int writeSection(orvDatas& store, const char* what, const std::string& section,
                 const ModuleKeyTable& table, const void* record, const KeyName& keyOf,
                 const std::vector<int>* only = nullptr) {
  const int rc =
      store.storeEntries([&](orv_configFile&, std::vector<orvDatas::PlannedEntry>& entries) {
        writeKeys(entries, section, table, record, keyOf, what, only);
      });
  if (rc < 0) lockTimeout(what);
  if (rc == 0 || rc == 2) {
    std::printf("[orvDatas] %s: %s %s\n", what, section.c_str(),
                rc == 2 ? "ecrit, dossier non synchronise" : "non ecrit");
    std::fflush(stdout);
  }
  return rc >= 1 ? 1 : 0;
}

}  // namespace

int orvDatas::readMESv2_Config_fromFile(cm_config_t& cfg, std::vector<int>* missing) {
  return readSection(*this, "readMESv2_Config_fromFile", MESV2_SECTION, MESV2_KEY_TABLE, &cfg,
                     plainKey, plainDefault, missing);
}

int orvDatas::writeMESv2_Config_toFile(cm_config_t& cfg) {
  return writeSection(*this, "writeMESv2_Config_toFile", MESV2_SECTION, MESV2_KEY_TABLE, &cfg,
                      plainKey);
}

int orvDatas::writeMESv2_Keys_toFile(const cm_config_t& cfg, const std::vector<int>& ids) {
  return writeSection(*this, "writeMESv2_Keys_toFile", MESV2_SECTION, MESV2_KEY_TABLE, &cfg,
                      plainKey, &ids);
}

void orvDatas::cleanMESv2_Config() {
  const Held keys = holdKeys();
  if (!keys) return lockTimeout("cleanMESv2_Config");
  ORV_FileConfig_ptr()->delSection(MESV2_SECTION);
}

int orvDatas::readMESv1_Config_fromFile(cmV1_config_t* cfg) {
  if (cfg == nullptr) return 0;
  return readSection(*this, "readMESv1_Config_fromFile", kGeneral, MESV1_KEY_TABLE, cfg, plainKey,
                     plainDefault);
}

int orvDatas::writeMESv1_Config_toFile(cmV1_config_t* cfg) {
  if (cfg == nullptr) return 0;
  return writeSection(*this, "writeMESv1_Config_toFile", kGeneral, MESV1_KEY_TABLE, cfg, plainKey);
}

void orvDatas::cleanMESv1_Config() {
  const Held keys = holdKeys();
  if (!keys) return lockTimeout("cleanMESv1_Config");
  for (size_t i = 0; i < MESV1_KEY_TABLE.count; ++i)
    ORV_FileConfig_ptr()->delVar(MESV1_KEY_TABLE.keys[i].key, kGeneral);
}

int orvDatas::readHPF_Config_fromFile(hp_global_config_t* cfg, std::vector<int>* missing) {
  if (cfg == nullptr) return 0;
  return readSection(*this, "readHPF_Config_fromFile", HPF_SECTION, HPF_KEY_TABLE, cfg, plainKey,
                     plainDefault, missing);
}

int orvDatas::writeHPF_Config_toFile(hp_global_config_t* cfg) {
  if (cfg == nullptr) return 0;
  return writeSection(*this, "writeHPF_Config_toFile", HPF_SECTION, HPF_KEY_TABLE, cfg, plainKey);
}

int orvDatas::writeHPF_Keys_toFile(const hp_global_config_t& cfg, const std::vector<int>& ids) {
  return writeSection(*this, "writeHPF_Keys_toFile", HPF_SECTION, HPF_KEY_TABLE, &cfg, plainKey,
                      &ids);
}

void orvDatas::cleanHPF_Config() {
  const Held keys = holdKeys();
  if (!keys) return lockTimeout("cleanHPF_Config");
  ORV_FileConfig_ptr()->delSection(HPF_SECTION);
}

int orvDatas::readENER_Config_fromFile(int n, energyORV_cfg_t* cfg, std::vector<int>* missing) {
  if (cfg == nullptr || n < 0 || n > 2) return 0;
  auto keyOf = [n](const ModuleKeyDef& def) { return enerKey(n, def); };
  auto defaultOf = [n](const ModuleKeyDef& def) { return enerDefault(n, def); };
  return readSection(*this, "readENER_Config_fromFile", enerSection(n), ENER_KEY_TABLE, cfg, keyOf,
                     defaultOf, missing);
}

int orvDatas::writeENER_Config_toFile(int n, energyORV_cfg_t* cfg) {
  if (cfg == nullptr || n < 0 || n > 2) return 0;
  auto keyOf = [n](const ModuleKeyDef& def) { return enerKey(n, def); };
  return writeSection(*this, "writeENER_Config_toFile", enerSection(n), ENER_KEY_TABLE, cfg, keyOf);
}

int orvDatas::writeENER_Keys_toFile(int n, const energyORV_cfg_t& cfg,
                                    const std::vector<int>& ids) {
  if (n < 0 || n > 2) return 0;
  auto keyOf = [n](const ModuleKeyDef& def) { return enerKey(n, def); };
  return writeSection(*this, "writeENER_Keys_toFile", enerSection(n), ENER_KEY_TABLE, &cfg, keyOf,
                      &ids);
}

void orvDatas::cleanENER_Config() {
  const Held keys = holdKeys();
  if (!keys) return lockTimeout("cleanENER_Config");
  for (int n = 0; n < 3; ++n) ORV_FileConfig_ptr()->delSection(enerSection(n));
}

void orvDatas::cleanENER_id_Config(int n) {
  if (n < 0 || n > 2) return;
  const Held keys = holdKeys();
  if (!keys) return lockTimeout("cleanENER_id_Config");
  ORV_FileConfig_ptr()->delSection(enerSection(n));
}

int orvDatas::moduleSectionHeld(const std::string& section) {
  const ModuleKeyTable* table = nullptr;
  KeyName keyOf = plainKey;
  if (section == MESV2_SECTION) table = &MESV2_KEY_TABLE;
  if (section == HPF_SECTION) table = &HPF_KEY_TABLE;
  for (int n = 0; n < 3; ++n) {
    if (section != enerSection(n)) continue;
    table = &ENER_KEY_TABLE;
    keyOf = [n](const ModuleKeyDef& def) { return enerKey(n, def); };
  }
  if (table == nullptr) return 0;
  const Held keys = holdKeys();
  if (!keys) {
    lockTimeout("moduleSectionHeld");
    return -1;
  }
  // Without any key of its module, every setting would go to the module as its default.
  int held = 0;
  for (size_t i = 0; i < table->count && held == 0; ++i) {
    orv_configFile::EntryIterator entry;
    if (ORV_FileConfig_ptr()->findEntry(keyOf(table->keys[i]), section, entry) &&
        !entry->value.empty())
      held = 1;
  }
  return held;
}

void orvDatas::get_ORVtoHPFdatas(orv_toHP_datas_t& out) {
  if (!lock_ORVmesure()) return lockTimeout("get_ORVtoHPFdatas");
  out.compressorsRunning = static_cast<uint8_t>(mesure.plantRunning);
  for (int i = 0; i < 6; ++i) {
    float kw = mesure.cumuls.puissComp[i];
    // Truncated to whole kW; a negative or huge reading gives 0 or the largest, never a
    // wrapped figure.
    out.puissanceComp[i] = truncatedU32(kw);
  }
  out.tempExt = mesure.modules.value[modval::TempEXT];
  out.tempCondensation = mesure.fluid[0].val[0];
  out.pressionHP = mesure.modules.value[modval::HP];
  unlock_ORVmesure();
}
