// The process-wide store of the controller: the in-memory copy of "/home/ORV/config.conf"
// served by key id (section "General"), its creation with defaults and the migration of
// older files, the configuration changes received from the server, and the shared
// measurement record. The core creates it once and registers it in orv_classPtr slot 1.
//
// Locks (each taken with a 2-second timeout; a caller that does not get it skips its work):
//  - lock_ORVconfig guards every read and edit of the in-memory configuration, the key-id
//    operations, the loader and the module sections alike;
//  - lock_FILEconfig makes the writers of the settings one at a time: a key or set write, a
//    load (reload, restore, USB key read) and a module section write hold it from the
//    moment they read memory for their change until memory holds what they wrote, and it
//    serialises writing the file to disk. A writer takes it first and then the key lock,
//    for moments only (order: file lock, then key lock);
//  - lock_ORVmesure guards the measurement record and is never held with the other two.
// The key lock is not recursive: a caller holding lock_ORVconfig reads ORV_FileConfig_ptr()
// (the module cleans alone edit it, in memory only), and writes settings through the
// store's writers (storeEntries() and the calls built like it) after releasing it. The file lock is, so that
// replaceConfigText() holds it across the load, which may save the file again.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "modules_config.h"
#include "orvCfgKeys.h"
#include "orv_configFile.h"
#include "struct_mesure.h"

// Network settings of keys 77..86; texts zero-terminated within their field.
struct __attribute__((packed)) network_conf_t {
  char dm9000Version[8];  // 77 CONFIG_DM9000_VER
  char macAddress[20];    // 78 CONFIG_MACADDR
  char iface[8];          // 79 CONFIG_IFACE
  uint8_t dhcp;           // 80 CONFIG_DHCP, 0 or 1
  char ip[16];            // 81 CONFIG_IP
  char mask[16];          // 82 CONFIG_MASK
  char gateway[16];       // 83 CONFIG_GW
  char wifiSsid[60];      // 84 CONFIG_WIFI_SSID
  int32_t wifiType;       // 85 CONFIG_WIFI_TYPE
  char wifiKey[63];       // 86 CONFIG_WIFI_KEY
};
static_assert(sizeof(network_conf_t) == 212, "network_conf_t layout");

class orvDatas {
public:
  // Modules whose configuration section a change of the settings changed: the V2 card,
  // the HPF module and ENERGIE modules 0..2.
  struct ModuleMarks {
    bool mesV2 = false;
    bool hpf = false;
    bool ener[3] = {false, false, false};
    bool any() const { return mesV2 || hpf || ener[0] || ener[1] || ener[2]; }
    // Whether `section` ("Module_HPF", ...) is one of those marked here.
    bool holds(const std::string& section) const;
  };

  // Prints "[orvDatas] Started" and loads the configuration (init_orvDatas).
  orvDatas();
  // A store for the tools that only read the settings: it loads the live file as the
  // program does (an older version's file migrated, a missing one read as the defaults) but
  // writes no file: a setting changed, by the load's own checks or a caller, stays in
  // memory, and a file offered in place of the live one is refused.
  struct ReadOnly {};
  explicit orvDatas(ReadOnly);
  virtual ~orvDatas();
  // The embedded configuration file; edit it only while holding lock_ORVconfig.
  virtual orv_configFile* ORV_FileConfig_ptr();

  // 1 when the configuration was loaded, 0 when the loader refused.
  int init_orvDatas();
  // Loads section "General" from `path` (a device path), creating the live file with
  // defaults when it is missing or empty at the first load, or migrating an older file.
  // 0 for an empty path, and for a missing or empty file when that would replace settings
  // already held (any path other than the live file, or a reload): memory stays as it was.
  // A file other than the live one must read as a device configuration (else 0, see
  // keyConfigRefusal()); only the keys the store knows are taken from it (an older
  // version's file migrated), written whole to the live file, the key's file left as it is;
  // memory takes them once the live file holds them, so that they are in force after a
  // restart too. 0 when that write failed: memory and the live file keep the settings in
  // force. The loaded settings take the place of the old ones whole, after any change being
  // written; 0 when the file lock was not obtained within its wait (memory then stays as it
  // was). `changed`, when given, receives the module sections whose keys or values the
  // load changed in memory (none when it returns 0).
  int readORVconfigFile(const std::string& path, ModuleMarks* changed = nullptr);
  // Puts `text` (a restored backup, the bytes keyConfigRefusal() judged) in place of the
  // live file and loads it, as one step for the store's writers: the file lock is held
  // from the write to the end of the load, so no save of the settings held in memory can
  // fall between them and write the replaced ones back. 1 when replaced and loaded; 0 when
  // the lock timed out, the write failed (the live file stays as it was) or the load
  // refused the file. `changed` as for readORVconfigFile(). Both announce the pushes of the
  // module sections they change before the live file is written (see storeEntries()), and
  // write nothing when a module's mark cannot be written.
  int replaceConfigText(const std::string& text, ModuleMarks* changed = nullptr);
  // Why a configuration file from elsewhere (a USB key) must not replace this device's
  // settings, "" when it may: a text file (no NUL byte) of at most kKeyConfigMaxBytes,
  // refused by its size before it is read, with the device's identity (CONFIG_SRV_ID in
  // section General), each known key's value passing netCFG_refusal() once an older
  // version's file is migrated as the loader migrates it, and its static network set
  // judged by networkSetRefusal() against the one of the live file. Unknown keys do not
  // refuse the file; they are left out when it is loaded. The file is read once: `judged`,
  // when given, receives the bytes accepted, the only ones to install (the file may change
  // after its judgement).
  static std::string keyConfigRefusal(const std::string& path, std::string* judged = nullptr);
  // A device's own file is about 5 KB; a key file beyond this is no configuration and is
  // never read into memory.
  static constexpr long kKeyConfigMaxBytes = 256 * 1024;
  // The live file, "/home/ORV/config.conf".
  const std::string& configFilePath() const { return configPath; }
  // True when the last load had to write the file (created or migrated) and could not.
  bool configWriteFailedAtLoad() const { return writeFailedAtLoad_; }

  int lock_FILEconfig();
  void unlock_FILEconfig();
  // Called in a writer's thread when it gives the file lock back, last hold, after writing
  // config.conf under it: a test takes another lock from there, as a busy reader would.
  std::function<void()> configWrittenHook;
  int lock_ORVconfig();
  void unlock_ORVconfig();
  int lock_ORVmesure();
  void unlock_ORVmesure();
  // One of the store's locks held for the time of a scope: taken as its lock_ function
  // takes it, given back by its unlock_ function whatever throws inside (or earlier, by
  // giveBack()); false when it timed out.
  class Held {
  public:
    Held(orvDatas& store, int (orvDatas::*take)(), void (orvDatas::*giveBack)())
        : store_((store.*take)() ? &store : nullptr), giveBack_(giveBack) {}
    ~Held() { giveBack(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    explicit operator bool() const { return store_ != nullptr; }
    void giveBack() {
      if (store_) (store_->*giveBack_)();
      store_ = nullptr;
    }

  private:
    orvDatas* store_;
    void (orvDatas::*giveBack_)();
  };
  Held holdFile() { return Held(*this, &orvDatas::lock_FILEconfig, &orvDatas::unlock_FILEconfig); }
  Held holdKeys() { return Held(*this, &orvDatas::lock_ORVconfig, &orvDatas::unlock_ORVconfig); }

  // Settings of section "General" by key id 0..113. Other ids give the all-zero record.
  cfg_value_t getCFG_struct(int id);
  // `value` points to a char, int, float or zero-terminated text by the key's type. The
  // file is rewritten only when the text changed, and memory takes the value once the file
  // holds it. 1 when stored (or unchanged, or an id the store does not serve), 0 when a
  // lock timed out or the file could not be written (memory then keeps the old value), and
  // 2 when the file is in place but its folder could not be synced: the value is in force,
  // memory holding it as the file does, the flash not confirming it (as setCFG_set()).
  int setCFG_struct(int id, const void* value);
  // Stores settings of section "General" (key id, value as the file holds it) as one change:
  // one file write, readers seeing the old settings or the new ones, whole. When a lock times
  // out or the file cannot be written, none of them is kept, in the file or in memory. 1 when
  // stored (or unchanged); 2 when they are in force, the file in place, but its folder could
  // not be synced, so that the flash does not confirm that they survive a power cut; 0 when
  // not stored. `lockTries`: how many times the store's 2-s lock wait is tried before the
  // settings are reported as not stored; a writer in a thread that may wait (never the
  // screen's) gives kWorkerLockTries, so that another writer holding the file lock across
  // its own write and sync on a slow flash does not make a sound save fail.
  int setCFG_set(const std::list<std::pair<int, std::string>>& settings, int lockTries = 1);
  static constexpr int kWorkerLockTries = 5;
  // Sets one entry in any section; with `write`, a change rewrites the file and memory takes
  // it once the file holds it. Nonzero when the entry was added or changed, 0 when
  // unchanged, or not changed for a lock timeout or a file not written.
  int writeToConfigFile(std::string keyword, std::string value, std::string section, bool write);
  // Rewrites the file from memory: 1 when written, 0 on a lock timeout or write failure.
  int writeAllToConfigFile();
  // One entry a change sets: section, keyword and value as the file holds it.
  struct PlannedEntry {
    std::string section;
    std::string keyword;
    std::string value;
  };
  // Stores the entries that `plan` lists, in any section, as one change of the settings
  // (one writer at a time with the other writers): `plan` runs with the key lock held and
  // reads the settings in force from `live` (without editing it); memory takes the entries
  // once the file holds them, all together. The file is rewritten also when no entry
  // differs, so that it then holds memory as it is. 1 written; 2 in place but its folder
  // not synced (memory holds the entries too); 0 not written (memory unchanged); -1 a lock
  // timed out (nothing written).
  // With `announce`, the pushes of the module sections among it that the entries change are
  // announced first (the modules' marks on the flash before the file, see
  // orvModuleConfigPush.h): when a mark cannot be written nothing is stored (0), and the
  // caller hands the sections to the modules once stored. With `leftOut` too, only the
  // entries of the sections whose mark could not be written are left out, listed there,
  // and the others are stored.
  int storeEntries(
      const std::function<void(orv_configFile& live, std::vector<PlannedEntry>&)>& plan,
      const ModuleMarks* announce = nullptr, ModuleMarks* leftOut = nullptr);
  // Id of a keyword of section "General" (exact match), -1 when none. No lock, no data.
  static int getCFG_ID_fromKeyString(const std::string& keyword);

  // Applies keyword/value pairs received from the server: each goes to its module section
  // or to "General", and the file is rewritten once when something changed, the pushes of
  // the module sections it changes announced first. The pairs of a module whose mark cannot
  // be written are refused, each journalled (event 201, the key, its value and why, "NET");
  // the others are applied. A pair that
  // netCFG_refusal() refuses is left out with a console trace, and so are all the network
  // pairs when the set they make over the stored values is not usable as a whole
  // (networkSetRefusal() against the stored set), judged under the same hold of the locks
  // as the pairs are applied. When a lock times out or the file cannot be written,
  // none is applied. `applied`, when given, receives the pairs that were (unchanged ones
  // included). 0 for an empty list, else 1.
  int dispatchNetCFG_List(std::list<std::pair<std::string, std::string>>& pairs);
  int dispatchNetCFG_List(std::list<std::pair<std::string, std::string>>& pairs,
                          std::list<std::pair<std::string, std::string>>* applied);
  // The keys that make the device's network setting together: CONFIG_IFACE, CONFIG_DHCP,
  // CONFIG_IP, CONFIG_MASK and CONFIG_GW.
  static bool isNetworkSettingKey(const std::string& keyword);
  // Why a setting received from the server must not be applied, "" when it may: the
  // keyword is one the store keeps (section "General" or a module section), the value is
  // of the key's type, a network value is one the device stays reachable with (an
  // interface of the board as the network page lists them, dotted addresses and mask, a
  // MAC address, a server name), a number describing the plant lies within the wizard's
  // range and a module value is one the module screens offer (moduleValueAllowed()).
  static std::string netCFG_refusal(const std::string& keyword, const std::string& value);
  // True when a value for a key of a module section (`text`, as the file would hold it),
  // read back from a module, would not be taken from the server either: the console then
  // names `what`, the section and the key, and the stored value is kept.
  static bool refusedModuleValue(const char* what, const std::string& section,
                                 const std::string& key, const std::string& text);

  void get_ORVnetworkConfig(network_conf_t& out);
  void set_ORVnetworkConfig(network_conf_t& in);
  std::string getSFTP_ip();
  // CONFIG_DHCP as the device applies it: the store keeps that int key in its char value,
  // and 1 means the address comes from DHCP.
  bool dhcpInUse();

  // Values exchanged between the screens and the processing thread.
  void setNewCharge(float charge);
  float getNewCharge();
  void setYesOrNoLeak(std::string answer);
  std::string getYesOrNoLeak();

  // Measurement record (record lock held for each whole operation).
  mes_value_t getMES_struct(int index);
  // Stores one field: 4 bytes for float and int fields, an int whose low byte is stored
  // for byte fields, one char for char fields. Always 1.
  int setMES_struct(int index, const void* value);
  void get_ORVmesure(struct_mesure& out);
  // The record with what the live pages withhold of its readings, copied in one step.
  void get_ORVmesure(struct_mesure& out, WithheldReadings& withheld);
  struct_mesure getS_ORVmesure();
  void set_ORVmesure(const struct_mesure* in);
  void get_ORVmodsDatas(modules_exchange_t& out);
  void set_ORVmodsDatas(const modules_exchange_t* in);
  // The exchange record with what the live pages withhold of the round's readings.
  void set_ORVmodsDatas(const modules_exchange_t* in, const WithheldReadings* withheld);
  void get_ORVcumulsPuissanceDatas(struct_cumul_puissanse& out);
  void set_ORVcumulsPuissanceDatas(const struct_cumul_puissanse* in);
  // Refrigerant state n + 1 for n = 0, 1, 2; any other n copies nothing.
  void get_ORVmesureFluidData(int n, struct_fluid_datas& out);
  void set_ORVmesureFluidData(int n, const struct_fluid_datas* in);
  void get_ORVmesureValCalcul(struct_valeurs_calculees& out);
  void set_ORVmesureValCalcul(const struct_valeurs_calculees* in);
  // Initial values: all 0 but indexes 500, 501 and the module readings, 999.0.
  void init_ORVmesure(struct_mesure& rec);

  // Module sections of the configuration file (orvDatas_modules.cpp). A read fills the
  // record from the section, inserting the default of every missing key in memory; it
  // returns 1, or 0 when the key lock timed out (the record is left as it was). A write
  // sets every key from the record and rewrites the file, as one change (storeEntries()):
  // 1 when the file holds them, or 0 when it could not be written or a lock timed out,
  // memory then holding what the file holds. A clean removes the keys from memory only.
  // The module sections' reads: every key of the module's table into `cfg`, a key the
  // section lacks (or holds empty) as its default, inserted in memory. With `missing`, such
  // keys are listed there by id instead and memory takes nothing (the record still gets the
  // default): the module clients fill a section held in part with the module's own values.
  // 1 read, 0 when the key lock timed out (nothing read).
  int readMESv2_Config_fromFile(cm_config_t& cfg, std::vector<int>* missing = nullptr);
  int writeMESv2_Config_toFile(cm_config_t& cfg);
  // As the section write, but only the keys `ids` of the record (ids of the section's key
  // table): the other keys keep what the file holds, in the form it holds them.
  int writeMESv2_Keys_toFile(const cm_config_t& cfg, const std::vector<int>& ids);
  void cleanMESv2_Config();
  int readMESv1_Config_fromFile(cmV1_config_t* cfg);
  int writeMESv1_Config_toFile(cmV1_config_t* cfg);
  void cleanMESv1_Config();
  int readHPF_Config_fromFile(hp_global_config_t* cfg, std::vector<int>* missing = nullptr);
  int writeHPF_Config_toFile(hp_global_config_t* cfg);
  // As the section write, but only the keys `ids` of the record (ids of the section's key
  // table): the other keys keep what the file holds, whoever wrote them meanwhile.
  int writeHPF_Keys_toFile(const hp_global_config_t& cfg, const std::vector<int>& ids);
  void cleanHPF_Config();
  // ENERGIE module n = 0..2, section "Module_Energie_<n>"; other n do nothing (0).
  int readENER_Config_fromFile(int n, energyORV_cfg_t* cfg, std::vector<int>* missing = nullptr);
  int writeENER_Config_toFile(int n, energyORV_cfg_t* cfg);
  int writeENER_Keys_toFile(int n, const energyORV_cfg_t& cfg, const std::vector<int>& ids);
  void cleanENER_Config();
  void cleanENER_id_Config(int n);
  // Whether memory (the file as loaded) holds module section `section` ("Module_Mesure_V2",
  // "Module_HPF", "Module_Energie_<n>"), a key of its module with a value: 1 it does, 0 it
  // does not (a push from it would give the module nothing but defaults), -1 the key lock
  // timed out.
  int moduleSectionHeld(const std::string& section);
  // The plant values sent to the HPF module, from the measurement record; nothing is
  // filled when the record lock times out.
  void get_ORVtoHPFdatas(orv_toHP_datas_t& out);

private:
  cfg_value_t readKeyLocked(int id, const std::string& computedDefault);
  // The console trace of an integer key whose value is not wholly a number, once for each
  // value found (called with the key lock held).
  void traceUnreadableInt(int id);
  // Why the network values of `pairs`, each already accepted on its own, must not be
  // applied together: the set they make over the stored values, read with the key lock
  // held by the caller, is not usable in place of the stored one. "" when it is, or when
  // there are none.
  std::string networkSetRefusalLocked(const std::list<std::pair<std::string, std::string>>& pairs);
  // Section of a received pair (marking its module), "" when the pair is refused, with a
  // console trace: by `pairRefusal` (its own value's), or by `networkRefusal` for all the
  // network pairs together.
  static std::string receivedPairSection(const std::pair<std::string, std::string>& p,
                                         const std::string& pairRefusal,
                                         const std::string& networkRefusal, ModuleMarks* marks);
  // Writes the entries that `plan` lists, reading the settings in memory under the key
  // lock, as one change: the file lock is held throughout, the key lock only while `plan`
  // runs and the new text is made from a copy, and again once the file is in place, when
  // memory takes the entries all together. Readers meanwhile see the settings in force.
  // Without `save`, memory takes them at once and the file at a later save. `changed`,
  // when given, tells whether the entries differ from memory.
  // 1 written or unchanged; 2 in place but the folder not synced (memory holds the change
  // too); 0 not written (memory unchanged); -1 a lock timed out.
  // With `evenUnchanged`, the file is rewritten also when no entry differs from memory.
  // With `announce`, the module sections among it that the entries change are announced
  // before the file is written (announceModuleChanges()), 0 when that failed; with
  // `leftOut` too, the entries of the sections whose mark could not be written are left out
  // instead (those sections listed there) and the others written.
  int changeAndSave(const std::function<void(std::vector<PlannedEntry>&)>& plan,
                    bool save = true, bool* changed = nullptr, bool evenUnchanged = false,
                    const ModuleMarks* announce = nullptr, ModuleMarks* leftOut = nullptr);
  // The pushes of `sections` announced to the module centre's hook, each module's on its
  // own, their marks written before the file that holds their settings: true when done (or
  // nothing to announce, or no hook), false with a console trace when a mark could not be
  // written, the others then withdrawn and, with `unmarked`, the modules whose mark could not
  // be written listed there. `withdraw...` ends the announcements of a write that did not
  // go in.
  static bool announceModuleChanges(const ModuleMarks& sections, ModuleMarks* unmarked = nullptr);
  static void withdrawModuleChanges(const ModuleMarks& sections);
  // The module sections that loading `loaded` in place of memory would change, in
  // `changed`; false when the key lock timed out.
  bool sectionsChangedBy(orv_configFile& loaded, ModuleMarks* changed);
  // Memory takes the entries (key lock held by the caller).
  void takeEntries(const std::vector<PlannedEntry>& entries);
  // The console's words for a changeAndSave() result other than 1.
  std::string changeResultText(int rc) const;
  // Writes the in-memory file to `path`: 1 written, 0 write failed, -1 a lock timed out.
  int saveConfigFile(const std::string& path);
  int storeEntry(const std::string& keyword, const std::string& value,
                 const std::string& section, bool write, bool* failed);
  static void mergeInto(orv_configFile& target, orv_configFile& loaded);
  static void dropUnknownKeys(orv_configFile& target, orv_configFile& loaded);
  // Puts the loaded file's settings into `target`: "General" replaced whole, the other
  // sections merged, an older version migrated (true when it was), with `knownKeysOnly`
  // the keys the store does not know left out.
  static bool loadInto(orv_configFile& target, orv_configFile& loaded, bool knownKeysOnly);
  // Writes `next`, the settings read from the key file `path`, to config.conf (file lock
  // held by the caller); memory takes them once the file is in place. 1 in force (also when
  // the folder could not be synced), 0 not written: memory and the file stay as they were.
  // `changed`, when given, receives the module sections that `next` changes over memory.
  int installKeyConfig(const std::string& path, orv_configFile& next, ModuleMarks* changed);
  // The module sections whose keys or values differ between two configurations (comments
  // and the order of the lines aside).
  static ModuleMarks changedModuleSections(orv_configFile& before, orv_configFile& after);
  // keyConfigRefusal() that leaves the file as read, not migrated, in `read`.
  static std::string keyFileRefusal(const std::string& path, orv_configFile& read,
                                    std::string* judged = nullptr);
  // readORVconfigFile() with the file lock held.
  int loadConfigFile(const std::string& path, ModuleMarks* changed);
  void finalLoadChecks();
  // The load checks on a configuration: delays capped at 90 minutes (no lock).
  static void loadChecks(orv_configFile& file);
  void sendModuleConfigs(const ModuleMarks& marks);
  // Runs `action` under the record lock; false (said on the console) on a timeout.
  template <typename Action>
  bool underRecordLock(Action action);
  // Copies one block of the record under the record lock; false on a timeout.
  template <typename T>
  bool copyUnderRecordLock(T& to, const T& from);

  orv_configFile config;
  std::recursive_timed_mutex fileLock;
  // Holds of the file lock and whether config.conf was written under them: touched only
  // by the thread holding the file lock.
  int fileLockDepth_ = 0;
  bool configWritten_ = false;
  std::timed_mutex keyLock;
  std::timed_mutex recordLock;
  struct_mesure mesure;
  WithheldReadings withheld_;  // under the record lock, with the record
  std::atomic<float> newCharge;
  std::mutex leakAnswerLock;  // the answer text is set by the GUI, read by the processing thread
  std::string yesOrNoLeak;
  std::string configPath;
  bool writeFailedAtLoad_ = false;
  std::map<int, std::string> unreadableIntTraced_;  // guarded by the key lock
  const bool readOnly_ = false;
};
