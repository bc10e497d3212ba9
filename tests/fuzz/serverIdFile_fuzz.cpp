// The server ID file as the exchange thread takes it from the server.
#include "ORV_fileManip.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox().write(ORV_fileManip::kServerIdFilePath, fuzz::text(data, size));
  ORV_fileManip::ServerId id;
  const std::string refusal = ORV_fileManip::readServerIdFile(ORV_fileManip::kServerIdFilePath, &id);
  if (refusal.empty())
    fuzz::require(id.id >= 1 && id.hour >= 0 && id.hour <= 23 && id.minute >= 0 && id.minute <= 59,
                  "a file taken gives an ID above 0, an hour and a minute");
  int a = -1, b = -1, c = -1;
  fuzz::require(ORV_fileManip::Extract_SvrIDFile(a, b, c) == (refusal.empty() ? 1 : 0),
                "both readers of the file agree");
  return 0;
}
