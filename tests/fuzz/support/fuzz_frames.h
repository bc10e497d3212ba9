// Frames the binary targets write from their input, with the CRC and length a frame needs
// computed here rather than by the code under test, so that a mutation stays a frame.
#pragma once

#include <cstdint>
#include <vector>

#include "fuzz_input.h"

namespace fuzz {

// CRC-16/XMODEM (the module bus and the bootloader link), bit by bit.
inline uint16_t xmodem(const uint8_t* bytes, size_t size) {
  uint16_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    crc = static_cast<uint16_t>(crc ^ (bytes[i] << 8));
    for (int bit = 0; bit < 8; ++bit)
      crc = static_cast<uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  return crc;
}

// A module's reply as the target hands it over, and whether its length field and CRC were
// written sound (false for one taken as it is).
struct BusReply {
  std::vector<unsigned char> bytes;
  bool described = false;
  bool sound = false;
};

// The replies of fuzz::replies, where one whose length has bit 15 set is a description
// (address, code, flags, payload) written as a bus frame: address, payload length (2 bytes,
// little-endian), code, CRC of the payload (2 bytes), payload. Flags bit 0 puts the CRC one
// off, bit 1 the length field one more.
inline std::vector<BusReply> busReplies(const uint8_t* data, size_t size) {
  std::vector<BusReply> out;
  for (size_t at = 0; at < size;) {
    size_t length = data[at++];
    if (at < size) length |= static_cast<size_t>(data[at++]) << 8;
    const bool described = length & 0x8000;
    length &= described ? 0x7fff : 0xffff;
    const size_t end = at + length < size ? at + length : size;
    BusReply reply;
    if (!described) {
      reply.bytes.assign(data + at, data + end);
    } else {
      const uint8_t* d = data + at;
      const size_t n = end - at;
      const unsigned char address = n > 0 ? d[0] : 0, code = n > 1 ? d[1] : 0;
      const unsigned flags = n > 2 ? d[2] : 0;
      const size_t payload = n > 3 ? n - 3 : 0;
      const size_t field = payload + ((flags & 2) ? 1 : 0);
      const uint16_t crc = static_cast<uint16_t>(xmodem(d + 3, payload) ^ (flags & 1));
      reply.bytes = {address, static_cast<unsigned char>(field),
                     static_cast<unsigned char>(field >> 8), code,
                     static_cast<unsigned char>(crc), static_cast<unsigned char>(crc >> 8)};
      if (payload) reply.bytes.insert(reply.bytes.end(), d + 3, d + n);
      reply.described = true;
      reply.sound = (flags & 3) == 0;
    }
    out.push_back(reply);
    at = end;
  }
  return out;
}

}  // namespace fuzz
