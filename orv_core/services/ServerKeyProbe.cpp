#include "ServerKeyProbe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "ServerKeyReader.h"
#include "orvSafeText.h"

namespace {

using Clock = std::chrono::steady_clock;

// Lookups of names left running past their probe's bound: a resolver that hangs must not
// gather threads without end.
constexpr int kMostLookups = 4;
std::atomic<int> lookupsRunning{0};

// A name's IPv4 address, shared by the lookup's thread and the probe, which may leave first.
struct Lookup {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  bool found = false;
  sockaddr_in address{};
};

// The address of port 22 of `address` before `deadline`. A dotted address needs no lookup; a
// name is looked up on a thread of its own, which the probe leaves to itself past the
// deadline (getaddrinfo cannot be interrupted; the resolver's own time-outs end it later).
bool addressOf(const std::string& address, Clock::time_point deadline, sockaddr_in* to) {
  *to = sockaddr_in{};
  to->sin_family = AF_INET;
  to->sin_port = htons(22);
  uint32_t dotted = 0;
  if (parseDottedIPv4(address, &dotted)) {
    to->sin_addr.s_addr = dotted;
    return true;
  }
  if (!isServerAddress(address)) return false;
  if (++lookupsRunning > kMostLookups) {
    --lookupsRunning;
    std::printf("[ServerKeyProbe] %s: trop de recherches de nom en cours\n", address.c_str());
    return false;
  }
  auto lookup = std::make_shared<Lookup>();
  try {
    std::thread([lookup, address] {
      struct addrinfo hints {};
      hints.ai_family = AF_INET;
      hints.ai_socktype = SOCK_STREAM;
      struct addrinfo* found = nullptr;
      const bool ok = ::getaddrinfo(address.c_str(), "22", &hints, &found) == 0 && found &&
                      found->ai_addrlen >= sizeof(sockaddr_in);
      std::lock_guard<std::mutex> lock(lookup->mutex);
      if (ok) std::memcpy(&lookup->address, found->ai_addr, sizeof(sockaddr_in));
      if (found) ::freeaddrinfo(found);
      lookup->found = ok;
      lookup->done = true;
      --lookupsRunning;
      lookup->ended.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    --lookupsRunning;
    return false;
  }
  std::unique_lock<std::mutex> lock(lookup->mutex);
  if (!lookup->ended.wait_until(lock, deadline, [&lookup] { return lookup->done; })) return false;
  if (lookup->found) *to = lookup->address;
  return lookup->found;
}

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
    sockaddr_in to{};
    if (!addressOf(address, deadline_, &to)) return false;
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool started =
        fd_ >= 0 && (::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 ||
                     errno == EINPROGRESS);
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
  // Up to `size` bytes of the server into `buffer`; 0 when it closed, failed or kept quiet
  // until the deadline.
  size_t receive(char* buffer, size_t size) {
    for (;;) {
      if (!wait(POLLIN)) return 0;
      const ssize_t n = ::recv(fd_, buffer, size, 0);
      if (n > 0) return static_cast<size_t>(n);
      if (n == 0 || (errno != EAGAIN && errno != EINTR)) return 0;
    }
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

  const Clock::time_point deadline_;
  int fd_ = -1;
};

}  // namespace

bool ServerKeyOffer::offersKeyType(const std::string& keyType) const {
  for (const std::string& a : algorithms) {
    if (isCertificateAlgorithm(a)) continue;
    if (a == keyType) return true;
    // RSA keys are signed with SHA-1 ("ssh-rsa") or SHA-2 ("rsa-sha2-256", "rsa-sha2-512").
    if (keyType == "ssh-rsa" && a.compare(0, 9, "rsa-sha2-") == 0) return true;
  }
  return false;
}

ServerHostKey ServerKeyOffer::offered(const std::string& address) const {
  if (shown) return key;
  std::string list;
  for (const std::string& a : algorithms) list += (list.empty() ? "" : ",") + a;
  // A server's list goes into the journal and onto the server dialog: one bounded line.
  return ServerHostKey{address, printableField(list), ""};
}

ServerKeyOffer askServerHostKey(const std::string& address, long timeoutMs) {
  ServerKeyOffer offer;
  Connection server(Clock::now() + std::chrono::milliseconds(timeoutMs));
  if (!server.open(address) || !server.send(ServerKeyReader::kGreeting)) return offer;
  ServerKeyReader reader;
  char buffer[4096];
  for (ServerKeyReader::Next next = ServerKeyReader::Next::Receive;
       next != ServerKeyReader::Next::Done;) {
    if (next == ServerKeyReader::Next::Send) {
      if (!server.send(reader.takeToSend())) break;
      next = reader.take(nullptr, 0);
      continue;
    }
    const size_t n = server.receive(buffer, sizeof buffer);
    if (n == 0) break;
    next = reader.take(buffer, n);
  }
  const ServerKeyReply& reply = reader.reply();
  offer.algorithms = reply.algorithms;
  if (reply.shown) {
    offer.key = ServerHostKey::offered(address, reply.keyBlob.data(), reply.keyBlob.size(),
                                       "unknown");
    offer.shown = true;
  }
  return offer;
}
