// Which module sections of config.conf hold settings that their module has not acknowledged
// yet. The queued pushes live in the clients' memory only: the names of their sections are
// kept in a small file beside config.conf, one a line, so that a push still pending at a
// restart (the nightly reboot, a power cut, a restore that restarts the controller) goes
// out once the module answers after the start. A file of its own leaves config.conf and its
// keys, which the server and the stored backups share, as they are.
#pragma once

#include <functional>
#include <string>

// Device path of the file.
extern const char kModulePushMarksPath[];

// Whether the file marks `section`.
bool modulePushMarked(const std::string& section);

// Sets or clears the mark of `section` from what `pending` tells: 1 a push is pending, 0
// none, -1 unknown (the client's lock did not come; the file is left as it is). The calls go
// one at a time, each reading the client's state in its turn, so that the file ends with
// the newest state whatever the order the threads came in. The file is replaced as
// config.conf is (temporary file synced, renamed over it), and only when its text changes.
// False when the file could not be written.
bool keepModulePushMark(const std::string& section, const std::function<int()>& pending);
