// Which module sections of config.conf hold settings that their module has not acknowledged
// yet. The queued pushes live in the clients' memory only: the names of their sections are
// kept in a small file beside config.conf, one a line, so that a push still pending at a
// restart (the nightly reboot, a power cut, a restore that restarts the controller) goes
// out once the module answers after the start. A file of its own leaves config.conf and its
// keys, which the server and the stored backups share, as they are.
//
// The file is read leniently and within a bound: a line ending in CR, blanks around a name,
// a name given twice and a line that names no module section are taken for what they mean
// or left out, and only the whole lines of the first kModulePushMarksMaxBytes are read (a
// larger file is journalled once). The next write leaves the file with the known names only, once each.
#pragma once

#include <functional>
#include <string>

// Device path of the file.
extern const char kModulePushMarksPath[];
// The most of the file that is read: five names take about 90 bytes.
constexpr long kModulePushMarksMaxBytes = 4096;

// The module's name in the journal and on the console for a module section ("HPF",
// "MESURE V2", "ENERGIE 0".."ENERGIE 2"); nullptr for a name that is no module section.
const char* modulePushMarkModule(const std::string& section);

// Whether the file marks `section`.
bool modulePushMarked(const std::string& section);

// Sets or clears the mark of `section` from what `pending` tells: 1 a push is pending, 0
// none, -1 unknown (the client's lock did not come; the file is left as it is). The calls go
// one at a time, each reading the client's state in its turn, so that the file ends with
// the newest state whatever the order the threads came in. The file is replaced as
// config.conf is (temporary file synced, renamed over it), when its text changes or is not
// the file's own (see above). False when the file could not be written: a mark to set is
// then journalled as lost (event 201), a mark to clear stays (its push goes out again at
// the next start, from what config.conf holds).
bool keepModulePushMark(const std::string& section, const std::function<int()>& pending);

// Drops the mark of `section` whatever a client holds, with a journal line (event 201,
// the module, "reglages en attente abandonnes (<why>)") when there was one. False when the
// file could not be written.
bool dropModulePushMark(const std::string& section, const char* why);
