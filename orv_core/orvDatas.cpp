#include "orvDatas.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "orvJournal.h"
#include "orvModuleConfigPush.h"
#include "orvPlatform.h"
#include "orvSafeText.h"
#include "orvServerDefaults.h"
#include "orvVersion.h"
#include "orv_utils.h"

namespace {

const char kGeneral[] = "General";
const char kLivePath[] = "/home/ORV/config.conf";

template <typename Mutex>
int timedLock(Mutex& m) {
  // Whole in every sandbox, as the module clients' locks are (ModuleLock::lock).
  return m.try_lock_for(std::chrono::seconds(2)) ? 1 : 0;
}

// MAC address of an interface as six upper-case hexadecimal bytes joined by ":", read from
// the kernel's interface folder; "" when it cannot be read. Works before the core exists.
std::string interfaceMacAddress(const std::string& iface) {
  std::ifstream in(orv::devicePath("/sys/class/net/" + iface + "/address"));
  std::string mac;
  if (!std::getline(in, mac)) return "";
  unsigned b[6];
  char tail;
  if (std::sscanf(mac.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &b[0], &b[1], &b[2], &b[3], &b[4],
                  &b[5], &tail) != 6)
    return "";
  char text[18];
  std::snprintf(text, sizeof text, "%.2X:%.2X:%.2X:%.2X:%.2X:%.2X", b[0], b[1], b[2], b[3], b[4],
                b[5]);
  return text;
}

// Defaults that depend on the board, evaluated at each read of their key.
std::string computedDefault(int id) {
  switch (id) {
    case CFG_KERNEL_VER: return read_KernelVersion();
    case CFG_DM9000_VER: return read_DM9000_version();
    case CFG_MACADDR: return interfaceMacAddress("eth0");
    default: return "";
  }
}

void copyField(char* field, size_t width, const std::string& text) {
  size_t n = std::min(text.size(), width - 1);
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, width - n);
}

std::string fieldText(const char* field, size_t width) {
  return std::string(field, strnlen(field, width));
}

// A keyword of section General or of a module section.
bool isStoreKeyword(const std::string& keyword) {
  ModKeyType type;
  return orvDatas::getCFG_ID_fromKeyString(keyword) >= 0 || moduleKeyType(keyword, &type);
}

// The network set a configuration holds, a key missing or empty read as its default.
NetworkSet networkSetOf(orv_configFile& file) {
  orv_configFile::EntryIterator entry;
  auto value = [&](int id) {
    return file.findEntry(ORV_CFG_TAG[id], kGeneral, entry) && !entry->value.empty()
               ? entry->value
               : std::string(ORV_CFG_KEYS[id].text);
  };
  int dhcp = 0;  // read as the store reads an integer key
  const bool leased = file.findEntry(ORV_CFG_TAG[CFG_DHCP], kGeneral, entry) &&
                      readWholeInt(entry->value, &dhcp) && dhcp == 1;
  return {leased, value(CFG_IP), value(CFG_MASK), value(CFG_GW)};
}

void ensureSiteKeys(orv_configFile& file) {
  for (int id : {CFG_NOM_CLIENT_DU_SITE, CFG_TARE_DATE}) {
    orv_configFile::EntryIterator e;
    if (!file.findEntry(ORV_CFG_TAG[id], kGeneral, e))
      file.setVar(ORV_CFG_TAG[id], ORV_CFG_KEYS[id].text, kGeneral);
  }
}

// Version 9 named its VPN site by row number; 10.1 held the server address itself.
void setServerFromVpnText(orv_configFile& file, const std::string& vpn, bool vpnRowsByNumber) {
  const char* key = ORV_CFG_TAG[CFG_STFP_IP];
  if (vpn.empty() || vpn == "0" || vpn == "0.0.0.0")
    file.setVar(key, ORV_DEFAULT_SFTP_SERVER, kGeneral);
  else if (!vpnRowsByNumber)
    file.setVar(key, vpn, kGeneral);
  else if (vpn == "1" || vpn == "2")
    file.setVar(key, ORV_VPN_SITES[vpn[0] - '0'].address, kGeneral);
}

void migrateFromVersion9(orv_configFile& file) {
  for (const char* part : {"_ENER_", "z2_CM", "z4_COP", "z0_HPF", "z3_DM"})
    file.delRegexEntry(part);
  for (const char* key :
       {"CONFIG_MIN_PRESSION2", "CONFIG_MAX_PRESSION2", "CONFIG_FLAG_DEBITMETRE",
        "CONFIG_UARTBAUDS_FLOWMETER", "z11_CONFIG_TENSION_ECART_POURCENT",
        "z11_CONFIG_TENSION_REFERENCE", "ALARME_HEURE_DEBUT_NUIT", "ALARME_MINUTE_DEBUT_NUIT",
        "ALARME_HEURE_FIN_NUIT", "ALARME_MINUTE_FIN_NUIT", "CONFIG_PASSAGE_AUTO_MODEJOUR",
        "CONFIG_VERSION_MINOR_REL"})
    file.delVar(key, kGeneral);
  const std::pair<const char*, const char*> renames[] = {
      {"CONFIG_MESV1_CABLE_DEG_PT100_0", "CONFIG_TEXT_CORR_CAB3M"},
      {"CONFIG_MESV1_CABLE_DEG_PT100_1", "CONFIG_TENT_CORR_CAB3M"},
      {"CONFIG_MESV1_CABLE_DEG_PT100_2", "CONFIG_TLIQ_CORR_CAB3M"},
      {"CONFIG_MESV1_PRESSURE_CALIB", "CONFIG_HP_PRESSURE_CALIB"}};
  for (const auto& r : renames) {
    orv_configFile::EntryIterator e;
    if (!file.findEntry(r.first, kGeneral, e)) continue;
    file.delVar(r.second, kGeneral);  // the migrated value is the one in force
    file.renKeyVar(r.first, r.second, kGeneral);
  }
  setServerFromVpnText(file, file.get<std::string>("CONFIG_IP_VPN", "0.0.0.0", kGeneral), true);
  file.delVar("CONFIG_IP_VPN", kGeneral);
  ensureSiteKeys(file);
}

void migrateFromVersion10_1(orv_configFile& file) {
  setServerFromVpnText(file, file.get<std::string>("CONFIG_IP_VPN", "0.0.0.0", kGeneral), false);
  file.delVar("CONFIG_IP_VPN", kGeneral);
  file.delVar("FLAG_STFP_IP_ROTATE", kGeneral);
  ensureSiteKeys(file);
}

// Brings a file of an older version to this one's keys; true when it did.
bool migrateOlderVersion(orv_configFile& file) {
  const int major = file.get<int>("CONFIG_VERSION_MAJOR", VERSION_MAJOR, kGeneral);
  if (major == 9) {
    migrateFromVersion9(file);
    return true;
  }
  if (major == 10 && file.get<int>("CONFIG_VERSION_MINOR", VERSION_MINOR, kGeneral) == 1 &&
      file.get<int>("CONFIG_VERSION_RELEASE", VERSION_RELEASE, kGeneral) <= 11) {
    migrateFromVersion10_1(file);
    return true;
  }
  return false;
}

}  // namespace

orvDatas::orvDatas() : mesure(), newCharge(0.0f) {
  std::printf("[orvDatas] Started\n");
  std::fflush(stdout);
  init_orvDatas();
}

orvDatas::orvDatas(ReadOnly) : mesure(), newCharge(0.0f), readOnly_(true) {
  std::printf("[orvDatas] Started, lecture seule\n");
  std::fflush(stdout);
  init_orvDatas();
}

orvDatas::~orvDatas() = default;

orv_configFile* orvDatas::ORV_FileConfig_ptr() { return &config; }

int orvDatas::lock_FILEconfig() {
  if (!timedLock(fileLock)) return 0;
  ++fileLockDepth_;
  return 1;
}
void orvDatas::unlock_FILEconfig() {
  const bool written = --fileLockDepth_ == 0 && configWritten_;
  if (fileLockDepth_ == 0) configWritten_ = false;
  fileLock.unlock();
  if (written && configWrittenHook) configWrittenHook();
}
int orvDatas::lock_ORVconfig() { return timedLock(keyLock); }
void orvDatas::unlock_ORVconfig() { keyLock.unlock(); }
int orvDatas::lock_ORVmesure() { return timedLock(recordLock); }
void orvDatas::unlock_ORVmesure() { recordLock.unlock(); }

int orvDatas::init_orvDatas() {
  std::srand(static_cast<unsigned>(orv::wallClockNow()));
  std::memset(&mesure, 0, sizeof mesure);
  init_ORVmesure(mesure);

  configPath = kLivePath;
  if (!readORVconfigFile(configPath)) return 0;

  // A CO2 plant with neither cycle set runs transcritical.
  if (isCO2Fluid(getCFG_struct(CFG_FLUID).stringValue) &&
      getCFG_struct(CFG_TRANSCRITIQUE).intValue == 0 &&
      getCFG_struct(CFG_SUBCRITIQUE).intValue == 0) {
    int sub = 0, trans = 1;
    setCFG_struct(CFG_SUBCRITIQUE, &sub);
    setCFG_struct(CFG_TRANSCRITIQUE, &trans);
  }

  // Keys first, record after: the two locks are never held together.
  int flagAlarm = getCFG_struct(CFG_FLAG_ALARM).intValue;
  int sensorFlags = getCFG_struct(CFG_FLAG_ALARM_CAPTEUR).intValue;
  float reference = getCFG_struct(CFG_MOYENNE_REFERENCE).floatValue;
  float slope = getCFG_struct(CFG_ANCIEN_PENTE).floatValue;
  if (lock_ORVmesure()) {
    mesure.leakState = static_cast<uint8_t>(flagAlarm);
    mesure.leakStateCopy = static_cast<uint8_t>(flagAlarm);
    mesure.sensorFaultFlags = static_cast<uint8_t>(sensorFlags);
    mesure.referenceMass = reference;
    mesure.slope3Days = slope;
    unlock_ORVmesure();
  } else {
    std::printf("[orvDatas] init_orvDatas: record lock timed out, flags not copied\n");
  }
  std::fflush(stdout);
  return 1;
}

// ---- Loading -----------------------------------------------------------------------------

int orvDatas::readORVconfigFile(const std::string& path, ModuleMarks* changed) {
  if (path.empty()) return 0;
  // A load is one of the store's writers: it waits for a change being written (which holds
  // the file lock until memory has taken it) and none starts before the loaded settings are
  // in memory, so that no change made from the old settings is taken after them.
  const Held file = holdFile();
  if (!file) {
    std::printf("[orvDatas] readORVconfigFile: verrou non obtenu, %s non charge\n", path.c_str());
    std::fflush(stdout);
    return 0;
  }
  return loadConfigFile(path, changed);
}

int orvDatas::loadConfigFile(const std::string& path, ModuleMarks* changed) {
  writeFailedAtLoad_ = false;
  orv_configFile loaded;
  // A file from elsewhere (a USB key) must be a device configuration: any other file
  // would wipe the plant's settings and leave defaults in their place.
  const bool fromElsewhere = path != configPath;
  const std::string refusal =
      !fromElsewhere ? "" : readOnly_ ? "lecture seule" : keyFileRefusal(path, loaded);
  if (!refusal.empty()) {
    std::printf("[orvDatas] Le fichier %s est refuse (%s): configuration conservee\n",
                path.c_str(), refusal.c_str());
    std::fflush(stdout);
    return 0;
  }
  if (!fromElsewhere && loaded.readFile(path) == 0) {
    bool holdsSettings = false;
    if (const Held keys = holdKeys()) {
      orv_configFile::SectionIterator s;
      holdsSettings = config.findSection(kGeneral, s) == 1;
    }
    // A missing or empty reloaded file must not replace the plant's settings by defaults.
    if (holdsSettings) {
      std::printf("[orvDatas] Le fichier %s est absent ou vide: configuration conservee\n",
                  path.c_str());
      std::fflush(stdout);
      return 0;
    }
    std::printf("[orvDatas] Le fichier %s n'existe pas!\n", path.c_str());
    if (!readOnly_) {
      std::printf("[orvDatas] Creation d'un nouveau fichier de CONFIGURATION\n");
      std::fflush(stdout);
      for (int id = 0; id < ORV_CFG_KEY_COUNT; ++id) getCFG_struct(id);
      writeFailedAtLoad_ = saveConfigFile(path) != 1;
    }
  } else {
    Held keys = holdKeys();
    if (!keys) {
      std::printf("[orvDatas] readORVconfigFile: verrou non obtenu, %s non charge\n", path.c_str());
      std::fflush(stdout);
      return 0;
    }
    if (fromElsewhere) {
      // The key's settings over memory's, made from a copy: memory keeps the settings in
      // force until config.conf holds the new ones.
      orv_configFile next = config;
      keys.giveBack();
      loadInto(next, loaded, true);
      return installKeyConfig(path, next, changed);
    }
    // Readers see the old settings or the loaded ones, whole.
    orv_configFile before;
    if (changed) before = config;
    const bool migrated = loadInto(config, loaded, false);
    if (changed) *changed = changedModuleSections(before, config);
    keys.giveBack();
    // The live file is written back migrated.
    writeFailedAtLoad_ = migrated && !readOnly_ && saveConfigFile(path) != 1;
  }
  if (writeFailedAtLoad_)
    std::printf("[orvDatas] Ecriture du fichier %s impossible\n", path.c_str());
  finalLoadChecks();
  std::fflush(stdout);
  return 1;
}

bool orvDatas::loadInto(orv_configFile& target, orv_configFile& loaded, bool knownKeysOnly) {
  target.delSection(kGeneral);
  mergeInto(target, loaded);
  const bool migrated = migrateOlderVersion(target);
  // After the migration, which still reads an older file's own keys.
  if (knownKeysOnly) dropUnknownKeys(target, loaded);
  return migrated;
}

int orvDatas::installKeyConfig(const std::string& path, orv_configFile& next,
                               ModuleMarks* changed) {
  // The checks of every load, made before the write so that the file holds memory as it
  // will be.
  loadChecks(next);
  // The pushes of the module sections it changes are on the flash before it.
  ModuleMarks announced;
  {
    const Held keys = holdKeys();
    if (!keys) {
      std::printf("[orvDatas] %s non charge: verrou des cles non obtenu\n", path.c_str());
      std::fflush(stdout);
      return 0;
    }
    announced = changedModuleSections(config, next);
  }
  if (!announceModuleChanges(announced)) return 0;
  bool inPlace = false;
  const int written = orvFileReplace(configPath.c_str(), next.fileText(), -1, &inPlace);
  writeFailedAtLoad_ = !inPlace;
  if (!inPlace) {
    withdrawModuleChanges(announced);
    std::printf("[orvDatas] %s non ecrit: %s non charge, configuration conservee\n",
                configPath.c_str(), path.c_str());
    std::fflush(stdout);
    return 0;
  }
  configWritten_ = true;
  // In place, the key's settings are the ones in force: memory takes them whatever the
  // wait, as a set write does (see changeAndSave()).
  for (;;) {
    const Held keys = holdKeys();
    if (keys) {
      if (changed) *changed = changedModuleSections(config, next);
      config = std::move(next);
      break;
    }
    std::printf("[orvDatas] %s ecrit, verrou des cles attendu\n", configPath.c_str());
  }
  if (written != 1)
    std::printf("[orvDatas] %s charge: %s\n", path.c_str(), changeResultText(2).c_str());
  std::fflush(stdout);
  return 1;
}

int orvDatas::replaceConfigText(const std::string& text, ModuleMarks* changed) {
  if (readOnly_) return 0;
  const Held file = holdFile();
  if (!file) {
    std::printf("[orvDatas] %s non remplace: verrou non obtenu\n", configPath.c_str());
    std::fflush(stdout);
    return 0;
  }
  // The pushes of the module sections the text changes are on the flash before it.
  orv_configFile read;
  ModuleMarks announced;
  if ((read.readText(text, configPath) != 0 && !sectionsChangedBy(read, &announced)) ||
      !announceModuleChanges(announced)) {
    std::printf("[orvDatas] %s non remplace\n", configPath.c_str());
    std::fflush(stdout);
    return 0;
  }
  // Held from the write to the end of the load (which may save the file again, migrated):
  // a save of the settings in memory waits for both, then writes the loaded ones.
  bool inPlace = false;
  const bool loaded = orvFileReplace(configPath.c_str(), text, -1, &inPlace) == 1 &&
                      readORVconfigFile(configPath, changed) == 1;
  if (!inPlace) withdrawModuleChanges(announced);
  return loaded ? 1 : 0;
}

bool orvDatas::sectionsChangedBy(orv_configFile& loaded, ModuleMarks* changed) {
  const Held keys = holdKeys();
  if (!keys) return false;
  // As the load will take it: memory's settings with the loaded ones over them.
  orv_configFile next = config;
  loadInto(next, loaded, false);
  *changed = changedModuleSections(config, next);
  return true;
}

bool orvDatas::ModuleMarks::holds(const std::string& section) const {
  if (section == MESV2_SECTION) return mesV2;
  if (section == HPF_SECTION) return hpf;
  for (int n = 0; n < 3; ++n)
    if (section == enerSection(n)) return ener[n];
  return false;
}

bool orvDatas::announceModuleChanges(const ModuleMarks& sections, ModuleMarks* unmarked) {
  ModuleConfigAnnounce announce = moduleConfigAnnounce();
  if (!announce || !sections.any()) return true;
  // One module at a time, so that the modules whose mark could not be written are known.
  ModuleMarks announced, failed;
  const bool none[3] = {false, false, false};
  if (sections.mesV2 && !(announced.mesV2 = announce(true, false, none))) failed.mesV2 = true;
  if (sections.hpf && !(announced.hpf = announce(false, true, none))) failed.hpf = true;
  for (int n = 0; n < 3; ++n) {
    if (!sections.ener[n]) continue;
    bool one[3] = {false, false, false};
    one[n] = true;
    if (!(announced.ener[n] = announce(false, false, one))) failed.ener[n] = true;
  }
  if (unmarked) *unmarked = failed;
  if (!failed.any()) return true;
  withdrawModuleChanges(announced);
  std::printf("[orvDatas] reglages de module non ecrits: %s non enregistre\n",
              "/home/ORV/modules_pending.conf");
  std::fflush(stdout);
  return false;
}

void orvDatas::withdrawModuleChanges(const ModuleMarks& sections) {
  ModuleConfigWithdraw withdraw = moduleConfigWithdraw();
  if (withdraw && sections.any()) withdraw(sections.mesV2, sections.hpf, sections.ener);
}

std::string orvDatas::keyConfigRefusal(const std::string& path, std::string* judged) {
  orv_configFile read;
  return keyFileRefusal(path, read, judged);
}

std::string orvDatas::keyFileRefusal(const std::string& path, orv_configFile& read,
                                     std::string* judged) {
  struct stat st {};
  if (::stat(orv::devicePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
    return "fichier absent ou vide";
  // Judged by its size before any byte is read, and read no further than the bound in
  // case it grows meanwhile: a board with 64 MB must never hold a large key file.
  if (st.st_size > kKeyConfigMaxBytes) return "fichier trop grand";
  std::ifstream in(orv::devicePath(path), std::ios::binary);
  std::string bytes(kKeyConfigMaxBytes + 1, '\0');
  in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  if (bytes.size() > static_cast<size_t>(kKeyConfigMaxBytes)) return "fichier trop grand";
  if (bytes.empty()) return "fichier absent ou vide";
  if (bytes.find('\0') != std::string::npos) return "octet nul, pas un fichier texte";
  orv_configFile::EntryIterator entry;
  if (read.readText(bytes, path) == 0 || !read.findEntry(ORV_CFG_TAG[CFG_SRV_ID], kGeneral, entry))
    return std::string("pas de ") + ORV_CFG_TAG[CFG_SRV_ID] + " en section " + kGeneral;
  // Judged as it will be loaded: an older version's file once migrated.
  orv_configFile file = read;
  migrateOlderVersion(file);
  // Under DHCP the address keys hold the last lease, "0.0.0.0" when none came.
  const NetworkSet keySet = networkSetOf(file);
  const bool leased = keySet.dhcp;
  orv_configFile::SectionList sections;
  file.getConfEntryList(sections);
  for (const auto& s : sections) {
    for (const auto& e : s.entries) {
      if (!isStoreKeyword(e.keyword)) continue;
      const int id = getCFG_ID_fromKeyString(e.keyword);
      // An empty value reads as the key's default; the store's own files hold some.
      if (e.value.empty() && id != CFG_SRV_ID) continue;
      // An integer key is judged by the number the store will read from its whole value.
      std::string value = e.value;
      int number;
      if (cfgKeyType(id) == CFG_INT && readWholeInt(value, &number)) value = std::to_string(number);
      const bool leaseRecord = leased && (id == CFG_IP || id == CFG_MASK || id == CFG_GW);
      const std::string why = !leaseRecord            ? netCFG_refusal(e.keyword, value)
                              : isDottedIPv4(e.value) ? ""
                                                      : "adresse illisible";
      if (!why.empty()) return e.keyword + ": " + why;
    }
  }
  // A static address, mask and gateway the device would take together; the set the
  // device's own file holds is judged as at its start, any other as new input.
  if (!leased) {
    orv_configFile live(kLivePath);
    if (const char* refused = networkSetRefusal(keySet, networkSetOf(live)))
      return std::string(refused) + ": reseau statique inutilisable avec ces reglages";
  }
  if (judged) judged->swap(bytes);
  return "";
}

void orvDatas::dropUnknownKeys(orv_configFile& target, orv_configFile& loaded) {
  orv_configFile::SectionList sections;
  loaded.getConfEntryList(sections);
  for (const auto& s : sections)
    for (const auto& e : s.entries)
      if (e.keyword != "-" && !isStoreKeyword(e.keyword)) target.delVar(e.keyword, s.name);
}

void orvDatas::mergeInto(orv_configFile& target, orv_configFile& loaded) {
  orv_configFile::SectionList sections;
  loaded.getConfEntryList(sections);
  for (const auto& s : sections) {
    target.addSection(s.name, s.comment);
    for (const auto& e : s.entries) target.setVar(e.keyword, e.value, s.name, e.comment);
  }
}

namespace {

// The keys of a section with their values; none for a section the file lacks.
std::map<std::string, std::string> sectionValues(orv_configFile& file, const std::string& name) {
  std::map<std::string, std::string> values;
  orv_configFile::ConfigSection section;
  if (file.getConfSectionEntryList(name, section))
    for (const auto& e : section.entries)
      if (e.keyword != "-") values[e.keyword] = e.value;
  return values;
}

}  // namespace

orvDatas::ModuleMarks orvDatas::changedModuleSections(orv_configFile& before,
                                                      orv_configFile& after) {
  auto differs = [&](const std::string& name) {
    return sectionValues(before, name) != sectionValues(after, name);
  };
  ModuleMarks marks;
  marks.mesV2 = differs(MESV2_SECTION);
  marks.hpf = differs(HPF_SECTION);
  for (int n = 0; n < 3; ++n) marks.ener[n] = differs(enerSection(n));
  return marks;
}

// Checks made at every load, after its write; what they insert or cap stays in memory.
void orvDatas::finalLoadChecks() {
  const Held keys = holdKeys();
  if (!keys) {
    std::printf("[orvDatas] readORVconfigFile: verrou non obtenu, controles sautes\n");
    return;
  }
  loadChecks(config);
}

void orvDatas::loadChecks(orv_configFile& file) {
  const int delays[] = {CFG_ALARME_TEMPORISATION, CFG_ALARME_TEMPORISATION_NUIT};
  std::string delayText[2];
  for (int i = 0; i < 2; ++i)
    delayText[i] = file.get<std::string>(ORV_CFG_TAG[delays[i]], "", kGeneral);
  std::string tare = file.get<std::string>(ORV_CFG_TAG[CFG_TARE_DATE], "NC", kGeneral);
  std::printf("====>%s\n", tare.c_str());
  for (int i = 0; i < 2; ++i)
    if (std::strtod(delayText[i].c_str(), nullptr) > 90.0)
      file.setVar(ORV_CFG_TAG[delays[i]], "90", kGeneral);
}

// ---- Writing -----------------------------------------------------------------------------

int orvDatas::saveConfigFile(const std::string& path) {
  if (readOnly_) return 0;
  const Held file = holdFile();
  if (!file) return -1;
  std::string text;
  {
    const Held keys = holdKeys();
    if (!keys) return -1;
    text = config.fileText();
  }
  int ok = orvFileReplace(path.c_str(), text);
  configWritten_ = configWritten_ || ok == 1;
  return ok;
}

int orvDatas::changeAndSave(const std::function<void(std::vector<PlannedEntry>&)>& plan,
                            bool save, bool* changed, bool evenUnchanged,
                            const ModuleMarks* announce, ModuleMarks* leftOut) {
  if (changed) *changed = false;
  save = save && !readOnly_;
  // The file lock makes the writers of the settings one at a time, from the plan to memory
  // taking the entries: nothing else changes them meanwhile, so the file written is memory
  // with the entries, and memory takes them all once the file holds them.
  const Held file = holdFile();
  if (!file) return -1;
  std::vector<PlannedEntry> entries;
  orv_configFile next;
  bool differs = false;
  ModuleMarks announced;
  {
    const Held keys = holdKeys();
    if (!keys) return -1;
    plan(entries);
    // The new text is made from a copy: readers keep the settings in force while the file
    // is written.
    next = config;
    for (const auto& e : entries)
      if (next.setVar(e.keyword, e.value, e.section, "")) differs = true;
    if (!save && differs) takeEntries(entries);  // memory only, the file at a later save
    if (save && differs && announce) {
      const ModuleMarks sections = changedModuleSections(config, next);
      announced.mesV2 = announce->mesV2 && sections.mesV2;
      announced.hpf = announce->hpf && sections.hpf;
      for (int n = 0; n < 3; ++n) announced.ener[n] = announce->ener[n] && sections.ener[n];
    }
  }
  if (changed) *changed = differs;
  if (!save || (!differs && !evenUnchanged)) return 1;
  // The pushes of the module sections it changes are on the flash before it.
  ModuleMarks unmarked;
  if (!announceModuleChanges(announced, &unmarked)) {
    if (!leftOut || !unmarked.any()) return 0;
    // The sections whose mark could not be written stay as they are; the rest goes in.
    *leftOut = unmarked;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const PlannedEntry& e) { return unmarked.holds(e.section); }),
                  entries.end());
    announced.mesV2 = announced.mesV2 && !unmarked.mesV2;
    announced.hpf = announced.hpf && !unmarked.hpf;
    for (int n = 0; n < 3; ++n) announced.ener[n] = announced.ener[n] && !unmarked.ener[n];
    {
      const Held keys = holdKeys();
      if (!keys) return -1;
      next = config;
      differs = false;
      for (const auto& e : entries)
        if (next.setVar(e.keyword, e.value, e.section, "")) differs = true;
    }
    if (changed) *changed = differs;
    if ((!differs && !evenUnchanged) || !announceModuleChanges(announced))
      return differs || evenUnchanged ? 0 : 1;
  }
  bool inPlace = false;
  const int written = orvFileReplace(configPath.c_str(), next.fileText(), -1, &inPlace);
  configWritten_ = configWritten_ || inPlace;
  if (!inPlace) withdrawModuleChanges(announced);
  if (inPlace) {
    // The file holds the entries: memory must take them whatever the wait, else the next
    // save of any key would write the old ones back. The wait ends: no key-lock holder
    // waits for the file lock, which every writer takes before the key lock, holding the
    // key lock for in-memory work only; and a take of the file lock gives up after 2 s, so
    // a caller that took them the other way round would still let go.
    for (;;) {
      const Held keys = holdKeys();
      if (keys) {
        takeEntries(entries);
        break;
      }
      std::printf("[orvDatas] reglages ecrits dans %s, verrou des cles attendu\n", configPath.c_str());
    }
  }
  return written == 1 ? 1 : inPlace ? 2 : 0;
}

int orvDatas::storeEntries(
    const std::function<void(orv_configFile& live, std::vector<PlannedEntry>&)>& plan,
    const ModuleMarks* announce, ModuleMarks* leftOut) {
  return changeAndSave([&](std::vector<PlannedEntry>& entries) { plan(config, entries); }, true,
                       nullptr, true, announce, leftOut);
}

void orvDatas::takeEntries(const std::vector<PlannedEntry>& entries) {
  for (const auto& e : entries) config.setVar(e.keyword, e.value, e.section, "");
}

std::string orvDatas::changeResultText(int rc) const {
  if (rc < 0) return "verrou non obtenu";
  return "fichier " + configPath + (rc == 2 ? " ecrit, dossier non synchronise" : " non ecrit");
}

int orvDatas::setCFG_set(const std::list<std::pair<int, std::string>>& settings, int lockTries) {
  int rc = -1;
  for (int attempt = 0; attempt < std::max(1, lockTries) && rc < 0; ++attempt)
    rc = changeAndSave([&](std::vector<PlannedEntry>& entries) {
      for (const auto& s : settings)
        if (cfgKeyType(s.first) != CFG_NONE)
          entries.push_back({kGeneral, ORV_CFG_TAG[s.first], s.second});
    });
  if (rc != 1) {
    std::printf("[orvDatas] reglages %s: %s\n", rc == 2 ? "en vigueur" : "non enregistres",
                changeResultText(rc).c_str());
    std::fflush(stdout);
  }
  return rc < 0 ? 0 : rc;
}

int orvDatas::storeEntry(const std::string& keyword, const std::string& value,
                         const std::string& section, bool write, bool* failed) {
  bool changed = false;
  const int rc = changeAndSave(
      [&](std::vector<PlannedEntry>& entries) { entries.push_back({section, keyword, value}); },
      write, &changed);
  *failed = rc != 1;
  if (rc != 1) {
    std::printf("[orvDatas] %s %s: %s\n", keyword.c_str(),
                rc == 2 ? "en vigueur" : "non enregistre", changeResultText(rc).c_str());
    std::fflush(stdout);
  }
  // A change not written is not kept in memory either.
  return rc >= 1 && changed ? 1 : 0;
}

int orvDatas::writeToConfigFile(std::string keyword, std::string value, std::string section,
                                bool write) {
  bool failed;
  return storeEntry(keyword, value, section, write, &failed);
}

int orvDatas::writeAllToConfigFile() { return saveConfigFile(configPath) == 1 ? 1 : 0; }

// ---- Settings by key id ------------------------------------------------------------------

int orvDatas::getCFG_ID_fromKeyString(const std::string& keyword) {
  if (keyword.empty()) return -1;
  for (int id = 0; id < ORV_CFG_KEY_COUNT; ++id)
    if (keyword == ORV_CFG_TAG[id]) return id;
  return -1;
}

cfg_value_t orvDatas::getCFG_struct(int id) {
  cfg_value_t r;
  CfgType type = cfgKeyType(id);
  if (type == CFG_NONE || id == CFG_HPF_H || id == CFG_HPF_J) return r;
  // The board-dependent defaults run shell commands (more than 100 ms on the board, and
  // the screens read these keys): only for a key that holds no value, never under the lock.
  const bool boardDefault = type == CFG_STRING && ORV_CFG_KEYS[id].text == nullptr;
  std::string computed;
  for (int pass = 0; pass < 2; ++pass) {
    {
      const Held keys = holdKeys();
      if (!keys) {
        std::printf("[orvDatas] getCFG_struct(%d): verrou non obtenu\n", id);
        std::fflush(stdout);
        return r;
      }
      orv_configFile::EntryIterator entry;
      const bool held = config.findEntry(ORV_CFG_TAG[id], kGeneral, entry) && !entry->value.empty();
      if (!boardDefault || held || pass == 1) return readKeyLocked(id, computed);
    }
    computed = computedDefault(id);
  }
  return r;
}

cfg_value_t orvDatas::readKeyLocked(int id, const std::string& computedDefault) {
  cfg_value_t r;
  const CfgKeyDef& def = ORV_CFG_KEYS[id];
  const std::string keyword = ORV_CFG_TAG[id];
  switch (def.type) {
    case CFG_CHAR:
      r.charValue = config.get<char>(keyword, static_cast<char>(def.number), kGeneral);
      break;
    case CFG_INT: {
      int v = config.get<int>(keyword, static_cast<int>(def.number), kGeneral);
      traceUnreadableInt(id);
      if ((id == CFG_ALARME_TEMPORISATION || id == CFG_ALARME_TEMPORISATION_NUIT) && v > 90)
        v = 90;  // low-level alarm delays are capped at 90 minutes
      if (id == CFG_DHCP || id == CFG_FLAG_REFOIDISSEUR)
        r.charValue = static_cast<char>(v);
      else
        r.intValue = v;
      break;
    }
    case CFG_FLOAT:
      r.floatValue = static_cast<float>(config.get<double>(keyword, def.number, kGeneral));
      break;
    case CFG_STRING: {
      const std::string fallback = def.text ? def.text : computedDefault;
      if (id == CFG_COLUMN_TYPE || id == CFG_ORV_NAME) {
        r.stringValue = config.getCString(keyword, fallback.c_str(), kGeneral);
      } else {
        r.stringValue = config.get<std::string>(keyword, fallback, kGeneral);
        // A Wi-Fi network name or key may hold blanks: read whole (the typed read above
        // still puts a missing key's default in place).
        if (id == CFG_WIFI_SSID || id == CFG_WIFI_KEY)
          r.stringValue = config.getCString(keyword, fallback.c_str(), kGeneral);
      }
      break;
    }
    case CFG_NONE:
      break;
  }
  return r;
}

void orvDatas::traceUnreadableInt(int id) {
  orv_configFile::EntryIterator entry;
  int number;
  if (!config.findEntry(ORV_CFG_TAG[id], kGeneral, entry) || entry->value.empty() ||
      readWholeInt(entry->value, &number) || unreadableIntTraced_[id] == entry->value)
    return;
  unreadableIntTraced_[id] = entry->value;
  std::printf("[orvDatas] %s=%s n'est pas un nombre entier lisible, valeur par defaut %d\n",
              ORV_CFG_TAG[id], entry->value.c_str(), static_cast<int>(ORV_CFG_KEYS[id].number));
  std::fflush(stdout);
}

int orvDatas::setCFG_struct(int id, const void* value) {
  CfgType type = cfgKeyType(id);
  if (type == CFG_NONE) return 1;  // module keys belong to the module clients
  if (!value) return 0;
  std::string text;
  char number[64];
  switch (type) {
    case CFG_CHAR:
      text.assign(1, *static_cast<const char*>(value));
      break;
    case CFG_INT:
      std::snprintf(number, sizeof number, "%d", *static_cast<const int*>(value));
      text = number;
      break;
    case CFG_FLOAT:
      std::snprintf(number, sizeof number, "%f",
                    static_cast<double>(*static_cast<const float*>(value)));
      text = number;
      break;
    case CFG_STRING:
      text = static_cast<const char*>(value);
      break;
    case CFG_NONE:
      break;
  }
  const int rc = changeAndSave([&](std::vector<PlannedEntry>& entries) {
    entries.push_back({kGeneral, ORV_CFG_TAG[id], text});
  });
  if (rc != 1) {
    std::printf("[orvDatas] %s %s: %s\n", ORV_CFG_TAG[id],
                rc == 2 ? "en vigueur" : "non enregistre", changeResultText(rc).c_str());
    std::fflush(stdout);
  }
  // In place but not synced, the value is in force in the file and in memory: 2, as a set.
  return rc < 0 ? 0 : rc;
}

// ---- Received configuration --------------------------------------------------------------

std::string orvDatas::netCFG_refusal(const std::string& keyword, const std::string& value) {
  int id = getCFG_ID_fromKeyString(keyword);
  if (id < 0) {
    ModKeyType type;
    int moduleId = -1;
    if (!moduleKeyType(keyword, &type, &moduleId)) return "cle inconnue";
    bool fits = false;
    switch (type) {
      case ModKeyType::U8: fits = isIntegerText(value, 0, UINT8_MAX); break;
      case ModKeyType::I32: fits = isIntegerText(value, INT32_MIN, INT32_MAX); break;
      case ModKeyType::U32: fits = isIntegerText(value, 0, UINT32_MAX); break;
      case ModKeyType::F32: fits = cfgTextFitsType(CFG_FLOAT, value); break;
    }
    fits = fits && moduleValueAllowed(moduleId, std::strtod(value.c_str(), nullptr));
    return fits ? "" : "valeur non numerique ou hors limites";
  }
  if (!cfgTextFitsType(cfgKeyType(id), value)) return "valeur d'un autre type que la cle";
  if (!cfgTextWithinWizard(id, value))
    return "valeur hors des limites de l'assistant";
  bool usable = true;
  switch (id) {
    case CFG_IFACE:
      // A board whose kernel is a "brindlow" one has no Wi-Fi dongle interface.
      usable = isKnownInterface(value) &&
               !(value == "ra0" && read_KernelVersion().find("brindlow") != std::string::npos);
      break;
    case CFG_DHCP: usable = value == "0" || value == "1"; break;
    case CFG_IP: usable = isDeviceAddress(value); break;
    case CFG_GW: usable = isGatewayAddress(value); break;
    case CFG_MASK: usable = isNetmask(value); break;
    case CFG_MACADDR: usable = isMacAddress(value); break;
    case CFG_STFP_IP: usable = isServerAddress(value); break;
    default: break;
  }
  return usable ? "" : "reglage reseau inutilisable";
}

bool orvDatas::isNetworkSettingKey(const std::string& keyword) {
  const int id = getCFG_ID_fromKeyString(keyword);
  return id == CFG_IFACE || id == CFG_DHCP || id == CFG_IP || id == CFG_MASK || id == CFG_GW;
}

std::string orvDatas::networkSetRefusalLocked(
    const std::list<std::pair<std::string, std::string>>& pairs) {
  // The setting the device would run with: the list's network values (the last of a key
  // wins) over the stored ones.
  std::map<int, std::string> received;
  for (const auto& p : pairs)
    if (isNetworkSettingKey(p.first)) received[getCFG_ID_fromKeyString(p.first)] = p.second;
  if (received.empty()) return "";
  const NetworkSet stored{readKeyLocked(CFG_DHCP, "").charValue == 1,
                          readKeyLocked(CFG_IP, "").stringValue,
                          readKeyLocked(CFG_MASK, "").stringValue,
                          readKeyLocked(CFG_GW, "").stringValue};
  NetworkSet next = stored;
  for (const auto& r : received) {
    if (r.first == CFG_DHCP) next.dhcp = r.second == "1";
    if (r.first == CFG_IP) next.ip = r.second;
    if (r.first == CFG_MASK) next.mask = r.second;
    if (r.first == CFG_GW) next.gw = r.second;
  }
  // An interface alone, or the stored values sent again, is no new set.
  const char* refused = networkSetRefusal(next, stored);
  return refused ? std::string(refused) + ": reseau statique inutilisable avec ces reglages" : "";
}

int orvDatas::dispatchNetCFG_List(std::list<std::pair<std::string, std::string>>& pairs) {
  return dispatchNetCFG_List(pairs, nullptr);
}

int orvDatas::dispatchNetCFG_List(std::list<std::pair<std::string, std::string>>& pairs,
                                  std::list<std::pair<std::string, std::string>>* applied) {
  if (applied) applied->clear();
  if (pairs.empty()) return 0;
  // Each value on its own first, before the locks (an interface check may run a command).
  std::vector<std::string> refusals;
  std::string networkRefusal;
  for (const auto& p : pairs) {
    refusals.push_back(netCFG_refusal(p.first, p.second));
    if (networkRefusal.empty() && isNetworkSettingKey(p.first) && !refusals.back().empty())
      networkRefusal = p.first + ": " + refusals.back();
  }
  ModuleMarks marks;
  std::list<std::pair<std::string, std::string>> taken;
  // Every module section the pairs change has its push announced before the file is written.
  ModuleMarks everyModule;
  everyModule.mesV2 = everyModule.hpf = true;
  for (bool& ener : everyModule.ener) ener = true;
  // A module whose mark cannot be written keeps its settings: its pairs alone are refused.
  ModuleMarks unmarked;
  std::vector<std::string> takenSections;  // the section of each pair taken
  const int saved = changeAndSave([&](std::vector<PlannedEntry>& entries) {
    // The network pairs are judged over the stored values and taken all together or not
    // at all: the device must never be left on a new address with its old mask.
    if (networkRefusal.empty()) networkRefusal = networkSetRefusalLocked(pairs);
    auto refusal = refusals.begin();
    for (const auto& p : pairs) {
      const std::string section = receivedPairSection(p, *refusal++, networkRefusal, &marks);
      if (section.empty()) continue;
      entries.push_back({section, p.first, p.second});
      taken.push_back(p);
      takenSections.push_back(section);
    }
  }, true, nullptr, false, &everyModule, &unmarked);
  // Once the file holds the set, it is in force, also when the folder could not be synced.
  if (saved == 1 || saved == 2) {
    if (saved == 2)
      std::printf("[orvDatas] dispatchNetCFG_List: %s\n", changeResultText(saved).c_str());
    std::list<std::pair<std::string, std::string>> kept;
    auto section = takenSections.begin();
    for (const auto& t : taken) {
      if (!unmarked.holds(*section++)) {
        kept.push_back(t);
        continue;
      }
      const std::string why = t.second + " refuse (modules_pending.conf non enregistre)";
      std::printf("[orvDatas] dispatchNetCFG_List: %s %s\n", t.first.c_str(), why.c_str());
      writeJournal(kJournalLogError, t.first.c_str(), why.c_str(), "NET");
    }
    marks.mesV2 = marks.mesV2 && !unmarked.mesV2;
    marks.hpf = marks.hpf && !unmarked.hpf;
    for (int n = 0; n < 3; ++n) marks.ener[n] = marks.ener[n] && !unmarked.ener[n];
    if (applied) applied->swap(kept);
    sendModuleConfigs(marks);
  } else {
    std::printf("[orvDatas] dispatchNetCFG_List: rien applique, %s\n",
                changeResultText(saved).c_str());
  }
  std::fflush(stdout);
  return 1;
}

std::string orvDatas::receivedPairSection(const std::pair<std::string, std::string>& p,
                                          const std::string& pairRefusal,
                                          const std::string& networkRefusal,
                                          ModuleMarks* marks) {
  const std::string& keyword = p.first;
  const std::string refusal = !networkRefusal.empty() && isNetworkSettingKey(keyword)
                                  ? "reglages reseau refuses ensemble, " + networkRefusal
                                  : pairRefusal;
  if (!refusal.empty()) {
    std::printf("[orvDatas] dispatchNetCFG_List: %s refuse (%s)\n", keyword.c_str(),
                refusal.c_str());
    return "";
  }
  if (keyword.find("z2_CM_") != std::string::npos &&
      keyword.find("z2_CM_TYPE") == std::string::npos) {
    marks->mesV2 = true;
    return "Module_Mesure_V2";
  }
  if (keyword.find("z0_HPF") != std::string::npos) {
    marks->hpf = true;
    return "Module_HPF";
  }
  if (keyword.find("_ENER_") != std::string::npos) {
    // ENERGIE module n names its keys "z" followed by the digit 6 + n (0..2, checked
    // with the keyword above).
    const int n = keyword[1] - '6';
    marks->ener[n] = true;
    return "Module_Energie_" + std::to_string(n);
  }
  return kGeneral;
}

// The module centre hands the new settings to the modules (V2 card, HPF, ENERGIE 0..2)
// and queues their configuration push, which a module lost meanwhile gets once it answers.
void orvDatas::sendModuleConfigs(const ModuleMarks& marks) {
  ModuleConfigPush push = moduleConfigPush();
  if (push && marks.any()) push(marks.mesV2, marks.hpf, marks.ener);
}

// ---- Network settings --------------------------------------------------------------------

void orvDatas::get_ORVnetworkConfig(network_conf_t& out) {
  copyField(out.dm9000Version, sizeof out.dm9000Version, getCFG_struct(CFG_DM9000_VER).stringValue);
  copyField(out.macAddress, sizeof out.macAddress, getCFG_struct(CFG_MACADDR).stringValue);
  copyField(out.iface, sizeof out.iface, getCFG_struct(CFG_IFACE).stringValue);
  out.dhcp = dhcpInUse() ? 1 : 0;
  copyField(out.ip, sizeof out.ip, getCFG_struct(CFG_IP).stringValue);
  copyField(out.mask, sizeof out.mask, getCFG_struct(CFG_MASK).stringValue);
  copyField(out.gateway, sizeof out.gateway, getCFG_struct(CFG_GW).stringValue);
  copyField(out.wifiSsid, sizeof out.wifiSsid, getCFG_struct(CFG_WIFI_SSID).stringValue);
  out.wifiType = getCFG_struct(CFG_WIFI_TYPE).intValue;
  copyField(out.wifiKey, sizeof out.wifiKey, getCFG_struct(CFG_WIFI_KEY).stringValue);
}

void orvDatas::set_ORVnetworkConfig(network_conf_t& in) {
  auto setText = [this](int id, const char* field, size_t width) {
    std::string text = fieldText(field, width);
    setCFG_struct(id, text.c_str());
  };
  setText(CFG_DM9000_VER, in.dm9000Version, sizeof in.dm9000Version);
  setText(CFG_MACADDR, in.macAddress, sizeof in.macAddress);
  setText(CFG_IFACE, in.iface, sizeof in.iface);
  int dhcp = in.dhcp;
  setCFG_struct(CFG_DHCP, &dhcp);
  setText(CFG_IP, in.ip, sizeof in.ip);
  setText(CFG_MASK, in.mask, sizeof in.mask);
  setText(CFG_GW, in.gateway, sizeof in.gateway);
  setText(CFG_WIFI_SSID, in.wifiSsid, sizeof in.wifiSsid);
  int wifiType = in.wifiType;
  setCFG_struct(CFG_WIFI_TYPE, &wifiType);
  setText(CFG_WIFI_KEY, in.wifiKey, sizeof in.wifiKey);
}

std::string orvDatas::getSFTP_ip() { return getCFG_struct(CFG_STFP_IP).stringValue; }

bool orvDatas::dhcpInUse() { return getCFG_struct(CFG_DHCP).charValue == 1; }

// ---- Small values ------------------------------------------------------------------------

void orvDatas::setNewCharge(float charge) { newCharge.store(charge); }
float orvDatas::getNewCharge() { return newCharge.load(); }

void orvDatas::setYesOrNoLeak(std::string answer) {
  std::lock_guard<std::mutex> hold(leakAnswerLock);
  yesOrNoLeak = std::move(answer);
}

std::string orvDatas::getYesOrNoLeak() {
  std::lock_guard<std::mutex> hold(leakAnswerLock);
  return yesOrNoLeak;
}
