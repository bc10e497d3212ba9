// The one seam between the controller and the machine it runs on.
//
// Device paths, shell commands and the wall clock all pass through here. On the board
// (ORV_DEVICE_BUILD) they are the real ones. In the host build:
//  - every absolute device path ("/home/ORV/...", "/dev/ttyS1", "/etc/...") resolves under
//    the sandbox root $ORV_ROOT (default: "orv_sandbox" in the working directory, never "/");
//  - shell commands run with platform/stubs first on PATH, so programs that would change
//    the machine (reboot, ifconfig, hwclock, insmod, ...) only record their argv in
//    "$ORV_ROOT/platform_calls.log" and exit with a scripted status;
//  - the wall clock starts at $ORV_CLOCK_START ("YYYY-MM-DD HH:MM:SS", local time) when set,
//    runs on in real time, and "setting the clock" moves only the program's own clock.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <sys/time.h>
#include <vector>

namespace orv {

// Sandbox root of the host build ("" on the device). Read from the environment on every
// call so that tests can switch sandboxes.
std::string sandboxRoot();

// Resolves an absolute device path to where it lives on this machine. Relative paths
// (program-relative data such as "gui_langues/") are returned unchanged.
std::string devicePath(const std::string& path);

// The reverse of devicePath: the device path of a path on this machine (a file the user
// chose in a standard dialog opened on the sandbox). A path outside the sandbox is
// returned unchanged. Identity on the device.
std::string devicePathFromHost(const std::string& hostPath);

// Rewrites the device paths named in a shell command text and points absolute program
// paths of machine-changing programs at their stubs. Identity on the device.
std::string deviceCommandText(const std::string& command);

// Runs a shell command (after deviceCommandText). Returns the wait status as system()
// does: -1 when the shell could not be started. Every program started here (shell or not)
// gets the standard input, output and error of the program and no other descriptor.
int runCommand(const std::string& command);

// Runs a program with this argument vector and no shell, so that no argument (a file name
// from the server, say) is ever read as shell syntax; waits for it. argv[0] is the
// program's device path (host: resolved like a command word, stubs included; the call is
// kept in the command log as the words joined by blanks). Returns the wait status, -1
// when it could not be started; a program that cannot be executed exits with 127.
int runProgram(const std::vector<std::string>& argv);

// runProgram with the program's standard output written to the device file `outputPath`
// (created or emptied first, as a shell's ">" does). -1 when the file cannot be opened.
int runProgramToFile(const std::vector<std::string>& argv, const std::string& outputPath);

// runProgram for a program that works on the files its arguments name (tar): host build,
// the arguments that are absolute device paths are resolved under the sandbox for the
// run, and kept in the command log as given.
int runProgramOnFiles(const std::vector<std::string>& argv);

// Runs a command line that the supervision server sent (the shell-command element of the
// remote actions file) through the shell. Host build: kept in the command log and
// recorded in the call log as "server-command <text>", never executed; returns 0.
int runServerCommand(const std::string& command);

// Runs a shell command and returns what it printed on stdout. `status` (optional)
// receives the wait status, -1 when the command could not be started.
std::string captureCommand(const std::string& command, int* status = nullptr);

// Records a machine-changing call made without a shell (settimeofday, reboot(2), ...)
// in the host's call log. Does nothing on the device.
void recordPlatformCall(const std::string& line);

// Sets a direction-control line through the driver of `device` (opened as `fd`): ioctl
// request `level` (1 transmit, 0 receive). Host: `device` is a plain file of the sandbox,
// so the call is recorded as "ioctl <file name> <level>" and succeeds. Returns ioctl's
// result.
int directionControlIoctl(int fd, const std::string& device, int level);

// Path of the host's call log of machine-changing programs and calls.
std::string platformCallLog();
// Path of the host's log of every command text run through the runner, as built with
// device paths ("$ORV_ROOT/log/commands.log").
std::string commandLog();

// Host build: scripted disk space of the data file systems, read from
// "$ORV_ROOT/platform_stub/diskspace" ("FREE_BYTES TOTAL_BYTES"). Returns false when no
// such file exists (then the real file system answers). Always false on the device.
bool diskSpaceOverride(int64_t* freeBytes, int64_t* totalBytes);
// Whether a write of `bytes` more fits the scripted free space above (true without the
// file, and always on the device, where the write itself tells): the program's own file
// writes (orvFileReplace, orvFileAppend) fail with ENOSPC when it does not, as on a full
// flash. A write to the RAM disk ("/ramdisk/...", a file system of its own on the board)
// always fits: the script is the flash's.
bool diskSpaceTakes(const char* devicePath, uint64_t bytes);

// Host build: whether "$ORV_ROOT/platform_stub/<knob>.status" holds a non-zero number, the
// way a rehearsal makes one platform call fail (an ioctl request, a libcurl option). Always
// false on the device.
bool stubStatusFails(const std::string& knob);
// Host build: whether a libcurl option is to be taken as refused by the library (as a
// libcurl built without it answers CURLE_UNKNOWN_OPTION), scripted by
// "$ORV_ROOT/platform_stub/curl_<OPTION>.status" holding a non-zero number, <OPTION> the
// option's name ("CURLOPT_SSH_KNOWNHOSTS"). Always false on the device.
bool curlOptionRefused(const char* option);

#ifndef ORV_DEVICE_BUILD
// Host build, for the tests of what a fault leaves behind: the `n`-th call of the platform
// layer that the calling thread makes from now on (1: its next call) throws
// std::runtime_error("injected fault at <call>"), once. Counted are devicePath,
// runCommand, runProgram and its variants, runServerCommand, captureCommand,
// recordPlatformCall and the wall clock's reads; `call` names the one to count ("" for
// any). 0 disarms. Not in the device build.
void throwAtCall(long n, const std::string& call = "");
// The calls counted on this thread since its last throwAtCall, the one that threw included.
long callsCounted();
#endif

// Wall clock of the program: all time stamps, deadlines and file names read it.
time_t wallClockNow();
struct timeval wallClockTimeOfDay();
// Sets the wall clock (the core's time setting). Host: moves the program clock only and
// records "settimeofday <epoch>". Returns 0 on success, -1 on failure.
int setWallClock(time_t when);
// Forgets the clock offset so that the next read takes $ORV_CLOCK_START again (tests).
void resetWallClock();

// Milliseconds of a monotonic clock, for timers and timeouts: never steps with the
// wall clock.
int64_t monotonicMs();

// The length this run gives one of the program's own waits of `ms` milliseconds (the
// start-up report, a retry, a watchdog, a reboot delay; not the bus reply deadline, the
// time a module has to answer, nor a lock timeout, which a busy disk can use up): every
// such wait takes its length from here. `ms` on the device. Host build: `ms` times the
// factor in "$ORV_ROOT/platform_stub/wait_scale" (a number above 0 and at most 1, "0.1"),
// at least 1 ms, so that a rehearsal that needs only the order of the waits does not sit
// through their length; read once per sandbox root, `ms` when there is no such file (a
// file that holds anything else is said once on stderr and left aside).
int64_t waitLengthMs(int64_t ms);
// waitLengthMs() for a wait counted in whole seconds (a watchdog, a report timer): never
// below 1 s for a wait of at least 1 s.
inline int64_t waitLengthSeconds(int64_t seconds) {
  return seconds <= 0 ? seconds : (waitLengthMs(seconds * 1000) + 999) / 1000;
}

}  // namespace orv
