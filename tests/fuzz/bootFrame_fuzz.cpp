// Bytes from a bootloader as the flasher's reads hand them over. Each frame taken is a body
// whose last two bytes are the CRC of the rest, within the receiver's bound (its buffer
// less 4): a longer body is never taken.
//
// An input whose first byte is below 0x80 gives the length of every read (0 as 1), the rest
// is the line as it is. From 0x80 on the low 7 bits give that length and the rest describes
// frames, which the target writes with their CRC and escapes: each a kind byte, a count and
// that many bytes (command and payload). Kind bit 0 puts the CRC one off, bit 1 writes the
// bytes as they are, no frame. Read a byte at a time, when every frame fits the receiver,
// the frames taken are exactly the ones written with a good CRC.
#include <algorithm>

#include "bootFrame.h"
#include "fuzz_frames.h"

namespace {

uint16_t xmodem(const std::vector<uint8_t>& bytes) { return fuzz::xmodem(bytes.data(), bytes.size()); }

struct Line {
  std::vector<uint8_t> bytes;
  std::vector<std::vector<uint8_t>> goodBodies;  // command, payload and CRC of each
  bool exact = true;                             // nothing but frames on the line
  size_t longestBody = 0;                        // of every frame written, CRC included
};

Line described(const uint8_t* data, size_t size) {
  Line line;
  for (size_t at = 0; at < size;) {
    const unsigned kind = data[at++];
    const size_t count = at < size ? data[at++] : 0;
    std::vector<uint8_t> body(data + at, data + (size - at < count ? size : at + count));
    at += body.size();
    if (kind & 2) {
      line.bytes.insert(line.bytes.end(), body.begin(), body.end());
      line.exact = false;
      continue;
    }
    const uint16_t crc = static_cast<uint16_t>(xmodem(body) ^ (kind & 1));
    body.push_back(static_cast<uint8_t>(crc));
    body.push_back(static_cast<uint8_t>(crc >> 8));
    line.longestBody = std::max(line.longestBody, body.size());
    line.bytes.push_back(bootframe::kStart);
    for (uint8_t b : body) {
      if (b == bootframe::kStart || b == bootframe::kEnd || b == bootframe::kEscape)
        line.bytes.push_back(bootframe::kEscape);
      line.bytes.push_back(b);
    }
    line.bytes.push_back(bootframe::kEnd);
    if (!(kind & 1)) line.goodBodies.push_back(body);
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool isDescribed = data[0] >= 0x80;
  const size_t chunk = (data[0] & 0x7f) ? (data[0] & 0x7f) : 1;
  const Line line = isDescribed ? described(data + 1, size - 1)
                                : Line{std::vector<uint8_t>(data + 1, data + size), {}, false};
  bootframe::Receiver small(16);
  bootframe::Receiver rx;
  for (bootframe::Receiver* receiver : {&small, &rx}) {
    const size_t bodySize = receiver == &small ? 16 : bootframe::Receiver::kBodySize;
    // A body too long for the receiver is thrown away while it comes, and what follows of
    // it is read as a frame of its own: the frames written are the frames read only when
    // each one fits.
    const bool exact = line.exact && chunk == 1 && line.longestBody <= bodySize - 4;
    std::vector<std::vector<uint8_t>> expected;
    for (const std::vector<uint8_t>& body : line.goodBodies)
      if (body.size() >= 3 && body.size() <= bodySize - 4) expected.push_back(body);
    size_t taken = 0;
    for (size_t at = 0; at < line.bytes.size(); at += chunk) {
      const size_t count = line.bytes.size() - at < chunk ? line.bytes.size() - at : chunk;
      if (!receiver->feed(line.bytes.data() + at, count)) continue;
      const size_t length = receiver->bodyLength();
      fuzz::require(length >= 3, "a frame has a command and its CRC");
      fuzz::require(length <= bodySize - 4, "a frame taken fits the receiver's bound");
      const uint8_t* body = receiver->body();
      const uint16_t crc = static_cast<uint16_t>(body[length - 2] | body[length - 1] << 8);
      fuzz::require(xmodem(std::vector<uint8_t>(body, body + length - 2)) == crc,
                    "a frame taken has its CRC");
      fuzz::require(receiver->payloadLength() == length - 3, "the payload lies between them");
      if (exact)
        fuzz::require(taken < expected.size() && expected[taken].size() == length &&
                          std::equal(body, body + length, expected[taken].begin()),
                      "a frame taken is the next one written");
      ++taken;
      // What the frame says goes out again the same.
      const std::vector<uint8_t> again =
          bootframe::encode(std::vector<uint8_t>(body, body + length - 2));
      bootframe::Receiver echo;
      fuzz::require(echo.feed(again.data(), again.size()) && echo.bodyLength() == length,
                    "a frame encoded is taken back whole");
      receiver->release();
    }
    fuzz::require(!exact || taken == expected.size(),
                  "every frame written with a good CRC is taken");
  }
  return 0;
}
