// Free helpers shared by the three programs: disk space, files and directories, shell
// commands, time stamps, string splitting, the leak analyses' statistics and the
// version texts. No state; the appends to a file take a lock of their own.
//
// Every path argument is a device path ("/home/ORV/moy.msr"); the helpers resolve it
// through the platform seam, so callers never deal with the host sandbox.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

// Disk space of the file system holding `path`.
int64_t getDISK_FreeSpace(const char* path);   // bytes, -1 on failure
int64_t getDISK_TotalSpace(const char* path);  // bytes, -1 on failure
int getFreeDiskSize(const char* path);         // MiB, 0 on failure
int getTotalDiskSize(const char* path);        // MiB, 0 on failure
int PrintSystemSpace(const char* path);        // prints the sizes, returns free MiB

float puiss_frigo(float a, float b, float c);
// `value` when it is a number, else `marker` (the invalid value of the record it goes to):
// a result of valid values that overflowed (inf) or has no value (nan) is no measurement.
float finiteOr(float value, float marker);
// Whole units of a reading for an unsigned 32-bit field: truncated, 0 for one that is not a
// positive number, the field's largest value for one beyond it.
uint32_t truncatedU32(float value);
// Whole units of a value for a field or a box that holds `lowest` to `highest`: truncated
// toward zero and clamped to them; `lowest` for one that is no number.
int truncatedWithin(double value, int lowest, int highest);
float calcule_moyenne_ref(const float* p, int n, int start);
// Slope scaled by 100 over the divisor mean(x*y) - mean(x)^2: the statistical alarm
// thresholds are calibrated to exactly this figure, so it is not a least-squares slope.
int linear_regression(const float* x, const float* y, int n, float* slope, float* intercept);

int string_startsWith(const char* s, const char* prefix);
int string_endsWith(const char* s, const char* suffix);
void string_replaceChar(std::string& s, const std::string& from, const std::string& to);
bool string_findSubStr(const std::string& s, const std::string& sub);
void filterVectorContainsStr(std::vector<std::string>& v, const std::string& sub);
void eraseVectorContainsStr(std::vector<std::string>& v, const std::string& sub);
std::string get_FileNameFromPath(const std::string& path);

int orvFileExist(const char* path);
// Replaces the file by `text` so that a power cut leaves the old or the new content: a
// temporary file of a unique name in the same folder, synced, renamed over the file, then
// the folder synced. `mode` sets the permission bits (0774 for a script); -1 keeps those of
// the old file (a new one gets 0666 less the umask). 1 on success, 0 on any failure, the
// old file then left as it was but when only the folder sync failed: `inPlace`, when given,
// tells whether the new text was renamed over the file. A successful write also removes
// the temporaries of this file that processes killed while writing it left behind.
int orvFileReplace(const char* devicePath, const std::string& text, int mode = -1,
                   bool* inPlace = nullptr);
// A file written in pieces (a download) that takes the place of `devicePath` only once it
// is whole, as orvFileReplace writes: into a temporary of a unique name beside it (created
// exclusively, close-on-exec), synced, renamed over the file, the folder synced. Not
// committed, the temporary is removed and the old file, or none, stays. Temporaries of the
// file that cut writes left are removed before its own is made. A commit refused for want
// of room says ENOSPC in errno.
class orvFileReplacement {
public:
  // `mode` as for orvFileReplace.
  explicit orvFileReplacement(const std::string& devicePath, int mode = -1);
  ~orvFileReplacement() { abandon(); }
  orvFileReplacement(const orvFileReplacement&) = delete;
  orvFileReplacement& operator=(const orvFileReplacement&) = delete;
  // The temporary to write to; null when it could not be created.
  FILE* stream() const { return stream_; }
  // Puts what was written in place of the file: 1, or 0 when a write, the sync or the
  // rename failed (the temporary removed, the old file as it was) or the folder sync did.
  int commit();
  // Removes the temporary; the file stays as it was.
  void abandon();

private:
  std::string devicePath_;
  std::string target_;
  std::string temp_;
  FILE* stream_ = nullptr;
};
// Removes the temporaries of every file of `folder` that writes cut short left behind (a
// process killed, a power cut); those of writes in progress stay. The start-up runs it.
void orvRemoveDeadTemporaries(const char* folder);
// Flushes a file's data, or a folder's entries, to the storage: 1, or 0 on failure.
int orvFileSync(const char* devicePath);
// Appends `text` to the file (created when missing) in one write, so that another writer
// never splits it; the appends of this process to one file go one at a time. A write that
// fails or stops short (a full flash) is taken back: the file is cut to its size before the
// append and synced, so that it still ends on what it held
// and the next append never continues a cut piece. With `ownLine`, a text appended to a
// file whose last line has no end (a power cut during a write) starts on a line of its own.
// 1 when the whole text was written, 0 otherwise. `left`, when given, receives what of the
// text stays in the file because it could not be taken back (empty when none does).
int orvFileAppend(const char* devicePath, const std::string& text, bool ownLine = false,
                  std::string* left = nullptr);
// Copies `src` over `dst` through orvFileReplace: a read error or a power cut leaves the
// previous `dst` whole. `src` is opened as the readers open it (openRegularFile): anything
// but a regular file is no source. `mode` as for orvFileReplace. 1 on success, 0 on failure.
int orvFileCopyReplace(const char* src, const char* dst, int mode = -1);
int orvFileCopy(const char* src, const char* dst, int mode = 0);
int orvFileRename(const char* from, const char* to);
int orvFileDelete(const char* path);
// Removes what stands at the path of a file of the program's own and is no regular file (a
// folder, whatever it holds; a FIFO; a link), which would keep the file from being read or
// replaced for good. True when nothing was there to remove or it is gone.
bool orvRemoveNonRegular(const char* devicePath);
float orvFileSize(const char* path);
int orvFileLineNum(const char* path);
int orvDirExist(const char* path);
int orvDirCreate(const char* path);
int orvDirRename(const char* from, const char* to);
int orvDirDelete(const char* path);
int orvDirCopy(const char* src, const char* dst);
// The device paths matching a shell pattern, directories ending in "/", sorted.
std::vector<std::string> getDirFilesList(const std::string& pattern);

int systemCommand(const char* cmd);
std::string getStdoutFromCommand(const char* cmd);

unsigned _getTimeStampInSecs();
double _get_time_ms();
std::string _getSysDateTime_string();
// Name of the day measurement file of the local day of `when`: "ORV_YYYY_MM_DD.msr".
std::string dayMeasureFileName(time_t when);
// Appends the measurement line "YYYY-mm-dd HH:MM:SS;\t<record>\n" of the time `when` to the
// RAM disk's file of that local day (orvFileAppend, on a line of its own). The RAM file
// always continues the day's flash copy, which replaces it every hour: a day whose RAM file
// went to flash (the night's move, then a clock set back into that day) takes its copy
// back first. 1 written, 0 not.
int appendDayMeasureLine(time_t when, const std::string& record);

std::vector<std::string> string_split_multiCharDelim(const std::string& s, const std::string& delims);
std::vector<std::string> string_split_stringDelim(const std::string& s, const std::string& delim);
std::vector<double> double_split_multiCharDelim(const std::string& s, const std::string& delims);
std::vector<std::string> strsplit(const std::string& s, char c);
std::vector<double> strsplit_toDdouble(const std::string& s, char c);
std::string strjoin(const std::vector<std::string>& v, const std::string& sep);

std::string read_DM9000_version();
std::string read_KernelVersion();
