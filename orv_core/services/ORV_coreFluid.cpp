// Refrigerant loads: the start-up's, the wizard's and the server's change, and the change
// kept for the processing pass when the pass in progress outlasts the load's wait.
//
// A change is never dropped in silence: it is stored and loaded, or refused with a journal
// line (a server's change also queues the upload of the journal), or kept. It reaches
// config.conf before the library: a change the file cannot keep (a full flash, a read-only
// file or folder) is not loaded, so that the plant never computes with a refrigerant the
// next start would not load. A change to the refrigerant in force loads nothing. A kept change waits in
// "/home/ORV/fluid_pending.conf", written before anything else is done with it, so that it
// also outlives a restart; the processing thread loads it between two passes, the start-up
// before the first. Each of its loads is counted in the file first, and a change tried
// kKeptTries times is given up with a journal line: a load that ends the program does not
// come back at every start.
#include <cstdio>
#include <string>

#include "FLuidsNorvale.h"
#include "ORV_ProcThread.h"
#include "ORV_UpdThread.h"
#include "ORV_core.h"
#include "ORV_fileManip.h"
#include "orvDatas.h"
#include "orvJournal.h"
#include "orvLineFile.h"
#include "orv_utils.h"

namespace {

const char kKeptPath[] = "/home/ORV/fluid_pending.conf";
constexpr int kKeptTries = 3;
// The file a write leaves is about 60 bytes.
constexpr size_t kKeptMaxBytes = 512;

// A change kept for the pass: the refrigerant, who asked ("NET" the server, "ORV" the
// controller's own screens), whether the server asked for a journal line, the loads tried.
struct KeptFluid {
  std::string name;
  std::string origin;
  bool journal = false;
  int tries = 0;
};

std::string keptText(const KeptFluid& kept) {
  return "fluid=" + kept.name + "\norigin=" + kept.origin + "\njournal=" +
         (kept.journal ? "1" : "0") + "\ntries=" + std::to_string(kept.tries) + "\n";
}

// A name the file and the journal can carry whole: printable, no field or value separator.
bool keepableName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c < ' ' || c > '~' || c == ';' || c == '=') return false;
  return true;
}

// The kept change as keptText() writes it, and nothing else: false for any other content.
bool readKept(KeptFluid* kept) {
  std::string raw;
  bool whole = true;
  if (!readBoundedText(kKeptPath, kKeptMaxBytes, &raw, &whole) || !whole) return false;
  const char* const keys[4] = {"fluid=", "origin=", "journal=", "tries="};
  std::string values[4];
  size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t end = raw.find('\n', at);
    const std::string key = keys[i];
    if (end == std::string::npos || raw.compare(at, key.size(), key) != 0) return false;
    values[i] = raw.substr(at + key.size(), end - at - key.size());
    at = end + 1;
  }
  kept->name = values[0];
  kept->origin = values[1];
  kept->journal = values[2] == "1";
  if (values[3].size() != 1 || values[3][0] < '0' || values[3][0] > '9') return false;
  kept->tries = values[3][0] - '0';
  return keepableName(kept->name) && (kept->origin == "NET" || kept->origin == "ORV") &&
         keptText(*kept) == raw;
}

}  // namespace

void ORV_core::journalFluid(int event, const std::string& text, const std::string& origin) {
  DBG_PrintCons("[ORV_core] CONFIG_FLUID %s (%s)", text.c_str(), origin.c_str());
  if (fileManip_) fileManip_->write_logfile(event, "CONFIG_FLUID", text.c_str(), origin.c_str());
}

void ORV_core::refuseFluid(const std::string& name, const std::string& origin,
                           const std::string& why) {
  journalFluid(kJournalLogError, name + " " + why, origin);
  // The server sees what became of its change with the next upload of the journal.
  if (origin == "NET")
    if (ORV_UpdThread* upd = upd_) upd->add_toSendFilesToServerList(5);
}

bool ORV_core::fluidInForce(const std::string& name) {
  if (!datas_ || !fluids_->isFluidLoaded()) return false;
  return canonicalFluidName(datas_->getCFG_struct(CFG_FLUID).stringValue) == name &&
         fluids_->get_fluideInUseName() == name;
}

ORV_core::FluidChange ORV_core::loadFluidNow(const std::string& name, const std::string& origin) {
  const std::string stored = datas_ ? datas_->getCFG_struct(CFG_FLUID).stringValue : std::string();
  const bool storing = datas_ && name != stored;
  if (storing && datas_->setCFG_struct(CFG_FLUID, name.c_str()) == 0) {
    refuseFluid(name, origin, "refuse (config.conf non enregistre)");
    return FluidChange::Refused;
  }
  if (fluids_->loadFluid(name)) {
    DBG_PrintCons("[ORV_core] Chargement Librairie Fluides %s OK", name.c_str());
    return FluidChange::Loaded;
  }
  DBG_PrintCons("[ORV_core] Erreur Chargement Librairie Fluides %s", name.c_str());
  // The stored refrigerant comes back, in the file and in the library.
  const bool restored = !storing || datas_->setCFG_struct(CFG_FLUID, stored.c_str()) != 0;
  const std::string back = canonicalFluidName(stored);
  fluids_->loadFluid(back.empty() ? "R404A" : back);
  refuseFluid(name, origin,
              restored ? "refuse (chargement impossible)"
                       : "refuse (chargement impossible, config.conf non retabli)");
  return FluidChange::Refused;
}

std::string ORV_core::fluidInUseName() {
  std::lock_guard<std::mutex> oneLoad(fluidChange_);
  if (fluids_ && fluids_->isFluidLoaded()) return fluids_->get_fluideInUseName();
  const std::string stored =
      canonicalFluidName(datas_ ? datas_->getCFG_struct(CFG_FLUID).stringValue : std::string());
  return stored.empty() ? "R404A" : stored;
}

void ORV_core::loadStoredFluid() {
  const std::string stored = datas_ ? datas_->getCFG_struct(CFG_FLUID).stringValue : std::string();
  std::string name = canonicalFluidName(stored);
  if (name.empty()) name = "R404A";
  if (!fluids_->loadFluid(name)) {
    DBG_PrintCons("[ORV_core] Erreur Chargement Librairie Fluides %s", name.c_str());
    return;
  }
  DBG_PrintCons("[ORV_core] Chargement Librairie Fluides %s OK", name.c_str());
  // The same refrigerant under its one name; a file that cannot take it keeps the other.
  if (datas_ && name != stored) datas_->setCFG_struct(CFG_FLUID, name.c_str());
}

void ORV_core::dropKeptFluid(const std::string& by) {
  fluidKept_ = false;
  if (!orvFileExist(kKeptPath)) return;
  KeptFluid kept;
  if (!by.empty() && readKept(&kept) && kept.name != by)
    journalFluid(kJournalInfo, kept.name + " remplace par " + by, kept.origin);
  if (!orvFileDelete(kKeptPath)) DBG_PrintCons("[ORV_core] %s non supprime", kKeptPath);
}

ORV_core::FluidChange ORV_core::change_FLuid(std::string name, const char* origin, bool journal) {
  if (!fluids_) return FluidChange::Refused;
  name = canonicalFluidName(name);
  // A load replaces the property object and reopens the library under it: one load at a
  // time (the server's and the wizard's may come together), and none while a pass
  // computes with the refrigerant. The load holds the pass itself, so that no other party
  // giving back its own hold (a page left meanwhile) lets a pass start under it.
  std::lock_guard<std::mutex> oneLoad(fluidChange_);
  // The refrigerant in force: nothing to store or load. A change kept before goes, this
  // one being newer.
  if (fluidInForce(name)) {
    DBG_PrintCons("[ORV_core] CONFIG_FLUID %s deja en vigueur", name.c_str());
    dropKeptFluid(name);
    return FluidChange::InForce;
  }
  ORV_ProcThread* proc = proc_;
  ScopedPauseHold<ORV_ProcThread> hold(proc, PauseHold::FluidChange);
  if (proc && !proc->waitForPassEnd()) {
    hold.giveBack();
    return keepFluid(name, origin, journal);
  }
  const FluidChange loaded = loadFluidNow(name, origin);
  // The newest change in force, a change kept before it goes (one refused leaves it).
  if (loaded == FluidChange::Loaded) dropKeptFluid(name);
  return loaded;
}

ORV_core::FluidChange ORV_core::keepFluid(const std::string& name, const std::string& origin,
                                          bool journal) {
  if (!keepableName(name)) {
    refuseFluid(name, origin, "refuse (nom illisible)");
    return FluidChange::Refused;
  }
  KeptFluid before;
  const bool replacing = orvFileExist(kKeptPath) && readKept(&before) && before.name != name;
  KeptFluid kept;
  kept.name = name;
  kept.origin = origin;
  kept.journal = journal;
  // The file is replaced whole: a change kept before stays when this one cannot be.
  if (orvFileReplace(kKeptPath, keptText(kept)) != 1) {
    refuseFluid(name, origin, "refuse (passe de mesure en cours, attente non enregistree)");
    return FluidChange::Refused;
  }
  fluidKept_ = true;
  if (replacing) journalFluid(kJournalInfo, before.name + " remplace par " + name, before.origin);
  journalFluid(kJournalInfo, name + " en attente (passe de mesure en cours)", origin);
  return FluidChange::Kept;
}

void ORV_core::loadKeptFluid() {
  std::lock_guard<std::mutex> oneLoad(fluidChange_);
  loadKeptFluidLocked();
}

void ORV_core::betweenPasses() {
  if (!fluidKept_) return;
  // A load under way in another thread waits for this very pass boundary: the next one.
  std::unique_lock<std::mutex> oneLoad(fluidChange_, std::try_to_lock);
  if (oneLoad.owns_lock()) loadKeptFluidLocked();
}

void ORV_core::loadKeptFluidLocked() {
  if (!fluids_ || !orvFileExist(kKeptPath)) {
    fluidKept_ = false;
    return;
  }
  KeptFluid kept;
  if (!readKept(&kept)) {
    journalFluid(kJournalLogError, "fluid_pending.conf illisible, supprime", "AUTO");
    dropKeptFluid("");
    return;
  }
  if (kept.tries >= kKeptTries) {
    refuseFluid(kept.name, kept.origin,
                "abandonne (" + std::to_string(kKeptTries) + " essais de chargement)");
    dropKeptFluid("");
    return;
  }
  ++kept.tries;
  if (orvFileReplace(kKeptPath, keptText(kept)) != 1) {
    refuseFluid(kept.name, kept.origin, "refuse (essai de chargement non enregistre)");
    dropKeptFluid("");
    return;
  }
  const FluidChange change =
      fluidInForce(kept.name) ? FluidChange::InForce : loadFluidNow(kept.name, kept.origin);
  if (change != FluidChange::Refused && kept.journal && fileManip_)
    fileManip_->write_logfile(E_EVT_ACTION_WRITE_CONFIG, "CONFIG_FLUID", kept.name.c_str(),
                              kept.origin.c_str());
  dropKeptFluid("");
}
