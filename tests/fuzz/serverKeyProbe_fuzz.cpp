// A server's whole answer to the host key probe (greeting, packets, key exchange init, its
// reply), read at once and in pieces: the two readings agree, a key comes only with a list
// read whole, and every list and key read lies in the bytes, its length before it.
//
// The first byte picks the mode and the size of the pieces (1 + its low 6 bits). Below 0x80
// the rest is the server's stream as it is. From 0x80 on the rest describes the stream and
// the target writes it, so that a mutation keeps every packet's length and padding in step:
//   filler lines (a count, then a width in 4 characters) written before the greeting,
//   the greeting up to its first '\n',
//   then packets, each a flags byte, the payload's length (2 bytes, little-endian) and the
//   payload. Flags: padding 4 + low 4 bits; 0x10 the payload filled out with zeros to its
//   length where the input ends before; 0x20 the length field one more, 0x40 one less,
//   both the padding length byte one more; 0x80 the rest of the input follows as it is.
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

// The stream written from a description, with the payloads it holds; `exact` when every
// packet is framed as its payload says, so that the reader's packets are these payloads.
struct Written {
  std::string stream;
  std::vector<std::string> payloads;
  bool exact = true;
};

Written written(const uint8_t* data, size_t size) {
  Written w;
  size_t at = 0;
  auto byte = [&]() -> unsigned { return at < size ? data[at++] : 0; };
  const unsigned lines = byte();
  const unsigned width = 4 * byte();
  for (unsigned i = 0; i < lines; ++i) w.stream += std::string(width, 'x') + "\r\n";
  while (at < size) {
    const char c = static_cast<char>(data[at++]);
    w.stream += c;
    if (c == '\n') break;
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
    std::string payload(reinterpret_cast<const char*>(data) + at,
                        size - at < length ? size - at : length);
    at += payload.size();
    if (flags & 0x10) payload.resize(length, '\0');
    const size_t padding = 4 + (flags & 0x0f);
    size_t field = 1 + payload.size() + padding;
    unsigned char paddingByte = static_cast<unsigned char>(padding);
    switch (flags & 0x60) {
      case 0x20: ++field; break;
      case 0x40: --field; break;
      case 0x60: ++paddingByte; break;
    }
    w.exact = w.exact && (flags & 0x60) == 0;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = 1 + data[0] % 64;
  const bool described = data[0] & 0x80;
  const Written w = described ? written(data + 1, size - 1)
                              : Written{fuzz::text(data + 1, size - 1), {}, false};
  const std::string& stream = w.stream;
  const ServerKeyReply whole = readServerKeyReply(stream);
  const ServerKeyReply pieces = readInPieces(stream, piece);
  fuzz::require(whole.algorithms == pieces.algorithms && whole.shown == pieces.shown &&
                    whole.keyBlob == pieces.keyBlob,
                "at once and in pieces read the same");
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
