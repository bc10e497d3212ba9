// The one owner of the RS-485 module bus: the link and the module clients. It detects at
// start which modules answer, runs one bus round whenever the processing thread asks,
// gathers the readings into the module exchange record with the sensor calibration
// offsets applied, and keeps the ENERGIE power cumuls and voltage watch. Every other part
// of the program reaches the clients through it (object registry slot 3).
//
// Module types: 0 V2 card, 1 HPF, 2..4 ENERGIE 0..2, 5 V1 card. Bus addresses: V2 card 1,
// HPF 5, ENERGIE n 6 + n; the V1 card answers without an address.
//
// A module not found at the start whose section is marked pending (settings promised to it,
// modulePushMarks.h) keeps its section, its mark and a client in state 0: the bus round
// looks for it again at a modest rate (one identification try a minute, one module a
// round), and once it answers it is a detected module that gets its settings through its
// queue. A module not found without a mark loses its section and its client.
//
// No lock of its own: detection runs in the GUI thread before the worker threads start,
// the bus round and the record copies in the processing thread; the GUI and the server
// exchange thread use the bus, and build or replace clients, only once they have paused
// the processing thread and its pass in progress has ended (ORV_ProcThread::waitForPassEnd).
// The clients and the modules that take pushes are fixed by detection; the card type may
// change once, in the processing thread, when an awaited V2 card answers.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EnerPowerCumuls.h"
#include "firmwareLauncher.h"
#include "modules_config.h"
#include "modules_exchange.h"
#include "orvCfgKeys.h"
#include "process/ORV_ProcModules.h"
#include "workerTurn.h"

class CComRS485;
class MesV1Modul;
class MesV2Modul;
class HpfModul;
class EnerModul;
struct hp_toORV_data_t;

class ModulsCenter : public ORV_ProcModules, public FirmwareModules {
public:
  enum ModuleType { TYPE_MESV2 = 0, TYPE_HPF = 1, TYPE_ENER0 = 2, TYPE_MESV1 = 5 };

  ModulsCenter();
  // With `link` (owned) in the place of the port's own: a test's link, which stands a
  // scripted line or its own timing in for the port's.
  explicit ModulsCenter(CComRS485* link);
  ~ModulsCenter() override;
  ModulsCenter(const ModulsCenter&) = delete;
  ModulsCenter& operator=(const ModulsCenter&) = delete;

  int initModulsCenter();
  void closeModulsCenter();

  int start_modul_mesV1();
  int start_modul_mesV2();
  int start_modul_hpf();
  int start_moduls_ener();
  void stop_modul_mesV1();
  void stop_modul_mesV2();
  void stop_modul_hpf();
  void stop_moduls_ener();

  // Connect states: 0 absent (or no client), 1 connected, 2 lost.
  uint8_t isModulMesV1_connected();
  uint8_t isModulMesV2_connected();
  uint8_t isModulHpf_connected() override;
  uint8_t isModulEner_connected(int n);
  uint8_t isModul_connected(int type) override;
  // Bus id and firmware version from the module's configuration; 0 for the V1 card, a
  // type out of range or a missing client.
  int getModul_rs485_id(int type) override;
  float Modul_firmVersion(int type) override;
  int get_MesureCardType() const { return cardType_; }

  MesV1Modul* mesV1_ptr() { return mesV1_; }
  MesV2Modul* mesV2_ptr() { return mesV2_; }
  HpfModul* hpf_ptr() { return hpf_; }
  EnerModul* ener_ptr() { return ener_; }
  CComRS485* ComRS485_ptr() { return link_; }

  // Detection at start: the number of modules found.
  int autoDetect_AllModuls();
  // One bus round: 1 when the measuring card or an ENERGIE module answered. It ends with
  // the look for an awaited module, when one is due.
  int sendTo_AllModuls() override;
  // Seconds between two looks for the same awaited module.
  static constexpr int kAwaitedLookSeconds = 60;
  // Whether a module type (0 V2 card, 1 HPF, 2..4 ENERGIE 0..2) was found at detection or is
  // awaited for settings promised to it: its section's changes are pushed to it.
  bool takesConfigPush(int type) const;
  // Whether it is still awaited (processing thread, or before the workers start). An
  // awaited HPF or ENERGIE module reads as lost in the exchange record.
  bool moduleAwaited(int type) override;
  // Handed to the link: its retries and the round's further exchanges stop while true.
  void setLeaveCheck(std::function<bool()> leave) override;
  // Fills `record` from the clients, calibration offsets applied; 1.
  int update_Moduls_StructDatas(modules_exchange_t* record);
  // One HPF exchange: 1 with `out` the module's latest data, 0 when it failed.
  int sendTo_HpfModul(orv_toHP_datas_t& in, hp_toORV_data_t& out);
  int sendTo_HpfModul(const ProcToHpfValues& in) override;
  void get_Moduls_StructDatas(modules_exchange_t& out) override;
  bool cardValuesRenewed() override { return cardRenewed_; }
  bool measuringCardFound() override {
    return isModulMesV1_connected() != 0 || isModulMesV2_connected() != 0;
  }
  void get_CumulPuiss_StructDatas(struct_cumul_puissanse& out) override;
  void get_WithheldReadings(WithheldReadings& out) override { out = withheld_; }
  bool compressorMeasuredRunning() override;
  // Queues the energy counter reset of the connected ENERGIE modules and clears the
  // energy totals.
  void reset_CumulPuissance_Wh() override;
  // Forces a module's connect state (2 after a firmware update: identify it again); 0.
  int Modul_setConnectState(int type, uint8_t state);
  void setAutotest(std::string text) { autotest_ += text; }
  std::string getAutotest() const { return autotest_; }
  void printDEBUG_Moduls_StructDatas();

  // Numbers of the configuration pushes that one hand-over queued, by module; 0 for a
  // module given nothing.
  struct ConfigPushes {
    uint32_t mesV2 = 0;
    uint32_t hpf = 0;
    uint32_t ener[3] = {0, 0, 0};
  };
  // Hands the settings received from the server (or any new content of their sections) to
  // the modules whose sections changed (V2 card, HPF, ENERGIE 0..2) and queues their
  // configuration push, also for a module that is lost, restarting or awaited: the push goes
  // out once it answers. A module that takes no push (takesConfigPush) is given nothing.
  ConfigPushes sendNetConfigToModules(bool mesV2, bool hpf, const bool ener[3]);
  // Before the store writes changes of these sections: the modules that take pushes have
  // their push announced, their marks written first; false when a mark could not be written
  // (the announcements made are withdrawn). The withdrawal of a write that did not go in.
  bool announceConfigPushes(bool mesV2, bool hpf, const bool ener[3]);
  void withdrawConfigPushes(bool mesV2, bool hpf, const bool ener[3]);
  // Whether push `number` of a module type (0 V2 card, 1 HPF, 2..4 ENERGIE 0..2) has
  // reached the module: its acknowledged configuration write carried that push or a later
  // one. False without the module's client.
  bool configPushReached(int type, uint32_t number);

  // What became of the settings that sendConfigToModulesNow() had a module take.
  enum class ConfigTaken : uint8_t {
    NotAsked,   // its section was not given
    Taken,      // the module acknowledged them
    Absent,     // not found at detection (or no client): nothing goes to it
    Lost,       // lost by its watchdog, or awaited since the start: the push waits until it answers
    Silent,     // no valid answer: the push waits in the client's queue
    Refused,    // answered without acknowledging: the push waits in the client's queue
    NotQueued,  // the client's lock did not come: nothing was queued
  };
  struct ConfigTakes {
    ConfigTaken mesV2 = ConfigTaken::NotAsked;
    ConfigTaken hpf = ConfigTaken::NotAsked;
    ConfigTaken ener[3] = {ConfigTaken::NotAsked, ConfigTaken::NotAsked, ConfigTaken::NotAsked};
  };
  // Queues the configuration push of each module given, as sendNetConfigToModules() does,
  // and has each connected one take it at once by its client's configuration write (the
  // HPF module's with its exchange turn), the number checked with configPushReached(). For
  // a caller that holds the processing pass off the bus and may wait on the bus (4.5 s for
  // a silent module): never the GUI thread. A push not taken stays queued.
  ConfigTakes sendConfigToModulesNow(bool mesV2, bool hpf, const bool ener[3]);

  // The processing thread's reads of the HPF and ENERGIE clients (all-zero without one).
  cfg_value_t hpf_getDATA_struct(int index) override;
  cfg_value_t hpf_getCFG_struct(int id) override;
  int hpf_getNumVentilON() override;
  bool hpf_dataRenewed() override;
  cfg_value_t ener_getCFG_struct(int module, int id) override;
  int ener_totalAffectationON(int assignment) override;
  void ener_rebootMODULS(bool now) override;
  void ener_manageDailyPowerLog() override;

private:
  void detectMesureCard(int* count);
  void detectHpf(int* count);
  void detectEner(int* count);
  // Drops the marks whose section config.conf does not hold (the start-up exchange then
  // runs as without them): a push from them would give the module defaults only.
  void dropMarksWithoutSection();
  // A module of `type` not found at detection: true when its section is marked, the module
  // then awaited (its section, mark and client kept, journalled).
  bool awaitMarked(int type, const std::string& section);
  // The version (and HPF relay cards) an identification gave, written back, and the trace.
  void tookMesV2(const char* when);
  void tookHpf(const char* when);
  void tookEner(int n, const char* when);
  // One look for an awaited module, when one is due; called at the end of a bus round.
  void lookForAwaitedModules();
  // Which readings a record takes: the pass's, renewed within the module's watchdog time,
  // or the live pages', renewed at one of its last polls as well (PollFreshness).
  enum class Readers { Pass, Screens };
  // The readings of the record (values and fault flags; the connect states are the caller's).
  void fillReadings(modules_exchange_t* record, Readers readers);
  void fillFromMesV1(modules_exchange_t* record, bool filled[12], Readers readers);
  void fillFromMesV2(modules_exchange_t* record, bool filled[12], Readers readers);
  void fillFromEner(modules_exchange_t* record, bool filled[12], Readers readers);
  void applyCalibration(modules_exchange_t* record, const bool filled[12]);
  // The exchanges of one bus round, as sendTo_AllModuls() answers.
  int busRound();
  // The power cumuls from the plant's modules, the fresh ones measured, and those of the
  // live pages; the voltage watch too when `watchVoltages` (a module answered the round).
  void updatePowerCumuls(bool watchVoltages);
  // What the live pages withhold of the round's record and cumuls.
  void updateWithheld();
  // Push `number` of module `type` taken by `write` (the configuration write exchange: 0,
  // -2 or -4) when the module is connected and does not hold it yet.
  ConfigTaken takeConfigPush(int type, uint32_t number, const std::function<int()>& write);

  CComRS485* link_;
  MesV1Modul* mesV1_;
  MesV2Modul* mesV2_;
  HpfModul* hpf_;
  EnerModul* ener_;
  modules_exchange_t moduls_;
  struct_cumul_puissanse cumuls_;
  struct_cumul_puissanse screenCumuls_;  // the cumuls of the live pages' readings
  WithheldReadings withheld_;
  bool compressorRunning_ = false;  // the last cumuls measured a compressor above 0 kW
  bool cardRenewed_ = false;  // a card's reply renewed its values in the last round
  std::atomic<int> cardType_;  // 0 none, 1 V1 card, 2 V2 card; read by the screens
  // By module type 0..4: found at detection or awaited (fixed by detection), still awaited
  // and the time of the last look (processing thread), the next type to look for.
  bool takesPush_[5] = {false, false, false, false, false};
  bool awaited_[5] = {false, false, false, false, false};
  long long lastLook_[5] = {0, 0, 0, 0, 0};
  int nextLook_ = 0;
  std::string autotest_;
  EnerShareDivision shares_;  // fresh-reading bookkeeping of the shared ENERGIE blocks
  std::vector<EnerBlockReading> blocks_;  // the blocks the last cumuls took
  VoltageWatch voltageWatch_;
  WorkerTurns roundTurns_{"ModulsCenter"};  // the bus rounds, in the processing thread
};
