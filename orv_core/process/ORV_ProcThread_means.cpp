// The hourly accumulator, the hourly means line of "/home/ORV/moy.msr", the scan of that
// file and the hourly copy of the day measurement file to flash.
#include <cstdio>
#include <vector>

#include "ORV_FieldLine.h"
#include "ORV_MeansFile.h"
#include "ORV_ProcThread.h"
#include "orvDatas.h"
#include "orvPlatform.h"
#include "orvVersion.h"
#include "orv_utils.h"

namespace {
// Mean of a sum over its count; the invalid marker when nothing was counted: an hour
// without a sample of a value is unknown, never 0 (a temperature, a saturation or a module
// that never answered would read as a reading of 0).
double meanOf(double sum, int count) { return count > 0 ? sum / count : procmes::kInvalid; }

// Mean of a sum that counts only some of the hour's known values (those above 0, those of
// a running plant): 0 when values were known and none counted, as for a stopped plant, and
// the marker only when none was known.
double countedMeanOf(double sum, int count, int known) {
  return count > 0 ? sum / count : known > 0 ? 0.0 : procmes::kInvalid;
}

// A value that enters a mean: above 0 (0 is no value) and not the invalid marker.
bool valueOf(float value) { return value > 0.0f && value != procmes::kInvalid; }

// One record's value for a mean of countedMeanOf: a value other than the marker is known;
// it enters the sum (divided by `scale`) when it `counts`.
void takeSample(int32_t& known, int32_t& count, float& sum, float value, bool counts,
                float scale = 1.0f) {
  if (value == procmes::kInvalid) return;
  ++known;
  if (!counts) return;
  ++count;
  sum += value / scale;
}

// The invalid marker of an integer field.
const int kInvalidInt = 999;
}  // namespace

void ORV_ProcThread::accumulate_moyenne() {
  struct_compteur_moyenne& m = moyenne_;
  auto x = [this](int k) { return modsDatas_.value[k]; };
  auto v = [this](int k) { return valCalcul_.val[k]; };
  const float tsatHp = fluidDatas_[0].val[0];
  const float capacity = mesFloat(procmes::RefrigerationCapacity);
  const float mass = mesFloat(procmes::RefrigerantMass);
  const bool running = mesInt(procmes::PlantRunning) == 1;

  m.n_enr++;
  const bool hpValid = readingValid(modval::HP);
  const bool powerKnown = cumulPuissance_.puissTotalComp != procmes::kInvalid;
  // The cycle of a record whose high pressure, low pressure, suction temperature or
  // compressor power is not measured enters no cycle mean; a plant without ENERGIE module 0
  // computes its cycle per unit of mass flow, with no power. Its capacity needs the liquid
  // temperature besides.
  const bool cycleMeasured = hpValid && readingValid(modval::BP) &&
                             readingValid(modval::TempASP) &&
                             (powerKnown || modsDatas_.stateEner[0] == 0);
  const bool capacityMeasured = cycleMeasured && readingValid(modval::TempSOR);
  // Compressors that ENERGIE module 0 measures stopped leave the plant no capacity, flow or
  // ratio, whatever the cycle's other readings: the record's 0 is a known value.
  const bool stopped = modsDatas_.stateEner[0] != 0 && powerKnown &&
                       !(cumulPuissance_.puissTotalComp > 0.0f);
  const bool cycleKnown = cycleMeasured || stopped;
  const bool capacityKnown = capacityMeasured || stopped;
  // The invalid marker (a value that could not be measured or computed) is no value: it
  // leaves the sum and the counts of its mean; a known 0 (no value) leaves the sum and its
  // count only.
  if (capacityKnown) {
    const bool counts = capacityMeasured && valueOf(capacity);
    takeSample(m.n_cold_known, m.n_cold, m.s_cold, capacity, counts);
    const float flow = mesFloat(procmes::MassFlow);
    if (counts && flow != procmes::kInvalid) m.s_flow += flow;
    const bool ratiosCount = capacityMeasured && cumulPuissance_.puissTotalComp >= 1.0f;
    takeSample(m.n_cop_known, m.n_cop, m.s_cop1, mesFloat(procmes::Ratio1), ratiosCount);
    takeSample(m.n_cop3_known, m.n_cop3, m.s_cop3, mesFloat(procmes::Ratio3), ratiosCount);
    takeSample(m.n_cop4_known, m.n_cop4, m.s_cop4, mesFloat(procmes::Ratio4), ratiosCount);
  }
  // A mass of 999.0 marks an invalid weight: it must not enter the mean mass that learning
  // and the leak analyses read, nor may a value no receiver can hold.
  if (weightReadingValid() && meansfile::plausibleMassKg(mass)) {
    m.s_mass += mass;
    m.n_mass++;
  }
  if (readingValid(modval::TempEXT)) {
    m.s_text += x(modval::TempEXT);
    m.n_text++;
  }
  if (readingValid(modval::TempENT)) {
    m.s_tent += x(modval::TempENT);
    m.n_tent++;
  }
  if (readingValid(modval::TempSOR)) {
    m.s_tsor += x(modval::TempSOR);
    m.n_tsor++;
  }
  // The saturation temperatures this record's pass computed (from a valid pressure).
  if (hpValid && condensingStateComputed_) {
    m.n_tsat_hp++;
    m.s_tsat_hp += tsatHp;
  }
  if (readingValid(modval::TempASP)) {
    m.n_tasp++;
    m.s_tasp += x(modval::TempASP);
  }
  if (readingValid(modval::BP) && dewStateComputed_) {
    m.n_tsat_bp++;
    m.s_tsat_bp += fluidDatas_[2].val[0];
  }

  int thresholdG = cfgInt(prockey::ALARME_NIVEAU_MINI_G);
  if (cfgInt(prockey::ALARME_PUMPDOWN) == 1 && !running) {
    thresholdG = cfgInt(prockey::ALARME_NIVEAU_MINI_G_NUIT);
  }
  if (static_cast<double>(mass) < thresholdG / 1000.0) m.n_low_level++;

  // Subcooling is not watched on a transcritical CO2 plant.
  if (!isCO2Plant() || cfgInt(prockey::CONFIG_SUBCRITIQUE) == 1) {
    // An invalid liquid temperature or high pressure says nothing about subcooling.
    if (hpValid && readingValid(modval::TempSOR) && tsatHp - x(modval::TempSOR) < 0.0f) {
      m.n_no_subcool++;
      if (running) m.n_no_subcool_run++;
    }
  } else {
    m.n_no_subcool = 0;
    m.n_no_subcool_run = 0;
  }

  // The cycle's means count the values above 0 of a running plant; 999.0 is also the
  // discharge temperature that could not be computed.
  if (cycleKnown) {
    const bool counts = running && cycleMeasured;
    takeSample(m.n_flow_known, m.n_flow, m.s_flow_kg, v(7), counts && v(7) > 0.0f, 1000.0f);
    takeSample(m.n_tdis_known, m.n_tdis, m.s_tdis, v(6), counts && v(6) > 0.0f);
  }
  if (capacityKnown) {
    const bool counts = running && capacityMeasured;
    takeSample(m.n_qo_known, m.n_qo, m.s_qo, v(8), counts && v(8) > 0.0f, 1000.0f);
    takeSample(m.n_cop_a_known, m.n_cop_a, m.s_cop_a, v(3), counts && v(3) > 0.0f);
    takeSample(m.n_cop_b_known, m.n_cop_b, m.s_cop_b, v(4), counts && v(4) > 0.0f);
    takeSample(m.n_cop_c_known, m.n_cop_c, m.s_cop_c, v(5), counts && v(5) > 0.0f);
  }
  if (readingValid(modval::TempREF)) {
    m.s_tref += x(modval::TempREF);
    m.n_tref++;
  }
  if (readingValid(modval::PressionEner1) && powerKnown && cumulPuissance_.puissTotalComp > 0.0f) {
    m.s_pdis += x(modval::PressionEner1);
    m.n_pdis++;
  }
}

int ORV_ProcThread::WriteMoyenne(tm* t) {
  const struct_compteur_moyenne& m = moyenne_;
  const float reference = cfgFloat(prockey::MOYENNE_REFERENCE);
  const bool pumpdown = cfgInt(prockey::ALARME_PUMPDOWN) == 1 && mesInt(procmes::PlantRunning) == 0;
  // The HPF module's values of the hour's end: its data when a fresh reply gave them, the
  // marker while it is lost, awaited or its data are stale, "0" on a plant without it.
  const uint8_t hpfState = hpfStateOfPlant();
  const bool hpfData = hpfState == 1 && modules_->hpf_dataRenewed();
  orvDatas* store = datas();
  const float recharge = store ? store->getNewCharge() : 0.0f;
  struct tm pass = *t;
  const time_t passTimeOfLine = mktime(&pass);

  FieldLine line;
  line.add("%02i/%02i/%4i", t->tm_mday, t->tm_mon + 1, t->tm_year + 1900);
  // The hour the line closes; the last one of the day keeps the day's date.
  line.add("%02i", t->tm_hour >= 23 ? 0 : t->tm_hour + 1);
  line.add("%d", m.n_enr);
  // An hour without one valid mass: the invalid mass, which learning, the analyses and the
  // curves weigh as nothing, rather than a mean of 0 kg.
  line.add("%.2f", m.n_mass == 0 ? meansfile::kInvalidMassKg : m.s_mass / m.n_mass);
  line.add("%.2f", reference);
  line.add("%.2f", cfgFloat(prockey::REGLAGE_ALARM_GPERIODE));
  line.add("%.2f", mesFloat(procmes::SlopeLongPeriod));
  line.add("%.2f", cfgFloat(prockey::REGLAGE_ALARM_3JOURS));
  line.add("%.2f", cfgFloat(prockey::ANCIEN_PENTE));
  line.add("%.2f", meanOf(m.s_text, m.n_text));
  line.add("%.2f", meanOf(m.s_tent, m.n_tent));
  line.add("%.2f", meanOf(m.s_tsor, m.n_tsor));
  // Learning marker: lines stay learning lines until a reference has been learned.
  line.add("%d", reference == 0.0f ? 1 : (cfgInt(prockey::FLAG_ALARM) == 1 ? 1 : 0));
  line.add("%.2f", cfgInt(pumpdown ? prockey::ALARME_NIVEAU_MINI_G_NUIT : prockey::ALARME_NIVEAU_MINI_G) / 1000.0);
  line.add("%d", m.n_low_level);
  line.add("%d", m.n_no_subcool);
  line.add("%d", static_cast<int>((passTimeOfLine - cfgInt(prockey::FLAG_PREM_DEMARRAGE)) / 86400 + 1));
  line.add("%.2f", meanOf(m.s_tsat_hp, m.n_tsat_hp));
  for (int k = 0; k < 4; ++k) line.add("%.2f", noyau_.points_A3j[k]);
  line.add("%d", m.n_run_passes);
  line.add("%d", m.n_no_subcool_run);
  if (hpfState == 0) {
    line.add("0.0");
    line.add("0");
    line.add("0");
  } else if (!hpfData) {
    line.add("%.2f", procmes::kInvalid);
    line.add("%d", kInvalidInt);
    line.add("%d", kInvalidInt);
  } else {
    line.add("%.2f", modules_->hpf_getDATA_struct(25).floatValue);
    line.add("%d", static_cast<uint8_t>(modules_->hpf_getDATA_struct(19).charValue));
    line.add("%d", static_cast<uint8_t>(modules_->hpf_getDATA_struct(23).charValue));
  }
  for (int k = 0; k < 6; ++k) line.add("%.2f", cumulPuissance_.energieComp[k]);
  for (int k = 0; k < 8; ++k) line.add("%.2f", cumulPuissance_.energieGroupe[k]);
  // A pass that measured the plant stopped is a known 0 of each of these means, whatever
  // the records' readings: a stopped plant has no capacity, flow or ratio.
  const int stopped = m.n_stopped_passes;
  line.add("%f", countedMeanOf(m.s_cop1, m.n_cop, m.n_cop_known + stopped));
  line.add("%f", countedMeanOf(m.s_cop3, m.n_cop3, m.n_cop3_known + stopped));
  line.add("%f", countedMeanOf(m.s_cop4, m.n_cop4, m.n_cop4_known + stopped));
  line.add("%.2f", countedMeanOf(m.s_cold, m.n_cold, m.n_cold_known + stopped));
  line.add("%d", 0);
  line.add("%.2f", meanOf(m.s_tsat_bp, m.n_tsat_bp));
  line.add("%.2f", meanOf(m.s_tasp, m.n_tasp));
  line.add("%2d.%02d.%02d", VERSION_MAJOR, VERSION_MINOR, VERSION_RELEASE);
  line.add("%.2f", meanOf(m.s_pdis, m.n_pdis));
  line.add("%.2f", countedMeanOf(m.s_flow_kg, m.n_flow, m.n_flow_known + stopped));
  line.add("%.2f", countedMeanOf(m.s_tdis, m.n_tdis, m.n_tdis_known + stopped));
  line.add("%.2f", countedMeanOf(m.s_qo, m.n_qo, m.n_qo_known + stopped));
  line.add("%f", countedMeanOf(m.s_cop_a, m.n_cop_a, m.n_cop_a_known + stopped));
  line.add("%f", countedMeanOf(m.s_cop_b, m.n_cop_b, m.n_cop_b_known + stopped));
  line.add("%f", countedMeanOf(m.s_cop_c, m.n_cop_c, m.n_cop_c_known + stopped));
  line.add("%.2f", meanOf(m.s_tref, m.n_tref));
  line.addText(cfgString(prockey::CONFIG_FLUID));
  line.add("%d", cfgInt(prockey::CONFIG_CHARGE_FLUIDE));
  // The battery as the card gave it last, the marker while the card cannot give it.
  line.add("%.2f", modsDatas_.value[modval::BattRadio]);
  line.add("%d", cfgInt(prockey::ALARME_PUMPDOWN));
  line.add("%.2f", recharge > 0.0f ? recharge : 0.0f);

  // Not written: the sums (and the recharge) go into the next hour's line.
  if (!meansfile::appendLine(line.text())) {
    std::printf("WriteMoyenne::Error opening file moy.msr\n");
    return 1;
  }
  meansLineKept();
  return 0;
}

void ORV_ProcThread::meansLineKept() {
  orvDatas* store = datas();
  if (store && store->getNewCharge() > 0.0f) store->setNewCharge(0.0f);
  init_compteur_moyenne(moyenne_);
}

void ORV_ProcThread::file_saving_management(time_t day) {
  {
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    noyau_.result_A3j = 0;
    noyau_.result_ALP = 0;
  }
  const std::string name = dayMeasureFileName(day != 0 ? day : passTime);
  // A failed copy is not reported: the next hour copies the whole day file again.
  orvFileCopyReplace(("/ramdisk/" + name).c_str(), ("/home/ORV/" + name).c_str());
}

int ORV_ProcThread::get_taille_index(int* n, int* indice_un, int* indice_zero) {
  std::vector<MeansLine> lines;
  if (!n || !indice_un || !indice_zero) return -1;
  return meansfile::scan(&lines, n, indice_un, indice_zero) ? 0 : -1;
}
