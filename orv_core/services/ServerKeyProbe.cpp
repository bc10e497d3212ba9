#include "ServerKeyProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

namespace {

using Clock = std::chrono::steady_clock;

// SSH message numbers of the key exchange.
constexpr unsigned char kIgnore = 2;
constexpr unsigned char kDebug = 4;
constexpr unsigned char kKexInit = 20;
constexpr unsigned char kKexDhInit = 30;   // also the ECDH and curve25519 init
constexpr unsigned char kKexDhReply = 31;  // its reply: the host key comes first

// Far more than any server's greeting or key exchange packet.
constexpr size_t kLongestGreeting = 8192;
constexpr size_t kLongestPacket = 35000;
constexpr int kMostPackets = 8;

// The key exchanges this side can open, in its order of preference, each with the public
// value it sends: a valid one that nobody needs the private half of, since the exchange is
// dropped once the server's reply is in.
std::string curve25519Value() {
  std::string u(32, '\0');
  u[0] = 9;  // the curve's base point
  return u;
}
std::string nistp256Value() {
  // The uncompressed base point of P-256.
  static const unsigned char g[65] = {
      0x04, 0x6b, 0x17, 0xd1, 0xf2, 0xe1, 0x2c, 0x42, 0x47, 0xf8, 0xbc, 0xe6, 0xe5, 0x63,
      0xa4, 0x40, 0xf2, 0x77, 0x03, 0x7d, 0x81, 0x2d, 0xeb, 0x33, 0xa0, 0xf4, 0xa1, 0x39,
      0x45, 0xd8, 0x98, 0xc2, 0x96, 0x4f, 0xe3, 0x42, 0xe2, 0xfe, 0x1a, 0x7f, 0x9b, 0x8e,
      0xe7, 0xeb, 0x4a, 0x7c, 0x0f, 0x9e, 0x16, 0x2b, 0xce, 0x33, 0x57, 0x6b, 0x31, 0x5e,
      0xce, 0xcb, 0xb6, 0x40, 0x68, 0x37, 0xbf, 0x51, 0xf5};
  return std::string(reinterpret_cast<const char*>(g), sizeof g);
}
std::string group14Value() {
  // 2^2047 - 1 as an mpint: below the group's prime, many bits set, as servers require.
  std::string e(256, '\xff');
  e[0] = '\x7f';
  return e;
}
struct Exchange {
  const char* name;
  std::string (*value)();
};
const Exchange kExchanges[] = {
    {"curve25519-sha256", &curve25519Value},
    {"curve25519-sha256@libssh.org", &curve25519Value},
    {"ecdh-sha2-nistp256", &nistp256Value},
    {"diffie-hellman-group14-sha256", &group14Value},
    {"diffie-hellman-group14-sha1", &group14Value},
};

void putUint32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}
void putString(std::string& out, const std::string& s) {
  putUint32(out, static_cast<uint32_t>(s.size()));
  out += s;
}
std::string joined(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ",") + n;
  return list;
}

// Reads a packet's fields in turn; any read past its end fails it and every later read.
class Reader {
public:
  explicit Reader(const std::string& data, size_t from = 0) : data_(data), at_(from) {}
  bool uint32(uint32_t* v) {
    if (!ok_ || data_.size() - at_ < 4) return ok_ = false;
    *v = 0;
    for (int i = 0; i < 4; ++i) *v = (*v << 8) | static_cast<unsigned char>(data_[at_++]);
    return true;
  }
  bool string(std::string* s) {
    uint32_t n = 0;
    if (!uint32(&n) || data_.size() - at_ < n) return ok_ = false;
    s->assign(data_, at_, n);
    at_ += n;
    return true;
  }
  bool nameList(std::vector<std::string>* names) {
    std::string list;
    if (!string(&list)) return false;
    names->clear();
    for (size_t start = 0; !list.empty();) {
      const size_t comma = list.find(',', start);
      names->push_back(list.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return true;
  }

private:
  const std::string& data_;
  size_t at_;
  bool ok_ = true;
};

// One TCP connection to port 22, every wait on it bounded by the probe's deadline.
class Connection {
public:
  explicit Connection(Clock::time_point deadline) : deadline_(deadline) {}
  ~Connection() {
    if (fd_ >= 0) ::close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool open(const std::string& address) {
    struct addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    if (::getaddrinfo(address.c_str(), "22", &hints, &found) != 0 || !found) return false;
    fd_ = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                   found->ai_protocol);
    const bool started = fd_ >= 0 && (::connect(fd_, found->ai_addr, found->ai_addrlen) == 0 ||
                                      errno == EINPROGRESS);
    ::freeaddrinfo(found);
    if (!started || !wait(POLLOUT)) return false;
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
  bool send(const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
      if (!wait(POLLOUT)) return false;
      const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
      if (n > 0) sent += static_cast<size_t>(n);
    }
    return true;
  }
  // The server's greeting: lines until its version line ("SSH-2.0-...").
  bool greeting() {
    while (received_ <= kLongestGreeting) {
      const size_t end = in_.find('\n');
      if (end == std::string::npos) {
        if (!receive()) return false;
        continue;
      }
      const std::string line = in_.substr(0, end);
      in_.erase(0, end + 1);
      if (line.compare(0, 4, "SSH-") == 0)
        return line.compare(0, 8, "SSH-2.0-") == 0 || line.compare(0, 9, "SSH-1.99-") == 0;
    }
    return false;
  }
  // The payload of the next packet (not yet encrypted: the exchange never gets that far).
  bool packet(std::string* payload) {
    while (in_.size() < 5)
      if (!receive()) return false;
    uint32_t length = 0;
    Reader(in_).uint32(&length);
    const size_t padding = static_cast<unsigned char>(in_[4]);
    if (length < padding + 2 || length > kLongestPacket) return false;
    while (in_.size() < 4 + size_t{length})
      if (!receive()) return false;
    payload->assign(in_, 5, length - padding - 1);
    in_.erase(0, 4 + size_t{length});
    return true;
  }
  static std::string packetOf(const std::string& payload) {
    // Padding of at least 4 bytes to a whole number of 8-byte blocks.
    size_t padding = 8 - (5 + payload.size()) % 8;
    if (padding < 4) padding += 8;
    std::string packet;
    putUint32(packet, static_cast<uint32_t>(1 + payload.size() + padding));
    packet += static_cast<char>(padding);
    packet += payload;
    packet.append(padding, '\0');
    return packet;
  }

private:
  bool wait(short events) {
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
      if (left.count() <= 0) return false;
      struct pollfd p {fd_, events, 0};
      const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return false;
    }
  }
  bool receive() {
    char buffer[4096];
    for (;;) {
      if (!wait(POLLIN)) return false;
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n == 0) return false;
      if (n < 0) {
        if (errno == EAGAIN || errno == EINTR) continue;
        return false;
      }
      in_.append(buffer, static_cast<size_t>(n));
      received_ += static_cast<size_t>(n);
      return true;
    }
  }

  const Clock::time_point deadline_;
  int fd_ = -1;
  std::string in_;
  size_t received_ = 0;
};

bool isCertificate(const std::string& algorithm) {
  return algorithm.find("-cert-") != std::string::npos;
}

}  // namespace

bool ServerKeyOffer::offersKeyType(const std::string& keyType) const {
  for (const std::string& a : algorithms) {
    if (isCertificate(a)) continue;
    if (a == keyType) return true;
    // RSA keys are signed with SHA-1 ("ssh-rsa") or SHA-2 ("rsa-sha2-256", "rsa-sha2-512").
    if (keyType == "ssh-rsa" && a.compare(0, 9, "rsa-sha2-") == 0) return true;
  }
  return false;
}

ServerHostKey ServerKeyOffer::offered(const std::string& address) const {
  if (shown) return key;
  return ServerHostKey{address, joined(algorithms), ""};
}

ServerKeyOffer askServerHostKey(const std::string& address, long timeoutMs) {
  ServerKeyOffer offer;
  Connection server(Clock::now() + std::chrono::milliseconds(timeoutMs));
  std::string payload;
  if (!server.open(address) || !server.send("SSH-2.0-ORV_keyprobe\r\n") || !server.greeting() ||
      !server.packet(&payload) || payload.empty() ||
      static_cast<unsigned char>(payload[0]) != kKexInit)
    return offer;

  // The server's lists: key exchanges, host keys, then ciphers, MACs and compression each
  // way, and languages. Its own lists of the last eight are given back, so that they match.
  Reader read(payload, 17);
  std::vector<std::string> lists[10];
  for (std::vector<std::string>& list : lists)
    if (!read.nameList(&list)) return offer;
  offer.algorithms = lists[1];

  const Exchange* chosen = nullptr;
  for (const Exchange& e : kExchanges)
    for (const std::string& name : lists[0])
      if (!chosen && name == e.name) chosen = &e;
  std::vector<std::string> hostKeys;
  for (const std::string& a : lists[1])
    if (!isCertificate(a)) hostKeys.push_back(a);
  if (!chosen || hostKeys.empty()) return offer;

  std::string kexInit(1, static_cast<char>(kKexInit));
  kexInit.append(16, '\0');  // the cookie: nothing is derived from this exchange
  putString(kexInit, chosen->name);
  putString(kexInit, joined(hostKeys));
  for (int i = 2; i < 8; ++i) putString(kexInit, joined(lists[i]));
  putString(kexInit, "");
  putString(kexInit, "");
  kexInit += '\0';  // no guessed packet follows
  putUint32(kexInit, 0);
  std::string init(1, static_cast<char>(kKexDhInit));
  putString(init, chosen->value());
  if (!server.send(Connection::packetOf(kexInit) + Connection::packetOf(init))) return offer;

  // The reply, past any packet the server may send meanwhile; anything else (a
  // disconnection among them) ends the probe.
  for (int n = 0; n < kMostPackets && server.packet(&payload) && !payload.empty(); ++n) {
    const unsigned char type = static_cast<unsigned char>(payload[0]);
    if (type == kIgnore || type == kDebug) continue;
    std::string blob;
    if (type != kKexDhReply || !Reader(payload, 1).string(&blob)) break;
    offer.key = ServerHostKey::offered(address, blob.data(), blob.size(), "unknown");
    offer.shown = true;
    break;
  }
  return offer;
}
