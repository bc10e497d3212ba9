// The server's side of the host key probe, read from its bytes alone: its greeting, its
// key exchange init (the lists), then its reply, which carries the host key (RFC 4253). No
// socket and no clock: the probe hands over what it receives and sends what the reader asks.
// Every field is read only when it lies whole within its packet, and a packet only when its
// length, padding and type fit its bounds; whatever does not gives no key and, in the init,
// no list. Whatever the bytes, the reader neither throws nor keeps more than a bounded part.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What a server's bytes told.
struct ServerKeyReply {
  // The host key algorithms of its init ("rsa-sha2-512", "ssh-ed25519"...); empty when
  // the init was not read whole.
  std::vector<std::string> algorithms;
  bool shown = false;  // its reply to the key exchange came, with its key
  std::string keyBlob;  // that key's public blob, its type name first
};

class ServerKeyReader {
public:
  // The probe's own greeting, sent before anything is read.
  static const char kGreeting[];

  enum class Next {
    Receive,  // more of the server's bytes are needed
    Send,     // takeToSend() holds the probe's init and key exchange packets
    Done,     // reply() is all the server's bytes will tell
  };

  // Reads `size` more bytes of the server (none to go on after a Send).
  Next take(const char* bytes, size_t size);
  // The packets to send now, once; empty at any other time.
  std::string takeToSend();
  const ServerKeyReply& reply() const { return reply_; }

private:
  enum class State { Greeting, Init, Reply, Done };
  enum class Packet { Incomplete, Read, Refused };

  Next step();
  bool greeting(bool* complete);
  Packet packet(std::string* payload);
  Next readInit(const std::string& payload);
  void readReply(const std::string& payload);
  Next finish() {
    state_ = State::Done;
    return Next::Done;
  }

  State state_ = State::Greeting;
  std::string in_;         // bytes received and not read yet
  size_t received_ = 0;    // every byte received, read or not
  size_t greetingRead_ = 0;
  int packets_ = 0;
  std::string toSend_;
  ServerKeyReply reply_;
};

// Everything a server's byte stream tells, read at once: the fuzz target's entry, and the
// same reading the probe makes piece by piece.
ServerKeyReply readServerKeyReply(const std::string& stream);

// A certificate's algorithm ("ssh-ed25519-cert-v01@openssh.com"): no key of its type.
bool isCertificateAlgorithm(const std::string& algorithm);
