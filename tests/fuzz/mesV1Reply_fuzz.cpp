// Replies of the V1 measurement card (fixed-width ASCII fields), in turn to one client, as
// the line hands them over: each reply is what one exchange read. A reply is taken as it is,
// or, when its length has bit 15 set, written from a description: a flags byte, then for each
// of the five fields three bytes of its value, then the six bytes between and after the
// fields. Flags bits 0 to 4 make field 0 to 4 negative, bit 5 heads the reply 0x01 0x03
// instead of 0x01 0x02, bit 6 drops its last byte.
//
// Judged from the bytes: a reply of 33 bytes headed 0x01 0x02 (and not the request read back)
// is taken: its five fields are the client's, the weight is the first field's value in
// grams, each temperature (value / 117 - 40 degC) and the pressure (a 4-20 mA loop over
// 0-30 bar) are stored when within their range. Any other reply changes no value.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CComRS485.h"
#include "MesV1Modul.h"
#include "fuzz_input.h"

namespace {

constexpr size_t kReplyLength = 33;
constexpr float kInvalid = 999.0f;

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
    read_.assign(r.begin(), r.begin() + count);
    return static_cast<int>(count);
  }
  bool done() const { return next_ >= replies_.size(); }
  // What the last exchange read: no more than the reply the client waits for.
  const std::vector<unsigned char>& lastRead() const { return read_; }

protected:
  void driveLineDriver(int) override {}

private:
  std::vector<std::vector<unsigned char>> replies_;
  std::vector<unsigned char> read_;
  size_t next_ = 0;
};

// The card's reply written from a description (see above).
std::vector<unsigned char> describedReply(const std::vector<unsigned char>& d) {
  auto at = [&](size_t i) -> unsigned { return i < d.size() ? d[i] : 0; };
  const unsigned flags = at(0);
  std::vector<unsigned char> reply = {0x01, static_cast<unsigned char>(flags & 0x20 ? 0x03 : 0x02)};
  for (size_t f = 0; f < 5; ++f) {
    const unsigned v = at(1 + 3 * f) | at(2 + 3 * f) << 8 | at(3 + 3 * f) << 16;
    char field[8];
    if (flags & (1u << f))
      std::snprintf(field, sizeof field, "-%04u", v % 10000);
    else
      std::snprintf(field, sizeof field, "%05u", v % 100000);
    reply.insert(reply.end(), field, field + 5);
    reply.push_back(static_cast<unsigned char>(at(16 + f)));
  }
  reply.push_back(static_cast<unsigned char>(at(21)));
  if (flags & 0x40) reply.pop_back();
  return reply;
}

std::vector<std::vector<unsigned char>> repliesOf(const uint8_t* data, size_t size) {
  std::vector<std::vector<unsigned char>> out;
  for (size_t at = 0; at < size;) {
    size_t length = data[at++];
    if (at < size) length |= static_cast<size_t>(data[at++]) << 8;
    const bool described = length & 0x8000;
    length &= 0x7fff;
    const size_t end = at + length < size ? at + length : size;
    std::vector<unsigned char> bytes(data + at, data + end);
    out.push_back(described ? describedReply(bytes) : bytes);
    at = end;
  }
  return out;
}

// A field's decimal value: blanks, a sign, the digits up to the first other character
// (0 for none); a field ends at a NUL.
long decimalOf(const char* field) {
  size_t i = 0;
  while (field[i] == ' ' || (field[i] >= '\t' && field[i] <= '\r')) ++i;
  const bool negative = field[i] == '-';
  if (field[i] == '-' || field[i] == '+') ++i;
  long v = 0;
  for (; field[i] >= '0' && field[i] <= '9'; ++i) v = v * 10 + (field[i] - '0');
  return negative ? -v : v;
}

bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::sandbox();
  ReplyLine line(repliesOf(data, size));
  MesV1Modul card(&line);
  const unsigned char request[5] = {0x01, 0x02, 0x39, 0x0D, 0x00};
  while (!line.done()) {
    float before[5], after[5];
    for (int i = 0; i < 5; ++i) before[i] = card.CMv1_getMesureValue(i);
    card.CM1_sendTo();
    for (int i = 0; i < 5; ++i) after[i] = card.CMv1_getMesureValue(i);
    const std::vector<unsigned char>& r = line.lastRead();
    const bool taken = r.size() == kReplyLength && r[0] == 0x01 && r[1] == 0x02 &&
                       std::memcmp(r.data(), request, sizeof request) != 0;
    for (int i = 0; i < 5; ++i)
      fuzz::require(std::strlen(card.replyField(i)) <= 5, "a field is at most 5 characters");
    if (!taken) {
      for (int i = 0; i < 5; ++i)
        fuzz::require(sameFloat(after[i], before[i]), "a reply not taken changes no value");
      continue;
    }
    char fields[5][6] = {};
    for (int f = 0; f < 5; ++f) {
      std::memcpy(fields[f], r.data() + 2 + 6 * f, 5);
      fuzz::require(std::strcmp(card.replyField(f), fields[f]) == 0,
                    "the fields are the reply's five");
    }
    fuzz::require(sameFloat(after[0], static_cast<float>(decimalOf(fields[0]))),
                  "the weight is the first field's grams");
    for (int k = 1; k <= 3; ++k) {
      const float t = static_cast<float>(decimalOf(fields[k]) / 117.0 - 40.0);
      if (t >= -45.0f && t <= 95.0f)
        fuzz::require(sameFloat(after[k], t) && card.CMv1sensorError(k) == 0,
                      "a temperature within -45 to 95 degC is stored");
      else
        fuzz::require(sameFloat(after[k], before[k]) || after[k] == kInvalid,
                      "a temperature out of range is not stored");
    }
    const long microamps = decimalOf(fields[4]);
    if (microamps >= 3700 && microamps <= 22000)
      fuzz::require(sameFloat(after[4], static_cast<float>((microamps - 4000) * 30.0 / 16000.0)) &&
                        card.CMv1sensorError(4) == 0,
                    "a loop current within 3.7 to 22 mA is stored as its pressure");
    else
      fuzz::require(sameFloat(after[4], before[4]) || after[4] == kInvalid,
                    "a loop current out of range is not stored");
  }
  return 0;
}
