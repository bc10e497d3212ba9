// Replies of the HPF module, in turn to one client, through its check and handling. A reply
// is taken as it is or written from a description with its length and CRC computed
// (fuzz::busReplies); one whose length field or CRC is off is refused.
#include "HpfModul.h"
#include "fuzz_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  HpfModul module(nullptr);
  for (const fuzz::BusReply& reply : fuzz::busReplies(data, size)) {
    const int taken =
        module.orvcomm_parseRX_Datas(reply.bytes.data(), static_cast<int>(reply.bytes.size()));
    if (reply.described && !reply.sound)
      fuzz::require(taken != 0, "a reply with a bad length or CRC is refused");
  }
  (void)module.getNumVentilON();
  (void)module.getNumCompressorON();
  return 0;
}
