// A firmware file as the flasher loads it before anything reaches the module: read and
// checked, then served record by record and rebuilt into the flash image.
//
// An input whose first byte is below 0x80 is the file as it is. From 0x80 on the rest
// describes records and the target writes them with their byte counts and checksums, so
// that a mutation of an address or a length reaches the checks behind the checksum. The
// first byte's bit 0 leaves out the end-of-file record that closes the file, bit 1 ends the
// lines with CR LF. Each record is a kind byte, then:
//   kind & 7 = 0 data: address (2 bytes, or 4 with kind & 0x20, the upper 2 then written as
//              an extended linear record), count, that many bytes (fewer where the input ends)
//              1 end of file; 2 extended segment, 4 extended linear: 2 bytes;
//              3 start segment, 5 start linear: 4 bytes;
//              6 any type: type, address (2 bytes), count, bytes; 7 a line as it is, to '\n'
//   kind & 8 lower-case digits, kind & 0x10 the checksum one off.
// The target keeps its own model of the rule: which files are taken, and for one taken the
// image's bytes (the data records in the flash, the last one written over the others) and
// the range the module checks. The reader's answers are held against it and its served
// records against the bytes written.
#include <algorithm>
#include <map>

#include "CHexManager.h"
#include "bootFrame.h"
#include "fuzz_input.h"

namespace {

constexpr uint32_t kFlashBase = 0x9D000000u;
constexpr uint32_t kFlashEnd = kFlashBase + 0x500000u;
constexpr uint32_t kBootArea = 0x9FC00000u;

struct Model {
  std::string file;
  std::vector<std::vector<uint8_t>> records;  // in byte form, as served
  bool known = true;                          // no line written as it is
  bool taken = true;
  std::map<uint32_t, uint8_t> image;  // the flash bytes written
};

std::string line(const std::vector<uint8_t>& record, bool lower, bool badSum, bool crlf) {
  static const char* const digits[] = {"0123456789ABCDEF", "0123456789abcdef"};
  std::string out = ":";
  uint8_t sum = 0;
  std::vector<uint8_t> bytes = record;
  for (uint8_t b : record) sum = static_cast<uint8_t>(sum + b);
  bytes.push_back(static_cast<uint8_t>(-sum + (badSum ? 1 : 0)));
  for (uint8_t b : bytes) {
    out += digits[lower][b >> 4];
    out += digits[lower][b & 15];
  }
  return out + (crlf ? "\r\n" : "\n");
}

Model described(const uint8_t* data, size_t size) {
  Model m;
  const unsigned options = data[0];
  size_t at = 1;
  auto byte = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
  uint32_t linear = 0, segment = 0;
  bool ended = false;
  auto add = [&](unsigned kind, uint8_t type, uint16_t address, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> record = {static_cast<uint8_t>(bytes.size()),
                                   static_cast<uint8_t>(address >> 8),
                                   static_cast<uint8_t>(address), type};
    record.insert(record.end(), bytes.begin(), bytes.end());
    m.file += line(record, kind & 8, kind & 0x10, options & 2);
    if (kind & 0x10) m.taken = false;
    m.records.push_back(record);
    // The rule: nothing after the end, known types, address records of 2 bytes, and every
    // data record in the program flash (written there) or in the boot area (left out).
    const bool addressRecord = type == 2 || type == 4;
    if (ended || type > 5 || (addressRecord && bytes.size() != 2)) m.taken = false;
    if (addressRecord && bytes.size() != 2) {
      // refused: its bases are never used
    } else if (type == 2) {
      segment = (uint32_t{bytes[0]} << 8 | bytes[1]) * 16;
      linear = 0;
    } else if (type == 4) {
      linear = (uint32_t{bytes[0]} << 8 | bytes[1]) << 16;
      segment = 0;
    } else if (type != 0) {
      linear = segment = 0;
      ended = ended || type == 1;
    } else if (!bytes.empty()) {
      const uint32_t start = (linear + segment + address) | 0x80000000u;
      const uint64_t end = uint64_t{start} + bytes.size();
      if (start >= kFlashBase && end <= kFlashEnd) {
        for (size_t i = 0; i < bytes.size(); ++i) m.image[start + static_cast<uint32_t>(i)] = bytes[i];
      } else if (start < kBootArea || end > 0x100000000ull) {
        m.taken = false;
      }
    }
  };
  auto address16 = [&]() {
    const uint8_t high = byte();
    return static_cast<uint16_t>(high << 8 | byte());
  };
  auto take = [&](size_t n) {
    std::vector<uint8_t> bytes;
    while (bytes.size() < n && at < size) bytes.push_back(data[at++]);
    return bytes;
  };
  while (at < size) {
    const unsigned kind = byte();
    switch (kind & 7) {
      case 0: {
        // kind & 0x20: a 32-bit address, its upper half written as an extended linear record
        if (kind & 0x20) {
          const uint8_t high = byte();
          add(0, 4, 0, {high, byte()});
        }
        const uint16_t address = address16();
        const size_t count = byte();
        add(kind, 0, address, take(count));
        break;
      }
      case 1: add(kind, 1, 0, {}); break;
      case 2: case 4: add(kind, kind & 7, 0, {byte(), byte()}); break;
      case 3: case 5: add(kind, kind & 7, 0, {byte(), byte(), byte(), byte()}); break;
      case 6: {
        const uint8_t type = byte();
        const uint16_t address = address16();
        const size_t count = byte();
        add(kind, type, address, take(count));
        break;
      }
      case 7:
        while (at < size && data[at] != '\n') m.file += static_cast<char>(data[at++]);
        m.file += '\n';
        ++at;
        m.known = false;
        break;
    }
  }
  if (!(options & 1)) add(0, 1, 0, {});
  m.taken = m.taken && ended && !m.image.empty();
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const bool isDescribed = size > 0 && data[0] >= 0x80;
  Model raw;
  if (!isDescribed) {
    raw.file = fuzz::text(data, size);
    raw.known = false;
  }
  const Model& model = isDescribed ? described(data, size) : raw;
  box.write("/tmp/firmware.hex", model.file);
  // One reader for the run, as the flasher keeps one: each load starts anew, and its 5 MB
  // flash image keeps its memory instead of being mapped afresh for every input.
  static CHexManager hex;
  const bool taken = hex.LoadHexFile(box.path("/tmp/firmware.hex").c_str());
  fuzz::require(!model.known || taken == model.taken, "the file is taken as the rule says");
  if (!taken) {
    fuzz::require(!hex.LoadError().empty(), "a refused file says why");
    return 0;
  }
  uint8_t record[CHexManager::kMaxRecordBytes];
  int served = 0;
  while (unsigned length = hex.NextHexRecordLength()) {
    fuzz::require(length <= CHexManager::kMaxRecordBytes, "a record fits the longest legal one");
    fuzz::require(hex.GetNextHexRecord(record, sizeof record) == static_cast<int>(length),
                  "the record served is as long as announced");
    if (model.known) {
      const std::vector<uint8_t>& written = model.records[static_cast<size_t>(served)];
      fuzz::require(length == written.size() + 1 &&
                        std::equal(written.begin(), written.end(), record),
                    "a record is served as it was written");
    }
    ++served;
  }
  fuzz::require(served == hex.LineCount(), "every record is served once");
  fuzz::require(!model.known || served == static_cast<int>(model.records.size()),
                "every record written is served");
  unsigned start = 0, length = 0;
  unsigned short crc = 0;
  fuzz::require(hex.VerifyFlash(&start, &length, &crc), "a file taken has data in the flash");
  fuzz::require(start >= CHexManager::kFlashBase &&
                    start - CHexManager::kFlashBase + length <= CHexManager::kFlashSize + 4,
                "the range checked lies in the flash");
  if (!model.known) return 0;

  // The image holds the data records given and nothing else: the range from the lowest byte
  // written (down to a multiple of 4) to the highest, grown by its remainder modulo 4.
  const uint32_t lowest = model.image.begin()->first;
  const uint32_t end = model.image.rbegin()->first + 1;
  fuzz::require(start == (lowest & ~3u) && length == end + (end & 3u) - start,
                "the range checked is that of the data written");
  for (const auto& byte : model.image)
    fuzz::require(hex.FlashByte(byte.first) == byte.second, "a byte written is in the image");
  if (length > 0x10000) {
    // Too long to compare whole each run: the bytes around each one written.
    for (const auto& byte : model.image)
      for (uint32_t a = byte.first - 8; a != byte.first + 9; ++a)
        fuzz::require(a < kFlashBase || model.image.count(a) || hex.FlashByte(a) == 0xFF,
                      "no byte beside the data written is changed");
    return 0;
  }
  std::vector<uint8_t> expected(length, 0xFF);
  for (uint32_t a = start; a < start + length; ++a) {
    const auto it = model.image.find(a);
    if (it != model.image.end()) expected[a - start] = it->second;
    fuzz::require(hex.FlashByte(a) == (a < kFlashEnd ? expected[a - start] : 0xFF),
                  "the image between the data written is blank");
  }
  fuzz::require(crc == bootframe::crc16(expected.data(), expected.size()),
                "the CRC is that of the data written");
  return 0;
}
