// Replies of the ENERGIE modules, in turn to one client: each goes to the module its
// address byte names (6, 7, 8), any other to module 0, so that a foreign address is tried.
// A reply is taken as it is or written from a description with its length and CRC computed
// (fuzz::busReplies). Judged from the frame's bytes: one whose length field or CRC is off,
// or of a foreign address, is refused and changes nothing, and so is a sound one of a
// record's code whose payload is not the record's size; a sound one is taken otherwise,
// and then that module, and no other, holds the record it carries and is sent next the
// command that the reply code leads to.
#include "EnerModul.h"
#include "fuzz_frames.h"

namespace {

// Payload sizes of a module's records: identification ('3'), measurements ('6'),
// configuration ('7'); 'C', 'D' and '=' carry one byte.
constexpr size_t kIdentSize = 5, kDataSize = 128, kConfigSize = 70;
static_assert(sizeof(ener_toORV_data_t) == kDataSize && sizeof(ener_global_config_t) == kConfigSize,
              "the client's records are the module's");

int recordSize(unsigned char code) {
  switch (code) {
    case '3': return kIdentSize;
    case '6': return kDataSize;
    case '7': return kConfigSize;
    case 'C':
    case 'D':
    case '=': return 1;
    default: return -1;
  }
}

// The measurements: 32 floats (pressure, PT100, then per block P, E, S, Q and the
// phases' voltages and currents).
const std::vector<size_t> kDataFloats = fuzz::floatsFrom(0, 32);
// The configuration's floats (pressure sensor, PT100 and calibrations, correction, offset)
// and its bus speed (the second serial line's).
const std::vector<size_t> kConfigFloats = {21, 25, 30, 34, 38, 42, 46, 50, 62, 66};
const std::vector<size_t> kConfigSpeeds = {58};

struct Held {
  std::vector<unsigned char> data, config;
  float version;
  unsigned next;
};

Held heldBy(EnerModul& modules, int n) {
  energyORV_data_t all;
  ener_global_config_t config;
  modules.cfg_getAllENER_Data(&all);
  modules.cfg_getENER_ModCfg(n, &config);
  return {fuzz::bytesOf(all.module[n]), fuzz::bytesOf(config),
          modules.getCFG_struct(n, 173).floatValue,
          static_cast<unsigned>(modules.getENERcmdToSend(n))};
}

bool same(const Held& a, const Held& b) {
  return a.data == b.data && a.config == b.config && a.next == b.next &&
         std::memcmp(&a.version, &b.version, sizeof(float)) == 0;
}

unsigned nextAfter(unsigned char code, unsigned before) {
  switch (code) {
    case '3':
    case '7':
    case 'D': return '6';
    case '=': return '=';
    case 'C': return before == 'A' ? '7' : '6';
    default: return before;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  EnerModul modules(nullptr);
  const std::vector<unsigned char> invalid = fuzz::markers(kDataSize, kDataFloats, 999.0f);
  for (const fuzz::BusReply& reply : fuzz::busReplies(data, size, recordSize)) {
    const std::vector<unsigned char>& r = reply.bytes;
    const bool ours = !r.empty() && r[0] >= 6 && r[0] <= 8;
    const int n = ours ? r[0] - 6 : 0;
    Held before[3], after[3];
    for (int m = 0; m < 3; ++m) before[m] = heldBy(modules, m);
    const int taken = modules.orvcomm_parseRX_enerDatas(n, r.data(), static_cast<int>(r.size()));
    for (int m = 0; m < 3; ++m) after[m] = heldBy(modules, m);
    fuzz::requireTakenAsFramed(reply, ours, recordSize, taken);
    for (int m = 0; m < 3; ++m)
      if (m != n || taken != 0)
        fuzz::require(same(after[m], before[m]), "a reply changes only the module it is from");
    if (taken != 0) continue;
    const std::vector<unsigned char>& p = reply.payload;
    const Held &was = before[n], &is = after[n];
    fuzz::require(reply.code == '6' ? fuzz::keptAsSent(is.data, p.data(), invalid, kDataFloats)
                                    : is.data == was.data,
                  "the measurements are the ones of the last measurement reply taken");
    // only a configuration that names the module's own address is taken over
    fuzz::require(reply.code == '7' && p[0] == reply.address
                      ? fuzz::keptAsSent(is.config, p.data(), was.config, kConfigFloats,
                                         kConfigSpeeds)
                      : is.config == was.config,
                  "the configuration is the one of the last configuration of its address");
    if (reply.code == '3' && fuzz::plainModuleValue(fuzz::floatAt(p.data(), 1)))
      fuzz::require(is.version == fuzz::floatAt(p.data(), 1),
                    "the version is the one of the identification taken");
    else if (reply.code != '3')
      fuzz::require(std::memcmp(&is.version, &was.version, sizeof(float)) == 0,
                    "only an identification changes the version");
    fuzz::require(is.next == nextAfter(reply.code, was.next),
                  "the next command is the one the reply code leads to");
  }
  energyORV_data_t values;
  modules.cfg_getAllENER_FreshData(&values);
  return 0;
}
