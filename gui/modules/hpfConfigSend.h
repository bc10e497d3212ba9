// The HPF page's send of its record, run in a thread of its own: the record the store holds
// now with the technician's changes applied goes to the module ('j', answered by 'p'), and
// only those changes are written to section "Module_HPF" once the module acknowledged it.
#pragma once

#include "modules_config.h"

class HpfModul;
class orvDatas;

struct HpfSendResult {
  bool saved = false;         // acknowledged by the module and the changes in the file
  hp_global_config_t sent{};  // the record sent, when saved
};

// The client's record copied into `out`; false when the client's lock was not obtained.
bool copyClientRecord(HpfModul* hpf, hp_global_config_t* out);

// `loaded` is the record the page was given, `edited` the page's record now. Nothing is sent
// to a module reported absent, nor while a settings push from the server has the exchange
// turn (refused at once, as the page's thread asks it: try again). Without the store the
// client's record stands for it and nothing can be saved. A send that is not acknowledged
// and saved gives the client back the record it held; a saved one journals the changes
// written over the store's own.
HpfSendResult sendHpfChanges(HpfModul* hpf, orvDatas* store, const hp_global_config_t& loaded,
                             const hp_global_config_t& edited);
