// Client of the HPF module at bus address 5, the floating condensing-pressure regulator
// (fan stages on relay cards, a speed variator).
//
// It keeps the module's configuration in step with section "Module_HPF", sends the
// module the plant values once per processing pass and stores the module's state in
// return ('k' answered by 'h'), declares the module lost 240 s after its last valid reply
// and reconnects it, and offers reboot, factory reset and firmware-loader entry.
//
// Exchange results: 0 done, -2 invalid reply, -4 short or missing reply.
#pragma once

#include <atomic>
#include <cstdint>

#include "busClient.h"
#include "modules_config.h"
#include "orvCfgKeys.h"

// The module's state (replies to 'h' and 'k'); data indexes in the comments.
struct __attribute__((packed)) hp_toORV_data_t {
  uint8_t ventil[12];      // 1..12 fan stages, 1 = running
  uint8_t compressor[6];   // 13..18 compressors as the module sees them
  uint8_t marcheArret;     // 19
  uint8_t delestage;       // 20
  uint8_t nuit;            // 21
  uint8_t reserve;         // 22
  uint8_t hpFlottante;     // 23 0: the module runs its backup mode
  uint8_t status6;         // 24
  float consigneCalculee;  // 25
  float variaOut_mA;       // 26
  float variaOut_V;        // 27
};
static_assert(sizeof(hp_toORV_data_t) == 36, "hp_toORV_data_t is 36 bytes");

// Reply to identification ('f' answered by 'e').
struct __attribute__((packed)) hp_ident_t {
  uint8_t isConfigured;
  uint8_t relayCardNum;  // id 172
  float version;         // id 131
};
static_assert(sizeof(hp_ident_t) == 6, "hp_ident_t is 6 bytes");

struct __attribute__((packed)) hpf_process_values_t {
  uint8_t connectState;  // 0 absent, 1 connected, 2 lost
  uint8_t cmdToSend;     // next command of the cyclic exchange
  uint8_t nByte;         // exchange byte of command 'n'
  uint32_t commCounter;  // time of the last valid reply, s since the epoch; 0 = none
  uint32_t rs485_id;     // bus address, 5
  hp_ident_t ident;
};

class HpfModul {
public:
  explicit HpfModul(CComRS485* link);
  virtual ~HpfModul();

  int initHpfModul();
  void closeHpfModul();

  // The configuration lock guards the configuration, the process values (connect state,
  // cycle command, reply time, exchange byte, bus address, identification) and the queued
  // work, which a pass writes while the screens and the server thread read or queue; it is
  // never held across a write of config.conf. The data lock guards the module data and the
  // plant values.
  int lock_HPFconfig() { return configLock_.lock(); }
  void unlock_HPFconfig() { configLock_.unlock(); }
  int lock_HPFdatas() { return dataLock_.lock(); }
  void unlock_HPFdatas() { dataLock_.unlock(); }

  int isHPFconnected() const;
  int HPFcommCounter() const;
  // The command a pass sends next: while the module is connected, the queued work first
  // (a configuration push, then the commands in the order queued), else the cycle's own
  // next command ('f' while not connected, then 'k').
  unsigned getHPFcmdToSend() const;
  // Queues a command. 'j' (a push of the configuration held), 'l' (reboot) and 'm' (factory
  // reset) wait in the client's queue until an exchange sends them and the module
  // acknowledges: nothing queued later, no reply to another exchange and no loss of the
  // module drops them. Any other code becomes the cycle's next command.
  void setHPFcmdToSend(unsigned cmd);
  // The client holds `cfg` and queues it for the module, in one step: the push's number
  // (1, 2, ...; 0 when the lock timed out and nothing was queued).
  uint32_t queueConfigPush(const hp_global_config_t& cfg);
  // Number of the last push the module acknowledged, 0 before any: push N has reached the
  // module once this is N or more (a write carries every push queued before its record was
  // copied, the HPF page's send included).
  uint32_t configPushSent() const;
  // Number of the last push queued, 0 before any, read without the client's lock: a screen
  // showing the module's configuration polls it to learn that its section changed.
  uint32_t configPushQueued() const { return pushQueued_.load(); }
  // A push announced before the store writes the section's settings, its mark on the flash
  // first (false when it could not be written), and the withdrawal of one whose write did not
  // go in (see ModuleWorkQueue::announcePush).
  bool announceConfigPush();
  void withdrawConfigPush();
  // State := `state`, last-reply time 0, next command identification.
  void HPFdisconnect(unsigned char state);
  int isHPFconfigured() const;
  void setHPFconfigured(unsigned configured);
  unsigned char HPFnByte() const;
  void setHPFnByte(unsigned char value);

  // The HPF page's send of its record and the server's settings pushes go one at a time.
  // The GUI thread only tries (false: a push is under way, try again); the server thread
  // waits for the page's send to end.
  bool tryTakeExchangeTurn() { return exchangeTurn_.try_lock(); }
  void takeExchangeTurn() { exchangeTurn_.lock(); }
  void giveExchangeTurn() { exchangeTurn_.unlock(); }
  // The turn itself, for a scope that holds it (std::lock_guard, std::unique_lock).
  std::mutex& exchangeTurn() { return exchangeTurn_; }

  int cfg_initHPF_ProcValue(hpf_process_values_t* out);
  void cfg_getHPF_Config(hp_global_config_t* out);
  // 1 when the client holds `in` (and, with `toFile`, the section was written), else 0.
  int cfg_setHPF_Config(bool toFile, const hp_global_config_t* in);
  // 1 when the store wrote section "Module_HPF" and the file, 0 when it did not (no store,
  // the client's lock or the store's not obtained).
  int cfg_writeHPF_Config_toFile();
  // The section replaces the configuration; kept as it was when the store cannot read.
  void cfg_readHPF_Config_fromFile();
  void cfg_initHPF_Data(hp_toORV_data_t* out);
  void cfg_initORV_Data(orv_toHP_datas_t* out);
  void cfg_getHPF_Data(hp_toORV_data_t* out);
  void cfg_setHPF_Data(const hp_toORV_data_t* in);
  void cfg_getORV_Data(orv_toHP_datas_t* out);
  void cfg_setORV_Data(const orv_toHP_datas_t* in);

  // Whether a state reply ('h') renewed the module data within the watchdog time (false on
  // a lock timeout).
  bool HPFdataRenewed();
  // Whether a state reply renewed them at one of the module's last polls (PollFreshness):
  // what the live pages take as current, read without a lock.
  bool HPFdataCurrent() const { return shown_.current(kWatchdogSeconds); }

  int getNumVentilON() const;
  int getNumCompressorON() const;

  // One exchange of `cmd`: 0, -2 or -4; 0 without sending for a code never sent.
  int orvcomm_sendToHPF(unsigned char cmd);
  // Validation and handling of one reply of `length` bytes: 0 accepted, -1 rejected.
  int orvcomm_parseRX_Datas(const unsigned char* reply, int length);
  void HPFcheckIfConfiged();
  // Identification (with the configuration handshake when asked), its request sent with
  // `tries` tries: 1 when the module answered, 0 otherwise (also when it is connected
  // already, and for a lost module, which only its state reply makes connected again).
  int HPFinit_Comm(bool withConfig, unsigned short tries = kLinkTries);
  // The exchange of one pass with reconnection and watchdog; -4 when not connected (a lost
  // module that answered its identification but sent no state reply stays lost).
  int HPF_sendToORV();
  int HPFstart_FirmUpdate();
  void rebootMODUL();

  // Key ids 131..172 of section "Module_HPF".
  cfg_value_t getCFG_struct(int id);
  int setCFG_struct(int id, const void* value);
  // 0 the connect state, 1..27 the fields of hp_toORV_data_t.
  cfg_value_t getDATA_struct(int index);
  int setDATA_struct(int index, const void* value);

  static constexpr int kWatchdogSeconds = 240;

private:
  // Callers hold the configuration lock.
  void disconnect(unsigned char state);
  unsigned nextCommand() const;
  // One exchange of `cmd`, its request sent with `tries` tries.
  int exchange(unsigned char cmd, unsigned short tries = kLinkTries);
  // The pass of a lost module: its identification, then in the same pass the plant values
  // and its state reply. Only the state reply makes it connected again (0); a module that
  // answers its identification but not the values stays lost (-4), so that its loss is not
  // ended and raised again at each identification while no value comes.
  int reconnectWithValues();
  // `sent`: the command the reply answers (0 for a reply handed in from outside), `carried`
  // the push number its record carried (0 none). `address` is the bus address the request
  // went to.
  int handleReply(const unsigned char* reply, int length, int address, unsigned char sent,
                  uint32_t carried);
  // The payload of `cmd`; for 'j', `carried` gets the push number of the record copied.
  bool buildPayload(unsigned char cmd, std::vector<unsigned char>* payload, uint32_t* carried);
  unsigned busSpeed();
  // A copy of the configuration, taken under its lock.
  hp_global_config_t heldConfig();
  // At identification: the section as config.conf holds it becomes the configuration, a
  // key it lacks taking the module's own value (read with 'i'), stored then, the section's
  // other keys left as the file holds them (busClient.h). False when keys were lacking and the module's record did not come:
  // the configuration then holds the defaults for them, config.conf stays as it was, and
  // no handshake or marked push follows.
  bool takeSectionAtIdentification();

  CComRS485* link_;
  mutable ModuleLock configLock_;
  ModuleLock dataLock_;
  std::mutex exchangeTurn_;
  std::atomic<uint32_t> pushQueued_{0};
  std::mutex fileWrite_;  // the section's writes, one at a time
  ModuleWorkQueue work_;  // under the configuration lock
  hpf_process_values_t proc_;
  hp_global_config_t config_;
  hp_toORV_data_t hpData_;
  orv_toHP_datas_t orvData_;
  int lastReplyCode_;  // code of the last accepted reply, -1 none
  bool lastRequestSent_ = false;  // the last exchange's request left (the link started it)
  bool freshData_ = false;        // a state reply ('h') was stored by the last exchange
  uint32_t dataTime_;  // under the data lock: when an 'h' reply was stored, 0 never
  PollFreshness shown_;  // the polls of the passes (HPF_sendToORV)
};
