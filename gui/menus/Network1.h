// The network page: the controller's interface, DHCP, static address and Wi-Fi settings,
// and its link with the supervision server (server ID, server address, connection test,
// sending and receiving files, the host key the device trusts for the server's address).
// Opened for editing after the network code
// (showNetwork()) or read-only from "Trace Route" (showTraceRoute()). The page reads and
// writes the configuration store (only the fields changed on it) and leaves every network
// action to the core's network, file and exchange services. What talks to the server (the
// reachability check of an opening, the connection test, the file exchanges) runs in a
// thread of its own, under a notice when the technician waits for it, and so do the
// network reconfiguration of a save and every write of the page to the store.
#pragma once

#include <QTime>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAbstractButton;
class QLineEdit;
class QButtonGroup;
class QRegExpValidator;
class QTimer;
class ZuvVirtualKeyboard;
class changeSrvIpDialog;

namespace Ui {
class Network1;
}

class Network1 : public QWidget {
  Q_OBJECT

 public:
  // Why a connection test ended without reaching a server that answered (the network is
  // up): its host key refused (OtherKey, KeyTypes, PinsUnreadable, CannotCheck), the
  // device's account refused by the server (Account), or the SFTP session failing after
  // the key was accepted (Session).
  enum class Refusal { None, OtherKey, KeyTypes, PinsUnreadable, CannotCheck, Account, Session };
  explicit Network1(QWidget* parent = nullptr);
  ~Network1() override;

  void showNetwork();
  void showTraceRoute();

 signals:
  void esc_network();
  void OnReloadConfTimerSignal(int aTimeout);
  // 1: the server ID field, 2: the server address, to be unlocked by the time challenge.
  void emit_ServerIDchange(int field);
  // The daily exchange time of a server ID fetched from the server.
  void OnNetworkConfigAlarm(QTime dailyExchange);

 public slots:
  void onStart_WifiQualityMeasure(bool start);
  void OnEnab_serverID();
  void OnEnab_serverIP();
  void slot_newSrvIP(QString newSrvIP);

  void onBtnClick(bool checked);
  void onSet_DHCP(int _state);
  void onSet_iFaceType(int iFaceType);
  void onSet_wifiCryptMode(int mode);
  void loadNetworkConfiguration();
  void onLanStateSlot(bool state);
  void dispNetworkState(int _network, int _state);
  void onUpdate_WifiQualityLevel();

  void on_keyboardButton_clicked();
  void on_escButton_clicked();
  void on_pB_save_clicked();
  void on_testButton_clicked();
  int onTraceRoute_Start();
  void onEndTestConnection(bool ok);
  void on_sendFilesButton_clicked();
  // The end of a send, after its connection test and its request: what it came to.
  void slot_SendMSRFiles_result(const QString& text);
  void on_receiveFilesButton_clicked();
  // The address dialog's forget button: after a confirmation, the key of the server's
  // address is forgotten (journalled) and the next server met there is pinned.
  void onForgetHostKey();

 private slots:
  // The status line under the fields.
  void setStatus(const QString& text);

 protected:
  void changeEvent(QEvent* e) override;

 private:
  struct AddressField {
    QLineEdit* field;
    std::string* member;
    int key;
  };
  std::array<AddressField, 3> addressFields();
  enum SaveResult { SaveFailed, Saved, SavedUnconfirmed };
  static QString saveText(SaveResult result);
  void applyNetworkSettings(bool unconfirmed);
  // The buttons back, the change counts cleared: the save has ended.
  void endSave();
  // The connection test's steps; `then` runs once the test has ended.
  void startConnectionTest(std::function<void()> then);
  void onTestConnectionCheckID(std::function<void()> then);
  void endConnectionTest(bool reached, std::function<void()> then);
  // With the link up and no server answering at the stored address.
  QString noAnswerText() const;
  // The link down: the cable or the Wi-Fi dongle to check.
  static QString noLinkText();
  // The link up and no server reached at `address`: none answered (Refusal::None), or why the
  // one that answered was refused, then that the network works.
  static QString notReachedText(Refusal refusal, const std::string& address);
  // The address dialog's key row, read from a thread of its own.
  void readHostKey();
  // "./traceroute -n SERVER" into "/home/ORV/traceroute.log"; -1 for no server address.
  static int traceRouteTo(const std::string& server);
  // One more unsaved change, on the counter of the interface of the settings.
  void countChange();
  void showWifiBlock(bool shown);
  void showStoredWifi();
  void setSaveButton(bool enabled, bool red);
  void clearOnState(QAbstractButton* button);
  // The status row and the keyboard share the room under the fields; where both do not
  // fit, a new status puts the keyboard down, else the keyboard hides the status row.
  void shareRoomUnderTheFields(bool statusFirst);
  void showStatusRow(bool shown);
  void connectLists(bool connected);
  void selectInterfaceItem();
  bool enabledFieldsAcceptable() const;

  std::unique_ptr<Ui::Network1> ui;

  std::string iFaceName;        // the interface chosen on the page
  std::string storedIFaceName;  // the one the page was given, or stored since
  int srvID;
  int srvHour;
  int srvMin;
  std::string kernelVersion;
  std::string ipAddress;
  std::string netMask;
  std::string gateway;
  int dhcpState;
  std::string wifiSSID;
  int wifiSecurityType;
  std::string wifiCryptKey;
  std::string srvIP;
  int ethChangeCount;
  int wifiChangeCount;
  bool networkEditMode;
  bool srvIDChanged;
  int lanState;
  int internetState;
  bool networkStatus;
  QTimer* wifiQualityTimer;
  ZuvVirtualKeyboard* keyboard;

  QRegExpValidator* addressValidator;
  QRegExpValidator* idValidator;
  QButtonGroup* fieldButtons;
  changeSrvIpDialog* srvIpDialog;
  // Failure of the last configuration backup load, or of the store's write of a fetched
  // identity, shown under the test's final text.
  QString backupFailure;
  // The last connection test reached the server (a send reports on its own test).
  bool testReachedServer;
  // ... or why it refused one that answered.
  Refusal testRefusal;
  // The last test reached the server, and the device has no server ID after it.
  bool testWithoutId;
};
