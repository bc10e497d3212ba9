// One-shot update scripts: "/home/ORV/orvSysUpdate.sh" hands a downloaded program archive
// to the board's installer, or flashes downloaded module firmware, at the next boot (the
// boot script runs it once, and it deletes itself). The script holds device paths only,
// and a path that came from a server download goes into it only once checked.
//
// A file leaves the device only once installed or flashed: the script removes it only when
// the installer or the flasher returned 0, and otherwise appends the status to
// "orvSysUpdate.failed". The steps the script runs are written to "orvSysUpdate.pending"
// before it, so that the program's start after the boot journals each failure and writes
// the script again for the next boot, up to kUpdateTries runs of a step; then the file is
// kept for a technician.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "ORV_fileManip.h"
#include "ORV_programRecord.h"
#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orvSafeText.h"
#include "orv_utils.h"

namespace {

// Its first step takes off the mark that no boot has run it yet.
const char kScriptHead[] =
    "#!/bin/bash\n# ZUV Auto-installer\n# ORVv10 System Update Script\n"
    "rm -f /home/ORV/orvSysUpdate.notrun\n"
    "/home/GPIO/gpio PORTH8 OUTPUT 0\n\n";
const char kInstallerLeftover[] =
    "if [ -f /home/ORV/sysUpdate.sh ]; then\n"
    "  chmod 777 /home/ORV/sysUpdate.sh\n"
    "  /home/ORV/./sysUpdate.sh\n"
    "  rm /home/ORV/sysUpdate.sh\n"
    "fi\n";
const char kInstaller[] = "/usr/bin/orv_update";
// Named bare: the boot shell finds the flasher in /usr/bin on its PATH.
const char kFlasher[] = "fwloader";
const char kFirmwareDir[] = "/home/ORV/firmware/";
const char kArchiveSuffix[] = ".tar.gz";
const char kChecksumSuffix[] = ".sha256";
// Lines the script appends, one per failed step: "orv_update STATUS NAME" or
// "fwloader STATUS ADDRESS NAME" (file names only: the folders are the pending steps').
const char kFailuresPath[] = "/home/ORV/orvSysUpdate.failed";
// The steps of the script last written: "TRIES ADDRESS PATH" (ADDRESS 0 for the installer).
const char kPendingPath[] = "/home/ORV/orvSysUpdate.pending";
// Written before the steps, taken off by the script as the boot runs it: steps without a
// script and with this mark were never run (a cut between the two writes). An older
// program wrote none: without it, a script gone is one a boot ran.
const char kNotRunPath[] = "/home/ORV/orvSysUpdate.notrun";
constexpr size_t kRecordMaxBytes = 16384;

// A program archive path fit for the script: a plain device path (nothing the shell could
// read as syntax) ending ".tar.gz", and not a host sandbox path, which the board lacks.
bool archivePathUsable(const std::string& archive) {
  const std::string root = orv::sandboxRoot();
  if (!root.empty() && archive.compare(0, root.size() + 1, root + "/") == 0) return false;
  return isPlainDevicePath(archive) && string_endsWith(archive.c_str(), kArchiveSuffix);
}

std::string checksumOf(std::string archive) {
  string_replaceChar(archive, kArchiveSuffix, kChecksumSuffix);
  return archive;
}

// One install (bus address 0) or one module flash that the script runs.
struct UpdateStep {
  int tries = 1;  // scripts written with this step, the current one included
  int address = 0;
  std::string path;
};

// "orv_update ARCHIVE" or "fwloader ADDRESS FILE": the step as the journal names it.
std::string stepCommand(const UpdateStep& step) {
  return step.address == 0 ? std::string("orv_update ") + step.path
                           : std::string(kFlasher) + " " + std::to_string(step.address) + " " +
                                 step.path;
}

// The lines that record a failed step's status (the shell's `status`).
std::string failureRecord(const std::string& words, const std::string& indent) {
  return indent + "if [ $status -ne 0 ]; then\n" + indent + "  echo \"" + words + "\" >> " +
         kFailuresPath + "\n" + indent + "fi\n";
}

std::string installLines(const std::string& archive) {
  const std::string name = get_FileNameFromPath(archive);
  return std::string(kInstaller) + " " + archive + "\nstatus=$?\n" +
         failureRecord("orv_update $status " + name, "") +
         "if [ $status -eq 0 ]; then\n  rm " + checksumOf(archive) + "\n  rm " + archive +
         "\nfi\n";
}

// Flashes one firmware file at each of its addresses; the file goes only when every flash
// returned 0.
std::string flashBlock(const std::string& file, const std::vector<int>& addresses) {
  const std::string name = get_FileNameFromPath(file);
  std::string text = "if [ -f " + file + " ]; then\n  kept=0\n";
  for (int address : addresses) {
    const std::string at = std::to_string(address);
    text += std::string("  ") + kFlasher + " " + at + " " + file + "\n  status=$?\n" +
            failureRecord(std::string(kFlasher) + " $status " + at + " " + name, "  ") +
            "  [ $status -eq 0 ] || kept=1\n";
  }
  text += "  if [ $kept -eq 0 ]; then\n    rm " + file + "\n  fi\nfi\n\n";
  return text;
}

std::string scriptText(const std::vector<UpdateStep>& steps, bool firmware) {
  std::string text = kScriptHead;
  if (firmware) text += "killall orv_stater.sh\nkillall orvQT\n\n";
  std::vector<std::string> files;  // flashed files, in the order of their first step
  std::string archive;
  for (const UpdateStep& step : steps) {
    if (step.address == 0) archive = step.path;
    else if (std::find(files.begin(), files.end(), step.path) == files.end())
      files.push_back(step.path);
  }
  for (const std::string& file : files) {
    std::vector<int> addresses;
    for (const UpdateStep& step : steps)
      if (step.address != 0 && step.path == file) addresses.push_back(step.address);
    text += flashBlock(file, addresses);
  }
  if (!archive.empty()) text += installLines(archive);
  text += std::string("rm ") + ORV_fileManip::kUpdateScriptPath + "\n";
  if (!archive.empty()) text += std::string(kInstallerLeftover) + "\n";
  return text;
}

// The steps go to the flash before the script that runs them; a script not written leaves
// none pending. A failure record of an earlier script goes first: it names none of these.
int writeUpdateScript(ORV_fileManip& files, const std::vector<UpdateStep>& steps, bool firmware) {
  std::string pending;
  for (const UpdateStep& step : steps)
    pending += std::to_string(step.tries) + " " + std::to_string(step.address) + " " +
               step.path + "\n";
  orvFileDelete(kFailuresPath);
  if (orvFileReplace(kNotRunPath, "not run by a boot yet\n") != 1 ||
      (pending.empty() ? orvFileDelete(kPendingPath) == 0 && orvFileExist(kPendingPath)
                       : orvFileReplace(kPendingPath, pending) != 1)) {
    std::printf(" ** Erreur ecriture %s: script de mise a jour non ecrit\n", kPendingPath);
    orvFileDelete(kNotRunPath);
    return 0;
  }
  if (files.writeToFile(ORV_fileManip::kUpdateScriptPath, scriptText(steps, firmware), false,
                        true))
    return 1;
  orvFileDelete(kPendingPath);
  orvFileDelete(kNotRunPath);
  return 0;
}

// A whole decimal number of at most 4 digits, the whole of `word`.
bool readNumber(const std::string& word, int* value) {
  if (word.empty() || word.size() > 4) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  *value = std::atoi(word.c_str());
  return true;
}

// The lines of a small record of ours split at blanks; lines of another form are the
// caller's to refuse.
std::vector<std::vector<std::string>> recordLines(const char* path) {
  std::vector<std::vector<std::string>> lines;
  std::string text;
  bool whole = false;
  if (!readBoundedText(path, kRecordMaxBytes, &text, &whole)) return lines;
  for (const std::string& line : string_split_stringDelim(text, "\n"))
    if (!line.empty()) lines.push_back(string_split_stringDelim(line, " "));
  return lines;
}

std::vector<UpdateStep> pendingSteps() {
  std::vector<UpdateStep> steps;
  for (const auto& words : recordLines(kPendingPath)) {
    UpdateStep step;
    if (words.size() == 3 && readNumber(words[0], &step.tries) &&
        readNumber(words[1], &step.address) && isPlainDevicePath(words[2])) {
      step.path = words[2];
      steps.push_back(step);
    } else {
      std::printf(" ** Erreur %s: ligne refusee\n", kPendingPath);
    }
  }
  return steps;
}

// A failed step as the script recorded it.
struct FailedStep {
  int status = 0;
  int address = 0;
  std::string name;
};

std::vector<FailedStep> failedSteps() {
  std::vector<FailedStep> failed;
  for (const auto& words : recordLines(kFailuresPath)) {
    FailedStep f;
    const bool install = words.size() == 3 && words[0] == "orv_update";
    const bool flash = words.size() == 4 && words[0] == kFlasher && readNumber(words[2], &f.address);
    if ((install || flash) && readNumber(words[1], &f.status)) {
      f.name = words.back();
      failed.push_back(f);
    } else {
      std::printf(" ** Erreur %s: ligne refusee\n", kFailuresPath);
    }
  }
  return failed;
}

// The steps of a script no boot has run yet whose files are still there: a new script
// keeps those of the other kind (a program install beside module flashes), which it would
// otherwise drop without a word.
std::vector<UpdateStep> stepsNotRunYet(bool install) {
  std::vector<UpdateStep> steps;
  if (!orvFileExist(ORV_fileManip::kUpdateScriptPath)) return steps;
  for (const UpdateStep& step : pendingSteps())
    if ((step.address == 0) == install && orvFileExist(step.path.c_str())) steps.push_back(step);
  return steps;
}

}  // namespace

int ORV_fileManip::writeUPDSCRIPT_File(std::string archive) {
  if (!archivePathUsable(archive)) {
    std::printf(" ** Erreur orvSysUpdate.sh: archive refusee, script non ecrit\n");
    return 0;
  }
  if (!orvFileExist(archive.c_str()) || !orvFileExist(checksumOf(archive).c_str())) return 0;
  std::vector<UpdateStep> steps = stepsNotRunYet(false);
  const bool firmware = !steps.empty();
  UpdateStep install;
  install.path = archive;
  steps.push_back(install);
  return writeUpdateScript(*this, steps, firmware);
}

int ORV_fileManip::updateSystemFS(std::string archive) {
  return writeUPDSCRIPT_File(archive) ? 2 : 0;
}

int ORV_fileManip::updateFirmware(int energyCount, float energyVersion, bool energyUpdate,
                                  float hpfVersion, bool hpfUpdate, float mesVersion,
                                  bool mesUpdate) {
  std::vector<UpdateStep> steps;
  auto flash = [&steps](const char* module, float version, std::initializer_list<int> addresses) {
    char v[32];
    std::snprintf(v, sizeof v, "%.2f", version);
    for (int address : addresses) {
      UpdateStep step;
      step.address = address;
      step.path = std::string(kFirmwareDir) + "module_" + module + ".v" + v + ".hex";
      steps.push_back(step);
    }
  };
  if (energyUpdate) {
    if (energyCount >= 3) flash("ENERGIE", energyVersion, {6, 7, 8});
    else flash("ENERGIE", energyVersion, {6, 7});
  }
  if (mesUpdate) flash("MESURE", mesVersion, {1});
  if (hpfUpdate) flash("HPF", hpfVersion, {5});
  for (const UpdateStep& install : stepsNotRunYet(true)) steps.push_back(install);
  if (writeUpdateScript(*this, steps, true)) return 1;
  std::printf(" ** Erreur ecriture %s: pas de mise a jour des modules\n", kUpdateScriptPath);
  return 0;
}

void ORV_fileManip::settleProgramRecord(const std::vector<ProgramArchiveState>& settled) {
  ProgramUpdateRecord record;
  if (!record.read()) return;  // said by the reader; left for a technician
  const std::vector<ProgramArchiveState> before = record.archives;
  for (ProgramArchiveState& a : record.archives) {
    if (!a.inProgress()) continue;
    const auto it = std::find_if(settled.begin(), settled.end(),
                                 [&a](const ProgramArchiveState& s) { return s.name == a.name; });
    if (it != settled.end()) {
      a.step = it->step;
      a.tries = it->tries;
    } else if (a.step == ProgramArchiveState::Step::Taken) {
      a.step = ProgramArchiveState::Step::GivenUp;  // never handed over: the server's copy
      a.serverFiles.clear();                         // is taken again
    } else {
      // No script ran it (another hand-over's replaced it): installed when its file went,
      // else superseded, which the next receive pass says and deletes.
      a.step = orvFileExist((std::string(ProgramUpdateRecord::kLocalDir) + a.name).c_str())
                   ? ProgramArchiveState::Step::Superseded
                   : ProgramArchiveState::Step::Installed;
    }
  }
  record.forgetSettled();
  if (record.archives != before) record.write();
}

int ORV_fileManip::followUpUpdateScript() {
  if (orvFileExist(kUpdateScriptPath)) return 0;  // no boot has run it yet
  // Left as it is while another program changes it: the next start follows it up.
  const ProgramRecordLock lock;
  if (!lock.held()) return 0;
  if (orvFileExist(kNotRunPath)) {
    // Its steps were written, the script was not: no boot ran them, none is a try. The
    // script is written again with them as they were.
    std::vector<UpdateStep> steps;
    bool firmware = false;
    for (const UpdateStep& step : pendingSteps())
      if (orvFileExist(step.path.c_str())) {
        steps.push_back(step);
        firmware = firmware || step.address != 0;
      }
    if (steps.empty()) {
      orvFileDelete(kPendingPath);
      orvFileDelete(kNotRunPath);
      return 0;
    }
    std::printf(" ** mise a jour: script coupe avant d'etre ecrit, ecrit a nouveau\n");
    return writeUpdateScript(*this, steps, firmware) ? static_cast<int>(steps.size()) : 0;
  }
  const std::vector<FailedStep> failed = failedSteps();
  struct Outcome {
    UpdateStep step;
    std::string why;
  };
  std::vector<Outcome> outcomes;
  std::vector<UpdateStep> again;
  std::vector<std::string> installed;  // program archives the script installed
  bool firmware = false;
  for (UpdateStep step : pendingSteps()) {
    // Installed or flashed: the script removed the file.
    if (!orvFileExist(step.path.c_str())) {
      if (step.address == 0) installed.push_back(get_FileNameFromPath(step.path));
      continue;
    }
    const std::string name = get_FileNameFromPath(step.path);
    const FailedStep* mine = nullptr;
    bool fileFailed = false;  // a flash of the same file failed: it stays for that one
    for (const FailedStep& f : failed) {
      if (f.name != name) continue;
      fileFailed = true;
      if (f.address == step.address) mine = &f;
    }
    if (!mine && fileFailed) continue;
    std::string why = mine ? "status " + std::to_string(mine->status) : "not run to its end";
    why += ", try " + std::to_string(step.tries) + "/" + std::to_string(kUpdateTries);
    outcomes.push_back({step, why});
    if (step.tries >= kUpdateTries) continue;
    ++step.tries;
    firmware = firmware || step.address != 0;
    again.push_back(step);
  }
  orvFileDelete(kFailuresPath);
  // The script is written before the steps are journalled: a step said to be tried again is
  // one the next boot runs; one that a script not written cannot run is given up.
  int written = 0;
  if (again.empty()) orvFileDelete(kPendingPath);
  else written = writeUpdateScript(*this, again, firmware);
  // The program archives' record says the same before the journal does.
  std::vector<ProgramArchiveState> settled;
  for (const std::string& name : installed) {
    ProgramArchiveState a;
    a.name = name;
    a.step = ProgramArchiveState::Step::Installed;
    settled.push_back(a);
  }
  for (const Outcome& o : outcomes) {
    if (o.step.address != 0) continue;
    ProgramArchiveState a;
    a.name = get_FileNameFromPath(o.step.path);
    a.tries = o.step.tries;
    a.step = o.step.tries >= kUpdateTries || !written ? ProgramArchiveState::Step::GivenUp
                                                      : ProgramArchiveState::Step::BootTried;
    settled.push_back(a);
  }
  settleProgramRecord(settled);
  for (Outcome& o : outcomes) {
    const bool givenUp = o.step.tries >= kUpdateTries || !written;
    if (givenUp) o.why += ", kept for a technician";
    std::printf(" ** Erreur mise a jour: %s: %s\n", stepCommand(o.step).c_str(), o.why.c_str());
    write_logfile(LOG_ERROR, stepCommand(o.step).c_str(), o.why.c_str(),
                  givenUp ? "GIVEN UP" : "FAILED");
  }
  return written ? static_cast<int>(again.size()) : 0;
}
