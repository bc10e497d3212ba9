// The small files exchanged with the supervision server: the alarm file and the two
// marker files that the server exchange uploads, and the server ID file it downloads.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "ORV_fileManip.h"
#include "orvDatas.h"
#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orvSafeText.h"
#include "orv_classPtr.h"
#include "orv_utils.h"

namespace {

std::string dataFile(const char* prefix, int id) {
  return std::string(ORV_fileManip::kDataDir) + prefix + std::to_string(id);
}

struct tm localNow() {
  time_t now = orv::wallClockNow();
  struct tm tm {};
  localtime_r(&now, &tm);
  return tm;
}

// snprintf into a std::string (the lines here are short, but a text may be long).
template <typename... Args>
std::string format(const char* fmt, Args... args) {
  int n = std::snprintf(nullptr, 0, fmt, args...);
  if (n <= 0) return "";
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(&out[0], out.size(), fmt, args...);
  out.resize(static_cast<size_t>(n));
  return out;
}

// One line of the server ID file: leading blanks, an optional sign, then the digits up to
// the first other character. False when no digit follows or the number leaves an int.
bool idFileNumber(const std::string& line, long long* value) {
  size_t at = line.find_first_not_of(" \t");
  // A line without digits reads 0, as the device always read it: the ranges judge it.
  *value = 0;
  if (at == std::string::npos) return true;
  const bool negative = line[at] == '-';
  if (line[at] == '-' || line[at] == '+') ++at;
  const size_t digits = line.find_first_not_of("0123456789", at);
  size_t count = (digits == std::string::npos ? line.size() : digits) - at;
  if (count == 0) return true;
  // Leading zeros change nothing; only the digits after them count against an int's size.
  while (count > 1 && line[at] == '0') {
    ++at;
    --count;
  }
  if (count > 10) return false;
  const long long number = std::atoll(line.substr(at, count).c_str());
  *value = negative ? -number : number;
  return *value >= INT_MIN && *value <= INT_MAX;
}

}  // namespace

int ORV_fileManip::Send_Alarmes(int code, const char* text1, const char* text2) {
  static const int kSrvIdKey = orvDatas::getCFG_ID_fromKeyString("CONFIG_SRV_ID");
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  int id = store ? store->getCFG_struct(kSrvIdKey).intValue : 0;
  if (id == 0) {
    std::printf("Send_Alarmes : Acces reseau non validee {id_Serveur = 0}\n");
    return -1;
  }
  std::printf("Send_Alarmes : yORV.%d\n", id);
  struct tm tm = localNow();
  std::string text = format("%d\n", id) + "add_mac\n" +
                     format("%02i/%02i/%4i\n", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900) +
                     format("%02i H %02i Min\n", tm.tm_hour, tm.tm_min) + format("%d\n", code) +
                     printableField(text1 ? text1 : "") + "\n" +
                     printableField(text2 ? text2 : "") + "\n";
  std::string path = dataFile(kAlarmFilePrefix, id);
  if (!writeToFile(path.c_str(), text, false, false)) {
    // The journal line and the relays of the alarm still happen; the dispatch's caller
    // learns that the file is owed.
    std::printf("Send_Alarmes : ERREUR ecriture %s\n", path.c_str());
    return 0;
  }
  ::sync();
  return 1;
}

int ORV_fileManip::CreateUploadOK_File(int id) {
  std::string path = dataFile(kUploadMarkerPrefix, id);
  // A marker that cannot be rewritten must not leave the previous one to be sent.
  if (orvFileExist(path.c_str())) orvFileDelete(path.c_str());
  return writeToFile(path.c_str(), format("%d\r\n", id), false, false);
}

int ORV_fileManip::CreateSendDownloadOK_File(int id, int periodSeconds) {
  std::string path = dataFile(kDownloadMarkerPrefix, id);
  if (orvFileExist(path.c_str())) orvFileDelete(path.c_str());
  struct tm tm = localNow();
  std::string text =
      format("ID=%d\r\n", id) +
      format("DATE=%4i/%02i/%02i\r\n", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
      format("HEURE=%02i:%02i\r\n", tm.tm_hour, tm.tm_min) +
      format("PERIODE=%d\r\n", periodSeconds / 60);
  return writeToFile(path.c_str(), text, false, false);
}

std::string ORV_fileManip::readServerIdFile(const std::string& path, ServerId* out) {
  // Three short lines are all that is read; further lines are the server's and ignored.
  std::string text;
  bool whole = false, present = false;
  if (!readBoundedText(path, 256, &text, &whole, &present)) return "unreadable";
  if (!present) return kServerIdMissing;
  std::vector<std::string> lines;
  // The mark a UTF-8 editor may put at the start of a text file is not a character of it.
  const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  for (size_t from = start; from < text.size() && lines.size() < 3;) {
    size_t end = text.find('\n', from);
    // A last line ended by the file's end is a line; one cut by the reading bound is not.
    if (end == std::string::npos && !whole) break;
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
    from = end + 1;
  }
  if (lines.size() < 3) return "fewer than three lines";
  static const char* const kNames[3] = {"ID", "hour", "minute"};
  static const long long kLowest[3] = {1, 0, 0};
  static const long long kHighest[3] = {INT_MAX, 23, 59};
  long long value[3];
  for (int n = 0; n < 3; ++n) {
    if (!idFileNumber(lines[n], &value[n]))
      return std::string("line ") + std::to_string(n + 1) + " holds no " + kNames[n];
    if (value[n] < kLowest[n] || value[n] > kHighest[n])
      return std::string(kNames[n]) + " " + std::to_string(value[n]) +
             (n == 0 ? " not above 0" : " outside 0-" + std::to_string(kHighest[n]));
  }
  out->id = static_cast<int>(value[0]);
  out->hour = static_cast<int>(value[1]);
  out->minute = static_cast<int>(value[2]);
  return "";
}

int ORV_fileManip::Extract_SvrIDFile(int& id, int& hour, int& minute) {
  ServerId read;
  if (!readServerIdFile(kServerIdFilePath, &read).empty()) return 0;
  id = read.id;
  hour = read.hour;
  minute = read.minute;
  return 1;
}
