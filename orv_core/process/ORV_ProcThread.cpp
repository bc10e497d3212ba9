// The processing thread: start-up, the loop, one pass, the hourly and nightly schedule,
// the relearn reset and the store access shared by the thread's files.
#include "ORV_ProcThread.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "FLuidsNorvale.h"
#include "ORV_MeansFile.h"
#include "gpio.h"
#include "linkTurn.h"
#include "orvDatas.h"
#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"
#include "orv_utils.h"

namespace {
// The hourly work starts at xx:59:30.
const int kHourlyOffset = 3570;
const int kHour = 3600;
// A clock set back further behind the last hour closed than two days was wrong before (a
// date typed a year ahead): the hours it closed are not waited for.
const time_t kClockBackBound = 2 * 86400;
const char kRamDisk[] = "/ramdisk/";
const std::string kDataDir = "/home/ORV/";
// The last hour and night closed: "<hour deadline> <night deadline>\n", seconds since the
// epoch, replaced whole after each.
const char kClosedMarksPath[] = "/home/ORV/closed_deadlines.txt";
// Their copy on the RAM disk, which a flash that cannot keep them leaves writable: it carries
// them across a restart of the program (a reboot empties it, and the day file's rule below
// then tells the night).
const char kClosedMarksRamPath[] = "/ramdisk/closed_deadlines.txt";

// Whole decimal digits, as keepClosedMarks writes them; anything else is no mark.
bool readDeadline(const std::string& text, time_t* value) {
  if (text.empty() || text.size() > 12) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = static_cast<time_t>(v);
  return true;
}

bool readClosedMarksText(const std::string& text, time_t* hour, time_t* night) {
  const size_t space = text.find(' ');
  if (space == std::string::npos || text.back() != '\n') return false;
  return readDeadline(text.substr(0, space), hour) &&
         readDeadline(text.substr(space + 1, text.size() - space - 2), night);
}

// 23:59:30 of the local day of `when`.
time_t nightDeadlineOf(time_t when) {
  struct tm t;
  localtime_r(&when, &t);
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 30;
  t.tm_isdst = -1;
  return mktime(&t);
}
// The storage clean-up runs when the data directory has this much free space or less.
const int kStorageFullMiB = 44;
const unsigned kPausePollMs = 100;
// A compressor power handed to the HPF module that no fresh reading gave, kW.
const uint32_t kInvalidPower = 999;

// A value of the exchange record that is not a number is no measurement: it becomes the
// invalid marker (-999 for the weight, 999 otherwise), so that nothing uses, sums or
// writes it.
void markNonNumbersInvalid(modules_exchange_t& x) {
  for (int k = 0; k < 12; ++k) {
    const float value = x.value[k];
    if (!std::isfinite(value)) x.value[k] = k == modval::Poids ? -999.0f : procmes::kInvalid;
  }
}
}  // namespace

ORV_ProcThread::ORV_ProcThread(ORV_ProcCore* core, ORV_ProcModules* modules)
    : passTime(0),
      gpioReadValue(-1),
      relayDriveValue(0),
      plantRunning(0),
      scratchInt(0),
      scratchFloat(0.0f),
      skip_first_record(true),
      alarm100_hours(0),
      threadRunning(0),
      core_(core),
      modules_(modules),
      pauseSleepMs_(kPausePollMs) {
  std::printf("[ORV_ProcThread] Started\n");
  std::memset(&passLocalTime, 0, sizeof passLocalTime);
  std::memset(&noyau_, 0, sizeof noyau_);
  std::memset(&moyenne_, 0, sizeof moyenne_);
  std::memset(&cumulPuissance_, 0, sizeof cumulPuissance_);
  std::memset(&modsDatas_, 0, sizeof modsDatas_);
  std::memset(&valCalcul_, 0, sizeof valCalcul_);
  std::memset(fluidDatas_, 0, sizeof fluidDatas_);
  passTime = orv::wallClockNow();
  localtime_r(&passTime, &passLocalTime);
}

// The loop ends by itself after the pass in progress, rather than being cancelled in the
// middle of a file write or a bus exchange; the object goes only once it has.
ORV_ProcThread::~ORV_ProcThread() { stop(); }

void ORV_ProcThread::stop() {
  {
    std::lock_guard<std::mutex> lock(runningMutex);
    stopping_ = true;
    threadRunning = 0;
  }
  waitUntilEnded();
}

int ORV_ProcThread::get_ThreadRunning() {
  std::lock_guard<std::mutex> lock(runningMutex);
  return threadRunning;
}

void ORV_ProcThread::set_ThreadRunning(int running) {
  std::lock_guard<std::mutex> lock(runningMutex);
  threadRunning = running;
}

void ORV_ProcThread::change_sleepThreadState(PauseHold owner, bool paused) {
  std::lock_guard<std::mutex> lock(sleepMutex);
  holds_.set(owner, paused);
  if (!paused) return;
  ++holdsTaken_;
  pauseAsked_.notify_all();
}

uint32_t ORV_ProcThread::holdsTaken() {
  std::lock_guard<std::mutex> lock(sleepMutex);
  return holdsTaken_;
}

bool ORV_ProcThread::get_sleepThreadState() {
  std::lock_guard<std::mutex> lock(sleepMutex);
  return holds_.any();
}

bool ORV_ProcThread::heldBy(PauseHold owner) {
  std::lock_guard<std::mutex> lock(sleepMutex);
  return holds_.holds(owner);
}

std::string ORV_ProcThread::heldByNames() {
  std::lock_guard<std::mutex> lock(sleepMutex);
  return holds_.names();
}

bool ORV_ProcThread::isInPass() {
  std::lock_guard<std::mutex> lock(sleepMutex);
  return inPass_;
}

bool ORV_ProcThread::leaveBusAsked() {
  std::lock_guard<std::mutex> lock(sleepMutex);
  return holds_.any() && passThread_ == std::this_thread::get_id();
}

std::chrono::milliseconds ORV_ProcThread::passWaitBound() {
  std::lock_guard<std::mutex> lock(sleepMutex);
  return passWaitBound_;
}

void ORV_ProcThread::setPassWaitBound(std::chrono::milliseconds bound) {
  std::lock_guard<std::mutex> lock(sleepMutex);
  passWaitBound_ = bound;
}

bool ORV_ProcThread::waitForPassEnd(std::chrono::milliseconds bound) {
  std::unique_lock<std::mutex> lock(sleepMutex);
  if (passThread_ == std::this_thread::get_id()) return true;
  if (passEnded_.wait_for(lock, bound, [this] { return !inPass_; })) return true;
  std::printf("[ORV_ProcThread] pass still running after %lld ms, going on\n",
              static_cast<long long>(bound.count()));
  std::fflush(stdout);
  return false;
}

void ORV_ProcThread::setSleepFunction(std::function<void(unsigned)> sleeper) {
  sleeper_ = std::move(sleeper);
}

void ORV_ProcThread::sleepSeconds(unsigned seconds) {
  // A pass asked to pause does not sleep: whoever paused it is waiting for its end.
  if (leaveBusAsked()) return;
  if (sleeper_) {
    sleeper_(seconds);
    return;
  }
  std::unique_lock<std::mutex> lock(sleepMutex);
  pauseAsked_.wait_for(lock, std::chrono::seconds(seconds), [this] { return holds_.any(); });
}

int64_t ORV_ProcThread::monotonicNowMs() const {
  return monotonicClock_ ? monotonicClock_() : orv::monotonicMs();
}

void ORV_ProcThread::watchHeldPass(bool held) {
  const int64_t now = monotonicNowMs();
  if (!held) {
    if (heldLong_.exchange(false) && core_) {
      const std::string minutes = std::to_string((now - heldSinceMs_) / 60000);
      core_->write_logfile(kEventInfo, "REPRISE", minutes.c_str(), nullptr);
    }
    heldSinceMs_ = -1;
    return;
  }
  if (heldSinceMs_ < 0) heldSinceMs_ = now;
  if (heldLong_ || now - heldSinceMs_ <= kHeldLongMs) return;
  heldLong_ = true;
  const std::string holds = heldByNames();
  std::printf("[ORV_ProcThread] pass held for %lld min by %s\n",
              static_cast<long long>((now - heldSinceMs_) / 60000), holds.c_str());
  std::fflush(stdout);
  if (core_) {
    core_->write_logfile(kEventInfo, "PAUSE", holds.c_str(), nullptr);
    core_->UpdatedDataReady_signal();  // the main screen shows the pause
  }
}

void ORV_ProcThread::init_proc_noyau(struct_proc_noyau& n) {
  std::memset(&n, 0, sizeof n);
  passTime = orv::wallClockNow();
  localtime_r(&passTime, &passLocalTime);
}

void ORV_ProcThread::init_compteur_moyenne(struct_compteur_moyenne& m) {
  std::memset(&m, 0, sizeof m);
}

// ---------------------------------------------------------------------------------------
// Store access

orvDatas* ORV_ProcThread::datas() { return Singleton<orv_classPtr>::ptr()->datas; }
FLuidsNorvale* ORV_ProcThread::fluids() { return Singleton<orv_classPtr>::ptr()->fluids; }

int ORV_ProcThread::cfgInt(int id) {
  orvDatas* d = datas();
  return d ? d->getCFG_struct(id).intValue : 0;
}

float ORV_ProcThread::cfgFloat(int id) {
  orvDatas* d = datas();
  return d ? d->getCFG_struct(id).floatValue : 0.0f;
}

char ORV_ProcThread::cfgChar(int id) {
  orvDatas* d = datas();
  return d ? d->getCFG_struct(id).charValue : 0;
}

std::string ORV_ProcThread::cfgString(int id) {
  orvDatas* d = datas();
  return d ? d->getCFG_struct(id).stringValue : std::string();
}

void ORV_ProcThread::setCfgInt(int id, int value) {
  if (orvDatas* d = datas()) d->setCFG_struct(id, &value);
}

void ORV_ProcThread::setCfgFloat(int id, float value) {
  if (orvDatas* d = datas()) d->setCFG_struct(id, &value);
}

int ORV_ProcThread::mesInt(int index) {
  orvDatas* d = datas();
  if (!d) return 0;
  mes_value_t v = d->getMES_struct(index);
  switch (mesIndexType(index)) {
    case MES_CHAR: return static_cast<signed char>(v.charValue);
    case MES_FLOAT: return static_cast<int>(v.floatValue);
    default: return v.intValue;
  }
}

float ORV_ProcThread::mesFloat(int index) {
  orvDatas* d = datas();
  return d ? d->getMES_struct(index).floatValue : 0.0f;
}

void ORV_ProcThread::setMesInt(int index, int value) {
  orvDatas* d = datas();
  if (!d) return;
  if (mesIndexType(index) == MES_CHAR) {
    char c = static_cast<char>(value);
    d->setMES_struct(index, &c);
  } else {
    d->setMES_struct(index, &value);
  }
}

void ORV_ProcThread::setMesFloat(int index, float value) {
  // A result that overflowed (a quotient or a sum of huge readings) reaches no reader as
  // inf or nan: it is the invalid marker.
  value = finiteOr(value, procmes::kInvalid);
  if (orvDatas* d = datas()) d->setMES_struct(index, &value);
}

bool ORV_ProcThread::readingValid(int k) const {
  return modsDatas_.value[k] != 999.0f && modsDatas_.sensorFault[k] == 0;
}

bool ORV_ProcThread::isCO2Plant() {
  return isCO2Fluid(cfgString(prockey::CONFIG_FLUID));
}

uint8_t ORV_ProcThread::hpfStateOfPlant() {
  if (!modules_) return 0;
  const uint8_t state = modules_->isModulHpf_connected();
  return state == 0 && modules_->moduleAwaited(1) ? 2 : state;
}

void ORV_ProcThread::driveRelay(const char* pin, int value) {
  relayDriveValue = value;
  GPIO(pin, "OUTPUT", &relayDriveValue);
}

int ORV_ProcThread::readInput(const char* pin, int failed) {
  gpioReadValue = -1;
  if (GPIO(pin, "INPUT", &gpioReadValue) != 0) return failed;
  // The inputs are active low.
  if (gpioReadValue == 0) return 1;
  if (gpioReadValue == 1) return 0;
  return failed;
}

// ---------------------------------------------------------------------------------------
// Start-up and loop

int ORV_ProcThread::initORV_process() {
  init_proc_noyau(noyau_);
  init_compteur_moyenne(moyenne_);
  {
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    readStretch(true);
    sayOwedAlarms();
    cardAbsentAtStart();
    // The relays of an alarm of the stretch that stands, which the core's start switched
    // off, unless an acknowledgement released them.
    if (stretch_.relaysOn) {
      driveRelay("PORTE8", 1);
      driveRelay("PORTE10", 1);
    }
  }

  if (orvDatas* d = datas()) {
    d->get_ORVcumulsPuissanceDatas(cumulPuissance_);
    d->get_ORVmodsDatas(modsDatas_);
    d->get_ORVmesureValCalcul(valCalcul_);
    for (int n = 0; n < 3; ++n) d->get_ORVmesureFluidData(n, fluidDatas_[n]);
  }

  // No pass has computed the mass yet: until one does it is unknown, not an empty receiver.
  invalidateColumnReadings();

  plantRunning = static_cast<uint8_t>(readInput("PORTG8", 0));
  setMesInt(procmes::PlantRunning, plantRunning);
  std::printf("\n*** valeur LU sur IN19 = %d ***\n", plantRunning);
  setMesInt(procmes::InputPORTB9, readInput("PORTB9", 0));
  setMesInt(procmes::InputPORTB10, readInput("PORTB10", 0));
  readInput("PORTG10", 0);

  PrintSystemSpace("/home/usbkey1/");
  PrintSystemSpace("/home/ORV/");
  PrintSystemSpace("/ramdisk/");
  std::fflush(stdout);
  orv::runCommand("free");
  std::printf("\n");

  // The hours and nights closed are decided from the RAM disk as the start found it: the
  // day file copied back just below would say that the night it moved off has not run.
  readClosedMarks(true);

  // The day file continues on the RAM disk after a restart in the same day. A RAM copy that
  // survived the restart (no reboot) holds lines the hourly flash copy does not have yet.
  if (core_) {
    std::string name = core_->getMeasureMsrFileName();
    std::string flash = std::string("/home/ORV/") + name;
    std::string ram = std::string("/ramdisk/") + name;
    if (orvFileExist(ram.c_str())) {
      std::printf("ORV_process : le fichier mesure %s est deja dans la RAM\n", name.c_str());
    } else if (orvFileCopy(flash.c_str(), ram.c_str())) {
      std::printf("ORV_process : Copie de %s dans la RAM\n", name.c_str());
    } else {
      std::printf("ORV_process : le fichier mesure %s n'existe pas !!!\n", name.c_str());
    }
  }

  {
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    noyau_.flag_alarme = static_cast<uint8_t>(cfgInt(prockey::FLAG_ALARM) & 0xFF);
    int statLp = cfgInt(prockey::STATLP_CHECK);
    int stat3j = cfgInt(prockey::STAT3J_CHECK);
    std::printf("initORV_process avant test: flag_alarme =%d, config.stat3j_check = %d\n",
                noyau_.flag_alarme, stat3j);
    // A stored leak alarm keeps its relay across the nightly reboot.
    if (noyau_.flag_alarme >= 2 && noyau_.flag_alarme <= 6) {
      noyau_.alarm100_sent = true;
      if ((noyau_.flag_alarme > 3 && statLp == 1) || (stat3j == 1 && noyau_.flag_alarme == 2)) {
        std::printf("initORV_process dans test: flag_alarme =%d, config.stat3j_check = %d\n",
                    noyau_.flag_alarme, stat3j);
        driveRelay("PORTE10", 1);
        if (core_) core_->setAlarmType(100);
      }
    }
  }
  std::printf("[ORV_process] initORV_process OK\n");
  std::fflush(stdout);
  return 1;
}

int ORV_ProcThread::run() {
  std::printf("[ORV_ProcThread] Launch Auto-Update...\n");
  std::fflush(stdout);
  {
    std::lock_guard<std::mutex> lock(runningMutex);
    if (!stopping_) threadRunning = 1;
  }
  {
    std::lock_guard<std::mutex> lock(sleepMutex);
    passThread_ = std::this_thread::get_id();
  }
  if (modules_) modules_->setLeaveCheck([this] { return leaveBusAsked(); });
  while (get_ThreadRunning() != 0) {
    if (passTurns_.run([this] { return passTurn(); })) continue;
    // A pass that threw has ended all the same, for whoever waits for it; the next one
    // comes after a rest, so that a fault at every pass does not spin.
    markPassEnded();
    sleepSeconds(1);
  }
  return 0;
}

bool ORV_ProcThread::passTurn() {
  if (core_) core_->betweenPasses();
  // The holds are read and the pass marked under the same lock: once a pause is seen by
  // another thread, either a pass is marked running or none will start.
  bool pass;
  {
    std::lock_guard<std::mutex> lock(sleepMutex);
    pass = !holds_.any();
    inPass_ = pass;
  }
  watchHeldPass(!pass);
  if (pass) {
    update_Process();
    markPassEnded();
  } else {
    usleep(pauseSleepMs_ * 1000);
  }
  return pass;
}

void ORV_ProcThread::markPassEnded() {
  std::lock_guard<std::mutex> lock(sleepMutex);
  inPass_ = false;
  passEnded_.notify_all();
}

// ---------------------------------------------------------------------------------------
// One pass

void ORV_ProcThread::update_Process() {
  // The holds at the start of the pass: one asked during its bus round or its waits makes
  // it a held pass for the low-level delay.
  noyau_.lowLevelHoldsAtStart = holdsTaken();
  busRound();
  {
    // What the stretch's alarms still owe (a line or a file the flash refused), before this
    // pass raises or ends any of them.
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    sayOwedAlarms();
  }

  if (refrigerantStepDue()) {
    const bool computed = fluid_Calc() != 0;
    if (computed) {
      sleepSeconds(1);
    } else {
      std::printf("[ORV_ProcThread] --- Erreur Fluid Calcs Update\n");
      cycleValuesUnknown();
    }
    conversion_WeightToLevel();
    // The line and the hour's sample record this pass, its mass included.
    if (computed) recordStep();
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    gestion_Alarme_NivBas();
  } else if (!measurementCardConnected()) {
    invalidateColumnReadings();
    cycleValuesUnknown();
    // No card, no mass: the low-level alarm and its delay stay as they are.
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    gestion_Alarme_NivBas();
  }

  publishCopies();
  hpfExchange();

  {
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    gestion_Alarmes_Moduls();
    gestion_Alarmes_Capteurs();
    // A record the flash could not keep is tried again at each pass until it does, so that
    // a reboot, which empties the RAM disk, finds what stands.
    if (!stretch_.flashKept()) stretch_.write();
  }

  passTime = orv::wallClockNow();
  localtime_r(&passTime, &passLocalTime);
  noyau_.passTime = passTime;
  hourlySchedule();

  if (core_) core_->UpdatedDataReady_signal();
  std::fflush(stdout);
}

void ORV_ProcThread::busRound() {
  noyau_.lowLevelMassRenewed = 0;
  if (!modules_) return;
  int answered = 0;
  {
    // A pause asked while the bus is another's turn leaves this round without exchanges,
    // as one asked during the round leaves its remaining modules.
    const LinkTurn turn([this] { return leaveBusAsked(); });
    if (turn.owned()) {
      answered = modules_->sendTo_AllModuls();
      noyau_.lowLevelMassRenewed = modules_->cardValuesRenewed() ? 1 : 0;
    }
  }
  modules_->get_Moduls_StructDatas(modsDatas_);
  modules_->get_WithheldReadings(withheld_);
  markNonNumbersInvalid(modsDatas_);
  // The cumuls come with every round: after one that nobody answered they say what is
  // unknown (a lost module's powers), never what the last answered round measured.
  modules_->get_CumulPuiss_StructDatas(cumulPuissance_);
  if (answered == 0) {
    sleepSeconds(1);
    return;
  }
  decidePlantRunning();
  if (mesInt(procmes::PlantRunning) == 1)
    moyenne_.n_run_passes++;
  else if (plantRunningMeasured())
    moyenne_.n_stopped_passes++;
}

bool ORV_ProcThread::plantRunningMeasured() const {
  if (!modules_ || modsDatas_.stateEner[0] == 0) return true;
  return cumulPuissance_.puissTotalComp != procmes::kInvalid ||
         modules_->compressorMeasuredRunning();
}

void ORV_ProcThread::decidePlantRunning() {
  if (modsDatas_.stateEner[0] != 0) {
    // The measured compressor power decides when ENERGIE module 0 is known. A total left
    // unknown by a compressor not measured decides nothing (the flag keeps its value),
    // unless another compressor is measured running.
    if (cumulPuissance_.puissTotalComp == procmes::kInvalid) {
      if (!modules_->compressorMeasuredRunning()) return;
      plantRunning = 1;
    } else {
      plantRunning = cumulPuissance_.puissTotalComp > 0.0f ? 1 : 0;
    }
    setMesInt(procmes::PlantRunning, plantRunning);
    return;
  }
  // Three agreeing reads of the input; a failed first read agrees with nothing.
  int first = readInput("PORTG8", 2);
  int second = readInput("PORTG8", 0);
  int third = readInput("PORTG8", 0);
  if (first == second && second == third && (first == 0 || first == 1)) {
    plantRunning = static_cast<uint8_t>(first);
    setMesInt(procmes::PlantRunning, plantRunning);
  }
}

bool ORV_ProcThread::measurementCardConnected() const {
  return modules_ && (modsDatas_.stateMesV1 == 1 || modsDatas_.stateMesV2 == 1);
}

bool ORV_ProcThread::refrigerantStepDue() {
  return measurementCardConnected() && cfgInt(prockey::FLAG_PREM_DEMARRAGE) > 0;
}

void ORV_ProcThread::publishCopies() {
  orvDatas* d = datas();
  if (!d) return;
  d->set_ORVmodsDatas(&modsDatas_, &withheld_);
  d->set_ORVmesureValCalcul(&valCalcul_);
  d->set_ORVcumulsPuissanceDatas(&cumulPuissance_);
  for (int n = 0; n < 3; ++n) d->set_ORVmesureFluidData(n, &fluidDatas_[n]);
}

void ORV_ProcThread::hpfExchange() {
  // A paused pass leaves the HPF module to the page or job that paused it.
  if (!modules_ || leaveBusAsked()) return;
  uint8_t state = modules_->isModulHpf_connected();
  if (state != 1 && state != 2) return;
  ProcToHpfValues in;
  in.plantRunning = static_cast<uint8_t>(mesInt(procmes::PlantRunning));
  // While ENERGIE module 0 measures the compressors but cannot tell now whether they run
  // (their total unknown, none measured running), the module is told they run: it then
  // keeps the condensing pressure in hand, which a plant wrongly said stopped would lose.
  if (modsDatas_.stateEner[0] != 0 && cumulPuissance_.puissTotalComp == procmes::kInvalid &&
      !modules_->compressorMeasuredRunning())
    in.plantRunning = 1;
  for (int i = 0; i < 6; ++i) {
    // A negative power (a faulty reading) must not wrap to a huge unsigned value. A power
    // the ENERGIE modules did not measure goes as the bus's invalid marker, as the plant's
    // unknown temperatures and pressure do: never as a compressor at 0 kW, nor as the last
    // power measured.
    const float p = cumulPuissance_.puissComp[i];
    in.puissComp[i] = p == procmes::kInvalid ? kInvalidPower : truncatedU32(p);
  }
  in.tempExt = modsDatas_.value[modval::TempEXT];
  in.tsatHp = condensingStateComputed_ ? fluidDatas_[0].val[0] : procmes::kInvalid;
  in.hp = modsDatas_.value[modval::HP];
  const LinkTurn turn([this] { return leaveBusAsked(); });
  if (turn.owned()) modules_->sendTo_HpfModul(in);
}

// ---------------------------------------------------------------------------------------
// Hourly and nightly work

void ORV_ProcThread::hourlySchedule() {
  const time_t now = passTime;
  const time_t thisHour = now + kHourlyOffset - 60 * passLocalTime.tm_min - passLocalTime.tm_sec;
  // The first xx:59:30 after the pass: a pass closes one hour at most, so the hours that a
  // hold or a clock set forward skipped get no line of their own.
  const time_t nextHour = thisHour > now ? thisHour : thisHour + kHour;
  time_t& deadline = noyau_.hourlyDeadline;
  if (deadline == 0) {
    if (!closedMarksRead_) readClosedMarks(false);
    // After a start the hour after the last one closed, when it ended within the hour (a
    // restart across xx:59:30); the hour that a restart at xx:59:45 finds closed waits for
    // its successor.
    const time_t following = closedHour_ + kHour;
    deadline = closedHour_ > 0 && now - following <= kHour ? following : thisHour;
  }
  if (deadline - now > kHour) {
    // The clock set back: an hour already closed is not closed again, the records go into
    // the first hour not closed yet. Further back than a clock's slip, the hours closed
    // were a wrong clock's and are forgotten.
    if (closedHour_ - now > kClockBackBound) closedHour_ = closedNight_ = 0;
    deadline = std::max(thisHour, closedHour_ + kHour);
  }
  if (now >= deadline) {
    // Closed whatever the pass's lateness: the accumulator holds that hour's records.
    const time_t closes = deadline;
    // Measured before the work, so that a throw tells whether its line was added: at the
    // autumn's change the last line's stamp names both hours "03".
    const int64_t sizeBefore = meansfile::sizeBytes();
    deadline = nextHour;
    try {
      hourlyWork(closes);
    } catch (...) {
      // A throw before the hour's line leaves the hour due for the next pass; one after the
      // line reached moy.msr closes the hour as its line does, the marks file following
      // with the next hour's, as after a cut.
      if (closedHour_ != closes) {
        const std::vector<time_t> lineCloses = meansfile::lastLineDeadlines();
        if (meansfile::sizeBytes() > sizeBefore &&
            std::find(lineCloses.begin(), lineCloses.end(), closes) != lineCloses.end()) {
          meansLineKept();
          hourClosed(closes, true);
        } else {
          deadline = closes;
        }
      }
      throw;
    }
  } else if (nightDue(now)) {
    // A night whose hour was closed without the night's own work: a cut before its mark, or
    // its work thrown out before the mark (the next pass does it then).
    nightlyWork(nightDeadlineOf(closedHour_));
  }
}

bool ORV_ProcThread::nightDue(time_t now) const {
  if (closedHour_ <= 0) return false;
  const time_t night = nightDeadlineOf(closedHour_);
  return night <= now && night > closedNight_ && now - night <= kHour;
}

void ORV_ProcThread::hourlyWork(time_t closes) {
  // The hour this work closes is its deadline's (xx:59:30), not the pass's: a pass that
  // comes late (a long pass, a hold) past the hour still writes the hour's line under its
  // own hour and copies that hour's day file, rather than labelling them an hour on.
  struct tm closesTm;
  localtime_r(&closes, &closesTm);

  MsgBoxShown box(core_, 2);  // stopped also when the work throws
  if (core_) {
    core_->setMsgBOX_ProgressValue_signal(0);
    int totalMiB = 0;
    int freeMiB = 0;
    core_->getStorageInfoSize(totalMiB, freeMiB);
    if (freeMiB <= kStorageFullMiB) {
      core_->setMsgBOXtxt_signal(6);
      core_->setMsgBOX_ProgressValue_signal(10);
      core_->runStorageCleanup();
    }
    core_->setMsgBOXtxt_signal(1);
  }
  file_saving_management(closes);
  moveEndedDayFiles(dayMeasureFileName(closes));
  if (core_) {
    core_->setMsgBOX_ProgressValue_signal(20);
    core_->setMsgBOXtxt_signal(2);
    core_->setMsgBOX_ProgressValue_signal(30);
  }
  {
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    start_Analyse();
  }
  if (core_) {
    core_->setMsgBOX_ProgressValue_signal(90);
    core_->setMsgBOXtxt_signal(3);
  }
  // The means line is the hour's own mark (a restart reads it back), the marks file follows
  // it: a cut between them leaves the line, which still says the hour is closed.
  hourClosed(closes, WriteMoyenne(&closesTm) == 0);
  keepClosedMarks();
  if (core_) core_->setMsgBOX_ProgressValue_signal(100);
  box.stop();

  // The night of the hour's day once the pass is past it: at 23:59:30, or later when a
  // hold or a clock set forward took the pass across it.
  const time_t night = nightDeadlineOf(closes);
  if (night <= passTime && night > closedNight_) nightlyWork(night);
}

// A day before the hour's that the RAM disk still holds goes whole to flash and leaves the
// disk: the lines of a start after the night's reboot, up to midnight, are otherwise on the
// RAM disk alone until the next night.
void ORV_ProcThread::moveEndedDayFiles(const std::string& hourDay) {
  for (const std::string& source : getDirFilesList(std::string(kRamDisk) + "ORV_*_*_*.msr")) {
    const std::string name = get_FileNameFromPath(source);
    if (name < hourDay && orvFileCopyReplace(source.c_str(), (kDataDir + name).c_str()))
      orvFileDelete(source.c_str());
  }
}

void ORV_ProcThread::hourClosed(time_t closes, bool lineWritten) {
  // The energy counters go with the means line: when the line could not be written (a
  // full flash) they run on, so that the next line written carries their energy with the
  // records it sums for the same hours.
  if (modules_ && lineWritten) modules_->reset_CumulPuissance_Wh();
  closedHour_ = closes;
}

void ORV_ProcThread::nightlyWork(time_t night) {
  {
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    alarm100_hours = 0;
  }
  // Every day file of the RAM disk goes whole to flash before the reboot clears the disk:
  // the day that ended, any older one a clock change left, and the pass's own day (a line
  // of a late pass past midnight), which stays on the RAM disk and goes on there. A file
  // leaves the RAM disk only once flash holds it whole; a cut leaves the RAM file, which
  // the night's work copies again.
  const std::string ended = dayMeasureFileName(night);
  const std::string today = dayMeasureFileName(passTime);
  bool endedMoved = false;
  for (const std::string& source : getDirFilesList(std::string(kRamDisk) + "ORV_*_*_*.msr")) {
    const std::string name = get_FileNameFromPath(source);
    if (!orvFileCopyReplace(source.c_str(), (kDataDir + name).c_str())) continue;
    if (name == ended || name != today) orvFileDelete(source.c_str());
    if (name == ended) endedMoved = true;
  }
  if (!endedMoved) {
    std::printf("ORV_process::_24hour_flag: le fichier mesure %s%s n'existe pas !!!\n",
                kRamDisk, ended.c_str());
  }
  // The night's mark follows the files (copied again after a cut, whole each time) and
  // precedes what would run twice: the module reboot, the voltage log's rotation, the
  // reboot.
  // A throw before the mark is kept leaves the night due for the next pass.
  const time_t nightBefore = closedNight_;
  closedNight_ = night;
  try {
    keepClosedMarks();
  } catch (...) {
    closedNight_ = nightBefore;
    throw;
  }
  if (modules_ && modsDatas_.stateEner[0] == 1) {
    modules_->ener_rebootMODULS(true);
    modules_->ener_manageDailyPowerLog();
  }
  std::fflush(stdout);
  if (core_) core_->OnORV_RestartAction(2);
}

void ORV_ProcThread::readClosedMarks(bool atStart) {
  closedMarksRead_ = true;
  closedHour_ = closedNight_ = 0;
  // Each start and each mark write the RAM disk's copy: a start that finds none that reads
  // follows a reboot (which empties the disk) since the program last ran, or a RAM disk that
  // lost what the program last knew (emptied, garbage, a folder, gone), when the day file an
  // earlier start put back no longer tells the night either.
  bool ramCopyLost = atStart;
  for (const char* path : {kClosedMarksPath, kClosedMarksRamPath}) {
    std::string text;
    bool whole = false;
    if (!readBoundedText(path, 64, &text, &whole) || !whole || text.empty()) continue;
    time_t hour = 0;
    time_t night = 0;
    if (readClosedMarksText(text, &hour, &night)) {
      closedHour_ = std::max(closedHour_, hour);
      closedNight_ = std::max(closedNight_, night);
      if (path == kClosedMarksRamPath) ramCopyLost = false;
    } else {
      std::printf("[ORV_ProcThread] %s illisible\n", path);
    }
  }
  // The means line marks its hour itself: a cut after it and before the marks file. Its
  // stamp names two hours at the autumn's change: the one the marks name, else the later
  // one the clock has reached (a line is not written ahead of the clock), else the later.
  time_t lineHour = 0;
  for (time_t when : meansfile::lastLineDeadlines()) {
    if (when == closedHour_) {
      lineHour = when;
      break;
    }
    if (lineHour == 0 || when <= passTime || lineHour > passTime) lineHour = when;
  }
  closedHour_ = std::max(closedHour_, lineHour);
  // The night's copies take the ended day's file off the RAM disk before its mark, and a
  // reboot empties the disk: once the day's last hour is closed, a RAM disk without that
  // day's file says the night ran or a reboot came since, whatever the marks file kept.
  if (closedHour_ > closedNight_ && nightDeadlineOf(closedHour_) == closedHour_ &&
      !orvFileExist((kRamDisk + dayMeasureFileName(closedHour_)).c_str()))
    closedNight_ = closedHour_;
  // A reboot in the hour after 23:59:30 is the night's own, or came with the board's power:
  // either way the night's reboot has been, and its other work is not done a second time
  // on the word of a flash that may have kept nothing since 23:00 (a full flash). Its hour
  // is taken as closed with it, so that the start does not close 23:59:30 again.
  // A RAM copy lost is taken the same way, whatever the flash's marks say (a flash full
  // since before the night keeps older ones): a second reboot costs more than a night's work
  // left to the next night, which takes every day file the RAM disk still holds.
  const time_t lastNight = nightDeadlineOf(passTime - kHour);
  if (ramCopyLost && lastNight <= passTime && passTime - lastNight <= kHour) {
    closedHour_ = std::max(closedHour_, lastNight);
    closedNight_ = std::max(closedNight_, lastNight);
  }
  // What the start found goes to the RAM disk's copy at once: the day's next line (a pass
  // before midnight) puts its file back, and the flash's marks may be lost meanwhile.
  orvFileReplace(kClosedMarksRamPath, closedMarksText());
}

std::string ORV_ProcThread::closedMarksText() const {
  return std::to_string(static_cast<long long>(closedHour_)) + " " +
         std::to_string(static_cast<long long>(closedNight_)) + "\n";
}

void ORV_ProcThread::keepClosedMarks() {
  const std::string text = closedMarksText();
  const bool kept = orvFileReplace(kClosedMarksPath, text) == 1;
  if (!kept) std::printf("[ORV_ProcThread] %s non ecrit\n", kClosedMarksPath);
  orvFileReplace(kClosedMarksRamPath, text);
  // Journalled once until a write succeeds again: the means line and the RAM disk still
  // tell a start which hour and night closed.
  if (!kept && !closedMarksUnkept_ && core_)
    core_->write_logfile(kEventLogError, "closed_deadlines.txt", "non ecrit", "AUTO");
  closedMarksUnkept_ = !kept;
}

// ---------------------------------------------------------------------------------------
// Relearn reset

void ORV_ProcThread::ResetProcess() {
  std::printf(" == ResetProcess == \n");
  std::lock_guard<std::mutex> lock(alarmStateMutex);
  readStretch();  // orvcore-cli's relearn runs in a program that has not read it
  noyau_.alarm100_sent = false;
  noyau_.flag_alarme = 1;
  setCfgFloat(prockey::MOYENNE_REFERENCE, 0.0f);
  setMesFloat(procmes::ReferenceMass, 0.0f);
  setMesFloat(procmes::Slope3Days, 0.0f);
  setMesFloat(procmes::SlopeLongPeriod, 0.0f);
  setMesInt(procmes::SensorAlarmBits, 0);
  setCfgInt(prockey::FLAG_ALARM_CAPTEUR, 0);
  driveRelay("PORTE8", 0);
  driveRelay("PORTE10", 0);
  std::memset(noyau_.moduleLostLatch, 0, sizeof noyau_.moduleLostLatch);
  std::memset(noyau_.sensorFaultLatch, 0, sizeof noyau_.sensorFaultLatch);
  forgetMassUnknownAlarm();
  setCfgInt(prockey::FLAG_ALARM, 1);
  if (core_) core_->dispatchAlarm(7, true, "1", "1");
  std::fflush(stdout);
}
