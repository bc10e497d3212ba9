// Frames the binary targets write from their input, with the CRC and length a frame needs
// computed here rather than by the code under test, so that a mutation stays a frame; and
// what a module client keeps of a sound reply, judged from the bytes of the frame.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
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

// A module bus frame: address, payload length (2 bytes, little-endian), code, CRC of the
// payload (2 bytes, little-endian), payload. `crcOff` puts the CRC one off, `lengthMove`
// the length field that far from the payload's size.
inline std::vector<unsigned char> busFrame(unsigned char address, unsigned char code,
                                           const std::vector<unsigned char>& payload,
                                           bool crcOff = false, int lengthMove = 0) {
  const size_t field = payload.size() + static_cast<size_t>(lengthMove);
  const uint16_t crc = static_cast<uint16_t>(xmodem(payload.data(), payload.size()) ^ crcOff);
  std::vector<unsigned char> bytes = {address, static_cast<unsigned char>(field),
                                      static_cast<unsigned char>(field >> 8), code,
                                      static_cast<unsigned char>(crc),
                                      static_cast<unsigned char>(crc >> 8)};
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

// A module's reply as the target hands it over, and what the frame's bytes say: `sound`
// when it is at least a header whose length field is the rest's size and whose CRC is that
// of the rest; address, code and payload then read from it.
struct BusReply {
  std::vector<unsigned char> bytes;
  bool described = false;
  bool sound = false;
  unsigned char address = 0;
  unsigned char code = 0;
  std::vector<unsigned char> payload;
};

// Payload size of a reply code's record in a module's format; -1 for a code without one.
using RecordSizeOf = int (*)(unsigned char code);

// The replies of fuzz::replies, where one whose length has bit 15 set is a description
// (address, code, flags, payload) written as a bus frame (busFrame). Flags bit 0 puts the
// CRC one off, bit 1 the length field one more, bit 6 one less; without bit 2 the payload
// of a code that carries a record is cut or filled with zeros to the record's size moved
// by bits 3-5 (none, one byte less or more, a register of 4 bytes less or more, two bytes
// less or more, no payload at all), so that most frames written are ones the module takes
// and the others lie about the record's bound.
inline std::vector<BusReply> busReplies(const uint8_t* data, size_t size,
                                        RecordSizeOf recordSize = nullptr) {
  static const int kRecordMoves[8] = {0, -1, 1, -4, 4, -2, 2, -0x10000};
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
      std::vector<unsigned char> payload(n > 3 ? d + 3 : d, d + n);
      const int record = recordSize ? recordSize(code) : -1;
      if (record >= 0 && !(flags & 4)) {
        const int moved = record + kRecordMoves[(flags >> 3) & 7];
        payload.resize(static_cast<size_t>(moved < 0 ? 0 : moved), 0);
      }
      reply.bytes = busFrame(address, code, payload, flags & 1,
                             ((flags & 2) ? 1 : 0) - ((flags & 0x40) ? 1 : 0));
      reply.described = true;
    }
    const std::vector<unsigned char>& b = reply.bytes;
    if (b.size() >= 6) {
      reply.address = b[0];
      reply.code = b[3];
      reply.payload.assign(b.begin() + 6, b.end());
      reply.sound = static_cast<size_t>(b[1] | b[2] << 8) == b.size() - 6 &&
                    (b[4] | b[5] << 8) == xmodem(reply.payload.data(), reply.payload.size());
    }
    out.push_back(reply);
    at = end;
  }
  return out;
}

// A client's answer to a reply (0 taken), judged from the frame: refused when the frame is
// not sound or of another address than the module's, or is of a record's code with a payload
// of another size than the record's; taken otherwise.
inline void requireTakenAsFramed(const BusReply& reply, bool modulesAddress,
                                 RecordSizeOf recordSize, int taken) {
  const int record = recordSize(reply.code);
  if (!reply.sound || !modulesAddress)
    require(taken != 0, "a reply with a bad length, CRC or address is refused");
  else if (record >= 0 && reply.payload.size() != static_cast<size_t>(record))
    require(taken != 0, "a sound frame of the wrong record size is refused");
  else
    require(taken == 0, "a sound reply of the module is taken");
}

// The bytes of a record a client holds, for a comparison with the payload it came in.
template <typename Record>
std::vector<unsigned char> bytesOf(const Record& record) {
  std::vector<unsigned char> out(sizeof record);
  std::memcpy(out.data(), &record, sizeof record);
  return out;
}

inline float floatAt(const unsigned char* bytes, size_t at) {
  float v;
  std::memcpy(&v, bytes + at, sizeof v);
  return v;
}
inline uint32_t uint32At(const unsigned char* bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// A float that any reading or setting of a module may be (a pressure of -10 bar to a
// temperature of 1,000 degC): a client stores it as it came. Beyond, or no number, it may
// keep another value in its place.
inline bool plainModuleValue(float v) { return std::isfinite(v) && v >= -10.0f && v <= 1000.0f; }

// A bus speed that every serial port opens.
inline bool commonBusSpeed(uint32_t speed) {
  for (uint32_t s : {2400u, 4800u, 9600u, 19200u, 38400u, 57600u, 115200u})
    if (speed == s) return true;
  return false;
}

// Offsets of `count` floats one after the other from `from`.
inline std::vector<size_t> floatsFrom(size_t from, size_t count) {
  std::vector<size_t> out;
  for (size_t i = 0; i < count; ++i) out.push_back(from + 4 * i);
  return out;
}

// Whether `stored` is the record `sent` as a client keeps it: byte for byte, but for the
// floats at `floats` and the bus speeds at `speeds` that are not plain, each of which is
// either the one sent or the one of `instead` at the same offset (the invalid marker of a
// reading, the setting held before).
inline bool keptAsSent(const std::vector<unsigned char>& stored, const unsigned char* sent,
                       const std::vector<unsigned char>& instead,
                       const std::vector<size_t>& floats,
                       const std::vector<size_t>& speeds = {}) {
  std::vector<bool> free(stored.size(), false);
  for (size_t at : floats) {
    if (!plainModuleValue(floatAt(sent, at)) &&
        std::memcmp(stored.data() + at, instead.data() + at, 4) == 0)
      for (size_t i = at; i < at + 4; ++i) free[i] = true;
  }
  for (size_t at : speeds)
    if (!commonBusSpeed(uint32At(sent, at)) &&
        std::memcmp(stored.data() + at, instead.data() + at, 4) == 0)
      for (size_t i = at; i < at + 4; ++i) free[i] = true;
  for (size_t i = 0; i < stored.size(); ++i)
    if (!free[i] && stored[i] != sent[i]) return false;
  return true;
}

// A record of `size` bytes holding `value` at each offset of `at`: the invalid markers a
// client puts in place of readings that are no measurement.
inline std::vector<unsigned char> markers(size_t size, const std::vector<size_t>& at,
                                          float value) {
  std::vector<unsigned char> out(size, 0);
  for (size_t a : at) std::memcpy(out.data() + a, &value, sizeof value);
  return out;
}

}  // namespace fuzz
