// Replies of the HPF module, in turn to one client, through its check and handling. A reply
// is taken as it is or written from a description with its length and CRC computed
// (fuzz::busReplies). Judged from the frame's bytes: one whose length field or CRC is off,
// or from another address than the module's (5), is refused and changes nothing, and so is
// a sound one of a record's code whose payload is not the record's size; a sound one is
// taken otherwise, and the client then holds the record it carries and sends next the
// command that the reply code leads to.
#include "HpfModul.h"
#include "fuzz_frames.h"

namespace {

constexpr unsigned char kAddress = 5;
// Payload sizes of the module's records: identification ('e'), its data ('h'), its
// configuration ('i'); 'p', 'n' and 'o' carry one byte.
constexpr size_t kIdentSize = 6, kDataSize = 36, kConfigSize = 138;
static_assert(sizeof(hp_toORV_data_t) == kDataSize && sizeof(hp_global_config_t) == kConfigSize,
              "the client's records are the module's");

int recordSize(unsigned char code) {
  switch (code) {
    case 'e': return kIdentSize;
    case 'h': return kDataSize;
    case 'i': return kConfigSize;
    case 'p':
    case 'n':
    case 'o': return 1;
    default: return -1;
  }
}

// The data's floats: computed set point, variator outputs in mA and V.
const std::vector<size_t> kDataFloats = {24, 28, 32};
// The configuration's floats (regulation temperatures, constants, neutral zones, limits)
// and its bus speed (the second serial line's).
const std::vector<size_t> kConfigFloats = {49, 53, 57, 61, 65, 69, 73, 85, 89,
                                           93, 97, 103, 108, 112, 116, 120, 124};
const std::vector<size_t> kConfigSpeeds = {134};

struct Held {
  std::vector<unsigned char> data, config;
  float version;
  int relayCards;
  unsigned nByte, next;
};

Held heldBy(HpfModul& module) {
  hp_toORV_data_t data;
  hp_global_config_t config;
  module.cfg_getHPF_Data(&data);
  module.cfg_getHPF_Config(&config);
  return {fuzz::bytesOf(data), fuzz::bytesOf(config), module.getCFG_struct(131).floatValue,
          static_cast<unsigned char>(module.getCFG_struct(172).charValue), module.HPFnByte(),
          module.getHPFcmdToSend()};
}

unsigned nextAfter(unsigned char code, unsigned before) {
  switch (code) {
    case 'e':
    case 'h':
    case 'i':
    case 'p': return 'k';
    case 'o': return 'o';
    default: return before;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  HpfModul module(nullptr);
  const std::vector<unsigned char> invalid = fuzz::markers(kDataSize, kDataFloats, 999.0f);
  for (const fuzz::BusReply& reply : fuzz::busReplies(data, size, recordSize)) {
    const Held before = heldBy(module);
    const int taken =
        module.orvcomm_parseRX_Datas(reply.bytes.data(), static_cast<int>(reply.bytes.size()));
    const Held after = heldBy(module);
    fuzz::requireTakenAsFramed(reply, reply.address == kAddress, recordSize, taken);
    const std::vector<unsigned char>& p = reply.payload;
    const bool took = taken == 0;
    fuzz::require(took && reply.code == 'h'
                      ? fuzz::keptAsSent(after.data, p.data(), invalid, kDataFloats)
                      : after.data == before.data,
                  "the module data are the ones of the last data reply taken");
    // only a commissioned configuration of the module is taken over
    fuzz::require(took && reply.code == 'i' && p[0] == 1
                      ? fuzz::keptAsSent(after.config, p.data(), before.config, kConfigFloats,
                                         kConfigSpeeds)
                      : after.config == before.config,
                  "the configuration is the one of the last commissioned configuration taken");
    if (took && reply.code == 'e') {
      fuzz::require(after.relayCards == p[1], "the relay cards are the identification's");
      if (fuzz::plainModuleValue(fuzz::floatAt(p.data(), 2)))
        fuzz::require(after.version == fuzz::floatAt(p.data(), 2),
                      "the version is the one of the identification taken");
    } else {
      fuzz::require(after.relayCards == before.relayCards &&
                        std::memcmp(&after.version, &before.version, sizeof(float)) == 0,
                    "only an identification changes the version and the relay cards");
    }
    fuzz::require(after.nByte == (took && reply.code == 'n' ? p[0] : before.nByte),
                  "the exchange byte is the one of the last 'n' reply taken");
    fuzz::require(after.next == (took ? nextAfter(reply.code, before.next) : before.next),
                  "the next command is the one the reply code leads to");
  }
  (void)module.getNumVentilON();
  (void)module.getNumCompressorON();
  return 0;
}
