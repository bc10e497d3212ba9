// The program's text files read line by line within a bound: a line over the bound is
// passed over without being held, still counted as a line; only regular files are opened,
// and a FIFO in a file's place never holds the reader.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "orvLineFile.h"
#include "orv_test_sandbox.h"
#include "time_bounds.h"

namespace {

struct Read {
  std::vector<std::string> lines;  // "<too long>" for a line over the bound
  size_t largestCapacity = 0;
};

Read readAll(const std::string& devicePath) {
  Read r;
  LineFile in(devicePath);
  std::string line;
  bool tooLong = false;
  while (in.next(&line, &tooLong)) {
    r.lines.push_back(tooLong ? "<too long>" : line);
    r.largestCapacity = std::max(r.largestCapacity, line.capacity());
  }
  return r;
}

}  // namespace

TEST(LineFile, LinesOverTheBoundArePassedOverAndCounted) {
  TestSandbox box;
  const std::string huge(1 << 20, 'x');  // 1 MB without a newline
  const std::string longest(LineFile::kMaxLineBytes, 'y');
  box.write("/home/ORV/f", "first\n" + huge + "\n\nlast but one\n" + longest + "\n" + huge +
                               longest + "\nno newline");
  const Read r = readAll("/home/ORV/f");
  const std::vector<std::string> expected = {"first", "<too long>", "",        "last but one",
                                             longest, "<too long>", "no newline"};
  EXPECT_EQ(r.lines, expected);
  // Never more than the bound held, whatever the line.
  EXPECT_LE(r.largestCapacity, 2 * LineFile::kMaxLineBytes);
}

TEST(LineFile, OnlyRegularFilesAreOpenedAndNeverWaitedFor) {
  TestSandbox box;
  box.mkdirs("/home/ORV/a_directory");
  ASSERT_EQ(::mkfifo(box.path("/home/ORV/a_fifo").c_str(), 0600), 0);
  box.write("/home/ORV/a_file", "line\n");
  EXPECT_TRUE(LineFile("/home/ORV/a_file").isOpen());
  EXPECT_FALSE(LineFile("/home/ORV/missing").isOpen());
  EXPECT_FALSE(LineFile("/home/ORV/a_directory").isOpen());

  // A FIFO without a writer: opened in a child, which would hang for good on a blocking
  // open or read; it must answer "not open" at once.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LineFile fifo("/home/ORV/a_fifo");
    std::string line;
    _exit(!fifo.isOpen() && !fifo.next(&line) ? 0 : 1);
  }
  int status = -1;
  const auto limit = std::chrono::steady_clock::now() + timeBound(std::chrono::seconds(20));
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > limit) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      FAIL() << "the FIFO held its reader";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
