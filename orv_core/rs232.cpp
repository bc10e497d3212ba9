/*
 * Drives two serial ports through POSIX termios: opening one with a speed and a three-character
 * mode, raw reads, writes that wait until sent, modem-line control and closing. Each port's
 * descriptor and the settings it had before opening live in arrays indexed by port number 0 or 1.
 * RS232_OpenComport must succeed before the other calls act; on a port not open they return -1, 1,
 * 0 or nothing. RS232_setPortNames takes effect at the next open. Closing lowers DTR and RTS, puts
 * back the saved settings and marks the slot closed.
 */
#include "rs232.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "orvPlatform.h"

namespace {

constexpr int kPortCount = 2;
// Device names hold up to 31 characters; RS232_setPortNames truncates longer ones through
// snprintf.
char portNames[kPortCount][32] = {"/dev/ttyS0", "/dev/ttyS1"};

// -1 marks a closed slot; openPort counts only descriptors above 0 as open.
int portFd[kPortCount] = {-1, -1};
// The settings read at open, written back by closeWithSettingsRestored so the line is left as it
// was found.
struct termios savedSettings[kPortCount];
struct termios newSettings;  // the settings being applied, shared by both ports
int lastSettingsError = 0;

struct SpeedEntry {
  int baud;
  speed_t constant;
};
// Only these seven rates are accepted; RS232_OpenComport refuses any other speed, and
// RS232_speedSupported lets a caller check first.
const SpeedEntry kSpeeds[] = {{2400, B2400},   {4800, B4800},   {9600, B9600},    {19200, B19200},
                              {38400, B38400}, {57600, B57600}, {115200, B115200}};

bool validPort(int port) { return port >= 0 && port < kPortCount; }
bool openPort(int port) { return validPort(port) && portFd[port] > 0; }

// A pseudo-terminal standing in for the UART has no modem lines: the host build lets
// those ioctls fail; on the board a failure is real.
bool modemLineFailureTolerated(int error) {
#ifdef ORV_DEVICE_BUILD
  (void)error;
  return false;
#else
  return error == ENOTTY || error == EINVAL;
#endif
}

// The slot is reset after closing, so every later call on the port is refused until it is
// reopened.
void closeWithSettingsRestored(int port) {
  tcsetattr(portFd[port], TCSANOW, &savedSettings[port]);
  close(portFd[port]);
  portFd[port] = -1;
}

// Reads the modem line bits, sets or clears `bits`, writes them back. The ioctl result.
int changeModemLines(int port, int bits, bool on) {
  if (!openPort(port)) return -1;
  int status;
  if (ioctl(portFd[port], TIOCMGET, &status) == -1) {
    if (!modemLineFailureTolerated(errno)) perror("unable to get portstatus");
    return -1;
  }
  // For example, with DTR already set, bits RTS and on true, both lines end up set; on false
  // clears only RTS.
  status = on ? (status | bits) : (status & ~bits);
  int rc = ioctl(portFd[port], TIOCMSET, &status);
  if (rc == -1 && !modemLineFailureTolerated(errno)) perror("unable to set portstatus");
  return rc;
}

int modemLineState(int port, int bit) {
  int status;
  // A closed port or a failed read of the lines reports the line as off, 0.
  if (!openPort(port) || ioctl(portFd[port], TIOCMGET, &status) == -1) return 0;
  return (status & bit) ? 1 : 0;
}

}  // namespace

void RS232_setPortNames(const char* port0, const char* port1) {
  const char* names[kPortCount] = {port0, port1};
  for (int i = 0; i < kPortCount; ++i) {
    if (names[i] == nullptr) continue;
    std::snprintf(portNames[i], sizeof portNames[i], "%s", names[i]);
  }
}

bool RS232_speedSupported(int speed) {
  for (const SpeedEntry& s : kSpeeds)
    if (s.baud == speed) return true;
  return false;
}

int RS232_OpenComport(int port, int speed, const char* mode) {
  if (!validPort(port)) {
    printf("illegal comport number\n");
    return 1;
  }
  speed_t baudr = 0;
  bool known = false;
  for (const SpeedEntry& s : kSpeeds) {
    if (s.baud == speed) {
      baudr = s.constant;
      known = true;
    }
  }
  if (!known) {
    printf("invalid baudrate\n");
    return 1;
  }
  // The mode is data bits, parity, stop bits, as in "8N1"; any other length is refused before any
  // character is read.
  if (mode == nullptr || std::strlen(mode) != 3) {
    printf("invalid mode \"%s\"\n", mode ? mode : "");
    return 1;
  }

  tcflag_t cbits;
  switch (mode[0]) {
    case '8': cbits = CS8; break;
    case '7': cbits = CS7; break;
    case '6': cbits = CS6; break;
    case '5': cbits = CS5; break;
    default:
      printf("invalid number of data-bits '%c'\n", mode[0]);
      return 1;
  }
  tcflag_t cpar = 0;
  // Without parity, parity errors are ignored (IGNPAR); with even or odd parity, INPCK checks the
  // input.
  tcflag_t ipar = IGNPAR;
  switch (mode[1]) {
    case 'N': case 'n': break;
    case 'E': case 'e': cpar = PARENB; ipar = INPCK; break;
    case 'O': case 'o': cpar = PARENB | PARODD; ipar = INPCK; break;
    default:
      printf("invalid parity '%c'\n", mode[1]);
      return 1;
  }
  tcflag_t bstop;
  switch (mode[2]) {
    case '1': bstop = 0; break;
    case '2': bstop = CSTOPB; break;
    default:
      printf("invalid number of stop bits '%c'\n", mode[2]);
      return 1;
  }

  std::string device = orv::devicePath(portNames[port]);
  // Close-on-exec: a program started while an exchange runs must not keep the port, nor
  // with it the lock below, for as long as it lives.
  int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd == -1) {
    perror("unable to open comport ");
    return 1;
  }
  // Exclusive: a second opener (a leaked descriptor, another program) is refused.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    perror("unable to open comport ");
    close(fd);
    return 1;
  }
  // Stored before tcgetattr, so that a failure of tcsetattr can go through
  // closeWithSettingsRestored.
  portFd[port] = fd;

  // Read before anything is changed, so that closing restores exactly these settings.
  lastSettingsError = tcgetattr(fd, &savedSettings[port]);
  if (lastSettingsError == -1) {
    close(fd);
    portFd[port] = -1;
    perror("unable to read portsettings ");
    return 1;
  }

  // Zeroing leaves c_lflag 0, which gives raw, non-canonical input without echo. CLOCAL ignores
  // the modem control lines for the connection, and CREAD enables the receiver.
  std::memset(&newSettings, 0, sizeof newSettings);
  newSettings.c_cflag = cbits | cpar | bstop | CLOCAL | CREAD;
  newSettings.c_iflag = ipar;
  newSettings.c_oflag = 0;
  newSettings.c_lflag = 0;
  cfsetispeed(&newSettings, baudr);
  cfsetospeed(&newSettings, baudr);
  lastSettingsError = tcsetattr(fd, TCSANOW, &newSettings);
  if (lastSettingsError == -1) {
    closeWithSettingsRestored(port);
    perror("unable to adjust portsettings ");
    return 1;
  }

#ifndef ORV_DEVICE_BUILD
  // A UART drops unread input when its port closes. A pseudo-terminal whose other side
  // (the bus simulator) keeps the line open does not: start empty, as the board does.
  tcflush(fd, TCIFLUSH);
#endif

  int status;
  if (ioctl(fd, TIOCMGET, &status) == -1) {
    if (!modemLineFailureTolerated(errno)) {
      perror("unable to get portstatus");
      closeWithSettingsRestored(port);
      return 1;
    }
  } else {
    // Raises DTR and RTS. A tolerated ioctl failure leaves the port open and the open still
    // succeeds.
    status |= TIOCM_DTR | TIOCM_RTS;
    if (ioctl(fd, TIOCMSET, &status) == -1 && !modemLineFailureTolerated(errno)) {
      perror("unable to set portstatus");
      closeWithSettingsRestored(port);
      return 1;
    }
  }
  return 0;
}

int RS232_PollComport(int port, unsigned char* buf, int size) {
  if (!openPort(port) || buf == nullptr || size <= 0) return -1;
  // Raw mode with no minimum count: an empty line reads 0 bytes, reported as -1.
  ssize_t n = read(portFd[port], buf, static_cast<size_t>(size));
  return n <= 0 ? -1 : static_cast<int>(n);
}

int RS232_SendBuf(int port, const unsigned char* buf, int size) {
  if (!openPort(port) || buf == nullptr || size < 0) return -1;
  ssize_t n = write(portFd[port], buf, static_cast<size_t>(size));
  // A partial write returns the count written, not -1; tcdrain blocks until those bytes have left
  // the port.
  if (n < 0 || n > size) return -1;
  if (tcdrain(portFd[port]) != 0) {
    perror("******** Error tcdrain !! ***********\n");
    return -1;
  }
  return static_cast<int>(n);
}

int RS232_SendByte(int port, unsigned char byte) {
  if (!openPort(port)) return 1;
  // Unlike RS232_SendBuf, this returns 0 on success and 1 on any failure.
  if (write(portFd[port], &byte, 1) != 1) return 1;
  if (tcdrain(portFd[port]) != 0) {
    perror("******** Error tcdrain !! ***********\n");
    return 1;
  }
  return 0;
}

void RS232_cputs(int port, const char* text) {
  if (text == nullptr) return;
  while (*text != '\0') RS232_SendByte(port, static_cast<unsigned char>(*text++));
}

int RS232_ReadCharComport(int port, char* c) {
  if (!openPort(port) || c == nullptr) return -1;
  // The result of read: 1 for a character, 0, or -1, which includes an empty line on this
  // non-blocking descriptor.
  return static_cast<int>(read(portFd[port], c, 1));
}

void RS232_CloseComport(int port) {
  if (!openPort(port)) return;
  // The lines are dropped while the port's own settings are still in force, then the saved ones
  // are restored.
  changeModemLines(port, TIOCM_DTR | TIOCM_RTS, false);
  closeWithSettingsRestored(port);
}

int RS232_IsDCDEnabled(int port) { return modemLineState(port, TIOCM_CAR); }
int RS232_IsCTSEnabled(int port) { return modemLineState(port, TIOCM_CTS); }
int RS232_IsDSREnabled(int port) { return modemLineState(port, TIOCM_DSR); }

void RS232_enableDTR(int port) { changeModemLines(port, TIOCM_DTR, true); }
void RS232_disableDTR(int port) { changeModemLines(port, TIOCM_DTR, false); }
void RS232_enableRTS(int port) { changeModemLines(port, TIOCM_RTS, true); }
void RS232_disableRTS(int port) { changeModemLines(port, TIOCM_RTS, false); }

// Returns the ioctl result, or -1 when the port is not open or its line state cannot be read.
int RS232_set_cts(int port, int on) { return changeModemLines(port, TIOCM_CTS, on != 0); }
