// Bytes from a bootloader as the flasher's reads hand them over: the input's first byte
// gives the length of every read, the rest is the line. Each frame taken is a body whose
// last two bytes are the CRC of the rest, within the receiver's buffer.
#include "bootFrame.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t chunk = data[0] ? data[0] : 1;
  bootframe::Receiver small(16);
  bootframe::Receiver rx;
  for (bootframe::Receiver* receiver : {&small, &rx}) {
    for (size_t at = 1; at < size; at += chunk) {
      const size_t count = size - at < chunk ? size - at : chunk;
      if (!receiver->feed(data + at, count)) continue;
      const size_t length = receiver->bodyLength();
      fuzz::require(length >= 3, "a frame has a command and its CRC");
      const uint8_t* body = receiver->body();
      const uint16_t crc = static_cast<uint16_t>(body[length - 2] | body[length - 1] << 8);
      fuzz::require(bootframe::crc16(body, length - 2) == crc, "a frame taken has its CRC");
      fuzz::require(receiver->payloadLength() == length - 3, "the payload lies between them");
      // What the frame says goes out again the same.
      const std::vector<uint8_t> again =
          bootframe::encode(std::vector<uint8_t>(body, body + length - 2));
      bootframe::Receiver echo;
      fuzz::require(echo.feed(again.data(), again.size()) && echo.bodyLength() == length,
                    "a frame encoded is taken back whole");
      receiver->release();
    }
  }
  return 0;
}
