/*
 * Small file helpers that work on paths mapped through orv::devicePath: finding a file by
 * extension in a directory, reading or rewriting one line of a text file, reporting disk space in
 * MiB, and checking, copying or trimming files. Reads go through readLines, which loads the whole
 * file into memory. Rewrites rebuild the full content and hand it to orvFileReplace, where only a
 * result of 1 counts as success. copy_all_ext_files drives file_search and file_copy. Each pass
 * asks for the n-th match again, so the directory is rescanned for every file.
 */
#include "fwloader_files.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "orvPlatform.h"
#include "orv_utils.h"

namespace {
std::string hostPath(const std::string& path) { return orv::devicePath(path); }

// Returns false only when the file cannot be opened. getline strips each '\n', and a final newline
// adds no empty line.
bool readLines(const std::string& path, std::vector<std::string>* lines) {
  std::ifstream in(hostPath(path), std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) lines->push_back(line);
  return true;
}

}  // namespace

int file_search(const char* dir, const char* ext, int n, char* nameOut) {
  DIR* d = opendir(hostPath(dir).c_str());
  if (!d) return -1;
  int found = 0;
  int result = -1;
  // readdir returns null both at the end of the directory and on an error. Only errno tells the
  // two apart, so it is cleared here and any nonzero value afterwards came from the scan.
  errno = 0;
  while (struct dirent* entry = readdir(d)) {
    const char* dot = std::strrchr(entry->d_name, '.');
    // Matches are counted from 1 in directory order. The extension is compared from the last dot,
    // so ext includes the dot: ".hex" matches "a.v1.hex". nameOut must be able to hold any entry
    // name.
    if (dot && std::strcmp(dot, ext) == 0 && ++found == n) {
      std::strcpy(nameOut, entry->d_name);
      result = 0;
      break;
    }
  }
  if (result != 0 && errno != 0) std::printf("Une erreur s'est produite !\n");
  closedir(d);
  return result;
}

int file_get_line(const char* name, const char* dir, int n, char* line) {
  std::vector<std::string> lines;
  if (!readLines(std::string(dir) + name, &lines)) return -1;
  // A negative or past-the-end n gives an empty line and still returns 0. Output is cut to
  // kFileLineMax - 1 characters.
  std::string wanted = n >= 0 && n < static_cast<int>(lines.size()) ? lines[n] : "";
  std::snprintf(line, kFileLineMax, "%s", wanted.c_str());
  return 0;
}

int file_system_space(const char* path, float* available, float* total) {
  // A negative size means the query failed. Dividing by 1048576 gives MiB: 2147483648 bytes
  // becomes 2048.0.
  int64_t freeBytes = getDISK_FreeSpace(path);
  int64_t totalBytes = getDISK_TotalSpace(path);
  if (freeBytes < 0 || totalBytes < 0) {
    std::printf("Failed to stat %s:\n", path);
    return -1;
  }
  *available = static_cast<float>(freeBytes / 1048576.0);
  *total = static_cast<float>(totalBytes / 1048576.0);
  return 0;
}

int file_exist(const char* path) {
  if (!path) return -1;
  // Existence is tested by opening for reading, so a file that exists but cannot be read reports
  // 0.
  FILE* f = std::fopen(hostPath(path).c_str(), "re");
  if (!f) return 0;
  std::fclose(f);
  return 1;
}

int c_file_copy(const char* src, const char* dst, C_File_protect_mode mode) {
  // The overwrite check comes before any read. The source is read whole in 8192-byte chunks and
  // the destination is written in one orvFileReplace call.
  if (mode == C_FILE_DONT_OVERWRITE && file_exist(dst) == 1) return -1;
  FILE* in = std::fopen(hostPath(src).c_str(), "rbe");
  if (!in) return -1;
  std::string content;
  std::vector<char> chunk(8192);
  size_t got;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), in)) > 0)
    content.append(chunk.data(), got);
  // A read error partway through returns -1 without writing the destination.
  bool readOk = !std::ferror(in);
  std::fclose(in);
  return readOk && orvFileReplace(dst, content) == 1 ? 0 : -1;
}

int file_copy(const char* name, const char* srcDir, const char* dstDir) {
  // name is appended directly to each directory, so srcDir and dstDir must end with a separator.
  return c_file_copy((std::string(srcDir) + name).c_str(), (std::string(dstDir) + name).c_str(),
                     C_FILE_OVERWRITE);
}

int copy_all_ext_files(const char* ext, const char* srcDir, const char* dstDir, int limit) {
  char name[256];
  int n = 1;
  // n runs from 1 to limit - 1, so at most limit - 1 files are copied. A failed copy is reported
  // and the loop goes on.
  for (; n < limit; ++n) {
    if (file_search(srcDir, ext, n, name) != 0) break;
    if (file_copy(name, srcDir, dstDir) == 0)
      std::printf("Fichier '%s' copier\n", name);
    else
      std::printf("Probleme de copie du fichier '%s'\n", name);
  }
  // -1 only when the first search finds nothing (or limit <= 1). Copy failures still return 0.
  return n == 1 ? -1 : 0;
}

int file_put_line(const char* name, const char* dir, int n, const char* text) {
  std::string path = std::string(dir) + name;
  std::vector<std::string> lines;
  if (!readLines(path, &lines)) return -1;
  // An out-of-range n leaves the file untouched and returns 0.
  if (n < 0 || n >= static_cast<int>(lines.size())) return 0;
  lines[n] = text;
  std::string content;
  // Every line is written back with '\n', so a file without a final newline gains one.
  for (const std::string& line : lines) content += line + "\n";
  return orvFileReplace(path.c_str(), content) == 1 ? 0 : -1;
}

int get_dateline(const char* name, const char* dir, int maxLineLength, int first) {
  std::string path = hostPath(std::string(dir) + name);
  // Append-and-read: a missing file is created empty.
  FILE* f = std::fopen(path.c_str(), "a+e");
  if (!f) {
    std::perror("erreur de ouvrir de date sur get_dateline");
    // A file that can be neither opened nor created ends the whole process with status 1.
    std::exit(1);
  }
  std::fclose(f);
  std::vector<std::string> lines;
  readLines(path, &lines);
  int count = 0;
  // Counts the lines numbered first and above. With 10 lines and first 3 the count is 8; a first
  // of 1 or less counts every line.
  for (size_t i = 0; i < lines.size(); ++i)
    if (static_cast<int>(i) + 1 >= first) ++count;
  return count;
}

int remplace_virgule(char* text) {
  for (char* p = text; *p; ++p)
    if (*p == ',') *p = '.';
  // Returns the length, which the replacement does not change: "3,14" becomes "3.14" and returns
  // 4.
  return static_cast<int>(std::strlen(text));
}

char* remplace_LF(char* text) {
  char* lf = std::strchr(text, '\n');
  if (lf) *lf = '\0';
  // Returns where the newline was (now the terminator), or null when there was none.
  return lf;
}

int Coupe_file(const char* name, const char* dir, const char* ext, int limit, int extra) {
  std::string file = std::string(name) + ext;
  int count = get_dateline(file.c_str(), dir, 255, 1);
  // -1 when the file has no more than limit lines. get_dateline with first 1 counts them all and
  // creates the file if it is missing.
  if (count <= limit) return -1;
  std::vector<std::string> lines;
  std::string path = std::string(dir) + file;
  if (!readLines(path, &lines)) return -2;
  // Lines are numbered from 1: those above count - limit + extra stay.
  size_t from = static_cast<size_t>(std::max(0, count - limit + extra));
  std::string content;
  for (size_t i = from; i < lines.size(); ++i) content += lines[i] + "\n";
  return orvFileReplace(path.c_str(), content) == 1 ? 0 : -2;
}
