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
//   kind & 8 lower-case digits, kind & 0x10 the checksum one off; kind & 0xc0 0x40 the byte
//   count one more than the bytes written, 0x80 one less (the checksum made right for it),
//   0xc0 the checksum one less.
// Any file, written by hand or from a description, is judged by the target's own model of
// the rule, read from the file's lines: which files are taken, the records served, and for
// a file taken the image's bytes (the data records in the flash, the last one written over
// the others) and the range the module checks.
#include <algorithm>
#include <map>

#include "CHexManager.h"
#include "bootFrame.h"
#include "fuzz_forms.h"
#include "fuzz_input.h"

namespace {

constexpr uint32_t kFlashBase = 0x9D000000u;
constexpr uint32_t kFlashEnd = kFlashBase + 0x500000u;
constexpr uint32_t kBootArea = 0x9FC00000u;
// ':' and the digits of a record of 255 data bytes: count, address, type, data, checksum.
constexpr size_t kLongestLine = 1 + 2 * (5 + 255);

struct Model {
  std::vector<std::vector<uint8_t>> records;  // in byte form, as served, checksum included
  bool taken = true;
  std::map<uint32_t, uint8_t> image;  // the flash bytes written
};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A line's record: ':' then pairs of hex digits, a byte count that is the number of data
// bytes, a checksum that brings the sum of all bytes to 0, an address record's 2 bytes.
bool recordOf(const std::string& line, std::vector<uint8_t>* record) {
  if (line.size() < 11 || line.size() > kLongestLine || line[0] != ':' || line.size() % 2 == 0)
    return false;
  record->clear();
  uint8_t sum = 0;
  for (size_t i = 1; i < line.size(); i += 2) {
    const int high = hexValue(line[i]), low = hexValue(line[i + 1]);
    if (high < 0 || low < 0) return false;
    record->push_back(static_cast<uint8_t>(high << 4 | low));
    sum = static_cast<uint8_t>(sum + record->back());
  }
  const std::vector<uint8_t>& r = *record;
  return r[0] == r.size() - 5 && sum == 0 && !((r[3] == 2 || r[3] == 4) && r[0] != 2);
}

// What the loader makes of a file: its lines, LF ended (the last one by the file's end
// too), CRs before the end left out and empty lines passed over, each a record; nothing
// after the end, known types, and every data record in the program flash (written there)
// or in the boot area (left out).
Model modelOf(const std::string& file) {
  Model m;
  uint32_t linear = 0, segment = 0;
  bool ended = false;
  for (std::string line : fuzz::textLines(file)) {
    while (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<uint8_t> r;
    if (!recordOf(line, &r)) {
      m.taken = false;
      break;
    }
    m.records.push_back(r);
    const uint8_t type = r[3];
    if (ended || type > 5) m.taken = false;
    if (type == 2) {
      segment = (uint32_t{r[4]} << 8 | r[5]) * 16;
      linear = 0;
    } else if (type == 4) {
      linear = (uint32_t{r[4]} << 8 | r[5]) << 16;
      segment = 0;
    } else if (type != 0) {
      linear = segment = 0;
      ended = ended || type == 1;
    } else if (r[0] > 0) {
      const uint32_t start = (linear + segment + (uint32_t{r[1]} << 8 | r[2])) | 0x80000000u;
      const uint64_t end = uint64_t{start} + r[0];
      if (start >= kFlashBase && end <= kFlashEnd) {
        for (size_t i = 0; i < r[0]; ++i) m.image[start + static_cast<uint32_t>(i)] = r[4 + i];
      } else if (start < kBootArea || end > 0x100000000ull) {
        m.taken = false;
      }
    }
  }
  m.taken = m.taken && ended && !m.image.empty();
  if (!m.taken) m.records.clear();
  return m;
}

std::string line(const std::vector<uint8_t>& record, bool lower, int sumMove, bool crlf) {
  static const char* const digits[] = {"0123456789ABCDEF", "0123456789abcdef"};
  std::string out = ":";
  uint8_t sum = 0;
  std::vector<uint8_t> bytes = record;
  for (uint8_t b : record) sum = static_cast<uint8_t>(sum + b);
  bytes.push_back(static_cast<uint8_t>(-sum + sumMove));
  for (uint8_t b : bytes) {
    out += digits[lower][b >> 4];
    out += digits[lower][b & 15];
  }
  return out + (crlf ? "\r\n" : "\n");
}

std::string described(const uint8_t* data, size_t size) {
  std::string file;
  const unsigned options = data[0];
  size_t at = 1;
  auto byte = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
  auto add = [&](unsigned kind, uint8_t type, uint16_t address, std::vector<uint8_t> bytes) {
    const int countMove = (kind & 0xc0) == 0x40 ? 1 : (kind & 0xc0) == 0x80 ? -1 : 0;
    const int sumMove = ((kind & 0x10) ? 1 : 0) - ((kind & 0xc0) == 0xc0 ? 1 : 0);
    std::vector<uint8_t> record = {static_cast<uint8_t>(bytes.size() + countMove),
                                   static_cast<uint8_t>(address >> 8),
                                   static_cast<uint8_t>(address), type};
    record.insert(record.end(), bytes.begin(), bytes.end());
    file += line(record, kind & 8, sumMove, options & 2);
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
        while (at < size && data[at] != '\n') file += static_cast<char>(data[at++]);
        file += '\n';
        ++at;
        break;
    }
  }
  if (!(options & 1)) add(0, 1, 0, {});
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const bool isDescribed = size > 0 && data[0] >= 0x80;
  const std::string file = isDescribed ? described(data, size) : fuzz::text(data, size);
  const Model model = modelOf(file);
  box.write("/tmp/firmware.hex", file);
  // One reader for the run, as the flasher keeps one: each load starts anew, and its 5 MB
  // flash image keeps its memory instead of being mapped afresh for every input.
  static CHexManager hex;
  const bool taken = hex.LoadHexFile(box.path("/tmp/firmware.hex").c_str());
  fuzz::require(taken == model.taken, "the file is taken as the rule says");
  if (!taken) {
    fuzz::require(!hex.LoadError().empty(), "a refused file says why");
    return 0;
  }
  uint8_t record[CHexManager::kMaxRecordBytes];
  size_t served = 0;
  while (unsigned length = hex.NextHexRecordLength()) {
    fuzz::require(length <= CHexManager::kMaxRecordBytes, "a record fits the longest legal one");
    fuzz::require(hex.GetNextHexRecord(record, sizeof record) == static_cast<int>(length),
                  "the record served is as long as announced");
    fuzz::require(served < model.records.size(), "no record is served beyond the file's");
    const std::vector<uint8_t>& written = model.records[served];
    fuzz::require(length == written.size() && std::equal(written.begin(), written.end(), record),
                  "a record is served as its line holds it");
    ++served;
  }
  fuzz::require(served == static_cast<size_t>(hex.LineCount()), "every record is served once");
  fuzz::require(served == model.records.size(), "every record of the file is served");
  unsigned start = 0, length = 0;
  unsigned short crc = 0;
  fuzz::require(hex.VerifyFlash(&start, &length, &crc), "a file taken has data in the flash");
  fuzz::require(start >= CHexManager::kFlashBase &&
                    start - CHexManager::kFlashBase + length <= CHexManager::kFlashSize + 4,
                "the range checked lies in the flash");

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
