// Archive commands and the factory reset. The archive names come from server downloads:
// tar is started with an argument vector, never through a shell, and only with plain
// device paths, so that no name can add a command or an option. The factory reset
// unlinks the files it finds rather than handing their names to "rm".
#include <cstdio>

#include "ORV_fileManip.h"
#include "ServerHostKeys.h"
#include "orvPlatform.h"
#include "orvSafeText.h"
#include "orv_utils.h"

namespace {

const char kTar[] = "/bin/tar";

// Files of the data directory that the factory reset deletes, by pattern: the servers'
// host keys (and their copy) go with the settings, so that a device reset trusts the next
// server it meets; the uploads still owed go with the files they would send, and the marks
// of the hours and nights closed with the means file whose lines they follow; the mark of
// an alarm file sent for a mass unknown with the alarms' stored state in the settings.
const char* const kFactoryResetFiles[] = {"tension*.log",  "traceroute.log", "ORV_*_*_*.msr",
                                          "journal.log",   "config.conf",    "moy.msr",
                                          "closed_deadlines.txt", "mass_unknown_sent.txt",
                                          ServerHostKeys::kFileName, ServerHostKeys::kCopyFileName,
                                          "upload_queue.txt"};

// A directory argument: a plain device path, with or without its closing "/".
bool isPlainDirectory(std::string directory) {
  if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return isPlainDevicePath(directory);
}

}  // namespace

int ORV_fileManip::uncomp_targz(std::string archive, std::string directory) {
  int status = -1;
  if (isPlainDevicePath(archive) && isPlainDirectory(directory))
    status = orv::runProgramOnFiles({kTar, "xvzf", archive, "-C", directory});
  else
    std::printf(" ** uncomp_targz: archive refusee %s\n", archive.c_str());
  orvFileDelete(archive.c_str());
  return status;
}

int ORV_fileManip::comp_targz(std::string archive, std::vector<std::string>* files) {
  if (!files || files->empty()) return -1;
  bool plain = isPlainDevicePath(archive);
  for (const std::string& file : *files) plain = plain && isPlainDevicePath(file);
  if (!plain) {
    std::printf(" ** comp_targz: nom refuse pour %s\n", archive.c_str());
    return -1;
  }
  std::vector<std::string> argv{kTar, "cvfz", archive};
  argv.insert(argv.end(), files->begin(), files->end());
  return orv::runProgramOnFiles(argv);
}

int ORV_fileManip::factory_Reset() {
  for (const char* pattern : kFactoryResetFiles)
    for (const std::string& path : getDirFilesList(std::string(kDataDir) + pattern))
      if (!path.empty() && path.back() != '/') orvFileDelete(path.c_str());
  // The copies that the processing pass keeps on the RAM disk go with them: the marks', and
  // the stretch of unknown mass's record and count, which a start would take up again.
  for (const char* path : {"/ramdisk/closed_deadlines.txt", "/ramdisk/mass_unknown_sent.txt",
                           "/ramdisk/mass_unknown_passes.txt"})
    orvFileDelete(path);
  return 1;
}
