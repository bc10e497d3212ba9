// A module centre that reports a scripted plant: the exchange record and power cumuls
// that the next bus rounds return, set by a tool or a test, and a count of every call the
// processing thread makes. Stands in for the module centre until it is built, and in tests.
#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "ORV_ProcModules.h"

class ORV_ProcScriptedModules : public ORV_ProcModules {
public:
  ORV_ProcScriptedModules();

  // A V2 card connected with every reading valid: weight, HP and the three card
  // temperatures; the values the card does not carry are the 999.0 marker.
  static modules_exchange_t v2Card(float weightG, float hpBar, float tsor, float tent,
                                   float text);

  void setExchange(const modules_exchange_t& exchange);
  modules_exchange_t exchange();
  void setCumuls(const struct_cumul_puissanse& cumuls);
  void setRoundResult(int result);
  // Whether the rounds renew the connected card's values (true until set): false scripts a
  // silent card whose client still keeps its values in the record.
  void setCardRenewed(bool renewed);
  void setHpfState(uint8_t state);
  // Whether the HPF module's data count as renewed while it is connected (true until set).
  void setHpfDataRenewed(bool renewed);
  void setEnerConfig(int module, int id, char value);
  // A module of the plant awaited since the start (module type 0..4): its state in the
  // exchange record is the script's.
  void setModuleAwaited(int type, bool awaited);
  // Runs in each bus round, in the processing thread, before the round's result: a tool or
  // a test holds the pass on the bus there, as a slow module would.
  void setRoundHook(std::function<void()> hook);

  int sendTo_AllModuls() override;
  void setLeaveCheck(std::function<bool()> leave) override;
  // What the processing thread's leave check says in the calling thread (false before
  // the thread handed one): a round hook sees there whether its pass is asked to leave.
  bool leaveAsked();
  void get_Moduls_StructDatas(modules_exchange_t& out) override;
  // As scripted, while the record has a card connected.
  bool cardValuesRenewed() override;
  // A card in the record in any state but absent.
  bool measuringCardFound() override;
  void get_CumulPuiss_StructDatas(struct_cumul_puissanse& out) override;
  // A scripted plant's compressors run when one of its six slots reads above 0 kW (the
  // marker aside).
  bool compressorMeasuredRunning() override;
  bool moduleAwaited(int type) override;
  uint8_t isModulHpf_connected() override;
  int sendTo_HpfModul(const ProcToHpfValues& in) override;
  cfg_value_t hpf_getDATA_struct(int index) override;
  cfg_value_t hpf_getCFG_struct(int id) override;
  int hpf_getNumVentilON() override;
  bool hpf_dataRenewed() override;
  void reset_CumulPuissance_Wh() override;
  cfg_value_t ener_getCFG_struct(int module, int id) override;
  int ener_totalAffectationON(int assignment) override;
  void ener_rebootMODULS(bool all) override;
  void ener_manageDailyPowerLog() override;

  struct Counts {
    int rounds = 0;
    int hpfExchanges = 0;
    int energyResets = 0;
    int enerReboots = 0;
    int dailyPowerLogs = 0;
  };
  Counts counts();
  ProcToHpfValues lastHpfValues();

private:
  std::mutex mutex_;
  modules_exchange_t exchange_;
  struct_cumul_puissanse cumuls_;
  int roundResult_;
  uint8_t hpfState_;
  bool hpfDataRenewed_ = true;
  bool cardRenewed_ = true;
  std::map<int, char> enerConfig_[3];
  bool awaited_[5] = {false, false, false, false, false};
  std::function<void()> roundHook_;
  std::function<bool()> leave_;
  Counts counts_;
  ProcToHpfValues lastHpf_;
};
