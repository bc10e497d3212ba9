// The stand-in "librefprop.so": the routines the controller's bridge calls, with the
// same names and calling convention as the vendor library (see refprop_abi.h), computing
// real properties with the model of norfluid_model.h.
//
// Environment: NORFLUID_TRACE=FILE appends one line per call (routine, inputs, ierr).
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "norfluid_files.h"
#include "norfluid_flash.h"
#include "norfluid_model.h"
#include "norfluid_transport.h"
#include "refprop_abi.h"

// Implements exported C routines that answer fluid-property calls from one static session: a
// thermodynamic model plus a table that maps each caller-side fluid to one or more model
// components. SETUPdll and SETMIXdll build a fresh session, put the previous one back if loading
// or finishing fails, and mark it ready only at the end. Most property routines first check that
// ready flag. A caller composition goes through modelComposition into model mole fractions, a
// Flasher solves the requested state, and fill writes the results back, adding the reference
// offsets of any blend shown as one fluid. Routines that call trace log to the file named by
// NORFLUID_TRACE.
#define NORFLUID_EXPORT __attribute__((visibility("default")))

using namespace norfluid;

namespace {

// Copied into the caller's buffer by RPVersion, padded with NUL bytes rather than spaces.
const char kVersion[] = "norfluid 1.0 (stand-in property library)";

// The fluid set-up the library holds: reset by every set-up, and by a reload of the
// library since it lives in this file's static storage.
struct Session {
  Model model;
  // One entry per fluid in the caller's numbering (index 0 is the caller's fluid 1). Each entry
  // lists its parts as (model component index, mole fraction) pairs: a pure fluid has one part
  // with fraction 1, and a blend shown as one fluid has several.
  std::vector<ApiComponent> api;
  // Interaction file used by the last successful set-up, reported back by GETKTVdll.
  std::string hmxPath;
  // Set only at the end of a successful finishSession. A default-constructed Session starts false,
  // so the `g = Session()` in each set-up leaves the library not ready until that set-up
  // completes.
  bool ready = false;
};
Session g;

void trace(const char* routine, const char* fmt, ...) {
  // The variable is read on every call, so tracing can be switched on or off without reloading. An
  // unset or empty value disables it.
  const char* path = std::getenv("NORFLUID_TRACE");
  if (!path || !*path) return;
  // The file is opened in append mode for each line and closed straight after, so lines from
  // separate calls accumulate. The "e" flag (a glibc extension) opens it close-on-exec.
  FILE* f = std::fopen(path, "ae");
  if (!f) return;
  std::fprintf(f, "%s", routine);
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(f, fmt, ap);
  va_end(ap);
  std::fprintf(f, "\n");
  std::fclose(f);
}

// Converts a fixed-length character field from the caller into a trimmed string. The text is cut
// at the first NUL, if one appears within n bytes, and leading and trailing spaces and tabs are
// removed. For example, "R134A.FLD   " with n 12 gives "R134A.FLD", and an all-blank field gives
// "".
std::string fieldText(const char* s, RefpropStrLen n) {
  std::string t(s, static_cast<std::size_t>(n));
  std::size_t nul = t.find('\0');
  if (nul != std::string::npos) t.erase(nul);
  std::size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  std::size_t b = t.find_last_not_of(" \t");
  return t.substr(a, b - a + 1);
}

// Writes text into a fixed-length field with no terminator. The whole field is filled with pad
// (blanks by default), then as much text as fits is copied over it, so text longer than n is cut
// at n bytes.
void putText(char* field, RefpropStrLen n, const std::string& text, char pad = ' ') {
  std::memset(field, pad, static_cast<std::size_t>(n));
  std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(n)));
}

// Unlike putText, the message buffer is zero-filled and at most lherr-1 bytes are copied, so the
// message always ends in a NUL. A null herr or a zero length still sets the code.
void setError(int* ierr, char* herr, RefpropStrLen lherr, int code, const std::string& text) {
  *ierr = code;
  if (herr && lherr > 0) {
    std::memset(herr, 0, static_cast<std::size_t>(lherr));
    std::memcpy(herr, text.data(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(lherr) - 1));
  }
}

void clearError(int* ierr, char* herr, RefpropStrLen lherr) { setError(ierr, herr, lherr, 0, ""); }

// Returns true, having already set error 1, when no set-up has succeeded. Callers return right
// away in that case and leave their outputs as they were.
bool notReady(int* ierr, char* herr, RefpropStrLen lherr) {
  if (g.ready) return false;
  setError(ierr, herr, lherr, 1, "[norfluid] no fluid has been set up");
  return true;
}

int apiCount() { return static_cast<int>(g.api.size()); }

// Model composition of a composition given per fluid of the caller.
std::vector<double> modelComposition(const double* x) {
  // Sized by the model's component count, which can differ from the caller's fluid count. Blends
  // add several components, and addComponent stores a fluid file only once.
  std::vector<double> z(g.model.comps.size(), 0.0);
  double sum = 0;
  for (int a = 0; a < apiCount(); ++a)
    for (const auto& part : g.api[a].parts) z[part.first] += x[a] * part.second;
  for (double v : z) sum += v;
  // Normalises so caller fractions that do not sum to 1 still give mole fractions. If the total is
  // not positive, z stays all zeros.
  if (sum > 0)
    for (double& v : z) v /= sum;
  return z;
}

// Phase composition per fluid of the caller: direct when every fluid is one model
// component; the feed composition when a blend is shown as one fluid.
void apiPhase(const std::vector<double>& xm, const double* feed, double* out) {
  // A null out means the routine has no such output slot.
  if (!out) return;
  bool direct = true;
  // The check covers the whole session: one blend anywhere makes every fluid report the feed
  // composition.
  for (const ApiComponent& a : g.api) direct = direct && a.parts.size() == 1;
  for (int a = 0; a < apiCount(); ++a)
    out[a] = direct ? xm[g.api[a].parts[0].first] : feed[a];
}

// Reference-state correction of the blends shown as one fluid, J/mol and J/(mol K).
double offsetH(const double* x) {
  double h = 0;
  // A pure fluid's offsets are zero (set in finishSession), so only blends shown as one fluid add
  // to the sum, each weighted by its caller fraction.
  for (int a = 0; a < apiCount(); ++a) h += x[a] * g.api[a].hOffset;
  return h;
}
double offsetS(const double* x) {
  double s = 0;
  for (int a = 0; a < apiCount(); ++a) s += x[a] * g.api[a].sOffset;
  return s;
}

// Outputs of a flash; null pointers are inputs of that routine and left alone.
struct Outputs {
  // Each pointer is either a caller output to be written or null. A null slot marks a value the
  // routine took as input (such as T in TPFLSHdll) or one it has no slot for.
  double *T = nullptr, *p = nullptr, *D = nullptr, *Dl = nullptr, *Dv = nullptr, *x = nullptr,
         *y = nullptr, *q = nullptr, *e = nullptr, *h = nullptr, *s = nullptr, *cv = nullptr,
         *cp = nullptr, *w = nullptr;
};

void fill(const Equilibrium& eq, const double* z, const Outputs& o) {
  // The same enthalpy offset goes on both e and h, because shifting the reference state moves them
  // by the same constant. Entropy gets its own offset.
  double dh = offsetH(z), ds = offsetS(z);
  if (o.T) *o.T = eq.T;
  if (o.p) *o.p = eq.p;
  // Densities are the inverses of the model's molar volumes, overall and per phase.
  if (o.D) *o.D = 1.0 / eq.props.v;
  if (o.Dl) *o.Dl = 1.0 / eq.vl;
  if (o.Dv) *o.Dv = 1.0 / eq.vv;
  apiPhase(eq.x, z, o.x);
  apiPhase(eq.y, z, o.y);
  if (o.q) *o.q = eq.q;
  if (o.e) *o.e = eq.props.e + dh;
  if (o.h) *o.h = eq.props.h + dh;
  if (o.s) *o.s = eq.props.s + ds;
  if (o.cv) *o.cv = eq.props.cv;
  if (o.cp) *o.cp = eq.props.cp;
  if (o.w) *o.w = eq.props.w;
}

// Runs one flash and fills its outputs, or reports its error.
template <typename Run>
void flash(const char* routine, double* z, int* ierr, char* herr, RefpropStrLen lherr,
           const Outputs& o, Run run) {
  if (notReady(ierr, herr, lherr)) return;
  // The caller's composition is converted before the solve. Offsets in fill are still weighted by
  // the caller's fractions z, not the model ones.
  Flasher f(g.model, modelComposition(z));
  Equilibrium eq;
  std::string err;
  if (!run(f, eq, err)) {
    // Run's message is prefixed with the routine name, for example "[TPFLSHdll] ...". On failure
    // fill is skipped, so all outputs keep their old values.
    setError(ierr, herr, lherr, 248, std::string("[") + routine + "] " + err);
  } else {
    clearError(ierr, herr, lherr);
    fill(eq, z, o);
  }
  // Only flashes that pass the ready check are traced; a not-ready return exits earlier.
  trace(routine, " ierr=%d", *ierr);
}

// Adds a fluid file to the model (once) and returns its model index.
int addComponent(const std::string& path, std::string& err) {
  Component c;
  // The file is always read and parsed, even when a component from the same file is already
  // loaded. Duplicates are detected afterwards.
  err = loadFluidFile(path, c);
  if (!err.empty()) return -1;
  for (std::size_t i = 0; i < g.model.comps.size(); ++i)
    if (g.model.comps[i].file == c.file) return static_cast<int>(i);
  g.model.comps.push_back(c);
  return static_cast<int>(g.model.comps.size()) - 1;
}

// A blend's components as model indices with mole fractions.
std::string addBlend(const BlendFile& b, const std::string& fluidsDir, ApiComponent& a) {
  std::vector<int> idx;
  std::vector<double> moles;
  double sum = 0;
  for (std::size_t i = 0; i < b.components.size(); ++i) {
    std::string err;
    // Component files are looked up by name as <dir>/<name>.FLD under the directory passed in. The
    // first one that fails ends the blend with that error. Components already added stay in the
    // model, but callers then restore the whole session.
    int k = addComponent(fluidsDir + "/" + b.components[i] + ".FLD", err);
    if (k < 0) return err;
    idx.push_back(k);
    // Mass fractions become moles by dividing each by its molar mass, and the result is normalised
    // below. For example, mass 0.5/0.5 with M 50 and 100 gives 0.01 and 0.005, that is 2/3 and
    // 1/3.
    moles.push_back(b.massFractions ? b.fractions[i] / g.model.comps[k].M : b.fractions[i]);
    sum += moles.back();
  }
  for (std::size_t i = 0; i < idx.size(); ++i) a.parts.emplace_back(idx[i], moles[i] / sum);
  return "";
}

// Completes a new session: mixing rule, fits, and the constants of each fluid.
std::string finishSession(const std::string& hmx) {
  g.hmxPath = hmx;
  std::size_t n = g.model.comps.size();
  // kij is rebuilt for all components with a zero default. The diagonal stays zero even if the
  // file lists a self-pair, because of the i != j test below.
  g.model.kij.assign(n, std::vector<double>(n, 0.0));
  auto k = loadInteractions(hmx);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      // Pairs are looked up by the two components' file names as an ordered key, once in each
      // order (i,j) and (j,i).
      auto it = k.find({g.model.comps[i].file, g.model.comps[j].file});
      if (it != k.end() && i != j) g.model.kij[i][j] = it->second;
    }
  // The model is prepared only after kij is filled. Any error stops here with g.ready still false,
  // and callers then restore the previous session.
  std::string err = g.model.prepare();
  if (!err.empty()) return err;
  for (ApiComponent& a : g.api) {
    std::vector<double> z(n, 0.0);
    a.M = a.omega = a.Ttriple = a.dipole = a.Tnbp = 0;
    // Molar mass, acentric factor, triple point, dipole moment and the default normal boiling
    // point are mole-fraction-weighted sums over the parts. For a pure fluid these are simply that
    // component's values.
    for (const auto& part : a.parts) {
      const Component& c = g.model.comps[part.first];
      z[part.first] = part.second;
      a.M += part.second * c.M;
      a.omega += part.second * c.omega;
      a.Ttriple += part.second * c.Ttriple;
      a.dipole += part.second * c.dipole;
      a.Tnbp += part.second * c.Tnbp;
    }
    double vc;
    // The critical point is computed for the fluid's own composition z, so a blend gets the
    // mixture critical point and not a weighted average.
    g.model.criticalPoint(z, a.Tc, a.pc, vc);
    a.Dc = 1.0 / vc;
    a.hOffset = a.sOffset = 0;
    if (a.parts.size() > 1) {
      // A blend shown as one fluid takes the IIR reference of a pure fluid at its bubble
      // point, and its normal boiling point is its bubble point at 1 atm.
      Flasher f(g.model, z);
      Equilibrium eq;
      std::string e;
      if (f.atTemperature(273.15, 0.0, eq, e)) {
        // The offsets make the bubble-point liquid at 273.15 K read 200 times M for h and 1 times
        // M for s, matching the IIR convention of the comment above. If the bubble-point solve
        // fails, both offsets stay zero.
        a.hOffset = 200.0 * a.M - eq.props.h;
        a.sOffset = 1.0 * a.M - eq.props.s;
      }
      // This replaces the weighted Tnbp from above only if the 101.325 kPa bubble-point solve
      // succeeds.
      if (f.atPressure(101.325, 0.0, eq, e)) a.Tnbp = eq.T;
    }
  }
  g.ready = true;
  return "";
}

// Splits on '|' and trims blanks from each piece. Empty pieces are kept, so "a.FLD | b.FLD|" gives
// {"a.FLD","b.FLD",""} and "" gives {""}. SETUPdll compares this count with nc.
std::vector<std::string> splitPaths(const std::string& list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t bar = list.find('|', start);
    std::string piece = list.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    std::size_t a = piece.find_first_not_of(" \t"), b = piece.find_last_not_of(" \t");
    out.push_back(a == std::string::npos ? "" : piece.substr(a, b - a + 1));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

}  // namespace

extern "C" {

NORFLUID_EXPORT void RPVersion(char* hv, RefpropStrLen lhv) {
  // Written with NUL padding, so a caller can read the buffer as a C string whenever it is longer
  // than the text.
  putText(hv, lhv, kVersion, '\0');
  trace("RPVersion", "");
}

NORFLUID_EXPORT void SETUPdll(int* nc, char* hfiles, char* hfmix, char* hrf, int* ierr,
                              char* herr, RefpropStrLen lhfiles, RefpropStrLen lhfmix,
                              RefpropStrLen lhrf, RefpropStrLen lherr) {
  std::string files = fieldText(hfiles, lhfiles);
  trace("SETUPdll", " nc=%d hfiles=%s hfmix=%s hrf=%s", *nc, files.c_str(),
        fieldText(hfmix, lhfmix).c_str(), fieldText(hrf, lhrf).c_str());
  // nc of -1 only reports the code 10000 and the version text through ierr/herr. No session is
  // built or changed.
  if (*nc == -1) {
    // Version query: leaves the loaded fluid alone.
    setError(ierr, herr, lherr, 10000, "norfluid 1.0");
    return;
  }
  std::vector<std::string> paths = splitPaths(files);
  // The count must be within 1..kRefpropMaxComponents and equal the number of '|'-separated paths.
  // A trailing '|' adds an empty path and so breaks this match.
  if (*nc < 1 || *nc > kRefpropMaxComponents || static_cast<int>(paths.size()) != *nc) {
    setError(ierr, herr, lherr, 101, "[SETUP] component count and file list do not match");
    return;
  }
  // A full copy of the old session. It is put back if any fluid fails to load or the model cannot
  // be prepared, so a failed set-up leaves the earlier fluid usable.
  Session previous = g;
  g = Session();
  for (const std::string& path : paths) {
    std::multimap<std::string, std::string> kv;
    std::string err;
    ApiComponent a;
    if (!readKeyValues(path, kv)) {
      err = "fluid file not found: " + path;
    } else if (isBlendFile(kv)) {
      BlendFile b;
      err = loadBlendFile(kv, b);
      if (err.empty()) err = addBlend(b, directoryOf(path), a);
      a.name = b.name;
      a.longName = b.longName;
      a.cas = b.cas;
    } else {
      // A plain fluid file becomes one caller fluid with a single part of fraction 1.
      int k = addComponent(path, err);
      if (k >= 0) {
        a.parts.emplace_back(k, 1.0);
        a.name = g.model.comps[k].name;
        a.longName = g.model.comps[k].longName;
        a.cas = g.model.comps[k].cas;
      }
    }
    if (!err.empty()) {
      g = previous;
      setError(ierr, herr, lherr, 101, "[SETUP] " + err);
      return;
    }
    // The fluid is tagged with the stem of its path and added only after it loaded without error.
    a.file = stemOf(path);
    g.api.push_back(a);
  }
  std::string hmx = fieldText(hfmix, lhfmix);
  // A bare interaction-file name is resolved next to the first fluid file. A value that contains
  // '/' is used as given.
  if (hmx.find('/') == std::string::npos && !paths.empty())
    hmx = directoryOf(paths[0]) + "/" + hmx;
  std::string err = finishSession(hmx);
  if (!err.empty()) {
    g = previous;
    // Failures in finishSession report 102, while load failures above report 101.
    setError(ierr, herr, lherr, 102, "[SETUP] " + err);
    return;
  }
  clearError(ierr, herr, lherr);
}

NORFLUID_EXPORT void SETMIXdll(char* hmxnme, char* hfmix, char* hrf, int* ncc, char* hfiles,
                               double* x, int* ierr, char* herr, RefpropStrLen lhmxnme,
                               RefpropStrLen lhfmix, RefpropStrLen lhrf, RefpropStrLen lhfiles,
                               RefpropStrLen lherr) {
  std::string path = fieldText(hmxnme, lhmxnme);
  trace("SETMIXdll", " hmxnme=%s", path.c_str());
  std::multimap<std::string, std::string> kv;
  BlendFile b;
  if (!readKeyValues(path, kv)) {
    setError(ierr, herr, lherr, 101, "[SETMIX] mixture file not found: " + path);
    return;
  }
  std::string err = loadBlendFile(kv, b);
  if (err.empty() && b.components.size() > static_cast<std::size_t>(kRefpropMaxComponents))
    err = "more than 20 components";
  if (!err.empty()) {
    setError(ierr, herr, lherr, 101, "[SETMIX] " + err);
    return;
  }
  // Component files are looked up under directoryOf applied twice to the mixture path, plus
  // "/fluids". The interaction file HMX.BNC is read from the same directory (see finishSession
  // below).
  std::string fluidsDir = directoryOf(directoryOf(path)) + "/fluids";
  Session previous = g;
  g = Session();
  std::vector<std::string> paths;
  std::vector<double> moles;
  double sum = 0;
  // Unlike a blend in SETUPdll, each component of the mixture becomes a separate caller fluid with
  // one part. The loop ends at the first component that fails to load.
  for (std::size_t i = 0; i < b.components.size() && err.empty(); ++i) {
    std::string p = fluidsDir + "/" + b.components[i] + ".FLD";
    int k = addComponent(p, err);
    if (k < 0) break;
    ApiComponent a;
    a.file = b.components[i];
    a.parts.emplace_back(k, 1.0);
    a.name = g.model.comps[k].name;
    a.longName = g.model.comps[k].longName;
    a.cas = g.model.comps[k].cas;
    g.api.push_back(a);
    paths.push_back(p);
    // Mass fractions are turned into moles exactly as in addBlend, and normalised below when
    // written to x.
    moles.push_back(b.massFractions ? b.fractions[i] / g.model.comps[k].M : b.fractions[i]);
    sum += moles.back();
  }
  if (err.empty()) err = finishSession(fluidsDir + "/HMX.BNC");
  if (!err.empty()) {
    g = previous;
    setError(ierr, herr, lherr, 101, "[SETMIX] " + err);
    return;
  }
  *ncc = static_cast<int>(moles.size());
  std::string joined;
  for (std::size_t i = 0; i < paths.size(); ++i) joined += (i ? "|" : "") + paths[i];
  putText(hfiles, lhfiles, joined);
  for (std::size_t i = 0; i < moles.size(); ++i) x[i] = moles[i] / sum;
  clearError(ierr, herr, lherr);
}

NORFLUID_EXPORT void INFOdll(int* icomp, double* wmm, double* ttrp, double* tnbpt, double* tc,
                             double* pc, double* dc, double* zc, double* acf, double* dip,
                             double* rgas) {
  *wmm = *ttrp = *tnbpt = *tc = *pc = *dc = *zc = *acf = *dip = 0.0;
  *rgas = kR;
  // All outputs are zeroed first and rgas is always kR, so an index outside 1..fluid count
  // (including when no set-up exists) returns zeros and not stale values.
  if (*icomp < 1 || *icomp > apiCount()) return;
  const ApiComponent& a = g.api[*icomp - 1];
  *wmm = a.M;
  *ttrp = a.Ttriple;
  *tnbpt = a.Tnbp;
  *tc = a.Tc;
  *pc = a.pc;
  *dc = a.Dc;
  *zc = a.pc / (a.Dc * kR * a.Tc);
  *acf = a.omega;
  *dip = a.dipole;
}

NORFLUID_EXPORT void NAMEdll(int* icomp, char* hnam, char* hn80, char* hcasn, RefpropStrLen lhnam,
                             RefpropStrLen lhn80, RefpropStrLen lhcasn) {
  // icomp is 1-based. Out of range, all three fields come back blank-filled.
  bool ok = *icomp >= 1 && *icomp <= apiCount();
  putText(hnam, lhnam, ok ? g.api[*icomp - 1].name : "");
  putText(hn80, lhn80, ok ? g.api[*icomp - 1].longName : "");
  putText(hcasn, lhcasn, ok ? g.api[*icomp - 1].cas : "");
}

NORFLUID_EXPORT void WMOLdll(double* x, double* wm) {
  *wm = 0;
  // The mole-weighted mean of the caller fluids' molar masses. x must have one entry per caller
  // fluid.
  for (int a = 0; a < apiCount(); ++a) *wm += x[a] * g.api[a].M;
}

// Returns kR whatever the composition; x is not read.
NORFLUID_EXPORT void RMIX2dll(double* x, double* rgas) {
  (void)x;
  *rgas = kR;
}

NORFLUID_EXPORT void CRITPdll(double* x, double* tc, double* pc, double* dc, int* ierr,
                              char* herr, RefpropStrLen lherr) {
  if (notReady(ierr, herr, lherr)) return;
  double vc;
  // Uses the model mole fractions, so a blend's parts enter the mixture critical point separately.
  // dc is the inverse of the critical molar volume.
  g.model.criticalPoint(modelComposition(x), *tc, *pc, vc);
  *dc = 1.0 / vc;
  clearError(ierr, herr, lherr);
}

NORFLUID_EXPORT void REDXdll(double* x, double* tred, double* dred) {
  *tred = *dred = 0;
  if (!g.ready) return;
  double pc, vc;
  // The reducing temperature and density are the mixture's critical temperature and critical
  // density, and the critical pressure is discarded.
  g.model.criticalPoint(modelComposition(x), *tred, pc, vc);
  *dred = 1.0 / vc;
}

NORFLUID_EXPORT void LIMITSdll(char* htyp, double* x, double* tmin, double* tmax, double* dmax,
                               double* pmax, RefpropStrLen lhtyp) {
  (void)htyp;
  (void)lhtyp;
  *tmin = *tmax = *dmax = *pmax = 0;
  if (!g.ready) return;
  std::vector<double> z = modelComposition(x);
  *tmax = 500.0;
  // The loop runs over all model components, including those with zero fraction. tmin is their
  // mole-weighted triple temperature. tmax is 500 or 1.5 times the largest component Tc, whichever
  // is larger; for example, a largest Tc of 370 gives 555.
  for (std::size_t i = 0; i < z.size(); ++i) {
    *tmin += z[i] * g.model.comps[i].Ttriple;
    *tmax = std::max(*tmax, 1.5 * g.model.comps[i].Tc);
  }
  *pmax = 70000.0;
  *dmax = 1.0 / g.model.volumeAt(*tmin, *pmax, z, -1);
}

NORFLUID_EXPORT void SATTPdll(double* t, double* p, double* x, int* iflsh, int* iguess, double* d,
                              double* dl, double* dv, double* xliq, double* xvap, double* q,
                              int* ierr, char* herr, RefpropStrLen lherr) {
  (void)iguess;
  trace("SATTPdll", " t=%.6g p=%.6g iflsh=%d", *t, *p, *iflsh);
  int flag = *iflsh;
  // Flags 1 and 2 give temperature and 3 and 4 give pressure. Odd flags ask for the bubble point
  // (quality 0) and even flags for the dew point (quality 1).
  if (flag < 1 || flag > 4) {
    setError(ierr, herr, lherr, 1, "[SATTP] saturation flag must be 1 to 4");
    return;
  }
  bool liquid = flag == 1 || flag == 3;
  Outputs o;
  o.Dl = dl;
  o.Dv = dv;
  o.x = xliq;
  o.y = xvap;
  o.q = q;
  // The unknown of the pair is the one filled: pressure when temperature was given, temperature
  // when pressure was given.
  if (flag <= 2)
    o.p = p;
  else
    o.T = t;
  flash("SATTPdll", x, ierr, herr, lherr, o, [&](Flasher& f, Equilibrium& eq, std::string& err) {
    bool ok = flag <= 2 ? f.atTemperature(*t, liquid ? 0.0 : 1.0, eq, err)
                        : f.atPressure(*p, liquid ? 0.0 : 1.0, eq, err);
    // d is written only on success. It is the density of the phase named by the flag: liquid at
    // the bubble point, vapour at the dew point.
    if (ok) *d = 1.0 / (liquid ? eq.vl : eq.vv);
    return ok;
  });
}

NORFLUID_EXPORT void THERMdll(double* t, double* d, double* x, double* p, double* e, double* h,
                              double* s, double* cv, double* cp, double* w, double* hjt) {
  // The !(x > 0) tests also reject NaN. Any such input, or no set-up, makes all outputs zero with
  // no error code, because this routine has no ierr.
  if (!g.ready || !(*d > 0) || !(*t > 0)) {
    *p = *e = *h = *s = *cv = *cp = *w = *hjt = 0;
    return;
  }
  // Evaluated at the given density for one phase, with no phase-equilibrium check.
  PhaseProps st = g.model.props(*t, 1.0 / *d, modelComposition(x));
  *p = st.p;
  *e = st.e + offsetH(x);
  *h = st.h + offsetH(x);
  *s = st.s + offsetS(x);
  *cv = st.cv;
  *cp = st.cp;
  *w = st.w;
  *hjt = st.hjt;
}

NORFLUID_EXPORT void THERM0dll(double* t, double* d, double* x, double* p, double* e, double* h,
                               double* s, double* cv, double* cp, double* w, double* a,
                               double* gg) {
  *p = *e = *h = *s = *cv = *cp = *w = *a = *gg = 0;
  if (!g.ready || !(*d > 0) || !(*t > 0)) return;
  // Ideal-gas properties at the same T and D. The reference offsets are added before a and g are
  // formed, so both include them.
  PhaseProps st = g.model.idealProps(*t, 1.0 / *d, modelComposition(x));
  *p = st.p;
  *e = st.e + offsetH(x);
  *h = st.h + offsetH(x);
  *s = st.s + offsetS(x);
  *cv = st.cv;
  *cp = st.cp;
  *w = st.w;
  *a = *e - *t * *s;
  *gg = *h - *t * *s;
}

NORFLUID_EXPORT void THERM2dll(double* t, double* d, double* x, double* p, double* e, double* h,
                               double* s, double* cv, double* cp, double* w, double* z,
                               double* hjt, double* a, double* gg, double* xkappa, double* beta,
                               double* dpdd, double* d2pdd2, double* dpdt, double* dddt,
                               double* dddp, double* d2pdt2, double* d2pdtd, double* spare3,
                               double* spare4) {
  // THERMdll fills the basic outputs first. Its own guards zero them for bad input, and this
  // routine then returns with the derivative outputs untouched.
  THERMdll(t, d, x, p, e, h, s, cv, cp, w, hjt);
  if (!g.ready || !(*d > 0) || !(*t > 0)) return;
  std::vector<double> zm = modelComposition(x);
  // Central differences with relative steps. For example, T 300 K gives dT 0.03 K, and D 10 gives
  // dD 1e-4.
  double T = *t, D = *d, dD = 1e-5 * D, dT = 1e-4 * T;
  auto P = [&](double TT, double DD) { return g.model.pressure(TT, 1.0 / DD, zm); };
  // dp/dT at fixed density D, used for dpdt and, at D plus or minus dD, for the mixed second
  // derivative.
  auto PT = [&](double DD) { return (P(T + dT, DD) - P(T - dT, DD)) / (2 * dT); };
  *z = *p / (D * kR * T);
  *a = *e - T * *s;
  *gg = *h - T * *s;
  *dpdd = (P(T, D + dD) - P(T, D - dD)) / (2 * dD);
  *d2pdd2 = (P(T, D + dD) - 2 * P(T, D) + P(T, D - dD)) / (dD * dD);
  *dpdt = PT(D);
  *d2pdt2 = (P(T + dT, D) - 2 * P(T, D) + P(T - dT, D)) / (dT * dT);
  *d2pdtd = (PT(D + dD) - PT(D - dD)) / (2 * dD);
  *dddt = -*dpdt / *dpdd;
  *dddp = 1.0 / *dpdd;
  *xkappa = 1.0 / (D * *dpdd);
  *beta = *dpdt / (D * *dpdd);
  *spare3 = *spare4 = 0;
}

NORFLUID_EXPORT void TPFLSHdll(double* t, double* p, double* z, double* d, double* dl, double* dv,
                               double* x, double* y, double* q, double* e, double* h, double* s,
                               double* cv, double* cp, double* w, int* ierr, char* herr,
                               RefpropStrLen lherr) {
  trace("TPFLSHdll", " t=%.6g p=%.6g", *t, *p);
  // T and p are the given inputs, so their slots are null and fill leaves them unchanged.
  Outputs o{nullptr, nullptr, d, dl, dv, x, y, q, e, h, s, cv, cp, w};
  // The inputs are copied before the lambda runs.
  double T = *t, P = *p;
  flash("TPFLSHdll", z, ierr, herr, lherr, o,
        [&](Flasher& f, Equilibrium& eq, std::string& err) { return f.flashTP(T, P, eq, err); });
}

NORFLUID_EXPORT void TQFLSHdll(double* t, double* q, double* z, int* kq, double* p, double* d,
                               double* dl, double* dv, double* x, double* y, double* e,
                               double* h, double* s, double* cv, double* cp, double* w,
                               int* ierr, char* herr, RefpropStrLen lherr) {
  trace("TQFLSHdll", " t=%.6g q=%.6g", *t, *q);
  Outputs o{nullptr, p, d, dl, dv, x, y, nullptr, e, h, s, cv, cp, w};
  double T = *t, Q = *q;
  int basis = *kq;
  flash("TQFLSHdll", z, ierr, herr, lherr, o, [&](Flasher& f, Equilibrium& eq, std::string& err) {
    // Only molar quality (kq 1) in the range 0..1 is accepted, including the saturation limits 0
    // and 1. Anything else fails through the flash error path with code 248.
    if (basis != 1 || Q < 0 || Q > 1) {
      err = "quality must be molar (kq 1) and between 0 and 1";
      return false;
    }
    return f.atTemperature(T, Q, eq, err);
  });
}

NORFLUID_EXPORT void PQFLSHdll(double* p, double* q, double* z, int* kq, double* t, double* d,
                               double* dl, double* dv, double* x, double* y, double* e,
                               double* h, double* s, double* cv, double* cp, double* w,
                               int* ierr, char* herr, RefpropStrLen lherr) {
  trace("PQFLSHdll", " p=%.6g q=%.6g", *p, *q);
  Outputs o{t, nullptr, d, dl, dv, x, y, nullptr, e, h, s, cv, cp, w};
  double P = *p, Q = *q;
  int basis = *kq;
  flash("PQFLSHdll", z, ierr, herr, lherr, o, [&](Flasher& f, Equilibrium& eq, std::string& err) {
    if (basis != 1 || Q < 0 || Q > 1) {
      err = "quality must be molar (kq 1) and between 0 and 1";
      return false;
    }
    return f.atPressure(P, Q, eq, err);
  });
}

NORFLUID_EXPORT void TDFLSHdll(double* t, double* d, double* z, double* p, double* dl, double* dv,
                               double* x, double* y, double* q, double* e, double* h, double* s,
                               double* cv, double* cp, double* w, int* ierr, char* herr,
                               RefpropStrLen lherr) {
  trace("TDFLSHdll", " t=%.6g d=%.6g", *t, *d);
  // Density is the given input here, so its slot is null and the flash is given the molar volume
  // 1/D.
  Outputs o{nullptr, p, nullptr, dl, dv, x, y, q, e, h, s, cv, cp, w};
  double T = *t, D = *d;
  flash("TDFLSHdll", z, ierr, herr, lherr, o,
        [&](Flasher& f, Equilibrium& eq, std::string& err) { return f.flashTD(T, 1.0 / D, eq, err); });
}

// Temperature with h, s or e (kr: 1 lower-density root first, 2 higher).
#define NORFLUID_T_FLASH(NAME, PROP, GIVEN, OFFSET, ...)                                         \
  NORFLUID_EXPORT void NAME(double* t, double* given, double* z, int* kr, double* p, double* d,  \
                            double* dl, double* dv, double* x, double* y, double* q, double* o1, \
                            double* o2, double* cv, double* cp, double* w, int* ierr,           \
                            char* herr, RefpropStrLen lherr) {                                  \
    trace(#NAME, " t=%.6g " GIVEN "=%.6g", *t, *given);                                       \
    Outputs o{nullptr, p, d, dl, dv, x, y, q, __VA_ARGS__, cv, cp, w};                          \
    double T = *t, value = *given - OFFSET(z);                                                  \
    int root = *kr;                                                                             \
    flash(#NAME, z, ierr, herr, lherr, o, [&](Flasher& f, Equilibrium& eq, std::string& err) {  \
      return f.flashT(T, PROP, value, root, eq, err);                                           \
    });                                                                                         \
  }
// The trailing arguments fill the e, h and s slots in order. THFLSHdll returns e in o1 and s in
// o2, TSFLSHdll returns e and h, and TEFLSHdll returns h and s. The given value has the reference
// offset removed before solving, and e uses the enthalpy offset.
NORFLUID_T_FLASH(THFLSHdll, Prop::H, "h", offsetH, o1, nullptr, o2)
NORFLUID_T_FLASH(TSFLSHdll, Prop::S, "s", offsetS, o1, o2, nullptr)
NORFLUID_T_FLASH(TEFLSHdll, Prop::E, "e", offsetH, nullptr, o1, o2)
#undef NORFLUID_T_FLASH

NORFLUID_EXPORT void PDFLSHdll(double* p, double* d, double* z, double* t, double* dl, double* dv,
                               double* x, double* y, double* q, double* e, double* h, double* s,
                               double* cv, double* cp, double* w, int* ierr, char* herr,
                               RefpropStrLen lherr) {
  trace("PDFLSHdll", " p=%.6g d=%.6g", *p, *d);
  // Temperature is solved for. The given density enters the solve as a molar-volume target through
  // Prop::V.
  Outputs o{t, nullptr, nullptr, dl, dv, x, y, q, e, h, s, cv, cp, w};
  double P = *p, D = *d;
  flash("PDFLSHdll", z, ierr, herr, lherr, o, [&](Flasher& f, Equilibrium& eq, std::string& err) {
    return f.flashP(P, Prop::V, 1.0 / D, eq, err);
  });
}

// Pressure with h, s or e.
#define NORFLUID_P_FLASH(NAME, PROP, GIVEN, OFFSET, ...)                                         \
  NORFLUID_EXPORT void NAME(double* p, double* given, double* z, double* t, double* d,          \
                            double* dl, double* dv, double* x, double* y, double* q, double* o1, \
                            double* o2, double* cv, double* cp, double* w, int* ierr,           \
                            char* herr, RefpropStrLen lherr) {                                  \
    trace(#NAME, " p=%.6g " GIVEN "=%.6g", *p, *given);                                       \
    Outputs o{t, nullptr, d, dl, dv, x, y, q, __VA_ARGS__, cv, cp, w};                          \
    double P = *p, value = *given - OFFSET(z);                                                  \
    flash(#NAME, z, ierr, herr, lherr, o, [&](Flasher& f, Equilibrium& eq, std::string& err) {  \
      return f.flashP(P, PROP, value, eq, err);                                                 \
    });                                                                                         \
  }
// The argument layout matches the temperature flashes: PHFLSHdll returns e and s in o1 and o2,
// PSFLSHdll returns e and h, and PEFLSHdll returns h and s.
NORFLUID_P_FLASH(PHFLSHdll, Prop::H, "h", offsetH, o1, nullptr, o2)
NORFLUID_P_FLASH(PSFLSHdll, Prop::S, "s", offsetS, o1, o2, nullptr)
NORFLUID_P_FLASH(PEFLSHdll, Prop::E, "e", offsetH, nullptr, o1, o2)
#undef NORFLUID_P_FLASH

// h or e with s.
#define NORFLUID_S_FLASH(NAME, PROP, GIVEN, ...)                                                 \
  NORFLUID_EXPORT void NAME(double* given, double* s, double* z, double* t, double* p, double* d, \
                            double* dl, double* dv, double* x, double* y, double* q, double* o1, \
                            double* cv, double* cp, double* w, int* ierr, char* herr,           \
                            RefpropStrLen lherr) {                                              \
    trace(#NAME, " " GIVEN "=%.6g s=%.6g", *given, *s);                                       \
    Outputs o{t, p, d, dl, dv, x, y, q, __VA_ARGS__, nullptr, cv, cp, w};                       \
    double value = *given - offsetH(z), S = *s - offsetS(z);                                    \
    flash(#NAME, z, ierr, herr, lherr, o, [&](Flasher& f, Equilibrium& eq, std::string& err) {  \
      return f.flashHS(PROP, value, S, eq, err);                                                \
    });                                                                                         \
  }
NORFLUID_S_FLASH(HSFLSHdll, Prop::H, "h", o1, nullptr)
NORFLUID_S_FLASH(ESFLSHdll, Prop::E, "e", nullptr, o1)
#undef NORFLUID_S_FLASH

// Density with h, s or e.
#define NORFLUID_D_FLASH(NAME, PROP, GIVEN, OFFSET, ...)                                         \
  NORFLUID_EXPORT void NAME(double* d, double* given, double* z, double* t, double* p,           \
                            double* dl, double* dv, double* x, double* y, double* q, double* o1, \
                            double* o2, double* cv, double* cp, double* w, int* ierr,           \
                            char* herr, RefpropStrLen lherr) {                                  \
    trace(#NAME, " d=%.6g " GIVEN "=%.6g", *d, *given);                                       \
    Outputs o{t, p, nullptr, dl, dv, x, y, q, __VA_ARGS__, cv, cp, w};                          \
    double V = 1.0 / *d, value = *given - OFFSET(z);                                            \
    flash(#NAME, z, ierr, herr, lherr, o, [&](Flasher& f, Equilibrium& eq, std::string& err) {  \
      return f.flashV(V, PROP, value, eq, err);                                                 \
    });                                                                                         \
  }
NORFLUID_D_FLASH(DHFLSHdll, Prop::H, "h", offsetH, o1, nullptr, o2)
NORFLUID_D_FLASH(DSFLSHdll, Prop::S, "s", offsetS, o1, o2, nullptr)
NORFLUID_D_FLASH(DEFLSHdll, Prop::E, "e", offsetH, nullptr, o1, o2)
#undef NORFLUID_D_FLASH

NORFLUID_EXPORT void TRNPRPdll(double* t, double* d, double* x, double* eta, double* tcx,
                               int* ierr, char* herr, RefpropStrLen lherr) {
  *eta = *tcx = 0;
  // Both outputs are zeroed first, so any failure leaves them zero.
  if (notReady(ierr, herr, lherr)) return;
  // The !(... > 0) form also rejects NaN before the model is called.
  if (!(*t > 0 && *d > 0)) {
    setError(ierr, herr, lherr, 1, "[TRNPRP] temperature and density must be above 0");
    return;
  }
  std::vector<double> z = modelComposition(x);
  *eta = viscosity(g.model, *t, 1.0 / *d, z);
  *tcx = conductivity(g.model, *t, 1.0 / *d, z);
  clearError(ierr, herr, lherr);
}

NORFLUID_EXPORT void SURFTdll(double* t, double* dl, double* x, double* sigma, int* ierr,
                              char* herr, RefpropStrLen lherr) {
  (void)dl;
  *sigma = 0;
  // The result depends only on temperature and composition; the liquid density argument is not
  // read.
  if (notReady(ierr, herr, lherr)) return;
  *sigma = surfaceTension(g.model, *t, modelComposition(x));
  clearError(ierr, herr, lherr);
}

NORFLUID_EXPORT void MELTPdll(double* p, double* x, double* t, int* ierr, char* herr,
                              RefpropStrLen lherr) {
  (void)p;
  (void)x;
  *t = 0;
  // Always fails with error 1 and t = 0, whatever the inputs.
  setError(ierr, herr, lherr, 1, "[MELTP] the stand-in library has no melting line");
}

// One value per component at (T, D): fugacity (kPa), coefficient or chemical potential.
enum class PerComponent { Fugacity, Coefficient, Potential };

static void perComponent(PerComponent kind, double* t, double* d, double* x, double* out,
                         int* ierr, char* herr, RefpropStrLen lherr) {
  if (notReady(ierr, herr, lherr)) return;
  // Every caller fluid must map to exactly one model component so its value can be read from
  // lnphi. One blend shown as one fluid anywhere in the session refuses the call.
  for (const ApiComponent& a : g.api)
    if (a.parts.size() != 1) {
      setError(ierr, herr, lherr, 1, "[norfluid] not available for a blend shown as one fluid");
      return;
    }
  std::vector<double> z = modelComposition(x);
  double v = 1.0 / *d, T = *t;
  double p = g.model.pressure(T, v, z);
  // A positive pressure is needed because the fugacity scales with p and the potential takes its
  // logarithm. The !(p > 0) form also catches NaN.
  if (!(p > 0)) {
    setError(ierr, herr, lherr, 1, "[norfluid] pressure not above 0 at this state");
    return;
  }
  std::vector<double> lnphi = g.model.lnPhiAtVolume(T, v, z);
  for (int a = 0; a < apiCount(); ++a) {
    int k = g.api[a].parts[0].first;
    const Component& c = g.model.comps[k];
    double phi = std::exp(lnphi[k]);
    if (kind == PerComponent::Fugacity) {
      // Fugacity is the mole fraction times the coefficient times the pressure, for example 0.3 ×
      // 0.9 × 500 = 135.
      out[a] = z[k] * phi * p;
    } else if (kind == PerComponent::Coefficient) {
      out[a] = phi;
    } else {
      // The ideal-gas reference chemical potential, h0 - T s0, includes the component's own
      // reference offsets. The logarithm adds RT ln(fugacity / 101.325). The mole fraction is
      // floored at 1e-300 so an absent component gives a large negative value instead of log(0).
      double mu0 = c.h0(T) + c.hOffset - T * (c.s0(T) + c.sOffset);
      out[a] = mu0 + kR * T * std::log(std::max(z[k], 1e-300) * phi * p / 101.325);
    }
  }
  clearError(ierr, herr, lherr);
}

NORFLUID_EXPORT void FGCTY2dll(double* t, double* d, double* x, double* f, int* ierr, char* herr,
                               RefpropStrLen lherr) {
  // Writes one fugacity per caller fluid into f.
  perComponent(PerComponent::Fugacity, t, d, x, f, ierr, herr, lherr);
}

NORFLUID_EXPORT void FUGCOFdll(double* t, double* d, double* x, double* phi, int* ierr,
                               char* herr, RefpropStrLen lherr) {
  // Writes one fugacity coefficient per caller fluid into phi.
  perComponent(PerComponent::Coefficient, t, d, x, phi, ierr, herr, lherr);
}

NORFLUID_EXPORT void CHEMPOTdll(double* t, double* d, double* x, double* u, int* ierr, char* herr,
                                RefpropStrLen lherr) {
  // Writes one chemical potential per caller fluid into u.
  perComponent(PerComponent::Potential, t, d, x, u, ierr, herr, lherr);
}

NORFLUID_EXPORT void VIRBdll(double* t, double* x, double* b) {
  *b = 0;
  if (!g.ready) return;
  // The model's temperature-dependent parameters for the mixture give the second virial
  // coefficient in closed form. It is zero without a ready session.
  Model::Params P = g.model.params(*t, modelComposition(x));
  *b = P.b - P.c - P.a / (kR * *t);
}

NORFLUID_EXPORT void VIRCdll(double* t, double* x, double* c) {
  *c = 0;
  if (!g.ready) return;
  Model::Params P = g.model.params(*t, modelComposition(x));
  // The third virial coefficient is built from the same parameters. b0 and c0 are intermediate
  // terms, combined with the P.c shifts on the last line.
  double b0 = P.b - P.a / (kR * *t);
  double c0 = P.b * P.b + 2.0 * P.a * P.b / (kR * *t);
  *c = c0 - 2.0 * P.c * b0 + P.c * P.c;
}

// Binary interaction: model "KWC" (cubic one-fluid rule in the five-coefficient layout);
// fij = betaT, gammaT, betaV, gammaV (all 1, neutral), Fij = kij, spare.
NORFLUID_EXPORT void GETKTVdll(int* icomp, int* jcomp, char* hmodij, double* fij, char* hfmix,
                               char* hfij, char* hbinp, char* hmxrul, RefpropStrLen lhmodij,
                               RefpropStrLen lhfmix, RefpropStrLen lhfij, RefpropStrLen lhbinp,
                               RefpropStrLen lhmxrul) {
  double k = 0;
  int i = *icomp - 1, j = *jcomp - 1;
  // kij is reported only for two in-range fluids that are each a single model component. Blends
  // and out-of-range indices report 0.
  if (i >= 0 && j >= 0 && i < apiCount() && j < apiCount() && g.api[i].parts.size() == 1 &&
      g.api[j].parts.size() == 1)
    k = g.model.kij[g.api[i].parts[0].first][g.api[j].parts[0].first];
  putText(hmodij, lhmodij, "KWC");
  // Six values are always copied, so fij must hold at least six doubles. The four beta and gamma
  // entries are fixed at 1, and only the fifth carries kij.
  double values[6] = {1.0, 1.0, 1.0, 1.0, k, 0.0};
  std::memcpy(fij, values, sizeof values);
  // Reports the interaction-file path of the current session, or blanks if no set-up has
  // succeeded.
  putText(hfmix, lhfmix, g.hmxPath);
  putText(hfij, lhfij, "betaT gammaT betaV gammaV Fij=kij");
  putText(hbinp, lhbinp, "kij of the van der Waals one-fluid rule");
  putText(hmxrul, lhmxrul, "KWC cubic one-fluid mixing rule");
}

NORFLUID_EXPORT void SETKTVdll(int* icomp, int* jcomp, char* hmodij, double* fij, char* hfmix,
                               int* ierr, char* herr, RefpropStrLen lhmodij, RefpropStrLen lhfmix,
                               RefpropStrLen lherr) {
  (void)hmodij;
  (void)hfmix;
  (void)lhmodij;
  (void)lhfmix;
  int i = *icomp - 1, j = *jcomp - 1;
  // The pair must be two different in-range fluids, each a single model component, because the
  // value is stored per model component.
  if (i < 0 || j < 0 || i >= apiCount() || j >= apiCount() || g.api[i].parts.size() != 1 ||
      g.api[j].parts.size() != 1 || i == j) {
    setError(ierr, herr, lherr, 1, "[SETKTV] no such pair of fluids");
    return;
  }
  int a = g.api[i].parts[0].first, b = g.api[j].parts[0].first;
  // Both orders of the pair are set so the matrix stays symmetric. The fifth entry of fij is the
  // kij value, matching the layout GETKTVdll reports.
  g.model.kij[a][b] = g.model.kij[b][a] = fij[4];
  clearError(ierr, herr, lherr);
}

}  // extern "C"
