// Replies of the V2 measurement card, in turn to one client, through its check and handling.
// A reply is taken as it is or written from a description with its length and CRC computed
// (fuzz::busReplies); one whose length field or CRC is off, or from another address than
// the card's (1), is refused.
#include "MesV2Modul.h"
#include "fuzz_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  MesV2Modul card(nullptr);
  for (const fuzz::BusReply& reply : fuzz::busReplies(data, size)) {
    const int taken = card.CM_parseRX_Datas(reply.bytes.data(), static_cast<int>(reply.bytes.size()));
    if (reply.described && (!reply.sound || reply.bytes[0] != 1))
      fuzz::require(taken != 0, "a reply with a bad length, CRC or address is refused");
  }
  cm_datas_t values;
  card.cfg_getCM_Data(&values);
  return 0;
}
