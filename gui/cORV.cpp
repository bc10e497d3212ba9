/*
 * Builds the device's window as one stack of pages. The constructor creates and wires the
 * permanent pages; the other pages are created on first request, added to the stack and dropped
 * again by their exit slots. Every change of current page restarts the inactivity timer, whose
 * timeout takes the configuration menu's leave. Pages that talk to the modules open through
 * pauseWorkersThen: it takes a page hold on the worker threads and, while a processing pass is on
 * the bus, polls every 20 ms behind a covering notice. The common leave, OnMenuConfigurationExit,
 * gives the page hold back and returns to the menu, the main screen or the code page.
 */
#include "cORV.h"
#include "cORV_registry.h"

#include <unistd.h>

#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>
#include <string>
#include <vector>

#include "AutoTest.h"
#include "Calc_Method.h"
#include "Choix.h"
#include "CopyFilesToUSB.h"
#include "Courbes.h"
#include "EnerModul.h"
#include "Ecran_Orv.h"
#include "FLuidsNorvale.h"
#include "FuseauHorraire.h"
#include "HpfModul.h"
#include "Info_Norvale.h"
#include "Info_config.h"
#include "Journal.h"
#include "Langue.h"
#include "Menu.h"
#include "MenuNor.h"
#include "Menu_Reapprentissage.h"
#include "ModulsCenter.h"
#include "Network1.h"
#include "ORV_ProcThread.h"
#include "ORV_UpdThread.h"
#include "ORV_core.h"
#include "ORV_sysNet.h"
#include "PoidsCtrl.h"
#include "cAlarm.h"
#include "cConfHPF.h"
#include "cConfWizard.h"
#include "cConf_Energie.h"
#include "BusyNotice.h"
#include "cMessageBox.h"
#include "cORV_testHooks.h"
#include "cPassword.h"
#include "cp_InfoDisplay.h"
#include "enerInfo_Display.h"
#include "hpfInfo_Display.h"
#include "offGuiThread.h"
#include "orvDatas.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"
#include "screenMsgBox.h"

using namespace orvqt;

namespace {
// The inactivity timer as built; the first page change replaces it by the stored 600000 ms.
constexpr int kConstructionTimeoutMs = 900000;
// HPF keys read for the live view: relay-card count and module firmware version.
constexpr int kHpfRelayCardsKey = 172;
constexpr int kHpfFirmwareKey = 131;
// Where the boot script mounts the USB key, and its mount point.
constexpr const char* kUsbDevice = "/dev/uba1";
constexpr const char* kUsbUnmount = "umount /home/usbkey1";
// How often a page waiting for the pass looks whether it has ended, and how long the box
// of a pass that did not leave the bus stays.
constexpr int kPassPollMs = 20;
constexpr int kBusBusyBoxMs = 5000;

}  // namespace

cORV::cORV(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout;
  layout->setContentsMargins(0, 0, 0, 0);
  setLayout(layout);

  mainStack = new QStackedWidget(this);
  mainStack->setObjectName(QStringLiteral("mainStack"));
  // One tick and radio indicator a finger finds, the same on every page.
  mainStack->setStyleSheet(
      QStringLiteral("QRadioButton::indicator, QCheckBox::indicator { width: 25px; height: 25px; }"));
  // Connected before any page is added, so the current-page changes made while building already
  // pass through OnStackIndexChanged. The timer it restarts exists by the time the first page is
  // added.
  connect(mainStack, SIGNAL(currentChanged(int)), this, SLOT(OnStackIndexChanged(int)));
  layout->addWidget(mainStack);

  inactivityTimer = new QTimer(this);
  inactivityTimer->setObjectName(QStringLiteral("inactivityTimer"));
  inactivityTimer->setInterval(kConstructionTimeoutMs);
  // The timeout always locks again: it forgets the configuration menu before the common
  // leave, so that an unattended device never stays in that menu without its code.
  connect(inactivityTimer, SIGNAL(timeout()), this, SLOT(OnMenuParamExit()));

  // The permanent pages are children of the stack and stay in it for the window's whole life. Only
  // the on-demand pages are removed and deleted by dropPage.
  mainScreen = new Ecran_Orv(mainStack);
  choixPage = new Choix(mainStack);
  menuPage = new Menu(mainStack);
  timeCodePage = new cPassword(mainStack);
  menuCodePage = new cPassword(mainStack);
  menuNorPage = new MenuNor(mainStack);
  // The alarm is a child of the window, not of the stack, and the destructor deletes it itself.
  dailyAlarm = new cAlarm(this);
  msgBoxPage = new screenMsgBox(mainStack, QString());

  mainStack->addWidget(mainScreen);
  mainStack->addWidget(choixPage);
  mainStack->addWidget(menuPage);
  mainStack->addWidget(timeCodePage);
  mainStack->addWidget(menuCodePage);
  mainStack->addWidget(menuNorPage);
  mainStack->addWidget(msgBoxPage);

  connect(msgBoxPage, SIGNAL(sig_exit()), this, SLOT(OnStopMsgBox()));
  connect(mainScreen, SIGNAL(OnMenuSignal()), this, SLOT(OnMenuConfigurationEnter()));
  connect(mainScreen, SIGNAL(OnHPFinfoSignal()), this, SLOT(OnInfosHPFdisplay()));
  connect(mainScreen, SIGNAL(OnCPinfoSignal()), this, SLOT(OnInfosCPdisplay()));
  connect(mainScreen, SIGNAL(OnENERinfoSignal()), this, SLOT(OnInfosENERdisplay()));
  connect(mainScreen, SIGNAL(OnMenuNorvaleSignal()), this, SLOT(OnMenuNorvaleVisualisation()));
  connect(mainScreen, SIGNAL(OnMenuCalculMethodSignal()), this, SLOT(OnCalculMethod_Start()));
  connect(choixPage, SIGNAL(escButtonSignal()), this, SLOT(OnMenuConfigurationExit()));
  connect(choixPage, SIGNAL(okConfig()), this, SLOT(OnShowMenuPassword()));
  connect(choixPage, SIGNAL(okVisualisation()), this, SLOT(OnMenuVisualisation()));
  connect(choixPage, SIGNAL(OnReloadConfTimerSignal(int)), this, SLOT(OnReloadConfTimer(int)));
  connect(menuCodePage, SIGNAL(OnAnnulationSignal()), this, SLOT(OnMenuConfigurationExit()));
  connect(menuCodePage, SIGNAL(OnValidationSignal(QString)), this,
          SLOT(OnMenuPasswordValidation(QString)));
  connect(menuCodePage, SIGNAL(OnReloadConfTimerSignal(int)), this,
          SLOT(OnReloadConfTimer(int)));
  connect(menuPage, SIGNAL(escape()), this, SLOT(OnMenuParamExit()));
  connect(menuPage, SIGNAL(config()), this, SLOT(OnMenuConfigBtn()));
  connect(menuPage, SIGNAL(configHPF()), this, SLOT(OnMenuConfigHpfBtn()));
  connect(menuPage, SIGNAL(configENERGIE()), this, SLOT(OnMenuConfigEnergieBtn()));
  connect(menuPage, SIGNAL(journal()), this, SLOT(OnMenuConfigJournalBtn()));
  connect(menuPage, SIGNAL(courbes()), this, SLOT(OnMenuConfigCourbesBtn()));
  connect(menuPage, SIGNAL(langue()), this, SLOT(OnMenuConfigLangueBtn()));
  connect(menuPage, SIGNAL(reapp()), this, SLOT(OnMenuConfigResetLearn()));
  connect(menuPage, SIGNAL(iconfig()), this, SLOT(OnMenuConfigIConfig()));
  connect(menuPage, SIGNAL(info()), this, SLOT(OnMenuConfigInfoNorvale()));
  connect(menuPage, SIGNAL(network()), this, SLOT(OnMenuConfigNetwork()));
  connect(menuPage, SIGNAL(OnReloadConfTimerSignal(int)), this, SLOT(OnReloadConfTimer(int)));
  connect(menuPage, SIGNAL(traceroute()), this, SLOT(OnMenuTraceRoute()));
  connect(menuPage, SIGNAL(fuseauHorraire()), this, SLOT(OnFuseauHorraireDisplay()));
  connect(menuPage, SIGNAL(sigMesPoids(int)), this, SLOT(OnPoidsCtrlDisplay(int)));
  connect(menuPage, SIGNAL(sig_testAuto()), this, SLOT(OnMenuAutoTest()));
  connect(menuPage, SIGNAL(sig_copyToUsb()), this, SLOT(OnMenuCopyToUSB()));
  connect(menuPage, SIGNAL(sig_intervFrigo(bool)), this, SLOT(OnIntervFrigo(bool)));
  connect(menuPage, SIGNAL(sig_rebootORV()), this, SLOT(OnMenuRebootOrv()));
  connect(timeCodePage, SIGNAL(OnAnnulationSignal()), this, SLOT(OnTimePasswordAnnulation()));
  connect(timeCodePage, SIGNAL(OnValidationSignal(QString)), this,
          SLOT(OnTimePasswordValidation(QString)));
  connect(timeCodePage, SIGNAL(OnReloadConfTimerSignal(int)), this,
          SLOT(OnReloadConfTimer(int)));
  connect(menuNorPage, SIGNAL(escape()), this, SLOT(OnMenuNorvale_Exit()));
  connect(menuNorPage, SIGNAL(sigCtrlPoids(int)), this, SLOT(OnPoidsCtrlDisplay(int)));
  connect(this, SIGNAL(setEnerVisibilty(bool)), menuPage, SLOT(EnerVisibility(bool)));
  connect(this, SIGNAL(setHPFVisibilty(bool)), menuPage, SLOT(HPFVisibility(bool)));

  // The registry's mainWindow is how other parts reach this window. The destructor clears it only
  // while it still points here.
  Singleton<orv_classPtr>::ptr()->mainWindow = this;
  // Start-up begins on the message page, not on the main screen.
  mainStack->setCurrentWidget(msgBoxPage);
  // May be null. The destructor deletes whatever was installed.
  testHooks = cORVTestHooks::installWhenAsked(this);
}

cORV::~cORV() {
  orv_classPtr* registry = Singleton<orv_classPtr>::ptr();
  if (registry->mainWindow == this) registry->mainWindow = nullptr;
  delete testHooks;
  testHooks = nullptr;
  // Pages first, while the stack that reports their removal still exists. The stack is
  // hidden first: removing its current page would otherwise show the next one, whose show
  // calls back into this half-destroyed window.
  disconnect(mainStack, nullptr, this, nullptr);
  mainStack->hide();
  // Each page's links to this window are cut before the pages go, so that a signal sent while a
  // page is being destroyed reaches no slot of this window.
  for (int i = 0; i < mainStack->count(); ++i) disconnect(mainStack->widget(i), nullptr, this, nullptr);
  while (mainStack->count() > 0) {
    QWidget* page = mainStack->widget(0);
    mainStack->removeWidget(page);
    // Deleted at once, not through deleteLater, because the window that owns them is going now.
    delete page;
  }
  delete mainStack;
  mainStack = nullptr;
  delete dailyAlarm;
  dailyAlarm = nullptr;
  delete inactivityTimer;
  inactivityTimer = nullptr;
  // The translator is owned here. ORV_core is not deleted here, even though the window points to
  // it.
  delete translator;
  translator = nullptr;
  // The device has no orderly stop: what is written must reach the flash now.
  sync();
}

void cORV::langNeed_Reconfig(bool need) { langNeedReconfig = need; }

void cORV::showEvent(QShowEvent* event) { QWidget::showEvent(event); }

// ---------------------------------------------------------------------------------------
// Helpers

void cORV::showPage(QWidget* page) {
  if (mainStack && page) mainStack->setCurrentWidget(page);
}

void cORV::removeAndDelete(QWidget* page) {
  if (!page) return;
  if (mainStack) mainStack->removeWidget(page);
  page->deleteLater();
}

void cORV::holdForPage(bool upd, bool proc, bool hold) {
  // Only the workers asked for and present are touched: a missing thread is skipped without error.
  ORV_UpdThread* u = upd ? updThread() : nullptr;
  ORV_ProcThread* p = proc ? procThread() : nullptr;
  if (u) u->change_sleepThreadState(PauseHold::Page, hold);
  if (p) p->change_sleepThreadState(PauseHold::Page, hold);
}

void cORV::releaseStartupHolds() {
  // Each thread gives back a different start-up hold: NoLink on the exchange thread,
  // Uncommissioned on the processing thread.
  if (ORV_UpdThread* u = updThread()) u->change_sleepThreadState(PauseHold::NoLink, false);
  if (ORV_ProcThread* p = procThread())
    p->change_sleepThreadState(PauseHold::Uncommissioned, false);
}

void cORV::pauseWorkersThen(bool upd, bool proc, std::function<void()> open) {
  if (passWaitOpen) return;  // a page is already waiting for the pass
  // The page opened next talks to the modules or changes what the pass reads: the pass in
  // progress, told by the hold, leaves the bus first.
  holdForPage(upd, proc, true);
  ORV_ProcThread* p = proc ? procThread() : nullptr;
  // When the processing thread is not part of the request, or no pass is running, the page opens
  // at once. The page hold stays taken until the page's leave gives it back.
  if (!p || !p->isInPass()) {
    open();
    return;
  }
  // Saved for passWaitTick, along with which workers were held, so that an unsuccessful end gives
  // back exactly those holds.
  passWaitOpen = std::move(open);
  passWaitHoldsUpd = upd;
  passWaitHoldsProc = proc;
  // Started here so the poll can compare the wait's length with the processing thread's bound.
  passWaitClock.start();
  // The notice, its give-up button and the poll timer are built on the first wait and reused for
  // every later one.
  if (!passWaitNotice) {
    // Covers the whole window, so that the taps made while it waits reach no page but its
    // button, which gives up the wait.
    passWaitNotice =
        new BusyNotice(this, QStringLiteral("passWaitNotice"), QStringLiteral("passWaitText"));
    connect(passWaitNotice->button(QStringLiteral("passWaitGiveUp")), &QPushButton::clicked, this,
            [this] {
              std::printf("[cORV] wait for the pass given up, page not opened\n");
              std::fflush(stdout);
              endPassWait(true);
            });
    passWaitTimer = new QTimer(this);
    passWaitTimer->setObjectName(QStringLiteral("passWaitTimer"));
    passWaitTimer->setInterval(kPassPollMs);
    connect(passWaitTimer, &QTimer::timeout, this, &cORV::passWaitTick);
  }
  // The texts are set on every wait, so they follow the translator in use at that moment.
  passWaitNotice->button(QStringLiteral("passWaitGiveUp"))->setText(tr("Abandonner"));
  passWaitNotice->showText(tr("Fin du cycle de mesure en cours, veuillez patienter..."));
  passWaitTimer->start();
}

void cORV::passWaitTick() {
  ORV_ProcThread* p = procThread();
  // A wait already ended elsewhere only stops the poll. No hold is given back a second time.
  if (!passWaitOpen) return endPassWait(false);
  if (!p || !p->isInPass()) {
    // Moved out first, because endPassWait clears passWaitOpen. The hold is kept, since the page
    // now opens and its own leave gives the hold back.
    std::function<void()> open = std::move(passWaitOpen);
    endPassWait(false);
    open();
    return;
  }
  // Until the thread's own bound has elapsed, the poll simply looks again on the next tick.
  if (passWaitClock.elapsed() < p->passWaitBound().count()) return;
  std::printf("[cORV] pass still on the bus after %lld ms, page not opened\n",
              static_cast<long long>(passWaitClock.elapsed()));
  std::fflush(stdout);
  // The hold is given back before the box appears: the box runs its own event loop for up to 5 s,
  // and the workers resume meanwhile.
  endPassWait(true);
  cMessageBox::critical(tr("Erreur"),
                        tr("Les modules n'ont pas libéré le bus : page non ouverte. Réessayez."),
                        QMessageBox::Ok, kBusBusyBoxMs, cMessageBox::TimeoutClose,
                        QFont(QStringLiteral("Times"), 18, QFont::Bold));
}

void cORV::endPassWait(bool giveBack) {
  if (passWaitTimer) passWaitTimer->stop();
  if (passWaitNotice) passWaitNotice->hide();
  passWaitOpen = nullptr;
  if (giveBack) holdForPage(passWaitHoldsUpd, passWaitHoldsProc, false);
  // Cleared so that a later give-back cannot release workers that this wait did not hold.
  passWaitHoldsUpd = passWaitHoldsProc = false;
}

// A zero FLAG_PREM_DEMARRAGE counts as not commissioned. The common leave then sends the user back
// to the code page.
bool cORV::plantCommissioned() const { return config("FLAG_PREM_DEMARRAGE").intValue != 0; }

// ---------------------------------------------------------------------------------------
// Inactivity timeout and the common leave

void cORV::OnReloadConfTimer(int aTimeout) {
  // The value is stored so that each later page change restarts the timer with it. start()
  // restarts a timer that is already running.
  inactivityTimeoutMs = aTimeout;
  if (inactivityTimer) inactivityTimer->start(aTimeout);
}

void cORV::OnStackIndexChanged(int) {
  // Any page change during a wait (a message page of the core, the inactivity leave) ends
  // it: nothing opens and its hold goes back. Seen at the change itself, a page opened and
  // closed again between two looks of the poll ends it too.
  if (passWaitOpen) endPassWait(true);
  // The timer restarts on every page change, including the one the common leave makes after
  // stopping the timer.
  OnReloadConfTimer(inactivityTimeoutMs);
}

void cORV::OnMenuConfigurationExit() {
  if (inactivityTimer) inactivityTimer->stop();
  // The wizard and network pages are dropped by this leave itself, because their exit signals come
  // straight here rather than through a slot of their own.
  dropPage(wizardPage);
  // The Wi-Fi quality measurement is stopped before the network page is deleted.
  if (networkPage) networkPage->onStart_WifiQualityMeasure(false);
  dropPage(networkPage);

  // The page left gives back its own hold, and only that one: a core job's or another
  // party's hold keeps the worker paused until that party gives it back.
  holdForPage(true, true, false);
  // On an uncommissioned plant the start-up holds are kept and the user is asked for the code
  // again.
  if (!plantCommissioned()) {
    OnShowMenuPassword();
    return;
  }
  releaseStartupHolds();
  // Set by OnMenuConfiguration. OnMenuParamExit clears it first, so the menu's escape and the
  // inactivity timeout lead to the main screen instead of back to the menu.
  if (configMenuEntered)
    OnMenuConfiguration();
  else
    OnShow_EcranORV();
}

// ---------------------------------------------------------------------------------------
// Permanent pages

void cORV::OnMenuConfigurationEnter() { showPage(choixPage); }

void cORV::OnMenuVisualisation() {
  if (!mainStack) return;
  menuPage->showMenuVisualisation();
  showPage(menuPage);
}

void cORV::OnMenuConfiguration() {
  if (!mainStack) return;
  // INTERVENTION_TECH is read on each entry, so the menu reflects its current value.
  menuPage->showMenuConfig(config("INTERVENTION_TECH").intValue);
  configMenuEntered = true;
  showPage(menuPage);
}

void cORV::OnMenuParamExit() {
  configMenuEntered = false;
  OnMenuConfigurationExit();
}

void cORV::OnShow_EcranORV() { showPage(mainScreen); }

void cORV::OnMenuNorvaleVisualisation() { showPage(menuNorPage); }

void cORV::OnMenuNorvale_Exit() { OnShow_EcranORV(); }

void cORV::OnMenuRebootOrv() {
  // Without a core there is nothing to restart, and no notice is shown.
  if (!core) return;
  // The restart switches PORTE7 off and on for 5 s each and waits 2 s before the reboot:
  // it runs in a thread of its own, the screen saying so and taking the taps meanwhile.
  BusyNotice::showOver(this, tr("Redemarrage du ORV en cours,\nveuillez patienter..."));
  // The core pointer is copied, so the worker lambda never reads the window's members from the
  // other thread.
  ORV_core* restarting = core;
  runOffGuiThread(
      this, [restarting] { return restarting->OnORV_RestartAction(2); },
      // Back only where the reboot did not take the board down (the host build).
      [this](int) { BusyNotice::hideOver(this); });
}

// ---------------------------------------------------------------------------------------
// Live views from the main screen

void cORV::OnInfosHPFdisplay() {
  if (!mainStack) return;
  // The page is built, filled and added once per opening. The exit slot drops it, so the next
  // opening reads the HPF configuration afresh.
  if (!hpfInfoPage) {
    hpfInfoPage = new hpfInfo_Display(mainStack);
    connect(hpfInfoPage, SIGNAL(OnHPSinfoExit()), this, SLOT(OnInfosHPFdisplay_Exit()));
    ModulsCenter* centre = modules();
    // The configuration is passed only when the HPF module reports exactly 1 and its pointer
    // exists. Otherwise the page is shown without one.
    if (centre && centre->isModulHpf_connected() == 1 && centre->hpf_ptr()) {
      HpfModul* hpf = centre->hpf_ptr();
      hp_global_config_t hpfConfig{};
      hpf->cfg_getHPF_Config(&hpfConfig);
      const int relayCards = hpf->getCFG_struct(kHpfRelayCardsKey).charValue;
      const float version = hpf->getCFG_struct(kHpfFirmwareKey).floatValue;
      hpfInfoPage->OnSet_HPF_Config(hpfConfig, relayCards, version);
    }
    mainStack->addWidget(hpfInfoPage);
  }
  showPage(hpfInfoPage);
}

void cORV::OnInfosHPFdisplay_Exit() {
  dropPage(hpfInfoPage);
  OnShow_EcranORV();
}

void cORV::OnInfosCPdisplay() {
  if (!mainStack) return;
  if (!cpInfoPage) {
    cpInfoPage = new cp_InfoDisplay(mainStack);
    connect(cpInfoPage, SIGNAL(OnCPinfoExit()), this, SLOT(OnInfoCPdisplay_Exit()));
    // The fluid name and the transcritical flag are read once, when the page is created.
    cpInfoPage->onSet_FluidName(QString::fromStdString(config("CONFIG_FLUID").stringValue),
                                config("CONFIG_TRANSCRITIQUE").intValue);
    mainStack->addWidget(cpInfoPage);
  }
  showPage(cpInfoPage);
}

void cORV::OnInfoCPdisplay_Exit() {
  dropPage(cpInfoPage);
  OnShow_EcranORV();
}

void cORV::OnInfosENERdisplay() {
  if (!mainStack) return;
  if (!enerInfoPage) {
    enerInfoPage = new enerInfo_Display(mainStack);
    connect(enerInfoPage, SIGNAL(OnENERinfoExit()), this, SLOT(OnInfosENERdisplay_Exit()));
    // The page is first filled from the measurement record's energy states. Without the data store
    // it is shown unfilled.
    if (orvDatas* datas = store()) {
      struct_mesure record;
      datas->get_ORVmesure(record);
      handEnergyConfig(record.modules.stateEner);
    }
    mainStack->addWidget(enerInfoPage);
  }
  showPage(enerInfoPage);
}

void cORV::handEnergyConfig(const uint8_t plantStates[3]) {
  ModulsCenter* centre = modules();
  EnerModul* ener = centre ? centre->ener_ptr() : nullptr;
  // Returns quietly when the view is not open or there is no energy module object.
  if (!enerInfoPage || !ener) return;
  // Module 0 may be absent or awaited while module 1 or 2 answers. A module the record
  // gives is one whose identification, its section's load included, ended before the
  // record was built: the client's state alone turns 1 before the load.
  bool lacking = false;
  // For example, with states {0,1,0}: if module 1 reports connected and the view does not yet hold
  // its configuration, lacking becomes true and the bundle is fetched. If the view already holds
  // every answering module, nothing is fetched.
  for (int n = 0; n < 3; ++n)
    lacking = lacking || (plantStates[n] != 0 && ener->isENERconnected(n) != 0 &&
                          !enerInfoPage->holdsENER_Config(n));
  if (!lacking) return;
  // A bundle not copied within the client's lock time is not handed over unset: the next
  // pass tries again.
  energyORV_config_t enerConfig{};
  // Only a return of exactly 1 hands the bundle over. Any other result leaves the view as it was.
  if (ener->cfg_getAllENER_Config(&enerConfig) == 1)
    enerInfoPage->Update_AllENER_Config(enerConfig);
}

void cORV::OnInfosENERdisplay_Exit() {
  dropPage(enerInfoPage);
  OnShow_EcranORV();
}

void cORV::OnCalculMethod_Start() {
  if (!mainStack) return;
  if (!calcMethodPage) {
    calcMethodPage = new Calc_Method(mainStack);
    connect(calcMethodPage, SIGNAL(esc_CalcMethod()), this, SLOT(OnCalculMethod_Exit()));
    mainStack->addWidget(calcMethodPage);
  }
  // The page is made current only when another page is showing.
  if (mainStack->currentWidget() != calcMethodPage) showPage(calcMethodPage);
}

void cORV::OnCalculMethod_Exit() {
  dropPage(calcMethodPage);
  OnShow_EcranORV();
}

void cORV::OnPoidsCtrlDisplay(int _mode) {
  if (!mainStack) return;
  if (!poidsCtrlPage) {
    // The mode is fixed when the page is created. A second request while the page exists shows it
    // again in its first mode. Both the menu and the Norvale menu reach this slot.
    poidsCtrlPage = new PoidsCtrl(mainStack, _mode);
    connect(poidsCtrlPage, SIGNAL(sig_CtrlPoidsExit()), this, SLOT(OnPoidsCtrl_Exit()));
    // The column tare from the configuration is read only when the page is created.
    poidsCtrlPage->UpdatePoidsConfig(
        static_cast<unsigned>(config("CONFIG_COLUMN_TARE").intValue));
    mainStack->addWidget(poidsCtrlPage);
  }
  showPage(poidsCtrlPage);
}

void cORV::OnPoidsCtrl_Exit() {
  dropPage(poidsCtrlPage);
  OnShow_EcranORV();
}

// ---------------------------------------------------------------------------------------
// Pages of the configuration menu

void cORV::OnMenuConfigBtn() {
  if (!mainStack) return;
  // Only the processing worker is held; the server exchange keeps running.
  pauseWorkersThen(false, true, [this] {
    // A wizard that already exists is only shown again, not rebuilt.
    if (wizardPage) {
      showPage(wizardPage);
      return;
    }
    wizardPage = new cConfWizard(mainStack);
    // The fluid list is filled only when the registry holds the fluids object.
    if (FLuidsNorvale* fluids = Singleton<orv_classPtr>::ptr()->fluids) {
      std::vector<std::string> names;
      fluids->get_FluidListVector(&names);
      wizardPage->setFLuidsList(names);
    }
    connect(wizardPage, SIGNAL(OnBtnCancelSignal()), this, SLOT(OnMenuConfigurationExit()));
    connect(wizardPage, SIGNAL(OnBtnFinishSignal()), this, SLOT(OnMenuConfigurationExit()));
    connect(wizardPage, SIGNAL(OnReloadConfTimerSignal(int)), this, SLOT(OnReloadConfTimer(int)));
    connect(wizardPage, SIGNAL(emitOnCalibPressV1()), this, SLOT(OnCalibPressV1()));
    mainStack->addWidget(wizardPage);
    showPage(wizardPage);
  });
}

void cORV::OnMenuConfigHpfBtn() {
  if (!mainStack) return;
  ModulsCenter* centre = modules();
  // With no module centre, or an HPF reported as 0, nothing opens and no hold is taken.
  if (!centre || centre->isModulHpf_connected() == 0) return;
  // The wait opens the page only once the processing pass has left the bus. A later request while
  // the page exists only shows it again.
  pauseWorkersThen(false, true, [this] {
    if (!confHpfPage) {
      confHpfPage = new cConfHPF(mainStack);
      connect(confHpfPage, SIGNAL(OnBtnCancelSignal()), this, SLOT(OnMenuConfigHpfBtn_Exit()));
      connect(confHpfPage, SIGNAL(OnBtnFinishSignal()), this, SLOT(OnMenuConfigHpfBtn_Exit()));
      connect(confHpfPage, SIGNAL(OnReloadConfTimerSignal(int)), this,
              SLOT(OnReloadConfTimer(int)));
      mainStack->addWidget(confHpfPage);
    }
    showPage(confHpfPage);
  });
}

void cORV::OnMenuConfigHpfBtn_Exit() {
  dropPage(confHpfPage);
  OnMenuConfigurationExit();
}

void cORV::OnMenuConfigEnergieBtn() {
  if (!mainStack) return;
  ModulsCenter* centre = modules();
  if (!centre) return;
  bool anyConnected = false;
  // At least one of the three energy modules must report exactly 1. Otherwise nothing opens and no
  // hold is taken.
  for (int n = 0; n < 3; ++n) anyConnected = anyConnected || centre->isModulEner_connected(n) == 1;
  if (!anyConnected) return;
  pauseWorkersThen(false, true, [this] {
    if (!confEnergiePage) {
      confEnergiePage = new cConf_Energie(mainStack);
      connect(confEnergiePage, SIGNAL(OnEnerCfgExit()), this, SLOT(OnEnerConfig_Exit()));
      mainStack->addWidget(confEnergiePage);
    }
    showPage(confEnergiePage);
  });
}

void cORV::OnEnerConfig_Exit() {
  dropPage(confEnergiePage);
  OnMenuConfigurationExit();
}

void cORV::OnMenuConfigJournalBtn() {
  if (!mainStack) return;
  if (!journalPage) {
    journalPage = new Journal(mainStack);
    connect(journalPage, SIGNAL(esc_Journal()), this, SLOT(OnMenuConfigJournalExit()));
    connect(journalPage, SIGNAL(OnReloadConfTimerSignal(int)), this,
            SLOT(OnReloadConfTimer(int)));
    mainStack->addWidget(journalPage);
  }
  showPage(journalPage);
}

void cORV::OnMenuConfigJournalExit() {
  dropPage(journalPage);
  OnMenuConfigurationExit();
}

void cORV::OnMenuConfigCourbesBtn() {
  if (!mainStack) return;
  if (!courbesPage) {
    courbesPage = new Courbes(mainStack);
    connect(courbesPage, SIGNAL(esc_Courbes()), this, SLOT(OnMenuConfigCourbesExit()));
    connect(courbesPage, SIGNAL(OnReloadConfTimerSignal(int)), this,
            SLOT(OnReloadConfTimer(int)));
    mainStack->addWidget(courbesPage);
  }
  showPage(courbesPage);
  // open() is called after the page is current, every time the button is pressed.
  courbesPage->open();
}

void cORV::OnMenuConfigCourbesExit() {
  dropPage(courbesPage);
  OnMenuConfigurationExit();
}

void cORV::OnMenuConfigLangueBtn() {
  if (!mainStack) return;
  if (!languePage) {
    // The translator the window owns is handed to the page.
    languePage = new Langue(mainStack, translator);
    connect(languePage, SIGNAL(esc_langue()), this, SLOT(OnMenuConfigLangueExit()));
    mainStack->addWidget(languePage);
  }
  // The stored language is set on every entry, whether or not the page already existed.
  languePage->set_Langue(QString::fromStdString(config("CONFIG_LANGUE").stringValue));
  showPage(languePage);
}

void cORV::OnMenuConfigLangueExit() {
  dropPage(languePage);
  OnMenuConfigurationExit();
}

void cORV::OnMenuConfigResetLearn() {
  if (!mainStack) return;
  if (!reapprentissagePage) {
    reapprentissagePage = new Menu_Reapprentissage(mainStack);
    connect(reapprentissagePage, SIGNAL(escButtonSignal()), this,
            SLOT(OnMenuConfigResetLearnExit()));
    // Both the escape and the end of a relearn leave through the same exit, which drops the page.
    connect(reapprentissagePage, SIGNAL(exitReappMenu()), this,
            SLOT(OnMenuReapprentissageResetSlot()));
    connect(reapprentissagePage, SIGNAL(OnReloadConfTimerSignal(int)), this,
            SLOT(OnReloadConfTimer(int)));
    connect(reapprentissagePage, SIGNAL(ReappMoyen()), this, SLOT(OnMenuReapprentissageReapp()));
    connect(reapprentissagePage, SIGNAL(recalculNivRef()), this,
            SLOT(OnMenuRecalculNivRefBtn()));
    mainStack->addWidget(reapprentissagePage);
  }
  showPage(reapprentissagePage);
}

void cORV::OnMenuConfigResetLearnExit() {
  dropPage(reapprentissagePage);
  OnMenuConfigurationExit();
}

void cORV::OnMenuReapprentissageResetSlot() { OnMenuConfigResetLearnExit(); }

void cORV::OnMenuConfigIConfig() {
  if (!mainStack) return;
  if (!infoConfigPage) {
    infoConfigPage = new Info_config(mainStack);
    connect(infoConfigPage, SIGNAL(esc_info_config()), this, SLOT(OnMenuConfigIConfigExit()));
    connect(infoConfigPage, SIGNAL(OnReloadConfTimerSignal(int)), this,
            SLOT(OnReloadConfTimer(int)));
    mainStack->addWidget(infoConfigPage);
  }
  showPage(infoConfigPage);
}

void cORV::OnMenuConfigIConfigExit() {
  dropPage(infoConfigPage);
  OnMenuConfigurationExit();
}

void cORV::OnMenuConfigInfoNorvaleExit() {
  dropPage(infoNorvalePage);
  OnMenuConfigurationExit();
}

Network1* cORV::networkPageReady() {
  if (!networkPage) {
    networkPage = new Network1(mainStack);
    // Its exit goes straight to the common leave, which stops the Wi-Fi measurement and drops the
    // page.
    connect(networkPage, SIGNAL(esc_network()), this, SLOT(OnMenuConfigurationExit()));
    connect(networkPage, SIGNAL(OnReloadConfTimerSignal(int)), this,
            SLOT(OnReloadConfTimer(int)));
    mainStack->addWidget(networkPage);
  }
  return networkPage;
}

void cORV::OnMenuTraceRoute() {
  if (!mainStack) return;
  // Shares the network page. Creating the page is left to networkPageReady.
  networkPageReady()->showTraceRoute();
  showPage(networkPage);
}

void cORV::OnFuseauHorraireDisplay() {
  if (!mainStack) return;
  // Both workers are held, because this page changes what the pass reads.
  pauseWorkersThen(true, true, [this] {
    if (!fuseauPage) {
      fuseauPage = new FuseauHorraire(mainStack);
      connect(fuseauPage, SIGNAL(sig_fushorraireExit(int)), this,
              SLOT(OnFuseauHorraireDisplay_Exit(int)));
      // The time zone is read only when the page is created.
      fuseauPage->setCfgFusHorraire(config("z11_CONFIG_FUSEAU_HORRAIRE").intValue);
      mainStack->addWidget(fuseauPage);
    }
    showPage(fuseauPage);
  });
}

void cORV::OnMenuAutoTest() {
  if (!mainStack) return;
  // Both workers are held for as long as the self-test page is open.
  pauseWorkersThen(true, true, [this] {
    if (!autoTestPage) {
      autoTestPage = new AutoTest(mainStack);
      connect(autoTestPage, SIGNAL(esc_AutoTest()), this, SLOT(OnMenuAutoTest_Exit()));
      mainStack->addWidget(autoTestPage);
    }
    showPage(autoTestPage);
  });
}

void cORV::OnMenuAutoTest_Exit() {
  dropPage(autoTestPage);
  OnMenuConfigurationExit();
}

void cORV::OnMenuCopyToUSB() {
  if (!mainStack) return;
  // Both workers are held while files are copied to the key.
  pauseWorkersThen(true, true, [this] {
    if (!usbPage) {
      usbPage = new CopyFilesToUSB(mainStack);
      connect(usbPage, SIGNAL(sig_usbExit()), this, SLOT(OnMenuCopyToUSB_Exit()));
      mainStack->addWidget(usbPage);
    }
    showPage(usbPage);
  });
}

void cORV::OnMenuCopyToUSB_Exit() {
  dropPage(usbPage);
  // The key is mounted from its partition's device by the boot script. The unmount writes
  // out what is still cached for the key: it runs in a thread of its own.
  ORV_sysNet* sysNet = core ? core->ORV_sysNet_Ptr() : nullptr;
  if (sysNet) {
    runOffGuiThread(
        this,
        [sysNet] {
          // Unmounts only while the device is mounted. The command's result is not checked.
          if (sysNet->IsUSB_DeviceMounted(kUsbDevice)) orv::runCommand(kUsbUnmount);
          return true;
        },
        [](bool) {});
  }
  // The common leave gives back the page hold taken for the copy.
  OnMenuConfigurationExit();
}

QString cORV::currentPageName() const {
  const QWidget* current = mainStack ? mainStack->currentWidget() : nullptr;
  // Permanent and on-demand pages alike. Null entries cannot match, because a null current page is
  // excluded.
  const std::pair<const QWidget*, const char*> pages[] = {
      {mainScreen, "mainScreen"},         {choixPage, "choixPage"},
      {menuPage, "menuPage"},             {infoNorvalePage, "infoNorvalePage"},
      {languePage, "languePage"},         {networkPage, "networkPage"},
      {reapprentissagePage, "reapprentissagePage"}, {wizardPage, "wizardPage"},
      {infoConfigPage, "infoConfigPage"}, {journalPage, "journalPage"},
      {courbesPage, "courbesPage"},
      {timeCodePage, "timeCodePage"},     {menuCodePage, "menuCodePage"},
      {confHpfPage, "confHpfPage"},       {hpfInfoPage, "hpfInfoPage"},
      {cpInfoPage, "cpInfoPage"},         {enerInfoPage, "enerInfoPage"},
      {confEnergiePage, "confEnergiePage"}, {menuNorPage, "menuNorPage"},
      {calcMethodPage, "calcMethodPage"}, {fuseauPage, "fuseauPage"},
      {poidsCtrlPage, "poidsCtrlPage"},   {msgBoxPage, "msgBoxPage"},
      {autoTestPage, "autoTestPage"},     {usbPage, "usbPage"}};
  for (const auto& page : pages)
    if (current && page.first == current) return QString::fromLatin1(page.second);
  // Returned when there is no stack, the stack is empty, or the current widget is not in the list.
  return QStringLiteral("none");
}
