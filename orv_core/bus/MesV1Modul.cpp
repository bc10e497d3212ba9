/*
 * Client of a measurement card polled at 2400 baud: each pass sends one fixed request and reads
 * back five 5-character decimal fields (a weight, three temperatures and a loop current in
 * microamps), which it turns into values stored under the data lock. acquisition_carteV1 does the
 * exchange and counts silent polls; CM1_sendTo converts the fields, declares the card lost (state
 * 2) after more than kTolerated silent polls and connected again at its next good reply.
 * CMV1_initComm makes the card connected and then loads its configuration from the store. Range
 * checks latch a sensor error after a run of bad readings.
 */
#include "MesV1Modul.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "orvDatas.h"

namespace {

constexpr int kSpeed = 2400;  // the card's only speed
// The fields start at offsets 2, 8, 14, 20 and 26, five characters each.
constexpr int kReplyLength = 33;
// A reply from the card starts with the same two bytes 0x01 0x02.
const unsigned char kRequest[5] = {0x01, 0x02, 0x39, 0x0D, 0x00};
// Stored in place of a value once its fault latches.
constexpr float kInvalid = 999.0f;
// The weight the card sends when its gauge gives no reading.
constexpr float kWeightInvalid = -999.0f;

// The card sends temperatures as (T + 40) x 117.
float temperatureOf(long raw) { return static_cast<float>(raw / 117.0 - 40.0); }
// Example: a raw 5850 gives 5850 / 117 - 40 = 10 °C; -45..95 °C is raw -585..15795.
bool temperatureInRange(float t) { return t >= -45.0f && t <= 95.0f; }

// Decimal value of a 5-character field; a field without digits reads 0.
long fieldValue(const char* field) { return std::strtol(field, nullptr, 10); }

}  // namespace

MesV1Modul::MesV1Modul(CComRS485* link) : link_(link) {
  moduleTrace("[MesV1Modul] Started");
  initMesV1Modul();
}

MesV1Modul::~MesV1Modul() { closeMesV1Modul(); }

int MesV1Modul::initMesV1Modul() {
  // fields_ holds the text of the last reply, five NUL-terminated fields of up to 5 characters.
  std::memset(fields_, 0, sizeof fields_);
  cfg_initCMv1_Config(&config_);
  cfg_initCMv1_Data(&data_);
  cfg_initCMv1_ProcValue(&proc_);
  moduleTrace("[MesV1Modul] initMesV1Modul OK");
  return 1;
}

void MesV1Modul::closeMesV1Modul() { moduleTrace("[MesV1Modul] Closed"); }

void MesV1Modul::cfg_initCMv1_Config(cmV1_config_t* out) {
  if (out == nullptr) return;
  std::memset(out, 0, sizeof *out);
  out->speed = kSpeed;
  // The pressure scale defaults to 0..30 over the 4-20 mA loop.
  out->pressureFullScale = 30.0f;
  out->pressureMin = 0.0f;
}

void MesV1Modul::cfg_initCMv1_ProcValue(cmV1_proc_values_t* out) {
  if (out) std::memset(out, 0, sizeof *out);
}

void MesV1Modul::cfg_initCMv1_Data(cmV1_datas_t* out) {
  if (out) std::memset(out, 0, sizeof *out);
}

void MesV1Modul::cfg_getCMv1_Config(cmV1_config_t* out) {
  copyUnderLock(configLock_, out, &config_);
}

void MesV1Modul::cfg_setCMv1_Config(const cmV1_config_t* in) {
  copyUnderLock(configLock_, &config_, in);
}

void MesV1Modul::cfg_readCMv1_Config_fromFile() {
  orvDatas* store = moduleStore();
  cmV1_config_t cfg;
  cfg_getCMv1_Config(&cfg);
  // The read starts from the configuration held, so it stays unchanged when there is no store or
  // the read fails.
  if (store && store->readMESv1_Config_fromFile(&cfg)) cfg_setCMv1_Config(&cfg);
}

void MesV1Modul::cfg_writeCMv1_Config_toFile() {
  orvDatas* store = moduleStore();
  if (store == nullptr) return;
  // The store writes a copy of config_ taken under the configuration lock.
  writeCopyToStore(fileWrite_, configLock_, config_, [store](cmV1_config_t& copy) {
    store->writeMESv1_Config_toFile(&copy);
    return 1;
  });
}

void MesV1Modul::cfg_getCMv1_Data(cmV1_datas_t* out) { copyUnderLock(dataLock_, out, &data_); }

void MesV1Modul::cfg_setCMv1_Data(const cmV1_datas_t* in) { copyUnderLock(dataLock_, &data_, in); }

// ---- Exchange ----------------------------------------------------------------------------

int MesV1Modul::acquisition_carteV1(int speed, char* weight, char* outlet, char* outside,
                                    char* inlet, char* current) {
  unsigned char reply[kReplyLength + 1] = {0};
  int count = link_ ? link_->sendWaitForRespAuto(speed, reinterpret_cast<const char*>(kRequest),
                                                 sizeof kRequest, reinterpret_cast<char*>(reply),
                                                 sizeof reply, 3)
                    : -1;
  if (exchangePolled(link_, count)) shown_.requestLeft();
  int result;
  // With -1 the silent-poll count is left as it is: a reply of the wrong length or the echoed
  // request neither counts as silence nor resets it.
  int silence = -1;  // 1: no reply, 0: the card's reply, -1: something else came
  if (count <= 0) {
    silence = 1;
    result = -4;
  } else if (count != kReplyLength) {
    result = -3;
  } else if (std::memcmp(reply, kRequest, sizeof kRequest) == 0) {
    // The request read back from the line. All five bytes must match: a weight field
    // that starts with '9' (0x39) is a reading.
    result = -2;
  } else {
    // A 33-byte reply with another header still fills the fields and resets the silent-poll count,
    // but returns -1, so CM1_sendTo does not use it.
    result = reply[0] == 0x01 && reply[1] == 0x02 ? 1 : -1;
    char* out[5] = {weight, outlet, outside, inlet, current};
    for (int i = 0; i < 5; ++i) {
      if (out[i] == nullptr) continue;
      // Field i is copied from reply[2 + 6i]: the weight from bytes 2..6, the current from 26..30.
      std::memcpy(out[i], reply + 2 + 6 * i, 5);
      out[i][5] = '\0';
    }
    silence = 0;
  }
  if (silence >= 0 && lock_CMv1datas()) {
    proc_.noReplyCount = silence == 1 ? proc_.noReplyCount + 1 : 0;
    unlock_CMv1datas();
  }
  usleep(250);
  return result;
}

// Caller holds the data lock. A counter of -1 marks a latched fault: it stops counting and only an
// in-range reading clears it, restoring the value and the error flag.
void MesV1Modul::checkValue(int i, bool inRange, float value) {
  int32_t& counter = proc_.rangeCounter[i];
  if (inRange) {
    data_.value[i] = value;
    // Any in-range reading clears the count, so that only a run of 65 out-of-range
    // readings latches the fault, not glitches gathered over days.
    counter = 0;
    proc_.sensorError[i] = 0;
  } else if (counter != -1) {
    ++counter;
  }
  if (counter > kTolerated) {
    data_.value[i] = kInvalid;
    counter = -1;
    proc_.sensorError[i] = 1;
  }
}

void MesV1Modul::countWeightReading(bool valid) {
  // The weight has its own tolerance, kInvalidReadingsTolerated, separate from the other values.
  countSensorReading(valid, kInvalidReadingsTolerated, &proc_.rangeCounter[CMV1_WEIGHT],
                     &proc_.sensorError[CMV1_WEIGHT]);
}

int MesV1Modul::CM1_sendTo() {
  // The scoped Poll marks this pass as one of the card's polls for the live pages.
  const PollFreshness::Poll poll(shown_);
  int result =
      acquisition_carteV1(kSpeed, fields_[0], fields_[1], fields_[2], fields_[3], fields_[4]);
  if (result != 1) {
    if (lock_CMv1datas()) {
      // More than kTolerated consecutive silent polls mark the card lost; forget() stops the pages
      // taking its values as current.
      if (proc_.noReplyCount > static_cast<uint32_t>(kTolerated)) {
        proc_.connectState = 2;
        shown_.forget();
      }
      // The weight this cycle asked for did not come: no reading, as the card's marker.
      countWeightReading(false);
      unlock_CMv1datas();
    }
    return result;
  }
  cmV1_config_t cfg;
  cfg_getCMv1_Config(&cfg);
  float temps[3];
  for (int k = 0; k < 3; ++k) temps[k] = temperatureOf(fieldValue(fields_[1 + k]));
  long microamps = fieldValue(fields_[4]);
  // Readings from 3700 to 22000 µA are accepted, a little outside the 4-20 mA span.
  bool currentInRange = microamps >= 3700 && microamps <= 22000;
  // A 4-20 mA loop over the configured range.
  double bar = (microamps - 4000) * (static_cast<double>(cfg.pressureFullScale) - cfg.pressureMin) /
                   16000.0 +
               cfg.pressureMin;
  // On a lock timeout the reply is dropped but the pass still returns 1.
  if (!lock_CMv1datas()) return result;
  // Only a lost card is made connected here; state 0 changes only in CMV1_initComm or
  // setDATA_struct.
  if (proc_.connectState == 2) {
    proc_.connectState = 1;
    proc_.noReplyCount = 0;
  }
  const float weight = static_cast<float>(fieldValue(fields_[0]));
  // The weight is stored even when it is the -999 marker; only its counter tracks validity.
  data_.value[CMV1_WEIGHT] = weight;
  countWeightReading(weight != kWeightInvalid);
  for (int k = 0; k < 3; ++k) checkValue(CMV1_OUTLET + k, temperatureInRange(temps[k]), temps[k]);
  checkValue(CMV1_PRESSURE, currentInRange, static_cast<float>(bar));
  shown_.renewed(static_cast<uint32_t>(moduleClockNow()));
  unlock_CMv1datas();
  return result;
}

int MesV1Modul::CMV1_initComm() {
  char scratch[5][6];
  // Up to three polls 10 ms apart; the first good reply connects the card and reloads its
  // configuration.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (acquisition_carteV1(kSpeed, scratch[0], scratch[1], scratch[2], scratch[3], scratch[4]) ==
        1) {
      if (lock_CMv1datas()) {
        proc_.connectState = 1;
        unlock_CMv1datas();
      }
      cfg_readCMv1_Config_fromFile();
      return 1;
    }
    usleep(10000);
  }
  return 0;
}

// ---- Values ------------------------------------------------------------------------------

float MesV1Modul::CMv1_getMesureValue(int i) {
  // 0 also comes back for a bad index or a lock timeout, which a caller cannot tell from a reading
  // of 0.
  if (i < 0 || i > 4 || !lock_CMv1datas()) return 0.0f;
  float value = data_.value[i];
  unlock_CMv1datas();
  return value;
}

uint8_t MesV1Modul::isCMv1connected() {
  if (!lock_CMv1datas()) return 0;
  const uint8_t state = proc_.connectState;
  unlock_CMv1datas();
  return state;
}

int MesV1Modul::CMv1commCounter() {
  if (!lock_CMv1datas()) return 0;
  const int count = static_cast<int>(proc_.noReplyCount);
  unlock_CMv1datas();
  return count;
}

void MesV1Modul::setCMv1commCounter(int count) {
  if (!lock_CMv1datas()) return;
  proc_.noReplyCount = static_cast<uint32_t>(count);
  unlock_CMv1datas();
}

void MesV1Modul::CMv1_startPressureCalib(bool on) {
  if (!lock_CMv1datas()) return;
  proc_.pressureCalibMode = on ? 1 : 0;
  proc_.pressureCalibCounter = 0;
  proc_.pressureCalibByte = 0;
  unlock_CMv1datas();
}

uint8_t MesV1Modul::CMv1sensorError(int i) {
  if (i < 0 || i >= 5 || !lock_CMv1datas()) return 0;
  const uint8_t flag = proc_.sensorError[i];
  unlock_CMv1datas();
  return flag;
}

cfg_value_t MesV1Modul::getDATA_struct(int i) {
  cfg_value_t r;
  // Index 0 is the connect state, 1..5 the values, 6..10 the sensor error flags; a default value
  // comes back out of range or on a lock timeout.
  if (i < 0 || i > 10 || !lock_CMv1datas()) return r;
  if (i == 0)
    r.charValue = static_cast<char>(proc_.connectState);
  else if (i <= 5)
    r.floatValue = data_.value[i - 1];
  else
    r.charValue = static_cast<char>(proc_.sensorError[i - 6]);
  unlock_CMv1datas();
  return r;
}

int MesV1Modul::setDATA_struct(int i, const void* value) {
  // Returns 1 in every case, a rejected index, null value or lock timeout included.
  if (value == nullptr || i < 0 || i > 10 || !lock_CMv1datas()) return 1;
  if (i == 0) {
    proc_.connectState = *static_cast<const uint8_t*>(value);
  } else if (i <= 5) {
    float v;
    std::memcpy(&v, value, sizeof v);
    if (data_.value[i - 1] != v) data_.value[i - 1] = v;
  } else {
    proc_.sensorError[i - 6] = *static_cast<const uint8_t*>(value);
  }
  unlock_CMv1datas();
  return 1;
}
