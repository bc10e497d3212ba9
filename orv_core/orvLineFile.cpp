/*
 * Opens files for reading only once fstat shows a regular file, and reads them either whole up to
 * a byte bound or line by line. LineFile keeps the unread part of its buffer between begin_ and
 * end_. next refills that part through fill only when it is empty. fill's eof_ flag, set at the
 * end of the file or on an error, ends every later call.
 */
#include "orvLineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "orvPlatform.h"

bool readBoundedText(const std::string& devicePath, size_t maxBytes, std::string* text,
                     bool* whole, bool* present) {
  text->clear();
  *whole = true;
  if (present) *present = true;
  const int fd = ::open(orv::devicePath(devicePath).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Only ENOENT reads as an absent, empty file and returns true; any other open failure returns
    // false.
    if (present) *present = errno != ENOENT;
    return errno == ENOENT;
  }
  // A folder, a FIFO or a device in the file's place is no file of ours: not read.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
    text->append(buffer, static_cast<size_t>(n));
    if (text->size() > maxBytes) {
      // A file of exactly maxBytes stays whole; any byte past the bound cuts the text to maxBytes
      // and clears *whole.
      text->resize(maxBytes);
      *whole = false;
      break;
    }
  }
  ::close(fd);
  return n >= 0;
}

int openRegularFile(const std::string& devicePath) {
  const int fd = ::open(orv::devicePath(devicePath).c_str(),
                        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

LineFile::LineFile(const std::string& devicePath, size_t maxLineBytes)
    : fd_(openRegularFile(devicePath)), maxLineBytes_(maxLineBytes) {}

LineFile::~LineFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineFile::fill() {
  if (eof_ || fd_ < 0) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      eof_ = true;
      return false;
    }
    begin_ = 0;
    end_ = static_cast<size_t>(n);
    return true;
  }
}

bool LineFile::next(std::string* line, bool* tooLong) {
  line->clear();
  bool over = false;
  bool any = false;
  for (;;) {
    if (begin_ == end_ && !fill()) break;
    any = true;
    const char* from = buffer_ + begin_;
    const void* hit = std::memchr(from, '\n', end_ - begin_);
    const size_t n =
        hit ? static_cast<size_t>(static_cast<const char*>(hit) - from) : end_ - begin_;
    // A line may span buffer fills: with the 4096 bound, pieces of 3000 and 2000 bytes give an
    // empty line and *tooLong, the rest skipped up to the line feed.
    if (!over && line->size() + n <= maxLineBytes_) {
      line->append(from, n);
    } else if (!over) {
      // Too long: what was gathered goes, the rest of the line is only passed over.
      over = true;
      line->clear();
      line->shrink_to_fit();
    }
    begin_ += n;
    if (hit) {
      ++begin_;
      break;
    }
  }
  if (tooLong) *tooLong = over;
  // A bare "\n" is an empty line and returns true; false comes only when the file ends before any
  // byte.
  return any;
}
