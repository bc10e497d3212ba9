// Sensor, module and low-level alarms of the pass, and the acknowledgement.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "ORV_ProcThread.h"
#include "orvDatas.h"
#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orv_utils.h"

namespace {
const char* const kUnknownPassesPath = MassUnknownStretch::kUnknownPassesPath;

// The end of an alarm goes to the journal only: an alarm file would tell the server of a new
// alarm of its code, and the relays stay for the acknowledgement. Its text names the fault
// that ended where a code has more than one (109 and 106: the card's flag, and the pass's
// causes of a mass unknown, the last one when the mass is known again); the codes with one
// cause keep the common text.
const char kEndText[] = "MESURE VALIDE";
const char kWeightValid[] = "POIDS VALIDE";
const char kLiquidTemperatureValid[] = "TEMPERATURE VALIDE";
const char kEndValue[] = "OK";

struct SensorAlarm {
  int value;      // exchange record value, and index of its latch
  int code;       // alarm code
  uint8_t bit;    // FLAG_ALARM_CAPTEUR bit
  const char* end;  // journal text of its end
};

// In the order they are examined: at most one sensor alarm is raised per pass.
const SensorAlarm kSensorAlarms[] = {
    {modval::Poids, 109, 0x10, kWeightValid},
    {modval::HP, 110, 0x08, kEndText},
    {modval::BP, 111, 0x40, kEndText},
    {modval::TempSOR, 106, 0x04, kLiquidTemperatureValid},
    {modval::TempENT, 105, 0x02, kEndText},
    {modval::TempEXT, 104, 0x01, kEndText},
    {modval::TempASP, 107, 0x20, kEndText},
    {modval::TempREF, 120, 0x48, kEndText},
};

const char* massUnknownEndText(uint8_t cause) {
  switch (static_cast<MassUnknownCause>(cause)) {
    case MassUnknownCause::Weight:
    case MassUnknownCause::BeyondGauge: return kWeightValid;
    case MassUnknownCause::LiquidTemperature: return kLiquidTemperatureValid;
    case MassUnknownCause::Receivers: return "RESERVOIR CONFIGURE";
    case MassUnknownCause::NoLiquid: return "LIQUIDE PRESENT";
    default: return kEndText;  // 112 and 124
  }
}

// Stored sensor bits and the alarm code each acknowledges, in journal order; the last two
// need both of their bits.
struct AckBits {
  uint8_t bits;
  const char* code;
};
const AckBits kSensorAcks[] = {
    {0x01, "104"}, {0x02, "105"}, {0x04, "106"}, {0x20, "107"}, {0x10, "109"},
    {0x08, "110"}, {0x40, "111"}, {0x48, "112"}, {0x50, "127"},
};

// The measuring cards' low five sensor bits, set when the card is lost.
const int kCardLostBits = 0x1F;
const int kCodeAcknowledge = 7;
const int kCodeLowLevel = 103;
const int kCodeCardLost = 112;
const int kCodeRunningUnknown = 124;  // ENERGIE module 0, which measures the plant's running
// The texts of the card's loss raised by a start that found no measuring card.
const char kNoCardText[] = "Aucun Module MESURE detecter";
const char kNoCardValue[] = "RS-485";

// The stored sensor bits of an alarm the pass raises for a mass unknown: those of the card's
// alarm of its code, so that the acknowledgement journals it; none for 124, a module's.
int faultBitsOf(int code) {
  if (code == kCodeCardLost) return kCardLostBits;
  if (code == 109) return 0x10;
  if (code == 106) return 0x04;
  return 0;
}

// The weight as an alarm's second text, in whole grams: "0" for the card's or the record's
// marker, and for a weight that no reply of this round gave (a V1 card keeps the last one
// it read).
std::string weightText(float weight, bool fresh) {
  if (!fresh || weight == -999.0f || weight == procmes::kInvalid || !std::isfinite(weight))
    return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(weight));
  return text;
}

struct LowLevelLimit {
  int thresholdG;
  int delayMin;
};

// The low-level limits of a pass. The mass is below under `belowG` and not below at or
// above `clearG`; the two differ only while pump-down is on and it is not known whether
// the plant runs, when either limit may apply: then the mass must be below both to be
// below, and the longer delay must have passed.
struct LowLevelLimits {
  int belowG;
  int clearG;
  int delayMin;
};
LowLevelLimits lowLevelLimits(bool pumpDown, bool runningKnown, bool running, LowLevelLimit day,
                              LowLevelLimit stopped) {
  if (!pumpDown || (runningKnown && running)) return {day.thresholdG, day.thresholdG, day.delayMin};
  if (runningKnown) return {stopped.thresholdG, stopped.thresholdG, stopped.delayMin};
  return {std::min(day.thresholdG, stopped.thresholdG), std::max(day.thresholdG, stopped.thresholdG),
          std::max(day.delayMin, stopped.delayMin)};
}
}  // namespace

void ORV_ProcThread::gestion_Alarme_NivBas() {
  // The mass is known only when this pass's bus round had the card's reply renew its
  // values and they gave a mass: values the client keeps while the card is silent, a weight
  // or a liquid temperature that is no reading, or no liquid density leave it unknown, and
  // an unknown mass neither ends nor starts the low-level alarm: the episode, its relays and
  // its delay stay as they are until a reading comes.
  const float mass = mesFloat(procmes::RefrigerantMass);
  if (noyau_.lowLevelMassRenewed == 0 || !std::isfinite(mass) || mass == procmes::kInvalid) {
    lowLevelMassUnknown();
    return;
  }
  const LowLevelLimits limits = lowLevelLimits(
      cfgInt(prockey::ALARME_PUMPDOWN) == 1,
      plantRunningMeasured(),
      mesInt(procmes::PlantRunning) == 1,
      {cfgInt(prockey::ALARME_NIVEAU_MINI_G), cfgInt(prockey::ALARME_TEMPORISATION)},
      {cfgInt(prockey::ALARME_NIVEAU_MINI_G_NUIT), cfgInt(prockey::ALARME_TEMPORISATION_NUIT)});
  const bool below = static_cast<double>(mass) < limits.belowG / 1000.0;
  const bool notBelow = static_cast<double>(mass) >= limits.clearG / 1000.0;
  if (!below && !notBelow) {
    // Below one of the thresholds that may apply and not the other: the weighing is valid,
    // but whether the mass is low is not known. Such a pass is one of an unknown mass: it
    // neither cuts the time between two passes below nor restarts the count of unknown
    // passes, and past the tolerance an alarm says why.
    lowLevelMassUnknown(true);
    return;
  }
  lowLevelMassKnown();

  if (below) {
    // The delay counts the time between two passes that both found the mass known below,
    // across passes with the mass unknown only within the card's tolerance
    // (lowLevelMassUnknown), on the monotonic clock (a clock set by the technician or the
    // network moves nothing), and none in which a hold was taken: a held pass knows no mass.
    // The holds are those taken from the start of the earlier pass to the end of this one's
    // step, wherever a hold landed in a pass.
    const int64_t now = monotonicNowMs();
    const uint32_t holds = holdsTaken();
    const bool heldDuringPass = holds != noyau_.lowLevelHoldsAtStart;
    const bool counts = noyau_.lowLevelGapCounts != 0 && !heldDuringPass &&
                        noyau_.lowLevelHoldsSeen == noyau_.lowLevelHoldsAtStart &&
                        now >= noyau_.lowLevelBelowAtMs;
    const int64_t since = now - noyau_.lowLevelBelowAtMs;
    noyau_.lowLevelGapCounts = heldDuringPass ? 0 : 1;
    noyau_.lowLevelBelowAtMs = now;
    noyau_.lowLevelHoldsSeen = holds;
    if (mesInt(procmes::LowLevelDetected) < 1) {
      noyau_.lowLevelKnownMs = 0;
      setMesInt(procmes::LowLevelDetected, 1);
      setMesInt(procmes::LowLevelDuration, 0);
      setMesInt(procmes::LowLevelStartTime, static_cast<int>(orv::wallClockNow()));
      return;
    }
    if (counts) noyau_.lowLevelKnownMs += since;
    const int64_t elapsed = noyau_.lowLevelKnownMs / 1000;
    setMesInt(procmes::LowLevelDuration, static_cast<int>(std::min<int64_t>(elapsed, INT32_MAX)));
    if (elapsed >= 60 * static_cast<int64_t>(limits.delayMin) &&
        mesInt(procmes::LowLevelAlarm) == 0) {
      setMesInt(procmes::LowLevelAlarm, 1);
      // The mass goes out in whole kilograms, as grams.
      std::string massText = std::to_string(static_cast<int>(mass) * 1000);
      if (core_) core_->dispatchAlarm(kCodeLowLevel, true, std::to_string(limits.belowG), massText);
      std::printf("Send_Alarmes : Alarme niv bas\n");
    }
    return;
  }

  noyau_.lowLevelGapCounts = 0;
  noyau_.lowLevelKnownMs = 0;
  setMesInt(procmes::LowLevelDetected, 0);
  setMesInt(procmes::LowLevelAlarm, 0);
  setMesInt(procmes::LowLevelDuration, 0);
  setMesInt(procmes::LowLevelStartTime, 0);
  driveRelay("PORTE8", 0);
  // The low-level alarm ends by itself; the leak relay stays for a statistical alarm.
  if (core_ && core_->getAlarmType() == kCodeLowLevel && !core_->getStatistiqueAlarm()) {
    core_->write_logfile(kEventAcknowledge, "103", "", "AUTO");
    core_->setAlarmType(kCodeAcknowledge);
    driveRelay("PORTE10", 0);
  }
}

// The card flags a sensor at its 66th invalid reading in a row, one a pass: the pass bridges
// as many passes with the mass unknown, whatever the cause, and past them an alarm names
// the cause. So from a weighing below either every gap is bridged and 103 comes after the
// delay, or a gap outlasts the tolerance and an alarm comes at its 66th pass: one of them
// stands within the delay plus 66 passes, at any pass period.
void ORV_ProcThread::lowLevelMassUnknown(bool massKnown) {
  readStretch();
  const uint32_t tolerated = static_cast<uint32_t>(ORV_ProcModules::kCardReadingsTolerated);
  if (noyau_.lowLevelUnknownPasses < UINT32_MAX) ++noyau_.lowLevelUnknownPasses;
  if (noyau_.lowLevelUnknownPasses <= tolerated + 1)
    orvFileReplace(kUnknownPassesPath, std::to_string(noyau_.lowLevelUnknownPasses) + "\n");
  if (noyau_.lowLevelUnknownPasses <= tolerated) return;
  noyau_.lowLevelGapCounts = 0;
  // One alarm for the stretch: causes that take turns (the weight on one reply, the liquid
  // temperature on the next) neither end it nor raise it again.
  if (noyau_.lowLevelUnknownAlarm != 0) {
    followMassUnknownCause(massKnown);
  } else {
    raiseMassUnknownAlarm(massKnown);
  }
}

void ORV_ProcThread::lowLevelMassKnown() {
  readStretch();
  if (noyau_.lowLevelUnknownPasses != 0) orvFileDelete(kUnknownPassesPath);
  noyau_.lowLevelUnknownPasses = 0;
  noyau_.lowLevelUnknownAlarm = 0;
  noyau_.lowLevelUnknownCause = 0;
  // Each cause the pass's alarm named ends under its code, naming what came back of it, and
  // so does each end owed (an alarm forgotten by a relearn or a leak's acknowledgement, or
  // one a damaged record may have held). The stretch is over: its next alarm sends a file.
  // A raise not wholly said yet (its line or its file refused) is said at the next pass's
  // start, and ends after it.
  std::vector<StretchAlarm> left;
  bool changed = stretch_.fileSent;
  for (const StretchAlarm& a : stretch_.alarms) {
    const bool ends = a.who == StretchAlarm::Who::Owed ||
                      (a.who == StretchAlarm::Who::Pass && a.said());
    if (!ends) {
      left.push_back(a);
      continue;
    }
    // Journalled before it leaves the record: a cut between costs a second end, never none.
    const char* text = massUnknownEndText(static_cast<uint8_t>(a.cause));
    const bool written = !core_ || core_->write_logfile(a.code, text, kEndValue, nullptr);
    std::printf("Send_Alarmes : Fin de %d %s\n", a.code, text);
    if (written) {
      changed = true;
      continue;
    }
    // An end the flash refused stays owed, said at the next pass that knows the mass.
    left.push_back({StretchAlarm::Who::Owed, a.code, a.cause});
    changed = changed || a.who != StretchAlarm::Who::Owed;
  }
  if (!changed) return;
  stretch_.alarms = left;
  stretch_.fileSent = false;
  writeStretchAfterJournal();
}

bool ORV_ProcThread::cardValuesOfThisRound() const {
  const modules_exchange_t& x = modsDatas_;
  return (x.stateMesV2 == 1) != (x.stateMesV1 == 1) && noyau_.lowLevelMassRenewed != 0;
}

std::string ORV_ProcThread::massUnknownText(MassUnknownCause cause) {
  switch (cause) {
    case MassUnknownCause::CardSilent: return "SANS REPONSE";
    case MassUnknownCause::RunningUnknown: return "MARCHE INCONNUE";
    case MassUnknownCause::Weight: return "POIDS INVALIDE";
    case MassUnknownCause::BeyondGauge: return "HORS JAUGE";
    case MassUnknownCause::LiquidTemperature: return "TEMPERATURE INVALIDE";
    case MassUnknownCause::Receivers: return "RESERVOIR NON CONFIGURE";
    case MassUnknownCause::NoLiquid: return "PAS DE LIQUIDE " + cfgString(prockey::CONFIG_FLUID);
    default: return "0";
  }
}

std::string ORV_ProcThread::massUnknownValue(MassUnknownCause cause) {
  switch (cause) {
    case MassUnknownCause::CardSilent:
    case MassUnknownCause::RunningUnknown: return "-4";
    case MassUnknownCause::Receivers: {
      const char type = cfgChar(prockey::CONFIG_TANK_TYPE);
      return std::isgraph(static_cast<unsigned char>(type)) ? std::string(1, type) : "?";
    }
    default: return "0";
  }
}

ORV_ProcThread::MassUnknownReason ORV_ProcThread::massUnknownReason(bool massKnown) {
  const modules_exchange_t& x = modsDatas_;
  MassUnknownCause cause = MassUnknownCause::None;
  std::string value;
  if (massKnown) {
    // The mass lies between the day and pump-down thresholds and the plant's running is not
    // measured.
    cause = MassUnknownCause::RunningUnknown;
  } else if (!cardValuesOfThisRound()) {
    // No card, or a card whose values no reply renewed: it is silent, not lost yet.
    cause = MassUnknownCause::CardSilent;
  } else if (!weightReadingValid()) {
    // A weight beyond what a gauge weighs, or the marker of no weight at all.
    value = weightText(x.value[modval::Poids], cardValuesOfThisRound());
    cause = value == "0" ? MassUnknownCause::Weight : MassUnknownCause::BeyondGauge;
  } else if (!readingValid(modval::TempSOR)) {
    cause = MassUnknownCause::LiquidTemperature;
  } else if (!receiversHoldAMass()) {
    // The configured receivers or column give no volume: the gauge's weight makes no mass.
    cause = MassUnknownCause::Receivers;
  } else {
    // Both readings valid: the refrigerant in service has no liquid at that temperature.
    cause = MassUnknownCause::NoLiquid;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(x.value[modval::TempSOR]));
    value = text;
  }
  if (value.empty()) value = massUnknownValue(cause);
  return {codeOfMassUnknownCause(cause), cause, massUnknownText(cause), value};
}

void ORV_ProcThread::raiseMassUnknownAlarm(bool massKnown) {
  // Whether or not a low-level episode is open: a mass never known (receivers that hold
  // nothing, no liquid from the start) must ring as surely as one known low.
  if (mesInt(procmes::LowLevelAlarm) != 0) return;
  const modules_exchange_t& x = modsDatas_;
  if (massKnown) {
    // ENERGIE module 0's loss (124) says it, raised here for a module awaited since the
    // start, which raises no loss of its own.
    const bool lost = x.stateEner[0] == 2 && !(modules_ && modules_->moduleAwaited(2));
    if (lost) return;
  } else if (cardSaysMassUnknown()) {
    return;
  }
  const MassUnknownReason r = massUnknownReason(massKnown);
  noyau_.lowLevelUnknownAlarm = r.code;
  noyau_.lowLevelUnknownCause = static_cast<uint8_t>(r.cause);
  storeFaultBits(faultBitsOf(r.code));
  raiseStretchAlarm({StretchAlarm::Who::Pass, r.code, r.cause}, r.why, r.value);
  std::printf("Send_Alarmes : Masse inconnue: %d %s %s\n", r.code, r.why.c_str(), r.value.c_str());
}

bool ORV_ProcThread::cardSaysMassUnknown() {
  // A lost card raises 112 and a card that flags its weight or liquid temperature 109 or
  // 106 in the module and sensor steps of this pass or the next ones. After a restart the
  // card's client counts its invalid readings and its silence from nothing: an alarm of the
  // card that the last run left standing says it until its reading or the card is back.
  const modules_exchange_t& x = modsDatas_;
  const bool v2Lost = x.stateMesV2 == 2 && !(modules_ && modules_->moduleAwaited(0));
  if (v2Lost || x.stateMesV1 == 2 || x.sensorFault[modval::Poids] != 0 ||
      x.sensorFault[modval::TempSOR] != 0)
    return true;
  auto restored = [this](StretchAlarm::Who who) {
    return (cardRestored_ & (1u << static_cast<unsigned>(who))) != 0;
  };
  const bool fresh = cardValuesOfThisRound();
  return (restored(StretchAlarm::Who::CardWeight) && !(fresh && weightReadingValid())) ||
         (restored(StretchAlarm::Who::CardLiquid) && !(fresh && readingValid(modval::TempSOR))) ||
         ((restored(StretchAlarm::Who::CardLost) || restored(StretchAlarm::Who::CardLostV1)) &&
          !fresh);
}

void ORV_ProcThread::followMassUnknownCause(bool massKnown) {
  const MassUnknownReason r = massUnknownReason(massKnown);
  noyau_.lowLevelUnknownAlarm = r.code;
  noyau_.lowLevelUnknownCause = static_cast<uint8_t>(r.cause);
  // Each cause named once a stretch, and ended once: causes that take turns at every pass
  // would fill the journal. While the card's own alarm says it, the card names it. A cause
  // named after an acknowledgement goes out as the stretch's next alarm, with its file.
  if (stretch_.has(StretchAlarm::Who::Pass, r.cause) || (!massKnown && cardSaysMassUnknown()))
    return;
  storeFaultBits(faultBitsOf(r.code));
  raiseStretchAlarm({StretchAlarm::Who::Pass, r.code, r.cause}, r.why, r.value);
  std::printf("Send_Alarmes : Masse inconnue, cause: %d %s %s\n", r.code, r.why.c_str(),
              r.value.c_str());
}

void ORV_ProcThread::storeFaultBits(int bits) {
  if (bits == 0) return;
  // Earlier stored faults stay until the acknowledgement journals them.
  bits |= cfgInt(prockey::FLAG_ALARM_CAPTEUR);
  setMesInt(procmes::SensorFaultFlags, bits);
  setCfgInt(prockey::FLAG_ALARM_CAPTEUR, bits);
}

void ORV_ProcThread::readStretch(bool again) {
  if (stretchRead_ && !again) return;
  stretchRead_ = true;
  cardRestored_ = 0;
  if (stretch_.read() == MassUnknownStretch::Found::Damaged)
    std::printf("[ORV_ProcThread] %s illisible: une fin due pour chaque code\n",
                MassUnknownStretch::kPath);
  for (const StretchAlarm& a : stretch_.alarms) {
    switch (a.who) {
      case StretchAlarm::Who::Pass:
        noyau_.lowLevelUnknownAlarm = a.code;
        noyau_.lowLevelUnknownCause = static_cast<uint8_t>(a.cause);
        break;
      case StretchAlarm::Who::CardWeight: noyau_.sensorFaultLatch[modval::Poids] = 1; break;
      case StretchAlarm::Who::CardLiquid: noyau_.sensorFaultLatch[modval::TempSOR] = 1; break;
      case StretchAlarm::Who::CardLost: noyau_.moduleLostLatch[0] = 1; break;
      case StretchAlarm::Who::CardLostV1: noyau_.moduleLostLatch[5] = 1; break;
      case StretchAlarm::Who::Owed: break;
    }
    if (a.who != StretchAlarm::Who::Pass && a.who != StretchAlarm::Who::Owed)
      cardRestored_ |= static_cast<uint8_t>(1u << static_cast<unsigned>(a.who));
  }
  std::string text;
  bool whole = false;
  uint32_t passes = 0;
  if (readBoundedText(kUnknownPassesPath, 16, &text, &whole) && whole && text.size() > 1 &&
      text.size() <= 11 && text.back() == '\n') {
    for (size_t i = 0; i + 1 < text.size() && passes != UINT32_MAX; ++i) {
      const char c = text[i];
      passes = c >= '0' && c <= '9' ? passes * 10 + static_cast<uint32_t>(c - '0') : UINT32_MAX;
    }
    // A count that does not read is none: the passes start again, never an alarm early.
    if (passes != UINT32_MAX) noyau_.lowLevelUnknownPasses = passes;
  }
}

void ORV_ProcThread::raiseStretchAlarm(StretchAlarm a, const std::string& why,
                                       const std::string& value) {
  // One line a cause of the pass's, one of each of the card's alarms: one that stands still
  // (its raise not wholly said when the mass was known) is not raised twice.
  if (stretch_.has(a.who, a.cause)) return;
  // Due on the flash before it is said, said after: a cut between costs a second line or
  // file at the next start, never none.
  a.due = true;
  stretch_.alarms.push_back(a);
  stretch_.write();
  sayDueAlarm(stretch_.alarms.size() - 1, why, value);
}

void ORV_ProcThread::sayDueAlarm(size_t index, const std::string& why, const std::string& value) {
  const MassUnknownStretch before = stretch_;
  const int code = stretch_.alarms[index].code;
  // The stretch's first alarm file, or the first since an acknowledgement told the server
  // that nothing stood; the relays of every code but 124.
  const bool send = !stretch_.fileSent;
  const ORV_ProcCore::AlarmKept kept =
      core_ ? core_->dispatchAlarm(code, send, why, value) : ORV_ProcCore::AlarmKept{};
  // Said once its line is written: a line the flash refused leaves it due, raised again at
  // the next pass or start (with the file while none is written); a file refused after its
  // line is owed alone.
  StretchAlarm& a = stretch_.alarms[index];
  a.due = !kept.line;
  if (send && kept.file) stretch_.fileWent();
  else if (send && kept.line) a.fileOwed = true;
  if (code != kCodeRunningUnknown) stretch_.relaysOn = true;
  // A flash that refuses again changes nothing: no write of the record at each pass.
  if (!(stretch_ == before)) writeStretchAfterJournal();
}

std::pair<std::string, std::string> ORV_ProcThread::stretchAlarmTexts(const StretchAlarm& a) {
  // The texts the alarm went under, "0" for a reading the record does not keep.
  std::string why = "0", value = "0";
  switch (a.who) {
    case StretchAlarm::Who::Pass:
      why = massUnknownText(a.cause);
      value = massUnknownValue(a.cause);
      break;
    case StretchAlarm::Who::CardWeight:
    case StretchAlarm::Who::CardLiquid: why = massUnknownText(a.cause); break;
    case StretchAlarm::Who::CardLost:
    case StretchAlarm::Who::CardLostV1: {
      const bool cardFound = !modules_ || modules_->measuringCardFound();
      why = cardFound ? "0" : kNoCardText;
      value = cardFound ? "-4" : kNoCardValue;
      break;
    }
    case StretchAlarm::Who::Owed: break;
  }
  return {why, value};
}

void ORV_ProcThread::sayOwedAlarms() {
  readStretch();
  for (size_t i = 0; i < stretch_.alarms.size(); ++i) {
    const StretchAlarm& a = stretch_.alarms[i];
    if (!a.due) continue;
    std::printf("[ORV_ProcThread] alarme %d due, dite a nouveau\n", a.code);
    const auto texts = stretchAlarmTexts(a);
    sayDueAlarm(i, texts.first, texts.second);
  }
  // The stretch's file that the flash refused after its alarm's line: alone, once written.
  for (const StretchAlarm& a : stretch_.alarms) {
    if (!a.fileOwed) continue;
    std::printf("[ORV_ProcThread] fichier d'alarme %d du, envoye a nouveau\n", a.code);
    const auto texts = stretchAlarmTexts(a);
    if (core_ && !core_->sendAlarmFile(a.code, texts.first, texts.second)) return;
    stretch_.fileWent();
    stretch_.write();
    return;
  }
}

void ORV_ProcThread::cardAbsentAtStart() {
  // The card's loss, an alarm of the stretch: raised once whatever the starts that find no
  // card, ended once when a card answers.
  if (!modules_ || modules_->measuringCardFound()) return;
  if (stretch_.has(StretchAlarm::Who::CardLost) || stretch_.has(StretchAlarm::Who::CardLostV1)) return;
  noyau_.moduleLostLatch[0] = 1;
  cardRestored_ |= static_cast<uint8_t>(1u << static_cast<unsigned>(StretchAlarm::Who::CardLost));
  storeFaultBits(kCardLostBits);
  raiseStretchAlarm({StretchAlarm::Who::CardLost, kCodeCardLost, MassUnknownCause::CardSilent},
                    kNoCardText, kNoCardValue);
}

void ORV_ProcThread::cardAlarmEnded(StretchAlarm::Who who, bool endWritten) {
  cardRestored_ &= static_cast<uint8_t>(~(1u << static_cast<unsigned>(who)));
  for (StretchAlarm& a : stretch_.alarms) {
    if (a.who != who) continue;
    // An end the flash refused stays owed, said at the next pass that knows the mass.
    if (endWritten) stretch_.remove(who);
    else a = {StretchAlarm::Who::Owed, a.code, a.cause};
    writeStretchAfterJournal();
    return;
  }
}

void ORV_ProcThread::writeStretchAfterJournal() {
  if (core_) core_->syncJournal();
  stretch_.write();
}

void ORV_ProcThread::forgetMassUnknownAlarm() {
  noyau_.lowLevelUnknownAlarm = 0;
  noyau_.lowLevelUnknownCause = 0;
  cardRestored_ = 0;
  // Raised again while their fault stands, each with a line of its own: the ends of what
  // stood are owed all the same, at the first pass that knows the mass; a raise whose line
  // never went is owed none.
  std::vector<StretchAlarm> owed;
  for (const StretchAlarm& a : stretch_.alarms)
    if (!a.due) owed.push_back({StretchAlarm::Who::Owed, a.code, a.cause});
  stretch_.alarms = owed;
  stretch_.fileSent = false;
  stretch_.relaysOn = false;
  stretch_.write();
}

void ORV_ProcThread::gestion_Alarmes_Moduls() {
  readStretch();
  setMesInt(procmes::SensorAlarmBits, 0);
  const uint8_t states[6] = {modsDatas_.stateMesV2,  modsDatas_.stateHpf,
                             modsDatas_.stateEner[0], modsDatas_.stateEner[1],
                             modsDatas_.stateEner[2], modsDatas_.stateMesV1};
  for (int type = 0; type < 6; ++type) {
    const bool card = type == 0 || type == 5;
    const int code = card ? kCodeCardLost : (type == 1 ? 115 : 122 + type);
    uint8_t& latch = noyau_.moduleLostLatch[type];
    // A module awaited since the start reads as lost but was never found: no loss to raise.
    const bool awaited = modules_ && modules_->moduleAwaited(type);
    const StretchAlarm::Who lost = type == 0 ? StretchAlarm::Who::CardLost : StretchAlarm::Who::CardLostV1;
    // A loss the last run left standing, which the card's client of this run now says.
    if (card && states[type] == 2) cardRestored_ &= static_cast<uint8_t>(~(1u << static_cast<unsigned>(lost)));
    // A card's loss ends when a measuring card answers (a start may have found none).
    const bool answers = card ? states[0] == 1 || states[5] == 1 : states[type] == 1;
    if (states[type] == 2 && latch == 0 && !awaited) {
      // Raised also after the pass's own alarm of its code (112 for a silent card, 124 for
      // the plant's running), acknowledged or not: the loss is news of its own. A lost card
      // leaves the mass unknown: an alarm of the stretch, its file only when none went in it.
      latch = 1;
      if (card) {
        storeFaultBits(kCardLostBits);
        raiseStretchAlarm({lost, code, MassUnknownCause::CardSilent}, "0", "-4");
      } else if (core_) {
        core_->dispatchAlarm(code, true, "0", "-4");
      }
    } else if (answers && latch == 1 && (!card || stretch_.said(lost))) {
      // The card's loss ends once its raise is wholly said (at the start of a later pass).
      latch = 0;
      const ORV_ProcCore::AlarmKept kept =
          core_ ? core_->dispatchAlarm(code, false, "Reconnecte via WATCHDOG", "OK")
                : ORV_ProcCore::AlarmKept{};
      if (card) cardAlarmEnded(lost, kept.line);
    } else {
      continue;
    }
    // One module alarm or return per pass; the others follow in the next passes.
    std::printf("Send_Alarmes : Gestion Alarmes modules: %d\n", code);
    return;
  }
}

void ORV_ProcThread::gestion_Alarmes_Capteurs() {
  readStretch();
  setMesInt(procmes::SensorAlarmBits, 0);
  // The weight and the liquid temperature, which the mass stands on, end only with a reading
  // of this pass's round that the mass could use: "POIDS VALIDE" never for a weight beyond
  // the gauge, and a record without a reply ends nothing.
  auto readingReturned = [this](int value) {
    if (value == modval::Poids) return cardValuesOfThisRound() && weightReadingValid();
    if (value == modval::TempSOR) return cardValuesOfThisRound() && readingValid(modval::TempSOR);
    return true;
  };
  for (const SensorAlarm& s : kSensorAlarms) {
    uint8_t& latch = noyau_.sensorFaultLatch[s.value];
    const uint8_t fault = modsDatas_.sensorFault[s.value];
    // The weight and the liquid temperature, which the mass stands on: alarms of the stretch
    // of unknown mass.
    const bool massReading = s.value == modval::Poids || s.value == modval::TempSOR;
    const StretchAlarm::Who who =
        s.value == modval::Poids ? StretchAlarm::Who::CardWeight : StretchAlarm::Who::CardLiquid;
    // A flag the last run left standing, which the card's client of this run now says.
    if (massReading && fault == 1)
      cardRestored_ &= static_cast<uint8_t>(~(1u << static_cast<unsigned>(who)));
    if (latch == 0 && fault == 1) {
      // Raised also after the pass's own alarm of its code, acknowledged or not: the card
      // judging its sensor is news of its own.
      latch = 1;
      setMesInt(procmes::SensorAlarmBits, s.bit);
      storeFaultBits(s.bit);
      // The weight and the liquid temperature, which the mass stands on, say what is wrong,
      // in the texts a raise said again takes (stretchAlarmTexts). A flag of either leaves
      // the mass unknown: an alarm of the stretch, its file only when none went in it.
      if (massReading) {
        const bool weight = s.value == modval::Poids;
        const MassUnknownCause cause =
            weight ? MassUnknownCause::Weight : MassUnknownCause::LiquidTemperature;
        const std::string value =
            weight ? weightText(modsDatas_.value[modval::Poids], cardValuesOfThisRound()) : "0";
        raiseStretchAlarm({who, s.code, cause}, massUnknownText(cause), value);
      } else if (core_) {
        core_->dispatchAlarm(s.code, true, "0", "0");
      }
      std::printf("Send_Alarmes : Gestion Alarmes capteur: %d\n", s.code);
      return;
    }
    // A flag of the stretch ends once its raise is wholly said (at the start of a later pass).
    if (latch == 1 && fault == 0 && readingReturned(s.value) &&
        (!massReading || stretch_.said(who))) {
      latch = 0;
      const bool written = !core_ || core_->write_logfile(s.code, s.end, kEndValue, nullptr);
      if (massReading) cardAlarmEnded(who, written);
      std::printf("Send_Alarmes : Fin alarme capteur: %d\n", s.code);
    }
  }
}

void ORV_ProcThread::ResetAlarmes(int who) {
  std::lock_guard<std::mutex> lock(alarmStateMutex);
  orvDatas* d = datas();
  const std::string answer = d ? d->getYesOrNoLeak() : std::string();
  const char* origin = who == 2 ? "NET" : "ORV";
  alarm100_hours = 0;
  noyau_.alarm100_sent = false;

  auto journal = [&](const char* code, const char* b) {
    if (core_) core_->write_logfile(kEventAcknowledge, code, b, origin);
  };
  // orvcore-cli's acknowledgement runs in a program that has not read the stretch's record.
  readStretch();

  noyau_.flag_alarme = static_cast<uint8_t>(cfgInt(prockey::FLAG_ALARM) & 0xFF);
  if (noyau_.flag_alarme > 1) {
    const int state = noyau_.flag_alarme;
    if (state == 2 || state == 6) journal("100", answer.c_str());
    if (state == 4 || state == 6) journal("101", answer.c_str());
    setCfgInt(prockey::FLAG_ALARM, 0);
    std::memset(noyau_.moduleLostLatch, 0, sizeof noyau_.moduleLostLatch);
    std::memset(noyau_.sensorFaultLatch, 0, sizeof noyau_.sensorFaultLatch);
    forgetMassUnknownAlarm();
    // The analyses start again from the cleared state, not from the acknowledged one.
    noyau_.flag_alarme = 0;
  }

  const int sensorBits = cfgInt(prockey::FLAG_ALARM_CAPTEUR) & 0xFF;
  if (sensorBits != 0) {
    for (const AckBits& a : kSensorAcks) {
      if ((sensorBits & a.bits) == a.bits) journal(a.code, "");
    }
    setMesInt(procmes::SensorFaultFlags, 0);
    setCfgInt(prockey::FLAG_ALARM_CAPTEUR, 0);
  }

  // The server hears that nothing stands and the relays go off: what rises next in the
  // stretch goes out again (a file owed from before goes no more); what still stands ends
  // when its fault is gone.
  bool fileOwed = false;
  for (StretchAlarm& a : stretch_.alarms) {
    fileOwed = fileOwed || a.fileOwed;
    a.fileOwed = false;
  }
  if (stretch_.fileSent || stretch_.relaysOn || fileOwed) {
    stretch_.fileSent = false;
    stretch_.relaysOn = false;
    stretch_.write();
  }

  if (mesInt(procmes::LowLevelAlarm) != 0) journal("103", answer.c_str());
  setMesInt(procmes::LowLevelDetected, 0);
  setMesInt(procmes::LowLevelDuration, 0);
  setMesInt(procmes::LowLevelAlarm, 0);

  driveRelay("PORTE8", 0);
  driveRelay("PORTE10", 0);
  if (core_) {
    core_->dispatchAlarm(kCodeAcknowledge, true, "1", "1");
    core_->setAlarmType(kCodeAcknowledge);
  }
  std::fflush(stdout);
}

void ORV_ProcThread::wait_OnProbeError(unsigned seconds) { sleepSeconds(seconds); }
