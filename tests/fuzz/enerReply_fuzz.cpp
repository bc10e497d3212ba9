// Replies of the ENERGIE modules, in turn to one client: each goes to the module its
// address byte names (6, 7, 8), any other to module 0, so that a foreign address is tried.
// A reply is taken as it is or written from a description with its length and CRC computed
// (fuzz::busReplies); one whose length field or CRC is off, or of a foreign address, is
// refused.
#include "EnerModul.h"
#include "fuzz_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  EnerModul modules(nullptr);
  for (const fuzz::BusReply& reply : fuzz::busReplies(data, size)) {
    const std::vector<unsigned char>& r = reply.bytes;
    const bool ours = !r.empty() && r[0] >= 6 && r[0] <= 8;
    const int n = ours ? r[0] - 6 : 0;
    const int taken = modules.orvcomm_parseRX_enerDatas(n, r.data(), static_cast<int>(r.size()));
    if (reply.described && (!reply.sound || !ours))
      fuzz::require(taken != 0, "a reply with a bad length, CRC or address is refused");
  }
  energyORV_data_t values;
  modules.cfg_getAllENER_FreshData(&values);
  return 0;
}
