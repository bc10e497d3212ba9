// One-shot update scripts: "/home/ORV/orvSysUpdate.sh" hands a downloaded program archive
// to the board's installer, or flashes downloaded module firmware, at the next boot (the
// boot script runs it once, and it deletes itself). The script holds device paths only,
// and a path that came from a server download goes into it only once checked.
//
// Every program that writes the script or its steps (the receive pass's hand-overs, the
// start's follow-up, orvcore-cli) does it under the program update's lock and through the
// program archives' record: the record says which archive is under way and how many of its
// boots failed. The script marks a step done in "orvSysUpdate.done" right after its program
// returned 0, before it removes any file, and skips a step marked done: a boot cut between
// the two runs nothing twice. A failure appends the status to "orvSysUpdate.failed". The
// steps of the script are written to "orvSysUpdate.pending" before it, so that the start
// after the boot settles each step from those marks, journals each failure and writes the
// script again for the next boot, up to kUpdateTries runs of a step; then the file is kept
// for a technician. A restart asked for a script no boot ran is asked again by the next
// starts, up to kRestartAsks times counted in the not-run mark. What stands in the place of
// the script or of a mark (a folder, a FIFO, a link) is removed before a script is written.
#include <sys/stat.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "ORV_fileManip.h"
#include "ORV_programRecord.h"
#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orvSafeText.h"
#include "orvVersion.h"
#include "orv_utils.h"

namespace {

const char kScriptTop[] = "#!/bin/bash\n# ZUV Auto-installer\n# ORVv10 System Update Script\n";
const char kScriptGpio[] = "/home/GPIO/gpio PORTH8 OUTPUT 0\n\n";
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
// Lines the script appends, one per step whose program returned 0: "orv_update NAME" or
// "fwloader ADDRESS NAME".
const char kDonePath[] = "/home/ORV/orvSysUpdate.done";
// The steps of the script last written: "TRIES ADDRESS PATH" (ADDRESS 0 for the installer).
// A flash's TRIES counts the scripts written with it; the install's is the try of its
// archive the script is, the record's failed boots plus one, by which a start cut after it
// settled the boot does not count that boot again.
const char kPendingPath[] = "/home/ORV/orvSysUpdate.pending";
// Written before the steps: the script's token on its first line, which the script's first
// line takes off when it is its own. Present at the start, the steps last written were not
// run by a boot (a cut before the script, a script that could not be written, a boot that
// ran an older one, or a restart asked and not done). Then "not written" once a script that
// could not be written was journalled, "restart N" once starts asked its restart again.
const char kNotRunPath[] = "/home/ORV/orvSysUpdate.notrun";
const char kNotWrittenSaid[] = "not written";
const char kRestartsWord[] = "restart ";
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

std::string localArchive(const std::string& name) { return ProgramUpdateRecord::kLocalDir + name; }

bool fileThere(const std::string& path) { return orvFileExist(path.c_str()) == 1; }

// The script at its path as a regular file: a folder in its place is no script the boot runs.
bool scriptThere() {
  struct stat st {};
  return ::stat(orv::devicePath(ORV_fileManip::kUpdateScriptPath).c_str(), &st) == 0 &&
         S_ISREG(st.st_mode);
}

// One install (bus address 0) or one module flash that the script runs.
struct UpdateStep {
  int tries = 1;  // see kPendingPath
  int address = 0;
  std::string path;
};

// "orv_update ARCHIVE" or "fwloader ADDRESS FILE": the step as the journal names it.
std::string stepCommand(const UpdateStep& step) {
  return step.address == 0 ? std::string("orv_update ") + step.path
                           : std::string(kFlasher) + " " + std::to_string(step.address) + " " +
                                 step.path;
}

// The step's line in the done marks: "orv_update NAME" or "fwloader ADDRESS NAME".
std::string doneWords(const UpdateStep& step) {
  const std::string name = get_FileNameFromPath(step.path);
  return step.address == 0 ? "orv_update " + name
                           : std::string(kFlasher) + " " + std::to_string(step.address) + " " + name;
}

// Runs `command` unless the step is marked done; marks it done (synced before anything is
// removed) on 0, else records the status.
std::string stepLines(const UpdateStep& step, const std::string& command, const std::string& indent) {
  const std::string words = doneWords(step);
  const std::string name = get_FileNameFromPath(step.path);
  const std::string failure =
      step.address == 0 ? "orv_update $status " + name
                        : std::string(kFlasher) + " $status " + std::to_string(step.address) + " " + name;
  return indent + "if ! grep -qxF \"" + words + "\" " + kDonePath + " 2>/dev/null; then\n" +
         indent + command + "\n" + indent + "status=$?\n" + indent + "if [ $status -eq 0 ]; then\n" +
         indent + "  echo \"" + words + "\" >> " + kDonePath + "\n" + indent + "  sync\n" + indent +
         "else\n" + indent + "  echo \"" + failure + "\" >> " + kFailuresPath + "\n" + indent + "fi\n" +
         indent + "fi\n";
}

// The archive and its checksum go once its install is marked done, at this boot or a cut one.
std::string installLines(const UpdateStep& step) {
  return stepLines(step, std::string(kInstaller) + " " + step.path, "") + "if grep -qxF \"" +
         doneWords(step) + "\" " + kDonePath + " 2>/dev/null; then\n  rm " + checksumOf(step.path) +
         "\n  rm " + step.path + "\nfi\n";
}

// Flashes one firmware file at each of its addresses; the file goes only when every flash
// of it is marked done.
std::string flashBlock(const std::string& file, const std::vector<UpdateStep>& steps) {
  std::string text = "if [ -f " + file + " ]; then\n  kept=0\n";
  for (const UpdateStep& step : steps) {
    if (step.address == 0 || step.path != file) continue;
    text += stepLines(step, std::string(kFlasher) + " " + std::to_string(step.address) + " " + file, "  ") +
            "  grep -qxF \"" + doneWords(step) + "\" " + kDonePath + " 2>/dev/null || kept=1\n";
  }
  text += "  if [ $kept -eq 0 ]; then\n    rm " + file + "\n  fi\nfi\n\n";
  return text;
}

// FNV-1a of the text: the same steps give the same script and the same token.
std::string tokenOf(const std::string& text) {
  uint64_t hash = 1469598103934665603ULL;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  char token[17];
  std::snprintf(token, sizeof token, "%016" PRIx64, hash);
  return token;
}

// The mark's first line only: the lines after it are the program's.
std::string tokenLine(const std::string& token) {
  return std::string("[ \"$(head -n 1 ") + kNotRunPath + " 2>/dev/null)\" != \"" + token +
         "\" ] || rm -f " + kNotRunPath + "\n";
}

// The script's body after its head; its token is that of the body.
std::string scriptBody(const std::vector<UpdateStep>& steps, bool firmware) {
  std::string text = kScriptGpio;
  if (firmware) text += "killall orv_stater.sh\nkillall orvQT\n\n";
  std::vector<std::string> files;  // flashed files, in the order of their first step
  const UpdateStep* install = nullptr;
  for (const UpdateStep& step : steps) {
    if (step.address == 0) install = &step;
    else if (std::find(files.begin(), files.end(), step.path) == files.end())
      files.push_back(step.path);
  }
  for (const std::string& file : files) text += flashBlock(file, steps);
  if (install) text += installLines(*install);
  text += std::string("rm ") + ORV_fileManip::kUpdateScriptPath + "\n";
  if (install) text += std::string(kInstallerLeftover) + "\n";
  return text;
}

// The token of the script in place ("" for none, or one of an older program's). The line
// that compares it reads the mark with "head -n 1", or with "cat" in an older script.
std::string scriptToken() {
  std::string text;
  bool whole = false;
  if (!readBoundedText(ORV_fileManip::kUpdateScriptPath, kRecordMaxBytes * 4, &text, &whole))
    return "";
  const std::string before = std::string(kNotRunPath) + " 2>/dev/null)\" != \"";
  const size_t at = text.find(before);
  if (at == std::string::npos) return "";
  const size_t from = at + before.size();
  const size_t end = text.find('"', from);
  return end == std::string::npos ? "" : text.substr(from, end - from);
}

// A whole decimal number of at most 4 digits, the whole of `word`.
bool readNumber(const std::string& word, int* value) {
  if (word.empty() || word.size() > 4) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  *value = std::atoi(word.c_str());
  return true;
}

// The not-run mark: present or not, its token, whether a script not written was said, and
// how many restarts starts asked again for its script.
struct NotRunMark {
  bool present = false;
  std::string text;
  std::string token;
  bool notWrittenSaid = false;
  int restarts = 0;
};

NotRunMark readNotRunMark() {
  NotRunMark mark;
  bool whole = false;
  if (!readBoundedText(kNotRunPath, 256, &mark.text, &whole, &mark.present)) {
    mark.present = orvFileExist(kNotRunPath) == 1;  // unreadable, yet there: no boot took it off
    return mark;
  }
  const std::vector<std::string> lines = string_split_stringDelim(mark.text, "\n");
  if (!lines.empty()) mark.token = lines[0];
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t word = sizeof kRestartsWord - 1;
    if (lines[i] == kNotWrittenSaid) mark.notWrittenSaid = true;
    else if (lines[i].compare(0, word, kRestartsWord) == 0) readNumber(lines[i].substr(word), &mark.restarts);
  }
  return mark;
}

std::string notRunText(const NotRunMark& mark) {
  std::string text = mark.token + "\n";
  if (mark.notWrittenSaid) text += std::string(kNotWrittenSaid) + "\n";
  if (mark.restarts > 0) text += kRestartsWord + std::to_string(mark.restarts) + "\n";
  return text;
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

// What the boot's script said of a step: done, or failed with a status.
struct StepMarks {
  std::vector<std::string> done;  // doneWords of the steps done
  struct Failed {
    int status = 0;
    int address = 0;
    std::string name;
  };
  std::vector<Failed> failed;

  bool isDone(const UpdateStep& step) const {
    return std::find(done.begin(), done.end(), doneWords(step)) != done.end();
  }
  // The failure of this step, or null.
  const Failed* failure(const UpdateStep& step) const {
    for (const Failed& f : failed)
      if (f.address == step.address && f.name == get_FileNameFromPath(step.path)) return &f;
    return nullptr;
  }
};

StepMarks readMarks() {
  StepMarks marks;
  for (const auto& words : recordLines(kFailuresPath)) {
    StepMarks::Failed f;
    const bool install = words.size() == 3 && words[0] == "orv_update";
    const bool flash = words.size() == 4 && words[0] == kFlasher && readNumber(words[2], &f.address);
    if ((install || flash) && readNumber(words[1], &f.status)) {
      f.name = words.back();
      marks.failed.push_back(f);
    } else {
      std::printf(" ** Erreur %s: ligne refusee\n", kFailuresPath);
    }
  }
  for (const auto& words : recordLines(kDonePath)) {
    int address = 0;
    if ((words.size() == 2 && words[0] == "orv_update") ||
        (words.size() == 3 && words[0] == kFlasher && readNumber(words[1], &address))) {
      std::string line = words[0];
      for (size_t i = 1; i < words.size(); ++i) line += " " + words[i];
      marks.done.push_back(line);
    } else {
      std::printf(" ** Erreur %s: ligne refusee\n", kDonePath);
    }
  }
  return marks;
}

std::string pendingText(const std::vector<UpdateStep>& steps) {
  std::string text;
  for (const UpdateStep& step : steps)
    text += std::to_string(step.tries) + " " + std::to_string(step.address) + " " + step.path + "\n";
  return text;
}

// Puts a small file back as it was: its text, or none.
void putBack(const char* path, bool present, const std::string& text) {
  if (present) orvFileReplace(path, text);
  else orvFileDelete(path);
}

// The places of the script and of its marks. A folder, a FIFO or a link in one would stop
// every script for good, hang the boot's script on its marks or have it write through them.
const char* const kScriptPlaces[] = {ORV_fileManip::kUpdateScriptPath, kNotRunPath, kPendingPath,
                                     kDonePath, kFailuresPath};

// Each place freed of what is no file of ours; the first one that stays in the way, "".
std::string mendScriptPlaces() {
  for (const char* place : kScriptPlaces)
    if (!orvRemoveNonRegular(place)) return place;
  return "";
}

// Writes the script for `steps` (under the program update's lock, once the last boot's
// marks are settled): its token and its steps go to the flash before it. A script that
// cannot be written leaves, for a hand-over (`restore`), the files as they were, the step
// its caller's to keep and to say; otherwise its steps stay written with the not-run mark,
// for the next pass or start to write it, and the failure is journalled once.
bool writeUpdateScript(ORV_fileManip& files, const std::vector<UpdateStep>& steps, bool firmware,
                       bool restore) {
  std::string pendingBefore;
  bool pendingWas = false, whole = false;
  readBoundedText(kPendingPath, kRecordMaxBytes, &pendingBefore, &whole, &pendingWas);
  const NotRunMark notRunBefore = readNotRunMark();
  const std::string body = scriptBody(steps, firmware);
  const std::string token = tokenOf(body);
  const std::string pending = pendingText(steps);
  const bool mended = mendScriptPlaces().empty();
  // The marks of the boot whose steps are settled go once the not-run mark says that no
  // boot ran what follows: a start cut before it still finds what that boot did.
  const bool marked = mended && orvFileReplace(kNotRunPath, token + "\n") == 1;
  if (marked) {
    orvFileDelete(kFailuresPath);
    orvFileDelete(kDonePath);
  }
  if (marked && orvFileReplace(kPendingPath, pending) == 1 &&
      files.writeToFile(ORV_fileManip::kUpdateScriptPath,
                        kScriptTop + tokenLine(token) + body, false, true))
    return true;
  std::printf(" ** Erreur ecriture %s\n", ORV_fileManip::kUpdateScriptPath);
  if (restore) {
    putBack(kPendingPath, pendingWas, pendingBefore);
    putBack(kNotRunPath, notRunBefore.present, notRunBefore.text);
    return false;
  }
  if (!notRunBefore.notWrittenSaid)
    files.write_logfile(LOG_ERROR, ORV_fileManip::scriptNotWrittenPlace().c_str(),
                        ORV_fileManip::kScriptNotWritten, "FAILED");
  NotRunMark said;
  said.token = token;
  said.notWrittenSaid = true;
  orvFileReplace(kNotRunPath, notRunText(said));
  return false;
}

// No script to write: the files of the last one go, the marks of its boot included.
void clearUpdateSteps() {
  orvFileDelete(kPendingPath);
  orvFileDelete(kNotRunPath);
  orvFileDelete(kFailuresPath);
  orvFileDelete(kDonePath);
}

// The number of an archive name ("ORV_100500.tar.gz": 100500), 0 for none.
long archiveNumber(const std::string& name) {
  return ProgramUpdateRecord::isArchiveName(name) ? std::atol(name.c_str() + 4) : 0;
}

// The install a new script keeps: the archive under way whose file is there, the one the
// last steps named first, else the newest.
const ProgramArchiveState* archiveToInstall(const ProgramUpdateRecord& record,
                                            const std::vector<UpdateStep>& pending) {
  const ProgramArchiveState* chosen = nullptr;
  for (const ProgramArchiveState& a : record.archives) {
    if (!a.inProgress() || !fileThere(localArchive(a.name))) continue;
    for (const UpdateStep& step : pending)
      if (step.address == 0 && step.path == localArchive(a.name)) return &a;
    if (a.step != ProgramArchiveState::Step::Taken &&
        (!chosen || archiveNumber(a.name) > archiveNumber(chosen->name)))
      chosen = &a;
  }
  return chosen;
}

UpdateStep installStep(const ProgramArchiveState& a) {
  UpdateStep step;
  step.path = localArchive(a.name);
  step.tries = a.tries + 1;
  return step;
}

// What a follow-up found: nothing to settle, steps settled, or a boot's marks that wait
// for a record that reads.
enum class FollowUp { Nothing, Settled, Blocked };

// A step said in the journal once the script that runs it again is written.
struct Outcome {
  UpdateStep step;
  std::string why;
  bool givenUp = false;
};

// Settles what the boot ran of the steps last written (from the marks its script left; `ran`
// when that script started at a boot) into the record and the steps, then writes the
// script for what is left. Under the program update's lock.
FollowUp settleUpdateSteps(ORV_fileManip& files, bool ran, int* written) {
  *written = 0;
  ProgramUpdateRecord record;
  if (!record.read()) return FollowUp::Blocked;  // said by the reader; the pass journals it
  const std::vector<ProgramArchiveState> before = record.archives;
  const std::vector<UpdateStep> pending = pendingSteps();
  const StepMarks marks = readMarks();
  const UpdateStep* install = nullptr;
  for (const UpdateStep& step : pending)
    if (step.address == 0) install = &step;
  std::vector<Outcome> outcomes;

  using Step = ProgramArchiveState::Step;
  // An install the record does not hold (steps an older program wrote, which kept no record)
  // is taken into it as handed over, when its archive is of the record's form and the boot
  // ran it or left its file.
  if (install) {
    const std::string name = get_FileNameFromPath(install->path);
    if (!record.find(name) && ProgramUpdateRecord::isArchiveName(name) &&
        install->path == localArchive(name) &&
        (marks.isDone(*install) || marks.failure(*install) || fileThere(install->path)))
      record.entry(name).step = Step::HandedOver;
  }
  for (ProgramArchiveState& a : record.archives) {
    UpdateStep self;
    self.path = localArchive(a.name);
    // What its boot did, whatever the record said of it.
    if (marks.isDone(self)) {
      a.step = Step::Installed;
      continue;
    }
    if (!a.inProgress()) continue;
    const bool named = install && install->path == self.path;
    if (!named) {
      // The script that ran installed a newer hand-over in its place (a cut kept the record
      // from saying it); one that named none ran nothing of it.
      if (ran && install && a.step != Step::Taken) a.step = Step::Superseded;
      continue;
    }
    self.tries = install->tries;
    const StepMarks::Failed* failed = marks.failure(self);
    if (!failed && !ran) continue;  // not run: its script is written again
    if (!failed && !fileThere(self.path)) {
      // An older program's script, which marks nothing: gone, it was installed when the
      // program running is of its version or newer.
      const bool runs = archiveNumber(a.name) <= orv::kVersionNumber;
      a.step = runs ? Step::Installed : Step::GivenUp;
      if (!runs)
        outcomes.push_back({self, "its file gone, not installed", true});
      continue;
    }
    // A failed try, counted (and said) once: a start cut after it settled this boot
    // counts it no more.
    if (a.tries >= self.tries) continue;
    a.tries = self.tries;
    a.step = a.tries >= ORV_fileManip::kUpdateTries ? Step::GivenUp : Step::BootTried;
    std::string why = failed ? "status " + std::to_string(failed->status) : "not run to its end";
    why += ", try " + std::to_string(self.tries) + "/" + std::to_string(ORV_fileManip::kUpdateTries);
    outcomes.push_back({self, why, a.step == Step::GivenUp});
  }
  record.forgetSettled();
  if (record.archives != before) record.write();

  std::vector<UpdateStep> again;
  if (const ProgramArchiveState* a = archiveToInstall(record, pending)) again.push_back(installStep(*a));
  bool firmware = false;
  for (UpdateStep step : pending) {
    if (step.address == 0 || marks.isDone(step) || !fileThere(step.path)) continue;
    const StepMarks::Failed* failed = marks.failure(step);
    if (failed || ran) {
      std::string why = failed ? "status " + std::to_string(failed->status) : "not run to its end";
      why += ", try " + std::to_string(step.tries) + "/" + std::to_string(ORV_fileManip::kUpdateTries);
      const bool givenUp = step.tries >= ORV_fileManip::kUpdateTries;
      outcomes.push_back({step, why, givenUp});
      if (givenUp) continue;
      ++step.tries;
    }
    firmware = true;
    again.push_back(step);
  }
  // Said once the record holds it, before the script that tries it again is written: one
  // that cannot be written says so in its turn.
  for (Outcome& o : outcomes) {
    if (o.givenUp && fileThere(o.step.path)) o.why += ", kept for a technician";
    std::printf(" ** Erreur mise a jour: %s: %s\n", stepCommand(o.step).c_str(), o.why.c_str());
    files.write_logfile(LOG_ERROR, stepCommand(o.step).c_str(), o.why.c_str(),
                        o.givenUp ? "GIVEN UP" : "FAILED");
  }
  if (again.empty()) clearUpdateSteps();
  else if (writeUpdateScript(files, again, firmware, false)) *written = static_cast<int>(again.size());
  return outcomes.empty() && again.empty() ? FollowUp::Nothing : FollowUp::Settled;
}

// The follow-up of the script's steps, under the program update's lock: nothing while the
// script last written waits for its boot; else what a boot ran is settled and the script
// written again for what is left (also a script a cut or a full flash kept from being
// written).
FollowUp followUpLocked(ORV_fileManip& files, int* written) {
  *written = 0;
  const NotRunMark notRun = readNotRunMark();
  if (scriptThere() && (!notRun.present || scriptToken() == notRun.token)) return FollowUp::Nothing;
  if (!notRun.present && !fileThere(kPendingPath) && !fileThere(kFailuresPath) &&
      !fileThere(kDonePath)) {
    // No steps: an archive under way is left without a script only by what went around
    // the record (an older program's failure); it gets its script.
    ProgramUpdateRecord record;
    if (!record.read() || !archiveToInstall(record, {})) return FollowUp::Nothing;
  }
  if (notRun.present) std::printf(" ** mise a jour: script non ecrit, ecrit a nouveau\n");
  return settleUpdateSteps(files, !notRun.present, written);
}

// The flash steps of the script last written that no boot ran yet, at other addresses than
// `replaced`'s, whose files are still there.
std::vector<UpdateStep> flashesNotRunYet(const std::vector<UpdateStep>& replaced) {
  std::vector<UpdateStep> kept;
  for (const UpdateStep& step : pendingSteps()) {
    if (step.address == 0 || !fileThere(step.path)) continue;
    bool taken = false;
    for (const UpdateStep& r : replaced) taken = taken || r.address == step.address;
    if (!taken) kept.push_back(step);
  }
  return kept;
}

}  // namespace

int ORV_fileManip::writeUPDSCRIPT_File(std::string archive) {
  const std::string name = get_FileNameFromPath(archive);
  // The record names the archive: one of its form in the program folder only.
  if (!archivePathUsable(archive) || !ProgramUpdateRecord::isArchiveName(name) ||
      archive != localArchive(name)) {
    std::printf(" ** Erreur orvSysUpdate.sh: archive refusee, script non ecrit\n");
    return 0;
  }
  if (!fileThere(archive) || !fileThere(checksumOf(archive))) return 0;
  const ProgramRecordLock lock;
  if (!lock.held()) return 0;
  int again = 0;
  if (followUpLocked(*this, &again) == FollowUp::Blocked) return 0;
  ProgramUpdateRecord record;
  if (!record.read()) return 0;
  const bool known = record.find(name) != nullptr;
  ProgramArchiveState& a = record.entry(name);
  if (!a.inProgress()) {  // settled before: a new update of it, with fresh tries
    a.step = ProgramArchiveState::Step::Taken;
    a.tries = 0;
  }
  std::vector<UpdateStep> steps = flashesNotRunYet({});
  const bool firmware = !steps.empty();
  steps.push_back(installStep(a));
  if (!writeUpdateScript(*this, steps, firmware, true)) return -1;
  // The script names this archive alone: another one under way is no longer run.
  for (ProgramArchiveState& other : record.archives)
    if (other.name != name && other.inProgress() && other.step != ProgramArchiveState::Step::Taken)
      other.step = ProgramArchiveState::Step::Superseded;
  ProgramArchiveState* handed = record.find(name);
  if (handed->step == ProgramArchiveState::Step::Taken)
    handed->step = ProgramArchiveState::Step::HandedOver;
  if (!record.write() && !known)
    std::printf(" ** mise a jour: %s remis sans etre dans %s\n", name.c_str(), ProgramUpdateRecord::kPath);
  return 1;
}

int ORV_fileManip::updateSystemFS(std::string archive) {
  const int written = writeUPDSCRIPT_File(archive);
  return written > 0 ? 2 : written;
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
  {
    const ProgramRecordLock lock;
    int again = 0;
    if (lock.held() && followUpLocked(*this, &again) != FollowUp::Blocked) {
      // A program install under way and the flashes of another script not run yet stay.
      for (const UpdateStep& kept : flashesNotRunYet(steps)) steps.push_back(kept);
      ProgramUpdateRecord record;
      if (record.read())
        if (const ProgramArchiveState* a = archiveToInstall(record, pendingSteps()))
          steps.push_back(installStep(*a));
      if (writeUpdateScript(*this, steps, true, true)) return 1;
      std::printf(" ** Erreur ecriture %s: pas de mise a jour des modules\n", kUpdateScriptPath);
      return -1;
    }
  }
  std::printf(" ** %s non ecrit: pas de mise a jour des modules\n", kUpdateScriptPath);
  return 0;
}

int ORV_fileManip::followUpUpdateScript() {
  const ProgramRecordLock lock;
  if (!lock.held()) return 0;  // left as it is: the next start or pass follows it up
  int written = 0;
  followUpLocked(*this, &written);
  return written;
}

std::string ORV_fileManip::scriptNotWrittenPlace() {
  for (const char* place : kScriptPlaces) {
    struct stat st {};
    if (::lstat(orv::devicePath(place).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return place;
  }
  return kUpdateScriptPath;
}

bool ORV_fileManip::restartAskedAgain() {
  const ProgramRecordLock lock;
  const std::string name = lock.held() ? scriptInstallNotRun() : "";
  ProgramUpdateRecord record;
  if (name.empty() || !record.read()) return false;
  const ProgramArchiveState* a = record.find(name);
  if (!a || a->step != ProgramArchiveState::Step::RestartAsked) return false;
  const std::string command = stepCommand(installStep(*a));
  NotRunMark mark = readNotRunMark();
  // A mark a boot took off: the restart came and that boot's script was cut; the next boot
  // runs it again.
  if (!mark.present) return false;
  if (mark.restarts >= kRestartAsks) {
    std::printf(" ** mise a jour: %s: redemarrage demande %d fois sans effet, au prochain demarrage\n",
                command.c_str(), mark.restarts + 1);
    return false;
  }
  // Counted on the flash before it is asked: a count the flash cannot keep asks none.
  ++mark.restarts;
  if (orvFileReplace(kNotRunPath, notRunText(mark)) != 1) {
    std::printf(" ** Erreur ecriture %s: redemarrage non demande\n", kNotRunPath);
    return false;
  }
  if (mark.restarts == 1)
    write_logfile(LOG_ERROR, command.c_str(),
                  ("restart asked and not done, asked again (" + std::to_string(kRestartAsks) +
                   " times at most)").c_str(),
                  "RESTART");
  return true;
}

std::string ORV_fileManip::scriptInstallNotRun() {
  const NotRunMark notRun = readNotRunMark();
  if (!scriptThere() || (notRun.present && scriptToken() != notRun.token)) return "";
  for (const UpdateStep& step : pendingSteps())
    if (step.address == 0) return get_FileNameFromPath(step.path);
  return "";
}
