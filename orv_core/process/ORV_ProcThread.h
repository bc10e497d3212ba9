// The processing thread: the pass that turns each bus round into refrigerant states, the
// refrigerant mass held in the receivers, published measurements, alarms, measurement
// lines and, once an hour, the day file copy, the leak analyses and the hourly means line.
//
// The core creates the one instance, hands it its services (ORV_ProcCore) and the module
// centre (ORV_ProcModules, null when there is none), calls initORV_process(), registers it
// in orv_classPtr slot 4, starts and detaches it. The configuration store (slot 1) and the
// refrigerant facade (slot 2) are reached through the registry.
//
// Threads: the pass runs in this thread only. change_sleepThreadState, ResetProcess and
// ResetAlarmes come from other threads; the pause holds and the running flag have their
// own mutexes, and alarmStateMutex guards the latches, flag_alarme, the alarm-100 state and
// the alarm relays against the pass (the pass holds it around its alarm steps, its leak
// relay and its analyses).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "ORV_ProcCore.h"
#include "ORV_ProcKeys.h"
#include "ORV_MassUnknownStretch.h"
#include "ORV_ProcModules.h"
#include "Thread.h"
#include "pauseHolds.h"
#include "struct_mesure.h"
#include "workerTurn.h"

class orvDatas;
class FLuidsNorvale;

// Private state of the pass.
struct struct_proc_noyau {
  uint16_t recordCadence;       // passes since the last measurement line
  uint8_t moduleLostLatch[6];   // per module type 0..5: a module-lost alarm stands
  uint8_t sensorFaultLatch[12]; // per exchange value 0..11 (first eight used)
  uint8_t flag_alarme;          // 0 watch, 1 learning, 2 3-day, 4 long period, 6 both
  uint8_t result_ALP;           // long-period result of the current hourly run (0 or 4)
  uint8_t result_A3j;           // 3-day result of the current hourly run (0 or 2)
  time_t passTime;              // time of the last pass
  bool alarm100_sent;           // alarm 100 has been dispatched
  time_t hourlyDeadline;        // next xx:59:30; 0 until the first pass computes it
  // The low-level delay, on the monotonic clock: the time of the episode in which the mass
  // was known below the threshold (ms), the time of the last pass that found it so, the
  // pause holds taken up to it, and whether the time from it still counts (0: nothing to
  // count from). It counts up to the next pass that finds the mass known below when the
  // passes in between, with the mass unknown whatever the cause, were no more than the
  // card's tolerance, and no hold was taken from the start of the one to the other.
  int64_t lowLevelKnownMs;
  int64_t lowLevelBelowAtMs;
  uint32_t lowLevelHoldsSeen;
  uint32_t lowLevelGapCounts;
  // Of the pass under way: the holds taken at its start, and whether a reply of the card
  // renewed its values in its bus round (else the mass is no reading of this pass).
  uint32_t lowLevelHoldsAtStart;
  uint32_t lowLevelMassRenewed;
  // Passes in a row with the mass unknown (kept on the RAM disk up to the tolerance's end, so
  // that a restart of the program does not count them again), and the pass's one standing
  // alarm for a mass unknown past the tolerance: the code of its cause at the last unknown
  // pass (0: none stands) and that cause. It stands until a pass knows the mass again,
  // whatever causes come and go meanwhile; the codes it went under are in the stretch's
  // record (MassUnknownStretch), each named once in the journal and ended once.
  uint32_t lowLevelUnknownPasses;
  int32_t lowLevelUnknownAlarm;
  uint8_t lowLevelUnknownCause;  // a MassUnknownCause
  float points_A3j[4];          // y of the 3-day regression: reference and 3 daily means
};

// Hourly accumulator: counts are int, sums float; fed by every measurement record, cleared
// after each hourly means line.
struct struct_compteur_moyenne {
  int32_t n_enr;
  int32_t n_cold;
  int32_t n_cop;
  float s_mass;
  int32_t n_mass;
  int32_t n_text;
  float s_text;
  int32_t n_tent;
  float s_tent;
  int32_t n_tsor;
  float s_tsor;
  float s_tsat_hp;
  float s_cop1;
  float s_cop3;
  float s_cop4;
  float s_cold;
  int32_t n_tasp;
  float s_tasp;
  int32_t spare;
  float s_tsat_bp;
  float s_flow;
  int32_t n_low_level;
  int32_t n_no_subcool;
  int32_t n_no_subcool_run;
  int32_t n_run_passes;  // counted by the pass, not by the records
  int32_t n_flow;
  float s_flow_kg;
  int32_t n_tdis;
  float s_tdis;
  int32_t n_qo;
  float s_qo;
  int32_t n_cop_a;
  float s_cop_a;
  int32_t n_cop_b;
  float s_cop_b;
  int32_t n_cop_c;
  float s_cop_c;
  float s_tref;
  int32_t n_tref;
  float s_pdis;
  int32_t n_pdis;
  // The ratio means of fields 43 and 44 count their own records (n_cop counts field 42's):
  // a ratio that is the invalid marker leaves its own sum and count only.
  int32_t n_cop3;
  int32_t n_cop4;
  // The saturation temperature means of fields 18 and 47 count the records whose pressure
  // was valid: a saturation held from an earlier record, or never computed, enters neither.
  int32_t n_tsat_hp;
  int32_t n_tsat_bp;
  // The records whose value was known for each mean of fields 42 to 45 and 51 to 56, which
  // count only some of them (values above 0, a running plant): an hour of known values
  // none of which counted is 0, a stopped plant's; one without a known value, the marker.
  int32_t n_cop_known;
  int32_t n_cop3_known;
  int32_t n_cop4_known;
  int32_t n_cold_known;
  int32_t n_flow_known;
  int32_t n_tdis_known;
  int32_t n_qo_known;
  int32_t n_cop_a_known;
  int32_t n_cop_b_known;
  int32_t n_cop_c_known;
  // Passes that measured the plant stopped: an hour with one has a known 0 in each of those
  // means, whatever its other readings (a high pressure, no card at all).
  int32_t n_stopped_passes;
};
static_assert(sizeof(struct_compteur_moyenne) == 56 * 4, "56 four-byte fields");

class ORV_ProcThread : public Thread {
public:
  // Journal event of an acknowledgement.
  static constexpr int kEventAcknowledge = 1;
  // Journal event of a measurement line that could not be written.
  static constexpr int kEventLogError = 201;
  // Journal event of the pass held long ("PAUSE", the holds) and of its run again
  // ("REPRISE", the minutes it was held).
  static constexpr int kEventInfo = 200;
  // A pass held longer than this is journalled, and the main screen says that measuring
  // is paused until a pass runs again.
  static constexpr int64_t kHeldLongMs = 15 * 60 * 1000;

  explicit ORV_ProcThread(ORV_ProcCore* core = nullptr, ORV_ProcModules* modules = nullptr);
  ~ORV_ProcThread() override;

  // The core's services and the module centre (null: no module centre).
  void setCore(ORV_ProcCore* core) { core_ = core; }
  void setModulsCenter(ORV_ProcModules* modules) { modules_ = modules; }

  // Start-up preparation; always 1.
  int initORV_process();
  int run() override;
  // Ends the loop after the pass in progress and waits until the thread has left run();
  // the object stays, so that a thread that still holds it may finish its call.
  void stop();

  int get_ThreadRunning();
  void set_ThreadRunning(int running);
  // Takes (true) or gives back (false) the pause hold of `owner`: the passes run only while
  // no hold remains (pauseHolds.h).
  void change_sleepThreadState(PauseHold owner, bool paused);
  // True while some hold remains.
  bool get_sleepThreadState();
  bool heldBy(PauseHold owner);
  // The holds that keep the pass, by name ("Page+Firmware"; "" when none).
  std::string heldByNames();
  // True from the moment the thread found its pass held longer than kHeldLongMs until a
  // pass runs again. Read by any thread without waiting (the main screen).
  bool heldLong() const { return heldLong_.load(); }
  // True while a pass runs. A pause stops the next pass from starting and makes the pass
  // in progress leave the bus at its next exchange boundary (leaveBusAsked): a page that
  // wants the bus to itself waits for this to clear once it has paused the thread.
  bool isInPass();
  // True in the thread of the passes while a pause is asked: its bus round starts no
  // further exchange or retry, and the pass skips its HPF exchange and its sleeps. False in
  // every other thread, whose exchanges (a page's, a firmware job's) keep their retries.
  bool leaveBusAsked();
  // Longest wait for a pass in progress: a bus round in which no module answers takes
  // 5 exchanges (card, 3 ENERGIE modules, HPF) of 3 tries of 1.5 s, 22.5 s, and the pass
  // sleeps a second or two besides.
  static constexpr std::chrono::milliseconds kPassWait{30000};
  // For a caller that has paused the thread and then uses the bus or replaces a module
  // client: waits until the pass in progress has ended, `bound` at most. True when no pass
  // runs any more, at once when none runs, when the thread is not started, and when the
  // caller is this thread itself (its own pass). False, with a console line, when the
  // pass still runs at the bound.
  bool waitForPassEnd(std::chrono::milliseconds bound);
  // The same with the thread's bound (kPassWait unless a test set another).
  bool waitForPassEnd() { return waitForPassEnd(passWaitBound()); }
  std::chrono::milliseconds passWaitBound();
  void setPassWaitBound(std::chrono::milliseconds bound);

  void init_proc_noyau(struct_proc_noyau& n);
  void init_compteur_moyenne(struct_compteur_moyenne& m);

  // One pass.
  void update_Process();
  // One turn of the loop: a pass (true), or a rest while it is held.
  bool passTurn();
  // Says the pass (ended or thrown) is no longer running, to whoever waits for its end.
  void markPassEnded();
  // Relearn reset (caller's thread).
  void ResetProcess();

  // ---- Refrigerant states of a pass ----
  // 0 without a refrigerant facade, else 1.
  int fluid_Calc();
  // The states and cycle values of the pass start as the invalid marker, the state points
  // as not computed: the refrigerant step fills in what this pass's readings give.
  void cycleStartsUnknown();
  // The same, and the measurement fields of the cycle (mass flow, capacity, ratios,
  // isentropic discharge temperature) the marker too: for a pass whose refrigerant step
  // computes nothing (no card answering, no refrigerant facade).
  void cycleValuesUnknown();
  void recalc_enthalpie_reelle_refoulement();

  // ---- Refrigerant mass in the receivers ----
  int conversion_WeightToLevel();
  // The column weight of the exchange record is a reading: neither the card's invalid
  // weight (-999) nor the record's marker of a value no reply renewed (999), its fault flag
  // 0, and within what a gauge weighs. Anything else leaves the mass unknown.
  bool weightReadingValid();
  // Column weight, net weight, level and mass become the invalid 999: the start-up calls it
  // before any pass has computed them, and the pass while no measurement card answers (lost
  // or absent), so that the screens, the lines and the means never show a mass of 0 kg
  // that nothing measured, nor the last reading of a card that is gone.
  void invalidateColumnReadings();
  // Liquid volume of depth h in a horizontal cylinder of radius r and length L.
  static float Volume(float r, float L, float h);
  // Refrigerant mass (kg) the configured receivers hold when full of the densest liquid a
  // plant may hold; 0 when their geometry gives no volume. The second form takes the
  // settings CONFIG_DIAMETRE, CONFIG_HEIGHT, CONFIG_TANK_TYPE and CONFIG_TANK_NUMBER.
  double receiversFullMassKg();
  static double receiversFullMassKg(double diameterMm, double heightMm, char tankType, int tanks);

  // ---- Sensor, module and low-level alarms ----
  void gestion_Alarme_NivBas();
  void gestion_Alarmes_Moduls();
  void gestion_Alarmes_Capteurs();
  // Acknowledgement (caller's thread): 2 remote ("NET"), anything else local ("ORV").
  void ResetAlarmes(int who);
  void wait_OnProbeError(unsigned seconds);

  // ==== Measurement line, hourly means and leak analyses ====
  // Implemented in ORV_ProcThread_record.cpp, ORV_ProcThread_means.cpp and
  // ORV_ProcThread_analyses.cpp; this block belongs to them.
  //
  // One measurement line into the day file (the first after a start is skipped).
  void save_mesurement();
  // Takes the current record into the hourly accumulator (right after save_mesurement).
  void accumulate_moyenne();
  // Appends the hourly means line to "/home/ORV/moy.msr": 0 written, 1 not written (the
  // sums then carry over to the next line).
  int WriteMoyenne(tm* t);
  // What a means line written takes with it: the sums and the recharge start again.
  void meansLineKept();
  // Copies the day file of the local day of `day` (0: the pass's day) from the RAM disk to
  // flash (start of the hourly work, with the day of the hour it closes).
  void file_saving_management(time_t day = 0);
  // Scan of the means file: 0, or -1 when it cannot be opened. Lines that are not means
  // lines (no separator, fewer than 15 fields) are skipped, as the analyses skip them.
  int get_taille_index(int* n, int* indice_un, int* indice_zero);
  // Hourly entry of learning and the leak analyses.
  void start_Analyse();
  // Learning or the analyses on the means file: 0, -1 or -2.
  int analyse_moy();

  // The three fields of a means line that learning and the analyses use.
  struct MeansLine {
    float n_enr;   // measurement records its mean mass stands on (0: no valid mass)
    float massKg;  // mean refrigerant mass of the hour
    int marker;    // 1 learning line, else watch line
  };

protected:
  // Steps of analyse_moy over the lines it read (oldest first). learnReference returns
  // 0 or -2; recalculateReference the reference in force afterwards; analyseThreeDays
  // whether the run gave a 3-day result; analyseLongPeriod 0 or -1.
  int learnReference(MeansLine* lines, int n, int indice_un, int indice_zero);
  float recalculateReference(const MeansLine* window, int length, float reference);
  bool analyseThreeDays(const MeansLine* window, int length, float reference);
  int analyseLongPeriod(const MeansLine* window, int length, float reference);
  // An analysis without a result this run (too few days with valid records, a slope that
  // cannot be computed) leaves its part of the alarm state as it was: `analysis` is 2 for
  // the 3-day analysis, 4 for the long period.
  void keepLeakResult(uint8_t analysis);
  // Leaves out of lines [from, to) the mean masses the plant cannot hold: above what its
  // receivers hold full, and never below twice what the plant has shown that it holds (the
  // reference, the lines' median), so that receivers changed or typed wrong after learning
  // never leave every hour out. Says so on the console when they hold less than that.
  void leaveOutMassesNoPlantHolds(MeansLine* lines, int from, int to, float reference);

public:
  // ==== end of the measurement line, hourly means and leak analyses block ====

  // Test and tool hooks: the sleeps of the pass (seconds) and of the paused loop (ms).
  void setSleepFunction(std::function<void(unsigned seconds)> sleeper);
  void setPauseSleepMs(unsigned ms) { pauseSleepMs_ = ms; }
  // The monotonic clock (ms) that times a held pass and the low-level delay; set before the
  // thread starts.
  void setMonotonicClock(std::function<int64_t()> clock) { monotonicClock_ = std::move(clock); }

  // Read-only views of the pass's state, for the tools and tests.
  const struct_proc_noyau& noyau() const { return noyau_; }
  const struct_compteur_moyenne& compteurMoyenne() const { return moyenne_; }
  const modules_exchange_t& modsDatas() const { return modsDatas_; }
  const struct_valeurs_calculees& valCalcul() const { return valCalcul_; }
  const struct_fluid_datas& fluidDatas(int n) const { return fluidDatas_[n]; }
  unsigned alarm100Hours() const { return alarm100_hours; }

protected:
  // ---- Store access, by key id and measurement index (zeros when the store is absent
  // or a lock timed out). Shared by all the thread's files.
  orvDatas* datas();
  FLuidsNorvale* fluids();
  int cfgInt(int id);
  float cfgFloat(int id);
  char cfgChar(int id);
  std::string cfgString(int id);
  void setCfgInt(int id, int value);
  void setCfgFloat(int id, float value);
  // A byte, char or int field as an int; a float field as a float.
  int mesInt(int index);
  float mesFloat(int index);
  void setMesInt(int index, int value);
  void setMesFloat(int index, float value);
  // A reading of the exchange record is used only when it is not the marker and its fault
  // flag is 0.
  bool readingValid(int k) const;
  // Plant whose CONFIG_FLUID names CO2 (isCO2Fluid()).
  bool isCO2Plant();
  // The HPF module's connect state for the measurement and means lines: one awaited since
  // the start (not found, settings promised to it) counts as lost, its values unknown.
  uint8_t hpfStateOfPlant();
  // Drives an alarm relay output ("PORTE8", "PORTE10") and keeps the drive value.
  void driveRelay(const char* pin, int value);
  // Reads an input pin: 1 when it reads 0, 0 when it reads 1, `failed` otherwise.
  int readInput(const char* pin, int failed);
  void sleepSeconds(unsigned seconds);
  // Times a held pass, in the thread's loop: journals a hold kept past kHeldLongMs and,
  // after it, the next pass.
  void watchHeldPass(bool held);
  int64_t monotonicNowMs() const;
  // The pause holds taken since the thread was made: a pass that sees the count changed
  // since an earlier pass knows that the passes were held, or asked to be, in between.
  uint32_t holdsTaken();

  // ---- The steps of a pass ----
  void busRound();
  // A pass whose mass is unknown, whatever the cause: the low-level episode stays as it is
  // and its delay pauses. Past the card's tolerance of such passes in a row the time from
  // the last pass that found the mass known below counts nothing, and an alarm that says
  // why the mass is unknown stands (raiseMassUnknownAlarm).
  // `massKnown`: the mass is known, but not whether it is low (between the two thresholds
  // that may apply).
  void lowLevelMassUnknown(bool massKnown = false);
  // A pass that knows the mass and on which side of the threshold it lies: the count of
  // unknown passes starts again, and the pass's alarm for the unknown, if one stands, ends
  // in the journal.
  void lowLevelMassKnown();
  // Exactly one card connected, and a reply of it renewed its values in this pass's round.
  bool cardValuesOfThisRound() const;
  // Why this pass finds the mass unknown: the alarm code, the cause and the alarm's texts.
  struct MassUnknownReason {
    int code;
    MassUnknownCause cause;
    std::string why;
    std::string value;
  };
  MassUnknownReason massUnknownReason(bool massKnown);
  // The alarm text of a cause, and its second text where no reading gives it ("-4", the
  // receiver type; "0" for a reading).
  std::string massUnknownText(MassUnknownCause cause);
  std::string massUnknownValue(MassUnknownCause cause);
  // The card's own alarm says that the mass is unknown: the card is lost, or flags its
  // weight or its liquid temperature, or such an alarm of the stretch stood when the program
  // last stopped and its reading (or the card) has not come back since.
  bool cardSaysMassUnknown();
  // Unless a 103 stands, episode or not: the card's alarm where it judges the sensor (its
  // fault flags) or is lost; otherwise this pass's own, once, naming the cause.
  void raiseMassUnknownAlarm(bool massKnown);
  // The standing alarm follows the cause of each unknown pass; a cause it has not named yet
  // in its stretch is raised as an alarm of the stretch (its journal line and relays, its
  // file when none went since the stretch began or an acknowledgement), and ends when the
  // mass is known.
  void followMassUnknownCause(bool massKnown);
  // Adds `bits` to the stored sensor fault bits (FLAG_ALARM_CAPTEUR, index 510), which the
  // acknowledgement journals.
  void storeFaultBits(int bits);
  // The stretch's record as the last run left it, read once by this instance (its start,
  // else its first use): the alarms that stood are taken as standing, the card's latches
  // with them, and the passes without a mass counted so far.
  void readStretch(bool again = false);
  // An alarm of the stretch raised with its texts, unless one of its kind (and cause)
  // stands: added to the record as due, said (its journal line, its relays, its alarm file
  // when none went in the stretch), then recorded as what of it was written.
  void raiseStretchAlarm(StretchAlarm a, const std::string& why, const std::string& value);
  // Says the record's alarm at `index`, due, and records what was written of it: its line
  // (said), the stretch's file (sent, or owed after its line).
  void sayDueAlarm(size_t index, const std::string& why, const std::string& value);
  // The texts of an alarm of the record said again, "0" for a reading it does not keep (the
  // card's loss as the card is found now).
  std::pair<std::string, std::string> stretchAlarmTexts(const StretchAlarm& a);
  // At the start and each pass's: the alarms a cut or a full flash left due are said again,
  // then the stretch's file owed is sent alone.
  void sayOwedAlarms();
  // At the start, no measuring card found: its loss (112), unless the record holds it.
  void cardAbsentAtStart();
  // A card alarm of the stretch ended by the card itself, its end said: out of the record,
  // or owed when the flash refused its end line.
  void cardAlarmEnded(StretchAlarm::Who who, bool endWritten);
  // The record written after the journal lines it says were written (an alarm said, an
  // end): the journal synced first, so that a power cut keeps the lines the record counts.
  void writeStretchAfterJournal();
  // The pass's alarm for the unknown and its stretch forgotten (a relearn, or an
  // acknowledgement that clears the latches): what still stands is raised again, and what
  // stood is owed its end all the same.
  void forgetMassUnknownAlarm();
  // The configured receivers and column give a volume: a weight makes a mass.
  bool receiversHoldAMass();
  void decidePlantRunning();
  // Whether the plant-running flag stands on a measurement, as the pass decides it: without
  // ENERGIE module 0 the plant's input; with it, a compressor total measured or a compressor
  // measured running. Otherwise the flag keeps a value no measurement renewed.
  bool plantRunningMeasured() const;
  // A V1 or V2 card is connected (state 1) on the module centre.
  bool measurementCardConnected() const;
  bool refrigerantStepDue();
  void publishCopies();
  void hpfExchange();
  void hourlySchedule();
  // The hour that ends at the deadline `closes` (xx:59:30), and the night of its day when
  // the pass is past it.
  void hourlyWork(time_t closes);
  // The hour `closes` closed by its line (`lineWritten`, else a line that could not be
  // written): the energy counters start again with a written line.
  void hourClosed(time_t closes, bool lineWritten);
  // The night that ends at `night` (23:59:30): every day file whole on flash, then the
  // reboot.
  void nightlyWork(time_t night);
  // The night of the last hour closed when it is due and not closed yet.
  bool nightDue(time_t now) const;
  // The RAM disk's day files of days before `hourDay` moved to flash.
  void moveEndedDayFiles(const std::string& hourDay);
  // The last hour and night closed, kept on flash so that a restart closes neither again.
  // `atStart`: read by the start before it writes anything, when the RAM disk still says
  // whether a reboot emptied it; otherwise by the first pass of an instance not started so.
  void readClosedMarks(bool atStart);
  void keepClosedMarks();
  std::string closedMarksText() const;
  // Deadlines (xx:59:30) of the last hour and the last night closed; 0 for none.
  time_t closedHour_ = 0;
  time_t closedNight_ = 0;
  // The marks have been read by this instance (its start, else its first pass).
  bool closedMarksRead_ = false;
  // The marks file's last write failed (journalled once for the episode).
  bool closedMarksUnkept_ = false;
  // One measurement line and one hourly sample every CONFIG_CYCLE_NBRE refrigerant steps.
  void recordStep();

  // Time of the current pass and its broken-down local time.
  time_t passTime;
  struct tm passLocalTime;
  int gpioReadValue;    // -1 before each input read
  int relayDriveValue;  // last value handed to a relay output by this thread
  uint8_t plantRunning; // index 523
  PauseHolds holds_;  // under sleepMutex
  uint32_t holdsTaken_ = 0;  // under sleepMutex
  bool inPass_ = false;  // under sleepMutex, so that no pass starts after a pause was seen
  std::thread::id passThread_;  // the thread that runs the passes, under sleepMutex
  std::mutex sleepMutex;
  std::condition_variable passEnded_;
  // Wakes the pass's sleeps when a pause is asked; both under sleepMutex.
  std::condition_variable pauseAsked_;
  std::chrono::milliseconds passWaitBound_{kPassWait};
  // The held pass's timing: the loop's own, but heldLong_ that the screen reads.
  std::function<int64_t()> monotonicClock_;
  int64_t heldSinceMs_ = -1;
  std::atomic<bool> heldLong_{false};
  int scratchInt;
  float scratchFloat;
  bool skip_first_record;
  unsigned alarm100_hours;
  struct_proc_noyau noyau_;
  struct_compteur_moyenne moyenne_;
  struct_cumul_puissanse cumulPuissance_;
  modules_exchange_t modsDatas_;
  WithheldReadings withheld_;  // what the live pages withhold of the round's readings
  struct_valeurs_calculees valCalcul_;
  struct_fluid_datas fluidDatas_[3];  // states 1 (HP liquid), 2 (discharge), 3 (suction)
  // The state points the pass computed from its own readings: one it could not compute is
  // the invalid marker, and so is what needs it. Suction state (state 3, second point),
  // saturation at the low pressure (state 3, first point), saturation at the high pressure
  // (state 1, first point), liquid at the receiver outlet (state 1, second point),
  // discharge (state 2).
  bool suctionStateComputed_ = false;
  bool dewStateComputed_ = false;
  bool condensingStateComputed_ = false;
  bool liquidStateComputed_ = false;
  bool dischargeStateComputed_ = false;
  int threadRunning;
  bool stopping_ = false;  // set by the destructor: the loop does not start any more
  std::mutex runningMutex;

  // Latches, flag_alarme, result_*, alarm100_*, the low-level episode and the relay drive
  // against ResetAlarmes and ResetProcess.
  std::mutex alarmStateMutex;

  // The stretch of unknown mass's record, under alarmStateMutex; read once (stretchRead_).
  MassUnknownStretch stretch_;
  bool stretchRead_ = false;
  // The card alarms of the record that the last run left standing and the card's client of
  // this run has not said again yet (its flags and loss start again with the program): a
  // bit a StretchAlarm::Who.
  uint8_t cardRestored_ = 0;

  ORV_ProcCore* core_;
  ORV_ProcModules* modules_;
  std::function<void(unsigned)> sleeper_;
  unsigned pauseSleepMs_;
  WorkerTurns passTurns_{"ORV_ProcThread"};
};
