#include "cConfWizard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <atomic>
#include <list>
#include <memory>

#include "Alarmeclassique.h"
#include "BusyNotice.h"
#include "Capteurhp.h"
#include "Choix_fluide.h"
#include "Colonne.h"
#include "CompressorType.h"
#include "Diamreservoir.h"
#include "Enregistrement.h"
#include "Etalonnage.h"
#include "Hreservoir.h"
#include "Iinstallation.h"
#include "Mestare.h"
#include "MesV2Modul.h"
#include "ModulsCenter.h"
#include "ORV_core.h"
#include "OrvName.h"
#include "Reglageinstallation.h"
#include "Reservoirs.h"
#include "Sensstat.h"
#include "Sousrefoidisseur.h"
#include "Tcm.h"
#include "linkTurn.h"
#include "moduleExchangeHold.h"
#include "offGuiThread.h"
#include "orvDatas.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"
#include "orv_configFile.h"
#include "pageChanges.h"
#include "wizardCopy.h"

namespace {

constexpr int kPageCount = 17;
constexpr int kLeaveTimeoutMs = 300000;
constexpr int kButtonHeight = 50;
constexpr int kButtonTextSize = 14;
// Tries of the finish's store write that a lock held elsewhere may cost, each of the locks'
// own wait.
constexpr int kStoreAttempts = 3;
// Copies of the boot script and of the configuration, kept beside the system's files.
const char kKeepCopiesCommand[] =
    "cp /etc/init.d/rcS /usr/share/; cp /home/ORV/config.conf /usr/share/";

// The store's key lock guards the entries its readers and writers walk; the holders keep it
// for moments only, so the wizard waits for it rather than work without it.
class StoreKeys {
public:
  explicit StoreKeys(orvDatas* store) : store_(store) {
    while (!store_->lock_ORVconfig()) {
    }
  }
  ~StoreKeys() { store_->unlock_ORVconfig(); }
  StoreKeys(const StoreKeys&) = delete;
  StoreKeys& operator=(const StoreKeys&) = delete;

private:
  orvDatas* store_;
};

orvDatas* store() { return Singleton<orv_classPtr>::ptr()->datas; }

// A message box that covers at least the whole panel.
class PanelMessageBox : public QMessageBox {
public:
  PanelMessageBox(Icon icon, const QString& title, const QString& text)
      : QMessageBox(icon, title, text, QMessageBox::Ok) {
    setMinimumSize(640, 480);
  }

protected:
  // The box sizes itself to its text when shown and at every new layout (a window system
  // asks for one after the showing); the panel is the least it takes.
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    coverPanel();
  }
  bool event(QEvent* e) override {
    const bool handled = QMessageBox::event(e);
    if (e->type() == QEvent::LayoutRequest) coverPanel();
    return handled;
  }

private:
  // Grown to the panel, the box is centred again: where it was placed at its text's size
  // it would run off the screen with its OK button.
  void coverPanel() {
    const QSize panel(qMax(width(), 640), qMax(height(), 480));
    if (size() == panel) return;
    setFixedSize(panel);
    if (QScreen* shownOn = screen()) move(shownOn->geometry().center() - rect().center());
  }
};

}  // namespace

cConfWizard::cConfWizard(QWidget* parent)
    : cConfigurationWidget(parent), nextAllowed(true), cardType(0) {
  setObjectName(QStringLiteral("cConfWizard"));
  wizardConfig = new orv_configFile("");
  loadAllConfig();
  noteLoadedEntries(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The tallest pages are 430 pixels: with the 50-pixel row they fill the 480 of the panel.
  layout->setSpacing(0);
  pageStack = new QStackedWidget(this);
  pageStack->setObjectName(QStringLiteral("pageStack"));
  layout->addWidget(pageStack);
  connect(pageStack, &QStackedWidget::currentChanged, this, &cConfWizard::OnStackIndexChanged);

  auto* row = new QHBoxLayout;
  row->setSpacing(20);
  row->addItem(new QSpacerItem(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum));
  const struct {
    QPushButton** button;
    const char* name;
    QString text;
    void (cConfWizard::*slot)();
  } buttons[] = {
      {&cancelButton, "cancelButton", tr("ANNULER"), &cConfWizard::OnBtnCancel},
      {&prevButton, "prevButton", tr("PRECEDENT"), &cConfWizard::OnBtnPrev},
      {&nextButton, "nextButton", tr("SUIVANT"), &cConfWizard::OnBtnNext},
      {&finishButton, "finishButton", tr("ENREGISTREMENT"), &cConfWizard::OnBtnFinish},
  };
  // Navigation texts a technician reads at arm's length.
  QFont navigationFont = font();
  navigationFont.setPointSize(kButtonTextSize);
  navigationFont.setBold(true);
  for (const auto& b : buttons) {
    *b.button = new QPushButton(b.text, this);
    (*b.button)->setObjectName(QLatin1String(b.name));
    (*b.button)->setMinimumHeight(kButtonHeight);
    (*b.button)->setFont(navigationFont);
    connect(*b.button, &QPushButton::clicked, this, b.slot);
    row->addWidget(*b.button);
  }
  layout->addLayout(row);

  tcmPage = addPage(new Tcm(this, wizardConfig));
  connect(tcmPage, SIGNAL(OnEnableNextBtn(bool)), this, SLOT(OnEnabledNextBtn(bool)));
  orvNamePage = addPage(new OrvName(this, wizardConfig));
  fluidPage = addPage(new Choix_fluide(this, wizardConfig));
  compressorPage = addPage(new CompressorType(this, wizardConfig));
  reservoirsPage = addPage(new Reservoirs(this, wizardConfig));
  diameterPage = addPage(new Diamreservoir(this, wizardConfig));
  heightPage = addPage(new Hreservoir(this, wizardConfig));
  columnPage = addPage(new Colonne(this, wizardConfig));
  hpSensorPage = addPage(new Capteurhp(this, wizardConfig));
  connect(hpSensorPage, SIGNAL(sig_onCalib_PRESS()), this, SIGNAL(emitOnCalibPressV1()));
  tarePage = addPage(new Mestare(this, wizardConfig));
  connect(tarePage, SIGNAL(OnEnableNextBtn(bool)), this, SLOT(OnEnabledNextBtn(bool)));
  lowLevelPage = addPage(new Alarmeclassique(this, wizardConfig));
  pt100Page = addPage(new Etalonnage(this, wizardConfig));
  setPointsPage = addPage(new Reglageinstallation(this, wizardConfig));
  volumesPage = addPage(new Iinstallation(this, wizardConfig));
  subcoolerPage = addPage(new Sousrefoidisseur(this, wizardConfig));
  sensitivityPage = addPage(new Sensstat(this, wizardConfig));
  savingPage = addPage(new Enregistrement(this));
  // The defaults the pages put in for missing keys as they were built are what they were
  // given too.
  noteLoadedEntries(false);
}

void cConfWizard::noteLoadedEntries(bool fromStore) {
  orv_configFile::SectionList sections;
  wizardConfig->getConfEntryList(sections);
  for (const auto& section : sections)
    for (const auto& entry : section.entries)
      loadedEntries.emplace(std::make_pair(section.name, entry.keyword),
                            LoadedEntry{entry.value, fromStore});
}

template <typename Page>
Page* cConfWizard::addPage(Page* page) {
  pageStack->addWidget(page);
  // A page's inactivity requests reach the main window through the frame.
  connect(page, SIGNAL(OnReloadConfTimerSignal(int)), this, SLOT(OnReloadTimer(int)));
  return page;
}

cConfWizard::~cConfWizard() {
  QWidget* pages[] = {tcmPage,       orvNamePage,  fluidPage,       reservoirsPage,
                      diameterPage,  heightPage,   columnPage,      hpSensorPage,
                      tarePage,      lowLevelPage, pt100Page,       setPointsPage,
                      volumesPage,   subcoolerPage, sensitivityPage, compressorPage,
                      savingPage};
  for (QWidget* page : pages) {
    pageStack->removeWidget(page);
    delete page;
  }
  // Last: a page that hides while it goes writes into the copy.
  delete wizardConfig;
}

void cConfWizard::setFLuidsList(std::vector<std::string>& names) {
  if (fluidPage) fluidPage->setFLuidsList(names);
}

int cConfWizard::loadAllConfig() {
  orvDatas* datas = store();
  orv_configFile* live = datas ? datas->ORV_FileConfig_ptr() : nullptr;
  if (!live || !wizardConfig) return 1;
  orv_configFile::ConfigSection general;
  orv_configFile::ConfigSection card;
  int hasCard = 0;
  {
    StoreKeys keys(datas);
    if (!live->getConfSectionEntryList(kGeneral, general)) return 1;
    hasCard = live->getConfSectionEntryList(kCardSection, card);
  }
  wizardConfig->setConfSectionEntryList(&general);
  cardType = wizardConfig->get<int>("z2_CM_TYPE", 1, kGeneral);
  if (cardType != 2) return 0;
  if (!hasCard) return 1;
  wizardConfig->setConfSectionEntryList(&card);
  return 0;
}

void cConfWizard::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  pageStack->setCurrentIndex(0);
}

void cConfWizard::OnBtnNext() {
  const int next = pageStack->currentIndex() + 1;
  if (next < pageStack->count()) pageStack->setCurrentIndex(next);
}

void cConfWizard::OnBtnPrev() {
  const int previous = pageStack->currentIndex() - 1;
  if (previous >= 0) pageStack->setCurrentIndex(previous);
}

void cConfWizard::OnStackIndexChanged(int aIndex) {
  prevButton->setEnabled(aIndex > 0);
  nextButton->setEnabled(aIndex < kPageCount - 1 && nextAllowed);
  // "ENREGISTREMENT" takes the place of "SUIVANT" on the last page, while Next is allowed.
  const bool finishShown = !nextButton->isEnabled() && nextAllowed;
  finishButton->setVisible(finishShown);
  nextButton->setVisible(!finishShown);
  OnReloadTimer(kLeaveTimeoutMs);
}

void cConfWizard::OnEnabledNextBtn(bool aEnabled) {
  nextAllowed = aEnabled;
  OnStackIndexChanged(pageStack->currentIndex());
}

void cConfWizard::OnBtnCancel() {
  OnReloadTimer(kLeaveTimeoutMs);
  emit OnBtnCancelSignal();
}

void cConfWizard::stampFirstCommissioning() {
  const int firstStart = wizardConfig->get<int>("FLAG_PREM_DEMARRAGE", 0, kGeneral);
  const int installed = wizardConfig->get<int>("FLAG_DATE_INSTALLATION", 0, kGeneral);
  if (firstStart != 0) return;
  const std::string now = std::to_string(static_cast<long long>(orv::wallClockNow()));
  wizardConfig->setVar("FLAG_PREM_DEMARRAGE", now, kGeneral, "");
  if (installed == 0) wizardConfig->setVar("FLAG_DATE_INSTALLATION", now, kGeneral, "");
}

// The wizard's entries as the finish found them, and the hold of the card's exchange.
struct cConfWizard::FinishWork {
  orv_configFile::SectionList sections;
  std::map<std::pair<std::string, std::string>, LoadedEntry> loaded;
  bool toCard = false;
  // How far the work is, for the saving page's bar: the entries walked, then the file
  // stored, the refrigerant loaded and the copies kept, the card's exchange ended.
  int entries = 0;
  static constexpr int kStepsAfterEntries = 3;
  std::shared_ptr<std::atomic<int>> progress = std::make_shared<std::atomic<int>>(0);
  // The pass stays off the bus until the card's exchange has ended, also when the wizard
  // is left meanwhile.
  std::shared_ptr<const ModuleExchangeHold> hold;
};

struct cConfWizard::FinishDone {
  int stored = 0;  // the store's result (1, or 2 with its folder not synced); 0 nothing kept
  ModulsCenter::ConfigTaken card = ModulsCenter::ConfigTaken::NotAsked;
  // A refrigerant the core refused (not stored, not loaded) and the one still in force;
  // both empty when the refrigerant was not changed or went in.
  std::string fluidRefused;
  std::string fluidInForce;
};

bool cConfWizard::cardMayBeSent(const orv_configFile::SectionList& sections) const {
  ModulsCenter* modules = Singleton<orv_classPtr>::ptr()->modules;
  MesV2Modul* card = modules ? modules->mesV2_ptr() : nullptr;
  if (!card) return false;
  if (card->configPushPending()) return true;
  for (const auto& section : sections) {
    if (section.name.find(kCardSection) == std::string::npos) continue;
    for (const auto& entry : section.entries) {
      const auto base = loadedEntries.find({section.name, entry.keyword});
      if (base == loadedEntries.end() || base->second.value != entry.value) return true;
    }
  }
  return false;
}

cConfWizard::FinishDone cConfWizard::storeLoadAndPush(const FinishWork& work) {
  const ModuleExchangeHold::GivenBackAtEnd exchangeEnd(work.hold.get());
  FinishDone done;
  orvDatas* datas = store();
  // One change of the store, one writer at a time with the others: the entries reach memory
  // once the file holds them, all together, or none does. The comparison reads the settings
  // in force under the store's key lock.
  int cardChanges = 0;
  std::string newFluid;
  std::vector<OverriddenSetting> overridden;
  // Only this thread moves the bar on; a second try of the store does not move it back.
  auto reached = [&work](int step) {
    if (step > work.progress->load()) work.progress->store(step);
  };
  auto plan = [&](orv_configFile& live, std::vector<orvDatas::PlannedEntry>& entries) {
    cardChanges = 0;
    newFluid.clear();
    overridden.clear();
    int walked = 0;
    for (const auto& section : work.sections) {
      for (const auto& entry : section.entries) {
        reached(++walked);
        // Comment lines are no settings: merging them would append them again every time.
        if (entry.keyword.empty() || entry.keyword == "-") continue;
        // What the technician did not change keeps what the store holds now, also a
        // setting received from the server while the wizard was open; a default a page put
        // in for a key the store has no value for is written as the store lacks it.
        const auto base = work.loaded.find({section.name, entry.keyword});
        const bool known = base != work.loaded.end();
        const bool changed = !known || base->second.value != entry.value;
        orv_configFile::EntryIterator held;
        const bool inStore = live.findEntry(entry.keyword, section.name, held);
        if (inStore ? !changed || !known || held->value == entry.value
                    : !changed && base->second.fromStore)
          continue;
        if (inStore && held->value != base->second.value)
          overridden.emplace_back(entry.keyword, entry.value);
        if (section.name.find(kCardSection) != std::string::npos) ++cardChanges;
        // The refrigerant goes to the core, which stores it and then loads it.
        if (entry.keyword.find("CONFIG_FLUID") != std::string::npos) {
          newFluid = entry.value;
          continue;
        }
        entries.push_back({section.name, entry.keyword, entry.value});
      }
    }
  };
  // The lock holders keep the store's locks for moments only: a finish is not lost for a
  // reader that held the keys a moment, but a store that stays locked ends the finish.
  // A card section going to the card has its push announced, its mark on the flash before
  // the file: when the mark cannot be written, the card's section alone is not stored (the
  // box says the card's configuration was not sent), the plant's settings are.
  orvDatas::ModuleMarks announce;
  announce.mesV2 = work.toCard;
  orvDatas::ModuleMarks unmarked;
  int stored = -1;
  for (int attempt = 0; datas && attempt < kStoreAttempts && stored < 0; ++attempt)
    stored = datas->storeEntries(plan, &announce, &unmarked);
  if (stored > 0) {
    done.stored = stored;
    reached(work.entries + 1);
    journalOverriddenSettings(overridden);
    if (!newFluid.empty()) {
      // Without the core nothing can store or load it: refused as well, the stored one stays.
      ORV_core* core = Singleton<orv_classPtr>::ptr()->core;
      if (!core || core->change_FLuid(newFluid) == ORV_core::FluidChange::Refused) {
        done.fluidRefused = newFluid;
        done.fluidInForce = core ? core->fluidInUseName()
                                 : canonicalFluidName(datas->getCFG_struct(CFG_FLUID).stringValue);
      }
    }
    orv::runCommand(kKeepCopiesCommand);
    reached(work.entries + 2);
    // The card's push is queued as a server's is: a card that does not take it now gets
    // it once it answers, and a later finish sends it again while it is still pending.
    ModulsCenter* modules = Singleton<orv_classPtr>::ptr()->modules;
    MesV2Modul* card = modules ? modules->mesV2_ptr() : nullptr;
    if (unmarked.mesV2) {
      done.card = ModulsCenter::ConfigTaken::NotQueued;
    } else if (work.toCard && card && (cardChanges > 0 || card->configPushPending())) {
      const bool noEnergy[3] = {false, false, false};
      // The card's exchange takes the bus's turn, in this worker: no other user is on the line.
      const LinkTurn turn;
      done.card = modules->sendConfigToModulesNow(true, false, noEnergy).mesV2;
    }
    reached(work.entries + FinishWork::kStepsAfterEntries);
  } else {
    work.progress->store(0);  // nothing kept: the bar goes back to its start
  }
  return done;
}

void cConfWizard::finishDone(const FinishDone& done) {
  savingPage->stopFollowing();
  BusyNotice::hideOver(this);
  if (done.stored == 0) {
    // Nothing was kept, in the file or in memory: the wizard stays on its last page with
    // the technician's choices, so that the finish can be tried again.
    QMessageBox warning(QMessageBox::Warning, tr("ERREUR Enregistrement Configuration"),
                        tr("ERREUR, Configuration non enregistree, veuillez re-essayer"),
                        QMessageBox::Ok);
    warning.exec();
    return;
  }
  // While a box waits, the main window may delete the wizard (inactivity, the core's
  // message page): the boxes still come, the wizard is not touched any more.
  const QPointer<cConfWizard> alive(this);
  using Taken = ModulsCenter::ConfigTaken;
  if (done.card == Taken::Lost || done.card == Taken::Silent || done.card == Taken::Refused) {
    QMessageBox waiting(QMessageBox::Warning, tr("MesV2: Configuration en attente"),
                        tr("MesV2: Nouvelle Configuration non prise par la carte.\nElle reste "
                           "en attente et lui sera envoyée dès que la carte répondra."),
                        QMessageBox::Ok);
    waiting.exec();
  } else if (done.card == Taken::NotQueued) {
    QMessageBox warning(QMessageBox::Warning, tr("MesV2: ERREUR Envoi Configuration"),
                        tr("MesV2: ERREUR, Envoi Nouvelle Configuration, veuillez re-essayer"),
                        QMessageBox::Ok);
    warning.exec();
  }
  if (alive)
    alive->closeAfterFinish(done);
  else
    showClosingBox(done);
}

void cConfWizard::OnBtnFinish() {
  stampFirstCommissioning();
  auto work = std::make_shared<FinishWork>();
  wizardConfig->getConfEntryList(work->sections);
  for (const auto& section : work->sections)
    work->entries += static_cast<int>(section.entries.size());
  // The bar follows the work from the screen's thread, a few times a second: it never
  // waits for the work, and the work never touches the page.
  savingPage->followProgress([progress = work->progress] { return progress->load(); },
                             work->entries + FinishWork::kStepsAfterEntries);
  work->loaded = loadedEntries;
  work->toCard = cardMayBeSent(work->sections);
  // The file's write and sync, the refrigerant's load and the card's exchange take up to
  // seconds: they run off the screen's thread, everything stored and copied before a box
  // waits for the technician.
  BusyNotice::showOver(this, work->toCard ? tr("Envoi à la carte de mesure,\nveuillez patienter...")
                                          : tr("Enregistrement,\nveuillez patienter..."));
  if (work->toCard) work->hold = std::make_shared<const ModuleExchangeHold>();
  runOffGuiThread(
      this, [work] { return storeLoadAndPush(*work); },
      [this](const FinishDone& done) { finishDone(done); });
}

void cConfWizard::showClosingBox(const FinishDone& done) {
  const QString advice =
      tr("- Si vous avez vidé la colonne, vous pouvez rouvrir les vannes.\n- Si vous avez "
         "étalonné les sondes PT100, vous pouvez retirer les résistances et remettre les "
         "sondes.\nCliquez sur OK pour terminer la configuration.");
  // A refused refrigerant is said first, above the advice, which holds for the settings stored.
  const bool refused = !done.fluidRefused.empty();
  PanelMessageBox box(
      refused ? QMessageBox::Warning : QMessageBox::Information,
      refused ? tr("Fluide frigorifique non enregistré") : tr("Fin de configuration"),
      refused ? tr("Le fluide frigorifique %1 n'a pas été enregistré.\nLe fluide %2 reste en "
                   "service. Les autres réglages sont enregistrés.")
                        .arg(QString::fromStdString(done.fluidRefused),
                             QString::fromStdString(done.fluidInForce)) +
                    QStringLiteral("\n\n") + advice
              : advice);
  box.exec();
}

void cConfWizard::closeAfterFinish(const FinishDone& done) {
  const QPointer<cConfWizard> alive(this);
  showClosingBox(done);
  if (!alive) return;  // the main window has left the wizard already

  OnReloadTimer(kLeaveTimeoutMs);
  emit OnBtnFinishSignal();
}
