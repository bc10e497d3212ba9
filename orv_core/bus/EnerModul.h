// The single client of the three ENERGIE modules (module n = 0, 1, 2 at bus address
// 6 + n). An ENERGIE module measures three feeders (blocks) with their powers, energy,
// phase voltages and currents, and carries one pressure and one PT100 input.
//
// It keeps each module's configuration in step with section "Module_Energie_<n>", reads
// each connected module's measurements once per bus cycle, latches an input fault after
// 66 invalid readings in a row, declares a module lost 300 s after its last valid reply
// and reconnects it, and sends reboot, energy reset, calibration and loader commands.
//
// Exchange results: 0 done, -2 invalid reply, -4 short or missing reply. Module numbers
// outside 0..2 make an operation do nothing (0 or the zero value).
#pragma once

#include <cstdint>
#include <vector>

#include "EnerPowerCumuls.h"
#include "busClient.h"
#include "modules_config.h"
#include "orvCfgKeys.h"

// One measuring block (a three-phase feeder).
struct __attribute__((packed)) ener_block_t {
  float P_kW;    // active power
  float E_kWh;   // energy
  float S_kVA;   // apparent power
  float Q_kVAR;  // reactive power
  float V1, I1;  // phase 1 voltage V, current A
  float V2, I2;
  float V3, I3;
};

// Reply to '6'. A value reads 999.0 when invalid: the inputs when the module cannot measure
// them, any value the module sent as no number (NaN, infinite) once the client took it.
struct __attribute__((packed)) ener_toORV_data_t {
  float pression;  // bar gauge
  float pt100;     // degC
  ener_block_t block[3];
};
static_assert(sizeof(ener_toORV_data_t) == 128, "ener_toORV_data_t is 128 bytes");

struct __attribute__((packed)) energyORV_data_t {
  ener_toORV_data_t module[3];
};

// Reply to identification ('4' answered by '3').
struct __attribute__((packed)) ener_ident_t {
  uint8_t isConfigured;
  float version;  // id 173
};
static_assert(sizeof(ener_ident_t) == 5, "ener_ident_t is 5 bytes");

struct __attribute__((packed)) ener_process_values_t {
  uint8_t voltageAlarm;  // voltage watch state: 0 normal, 1 a phase at 0 V
  uint8_t cmdToSend;     // next command of the cyclic exchange
  uint8_t pressureError;
  uint8_t pt100Error;
  int32_t pressureCounter;  // invalid readings in a row
  int32_t pt100Counter;
  uint32_t commCounter;  // time of the last valid reply, s since the epoch; 0 = none
};

struct __attribute__((packed)) energyORV_config_t {
  uint8_t connectState[3];  // 0 absent, 1 connected, 2 lost
  uint32_t connectedCount;  // modules in state 1
  ener_ident_t ident[3];
  energyORV_cfg_t cfg[3];
  ener_process_values_t proc[3];
};

// Appends the three blocks of a module as the power cumuls and the running count take them:
// the assignments and current transformers of `cfg`, the readings of `values` (the module's
// 32 measurements in reply order), or the invalid marker throughout when `values` is null
// (no fresh reading).
void enerModuleBlocks(const energyORV_cfg_t& cfg, const float* values,
                      std::vector<EnerBlockReading>* out);

class EnerModul {
public:
  explicit EnerModul(CComRS485* link);
  virtual ~EnerModul();

  int initEnerModul();
  void closeEnerModul();

  // The configuration lock guards the whole state bundle (the configurations and the
  // connect states, identifications, cycle commands, reply times and input faults that a
  // bus round writes while the pages copy the bundle) and the queued work; it is never held
  // across a write of config.conf. The data lock guards the readings.
  int lock_ENERconfig() { return configLock_.lock(); }
  void unlock_ENERconfig() { configLock_.unlock(); }
  int lock_ENERdatas() { return dataLock_.lock(); }
  void unlock_ENERdatas() { dataLock_.unlock(); }

  // Number of modules connected (state 1), derived from the states.
  int ENERtotalConnected();
  int isENERconnected(int n) const;
  int isAnyENERconnected() const;
  int ENERcommCounter(int n) const;
  // The command a round sends module n next: while it is connected, the queued work first
  // (a configuration push, then the commands in the order queued), else the cycle's own
  // next command ('4' while not connected, then '6').
  int getENERcmdToSend(int n) const;
  // Queues a command for module n. '8' (a push of the configuration held), ':' (reboot) and
  // '<' (energy counter reset) wait in the client's queue until an exchange sends them and
  // the module acknowledges ('D' or 'C'): nothing queued later, no reply to another
  // exchange and no loss of the module drops them. Any other code becomes the cycle's next
  // command.
  void setENERcmdToSend(int n, unsigned cmd);
  // The client holds `cfg` for module n and queues it for the module, in one step: the
  // push's number (1, 2, ... for each module; 0 when nothing was queued: a module outside
  // 0..2 or the lock timed out).
  uint32_t queueConfigPush(int n, const energyORV_cfg_t& cfg);
  // Number of the last push module n acknowledged, 0 before any: push N has reached the
  // module once this is N or more (a write carries every push queued before its record was
  // copied, a page's send included).
  uint32_t configPushSent(int n) const;
  // A push announced for module n before the store writes its section's settings, its mark
  // on the flash first (false when it could not be written, or n is outside 0..2), and the
  // withdrawal of one whose write did not go in (see ModuleWorkQueue::announcePush).
  bool announceConfigPush(int n);
  void withdrawConfigPush(int n);
  // The ENERGIE page's save of module n and the server's settings pushes for it go one at a
  // time, as the HPF page's send and its pushes do. The page's thread only tries (false: a
  // push is under way, or n is outside 0..2); the server thread waits for the save to end.
  bool tryTakeExchangeTurn(int n);
  void takeExchangeTurn(int n);
  void giveExchangeTurn(int n);
  // Module n's turn itself (n within 0..2), for a scope that holds it (std::lock_guard,
  // std::unique_lock).
  std::mutex& exchangeTurn(int n) { return exchangeTurn_[n]; }
  void ENERdisconnect(int n, unsigned char state);
  // Input 0 pressure, 1 PT100.
  int ENER_sensorError(int n, int input) const;
  // Assignment of block `block` of module n; -1 for a module or block outside 0..2.
  int ENERblocPuissAffect(int n, int block) const;
  // Blocks with assignment `type` running (a measured active power above 0), counted as the
  // power cumuls count them (enerBlocksRunning): the blocks of the modules connected or lost,
  // a block without a current transformer left out, and -1 when that is not known (one of
  // them not measured: its module lost, or no measurement reply renewed its readings within
  // the watchdog time; or no such block fitted). Reads without the locks: for a caller that
  // holds them, or has the client to itself.
  int ENERtotalAffectationON(int type) const;
  // The same count under the configuration and data locks, for every other reader (the COP
  // view); -1 when a lock is not obtained.
  int ENERtotalAffectationON_locked(int type);

  void cfg_initENER_AllConfig(energyORV_config_t* out);
  // 1 when the bundle was copied, 0 when not (null destination, lock not obtained).
  int cfg_getAllENER_Config(energyORV_config_t* out);
  void cfg_setAllENER_Config(const energyORV_config_t* in);
  // 1 when the record was copied, 0 when not (module outside 0..2, lock not obtained);
  // with `toFile`, 0 also when the section was not written.
  int cfg_getENER_Config(int n, energyORV_cfg_t* out);
  int cfg_setENER_Config(int n, bool toFile, const energyORV_cfg_t* in);
  void cfg_getENER_ModCfg(int n, ener_global_config_t* out);
  void cfg_setENER_ModCfg(int n, bool toFile, const ener_global_config_t* in);
  void cfg_getENER_CalibDatas(int n, puissance_rms_calbration_config_t* out);
  void cfg_setENER_CalibDatas(int n, const puissance_rms_calbration_config_t* in);
  // 1 when section n of the file holds the client's record, 0 when not.
  int cfg_writeENER_Config_toFile(int n);
  // The section replaces the configuration; kept as it was when the store cannot read.
  void cfg_readENER_Config_fromFile(int n);
  void cfg_initENER_Data(ener_toORV_data_t* out);
  // 1 when module n's readings were copied, 0 when not (module outside 0..2, null
  // destination, lock not obtained).
  int cfg_getENER_Data(int n, ener_toORV_data_t* out);
  void cfg_setENER_Data(int n, const ener_toORV_data_t* in);
  // Whether a measurement reply renewed module n's readings within the watchdog time (false
  // for a module outside 0..2 or on a lock timeout).
  bool ENERdataRenewed(int n);
  // Whether one renewed them at one of module n's last polls (PollFreshness): what the live
  // pages take as current, read without a lock (false for a module outside 0..2).
  bool ENERdataCurrent(int n) const;
  // 1 when the readings were copied, 0 when not (null destination, lock not obtained).
  int cfg_getAllENER_Data(energyORV_data_t* out);
  // The same copy as the displays take it: every reading of a module that is not connected,
  // that no reply renewed within the watchdog time or whose readings are not current
  // (ENERdataCurrent) is the invalid marker.
  int cfg_getAllENER_FreshData(energyORV_data_t* out);
  void cfg_setAllENER_Data(const energyORV_data_t* in);

  // One exchange of `cmd` with module n: 0, -2 or -4; 0 without sending for a code never
  // sent.
  int orvcomm_sendToENER(int n, unsigned char cmd);
  // Validation and handling of one reply of module n: 0 accepted, -1 rejected.
  int orvcomm_parseRX_enerDatas(int n, const unsigned char* reply, int length);
  void ENERcheckIfConfiged(int n);
  // Identification of module n (with the configuration handshake when asked), its request
  // sent with `tries` tries: 1 when it answered, 0 otherwise (also when it is connected
  // already, and for a lost module, which only its measurements make connected again).
  int ENERinit_Comm(int n, bool withConfig, unsigned short tries = kLinkTries);
  int ENERinitAll_Comm();
  // One bus cycle over the three modules; the number that exchanged successfully.
  int orvcomm_sendNextCmdToAllENER();
  int ENERstart_FirmUpdate(int n);
  // Reboots every module not absent: at once (one try of the link; without its answer it is
  // journalled as sent without acknowledgement, not sent again), or queued for the next cycle.
  int rebootMODULS(bool now);

  // Key ids 173..203 of module n.
  cfg_value_t getCFG_struct(int n, int id);
  int setCFG_struct(int n, int id, const void* value);
  // 0 the connect state, 1..32 the measurements (see enerDataIndex in the source).
  cfg_value_t getDATA_struct(int n, int index);
  int setDATA_struct(int n, int index, const void* value);

  static constexpr int kWatchdogSeconds = 300;
  static constexpr int kInvalidReadingsTolerated = 65;

private:
  // Callers hold the configuration lock.
  int countConnected();
  void disconnect(int n, unsigned char state);
  unsigned char nextCommand(int n) const;
  // One exchange of `cmd` with module n, its request sent with `tries` tries.
  int exchange(int n, unsigned char cmd, unsigned short tries = kLinkTries);
  // `sent`: the command the reply answers (0 for a reply handed in from outside), `carried`
  // the push number its record carried (0 none).
  int handleReply(int n, const unsigned char* reply, int length, unsigned char sent,
                  uint32_t carried);
  // The cycle of lost module n: its identification, then in the same cycle its measurements
  // request. Only the measurements make it connected again (true); a module that answers
  // its identification but not its measurements stays lost, so that its loss is not ended
  // and raised again at each identification while no measurement comes.
  bool reconnectWithValues(int n);
  // Declares module n lost when its last valid reply is more than 300 s old; true then.
  bool watchdogExpired(int n);
  // What module n's latest measurements show of an energy reset since `before`: Taken when
  // every block that counted energy then reads less now, NotTaken when one reads as much or
  // more, Unknown when no block counted energy then or one is not measured now.
  QueuedExchange::Effect energiesReset(const ener_toORV_data_t& before, int n);
  void checkInputs(int n);
  // The payload of `cmd`; for '8', `carried` gets the push number of the record copied.
  bool buildPayload(int n, unsigned char cmd, std::vector<unsigned char>* payload,
                    uint32_t* carried);
  unsigned busSpeed(int n);
  // At identification of module n: the section as config.conf holds it becomes the
  // configuration, a key of the module's record it lacks taking the module's own value
  // (read with '7'), stored then, the section's other keys left as the file holds them
  // (busClient.h). False when keys were
  // lacking and the module's record did not come: the configuration then holds the defaults
  // for them, config.conf stays as it was, and no handshake or marked push follows.
  bool takeSectionAtIdentification(int n);

  CComRS485* link_;
  mutable ModuleLock configLock_;
  ModuleLock dataLock_;
  std::mutex fileWrite_;     // the sections' writes, one at a time
  std::mutex exchangeTurn_[3];
  ModuleWorkQueue work_[3];  // under the configuration lock
  energyORV_config_t bundle_;
  energyORV_data_t data_;
  int lastReplyCode_[3];
  bool lastRequestSent_[3] = {false, false, false};  // the last exchange's request left
  bool freshData_[3];
  uint32_t dataTime_[3];  // under the data lock: when a '6' reply was stored, 0 never
  PollFreshness shown_[3];  // the polls of the bus rounds (orvcomm_sendNextCmdToAllENER)
};
