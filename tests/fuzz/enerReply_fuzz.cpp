// Replies of the ENERGIE modules, in turn to one client: each goes to the module its
// address byte names (6, 7, 8), any other to module 0, so that a foreign address is tried.
#include "EnerModul.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  EnerModul modules(nullptr);
  for (const auto& reply : fuzz::replies(data, size)) {
    const int n = !reply.empty() && reply[0] >= 6 && reply[0] <= 8 ? reply[0] - 6 : 0;
    modules.orvcomm_parseRX_enerDatas(n, reply.data(), static_cast<int>(reply.size()));
  }
  energyORV_data_t values;
  modules.cfg_getAllENER_FreshData(&values);
  return 0;
}
