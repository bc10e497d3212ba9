// A server's whole answer to the host key probe (greeting, packets, key exchange init, its
// reply), read at once and in pieces: the two readings agree, a key comes only with a list
// read whole, and every list and key read lies in the bytes, its length before it. Both
// readings are what a model of the exchange written here reads from the bytes, bounds
// included (serverAnswer): a bound moved by one reads another answer.
//
// The first byte picks the mode and the size of the pieces (1 + its low 6 bits). Below 0x80
// the rest is the server's stream as it is. From 0x80 on the rest describes the stream and
// the target writes it, so that a mutation keeps every packet's length and padding in step;
// with 0x40 too, an ignore message comes first after the greeting, in a packet whose length
// field is 35,000 moved by the first byte's low 2 bits less 2 (34,998 to 35,001). Then:
//   filler lines (a count, then a width in 4 characters) written before the greeting; a
//   count of 255 is one filler line as long as ends the greeting 8,192 bytes + the width
//   byte (signed) into the stream,
//   the greeting up to its first '\n',
//   then packets, each a flags byte, the payload's length (2 bytes, little-endian) and the
//   payload. Flags: padding 4 + low 4 bits; 0x10 a count byte follows the length and the
//   payload is that many bytes filled out with zeros to its length (a packet of 35,000 bytes
//   from a few); 0x20 the length field one more, 0x40 one less,
//   both the padding length byte one more; 0x80 the rest of the input follows as it is.
//   A length whose high byte is 0xff is one near the packet bound: the payload is as long as
//   makes the packet's length field 35,000 + the low byte (signed), and is filled out with
//   zeros from a count byte's bytes as with 0x10. A length whose high byte is 0xfd is a
//   payload of fields: a type byte, then as many fields (fieldsOf) as the low byte says,
//   each string's length computed and moved by one either way at will, so that an init's
//   name lists or a reply's key blob, its type name, value and signature run one byte short
//   of or past their packet or blob. A length whose high byte is 0xfe is a
//   packet whose padding length byte lies about its length field, its bytes kept: the byte is
//   the field moved by the low byte's 2 low bits less 2 (the field - 2, a one-byte payload's
//   padding, to the field + 1; the field's low byte past 255), and the payload, its type
//   first, is a count byte's bytes. The target computes these lengths, so that a mutation of
//   one byte moves a packet, its padding or the greeting across its bound.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ServerKeyReader.h"
#include "fuzz_input.h"

namespace {

std::string uint32Of(size_t v) {
  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
  return out;
}
std::string stringOf(const std::string& s) { return uint32Of(s.size()) + s; }

// What the probe may read of a server, from SSH's transport (RFC 4253) and the probe's own
// bounds: the greeting, its lines before the version line included; a packet's length field
// (35,000 as the RFC's largest packet); the packets read, ignored ones included; and so all a
// server may send before its answer.
constexpr size_t kMostGreeting = 8192;
constexpr size_t kMostPacketLength = 35000;
constexpr int kMostPacketsRead = 9;
constexpr size_t kMostBytes = kMostGreeting + kMostPacketsRead * (4 + kMostPacketLength);

// A bound moved by a byte read as signed, -128 to 127.
size_t moved(size_t bound, unsigned by) {
  return static_cast<size_t>(static_cast<long>(bound) + static_cast<int8_t>(by & 0xff));
}

// `count` fields of a payload written from a description at data[*at]: each a head byte, a
// count byte and its content. Head bit 7: an SSH string, its 4-byte length before it, the
// content's size moved by the head's 2 low bits (none, one more, one less, the length
// 0xffffffff); bit 6 (below 3 levels): the content is that count of fields in turn (a key
// blob's type name and its key), else that count of bytes as they are (a cookie, a name
// list, the flag and reserved word that end an init).
std::string fieldsOf(const uint8_t* data, size_t size, size_t* at, unsigned count, int depth) {
  std::string out;
  for (unsigned i = 0; i < count && *at < size; ++i) {
    const unsigned head = data[(*at)++];
    const unsigned n = *at < size ? data[(*at)++] : 0;
    std::string content;
    if ((head & 0x40) && depth < 3) {
      content = fieldsOf(data, size, at, n, depth + 1);
    } else {
      content.assign(reinterpret_cast<const char*>(data) + *at, size - *at < n ? size - *at : n);
      *at += content.size();
    }
    if (head & 0x80) {
      static const long kMoves[3] = {0, 1, -1};
      const long length = static_cast<long>(content.size()) + ((head & 3) == 3 ? 0 : kMoves[head & 3]);
      out += uint32Of((head & 3) == 3 ? 0xffffffffu : static_cast<size_t>(length));
    }
    out += content;
  }
  return out;
}

// The stream written from a description, with the payloads it holds; `exact` when every
// packet is framed as its payload says, so that the reader's packets are these payloads.
struct Written {
  std::string stream;
  std::vector<std::string> payloads;
  bool exact = true;
};

Written written(unsigned mode, const uint8_t* data, size_t size) {
  Written w;
  size_t at = 0;
  auto byte = [&]() -> unsigned { return at < size ? data[at++] : 0; };
  const unsigned lines = byte();
  const unsigned widthByte = byte();
  for (unsigned i = 0; i < lines && lines != 255; ++i) w.stream += std::string(4 * widthByte, 'x') + "\r\n";
  std::string greeting;
  while (at < size) {
    const char c = static_cast<char>(data[at++]);
    greeting += c;
    if (c == '\n') break;
  }
  if (lines == 255) {
    // one filler line and its "\r\n", then the greeting, end at the bound moved by the byte
    const size_t end = moved(kMostGreeting, widthByte);
    const size_t before = greeting.size() + 2 < end ? end - greeting.size() - 2 : 0;
    w.stream += std::string(before, 'x') + "\r\n";
  }
  w.stream += greeting;
  if (mode & 0x40) {
    // an ignore message in a packet of the bound moved by -2 to 1, before the packets given
    const size_t padding = 4, field = moved(kMostPacketLength, (mode & 3) - 2u);
    const std::string payload = "\x02" + std::string(field - 2 - padding, '\0');
    w.stream += uint32Of(field) + static_cast<char>(padding) + payload + std::string(padding, '\0');
    w.payloads.push_back(payload);
  }
  while (at < size) {
    const unsigned flags = byte();
    if (flags & 0x80) {
      w.stream.append(reinterpret_cast<const char*>(data) + at, size - at);
      w.exact = false;
      break;
    }
    size_t length = byte();
    length |= size_t{byte()} << 8;
    const size_t padding = 4 + (flags & 0x0f);
    const bool nearBound = (length >> 8) == 0xff;
    const bool paddingLies = (length >> 8) == 0xfe;
    const unsigned lie = length & 3;
    // the payload of a packet whose length field (1 + payload + padding) is the bound moved
    if (nearBound) length = moved(kMostPacketLength, length & 0xff) - 1 - padding;
    const bool filled = (flags & 0x10) || nearBound;
    std::string payload;
    if ((length >> 8) == 0xfd) {
      // a payload of fields: its type byte, then as many fields as the low byte says
      payload = std::string(1, static_cast<char>(byte()));
      payload += fieldsOf(data, size, &at, length & 0xff, 0);
    } else {
      const size_t given = filled || paddingLies ? byte() : length;
      if (paddingLies) length = given;
      payload.assign(reinterpret_cast<const char*>(data) + at, size - at < given ? size - at : given);
      at += payload.size();
      if (filled || paddingLies) payload.resize(length, '\0');
    }
    size_t field = 1 + payload.size() + padding;
    unsigned char paddingByte = static_cast<unsigned char>(padding);
    switch (flags & 0x60) {
      case 0x20: ++field; break;
      case 0x40: --field; break;
      case 0x60: ++paddingByte; break;
    }
    if (paddingLies) paddingByte = static_cast<unsigned char>(field + lie - 2);
    w.exact = w.exact && field == 1 + payload.size() + padding && paddingByte == padding;
    w.stream += uint32Of(field) + static_cast<char>(paddingByte) + payload +
                std::string(padding, '\0');
    w.payloads.push_back(payload);
  }
  return w;
}

// The stream fed in pieces of `piece` bytes, as the probe's receives cut it.
ServerKeyReply readInPieces(const std::string& stream, size_t piece) {
  ServerKeyReader reader;
  ServerKeyReader::Next next = ServerKeyReader::Next::Receive;
  for (size_t at = 0; next == ServerKeyReader::Next::Send ||
                      (next == ServerKeyReader::Next::Receive && at < stream.size());) {
    if (next == ServerKeyReader::Next::Send) {
      fuzz::require(!reader.takeToSend().empty(), "a send has bytes");
      next = reader.take(nullptr, 0);
      continue;
    }
    const size_t n = stream.size() - at < piece ? stream.size() - at : piece;
    next = reader.take(stream.data() + at, n);
    at += n;
  }
  return reader.reply();
}

uint32_t uint32At(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = at; i < at + 4; ++i) v = (v << 8) | static_cast<uint8_t>(s[i]);
  return v;
}

// Whether `list` is the host key list of an init among the payloads: after the type, the
// 16-byte cookie and the key exchanges' list.
bool isHostKeyListOfAnInit(const std::vector<std::string>& payloads, const std::string& list) {
  for (const std::string& p : payloads) {
    if (p.size() < 21 || static_cast<uint8_t>(p[0]) != 20) continue;
    const size_t at = 21 + size_t{uint32At(p, 17)};
    if (at <= p.size() && p.compare(at, list.size(), list) == 0) return true;
  }
  return false;
}

// Reads a payload's fields in turn, each whole within it or the read fails.
struct Fields {
  const std::string& p;
  size_t at;
  bool ok = true;
  bool uint32(uint32_t* v) {
    ok = ok && p.size() >= 4 && at <= p.size() - 4;
    if (ok) *v = uint32At(p, at), at += 4;
    return ok;
  }
  bool string(std::string* s) {
    uint32_t n = 0;
    ok = uint32(&n) && n <= p.size() - at;
    if (ok) *s = p.substr(at, n), at += n;
    return ok;
  }
  bool names(std::vector<std::string>* out) {
    std::string list;
    if (!string(&list)) return false;
    out->clear();
    if (list.empty()) return true;
    size_t from = 0;
    for (;;) {
      const size_t comma = list.find(',', from);
      const std::string name = list.substr(from, comma == std::string::npos ? comma : comma - from);
      bool printable = !name.empty();
      for (char c : name) printable = printable && c > ' ' && c <= '~';
      if (!(ok = printable)) return false;
      out->push_back(name);
      if (comma == std::string::npos) return true;
      from = comma + 1;
    }
  }
};

// What the server's bytes tell: its host key list once an init was read whole, and the key
// of its reply to a key exchange the probe can open (a host key other than a certificate
// offered).
ServerKeyReply serverAnswer(const std::string& bytes) {
  ServerKeyReply answer;
  const std::string s = bytes.substr(0, kMostBytes);  // nothing past the most is read
  size_t at = 0;
  for (;;) {
    const size_t end = s.find('\n', at);
    if (end == std::string::npos || end + 1 > kMostGreeting) return answer;
    const std::string line = s.substr(at, end + 1 - at);
    at = end + 1;
    if (line.compare(0, 4, "SSH-") != 0) continue;
    if (line.compare(0, 8, "SSH-2.0-") == 0 || line.compare(0, 9, "SSH-1.99-") == 0) break;
    return answer;
  }
  bool initRead = false;
  for (int read = 0;;) {
    if (s.size() - at < 5) return answer;
    const size_t length = uint32At(s, at), padding = static_cast<uint8_t>(s[at + 4]);
    // a packet holds its padding length byte, a payload of one byte at least, its padding
    if (length > kMostPacketLength || length < padding + 2) return answer;
    if (s.size() - at - 4 < length) return answer;
    if (++read > kMostPacketsRead) return answer;
    const std::string payload = s.substr(at + 5, length - padding - 1);
    at += 4 + length;
    const unsigned type = static_cast<uint8_t>(payload[0]);
    if (type == 2 || type == 4) continue;  // ignore, debug
    Fields f{payload, 1};
    if (!initRead) {
      std::vector<std::string> lists[10];
      f.ok = type == 20 && payload.size() >= 17;
      f.at = 17;
      for (std::vector<std::string>& list : lists) f.names(&list);
      uint32_t reserved;
      f.ok = f.ok && f.at < payload.size();
      ++f.at;
      f.uint32(&reserved);
      if (!f.ok || f.at != payload.size()) return answer;
      answer.algorithms = lists[1];
      bool exchange = false, hostKey = false;
      for (const std::string& k : lists[0])
        exchange = exchange || k == "curve25519-sha256" || k == "curve25519-sha256@libssh.org" ||
                   k == "ecdh-sha2-nistp256" || k == "diffie-hellman-group14-sha256" ||
                   k == "diffie-hellman-group14-sha1";
      for (const std::string& h : lists[1]) hostKey = hostKey || h.find("-cert-") == std::string::npos;
      if (!exchange || !hostKey) return answer;
      initRead = true;
      continue;
    }
    std::string blob, value, signature, name;
    f.ok = type == 31;
    f.string(&blob);
    f.string(&value);
    f.string(&signature);
    Fields key{blob, 0};
    bool named = f.ok && f.at == payload.size() && key.string(&name) && !name.empty();
    for (char c : name) named = named && c > ' ' && c <= '~' && c != ',';
    if (named) {
      answer.keyBlob = blob;
      answer.shown = true;
    }
    return answer;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = 1 + data[0] % 64;
  const bool described = data[0] & 0x80;
  const Written w = described ? written(data[0], data + 1, size - 1)
                              : Written{fuzz::text(data + 1, size - 1), {}, false};
  const std::string& stream = w.stream;
  const ServerKeyReply whole = readServerKeyReply(stream);
  const ServerKeyReply pieces = readInPieces(stream, piece);
  fuzz::require(whole.algorithms == pieces.algorithms && whole.shown == pieces.shown &&
                    whole.keyBlob == pieces.keyBlob,
                "at once and in pieces read the same");
  const ServerKeyReply model = serverAnswer(stream);
  fuzz::require(whole.algorithms == model.algorithms,
                "the host key list is the one of the init read within the bounds");
  fuzz::require(whole.shown == model.shown && whole.keyBlob == model.keyBlob,
                "the key is the one of the reply read within the bounds");
  fuzz::require(!whole.shown || !whole.algorithms.empty(), "a key comes after a list");
  fuzz::require(whole.shown == !whole.keyBlob.empty(), "a key shown has its blob");
  std::string list;
  for (const std::string& name : whole.algorithms) {
    fuzz::require(!name.empty(), "no empty name");
    for (char c : name) fuzz::require(c > ' ' && c <= '~' && c != ',', "a name is printable");
    list += (list.empty() ? "" : ",") + name;
  }
  if (!list.empty()) {
    fuzz::require(stream.find(stringOf(list)) != std::string::npos,
                  "the list lies in the bytes, its length before it");
    fuzz::require(!w.exact || isHostKeyListOfAnInit(w.payloads, stringOf(list)),
                  "the list is the host key list of an init written");
  }
  if (whole.shown) {
    const std::string& blob = whole.keyBlob;
    fuzz::require(stream.find(stringOf(blob)) != std::string::npos,
                  "the key lies in the bytes, its length before it");
    fuzz::require(blob.size() >= 5 && uint32At(blob, 0) >= 1 && uint32At(blob, 0) <= blob.size() - 4,
                  "the key's type name lies within it");
    bool inReply = !w.exact;
    for (const std::string& p : w.payloads)
      inReply = inReply || (p.size() > 4 + blob.size() && static_cast<uint8_t>(p[0]) == 31 &&
                            p.compare(1, 4 + blob.size(), stringOf(blob)) == 0);
    fuzz::require(inReply, "the key is the first field of a reply written");
  }
  return 0;
}
