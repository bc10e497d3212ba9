// The ENERGIE page's save of one module, run in a thread of its own: the record the store
// holds now with the technician's changes applied goes to the module ('8'), and only those
// changes are written to its section once the module acknowledged it; then the changed
// probe keys of section General.
#pragma once

#include <vector>

#include "modules_config.h"

class EnerModul;
class orvDatas;

// A probe key of section General the technician changed: its id, the value to store and
// the one the page was given.
struct ProbeKeyChange {
  int id;
  float value;
  float loaded;
};

struct EnerSendResult {
  // What the send showed of the module: NotAsked when nothing went to it (a push held the
  // turn, a record could not be read or replaced), else whether it acknowledged the record.
  enum class Module { NotAsked, Acknowledged, NotAcknowledged };
  Module module = Module::NotAsked;
  bool recordSaved = false;  // the module acknowledged and its section holds the changes
  bool saved = false;        // and every probe key is in the file
  energyORV_cfg_t sent{};    // the record sent, when saved
};

// Module n's `loaded` record (what the page was given) and `edited` one (the page's now).
// Nothing is sent while a settings push from the server for module n has the exchange turn
// (refused at once: try again); the save holds the turn until the module's answer is
// handled, so that a push waits for it. A save that the module does not acknowledge, or
// whose section is not written, gives the client back the record it held and writes no
// probe key. The changes written over the store's own (a setting received meanwhile) are
// journalled.
EnerSendResult sendEnerChanges(EnerModul* ener, orvDatas* store, int n,
                               const energyORV_cfg_t& loaded, const energyORV_cfg_t& edited,
                               const std::vector<ProbeKeyChange>& probeKeys);
