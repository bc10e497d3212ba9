// The host-key pins file and its copy, as every connection reads them: the input is the
// file, then (after a NUL byte) its copy; without a NUL there is no copy.
#include <set>

#include "ORV_fileManip.h"
#include "ServerHostKeys.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const std::string file = ServerHostKeys::kPath;
  const std::string copy = file + ".copy";
  const std::vector<std::string> parts = fuzz::parts(data, size, 2);
  box.write(file, parts[0]);
  box.remove(copy);
  if (fuzz::text(data, size).find('\0') != std::string::npos) box.write(copy, parts[1]);
  box.remove(ORV_fileManip::kJournalPath);  // the damage lines of one input only

  ServerHostKeys keys;
  std::set<std::string> addresses;
  for (const ServerHostKey& pin : keys.pins()) {
    ServerHostKey again;
    fuzz::require(ServerHostKeys::parseLine(pin.address + " " + pin.text(), &again) &&
                      again.sameKey(pin),
                  "every key in force is a line of the file's one form");
    fuzz::require(addresses.insert(pin.address).second, "one key per address");
  }
  // What the read wrote back reads the same, and the file believed whole stays so.
  const ServerHostKeys::FileState state = keys.fileState();
  ServerHostKeys again;
  fuzz::require(again.fileState() == state, "the state read again is the same");
  fuzz::require(again.pins().size() == addresses.size(), "the keys read again are the same");
  return 0;
}
