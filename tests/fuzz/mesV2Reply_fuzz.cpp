// Replies of the V2 measurement card, in turn to one client, through its check and handling.
// A reply is taken as it is or written from a description with its length and CRC computed
// (fuzz::busReplies). Judged from the frame's bytes: one whose length field or CRC is off,
// or from another address than the card's (1), is refused and changes nothing, and so is a
// sound one of a record's code whose payload is not the record's size; a sound one is
// taken otherwise, and the client then holds the record it carries and asks for the
// command that the reply code leads to.
#include "MesV2Modul.h"
#include "fuzz_frames.h"

namespace {

// Reply codes of the card and the payload of each.
enum : unsigned char {
  kIdent = 11,       // configured flag, firmware version (f32)
  kValues = 13,      // seven f32: weight, HP, three temperatures, a sixth value, battery
  kConfig = 14,      // the card's configuration
  kLoader = 18,      // entered its firmware loader
  kAck = 25,
  kRefused = 26,
  kCalibState = 27,  // gauge state (i8), second state, a spare, three PT100 flags
};
constexpr size_t kValuesSize = 28, kConfigSize = 55, kCalibSize = 6, kIdentSize = 5;
static_assert(sizeof(cm_datas_t) == kValuesSize && sizeof(cm_config_t) == kConfigSize &&
                  sizeof(cm_calib_state_t) == kCalibSize,
              "the client's records are the card's");

int recordSize(unsigned char code) {
  switch (code) {
    case kIdent: return kIdentSize;
    case kValues: return kValuesSize;
    case kConfig: return kConfigSize;
    case kCalibState: return kCalibSize;
    case kAck:
    case kRefused:
    case kLoader: return 1;
    default: return -1;
  }
}

// The configuration's floats: gauge type, mV/V, tare, pressure range, six PT100
// resistances; its bus speed (the second serial line's).
const std::vector<size_t> kConfigFloats = fuzz::floatsFrom(3, 11);
const std::vector<size_t> kConfigSpeeds = {51};
const std::vector<size_t> kValueFloats = fuzz::floatsFrom(0, 7);

struct Held {
  std::vector<unsigned char> values, config, calib;
  float version;
  unsigned next;
};

Held heldBy(MesV2Modul& card) {
  cm_datas_t values;
  cm_config_t config;
  cm_calib_state_t calib;
  card.cfg_getCM_Data(&values);
  card.cfg_getCM_Config(&config);
  card.cfg_getCM_SensorsCalibState(&calib);
  return {fuzz::bytesOf(values), fuzz::bytesOf(config), fuzz::bytesOf(calib),
          card.getCFG_struct(114).floatValue, card.getCMcmdToSend()};
}

// The command a taken reply leads to, answering no command of the client's own.
unsigned nextAfter(const fuzz::BusReply& reply, unsigned before) {
  const std::vector<unsigned char>& p = reply.payload;
  switch (reply.code) {
    case kIdent:
    case kConfig: return kValues;
    case kLoader: return kLoader;
    case kCalibState:
      // everything idle: the configuration with the new calibration is read
      return p[0] == 0xff && p[1] == 0 && p[3] == 0 && p[4] == 0 && p[5] == 0
                 ? static_cast<unsigned>(kConfig)
                 : before;
    default: return before;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  MesV2Modul card(nullptr);
  const std::vector<unsigned char> valueMarkers = [] {
    std::vector<unsigned char> m = fuzz::markers(kValuesSize, kValueFloats, 999.0f);
    const float weight = -999.0f;
    std::memcpy(m.data(), &weight, sizeof weight);
    return m;
  }();
  for (const fuzz::BusReply& reply : fuzz::busReplies(data, size, recordSize)) {
    const Held before = heldBy(card);
    const int taken = card.CM_parseRX_Datas(reply.bytes.data(), static_cast<int>(reply.bytes.size()));
    const Held after = heldBy(card);
    fuzz::requireTakenAsFramed(reply, reply.address == 1, recordSize, taken);
    const std::vector<unsigned char>& p = reply.payload;
    const bool took = taken == 0;
    fuzz::require(took && reply.code == kValues
                      ? fuzz::keptAsSent(after.values, p.data(), valueMarkers, kValueFloats)
                      : after.values == before.values,
                  "the values are the ones of the last values reply taken");
    fuzz::require(took && reply.code == kConfig
                      ? fuzz::keptAsSent(after.config, p.data(), before.config, kConfigFloats,
                                         kConfigSpeeds)
                      : after.config == before.config,
                  "the configuration is the one of the last configuration reply taken");
    fuzz::require(took && reply.code == kCalibState
                      ? after.calib == p
                      : after.calib == before.calib,
                  "the calibration state is the one of the last state reply taken");
    if (took && reply.code == kIdent && fuzz::plainModuleValue(fuzz::floatAt(p.data(), 1)))
      fuzz::require(after.version == fuzz::floatAt(p.data(), 1),
                    "the version is the one of the identification taken");
    else if (!took || reply.code != kIdent)
      fuzz::require(std::memcmp(&after.version, &before.version, sizeof(float)) == 0,
                    "only an identification changes the version");
    fuzz::require(after.next == (took ? nextAfter(reply, before.next) : before.next),
                  "the next command is the one the reply code leads to");
  }
  return 0;
}
