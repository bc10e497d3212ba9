// Replies of the HPF module, in turn to one client, through its check and handling.
#include "HpfModul.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  HpfModul module(nullptr);
  for (const auto& reply : fuzz::replies(data, size))
    module.orvcomm_parseRX_Datas(reply.data(), static_cast<int>(reply.size()));
  (void)module.getNumVentilON();
  (void)module.getNumCompressorON();
  return 0;
}
