/*
 * Provides IPv4 interface control and network probes: bringing an interface up or down, setting
 * and reading its address, netmask and hardware address, adding a default route, reading and
 * deleting gateway routes, an ICMP echo probe, a TCP reachability probe and IPv4 name lookup. Each
 * interface or route call opens its own datagram socket through ControlSocket, fills an ifreq or
 * rtentry with ifc_init_ifr and init_sockaddr_in, and hands it to orv::interfaceIoctl, so every
 * request goes through that one entry. Route reads go through walkRouteTable over the table file
 * that orv::devicePath names. Failures come back as -1, or as address 0 from the getters.
 */
#include "netInterface.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/route.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "orvPlatform.h"

namespace {

// A route line counts only when both bits are set: up, and reached through a gateway.
constexpr unsigned kRouteUpGateway = RTF_UP | RTF_GATEWAY;

// One socket per call, closed on return.
class ControlSocket {
public:
  // SOCK_CLOEXEC keeps the descriptor out of executed children. On failure fd_ is negative, so
  // each caller checks fd() first and the destructor closes only a valid descriptor.
  ControlSocket() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
  ~ControlSocket() {
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_; }

private:
  int fd_;
};

// The value always goes into ifr_addr. For SIOCSIFNETMASK this still lands in the netmask, because
// ifr_addr and ifr_netmask share the ifreq union. Returns 0 or -1.
int setInterfaceAddress(const char* name, unsigned long request, in_addr_t addr) {
  ControlSocket s;
  if (s.fd() < 0) return -1;
  struct ifreq ifr;
  ifc_init_ifr(name, &ifr);
  init_sockaddr_in(reinterpret_cast<struct sockaddr_in*>(&ifr.ifr_addr), addr);
  return orv::interfaceIoctl(s.fd(), request, &ifr) < 0 ? -1 : 0;
}

// Returns 0 on any failure, so a result of 0 stands for both "failed" and "no address".
in_addr_t getInterfaceAddress(const char* name, unsigned long request) {
  ControlSocket s;
  if (s.fd() < 0) return 0;
  struct ifreq ifr;
  ifc_init_ifr(name, &ifr);
  if (orv::interfaceIoctl(s.fd(), request, &ifr) < 0) return 0;
  return reinterpret_cast<struct sockaddr_in*>(&ifr.ifr_addr)->sin_addr.s_addr;
}

// The hex columns are read back with %X into the same 32-bit value the table printed, so dest,
// gateway and mask compare directly with in_addr_t values.
struct RouteLine {
  char iface[64];
  unsigned dest, gateway, flags, mask;
};

// Walks "/proc/net/route" (header line skipped); `visit` returns false to stop. False
// when the table cannot be read.
template <typename Visit>
bool walkRouteTable(Visit visit) {
  // The "e" mode flag opens the file close-on-exec.
  FILE* f = std::fopen(orv::devicePath("/proc/net/route").c_str(), "re");
  if (f == nullptr) return false;
  // An empty table is still readable: it yields true with no routes visited.
  if (std::fscanf(f, "%*[^\n]\n") < 0) {
    std::fclose(f);
    return true;
  }
  RouteLine r;
  int refcnt, use, metric, mtu, window, irtt;
  // Reading stops at the first line that does not give all 11 columns. %63s keeps the name within
  // iface[64].
  while (std::fscanf(f, "%63s%X%X%X%d%d%d%X%d%d%d\n", r.iface, &r.dest, &r.gateway, &r.flags,
                     &refcnt, &use, &metric, &r.mask, &mtu, &window, &irtt) == 11) {
    if (!visit(r)) break;
  }
  std::fclose(f);
  return true;
}

}  // namespace

std::string orv::dottedAddress(in_addr_t addr) {
  struct in_addr a {};
  a.s_addr = addr;
  char text[INET_ADDRSTRLEN] = "";
  inet_ntop(AF_INET, &a, text, sizeof text);
  return text;
}

// Zeroes the whole struct, sin_zero included, and returns sa so the call can be nested.
struct sockaddr_in* init_sockaddr_in(struct sockaddr_in* sa, in_addr_t addr) {
  std::memset(sa, 0, sizeof *sa);
  sa->sin_family = AF_INET;
  sa->sin_port = 0;
  sa->sin_addr.s_addr = addr;
  return sa;
}

// strncpy leaves no terminator for names of IFNAMSIZ characters or more, so the last byte is
// forced to 0, truncating to IFNAMSIZ-1 characters. A null name leaves the name empty.
void ifc_init_ifr(const char* name, struct ifreq* ifr) {
  std::memset(ifr, 0, sizeof *ifr);
  if (name) std::strncpy(ifr->ifr_name, name, IFNAMSIZ);
  ifr->ifr_name[IFNAMSIZ - 1] = '\0';
}

// Read-modify-write on the caller's socket. `clear` is applied before `set`, so a bit in both ends
// up set. Example: flags 0x1043 with clear IFF_UP (0x1) gives 0x1042.
int ifc_set_flags(const char* name, int socket, unsigned set, unsigned clear) {
  struct ifreq ifr;
  ifc_init_ifr(name, &ifr);
  if (orv::interfaceIoctl(socket, SIOCGIFFLAGS, &ifr) < 0) return -1;
  ifr.ifr_flags = static_cast<short>((ifr.ifr_flags & ~clear) | set);
  return orv::interfaceIoctl(socket, SIOCSIFFLAGS, &ifr);
}

int if_enable(const char* name) {
  ControlSocket s;
  return s.fd() < 0 ? -1 : ifc_set_flags(name, s.fd(), IFF_UP, 0);
}

int if_disable(const char* name) {
  ControlSocket s;
  return s.fd() < 0 ? -1 : ifc_set_flags(name, s.fd(), 0, IFF_UP);
}

int if_set_addr(const char* name, in_addr_t addr) { return setInterfaceAddress(name, SIOCSIFADDR, addr); }
in_addr_t if_get_addr(const char* name) { return getInterfaceAddress(name, SIOCGIFADDR); }
int if_set_mask(const char* name, in_addr_t mask) { return setInterfaceAddress(name, SIOCSIFNETMASK, mask); }
in_addr_t if_get_mask(const char* name) { return getInterfaceAddress(name, SIOCGIFNETMASK); }

int if_set_default_route(in_addr_t gateway) {
  ControlSocket s;
  if (s.fd() < 0) return -1;
  struct rtentry rt;
  std::memset(&rt, 0, sizeof rt);
  init_sockaddr_in(reinterpret_cast<struct sockaddr_in*>(&rt.rt_dst), 0);
  init_sockaddr_in(reinterpret_cast<struct sockaddr_in*>(&rt.rt_genmask), 0);
  init_sockaddr_in(reinterpret_cast<struct sockaddr_in*>(&rt.rt_gateway), gateway);
  rt.rt_flags = RTF_UP | RTF_GATEWAY;
  if (orv::interfaceIoctl(s.fd(), SIOCADDRT, &rt) < 0) {
    perror("ioctl");
    return -1;
  }
  return 0;
}

// Returns the gateway, in network byte order as read, of the first up gateway route on `name` with
// destination 0. Returns 0 for a null name, an unreadable table or no such route.
in_addr_t if_get_default_route(const char* name) {
  in_addr_t gateway = 0;
  if (name == nullptr) return 0;
  walkRouteTable([&](const RouteLine& r) {
    if (std::strcmp(r.iface, name) == 0 && r.dest == 0 &&
        (r.flags & kRouteUpGateway) == kRouteUpGateway) {
      gateway = r.gateway;
      return false;
    }
    return true;
  });
  return gateway;
}

// Deletes every route of `name` that has both RTF_UP and RTF_GATEWAY, the default route included,
// reusing the flags, destination, gateway and mask read from the table. A failed deletion is
// printed and the walk goes on. Returns 0 whenever the table was readable, -1 otherwise.
int if_remove_host_routes(const char* name) {
  if (name == nullptr) return -1;
  ControlSocket s;
  bool readable = walkRouteTable([&](const RouteLine& r) {
    if (std::strcmp(r.iface, name) != 0 || (r.flags & kRouteUpGateway) != kRouteUpGateway)
      return true;
    struct rtentry rt;
    std::memset(&rt, 0, sizeof rt);
    rt.rt_flags = static_cast<unsigned short>(r.flags);
    init_sockaddr_in(reinterpret_cast<struct sockaddr_in*>(&rt.rt_dst), r.dest);
    init_sockaddr_in(reinterpret_cast<struct sockaddr_in*>(&rt.rt_gateway), r.gateway);
    init_sockaddr_in(reinterpret_cast<struct sockaddr_in*>(&rt.rt_genmask), r.mask);
    // Named, so that a route of the same shape on the other interface is left alone.
    char dev[IFNAMSIZ];
    std::strncpy(dev, name, IFNAMSIZ - 1);
    dev[IFNAMSIZ - 1] = '\0';
    rt.rt_dev = dev;
    if (s.fd() < 0 || orv::interfaceIoctl(s.fd(), SIOCDELRT, &rt) < 0) {
      printf("failed to remove route for %s to %s: %s\n", name, orv::dottedAddress(r.dest).c_str(),
             strerror(errno));
    }
    return true;
  });
  return readable ? 0 : -1;
}

// Copies the first 6 bytes of the hardware address. On failure `mac` is left untouched and the
// ioctl's negative result is returned.
int if_get_macadress(const char* name, unsigned char* mac) {
  if (name == nullptr || mac == nullptr) return -1;
  ControlSocket s;
  if (s.fd() < 0) return -1;
  struct ifreq ifr;
  ifc_init_ifr(name, &ifr);
  int rc = orv::interfaceIoctl(s.fd(), SIOCGIFHWADDR, &ifr);
  if (rc < 0) return rc;
  std::memcpy(mac, ifr.ifr_hwaddr.sa_data, 6);
  return rc;
}

// Computes the ones'-complement sum of 16-bit words. Two folds are needed because the first can
// carry again. Example: a sum of 0x1FFFF folds to 0x10000, then to 0x10001, and its complement
// truncates to 0xFFFE.
unsigned short in_cksum(unsigned short* data, int length) {
  unsigned sum = 0;
  int left = length;
  unsigned short* w = data;
  while (left > 1) {
    sum += *w++;
    left -= 2;
  }
  if (left == 1) sum += *reinterpret_cast<unsigned char*>(w);  // low byte, other byte 0
  sum = (sum >> 16) + (sum & 0xFFFF);
  sum += sum >> 16;
  return static_cast<unsigned short>(~sum);
}

// Returns 1 for an echo reply (type 0) or echo request (type 8), and 0 for any other ICMP type.
// Returns -1 on a socket, send, poll or receive failure, a short send, no reply within 2 s, or a
// reply too short to hold an ICMP header.
int if_ping(const char* address) {
  static unsigned char packet[64];  // persists between calls
  int sock = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (sock < 0) {
    perror("ping: socket");
    return -1;
  }
  std::memset(packet, 0, sizeof packet);
  packet[0] = 8;  // echo request, code 0, identifier 0
  unsigned short sequence = 1;
  // The sequence number is copied in host byte order.
  std::memcpy(packet + 6, &sequence, 2);
  // Payload bytes 16..63 get the values 8..55; bytes 8..15 stay 0.
  for (int i = 16; i < 64; ++i) packet[i] = static_cast<unsigned char>(i - 8);
  // The checksum field is 0 while the sum is taken (the buffer keeps the last one).
  unsigned short sum = in_cksum(reinterpret_cast<unsigned short*>(packet), sizeof packet);
  std::memcpy(packet + 2, &sum, 2);

  struct sockaddr_in to;
  // A null or unparsable address becomes INADDR_NONE from inet_addr.
  init_sockaddr_in(&to, inet_addr(address ? address : ""));
  int result = -1;
  ssize_t sent = sendto(sock, packet, sizeof packet, 0, reinterpret_cast<struct sockaddr*>(&to), sizeof to);
  if (sent < 0) {
    perror("sendto");
  } else if (sent == static_cast<ssize_t>(sizeof packet)) {
    struct pollfd p {sock, POLLIN, 0};
    int ready = poll(&p, 1, 2000);
    if (ready < 0) {
      printf("Ping error %d", errno);
    } else if (ready > 0) {
      unsigned char reply[406];
      ssize_t n = recv(sock, reply, sizeof reply, 0);
      if (n < 0) {
        perror("ping: recvfrom");
      } else {
        // The IP header length is counted in 32-bit words. Example: a first byte of 0x45 gives 20,
        // so the ICMP type is at reply[20] and at least 28 bytes must have arrived.
        int headerLength = (reply[0] & 0x0F) * 4;
        if (n >= headerLength + 8) {
          int type = reply[headerLength];
          printf("Reply %d\n", type);
          result = (type == 0 || type == 8) ? 1 : 0;
        }
      }
    }
  }
  close(sock);
  return result;
}

// Connects without blocking and waits up to 2 s for the socket to become writable. Returns 1 when
// the connection completed, 2 when the host answered but the connection failed, and 0 when nothing
// answered. A null port gives port 0.
int if_check_ip(const char* address, const char* port) {
  int portNumber = port ? std::atoi(port) : 0;
  const char* host = address ? address : "";
  int sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (sock < 0) {
    printf("NO Network/Server Connection!\n");
    return 0;
  }
  struct sockaddr_in to;
  init_sockaddr_in(&to, inet_addr(host));
  to.sin_port = htons(static_cast<uint16_t>(portNumber));
  int result = 0;
  int rc = connect(sock, reinterpret_cast<struct sockaddr*>(&to), sizeof to);
  // errno is captured now, before later calls can overwrite it.
  int pending = rc == 0 ? 0 : errno;
  bool reached = rc == 0;
  if (rc != 0 && errno == EINPROGRESS) {
    struct pollfd p {sock, POLLOUT, 0};
    // On a timeout or poll error, `reached` stays false and the result is 0. Once writable,
    // SO_ERROR gives the outcome: 0 means connected, and any other error, such as a refusal, gives
    // 2.
    if (poll(&p, 1, 2000) > 0) {
      socklen_t len = sizeof pending;
      getsockopt(sock, SOL_SOCKET, SO_ERROR, &pending, &len);
      reached = true;
    }
  } else if (rc != 0) {
    // Failed at once (no route, ...): the socket would poll writable with no pending
    // error left, so only a refusal counts as reaching the host.
    reached = errno == ECONNREFUSED;
  }
  if (reached && pending == 0) {
    printf("Connection to %s:%d OK\n", host, portNumber);
    result = 1;
  } else if (reached) {
    printf("Connection to %s:%d OK but Port NOT respond!\n", host, portNumber);
    result = 2;
  } else {
    printf("NO Network/Server Connection!\n");
  }
  close(sock);
  return result;
}

// Looks up IPv4 addresses only and returns the first one as dotted text. Returns "" for a null or
// empty host or a failed lookup.
std::string toip(const char* host) {
  if (host == nullptr || *host == '\0') return "";
  struct addrinfo hints {};
  hints.ai_family = AF_INET;
  struct addrinfo* found = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr) return "";
  char text[INET_ADDRSTRLEN] = "";
  inet_ntop(AF_INET, &reinterpret_cast<struct sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
  freeaddrinfo(found);
  return text;
}
