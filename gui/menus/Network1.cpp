#include "Network1.h"

#include <QButtonGroup>
#include <QEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QRegExpValidator>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <list>
#include <thread>
#include <utility>
#include <vector>

#include "BusyNotice.h"
#include "ORV_ProcThread.h"
#include "ORV_UpdThread.h"
#include "ORV_core.h"
#include "ORV_fileManip.h"
#include "ORV_sysNet.h"
#include "ServerHostKeys.h"
#include "ZuvVirtualKeyboard.h"
#include "changeSrvIpDialog.h"
#include "offGuiThread.h"
#include "orvDatas.h"
#include "orvPlatform.h"
#include "orvSafeText.h"
#include "settingsSave.h"
#include "orv_classPtr.h"
#include "ui_Network1.h"

namespace {

// What the page asks of the window's inactivity timer: 15 minutes in both modes.
constexpr int kPageTimeoutMs = 900000;
constexpr int kWifiQualityPeriodMs = 2000;
// The page fills the 640x480 panel.
constexpr int kPanelHeight = 480;
// The Wi-Fi driver needs a moment between its unloading and its loading.
constexpr auto kWifiModuleReloadPause = std::chrono::seconds(1);
// The keys of the address, mask and gateway, in the order of the kernel's query.
constexpr int kAddressKeys[3] = {CFG_IP, CFG_MASK, CFG_GW};
// The SFTP port the server is tested on.
constexpr char kServerPort[] = "22";

const char kGreyStyle[] = "QPushButton { color: rgb(167, 167, 167); }";
const char kRedStyle[] = "QPushButton { color: rgb(255, 0, 0); }";

// Shapes the typing only (a dotted quad of numbers 0 to 255); whether an address can be
// used is decided at the save by the core's check.
const QString kOctet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");

ORV_core* core() { return Singleton<orv_classPtr>::ptr()->core; }
orvDatas* datas() { return Singleton<orv_classPtr>::ptr()->datas; }
ORV_UpdThread* updThread() { return Singleton<orv_classPtr>::ptr()->updThread; }
ORV_ProcThread* procThread() { return Singleton<orv_classPtr>::ptr()->procThread; }
ORV_sysNet* sysNet() { return core() ? core()->ORV_sysNet_Ptr() : nullptr; }
ORV_fileManip* fileManip() { return core() ? core()->ORV_fileManip_Ptr() : nullptr; }

std::string local8Bit(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The host keys the exchange thread checks, whose refusals it remembers; without the
// thread, the file alone.
ServerHostKeys* hostKeys() {
  static ServerHostKeys fileOnly;
  ORV_UpdThread* upd = updThread();
  return upd ? &upd->hostKeys() : &fileOnly;
}

// What the page asks of the server, from a thread of its own. The connection test
// (`contact`) logs in as the uploads do, the host key checked before the password: the
// server is reached only once it took the account. The opening asks only that the port
// answers and whether the last server met there was refused for its key. A server refused
// (for its key or the account) counts as unreachable, though the network is up.
struct ServerAnswer {
  bool portAnswered = false;
  bool reached = false;
  Network1::Refusal refusal = Network1::Refusal::None;
};
// Why the server at `server` was refused for its host key (the exchange thread's view).
Network1::Refusal keyRefusal(ORV_UpdThread* upd, const std::string& server) {
  using Refusal = Network1::Refusal;
  ServerHostKeys& keys = upd->hostKeys();
  const ServerHostKeys::Contact at = keys.contactAt(server);
  if (!keys.refusing(server) && !keys.checking())
    return Refusal::CannotCheck;  // the SSH layer could not be told to check
  if (at.pinned) return Refusal::OtherKey;
  if (!at.firstContactAllowed) return Refusal::PinsUnreadable;
  return Refusal::KeyTypes;  // met first, yet it showed no key to keep
}

ServerAnswer askServer(ORV_UpdThread* upd, const std::string& server, bool contact) {
  using Refusal = Network1::Refusal;
  using Login = ORV_UpdThread::ServerLogin;
  ServerAnswer answer;
  answer.portAnswered = ORV_sysNet().checkInternet_Status(server.c_str(), kServerPort) > 0;
  answer.reached = answer.portAnswered;
  if (!answer.reached) return answer;
  if (!upd) {
    // Without the exchange thread nothing logs in: the test cannot say the server serves.
    if (contact) {
      answer.reached = false;
      answer.refusal = Refusal::Session;
    }
    return answer;
  }
  if (contact) {
    const Login login = upd->testServerLogin(server);
    answer.reached = login == Login::LoggedIn;
    if (login == Login::AccountRefused) answer.refusal = Refusal::Account;
    if (login == Login::Failed) answer.refusal = Refusal::Session;
    // A server silent after its port answered (no SSH handshake) is said as no answer.
    if (login != Login::KeyRefused) return answer;
  } else {
    answer.reached = upd->serverKeyAccepted(server, false);
    if (answer.reached) return answer;
  }
  answer.refusal = keyRefusal(upd, server);
  return answer;
}

// Why a receive pass reached no server, in the connection test's terms.
Network1::Refusal passRefusal(ORV_UpdThread* upd, const ORV_UpdThread::ReceiveOutcome& outcome) {
  using Failure = Curl_Wrapper::Failure;
  switch (outcome.failure) {
    case Failure::NoAnswer: return Network1::Refusal::None;
    case Failure::KeyRefused: return keyRefusal(upd, outcome.address);
    case Failure::LoginRefused: return Network1::Refusal::Account;
    default: return Network1::Refusal::Session;
  }
}

// The key of an address and the one a server there offered in vain, as the dialog shows them.
struct HostKeyView {
  ServerHostKey pinned;
  ServerHostKey refused;
  ServerHostKeys::FileState pinsFile = ServerHostKeys::FileState::Intact;
};

}  // namespace

Network1::Network1(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::Network1),
      iFaceName("eth0"),
      srvID(0),
      srvHour(0),
      srvMin(0),
      dhcpState(0),
      wifiSecurityType(0),
      ethChangeCount(0),
      wifiChangeCount(0),
      networkEditMode(false),
      srvIDChanged(false),
      lanState(0),
      internetState(0),
      networkStatus(false),
      wifiQualityTimer(nullptr),
      keyboard(nullptr),
      srvIpDialog(nullptr),
      testReachedServer(false),
      testRefusal(Refusal::None),
      testWithoutId(false) {
  ui->setupUi(this);

  ui->label_net_state->setScaledContents(true);
  showWifiBlock(false);

  // The lists' item data is the item's index.
  for (QComboBox* list : {ui->comboBox_IFaceType, ui->comboBox_DHCP, ui->cB_wifi_authType})
    for (int i = 0; i < list->count(); ++i) list->setItemData(i, i);

  addressValidator = new QRegExpValidator(
      QRegExp(QStringLiteral("^") + kOctet + QStringLiteral("\\.") + kOctet +
              QStringLiteral("\\.") + kOctet + QStringLiteral("\\.") + kOctet +
              QStringLiteral("$")),
      this);
  for (QLineEdit* field : {ui->lineEditIP, ui->lineEditMask, ui->lineEditGw})
    field->setValidator(addressValidator);
  // A server ID is a number: a typo must not become ID 0 and cost the device its identity.
  idValidator = new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]{1,9}$")), this);
  ui->lineEditID->setValidator(idValidator);

  for (QWidget* w : std::initializer_list<QWidget*>{
           ui->pB_save, ui->lineEditIP, ui->lineEditMask, ui->lineEditGw, ui->lE_wifi_ssid,
           ui->cB_wifi_authType, ui->lE_wifi_cryptKey, ui->lineEditID})
    w->setEnabled(false);

  fieldButtons = new QButtonGroup(this);
  fieldButtons->setExclusive(true);
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           ui->btnIP, ui->btnMask, ui->btnGW, ui->btn_wifi_ssid, ui->btn_wifi_type,
           ui->btn_wifi_key, ui->btnSERVER})
    fieldButtons->addButton(b);
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           ui->btnID, ui->btnIP, ui->btnMask, ui->btnGW, ui->btnSERVER, ui->btn_wifi_ssid,
           ui->btn_wifi_type, ui->btn_wifi_key})
    connect(b, SIGNAL(clicked(bool)), this, SLOT(onBtnClick(bool)));
  connect(ui->cB_wifi_authType, SIGNAL(currentIndexChanged(int)), this,
          SLOT(onSet_wifiCryptMode(int)));

  ui->pB_save->setStyleSheet(QLatin1String(kGreyStyle));
}

Network1::~Network1() {
  onStart_WifiQualityMeasure(false);
  delete keyboard;
}

// ---------------------------------------------------------------------------------------
// Opening and loading

void Network1::loadNetworkConfiguration() {
  orvDatas* d = datas();
  if (!d) return;
  srvID = d->getCFG_struct(CFG_SRV_ID).intValue;
  srvHour = d->getCFG_struct(CFG_SRV_HOUR).intValue;
  srvMin = d->getCFG_struct(CFG_SRV_MIN).intValue;
  kernelVersion = d->getCFG_struct(CFG_KERNEL_VER).stringValue;
  iFaceName = storedIFaceName = d->getCFG_struct(CFG_IFACE).stringValue;
  dhcpState = d->dhcpInUse() ? 1 : 0;
  ipAddress = d->getCFG_struct(CFG_IP).stringValue;
  netMask = d->getCFG_struct(CFG_MASK).stringValue;
  gateway = d->getCFG_struct(CFG_GW).stringValue;
  wifiSSID = d->getCFG_struct(CFG_WIFI_SSID).stringValue;
  wifiSecurityType = d->getCFG_struct(CFG_WIFI_TYPE).intValue;
  wifiCryptKey = d->getCFG_struct(CFG_WIFI_KEY).stringValue;
  srvIP = d->getSFTP_ip();

  ui->lineEditID->setText(QStringLiteral("%1").arg(srvID));

  ORV_sysNet* net = sysNet();
  lanState = 0;
  if (net) lanState = iFaceName == "eth0" ? net->isETH0_Cable_Plugged() : net->isWifiRA0_Started();
  // The picture is the link's, as after a connection test: crossed only with the link down.
  internetState = 0;
  onLanStateSlot(lanState > 0);
  if (lanState > 0 && net) {
    // The server's answer may take the whole connect deadline: asked from a thread of its
    // own, a silence said as the test says it, unless the page has said something since or
    // the keyboard is up.
    const std::string server = srvIP, iface = iFaceName;
    ORV_UpdThread* upd = updThread();
    // The network services hold no state: the thread has its own, which outlives no core.
    runOffGuiThread(
        this, [upd, server] { return askServer(upd, server, false); },
        [this, server, iface](const ServerAnswer& answer) {
          internetState = answer.reached ? 1 : 0;
          const bool silent = !answer.reached && answer.refusal == Refusal::None;
          if (silent && server == srvIP && iface == iFaceName &&
              ui->labelStatus->text().isEmpty() && (!keyboard || !keyboard->isVisible()))
            setStatus(noAnswerText());
        });
  }
  onSet_DHCP(dhcpState);
}

void Network1::showNetwork() {
  networkEditMode = true;
  ethChangeCount = 0;
  wifiChangeCount = 0;
  if (!keyboard) {
    keyboard = new ZuvVirtualKeyboard(this);
    keyboard->setObjectName(QStringLiteral("keyboard"));
    keyboard->setMinimumSize(260, ZuvVirtualKeyboard::kFingerHeight);  // keys a finger high
    ui->verticalLayout_keyboard->addWidget(keyboard);
    keyboard->hide();
  }
  ui->pB_save->show();
  ui->pB_save->setEnabled(false);

  // Loading selects the stored values in the lists: no change may be counted for it.
  connectLists(false);
  loadNetworkConfiguration();

  // A "brindlow" kernel has no driver for the USB Wi-Fi dongle.
  if (kernelVersion.find("brindlow") != std::string::npos) {
    const int wifi = ui->comboBox_IFaceType->findText(QStringLiteral("ra0  Wifi"));
    if (wifi >= 0) ui->comboBox_IFaceType->removeItem(wifi);
  }
  if (iFaceName == "ra0") {
    showStoredWifi();
    onSet_wifiCryptMode(wifiSecurityType);
    onStart_WifiQualityMeasure(true);
  }

  ui->comboBox_IFaceType->setEnabled(true);
  selectInterfaceItem();
  ui->comboBox_DHCP->setEnabled(true);
  ui->comboBox_DHCP->setCurrentIndex(dhcpState);
  connectLists(true);

  ui->lineEditIP->setText(QString::fromStdString(ipAddress));
  ui->lineEditMask->setText(QString::fromStdString(netMask));
  ui->lineEditGw->setText(QString::fromStdString(gateway));
  for (QWidget* w : std::initializer_list<QWidget*>{ui->lineEditIP, ui->lineEditMask,
                                                    ui->lineEditGw, ui->lineEditID})
    w->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{ui->btnGW, ui->btnMask, ui->btnIP})
    w->setEnabled(true);
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           ui->btnIP, ui->btnMask, ui->btnGW, ui->btnID, ui->btnSERVER})
    clearOnState(b);

  setStatus(QString());
  emit OnReloadConfTimerSignal(kPageTimeoutMs);
}

void Network1::showTraceRoute() {
  networkEditMode = false;
  ui->pB_save->hide();
  ui->keyboardButton->hide();

  connectLists(false);
  loadNetworkConfiguration();

  if (iFaceName == "ra0") {
    showStoredWifi();
    // Read-only: the key stays out of sight.
    ui->btn_wifi_key->hide();
    ui->lE_wifi_cryptKey->hide();
    onStart_WifiQualityMeasure(true);
  }

  selectInterfaceItem();
  ui->comboBox_DHCP->setCurrentIndex(dhcpState);
  ui->comboBox_IFaceType->setEnabled(false);
  ui->comboBox_DHCP->setEnabled(false);
  ui->lineEditIP->setText(QString::fromStdString(ipAddress));
  ui->lineEditMask->setText(QString::fromStdString(netMask));
  ui->lineEditGw->setText(QString::fromStdString(gateway));
  for (QWidget* w : std::initializer_list<QWidget*>{ui->btnIP, ui->btnMask, ui->btnGW,
                                                    ui->lineEditIP, ui->lineEditMask,
                                                    ui->lineEditGw, ui->lineEditID})
    w->setEnabled(false);

  ui->btnSERVER->hide();
  clearOnState(ui->btnSERVER);
  setStatus(QString());
  emit OnReloadConfTimerSignal(kPageTimeoutMs);
}

// ---------------------------------------------------------------------------------------
// Editing

void Network1::onBtnClick(bool) {
  setSaveButton(false, false);
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui->lineEditIP, ui->lineEditMask, ui->lineEditGw, ui->lE_wifi_ssid,
           ui->cB_wifi_authType, ui->lE_wifi_cryptKey, ui->lineEditID})
    w->setEnabled(false);

  // Address fields open only while the address is static.
  const struct {
    QAbstractButton* button;
    QWidget* field;
    bool staticOnly;
  } opening[] = {{ui->btnIP, ui->lineEditIP, true},
                 {ui->btnMask, ui->lineEditMask, true},
                 {ui->btnGW, ui->lineEditGw, true},
                 {ui->btn_wifi_ssid, ui->lE_wifi_ssid, false},
                 {ui->btn_wifi_type, ui->cB_wifi_authType, false},
                 {ui->btn_wifi_key, ui->lE_wifi_cryptKey, false}};
  for (const auto& o : opening) {
    if (!o.button->isChecked()) continue;
    if (!o.staticOnly || ui->comboBox_DHCP->currentIndex() == 0) {
      o.field->setEnabled(true);
      o.field->setFocus();
      setSaveButton(true, true);
    }
    clearOnState(o.button);
    return;
  }
  if (ui->btnID->isChecked()) {
    clearOnState(ui->btnID);
    emit emit_ServerIDchange(1);
  } else if (ui->btnSERVER->isChecked()) {
    clearOnState(ui->btnSERVER);
    emit emit_ServerIDchange(2);
  }
}

void Network1::onSet_DHCP(int _state) {
  ui->comboBox_DHCP->setCurrentIndex(_state);
  if (_state == 0 || _state == 1) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->btnIP, ui->lineEditIP, ui->btnMask,
                                                      ui->lineEditMask, ui->btnGW,
                                                      ui->lineEditGw})
      w->setEnabled(_state == 0);
  }
  if (_state != dhcpState) {
    countChange();
    setSaveButton(true, true);
  }
}

void Network1::onSet_iFaceType(int iFaceType) {
  const std::string previous = iFaceName;
  if (iFaceType == 0) {
    iFaceName = "eth0";
    showWifiBlock(false);
    onStart_WifiQualityMeasure(false);
  } else if (iFaceType == 1) {
    iFaceName = "ra0";
    showStoredWifi();
    onSet_wifiCryptMode(wifiSecurityType);
    onStart_WifiQualityMeasure(true);
  }
  setStatus(QString());
  if (iFaceName != previous) {
    dispNetworkState(iFaceType, 0);
    countChange();
    setSaveButton(true, true);
  }
}

void Network1::onSet_wifiCryptMode(int mode) {
  // A network without security cannot be chosen.
  if (mode == 0) {
    ui->cB_wifi_authType->setCurrentIndex(1);
    ui->pB_save->setEnabled(true);
  }
  // The key is typed only after its button.
  ui->lE_wifi_cryptKey->setEnabled(false);
}

void Network1::onLanStateSlot(bool state) { dispNetworkState(iFaceName == "ra0", state); }

void Network1::dispNetworkState(int _network, int _state) {
  const char* picture = _network ? (_state ? "wifi_on.png" : "wifi_off.png")
                                 : (_state ? "ethernet_on.png" : "ethernet_off.png");
  ui->label_net_state->setPixmap(QPixmap(QStringLiteral("gui_images/") + QLatin1String(picture)));
}

void Network1::onStart_WifiQualityMeasure(bool start) {
  if (start) {
    if (wifiQualityTimer) return;
    wifiQualityTimer = new QTimer(this);
    wifiQualityTimer->setObjectName(QStringLiteral("wifiQualityTimer"));
    wifiQualityTimer->setInterval(kWifiQualityPeriodMs);
    connect(wifiQualityTimer, SIGNAL(timeout()), this, SLOT(onUpdate_WifiQualityLevel()));
    wifiQualityTimer->start();
  } else if (wifiQualityTimer) {
    wifiQualityTimer->stop();
    wifiQualityTimer->disconnect();
    delete wifiQualityTimer;
    wifiQualityTimer = nullptr;
  }
}

void Network1::onUpdate_WifiQualityLevel() {
  ORV_sysNet* net = sysNet();
  const int level = net ? net->get_WifiQualityLevel() : -1;
  if (level == -1)
    setStatus(tr("ERREUR WIFI USB non Configurer"));
  else
    ui->pB_WifiRadioLevel->setValue(level);
}

void Network1::on_keyboardButton_clicked() {
  if (!keyboard) return;
  if (keyboard->isVisible()) {
    keyboard->hide();
    ui->keyboardButton->setText(tr("Clavier\nON"));
  } else {
    showStatusRow(false);
    keyboard->show();
    ui->keyboardButton->setText(tr("Clavier\nOFF"));
  }
  shareRoomUnderTheFields(false);
}

void Network1::on_escButton_clicked() {
  delete keyboard;
  keyboard = nullptr;
  for (QAbstractButton* b :
       std::initializer_list<QAbstractButton*>{ui->btnIP, ui->btnMask, ui->btnGW})
    clearOnState(b);
  emit esc_network();
}

void Network1::changeEvent(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) {
    // The form's texts come back translated; what the page put into its fields stays.
    QLineEdit* const fields[] = {ui->lineEditID, ui->lineEditIP,   ui->lineEditMask,
                                 ui->lineEditGw, ui->lE_wifi_ssid, ui->lE_wifi_cryptKey};
    QStringList shown;
    for (QLineEdit* field : fields) shown << field->text();
    const QString status = ui->labelStatus->text();
    ui->retranslateUi(this);
    for (int i = 0; i < shown.size(); ++i) fields[i]->setText(shown[i]);
    ui->labelStatus->setText(status);
    if (keyboard && keyboard->isVisible()) ui->keyboardButton->setText(tr("Clavier\nOFF"));
  }
  QWidget::changeEvent(e);
}

// ---------------------------------------------------------------------------------------
// Saving and applying

bool Network1::enabledFieldsAcceptable() const {
  // Checked before anything is written. A static address goes to the settings, the boot
  // script and the interface whether retyped or not: all three must pass the core's check,
  // as new input when they change the stored set, as at start-up when they leave it as is.
  const NetworkSet typed{ui->comboBox_DHCP->currentIndex() != 0, local8Bit(ui->lineEditIP->text()),
                         local8Bit(ui->lineEditMask->text()), local8Bit(ui->lineEditGw->text())};
  if (networkSetRefusal(typed, {dhcpState == 1, ipAddress, netMask, gateway})) return false;
  const bool idWritten = ui->lineEditID->text() != QStringLiteral("%1").arg(srvID);
  return !(ui->lineEditID->isEnabled() || idWritten) || ui->lineEditID->hasAcceptableInput();
}

void Network1::on_pB_save_clicked() {
  if (!enabledFieldsAcceptable()) {
    setStatus(saveText(SaveFailed));
    return;
  }
  orvDatas* d = datas();
  ORV_sysNet* net = sysNet();
  ORV_fileManip* files = fileManip();
  if (!d || !net || !files) return;

  setStatus(tr("Reconfiguration Reseau en cours ........."));
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui->sendFilesButton, ui->testButton, ui->pB_save, ui->lineEditIP, ui->lineEditMask,
           ui->lineEditGw, ui->lE_wifi_ssid, ui->cB_wifi_authType, ui->lE_wifi_cryptKey,
           ui->comboBox_IFaceType, ui->comboBox_DHCP, ui->lineEditID})
    w->setEnabled(false);

  // Every write must reach the configuration file: after one that did not, nothing more
  // is written or applied, and a member takes a typed value only once it is stored, so
  // that the next save writes it again. The network fields go to the store as one set,
  // kept whole or not at all. A set whose file is in place but whose folder the flash
  // could not sync is in force all the same: it is applied, and the status says that the
  // flash did not confirm it. The writes run in a thread of their own under the notice.
  bool dongleMissing = false;
  // A new server ID makes the next connection test load that ID's backup.
  const int newID = ui->lineEditID->text().toInt();
  const QString idText = ui->lineEditID->text();

  if (iFaceName == "eth0") onStart_WifiQualityMeasure(false);
  // Each changed field of the set with the member it updates once stored; what the
  // technician left as loaded keeps what the store holds, also a setting received meanwhile.
  settingsSave::Settings set;
  std::vector<std::function<void()>> onStored;
  if (iFaceName != storedIFaceName) {
    set.emplace_back(CFG_IFACE, iFaceName);
    onStored.emplace_back([this] { storedIFaceName = iFaceName; });
  }

  const int dhcpChoice = ui->comboBox_DHCP->currentIndex();
  if (dhcpChoice != dhcpState) {
    set.emplace_back(CFG_DHCP, std::to_string(dhcpChoice));
    onStored.emplace_back([this, dhcpChoice] {
      dhcpState = dhcpChoice;
      countChange();
    });
  }

  if (dhcpChoice == 0) {
    for (const AddressField& a : addressFields()) {
      const std::string typed = local8Bit(a.field->text());
      if (typed == *a.member) continue;
      set.emplace_back(a.key, typed);
      onStored.emplace_back([this, a, typed] {
        *a.member = typed;
        ++ethChangeCount;
      });
    }
  }

  if (iFaceName == "ra0") {
    if (net->isWifiRA0_Started() == 0) {
      dongleMissing = true;  // told once the writes have ended, after a new ID's text
      wifiChangeCount = 0;
    } else {
      auto wifiField = [&](int key, const std::string& value, std::function<void()> take) {
        set.emplace_back(key, value);
        onStored.emplace_back([this, take] {
          take();
          ++wifiChangeCount;
        });
      };
      const std::string ssid = local8Bit(ui->lE_wifi_ssid->text());
      if (ssid != wifiSSID) wifiField(CFG_WIFI_SSID, ssid, [this, ssid] { wifiSSID = ssid; });
      const int type = ui->cB_wifi_authType->currentIndex();
      const bool newType = type > 0 && type != wifiSecurityType;
      if (newType)
        wifiField(CFG_WIFI_TYPE, std::to_string(type), [this, type] { wifiSecurityType = type; });
      const std::string key = local8Bit(ui->lE_wifi_cryptKey->text());
      if ((newType ? type : wifiSecurityType) > 0 && key != wifiCryptKey)
        wifiField(CFG_WIFI_KEY, key, [this, key] { wifiCryptKey = key; });
    }
  }

  // The store's answers: 1 stored, 2 in force but not confirmed by the flash, 0 not stored.
  struct Written {
    int id = 1;
    int set = 1;
  };
  const bool idChange = newID != srvID;
  saveOffGuiThread(
      this, settingsSave::noticeText(),
      [d, idChange, newID, set] {
        Written w;
        if (idChange) w.id = settingsSave::store(d, {{CFG_SRV_ID, std::to_string(newID)}});
        if (w.id != 0 && !set.empty()) w.set = settingsSave::store(d, set);
        return w;
      },
      [this, idChange, newID, idText, onStored, dongleMissing](const Written& w) {
        // In force also when the flash did not confirm it, as the network set.
        const bool unconfirmed = w.id == 2 || w.set == 2;
        const bool stored = w.id != 0 && w.set != 0;
        srvIDChanged = idChange && w.id != 0;
        if (srvIDChanged) {
          srvID = newID;
          setStatus(tr("Changement ID %1 Sauvegarder.").arg(idText));
        }
        if (dongleMissing) setStatus(tr("Veuillez brancher le DONGLE USB WIFI, merci."));
        if (stored)
          for (const auto& take : onStored) take();

        if (!stored) {
          setStatus(saveText(SaveFailed));
        } else if (ethChangeCount > 0 || wifiChangeCount > 0) {
          applyNetworkSettings(unconfirmed);
          return;
        } else if (unconfirmed) {
          setStatus(saveText(SavedUnconfirmed));
        } else if (!srvIDChanged && !dongleMissing) {
          // Nothing to apply: what the page shows is what is stored.
          setStatus(saveText(Saved));
        }
        endSave();
      });
}

QString Network1::saveText(SaveResult result) {
  switch (result) {
    case SaveFailed: return tr("ERREUR Reconfiguration Reseau, veuillez corriger et reessayer.");
    case Saved: return tr("Enregistrement CONFIG Reseau reussie.");
    case SavedUnconfirmed: return tr("CONFIG Reseau appliquee, ecriture en flash non confirmee.");
  }
  return QString();
}

// The interfaces taken down, the Wi-Fi driver reloaded with its new settings, the boot
// script rewritten and the network set up again (a DHCP lease asked for): commands that
// take seconds, run from a thread of its own under a notice. `unconfirmed`: the flash did
// not confirm the settings' write.
void Network1::applyNetworkSettings(bool unconfirmed) {
  struct Applied {
    bool bootScript = false;
    int result = -1;
    std::array<std::string, 3> lease;
    int leaseStored = 0;  // the store's answer for the lease
  };
  const bool wifi = wifiChangeCount > 0;
  if (wifi) onStart_WifiQualityMeasure(false);
  BusyNotice::showOver(this, tr("Reconfiguration Reseau en cours ........."));
  ORV_sysNet* net = sysNet();
  ORV_fileManip* files = fileManip();
  orvDatas* d = datas();
  const std::string iface = iFaceName, ip = ipAddress, mask = netMask, gw = gateway;
  const std::string ssid = wifiSSID, key = wifiCryptKey;
  const int dhcp = dhcpState, security = wifiSecurityType;
  runOffGuiThread(
      this,
      [=] {
        Applied applied;
        net->IFCONFIG_DOWN("eth0");
        net->IFCONFIG_DOWN("ra0");
        if (wifi) {
          files->updateWifiCfg_RT2870STA(ssid, security, key);
          net->loadKernelWifiModule(false);
          std::this_thread::sleep_for(std::chrono::milliseconds(orv::waitLengthMs(
              std::chrono::milliseconds(kWifiModuleReloadPause).count())));
          net->loadKernelWifiModule(true);
        }
        // The boot script takes the settings just written; without it the next start
        // would return to the old ones.
        applied.bootScript = files->CreateDefaultRCFile(false) == 1;
        applied.result = net->reconfigureNetwork(iface, dhcp, ip, mask, gw);
        if (applied.result < 0 || !applied.bootScript || dhcp != 1) return applied;
        // What the lease gave, stored; an interface without an address reads as "0.0.0.0".
        settingsSave::Settings lease;
        for (int what = 0; what < 3; ++what) {
          applied.lease[what] = net->if_getKernel_IfaceInfo(iface, what);
          if (applied.lease[what].empty()) applied.lease[what] = "0.0.0.0";
          lease.emplace_back(kAddressKeys[what], applied.lease[what]);
        }
        applied.leaseStored = settingsSave::store(d, lease);
        return applied;
      },
      [this, wifi, unconfirmed](const Applied& applied) {
        BusyNotice::hideOver(this);
        if (wifi) {
          ui->cB_wifi_authType->setEnabled(true);
          onStart_WifiQualityMeasure(true);
        }
        if (applied.result < 0 || !applied.bootScript) {
          setStatus(saveText(SaveFailed));
        } else if (dhcpState == 1) {
          const std::array<AddressField, 3> leased = addressFields();
          for (int what = 0; what < 3; ++what) {
            *leased[what].member = applied.lease[what];
            leased[what].field->setText(QString::fromStdString(applied.lease[what]));
          }
          const int result = applied.leaseStored;
          const QString noLease = tr("Aucun Serveur DHCP trouve, ou erreur CONFIG WIFI.");
          setStatus(result == 0                  ? saveText(SaveFailed)
                    : ipAddress == "0.0.0.0"     ? noLease
                    : unconfirmed || result == 2 ? saveText(SavedUnconfirmed)
                                                 : saveText(Saved));
        } else {
          setStatus(saveText(unconfirmed ? SavedUnconfirmed : Saved));
        }
        endSave();
      });
}

void Network1::endSave() {
  for (QWidget* w : std::initializer_list<QWidget*>{ui->testButton, ui->sendFilesButton,
                                                    ui->comboBox_IFaceType, ui->comboBox_DHCP})
    w->setEnabled(true);
  setSaveButton(false, false);
  ethChangeCount = 0;
  wifiChangeCount = 0;
}

// ---------------------------------------------------------------------------------------
// Connection test and server exchange

void Network1::on_testButton_clicked() { startConnectionTest(nullptr); }

// The test talks to the server (its port, then its identity or a backup, then the route),
// each exchange from a thread of its own under a notice that takes the taps; the page goes
// on with each answer, and `then` runs once the test has ended.
void Network1::startConnectionTest(std::function<void()> then) {
  ui->testButton->setEnabled(false);
  testReachedServer = false;
  testRefusal = Refusal::None;
  testWithoutId = false;
  backupFailure.clear();
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           ui->btnIP, ui->btnMask, ui->btnGW, ui->btn_wifi_ssid, ui->btn_wifi_type,
           ui->btn_wifi_key, ui->btnSERVER})
    clearOnState(b);
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui->lineEditIP, ui->lineEditMask, ui->lineEditGw, ui->comboBox_IFaceType,
           ui->comboBox_DHCP, ui->lineEditID})
    w->setEnabled(false);
  const QString testing = tr("Test de la connexion en cours...");
  setStatus(testing);
  BusyNotice::showOver(this, testing);
  struct Link {
    int state = 0;
    ServerAnswer answer;
  };
  ORV_sysNet* net = sysNet();
  orvDatas* d = datas();
  ORV_UpdThread* upd = updThread();
  const bool wifi = iFaceName == "ra0";
  const std::string server = srvIP;
  // The link, the store's copy of it and the server, all in the thread: the store's lock is
  // the workers' too.
  runOffGuiThread(
      this,
      [net, d, upd, wifi, server] {
        Link link;
        if (net) link.state = wifi ? net->isWifiRA0_Started() : net->isETH0_Cable_Plugged();
        if (d) d->setMES_struct(ORV_core::kMesNetworkLink, &link.state);
        if (link.state > 0 && net) link.answer = askServer(upd, server, true);
        return link;
      },
      [this, then, wifi](const Link& link) {
        lanState = link.state;
        if (lanState <= 0) {
          dispNetworkState(wifi, 0);
          setStatus(noLinkText());
          return endConnectionTest(false, then);
        }
        const bool ok = link.answer.reached;
        internetState = ok ? 1 : 0;
        testReachedServer = ok;
        testRefusal = link.answer.refusal;
        // The picture is the link's: up, whether the server answered or not.
        dispNetworkState(wifi, 1);
        if (!ok) return endConnectionTest(false, then);
        onTestConnectionCheckID([this, then] { endConnectionTest(true, then); });
      });
}

// The server state stored, the route traced when the server answered, the copies kept
// aside (all from a thread of their own), then the final text.
void Network1::endConnectionTest(bool reached, std::function<void()> then) {
  orvDatas* d = datas();
  const int link = lanState, serverState = internetState;
  const std::string server = srvIP;
  runOffGuiThread(
      this,
      [reached, server, d, link, serverState] {
        if (link > 0 && d) d->setMES_struct(ORV_core::kMesServerReachable, &serverState);
        if (reached) traceRouteTo(server);
        // Copies of the boot script and the configuration kept aside on every test.
        orv::runCommand("cp /etc/init.d/rcS /usr/share/; cp /home/ORV/config.conf /usr/share/");
        return true;
      },
      [this, reached, then](bool) {
        BusyNotice::hideOver(this);
        if (lanState > 0) onEndTestConnection(reached);
        for (QWidget* w : std::initializer_list<QWidget*>{ui->testButton, ui->comboBox_IFaceType,
                                                          ui->comboBox_DHCP})
          w->setEnabled(true);
        if (then) then();
      });
}

// Without a server ID the device fetches its identity; with one newly typed on the page it
// fetches that ID's backup and puts it in place (the device then restarts). `then` runs
// after, whatever came of it.
void Network1::onTestConnectionCheckID(std::function<void()> then) {
  ORV_UpdThread* upd = updThread();
  if (srvID == 0) {
    ORV_fileManip* files = fileManip();
    orvDatas* d = datas();
    struct Identity {
      bool fetched = false;
      int id = 0, hour = 0, minute = 0;
      int stored = 0;
      int inForce = 0;  // the store's ID once the fetch is over
    };
    // The identity is stored from the same thread, as one set.
    runOffGuiThread(
        this,
        [upd, files, d] {
          Identity got;
          got.fetched = upd && upd->getFromServer_orvID();
          if (got.fetched && files && !files->Extract_SvrIDFile(got.id, got.hour, got.minute))
            got.id = 0;
          if (got.fetched && got.id != 0)
            got.stored = settingsSave::store(d, {{CFG_SRV_ID, std::to_string(got.id)},
                                                 {CFG_SRV_HOUR, std::to_string(got.hour)},
                                                 {CFG_SRV_MIN, std::to_string(got.minute)}});
          // The exchange thread takes the new ID for its folder.
          if (got.stored && upd) upd->update_orvID();
          if (d) got.inForce = d->getCFG_struct(CFG_SRV_ID).intValue;
          return got;
        },
        [this, then](const Identity& got) {
          // An identity not stored is not taken: the next test fetches it again.
          if (got.fetched && got.id != 0 && !got.stored)
            backupFailure = settingsSave::failedText();
          if (got.stored) {
            srvID = got.id;
            srvHour = got.hour;
            srvMin = got.minute;
            ui->lineEditID->setText(QStringLiteral("%1").arg(srvID));
            emit OnNetworkConfigAlarm(QTime(srvHour, srvMin, 0));
          }
          // Still no ID (none on the server, a file refused, or not stored): the server
          // answered, but the device cannot exchange with it yet.
          testWithoutId = got.inForce == 0;
          then();
        });
    return;
  }
  if (!srvIDChanged || !networkEditMode) return then();
  setStatus(tr("Recuperation des fichiers(2) de CONFIG sur VOREDANE en cours ..."));
  // The page's hold: the pass stays off while the backup replaces what it reads, until the
  // reboot or the page is left.
  if (ORV_ProcThread* proc = procThread()) proc->change_sleepThreadState(PauseHold::Page, true);
  const int id = srvID;
  runOffGuiThread(
      this, [upd, id] { return upd && upd->getBackupConf_FromServer(id); },
      [this, then](bool fetched) {
        if (!fetched) {
          backupFailure =
              tr("ECHEC Recuperation des fichiers(2) de CONFIG VOREDANE, veuillez reessayer");
          setStatus(backupFailure);
          return then();
        }
        setStatus(tr("Recuperation des fichiers de CONFIG VOREDANE OK\nMise en Place des "
                     "fichiers(2) de CONFIG en cours, ATTENTION Redemarrage ORV ...."));
        ORV_core* c = core();
        runOffGuiThread(
            this, [c] { return c && c->reloadBackupCONFIG(true); },
            [this, then](bool placed) {
              if (placed) {
                setStatus(tr("Mise en Place des fichiers de CONFIG reussit, REBOOT en cours...."));
              } else {
                backupFailure =
                    tr("ERREUR Mise en Place des fichiers de CONFIG, veuillez reessayer");
                setStatus(backupFailure);
              }
              then();
            });
      });
}

int Network1::onTraceRoute_Start() { return traceRouteTo(srvIP); }

int Network1::traceRouteTo(const std::string& server) {
  // The address goes to the program as one argument, never through a shell; a stored
  // address that is neither a dotted quad nor a host name is not handed over at all.
  if (!isServerAddress(server)) {
    std::printf("Network1:: traceroute refusee, adresse serveur invalide\n");
    return -1;
  }
  return orv::runProgramToFile({"./traceroute", "-n", server}, "/home/ORV/traceroute.log");
}

void Network1::onEndTestConnection(bool ok) {
  QString text;
  if (ok) {
    text = testWithoutId ? tr("Le serveur a répondu, mais l'ID serveur n'a pas pu être lu.")
                         : tr("Reseau INTERNET OK, Connexion avec le serveur reussie.");
    networkStatus = true;
  } else if (testRefusal == Refusal::None && lanState <= 0) {
    text = tr("AUCUN Reseau INTERNET, Echec de la connexion avec le serveur");
  } else {
    text = notReachedText(testRefusal, srvIP);
  }
  // A failed backup load (or identity write) stays in sight under the final text.
  if (!backupFailure.isEmpty()) text += QLatin1Char('\n') + backupFailure;
  setStatus(text);
  for (QWidget* w : std::initializer_list<QWidget*>{ui->testButton, ui->comboBox_IFaceType,
                                                    ui->comboBox_DHCP})
    w->setEnabled(true);
}

QString Network1::noAnswerText() const { return notReachedText(Refusal::None, srvIP); }

QString Network1::noLinkText() {
  return tr("Veuillez verifier que votre cable ethernet est raccorder\n"
            "OU que votre dongle USB WiFi est brancher.");
}

QString Network1::notReachedText(Refusal refusal, const std::string& address) {
  QString text;
  // The server answered: why the exchange cannot go on comes first (its key refused by the
  // device, the account refused by the server), then that the network works.
  switch (refusal) {
    case Refusal::None:
      return tr("Le serveur %1 n'a pas répondu.").arg(QString::fromStdString(address));
    case Refusal::PinsUnreadable:
      text = tr("Serveur refusé : le fichier des clés ne peut pas être lu.");
      break;
    case Refusal::KeyTypes:
      text = tr("Serveur refusé : il n'offre aucun type de clé que l'appareil sait vérifier.");
      break;
    case Refusal::CannotCheck:
      text = tr("Serveur refusé : sa clé ne peut pas être vérifiée par cet appareil.");
      break;
    case Refusal::Account:
      text = tr("Compte refusé : le serveur n'accepte pas le compte de l'appareil.");
      break;
    case Refusal::Session:
      text = tr("Échec de la session SFTP avec le serveur.");
      break;
    default:
      text = tr("Serveur refusé : sa clé n'est pas celle retenue pour cette adresse.");
  }
  return text + QLatin1Char('\n') + tr("Le réseau fonctionne : le serveur a répondu.");
}

void Network1::on_sendFilesButton_clicked() {
  setEnabled(false);
  ui->sendFilesButton->setEnabled(false);
  ui->testButton->setEnabled(false);
  setStatus(tr("Transfert des fichiers en cours ..."));
  // The connection test first, then the request: the route the test traces goes up with the
  // upload (which the exchange thread, running while the page is read-only, may start at
  // once), and the test's contact with the server for its host key never waits behind it.
  startConnectionTest([this] {
    ORV_UpdThread* upd = updThread();
    const bool reached = testReachedServer;
    const std::string server = srvIP;
    const QString tested = ui->labelStatus->text();
    // Without a server ID the upload has no folder to go to: refused now, not dropped later.
    // Queued for a server that did not answer, it goes once the server answers a check.
    runOffGuiThread(
        this,
        [upd, reached, server] {
          const bool queued =
              upd && upd->loadServerTarget() != 0 && upd->add_toSendFilesToServerList(0) > 0;
          if (upd && !reached)
            upd->journalNotReached(server, queued ? "Envoi Fichiers: queued until the server answers"
                                                  : "Envoi Fichiers: nothing sent");
          return queued;
        },
        [this, reached, tested](bool queued) {
          // Anything short of a request queued after a test that reached the server: what
          // the test said, then what became of the request.
          const QString waits = tr("Envoi en attente : il partira dès que le serveur répondra.");
          const QString failed = tr("ERREUR Transfert des fichiers.");
          slot_SendMSRFiles_result(reached && queued
                                       ? tr("OK: Transfert des fichiers reussi.")
                                       : tested + QLatin1Char('\n') + (queued ? waits : failed));
        });
  });
}

void Network1::slot_SendMSRFiles_result(const QString& text) {
  setStatus(text);
  setEnabled(true);
  ui->sendFilesButton->setEnabled(true);
  ui->testButton->setEnabled(true);
}

void Network1::on_receiveFilesButton_clicked() {
  setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{ui->sendFilesButton, ui->receiveFilesButton,
                                                    ui->testButton})
    w->setEnabled(false);
  const QString receiving = tr("Reception des fichiers en cours ...");
  setStatus(receiving);
  BusyNotice::showOver(this, receiving);
  struct Received {
    ORV_UpdThread::ReceiveOutcome outcome;
    Refusal refusal = Refusal::None;
  };
  ORV_UpdThread* upd = updThread();
  runOffGuiThread(
      this,
      [upd] {
        Received got;
        if (!upd) return got;
        got.outcome = upd->receiveNow();
        got.refusal = passRefusal(upd, got.outcome);
        return got;
      },
      [this](const Received& got) {
        using Result = ORV_UpdThread::ReceiveOutcome::Result;
        BusyNotice::hideOver(this);
        const QString nothing = tr("Aucun fichier reçu.");
        QString text;
        switch (got.outcome.result) {
          case Result::Busy:
            text = tr("Réception des fichiers déjà en cours, veuillez réessayer plus tard.");
            break;
          case Result::NoServerId:
            text = tr("Réception impossible : l'appareil n'a pas d'ID serveur.");
            break;
          case Result::NoLink: text = noLinkText() + QLatin1Char('\n') + nothing; break;
          case Result::NotReached:
            text = notReachedText(got.refusal, got.outcome.address) + QLatin1Char('\n') + nothing;
            break;
          case Result::NothingTaken:
            text = got.outcome.missed > 0 ? nothing
                                          : tr("Aucun fichier à recevoir sur le serveur.");
            break;
          case Result::Taken:
            text = tr("Reception des fichiers SFTP termine.") + QLatin1Char('\n') +
                   tr("%1 fichier(s) reçu(s).").arg(got.outcome.files);
            break;
        }
        // Files the server had for the device that did not arrive stay there for the next pass.
        if (got.outcome.missed > 0)
          text += QLatin1Char('\n') +
                  tr("%1 fichier(s) du serveur non reçu(s).").arg(got.outcome.missed);
        setStatus(text);
        for (QWidget* w : std::initializer_list<QWidget*>{ui->sendFilesButton,
                                                          ui->receiveFilesButton, ui->testButton})
          w->setEnabled(true);
        setEnabled(true);
      });
}

void Network1::OnEnab_serverID() {
  ui->lineEditID->setEnabled(true);
  ui->lineEditID->setFocus();
  setSaveButton(true, true);
}

void Network1::OnEnab_serverIP() {
  // A new dialog each time, so that it shows the address as it is now.
  delete srvIpDialog;
  srvIpDialog = new changeSrvIpDialog(this, QString::fromStdString(srvIP));
  srvIpDialog->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  connect(srvIpDialog, SIGNAL(emit_SendNewIP(QString)), this, SLOT(slot_newSrvIP(QString)));
  connect(srvIpDialog, SIGNAL(emit_ForgetHostKey()), this, SLOT(onForgetHostKey()));
  srvIpDialog->setWindowState(srvIpDialog->windowState() | Qt::WindowFullScreen);
  readHostKey();
  srvIpDialog->exec();
}

void Network1::readHostKey() {
  QPointer<changeSrvIpDialog> dialog = srvIpDialog;
  if (!dialog) return;
  dialog->showHostKeyReading();
  ServerHostKeys* keys = hostKeys();
  const std::string server = srvIP;
  runOffGuiThread(
      this,
      [keys, server] {
        HostKeyView view;
        keys->pinOf(server, &view.pinned);
        keys->refusing(server, &view.refused);
        view.pinsFile = keys->fileState();
        return view;
      },
      [dialog](const HostKeyView& view) {
        // A server refused for its key types alone shows those.
        if (dialog)
          dialog->showHostKey(QString::fromStdString(view.pinned.type),
                              QString::fromStdString(view.pinned.fingerprint),
                              QString::fromStdString(view.refused.fingerprint.empty()
                                                         ? view.refused.type
                                                         : view.refused.fingerprint),
                              view.pinsFile);
      });
}

void Network1::onForgetHostKey() {
  const QString address = QString::fromStdString(srvIP);
  QMessageBox box(QMessageBox::Warning, tr("Oublier la clé du serveur ?"),
                  tr("Le prochain serveur qui répondra à l'adresse %1 sera retenu avec sa "
                     "clé.\nÀ faire seulement si le serveur a vraiment été remplacé.")
                      .arg(address),
                  QMessageBox::Yes | QMessageBox::No, srvIpDialog);
  box.setObjectName(QStringLiteral("forgetHostKeyBox"));
  if (box.exec() != QMessageBox::Yes) return;
  if (srvIpDialog) srvIpDialog->showHostKeyReading();
  ServerHostKeys* keys = hostKeys();
  const std::string server = srvIP;
  runOffGuiThread(
      this, [keys, server] { return keys->forget(server, "ORV"); },
      [this, address](ServerHostKeys::Forget result) {
        if (result == ServerHostKeys::Forget::NotWritten)
          setStatus(tr("ERREUR: la clé du serveur %1 n'a pas pu être oubliée.").arg(address));
        else
          setStatus(tr("Clé du serveur %1 oubliée : la prochaine connexion retiendra la sienne.")
                        .arg(address));
        readHostKey();
      });
}

void Network1::slot_newSrvIP(QString newSrvIP) {
  const std::string typed = local8Bit(newSrvIP);
  if (typed.empty() || typed == srvIP) {
    setStatus(tr("Cette Adresse IP Serveur est deja Configurer"));
    return;
  }
  // The address ends up in the exchange's URLs and the traceroute: a dotted quad or a
  // host name only.
  orvDatas* d = datas();
  if (!isServerAddress(typed) || !d) {
    setStatus(tr("ERREUR Adresse IP Serveur non valide."));
    return;
  }
  saveOffGuiThread(
      this, settingsSave::noticeText(),
      [d, typed] { return settingsSave::store(d, {{CFG_STFP_IP, typed}}); },
      [this](int stored) {
        orvDatas* store = datas();
        if (store) srvIP = store->getSFTP_ip();
        setStatus(stored ? tr("Enregistrement de la Nouvelle Adresse IP Serveur(%1)")
                               .arg(QString::fromStdString(srvIP))
                         : saveText(SaveFailed));
      });
}

// ---------------------------------------------------------------------------------------
// Helpers

void Network1::showWifiBlock(bool shown) {
  if (shown) showStatusRow(false);
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui->pB_WifiRadioLevel, ui->label_wifi_title, ui->btn_wifi_ssid, ui->lE_wifi_ssid,
           ui->btn_wifi_type, ui->cB_wifi_authType, ui->btn_wifi_key, ui->lE_wifi_cryptKey})
    w->setVisible(shown);
  shareRoomUnderTheFields(false);
}

void Network1::showStoredWifi() {
  showWifiBlock(true);
  ui->lE_wifi_ssid->setText(QString::fromLocal8Bit(wifiSSID.c_str()));
  ui->cB_wifi_authType->setCurrentIndex(wifiSecurityType);
  ui->lE_wifi_cryptKey->setText(QString::fromLocal8Bit(wifiCryptKey.c_str()));
  for (QWidget* w : std::initializer_list<QWidget*>{ui->lE_wifi_ssid, ui->cB_wifi_authType,
                                                    ui->lE_wifi_cryptKey})
    w->setEnabled(false);
}

void Network1::setSaveButton(bool enabled, bool red) {
  ui->pB_save->setEnabled(enabled);
  ui->pB_save->setStyleSheet(QLatin1String(red ? kRedStyle : kGreyStyle));
}

void Network1::clearOnState(QAbstractButton* button) {
  // The checked button of an exclusive group cannot be unchecked while the group is.
  QButtonGroup* group = button->group();
  if (group) group->setExclusive(false);
  button->setChecked(false);
  if (group) group->setExclusive(true);
}

void Network1::setStatus(const QString& text) {
  ui->labelStatus->setText(text);
  shareRoomUnderTheFields(!text.isEmpty());
}

void Network1::showStatusRow(bool shown) {
  ui->label->setVisible(shown);
  ui->labelStatus->setVisible(shown);
}

void Network1::shareRoomUnderTheFields(bool statusFirst) {
  // Measured with the row hidden, so that the page never lays out taller than the panel.
  showStatusRow(false);
  if (!keyboard || !keyboard->isVisible()) {
    showStatusRow(true);
    return;
  }
  QVBoxLayout* page = ui->verticalLayout;
  const int rest = std::max(page->totalMinimumSize().height(), page->totalHeightForWidth(width()));
  const int statusWidth = width() - page->contentsMargins().left() -
                          page->contentsMargins().right() - ui->label->sizeHint().width() -
                          ui->horizontalLayout_status->spacing();
  const int row = std::max(ui->label->sizeHint().height(),
                           ui->labelStatus->heightForWidth(statusWidth));
  if (rest + page->spacing() + row <= kPanelHeight) {
    showStatusRow(true);
  } else if (statusFirst) {
    keyboard->hide();
    ui->keyboardButton->setText(tr("Clavier\nON"));
    showStatusRow(true);
  }
}

void Network1::countChange() {
  if (iFaceName == "eth0")
    ++ethChangeCount;
  else
    ++wifiChangeCount;
}

// Address, mask and gateway, in the order of the kernel's query (0, 1, 2).
std::array<Network1::AddressField, 3> Network1::addressFields() {
  return {{{ui->lineEditIP, &ipAddress, kAddressKeys[0]},
           {ui->lineEditMask, &netMask, kAddressKeys[1]},
           {ui->lineEditGw, &gateway, kAddressKeys[2]}}};
}

void Network1::connectLists(bool connected) {
  if (connected) {
    connect(ui->comboBox_IFaceType, SIGNAL(currentIndexChanged(int)), this,
            SLOT(onSet_iFaceType(int)), Qt::UniqueConnection);
    connect(ui->comboBox_DHCP, SIGNAL(currentIndexChanged(int)), this, SLOT(onSet_DHCP(int)),
            Qt::UniqueConnection);
  } else {
    disconnect(ui->comboBox_IFaceType, SIGNAL(currentIndexChanged(int)), this,
               SLOT(onSet_iFaceType(int)));
    disconnect(ui->comboBox_DHCP, SIGNAL(currentIndexChanged(int)), this, SLOT(onSet_DHCP(int)));
  }
}

void Network1::selectInterfaceItem() {
  const int item = iFaceName == "ra0" ? 1 : 0;
  // A list without its Wi-Fi item (a "brindlow" kernel) keeps its Ethernet one selected.
  if (item < ui->comboBox_IFaceType->count()) ui->comboBox_IFaceType->setCurrentIndex(item);
}
