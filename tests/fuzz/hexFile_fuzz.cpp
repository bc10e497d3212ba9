// A firmware file as the flasher loads it before anything reaches the module: read and
// checked, then served record by record and rebuilt into the flash image.
#include "CHexManager.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  box.write("/tmp/firmware.hex", fuzz::text(data, size));
  // One reader for the run, as the flasher keeps one: each load starts anew, and its 5 MB
  // flash image keeps its memory instead of being mapped afresh for every input.
  static CHexManager hex;
  if (!hex.LoadHexFile(box.path("/tmp/firmware.hex").c_str())) {
    fuzz::require(!hex.LoadError().empty(), "a refused file says why");
    return 0;
  }
  uint8_t record[CHexManager::kMaxRecordBytes];
  int served = 0;
  while (unsigned length = hex.NextHexRecordLength()) {
    fuzz::require(length <= CHexManager::kMaxRecordBytes, "a record fits the longest legal one");
    fuzz::require(hex.GetNextHexRecord(record, sizeof record) == static_cast<int>(length),
                  "the record served is as long as announced");
    ++served;
  }
  fuzz::require(served == hex.LineCount(), "every record is served once");
  unsigned start = 0, length = 0;
  unsigned short crc = 0;
  fuzz::require(hex.VerifyFlash(&start, &length, &crc), "a file taken has data in the flash");
  fuzz::require(start >= CHexManager::kFlashBase &&
                    start - CHexManager::kFlashBase + length <= CHexManager::kFlashSize + 4,
                "the range checked lies in the flash");
  return 0;
}
