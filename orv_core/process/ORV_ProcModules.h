// What the processing thread uses of the module centre: the bus round, the exchange and
// power cumul records, the HPF exchange, the energy counter reset, and the few client
// values that the measurement lines and the nightly work read. The module centre (or an
// adapter over it) implements it; a test hands a scripted stand-in. A null seam means that
// the registry holds no module centre.
#pragma once

#include <cstdint>
#include <functional>

#include "modules_exchange.h"
#include "orvCfgKeys.h"

// Plant values handed to the HPF module at every pass (its controller data record).
struct ProcToHpfValues {
  uint8_t plantRunning;      // measurement index 523
  uint32_t puissComp[6];     // compressor powers, truncated toward zero
  float tempExt;             // TempEXT
  float tsatHp;              // saturation temperature at the high pressure
  float hp;                  // high pressure, bar gauge
};

class ORV_ProcModules {
public:
  virtual ~ORV_ProcModules() = default;

  // One bus round: 1 when the card or an ENERGIE module answered, 0 otherwise.
  virtual int sendTo_AllModuls() = 0;
  // Given by the processing thread before its first pass: while `leave` is true a round
  // (and an HPF exchange) starts no further exchange and no retry of the one under way.
  virtual void setLeaveCheck(std::function<bool()> leave) { (void)leave; }
  virtual void get_Moduls_StructDatas(modules_exchange_t& out) = 0;
  // Whether a reply of the measuring card renewed its values in the last bus round: values
  // the card's client keeps while the card is silent are in the record, but read nothing new.
  virtual bool cardValuesRenewed() = 0;
  // Invalid readings in a row that a measuring card tolerates: its sensor's fault flag rises
  // at the next one.
  static constexpr int kCardReadingsTolerated = 65;
  virtual void get_CumulPuiss_StructDatas(struct_cumul_puissanse& out) = 0;
  // What of the last round's exchange record and cumuls the live pages withhold (a module's
  // values no reply renewed at one of its last polls); nothing by default.
  virtual void get_WithheldReadings(WithheldReadings& out) { out = WithheldReadings{}; }
  // Whether the last power cumuls measured a compressor or the rack feed above 0 kW, also
  // while the compressor total is unknown (another compressor's power is not measured).
  virtual bool compressorMeasuredRunning() = 0;

  // Whether a measuring card (V1 or V2) was found at the start, or answered since.
  virtual bool measuringCardFound() = 0;

  // Whether the module of `type` (0 V2 card, 1 HPF, 2..4 ENERGIE 0..2) is awaited: not
  // found at the start, settings promised to it. The plant has it, but it has not answered:
  // its values are unknown, and it raises no alarm of its own (the journal said so).
  virtual bool moduleAwaited(int type) {
    (void)type;
    return false;
  }

  // Connect state of the HPF module: 0 absent, 1 connected, 2 lost.
  virtual uint8_t isModulHpf_connected() = 0;
  // One HPF exchange with these plant values: 1 done, 0 failed.
  virtual int sendTo_HpfModul(const ProcToHpfValues& in) = 0;
  // HPF client values by data index and configuration id (charValue, intValue, floatValue).
  virtual cfg_value_t hpf_getDATA_struct(int index) = 0;
  virtual cfg_value_t hpf_getCFG_struct(int id) = 0;
  virtual int hpf_getNumVentilON() = 0;
  // Whether the HPF module is connected and a state reply renewed its data within its
  // watchdog time: only then are its data values readings.
  virtual bool hpf_dataRenewed() = 0;

  // Queues the energy counter reset and clears the energy totals.
  virtual void reset_CumulPuissance_Wh() = 0;

  // ENERGIE client: configuration id of module n (188 pressure input, 191 PT100 input),
  // the blocks with an assignment measured running in the last round (-1 when not known:
  // one of them not measured, or none fitted), the nightly module reboot and the voltage
  // log rotation.
  virtual cfg_value_t ener_getCFG_struct(int module, int id) = 0;
  virtual int ener_totalAffectationON(int assignment) = 0;
  virtual void ener_rebootMODULS(bool all) = 0;
  virtual void ener_manageDailyPowerLog() = 0;
};
