/*
 * Starts the bus simulator as a child process aimed at the test's sandbox and waits on a pipe for
 * its first output line, which must begin with "orvbus-sim ready" for ready() to hold. Afterwards
 * the test sends control lines over the Unix socket the simulator keeps in the sandbox, and reads
 * its frame log back through frames(), which requestsSeen() counts over. The scenario file is
 * written before the fork because the child receives only its path.
 */
#include "orvbus_sim.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

#include "bounded_io.h"
#include "time_bounds.h"

namespace {
// A loaded machine may take its time to start a Python program.
constexpr int kReadyWaitMs = kReadyWaitSeconds * 1000;

std::string simulatorProgram() { return testSourceDir() + "/platform/orvbus-sim/orvbus-sim"; }
}  // namespace

BusSimulator::BusSimulator(const TestSandbox& box, const std::string& scenario,
                           const std::string& device)
    : box_(box) {
  box_.write("/orvbus-sim.scenario", scenario);
  int out[2];
  // Without a pipe no child is started: pid_ stays -1, ready_ stays false and the destructor does
  // nothing.
  if (pipe(out) != 0) return;
  // The simulator ends with this process, also when it dies without its destructors.
  const std::string parent = std::to_string(getpid());
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::string program = simulatorProgram();
    std::string scenarioPath = box_.path("/orvbus-sim.scenario");
    execl(program.c_str(), program.c_str(), "--root", box_.root().c_str(), "--device",
          device.c_str(), "--scenario", scenarioPath.c_str(), "--parent", parent.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when exec fails; the exit closes the pipe's write end, so the parent reads end
    // of file and ready_ stays false.
    _exit(127);
  }
  // The parent's copy must be closed, or read() would never see end of file once the child is
  // gone.
  close(out[1]);
  // The simulator prints one "orvbus-sim ready ..." line once it is set up.
  std::string seen;
  struct pollfd p {out[0], POLLIN, 0};
  // Stops at the first newline, at end of file, or when poll() waits the scaled bound out (60 s,
  // 240 s in a sanitizer build); skipped when fork() failed.
  while (pid_ > 0 && seen.find('\n') == std::string::npos && poll(&p, 1, timeBound(kReadyWaitMs)) > 0) {
    char buf[512];
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, n);
  }
  close(out[0]);
  ready_ = seen.rfind("orvbus-sim ready", 0) == 0;
}

BusSimulator::~BusSimulator() {
  // No child to end when pipe() or fork() failed.
  if (pid_ <= 0) return;
  endChild(pid_);
}

std::string BusSimulator::command(const std::string& line) const {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  struct sockaddr_un addr {};
  addr.sun_family = AF_UNIX;
  std::string path = box_.path("/orvbus-sim.sock");
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  std::string answer;
  if (fd >= 0 && connect(fd, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) == 0) {
    std::string text = line + "\n";
    // Reads byte by byte up to the newline, which is dropped; any failure leaves the answer empty.
    if (write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size())) {
      char c;
      while (read(fd, &c, 1) == 1 && c != '\n') answer += c;
    }
  }
  if (fd >= 0) close(fd);
  return answer;
}

std::string BusSimulator::log() const { return box_.read("/orvbus-sim.log"); }

std::vector<BusSimulator::LoggedFrame> BusSimulator::frames() const {
  // "YYYY-MM-DD HH:MM:SS.mmm DIR HEX HEX ... | TEXT" for frames, "... DIR TEXT" for notes.
  std::vector<LoggedFrame> result;
  std::istringstream in(log());
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string date, time, rest;
    LoggedFrame frame;
    words >> date >> time >> frame.direction;
    std::getline(words, rest);
    // For " 01 03 | read" the bytes become {0x01, 0x03} and the text "read"; a note keeps its text
    // after the leading space.
    size_t bar = rest.find(" | ");
    if (bar == std::string::npos) {
      frame.text = rest.empty() ? rest : rest.substr(1);
    } else {
      std::istringstream hex(rest.substr(0, bar));
      std::string byte;
      while (hex >> byte) frame.bytes.push_back(static_cast<unsigned char>(std::stoi(byte, nullptr, 16)));
      frame.text = rest.substr(bar + 3);
    }
    // Blank lines yield no direction and are skipped.
    if (!frame.direction.empty()) result.push_back(frame);
  }
  return result;
}

int BusSimulator::requestsSeen(const std::vector<unsigned char>& bytes) const {
  int count = 0;
  for (const LoggedFrame& f : frames())
    if (f.direction == "RX" && f.bytes == bytes) ++count;
  return count;
}

std::string garbledModules(std::initializer_list<int> addresses) {
  std::string lines;
  for (int address : addresses) {
    // Address 0 answers without a CRC, so its wrong header is what garbles it.
    if (address == 0) {
      lines += "module 0 mesv1\nset 0 header 00 00\n";
      continue;
    }
    std::string a = std::to_string(address);
    // Any address other than 1 and 5 is scripted as an ENERGIE module.
    const char* type = address == 1 ? "mesv2" : address == 5 ? "hpf" : "energie";
    lines += "module " + a + " " + type + "\nfault " + a + " crc\n";
  }
  return lines;
}
