// The five notices the core invokes by name, queued into the GUI thread: the refresh of the
// visible live page and the control of the message page during long operations.
#include <QStackedWidget>

#include "Calc_Method.h"
#include "Ecran_Orv.h"
#include "EnerModul.h"
#include "HpfModul.h"
#include "ModulsCenter.h"
#include "PoidsCtrl.h"
#include "cORV.h"
#include "cORV_registry.h"
#include "cp_InfoDisplay.h"
#include "enerInfo_Display.h"
#include "hpfInfo_Display.h"
#include "knownValues.h"
#include "modules_exchange.h"
#include "orvCfgKeys.h"
#include "orvDatas.h"
#include "orv_classPtr.h"
#include "screenMsgBox.h"

using namespace orvqt;

namespace {
struct MsgBoxMode {
  const char* title;
  const char* firstLine;
};
// Modes 1 to 4; 5 and above open the page with an empty title and line.
const MsgBoxMode kMsgBoxModes[] = {
    {QT_TRANSLATE_NOOP("cORV", "Informations"), QT_TRANSLATE_NOOP("cORV", "Informations...")},
    {QT_TRANSLATE_NOOP("cORV", "Analyse Mesures"), QT_TRANSLATE_NOOP("cORV", "Analyse en cours...")},
    {QT_TRANSLATE_NOOP("cORV", "Mise a Jour"),
     QT_TRANSLATE_NOOP("cORV", "Mise a Jour Programme en cours...")},
    {QT_TRANSLATE_NOOP("cORV", "Mise a Jour Module(s)"),
     QT_TRANSLATE_NOOP("cORV", "Mise a Jour Firmware Module(s) en cours...")},
};
constexpr int kModeAnalysis = 2;

// Lines 1 to 12; any other number appends "*".
const char* const kInfoLines[] = {
    QT_TRANSLATE_NOOP("cORV", "Sauvegarde des mesures"),
    QT_TRANSLATE_NOOP("cORV", "Debut des Analyses"),
    QT_TRANSLATE_NOOP("cORV", "Fin des Analyses"),
    QT_TRANSLATE_NOOP("cORV", "Operation Terminee"),
    QT_TRANSLATE_NOOP("cORV", "Redemarrage du ORV"),
    QT_TRANSLATE_NOOP("cORV",
                      "Espace de Stockage Plein, effacement des anciens fichiers journaliers ..."),
    QT_TRANSLATE_NOOP("cORV", "Erreur lors de la mise à jour du firmware du module MESUREv2."),
    QT_TRANSLATE_NOOP("cORV", "Erreur lors de la mise à jour du firmware du module HPF."),
    QT_TRANSLATE_NOOP("cORV", "Erreur lors de la mise à jour du firmware du module ENERGIE_1."),
    QT_TRANSLATE_NOOP("cORV", "Erreur lors de la mise à jour du firmware du module ENERGIE_2."),
    QT_TRANSLATE_NOOP("cORV", "Erreur lors de la mise à jour du firmware du module ENERGIE_3."),
    QT_TRANSLATE_NOOP("cORV", "Mise à jour du firmware non lancée : le bus des modules est occupé."),
};
// Texts 7 to 12 report a failed firmware update; the core sends no stop after them.
constexpr int kFirstFirmwareFailure = 7;
constexpr int kLastFirmwareFailure = 12;
}  // namespace

void cORV::OnNoyauUpdate() {
  orvDatas* datas = store();
  if (!datas) return;
  struct_mesure record;
  WithheldReadings withheld;
  datas->get_ORVmesure(record, withheld);
  // A module's values no reply renewed at one of its last polls are not current: the pages
  // show the fault mark for them and for what is built on them.
  known::withhold(record, withheld);
  if (isCO2Fluid(datas->getCFG_struct(CFG_FLUID).stringValue) &&
      datas->getCFG_struct(CFG_TRANSCRITIQUE).intValue == 1)
    known::withholdDischargeOfTranscritical(record);
  ModulsCenter* centre = modules();

  // Only the first shown page of the list is refreshed; each tells from the record copy what
  // of it is known.
  if (mainScreen && mainScreen->screenShown) {
    mainScreen->UpdateNoyauValues(record);
  } else if (hpfInfoPage && hpfInfoPage->pageShown) {
    HpfModul* hpf = centre ? centre->hpf_ptr() : nullptr;
    if (!hpf) return;
    const modules_exchange_t& m = record.modules;
    hp_toORV_data_t hpfData{};
    orv_toHP_datas_t toHpf{};
    hpf->cfg_getHPF_Data(&hpfData);
    hpf->cfg_getORV_Data(&toHpf);
    // A lost module's record, or one no reply renewed at one of its last polls, is no
    // account of what it does now.
    const bool answering = m.stateHpf == 1 && hpf->HPFdataCurrent();
    hpfInfoPage->UpdateMesureValues(record, answering, hpfData, toHpf);
  } else if (cpInfoPage && cpInfoPage->pageShown) {
    cpInfoPage->UpdateMesureValues(record);
  } else if (enerInfoPage && enerInfoPage->pageShown) {
    if (!centre || !centre->ener_ptr()) return;
    handEnergyConfig(record.modules.stateEner);
    // Readings not copied within the client's lock time leave the page its last ones; those
    // of a module lost or silent for its last polls, module 0 included, are the marker. The
    // record's states tell the page which modules the plant has, an awaited one among them.
    energyORV_data_t enerData{};
    if (centre->ener_ptr()->cfg_getAllENER_FreshData(&enerData) == 1)
      enerInfoPage->Update_AllENER_Datas(enerData, record);
  } else if (calcMethodPage && calcMethodPage->shown) {
    calcMethodPage->UpdateCalcValues(record);
  } else if (poidsCtrlPage && poidsCtrlPage->shown) {
    poidsCtrlPage->UpdatePoidsCtrl(record);
  }
}

void cORV::OnStartMsgBox(int _mode) {
  if (_mode <= 0 || !msgBoxPage) return;
  QString title, firstLine;
  if (_mode <= 4) {
    title = tr(kMsgBoxModes[_mode - 1].title);
    firstLine = tr(kMsgBoxModes[_mode - 1].firstLine);
  }
  // A start while the page is already current (during the start-up report, or one operation
  // after another) still shows its title and line; the page left is remembered only when
  // it is another page.
  QWidget* current = mainStack ? mainStack->currentWidget() : nullptr;
  if (current != msgBoxPage) pageBeforeMsgBox = current;
  msgBoxPage->setButtonsState(false);
  msgBoxPage->setBoxTitle(title);
  msgBoxPage->setBoxMessage(firstLine);
  if (_mode == kModeAnalysis) msgBoxPage->setBoxProgressBarAll(0, 0, 100);
  showPage(msgBoxPage);
}

void cORV::OnSetMsgBoxInfoTxt(int _txtType) {
  if (!msgBoxPage) return;
  const bool known = _txtType >= 1 && _txtType <= 12;
  msgBoxPage->setBoxMessage(known ? tr(kInfoLines[_txtType - 1]) : QStringLiteral("*"));
  // A failed firmware update stays readable until the technician closes the page.
  if (_txtType >= kFirstFirmwareFailure && _txtType <= kLastFirmwareFailure)
    msgBoxPage->setButtonsState(true);
}

void cORV::OnSetMsgBoxProgressValue(int aValue) {
  if (msgBoxPage) msgBoxPage->setBoxProgressBarVal(aValue);
}

void cORV::OnStopMsgBox() {
  if (msgBoxPage) msgBoxPage->clear_label();
  OnMenuConfigurationExit();
}
