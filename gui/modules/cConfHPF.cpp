#include "cConfHPF.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QIcon>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

#include "BusyNotice.h"
#include "HpfModul.h"
#include "ZuvVirtualKeyboard.h"
#include "hpfConfig_Condensateur.h"
#include "hpfConfig_ConstVaria.h"
#include "hpfConfig_Differentiel.h"
#include "hpfConfig_InfoOnComp.h"
#include "hpfConfig_Infos.h"
#include "hpfConfig_ModeNuit.h"
#include "hpfConfig_SendFin.h"
#include "hpfConfig_TCmini.h"
#include "hpfConfig_TempoVaria.h"
#include "hpfConfig_UART.h"
#include "hpfConfigSend.h"
#include "hpfConfig_Variateur.h"
#include "hpfConfig_Ventil.h"
#include "hpfPageSupport.h"
#include "moduleExchangeHold.h"
#include "offGuiThread.h"
#include "orvDatas.h"
#include "orv_classPtr.h"
#include "pageChanges.h"

namespace {

constexpr int kSendPage = 8;
constexpr int kFirstComplementaryPage = 9;
// How often the wizard looks for a settings push of the module (a lock-free read).
constexpr int kPushWatchMs = 500;

}  // namespace

cConfHPF::cConfHPF(QWidget* parent) : cConfigurationWidget(parent) {
  std::memset(&hpfWorkingConfig, 0, sizeof hpfWorkingConfig);
  std::memset(&hpfLoadedConfig, 0, sizeof hpfLoadedConfig);
  // Without the module's client there is nothing to configure: the first show leaves.
  if (hpfClient() == nullptr) return;
  // Taken before the read: a push in between is then refreshed once more, never missed.
  pushesSeen = hpfClient()->configPushQueued();
  recordsLoaded = loadRecords();
  buildFrame();

  pageInfos = new hpfConfig_Infos(this);
  addPage(pageInfos);
  pageVentil = new hpfConfig_Ventil(this, &hpfWorkingConfig);
  addPage(pageVentil);
  pageVariateur = new hpfConfig_Variateur(this, &hpfWorkingConfig);
  addPage(pageVariateur);
  pageInfoOnComp = new hpfConfig_InfoOnComp(this, &hpfWorkingConfig);
  addPage(pageInfoOnComp);
  pageCondensateur = new hpfConfig_Condensateur(this, &hpfWorkingConfig);
  addPage(pageCondensateur);
  pageTCmini = new hpfConfig_TCmini(this, &hpfWorkingConfig);
  addPage(pageTCmini);
  pageDifferentiel = new hpfConfig_Differentiel(this, &hpfWorkingConfig);
  addPage(pageDifferentiel);
  pageModeNuit = new hpfConfig_ModeNuit(this, &hpfWorkingConfig);
  addPage(pageModeNuit);
  pageSendFin = new hpfConfig_SendFin(this);
  addPage(pageSendFin);
  pageTempoVaria = new hpfConfig_TempoVaria(this, &hpfWorkingConfig);
  addPage(pageTempoVaria);
  pageConstVaria = new hpfConfig_ConstVaria(this, &hpfWorkingConfig);
  addPage(pageConstVaria);
  pageUART = new hpfConfig_UART(this, &hpfWorkingConfig);
  addPage(pageUART);

  connect(pageSendFin, SIGNAL(emit_OnComplParams()), this, SLOT(OnComplParams()));
  connect(pageSendFin, SIGNAL(emit_OnSendSave_HPFcfg()), this, SLOT(OnSendSaveHpfConfig()));
  connect(this, SIGNAL(emit_SendSaveHPFcfg_state(bool)), pageSendFin,
          SLOT(OnSaveSendHPFcfg_state(bool)));
  connect(pageUART, SIGNAL(emit_GoSendSaveStack()), this, SLOT(OnReturnSendSaveStack()));

  pushWatch = new QTimer(this);
  pushWatch->setInterval(kPushWatchMs);
  connect(pushWatch, &QTimer::timeout, this, &cConfHPF::watchPushes);
  pushWatch->start();
}

cConfHPF::~cConfHPF() {
  for (cConfigurationWidget* page : pages) {
    stackedWidget->removeWidget(page);
    delete page;
  }
}

// The working record comes from section "Module_HPF"; without the store, or when its read
// times out, from the client, which holds what the module was last given.
bool cConfHPF::loadRecords() {
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  bool loaded = store != nullptr && store->readHPF_Config_fromFile(&hpfWorkingConfig) == 1;
  if (!loaded) loaded = copyClientRecord(hpfClient(), &hpfWorkingConfig);
  if (!loaded) std::memset(&hpfWorkingConfig, 0, sizeof hpfWorkingConfig);
  hpfLoadedConfig = hpfWorkingConfig;
  return loaded;
}

namespace {
struct SectionRead {
  bool read = false;
  hp_global_config_t record{};
};
}  // namespace

void cConfHPF::watchPushes() {
  HpfModul* hpf = hpfClient();
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  if (hpf == nullptr || store == nullptr || !recordsLoaded || sending || refreshing) return;
  const uint32_t pushes = hpf->configPushQueued();
  if (pushes == pushesSeen) return;
  refreshing = true;
  runOffGuiThread(
      this,
      [store] {
        SectionRead section;
        section.read = store->readHPF_Config_fromFile(&section.record) == 1;
        return section;
      },
      [this, pushes](const SectionRead& section) {
        refreshing = false;
        // Not read (a busy store), or a send began meanwhile: the next look tries again.
        if (!section.read || sending) return;
        pushesSeen = pushes;
        refreshFromStore(section.record);
      });
}

// The page shown first puts what its fields show into the working record (as leaving it
// would: a field left as loaded keeps the loaded value), then shows the refreshed record.
// Its requests to the frame (timeout, Next) are held back: nothing was left or reached.
void cConfHPF::refreshFromStore(const hp_global_config_t& fresh) {
  QWidget* shown = stackedWidget->currentWidget();
  const bool editsRecord = shown != nullptr && shown != pageInfos && shown != pageSendFin;
  const QSignalBlocker quiet(shown);
  if (editsRecord) {
    QHideEvent leave;
    QCoreApplication::sendEvent(shown, &leave);
  }
  refreshUntouchedFields(HPF_KEY_TABLE, &hpfLoadedConfig, &hpfWorkingConfig, &fresh);
  if (editsRecord) {
    QShowEvent show;
    QCoreApplication::sendEvent(shown, &show);
  }
}

void cConfHPF::buildFrame() {
  mainLayout = new QVBoxLayout(this);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  // Room for the pages above the button row and the keyboard on a 480-pixel screen.
  mainLayout->setSpacing(2);
  stackedWidget = new QStackedWidget(this);
  // Named as the installation wizard's: the screen dump shows which page is up.
  stackedWidget->setObjectName(QStringLiteral("pageStack"));
  mainLayout->addWidget(stackedWidget);

  btnCancel = new QPushButton(tr("QUITTER"), this);
  btnKeyboard = new QPushButton(this);
  btnPrev = new QPushButton(tr("PRECEDENT"), this);
  btnNext = new QPushButton(tr("SUIVANT"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnKeyboard->setObjectName(QStringLiteral("btnKeyboard"));
  btnPrev->setObjectName(QStringLiteral("btnPrev"));
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnKeyboard->setIcon(QIcon(QStringLiteral("gui_images/") + QStringLiteral("keyboard.png")));
  btnKeyboard->setMinimumWidth(100);
  btnKeyboard->setIconSize(QSize(90, 44));
  auto* row = new QHBoxLayout();
  row->setSpacing(20);
  row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  // Navigation texts a technician reads at arm's length.
  QFont navigationFont = font();
  navigationFont.setPointSize(14);
  navigationFont.setBold(true);
  for (QPushButton* button : {btnCancel, btnKeyboard, btnPrev, btnNext}) {
    button->setMinimumHeight(50);
    button->setFont(navigationFont);
    button->setFocusPolicy(Qt::NoFocus);  // a tap keeps the focus in the page's field
    row->addWidget(button);
  }
  mainLayout->addLayout(row);

  connect(stackedWidget, SIGNAL(currentChanged(int)), this, SLOT(OnStackIndexChanged(int)));
  connect(btnCancel, SIGNAL(clicked()), this, SLOT(OnBtnCancel()));
  connect(btnKeyboard, SIGNAL(clicked()), this, SLOT(OnBtnVirtualKeyboard()));
  connect(btnPrev, SIGNAL(clicked()), this, SLOT(OnBtnPrev()));
  connect(btnNext, SIGNAL(clicked()), this, SLOT(OnBtnNext()));
}

// Connected by signature: the night-mode and send pages declare their own OnEnableNextBtn.
void cConfHPF::addPage(cConfigurationWidget* page) {
  pages.append(page);
  stackedWidget->addWidget(page);
  connect(page, SIGNAL(OnEnableNextBtn(bool)), this, SLOT(OnEnabledNextBtn(bool)));
  connect(page, SIGNAL(OnReloadConfTimerSignal(int)), this, SLOT(OnReloadTimer(int)));
}

void cConfHPF::showEvent(QShowEvent* e) {
  cConfigurationWidget::showEvent(e);
  if (hpfClient() == nullptr || stackedWidget == nullptr) {
    emit OnBtnCancelSignal();
    return;
  }
  if (virtualKeyboard == nullptr) {
    virtualKeyboard = new ZuvVirtualKeyboard(this);
    // Keys a finger high: the pages are laid out to keep their fields above it.
    virtualKeyboard->setMinimumSize(50, ZuvVirtualKeyboard::kFingerHeight);
    mainLayout->addWidget(virtualKeyboard);
    virtualKeyboard->hide();
  }
  stackedWidget->setCurrentIndex(0);
}

void cConfHPF::hideEvent(QHideEvent* e) { cConfigurationWidget::hideEvent(e); }

void cConfHPF::OnBtnNext() {
  int next = stackedWidget->currentIndex() + 1;
  if (next < stackedWidget->count()) stackedWidget->setCurrentIndex(next);
}

void cConfHPF::OnBtnPrev() {
  int previous = stackedWidget->currentIndex() - 1;
  if (previous >= 0) stackedWidget->setCurrentIndex(previous);
}

void cConfHPF::OnBtnCancel() {
  delete virtualKeyboard;
  virtualKeyboard = nullptr;
  // The main window deletes the wizard from within this emission: nothing after it.
  emit OnBtnCancelSignal();
}

void cConfHPF::OnBtnVirtualKeyboard() {
  if (virtualKeyboard == nullptr) return;
  virtualKeyboard->setVisible(!virtualKeyboard->isVisible());
}

void cConfHPF::OnStackIndexChanged(int aIndex) {
  btnPrev->setEnabled(aIndex > 0);
  btnPrev->setVisible(aIndex > 0);
  btnNext->setEnabled(aIndex < stackedWidget->count() && nextEnabled);
  btnNext->setVisible(nextEnabled);
}

void cConfHPF::OnEnabledNextBtn(bool aEnabled) {
  nextEnabled = aEnabled;
  OnStackIndexChanged(stackedWidget->currentIndex());
}

void cConfHPF::OnReturnSendSaveStack() {
  stackedWidget->setCurrentIndex(kSendPage);
  OnStackIndexChanged(stackedWidget->currentIndex());
}

void cConfHPF::OnComplParamsDisplay() {
  stackedWidget->setCurrentIndex(kFirstComplementaryPage);
  OnStackIndexChanged(stackedWidget->currentIndex());
}

void cConfHPF::OnComplParams() { OnComplParamsDisplay(); }

// The exchange runs in a thread of its own under the notice; its result comes back here
// unless the wizard was left meanwhile. Every way out answers the send page, so its button
// comes back.
void cConfHPF::OnSendSaveHpfConfig() {
  HpfModul* hpf = hpfClient();
  // Nothing is sent without a configuration actually read.
  if (hpf == nullptr || !recordsLoaded) {
    emit emit_SendSaveHPFcfg_state(false);
    return;
  }
  sending = true;
  BusyNotice::showOver(this, tr("Envoi au Module-HPF,\nveuillez patienter..."));
  orvDatas* store = Singleton<orv_classPtr>::ptr()->datas;
  const hp_global_config_t loaded = hpfLoadedConfig;
  const hp_global_config_t edited = hpfWorkingConfig;
  runModuleExchange(
      this, [hpf, store, loaded, edited] { return sendHpfChanges(hpf, store, loaded, edited); },
      [this](const HpfSendResult& result) {
        BusyNotice::hideOver(this);
        sending = false;
        // What the module and the file now hold is what the pages show and the next send's
        // base: a later send changes only what is changed after this one.
        if (result.saved) hpfWorkingConfig = hpfLoadedConfig = result.sent;
        emit emit_SendSaveHPFcfg_state(result.saved);
      });
}
