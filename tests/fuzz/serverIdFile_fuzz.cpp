// The server ID file as the exchange thread takes it from the server. What the reader
// accepts is compared with a small model of the file's rule read straight from the bytes:
// the first three lines (after a UTF-8 mark) of the first 256 bytes, "\n" or "\r\n" ended,
// the last one possibly by the file's end; in each, blanks, a sign, then the digits up to
// the first other character (none reads 0); the ID above 0 and of an int, the hour 0-23,
// the minute 0-59. An input starting with byte 1 is built into such a file (see builtFile()).
#include <climits>

#include "ORV_fileManip.h"
#include "fuzz_input.h"

namespace {

struct Model {
  bool taken = false;
  long long value[3] = {0, 0, 0};
};

// One line's number: false when its digits (leading zeros aside) are more than an int holds.
bool modelNumber(const std::string& line, long long* value) {
  size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  int sign = 1;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) sign = line[at++] == '-' ? -1 : 1;
  while (at + 1 < line.size() && line[at] == '0' && line[at + 1] >= '0' && line[at + 1] <= '9') ++at;
  long long number = 0;
  for (int digits = 0; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
    if (++digits > 10) return false;
    number = number * 10 + (line[at] - '0');
  }
  *value = sign * number;
  return true;
}

Model model(const std::string& bytes) {
  Model m;
  const bool whole = bytes.size() <= 256;
  std::string text = bytes.substr(0, 256);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::string lines[3];
  size_t count = 0;
  std::string line;
  for (size_t at = 0; at < text.size() && count < 3; ++at) {
    if (text[at] != '\n') {
      line += text[at];
      if (at + 1 < text.size() || !whole) continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines[count++] = line;
    line.clear();
  }
  if (count < 3) return m;
  const long long lowest[3] = {1, 0, 0}, highest[3] = {INT_MAX, 23, 59};
  for (int n = 0; n < 3; ++n)
    if (!modelNumber(lines[n], &m.value[n]) || m.value[n] < lowest[n] || m.value[n] > highest[n])
      return m;
  m.taken = true;
  return m;
}

// The file an input starting with byte 1 describes: 4 bytes, the ID's, the hour's and the
// minute's number each picked about its bounds (the low 3 bits), and flags: bit 0 a UTF-8
// mark first, bit 1 "\r\n" line ends, bit 2 no line feed after the minute, bit 3 the
// minute's line filled out with leading zeros so that the file, its last line end
// included, ends at the 256-byte reading bound moved by bits 4-6 less 4.
std::string builtFile(const uint8_t* data, size_t size) {
  static const char* const kNumbers[3][8] = {
      {"1", "2147483647", "0", "2147483648", "-1", "1234", "", "+0000000001"},
      {"0", "23", "-1", "24", "08", " 5", "", "+23"},
      {"0", "59", "-1", "60", "07", "\t30", "", "-0"}};
  auto at = [&](size_t i) -> unsigned { return i < size ? data[i] : 0; };
  const unsigned flags = at(3);
  const std::string end = (flags & 2) ? "\r\n" : "\n";
  std::string file = (flags & 1) ? "\xEF\xBB\xBF" : "";
  file += std::string(kNumbers[0][at(0) & 7]) + end + kNumbers[1][at(1) & 7] + end;
  std::string minute = kNumbers[2][at(2) & 7];
  const size_t bound = 256 + ((flags >> 4) & 7) - 4;
  const std::string last = (flags & 4) ? "" : end;
  const size_t digits = minute.find_first_of("0123456789");
  if ((flags & 8) && file.size() + minute.size() + last.size() < bound)
    minute.insert(digits == std::string::npos ? 0 : digits,
                  bound - file.size() - minute.size() - last.size(), '0');
  return file + minute + last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes =
      size > 0 && data[0] == 1 ? builtFile(data + 1, size - 1) : fuzz::text(data, size);
  fuzz::sandbox().write(ORV_fileManip::kServerIdFilePath, bytes);
  ORV_fileManip::ServerId id;
  const bool taken = ORV_fileManip::readServerIdFile(ORV_fileManip::kServerIdFilePath, &id).empty();
  const Model expected = model(bytes);
  fuzz::require(taken == expected.taken, "the file is taken exactly when its first lines follow the rule");
  if (taken)
    fuzz::require(id.id == expected.value[0] && id.hour == expected.value[1] &&
                      id.minute == expected.value[2],
                  "the ID, hour and minute taken are the numbers of the file's first three lines");
  return 0;
}
