// A text file of the program's own (the hourly means, the day measurement files, the
// journal) read line by line within a bound. It is opened only when it is a regular file,
// without blocking (a FIFO or a device put in its place is no file and would hold the reader
// for good) and close-on-exec; a line longer than any the program writes is skipped as it is
// read, never held in memory.
#pragma once

#include <cstddef>
#include <string>

// Opens a file of the program's own for reading as its readers do: a regular file only,
// without blocking and close-on-exec. The descriptor, or -1 (errno ENOENT for a missing
// file, EINVAL for anything that is no regular file).
int openRegularFile(const std::string& devicePath);

// The whole of a small file of the program's own (a list of marks, of pins, a kept change),
// at most `maxBytes` of it (`*whole` false when there was more), opened without blocking
// and close-on-exec. False when it cannot be read (also a folder, a FIFO or a device in
// its place); a missing file reads as empty, `*present` (when given) false.
bool readBoundedText(const std::string& devicePath, size_t maxBytes, std::string* text,
                     bool* whole, bool* present = nullptr);

class LineFile {
 public:
  // Longer than any line the program writes (a day file's record, an hourly means line, a
  // journal line: about 1 kB at most).
  static constexpr size_t kMaxLineBytes = 4096;

  explicit LineFile(const std::string& devicePath, size_t maxLineBytes = kMaxLineBytes);
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Whether the path is a regular file that could be opened.
  bool isOpen() const { return fd_ >= 0; }

  // The next line without its "\n" (a last line without one is a line too); false at the end
  // of the file or on a read error. A line longer than the bound is still a line, so that
  // lines are counted by position, but its text is left empty and `*tooLong` set.
  bool next(std::string* line, bool* tooLong = nullptr);

 private:
  bool fill();

  int fd_ = -1;
  size_t maxLineBytes_;
  char buffer_[16384];
  size_t begin_ = 0;
  size_t end_ = 0;
  bool eof_ = false;
};
