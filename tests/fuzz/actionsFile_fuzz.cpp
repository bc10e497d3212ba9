// The remote actions file as the exchange thread reads it, with no core and no store: every
// line is read and judged, nothing is applied or run. The same bytes are then read as the
// file kept on the flash (its progress line, then the server's lines).
#include "ORV_UpdThread.h"
#include "fuzz_input.h"

namespace {
const char kActionsPath[] = "/home/ORV/download/actions.xml";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a core the commands wait in the kept file: each input starts with none kept,
  // or every input after the first would wait for it.
  fuzz::sandbox().remove(ORV_UpdThread::kKeptActionsPath);
  fuzz::sandbox().write(kActionsPath, fuzz::text(data, size));
  static ORV_UpdThread thread(nullptr);
  const int lines = thread.decodeActionFile(kActionsPath);
  fuzz::require(lines >= 0, "a line count");
  fuzz::require(!fuzz::sandbox().exists(kActionsPath), "the file is gone once read");

  fuzz::sandbox().write(ORV_UpdThread::kKeptActionsPath, fuzz::text(data, size));
  if (!ORV_UpdThread::actionsKept())
    fuzz::require(!fuzz::sandbox().exists(ORV_UpdThread::kKeptActionsPath),
                  "a kept file that does not read is removed");
  return 0;
}
