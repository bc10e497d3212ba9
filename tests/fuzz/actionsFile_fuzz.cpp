// The remote actions file as the exchange thread reads it, with no core and no store: every
// line is read and judged, nothing is applied or run.
#include "ORV_UpdThread.h"
#include "fuzz_input.h"

namespace {
const char kActionsPath[] = "/home/ORV/download/actions.xml";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox().write(kActionsPath, fuzz::text(data, size));
  static ORV_UpdThread thread(nullptr);
  const int lines = thread.decodeActionFile(kActionsPath);
  fuzz::require(lines >= 0, "a line count");
  fuzz::require(!fuzz::sandbox().exists(kActionsPath), "the file is gone once read");
  return 0;
}
