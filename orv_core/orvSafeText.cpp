#include "orvSafeText.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

bool parseDottedIPv4(const std::string& text, uint32_t* networkOrder) {
  unsigned char octets[4];
  size_t i = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0 && (i >= text.size() || text[i++] != '.')) return false;
    const size_t start = i;
    int value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 3)
      value = value * 10 + (text[i++] - '0');
    const bool leadingZero = i - start > 1 && text[start] == '0';
    if (i == start || leadingZero || value > 255) return false;
    octets[part] = static_cast<unsigned char>(value);
  }
  if (i != text.size()) return false;
  if (networkOrder) std::memcpy(networkOrder, octets, sizeof octets);
  return true;
}

bool isDottedIPv4(const std::string& text) { return parseDottedIPv4(text, nullptr); }

bool isDeviceAddress(const std::string& text) {
  uint32_t address;
  return parseDottedIPv4(text, &address) && address != 0 && address != 0xFFFFFFFFu;
}

bool isGatewayAddress(const std::string& text) {
  return text == "0.0.0.0" || isDeviceAddress(text);
}

bool isNetmask(const std::string& text) {
  uint32_t mask;
  if (!parseDottedIPv4(text, &mask)) return false;
  const uint32_t bits = ntohl(mask);
  // The zero bits of a contiguous mask, plus one, are a power of two.
  const uint32_t hostPart = ~bits;
  return bits != 0 && (hostPart & (hostPart + 1)) == 0;
}

const char* staticNetworkRefusal(const std::string& ip, const std::string& mask,
                                 const std::string& gw) {
  if (!isDeviceAddress(ip)) return "CONFIG_IP";
  if (!isNetmask(mask)) return "CONFIG_MASK";
  if (!isGatewayAddress(gw)) return "CONFIG_GW";
  return nullptr;
}

namespace {

// An address (host byte order) outside "this network" 0/8, loopback 127/8, multicast 224/4
// and the reserved 240/4: the only ones an interface or a default route can be given.
bool isHostRange(uint32_t a) {
  const uint32_t first = a >> 24;
  return first != 0 && first != 127 && first < 224;
}

// The network or broadcast address of the subnet of mask `m`; a /31 or /32 has neither.
bool isSubnetEdge(uint32_t a, uint32_t m) {
  return ~m > 2u && ((a & ~m) == 0 || (a & ~m) == ~m);
}

}  // namespace

const char* newStaticNetworkRefusal(const std::string& ip, const std::string& mask,
                                    const std::string& gw) {
  if (const char* refused = staticNetworkRefusal(ip, mask, gw)) return refused;
  uint32_t address, netmask, gateway;
  parseDottedIPv4(ip, &address);
  parseDottedIPv4(mask, &netmask);
  parseDottedIPv4(gw, &gateway);
  const uint32_t a = ntohl(address), m = ntohl(netmask), g = ntohl(gateway);
  if (!isHostRange(a) || isSubnetEdge(a, m)) return "CONFIG_IP";
  if (g != 0 && (!isHostRange(g) || g == a || (g & m) != (a & m) || isSubnetEdge(g, m)))
    return "CONFIG_GW";
  return nullptr;
}

bool operator==(const NetworkSet& a, const NetworkSet& b) {
  return a.dhcp == b.dhcp && a.ip == b.ip && a.mask == b.mask && a.gw == b.gw;
}

const char* networkSetRefusal(const NetworkSet& next, const NetworkSet& stored) {
  if (next.dhcp) return nullptr;
  return next == stored ? staticNetworkRefusal(next.ip, next.mask, next.gw)
                        : newStaticNetworkRefusal(next.ip, next.mask, next.gw);
}

bool isMacAddress(const std::string& text) {
  if (text.size() != 17) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool ok = i % 3 == 2 ? text[i] == ':' : std::isxdigit(static_cast<unsigned char>(text[i]));
    if (!ok) return false;
  }
  return true;
}

bool isKnownInterface(const std::string& text) { return text == "eth0" || text == "ra0"; }

bool isServerAddress(const std::string& text) {
  if (text.empty() || text.size() > 253 || text[0] == '-' || text[0] == '.') return false;
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
  return true;
}

bool isPlainText(const std::string& text) {
  static const char kShellMeta[] = "`$;&|<>()\\\"'*?[]{}!~#";
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || std::strchr(kShellMeta, c)) return false;
  }
  return true;
}

namespace {

// The length of the UTF-8 character that starts at `at` (1 to 4), 0 when the bytes there
// are not one: a lone continuation byte, an overlong or surrogate form, a cut character.
size_t utf8CharLength(const std::string& text, size_t at) {
  const unsigned char b = static_cast<unsigned char>(text[at]);
  if (b < 0x80) return 1;
  size_t n;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - at < n) return 0;
  for (size_t i = 1; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[at + i]);
    if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return 0;
  }
  return n;
}

}  // namespace

std::string printableField(const std::string& text, size_t longest) {
  static const char kCut[] = "...";
  std::string field;
  field.reserve(std::min(text.size(), longest));
  size_t fits = 0;  // the length of `field` up to its last character that leaves room for kCut
  for (size_t at = 0; at < text.size();) {
    const size_t n = utf8CharLength(text, at);
    const unsigned char b = static_cast<unsigned char>(text[at]);
    std::string c;
    if (n == 0) {
      c = "?";
    } else if (b < 0x20 || b == 0x7f || (b == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0)) {
      c = " ";  // C0 controls, DEL and the C1 controls (U+0080 to U+009F)
    } else if (b == ';') {
      c = ",";
    } else {
      c = text.substr(at, n);
    }
    at += n ? n : 1;
    if (field.size() + c.size() > longest) {
      field.resize(fits);
      return field + kCut;
    }
    field += c;
    if (field.size() + sizeof kCut - 1 <= longest) fits = field.size();
  }
  return field;
}

bool isPlainDevicePath(const std::string& text) {
  if (text.size() < 2 || text[0] != '/' || text.back() == '/') return false;
  size_t start = 1;
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
      if (!std::isalnum(static_cast<unsigned char>(c)) && !std::memchr("._+-", c, 4)) return false;
    start = end + 1;
  }
  return true;
}

bool isIntegerText(const std::string& text, long long lowest, long long highest) {
  size_t digits = text.find_first_not_of("+-") == 1 ? 1 : 0;
  if (text.size() <= digits || text.find_first_not_of("0123456789", digits) != std::string::npos)
    return false;
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0' && value >= lowest && value <= highest;
}

bool isDecimalText(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos ||
      text.find_first_of("0123456789") == std::string::npos)
    return false;
  errno = 0;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  return errno == 0 && *end == '\0' && std::isfinite(value);
}

bool readWholeNumber(const std::string& text, double* value) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return false;
  const std::string number = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
  if (!isDecimalText(number)) return false;
  *value = std::strtod(number.c_str(), nullptr);
  return true;
}

bool readWholeInt(const std::string& text, int* value) {
  double number;
  if (!readWholeNumber(text, &number)) return false;
  const double whole = std::trunc(number);
  if (whole < INT_MIN || whole > INT_MAX) return false;
  *value = static_cast<int>(whole);
  return true;
}
