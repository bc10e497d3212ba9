// A server's whole answer to the host key probe (greeting, packets, key exchange init, its
// reply), read at once and in pieces: the two readings agree, a key comes only with a list
// read whole, and every name and key read lies within the bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ServerKeyReader.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

// The stream fed in pieces of `piece` bytes, as the probe's receives cut it.
ServerKeyReply readInPieces(const std::string& stream, size_t piece) {
  ServerKeyReader reader;
  ServerKeyReader::Next next = ServerKeyReader::Next::Receive;
  for (size_t at = 0; next == ServerKeyReader::Next::Send ||
                      (next == ServerKeyReader::Next::Receive && at < stream.size());) {
    if (next == ServerKeyReader::Next::Send) {
      require(!reader.takeToSend().empty());
      next = reader.take(nullptr, 0);
      continue;
    }
    const size_t n = stream.size() - at < piece ? stream.size() - at : piece;
    next = reader.take(stream.data() + at, n);
    at += n;
  }
  return reader.reply();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte sets the size of the pieces; the rest is the server's stream.
  const size_t piece = 1 + data[0] % 64;
  const std::string stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  const ServerKeyReply whole = readServerKeyReply(stream);
  const ServerKeyReply pieces = readInPieces(stream, piece);
  require(whole.algorithms == pieces.algorithms && whole.shown == pieces.shown &&
          whole.keyBlob == pieces.keyBlob);
  require(!whole.shown || !whole.algorithms.empty());
  require(whole.shown == !whole.keyBlob.empty());
  for (const std::string& name : whole.algorithms) {
    require(!name.empty() && name.size() < stream.size());
    for (char c : name) require(c > ' ' && c <= '~' && c != ',');
  }
  if (whole.shown) {
    const std::string& blob = whole.keyBlob;
    require(blob.size() >= 5 && blob.size() < stream.size());
    const uint32_t typeLength = (uint32_t{static_cast<uint8_t>(blob[0])} << 24) |
                                (uint32_t{static_cast<uint8_t>(blob[1])} << 16) |
                                (uint32_t{static_cast<uint8_t>(blob[2])} << 8) |
                                static_cast<uint8_t>(blob[3]);
    require(typeLength >= 1 && typeLength <= blob.size() - 4);
  }
  return 0;
}
