// Replies of the V1 measurement card (fixed-width ASCII fields), in turn to one client, as
// the line hands them over: each reply is what one exchange read.
#include <algorithm>
#include <cstring>

#include "CComRS485.h"
#include "MesV1Modul.h"
#include "fuzz_input.h"

namespace {

// A line that answers each exchange with the next reply of the input, or nothing.
class ReplyLine : public CComRS485 {
public:
  explicit ReplyLine(std::vector<std::vector<unsigned char>> replies) : replies_(std::move(replies)) {
    gpioLineDriver_ = false;
  }
  int sendWaitForRespAuto(int, const char*, unsigned, char* reply, unsigned replySize,
                          unsigned short) override {
    if (next_ >= replies_.size()) return 0;
    const std::vector<unsigned char>& r = replies_[next_++];
    const size_t count = std::min<size_t>(r.size(), replySize - 1);
    if (count) std::memcpy(reply, r.data(), count);
    return static_cast<int>(count);
  }
  bool done() const { return next_ >= replies_.size(); }

protected:
  void driveLineDriver(int) override {}

private:
  std::vector<std::vector<unsigned char>> replies_;
  size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  ReplyLine line(fuzz::replies(data, size));
  MesV1Modul card(&line);
  while (!line.done()) card.CM1_sendTo();
  for (int i = 0; i < 5; ++i) {
    fuzz::require(std::strlen(card.replyField(i)) <= 5, "a field is at most 5 characters");
    (void)card.CMv1_getMesureValue(i);
  }
  return 0;
}
