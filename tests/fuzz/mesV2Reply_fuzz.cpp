// Replies of the V2 measurement card, in turn to one client, through its check and handling.
#include "MesV2Modul.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  MesV2Modul card(nullptr);
  for (const auto& reply : fuzz::replies(data, size))
    card.CM_parseRX_Datas(reply.data(), static_cast<int>(reply.size()));
  cm_datas_t values;
  card.cfg_getCM_Data(&values);
  return 0;
}
