#include "ServerKeyReader.h"

#include <cstdint>

const char ServerKeyReader::kGreeting[] = "SSH-2.0-ORV_keyprobe\r\n";

namespace {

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
// All a server may send before the probe has its answer: beyond that it is not one.
constexpr size_t kMostReceived = kLongestGreeting + (kMostPackets + 1) * (4 + kLongestPacket);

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

std::string packetOf(const std::string& payload) {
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

// An algorithm name as SSH writes one: printable ASCII without blank or comma, never empty.
bool isAlgorithmName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c <= ' ' || c > '~' || c == ',') return false;
  return true;
}

// Reads a payload's fields in turn; a field that does not lie whole within what is left
// fails it and every later read.
class FieldReader {
public:
  FieldReader(const std::string& data, size_t from) : data_(data), at_(from) {
    ok_ = from <= data.size();
  }
  size_t left() const { return ok_ ? data_.size() - at_ : 0; }
  bool skip(size_t n) {
    if (left() < n) return ok_ = false;
    at_ += n;
    return true;
  }
  bool uint32(uint32_t* v) {
    if (left() < 4) return ok_ = false;
    *v = 0;
    for (int i = 0; i < 4; ++i) *v = (*v << 8) | static_cast<unsigned char>(data_[at_++]);
    return true;
  }
  bool string(std::string* s) {
    uint32_t n = 0;
    if (!uint32(&n) || left() < n) return ok_ = false;
    s->assign(data_, at_, n);
    at_ += n;
    return true;
  }
  // A comma-separated list of algorithm names; an empty list has none.
  bool nameList(std::vector<std::string>* names) {
    std::string list;
    if (!string(&list)) return false;
    names->clear();
    for (size_t start = 0; !list.empty();) {
      const size_t comma = list.find(',', start);
      names->push_back(list.substr(start, comma == std::string::npos ? comma : comma - start));
      if (!isAlgorithmName(names->back())) return ok_ = false;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return true;
  }
  // Whether every field was read whole and nothing follows them.
  bool wholeAndEnded() const { return ok_ && at_ == data_.size(); }

private:
  const std::string& data_;
  size_t at_;
  bool ok_;
};

}  // namespace

ServerKeyReader::Next ServerKeyReader::take(const char* bytes, size_t size) {
  if (state_ == State::Done) return Next::Done;
  // Nothing past the most bytes is read, whether it comes in one piece or many: an answer
  // that lies within them counts, one that needs more is none.
  const bool past = size > kMostReceived - received_;
  if (past) size = kMostReceived - received_;
  received_ += size;
  if (size) in_.append(bytes, size);
  const Next next = step();
  return past && next == Next::Receive ? finish() : next;
}

std::string ServerKeyReader::takeToSend() {
  std::string out;
  out.swap(toSend_);
  return out;
}

ServerKeyReader::Next ServerKeyReader::step() {
  if (state_ == State::Greeting) {
    bool complete = false;
    if (!greeting(&complete)) return finish();
    if (!complete) return Next::Receive;
    state_ = State::Init;
  }
  std::string payload;
  while (state_ != State::Done) {
    switch (packet(&payload)) {
      case Packet::Incomplete:
        return Next::Receive;
      case Packet::Refused:
        return finish();
      case Packet::Read:
        break;
    }
    const unsigned char type = static_cast<unsigned char>(payload[0]);
    if (type == kIgnore || type == kDebug) continue;
    if (state_ == State::Init) return readInit(payload);
    readReply(payload);
  }
  return Next::Done;
}

// The server's greeting: lines until its version line ("SSH-2.0-..."); false when it is
// another version or does not come within its bound.
bool ServerKeyReader::greeting(bool* complete) {
  for (;;) {
    const size_t end = in_.find('\n');
    if (end == std::string::npos) return in_.size() <= kLongestGreeting - greetingRead_;
    if (end + 1 > kLongestGreeting - greetingRead_) return false;
    greetingRead_ += end + 1;
    const bool version = in_.compare(0, 4, "SSH-") == 0;
    const bool ours = in_.compare(0, 8, "SSH-2.0-") == 0 || in_.compare(0, 9, "SSH-1.99-") == 0;
    in_.erase(0, end + 1);
    if (version) return *complete = ours;
  }
}

// The payload of the next packet (not yet encrypted: the exchange never gets that far).
ServerKeyReader::Packet ServerKeyReader::packet(std::string* payload) {
  if (in_.size() < 5) return Packet::Incomplete;
  uint32_t length = 0;
  FieldReader(in_, 0).uint32(&length);
  const size_t padding = static_cast<unsigned char>(in_[4]);
  // At least the padding length byte, one byte of payload (its type) and the padding.
  if (length > kLongestPacket || length < padding + 2) return Packet::Refused;
  if (in_.size() - 4 < length) return Packet::Incomplete;
  if (++packets_ > kMostPackets + 1) return Packet::Refused;
  payload->assign(in_, 5, length - padding - 1);
  in_.erase(0, 4 + size_t{length});
  return Packet::Read;
}

ServerKeyReader::Next ServerKeyReader::readInit(const std::string& payload) {
  if (static_cast<unsigned char>(payload[0]) != kKexInit) return finish();
  // The type, the cookie, the lists (key exchanges, host keys, then ciphers, MACs and
  // compression each way, and languages), whether a guessed packet follows, and 0.
  FieldReader read(payload, 1);
  std::vector<std::string> lists[10];
  read.skip(16);
  for (std::vector<std::string>& list : lists) read.nameList(&list);
  uint32_t reserved = 0;
  read.skip(1);
  read.uint32(&reserved);
  if (!read.wholeAndEnded()) return finish();
  reply_.algorithms = lists[1];

  const Exchange* chosen = nullptr;
  for (const Exchange& e : kExchanges)
    for (const std::string& name : lists[0])
      if (!chosen && name == e.name) chosen = &e;
  std::vector<std::string> hostKeys;
  for (const std::string& a : lists[1])
    if (!isCertificateAlgorithm(a)) hostKeys.push_back(a);
  if (!chosen || hostKeys.empty()) return finish();

  // The server's own lists of the last eight are given back, so that they match.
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
  toSend_ = packetOf(kexInit) + packetOf(init);
  state_ = State::Reply;
  return Next::Send;
}

// The reply: the host key blob (its type name first), the server's public value and its
// signature, nothing after. Anything else, a disconnection among them, ends the probe.
void ServerKeyReader::readReply(const std::string& payload) {
  state_ = State::Done;
  if (static_cast<unsigned char>(payload[0]) != kKexDhReply) return;
  FieldReader read(payload, 1);
  std::string blob, value, signature;
  read.string(&blob);
  read.string(&value);
  read.string(&signature);
  std::string type;
  FieldReader key(blob, 0);
  if (!read.wholeAndEnded() || !key.string(&type) || !isAlgorithmName(type)) return;
  reply_.keyBlob = blob;
  reply_.shown = true;
}

bool isCertificateAlgorithm(const std::string& algorithm) {
  return algorithm.find("-cert-") != std::string::npos;
}

ServerKeyReply readServerKeyReply(const std::string& stream) {
  ServerKeyReader reader;
  ServerKeyReader::Next next = reader.take(stream.data(), stream.size());
  while (next == ServerKeyReader::Next::Send) {
    reader.takeToSend();
    next = reader.take(nullptr, 0);
  }
  return reader.reply();
}
