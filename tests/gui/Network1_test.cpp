// The network page on a device whose supervision server is the test SFTP server: opening
// in both modes, saving and applying the settings through the network stand-in, the
// connection test with the server identity and the configuration backup, the traceroute,
// sending and receiving files, and the server address dialog.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ORV_fileManip.h"
#include "ORV_sysNet.h"
#include "Network1.h"
#include "ZuvVirtualKeyboard.h"
#include "changeSrvIpDialog.h"
#include "core_device.h"
#include "offGuiThread.h"
#include "ServerHostKeys.h"
#include "support/busy_notice.h"
#include "support/modal_answers.h"
#include "support/page_driving.h"
#include "file_size_limit.h"
#include "fsync_hook.h"
#include "lock_holder.h"
#include "read_only_bind.h"
#include "sftp_test_server.h"
#include "support/orvqt_workdir.h"
#include "support/screen_shot.h"
#include "support/slow_store.h"
#include "support/text_fits.h"
#include "time_bounds.h"

namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
// Position of `part` in `text`, npos when missing.
size_t at(const std::string& text, const std::string& part) { return text.find(part); }

const char kTestOk[] = "Reseau INTERNET OK, Connexion avec le serveur reussie.";
// The link up and no server answering at `address`.
std::string noAnswerFrom(const std::string& address) {
  return "Le serveur " + address + " n'a pas répondu.";
}
// The line under the reason of a refusal: the server answered.
const char kNetworkWorks[] = "\nLe réseau fonctionne : le serveur a répondu.";
// The line of a send whose upload waits for the server.
const char kSendQueued[] = "\nEnvoi en attente : il partira dès que le serveur répondra.";
const char kSaveRefused[] = "ERREUR Reconfiguration Reseau, veuillez corriger et reessayer.";
const char kSaved[] = "Enregistrement CONFIG Reseau reussie.";
const char kSavedUnconfirmed[] = "CONFIG Reseau appliquee, ecriture en flash non confirmee.";
const char kGrey[] = "QPushButton { color: rgb(167, 167, 167); }";
const char kRed[] = "QPushButton { color: rgb(255, 0, 0); }";
// A remote actions file that sets the alarm delay to 45 minutes.
const char kDelayAction[] =
    "<actions>\n  <action type=\"1\" key=\"ALARME_TEMPORISATION\" value=\"45\" "
    "journal=\"1\"/>\n</actions>\n";

using Keys = std::map<std::string, std::string>;

// Lines of section General: these defaults, with `overrides` replacing or adding keys.
std::string netConfig(const Keys& overrides = {}) {
  std::map<std::string, std::string> keys = {
      {"CONFIG_STFP_IP", "127.0.0.1"}, {"CONFIG_SRV_ID", "12"},
      {"CONFIG_IFACE", "eth0"},        {"CONFIG_DHCP", "0"},
      {"CONFIG_IP", "192.168.1.48"},   {"CONFIG_MASK", "255.255.255.0"},
      {"CONFIG_GW", "192.168.1.1"},    {"FLAG_PREM_DEMARRAGE", "1"}};
  for (const auto& o : overrides) keys[o.first] = o.second;
  std::string lines;
  for (const auto& k : keys) lines += k.first + "=" + k.second + "\n";
  return lines;
}

// A device with its network stand-in (eth0 with its cable, its address and default route),
// its boot script, orvQT's working directory, and the network page on top.
struct NetworkDevice : CoreDevice {
  explicit NetworkDevice(const Keys& overrides = Keys(), bool serverReachable = true)
      : CoreDevice(netConfig(overrides), serverReachable) {
    box.write("/sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e\n");
    box.write("/sys/class/net/eth0/flags", "0x1043\n");
    box.write("/sys/class/net/eth0/ipv4", "192.168.1.48 255.255.255.0\n");
    box.write("/sys/class/net/eth0/carrier", "1\n");
    box.write("/proc/net/route",
              "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\t"
              "IRTT\neth0\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    box.mkdirs("/usr/share");
    box.mkdirs("/etc/init.d");
    core->ORV_fileManip_Ptr()->CreateDefaultRCFile(false);
    // What the device did so far is not what the page does.
    std::remove(box.path("/platform_calls.log").c_str());
    std::remove(box.path("/log/commands.log").c_str());
  }
  // The page's server checks run in threads of their own that use the exchange thread: the
  // plant is taken down only once they have ended, whatever the test left running.
  ~NetworkDevice() override {
    EXPECT_TRUE(offGuiWorkEnded());
  }
  void addDongle(const std::string& link = "57\n") {
    box.write("/sys/class/net/ra0/address", "00:0c:43:00:00:01\n");
    box.write("/sys/class/net/ra0/flags", "0x1043\n");
    box.write("/sys/class/net/ra0/ipv4", "192.168.2.30 255.255.255.0\n");
    box.write("/sys/class/net/ra0/carrier", "1\n");
    box.write("/sys/class/net/ra0/wireless/link", link);
    box.mkdirs("/home/WIRELESS");  // where the driver and its settings live
  }
  Network1& open(bool edit) {
    page.reset(new Network1(nullptr));
    reloads.reset(new QSignalSpy(page.get(), &Network1::OnReloadConfTimerSignal));
    alarms.reset(new QSignalSpy(page.get(), &Network1::OnNetworkConfigAlarm));
    page->resize(640, 480);
    page->show();
    if (edit)
      page->showNetwork();
    else
      page->showTraceRoute();
    return *page;
  }
  template <typename W = QWidget>
  W* w(const char* name) {
    return page->findChild<W*>(QLatin1String(name));
  }
  void click(const char* name) { w<QPushButton>(name)->click(); }
  // A tap on the connection test, send, receive or save, and the page once what it started
  // has ended: the exchanges run in threads of their own, the test button back at the end.
  void exchange(const char* name) {
    click(name);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return offgui::unfinished() == 0 && w("testButton")->isEnabled(); },
        timeBound(30000)))
        << name << " did not end";
  }
  std::string status() { return w<QLabel>("labelStatus")->text().toStdString(); }
  std::string text(const char* name) { return w<QLineEdit>(name)->text().toStdString(); }
  // Unlocks the server ID as a right answer to the time challenge does and types `id` in
  // place of the one shown.
  void typeServerId(const char* id) {
    page->OnEnab_serverID();
    QLineEdit* field = w<QLineEdit>("lineEditID");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, id);
  }
  // Unlocks an address field by its button and types `typed` into it.
  void retype(const char* button, const char* field, const QString& typed) {
    click(button);
    QLineEdit* edit = w<QLineEdit>(field);
    ASSERT_TRUE(edit->isEnabled());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
  }
  bool showsPicture(const char* file) {
    const QImage shown = w<QLabel>("label_net_state")->pixmap(Qt::ReturnByValue).toImage();
    return !shown.isNull() &&
           shown == QImage(QStringLiteral("gui_images/") + file).convertToFormat(shown.format());
  }
  // Nothing of a save reached the settings, the boot script or the interfaces.
  void expectNothingWritten(const std::string& conf, const std::string& rcs) {
    EXPECT_EQ(config(), conf);
    EXPECT_EQ(box.read("/etc/init.d/rcS"), rcs);
    EXPECT_FALSE(has(box.commands(), "ifconfig"));
    EXPECT_FALSE(has(box.platformCalls(), "ioctl"));
  }
  int mes(int index) { return core->datas()->getMES_struct(index).intValue; }
  std::string shot(const std::string& state) { return saveScreen(page.get(), "Network1-" + state); }

  QApplication& app = testApplication();
  std::string workDir = prepareOrvqtWorkDir(box);
  WorkingDirectory cwd{workDir};
  std::unique_ptr<Network1> page;
  std::unique_ptr<QSignalSpy> reloads;
  std::unique_ptr<QSignalSpy> alarms;
};

// One test server with the trees of devices 12 and 99 for the whole program.
using Network1Test = SftpServerSuite<12, 99>;

TEST_F(Network1Test, OpensForEditingWithTheStoredSettings) {
  NetworkDevice dev;
  dev.open(true);
  EXPECT_EQ(dev.text("lineEditID"), "12");
  EXPECT_FALSE(dev.w("lineEditID")->isEnabled());
  EXPECT_TRUE(dev.w("comboBox_IFaceType")->isEnabled());
  EXPECT_TRUE(dev.w("comboBox_DHCP")->isEnabled());
  EXPECT_EQ(dev.w<QComboBox>("comboBox_IFaceType")->currentText().toStdString(), "eth0 Ethernet");
  EXPECT_EQ(dev.w<QComboBox>("comboBox_DHCP")->currentText().toStdString(), "OFF");
  EXPECT_EQ(dev.text("lineEditIP"), "192.168.1.48");
  EXPECT_EQ(dev.text("lineEditMask"), "255.255.255.0");
  EXPECT_EQ(dev.text("lineEditGw"), "192.168.1.1");
  for (const char* field : {"lineEditIP", "lineEditMask", "lineEditGw"})
    EXPECT_FALSE(dev.w(field)->isEnabled()) << field;
  QPushButton* save = dev.w<QPushButton>("pB_save");
  EXPECT_TRUE(save->isVisible());
  EXPECT_FALSE(save->isEnabled());
  EXPECT_EQ(save->styleSheet().toStdString(), kGrey);
  for (const char* hidden : {"label_wifi_title", "btn_wifi_ssid", "lE_wifi_ssid", "btn_wifi_type",
                             "cB_wifi_authType", "btn_wifi_key", "lE_wifi_cryptKey",
                             "pB_WifiRadioLevel"})
    EXPECT_FALSE(dev.w(hidden)->isVisible()) << hidden;
  EXPECT_EQ(dev.status(), "");
  EXPECT_TRUE(dev.showsPicture("ethernet_on.png"));
  ASSERT_EQ(dev.reloads->count(), 1);
  EXPECT_EQ(dev.reloads->at(0).at(0).toInt(), 900000);
  dev.shot("edit-eth0");

  // The keyboard comes and goes with its button.
  dev.click("keyboardButton");
  EXPECT_TRUE(dev.w("keyboard")->isVisible());
  EXPECT_EQ(dev.w<QPushButton>("keyboardButton")->text().toStdString(), "Clavier\nOFF");
  dev.shot("edit-keyboard");
  dev.click("keyboardButton");
  EXPECT_FALSE(dev.w("keyboard")->isVisible());
}

TEST_F(Network1Test, ReadOnlyViewOnWifiMeasuresTheLinkQuality) {
  NetworkDevice dev(Keys{{"CONFIG_IFACE", "ra0"},
                     {"CONFIG_WIFI_SSID", "atelier"},
                     {"CONFIG_WIFI_TYPE", "2"},
                     {"CONFIG_WIFI_KEY", "secret"}});
  dev.addDongle();
  dev.open(false);
  for (const char* hidden : {"pB_save", "keyboardButton", "btnSERVER", "btn_wifi_key",
                             "lE_wifi_cryptKey"})
    EXPECT_FALSE(dev.w(hidden)->isVisible()) << hidden;
  EXPECT_EQ(dev.text("lE_wifi_ssid"), "atelier");
  EXPECT_EQ(dev.w<QComboBox>("cB_wifi_authType")->currentText().toStdString(), "WPAPSK2 TKIP");
  for (const char* off : {"lE_wifi_ssid", "cB_wifi_authType", "comboBox_IFaceType",
                          "comboBox_DHCP", "lineEditID"})
    EXPECT_FALSE(dev.w(off)->isEnabled()) << off;
  EXPECT_TRUE(dev.w("pB_WifiRadioLevel")->isVisible());
  EXPECT_TRUE(dev.showsPicture("wifi_on.png"));
  QTimer* quality = dev.page->findChild<QTimer*>(QStringLiteral("wifiQualityTimer"));
  ASSERT_NE(quality, nullptr);
  EXPECT_TRUE(quality->isActive());
  EXPECT_EQ(quality->interval(), 2000);
  ASSERT_EQ(dev.reloads->count(), 1);
  EXPECT_EQ(dev.reloads->at(0).at(0).toInt(), 900000);

  dev.page->onUpdate_WifiQualityLevel();
  EXPECT_EQ(dev.w<QProgressBar>("pB_WifiRadioLevel")->value(), 57);
  dev.shot("view-wifi");
  std::remove(dev.box.path("/sys/class/net/ra0/wireless/link").c_str());
  dev.page->onUpdate_WifiQualityLevel();
  EXPECT_EQ(dev.status(), "ERREUR WIFI USB non Configurer");

  dev.page->onStart_WifiQualityMeasure(false);
  EXPECT_EQ(dev.page->findChild<QTimer*>(QStringLiteral("wifiQualityTimer")), nullptr);
}

TEST_F(Network1Test, BrindlowKernelOffersNoWifiInterface) {
  NetworkDevice dev(Keys{{"CONFIG_IFACE", "ra0"},
                         {"CONFIG_KERNEL_VER", "2.6.35.3-brindlow"},
                         {"CONFIG_WIFI_SSID", "atelier"}});
  dev.open(true);
  QComboBox* interfaces = dev.w<QComboBox>("comboBox_IFaceType");
  ASSERT_EQ(interfaces->count(), 1);
  EXPECT_EQ(interfaces->currentText().toStdString(), "eth0 Ethernet");
  EXPECT_TRUE(dev.w("lE_wifi_ssid")->isVisible());
  EXPECT_EQ(dev.text("lE_wifi_ssid"), "atelier");
}

// The opening crosses the network picture only with the link down, whatever the last check
// stored or the server answers now; with the link up and no server answering it says so, as
// the connection test does, once its check (in a thread of its own) comes back.
TEST_F(Network1Test, OpeningCrossesThePictureOnlyWithTheLinkDown) {
  const struct {
    const char* state;
    const char* server;
    bool cable;
    const char* picture;
    bool said;  // the server's silence
  } cases[] = {
      {"server-answers", "127.0.0.1", true, "ethernet_on.png", false},
      {"no-server", "127.0.0.9", true, "ethernet_on.png", true},
      {"no-cable", "127.0.0.1", false, "ethernet_off.png", false},
  };
  for (const auto& c : cases) {
    for (const char* code : {"fr", "de", "ru"}) {
      SCOPED_TRACE(std::string(c.state) + " " + code);
      // The last check stored the server unreachable: the picture does not follow it.
      NetworkDevice dev(Keys{{"CONFIG_STFP_IP", c.server}}, false);
      if (!c.cable) dev.box.write("/sys/class/net/eth0/carrier", "0\n");
      PanelLanguage language(code);
      ASSERT_TRUE(language.loaded);
      dev.open(true);
      EXPECT_TRUE(dev.showsPicture(c.picture));
      if (!c.cable) {
        EXPECT_EQ(offgui::unfinished(), 0) << "no server asked without a link";
      }
      const QString silent =
          QCoreApplication::translate("Network1", "Le serveur %1 n'a pas répondu.")
              .arg(QLatin1String(c.server));
      if (c.said) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dev.w<QLabel>("labelStatus")->text() == silent; }, timeBound(30000)))
            << dev.status();
      }
      ASSERT_TRUE(offGuiWorkEnded());
      QCoreApplication::processEvents();
      EXPECT_TRUE(dev.showsPicture(c.picture));
      if (!c.said) {
        EXPECT_EQ(dev.status(), "");
      }
      EXPECT_EQ(cutLabels(dev.page.get()), "");
      dev.shot(std::string("opening-") + c.state + "-" + code);
    }
  }
}

TEST_F(Network1Test, ConnectionTestFetchesTheServerIdentityAndTracesTheRoute) {
  NetworkDevice dev(Keys{{"CONFIG_SRV_ID", "0"}});
  server_.write("ORV/compteur/numerodossier.txt", "1234\n3\n15\n");
  const std::string trace = "traceroute to 127.0.0.1\n 1  127.0.0.1  0.05 ms\n";
  dev.box.write("/platform_stub/traceroute.out", trace);
  dev.open(true);

  dev.exchange("testButton");
  EXPECT_EQ(dev.text("lineEditID"), "1234");
  EXPECT_TRUE(dev.configHas("CONFIG_SRV_ID=1234"));
  EXPECT_TRUE(dev.configHas("CONFIG_SRV_HOUR=3"));
  EXPECT_TRUE(dev.configHas("CONFIG_SRV_MIN=15"));
  EXPECT_FALSE(server_.exists("ORV/compteur/numerodossier.txt"));
  EXPECT_TRUE(dev.box.exists("/home/ORV/numerodossier.txt"));
  ASSERT_EQ(dev.alarms->count(), 1);
  EXPECT_EQ(dev.alarms->at(0).at(0).toTime(), QTime(3, 15, 0));
  EXPECT_TRUE(has(dev.box.platformCalls(), "traceroute -n 127.0.0.1\n"));
  EXPECT_EQ(dev.box.read("/home/ORV/traceroute.log"), trace);
  EXPECT_EQ(dev.box.read("/usr/share/rcS"), dev.box.read("/etc/init.d/rcS"));
  EXPECT_EQ(dev.box.read("/usr/share/config.conf"), dev.config());
  EXPECT_EQ(dev.mes(565), 1);
  EXPECT_EQ(dev.mes(566), 1);
  EXPECT_EQ(dev.status(), kTestOk);
  EXPECT_TRUE(dev.w("testButton")->isEnabled());
  dev.shot("test-identity");

  // The server gone silent: the link is up, so the network picture stays up and the test
  // says that the server did not answer, not that there is no network.
  std::remove(dev.box.path("/platform_calls.log").c_str());
  ASSERT_TRUE(server_.suspend());
  dev.exchange("testButton");
  ASSERT_TRUE(server_.resume());
  EXPECT_EQ(dev.status(), noAnswerFrom("127.0.0.1"));
  EXPECT_EQ(dev.mes(565), 1);
  EXPECT_EQ(dev.mes(566), 0);
  EXPECT_TRUE(dev.showsPicture("ethernet_on.png"));
  EXPECT_FALSE(has(dev.box.platformCalls(), "traceroute"));
  dev.shot("test-no-server");
  for (const char* code : {"de", "ru"}) {
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    QCoreApplication::processEvents();
    dev.page->onEndTestConnection(false);
    EXPECT_EQ(cutLabels(dev.page.get()), "") << code;
    dev.shot(std::string("test-no-server-") + code);
  }

  // No cable: the link state is written, the server is not tried, the picture is crossed.
  dev.box.write("/sys/class/net/eth0/carrier", "0\n");
  dev.exchange("testButton");
  EXPECT_EQ(dev.status(),
            "Veuillez verifier que votre cable ethernet est raccorder\n"
            "OU que votre dongle USB WiFi est brancher.");
  EXPECT_EQ(dev.mes(565), 0);
  EXPECT_TRUE(dev.showsPicture("ethernet_off.png"));
  EXPECT_TRUE(dev.w("comboBox_DHCP")->isEnabled());
  dev.shot("test-no-cable");
}

// A backup of server ID 99: a valid one is put in place and the device restarts; a broken
// one leaves every live file as it was and says so under the test's final text.
TEST_F(Network1Test, NewServerIdLoadsItsBackup) {
  for (bool valid : {true, false}) {
    SCOPED_TRACE(valid ? "valid backup" : "broken backup");
    NetworkDevice dev;
    dev.box.write("/home/ORV/moy.msr", "live means\n");
    const std::string backupConf =
        valid ? "[General]\nCONFIG_SRV_ID=99\nCONFIG_STFP_IP=127.0.0.1\n" : "[Autre]\nX=1\n";
    server_.write("ORV/99/config.conf", backupConf);
    server_.write("ORV/99/moy.msr", "server means\n");
    dev.open(true);

    dev.typeServerId("99");
    EXPECT_TRUE(dev.w("lineEditID")->isEnabled());
    EXPECT_EQ(dev.w("pB_save")->styleSheet().toStdString(), kRed);
    dev.exchange("pB_save");
    EXPECT_EQ(dev.status(), "Changement ID 99 Sauvegarder.");
    EXPECT_TRUE(dev.configHas("CONFIG_SRV_ID=99"));
    EXPECT_FALSE(has(dev.box.platformCalls(), "ifconfig"));

    const std::string conf = dev.config(), rcs = dev.box.read("/etc/init.d/rcS");
    dev.exchange("testButton");
    const std::string calls = dev.box.platformCalls();
    if (valid) {
      EXPECT_EQ(dev.config(), backupConf);
      EXPECT_EQ(dev.box.read("/home/ORV/moy.msr"), "server means\n");
      EXPECT_TRUE(dev.proc->get_sleepThreadState());
      const size_t low = at(calls, "gpio PORTE7 OUTPUT 0"), high = at(calls, "gpio PORTE7 OUTPUT 1"),
                   reboot = at(calls, "reboot"), trace = at(calls, "traceroute -n");
      ASSERT_NE(reboot, std::string::npos) << calls;
      EXPECT_LT(low, high);
      EXPECT_LT(high, reboot);
      EXPECT_LT(reboot, trace);
      EXPECT_EQ(dev.status(), kTestOk);
    } else {
      EXPECT_EQ(dev.status(), std::string(kTestOk) +
                                  "\nECHEC Recuperation des fichiers(2) de CONFIG VOREDANE, "
                                  "veuillez reessayer");
      EXPECT_EQ(dev.config(), conf);
      EXPECT_EQ(dev.box.read("/home/ORV/moy.msr"), "live means\n");
      EXPECT_EQ(dev.box.read("/etc/init.d/rcS"), rcs);
      EXPECT_FALSE(has(calls, "reboot"));
      EXPECT_FALSE(dev.box.exists("/home/ORV/config.conf.download"));
      EXPECT_FALSE(dev.box.exists("/home/ORV/moy.msr.download"));
      dev.shot("test-broken-backup");
    }
  }
}

// A save writes only what was changed on the page: an interface received from the server
// while the page was open stays.
TEST_F(Network1Test, SaveKeepsAnInterfaceReceivedMeanwhile) {
  NetworkDevice dev;
  dev.open(true);
  std::list<std::pair<std::string, std::string>> pushed = {{"CONFIG_IFACE", "ra0"}};
  std::thread server([&] { dev.core->datas()->dispatchNetCFG_List(pushed); });
  server.join();
  ASSERT_TRUE(dev.configHas("CONFIG_IFACE=ra0"));
  dev.typeServerId("99");
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), "Changement ID 99 Sauvegarder.");
  EXPECT_TRUE(dev.configHas("CONFIG_SRV_ID=99"));
  EXPECT_TRUE(dev.configHas("CONFIG_IFACE=ra0"));
  EXPECT_EQ(dev.core->datas()->getCFG_struct(CFG_IFACE).stringValue, "ra0");
}

TEST_F(Network1Test, StaticAddressIsSavedAndApplied) {
  struct Case {
    const char* failingRequest;  // "" for none
    const char* status;
  };
  for (const Case& c : {Case{"", kSaved}, Case{"SIOCSIFNETMASK", kSaveRefused}}) {
    SCOPED_TRACE(c.failingRequest);
    NetworkDevice dev;
    if (*c.failingRequest)
      dev.box.write(std::string("/platform_stub/ioctl_") + c.failingRequest + ".status", "1\n");
    dev.open(true);
    dev.retype("btnIP", "lineEditIP", "192.168.1.60");
    EXPECT_EQ(dev.w("pB_save")->styleSheet().toStdString(), kRed);
    // The reconfiguration's commands run off the screen's thread, under a notice.
    dev.click("pB_save");
    ASSERT_NE(visibleNotice(dev.page.get()), nullptr);
    if (!*c.failingRequest) dev.shot("save-applying");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dev.w("testButton")->isEnabled(); },
                                timeBound(30000)));
    EXPECT_EQ(visibleNotice(dev.page.get()), nullptr);
    EXPECT_EQ(dev.status(), c.status);
    EXPECT_TRUE(dev.configHas("CONFIG_IP=192.168.1.60"));
    EXPECT_TRUE(has(dev.box.read("/etc/init.d/rcS"),
                    "/sbin/ifconfig eth0 192.168.1.60 netmask 255.255.255.0"));
    const std::string commands = dev.box.commands(), calls = dev.box.platformCalls();
    ASSERT_NE(at(commands, "/sbin/ifconfig ra0 down"), std::string::npos);
    EXPECT_LT(at(commands, "/sbin/ifconfig eth0 down"), at(commands, "/sbin/ifconfig ra0 down"));
    EXPECT_FALSE(has(commands, "insmod") || has(commands, "rmmod"));
    EXPECT_TRUE(has(calls, "ioctl SIOCSIFADDR eth0 192.168.1.60\n"));
    EXPECT_TRUE(has(calls, "ioctl SIOCSIFNETMASK eth0 255.255.255.0\n"));
    const size_t route = at(calls, "ioctl SIOCADDRT 0.0.0.0 mask 0.0.0.0 gw 192.168.1.1");
    if (*c.failingRequest) {
      EXPECT_EQ(route, std::string::npos);
    } else {
      EXPECT_NE(route, std::string::npos);
      dev.shot("saved-static");
    }
    EXPECT_FALSE(dev.w("pB_save")->isEnabled());
    EXPECT_EQ(dev.w("pB_save")->styleSheet().toStdString(), kGrey);
  }
}

TEST_F(Network1Test, HalfTypedFieldsAreRefusedWithNothingWritten) {
  NetworkDevice dev;
  dev.open(true);
  const std::string conf = dev.config(), rcs = dev.box.read("/etc/init.d/rcS");
  dev.retype("btnIP", "lineEditIP", "192.168.1.");
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), kSaveRefused);
  dev.expectNothingWritten(conf, rcs);
  EXPECT_TRUE(dev.w("lineEditIP")->isEnabled());
  EXPECT_TRUE(dev.w("pB_save")->isEnabled());
  EXPECT_EQ(dev.w("pB_save")->styleSheet().toStdString(), kRed);
  dev.shot("save-refused");

  // The half-typed address stays refused once its field is closed by another button.
  dev.click("btnMask");
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), kSaveRefused);
  EXPECT_EQ(dev.config(), conf);

  // The ID field takes digits only, and an emptied one is refused the same way.
  dev.retype("btnIP", "lineEditIP", "192.168.1.48");
  dev.page->OnEnab_serverID();
  QLineEdit* id = dev.w<QLineEdit>("lineEditID");
  id->setFocus();
  id->end(false);
  QTest::keyClick(id, Qt::Key_Backspace);  // "1"
  QTest::keyClicks(id, "2a");
  EXPECT_EQ(dev.text("lineEditID"), "12");
  id->clear();
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), kSaveRefused);
  EXPECT_EQ(dev.config(), conf);
  EXPECT_TRUE(id->isEnabled());
}

// Leading zeros (octal to the system's converters), no address, broadcast, a split mask
// and a network that cannot be routed: the save shows its error and writes nothing, neither settings, nor boot script,
// nor interface. A plain address is taken.
TEST_F(Network1Test, UnusableAddressesAreRefusedWithNothingWritten) {
  struct Case {
    const char* button;
    const char* field;
    const char* typed;
    bool saved;
  } cases[] = {
      {"btnIP", "lineEditIP", "192.168.1.010", false},
      {"btnIP", "lineEditIP", "192.168.001.060", false},
      {"btnIP", "lineEditIP", "192.168.1.08", false},
      {"btnIP", "lineEditIP", "0.0.0.0", false},
      {"btnIP", "lineEditIP", "255.255.255.255", false},
      {"btnGW", "lineEditGw", "255.255.255.255", false},
      {"btnGW", "lineEditGw", "192.168.1.08", false},
      {"btnMask", "lineEditMask", "255.0.255.0", false},
      // A network the kernel would not route: gateway outside the subnet or the address
      // itself, the subnet's own network or broadcast address.
      {"btnGW", "lineEditGw", "10.0.0.1", false},
      {"btnGW", "lineEditGw", "192.168.1.48", false},
      {"btnIP", "lineEditIP", "192.168.1.0", false},
      {"btnIP", "lineEditIP", "192.168.1.255", false},
      {"btnGW", "lineEditGw", "192.168.1.255", false},
      {"btnGW", "lineEditGw", "192.168.1.0", false},
      {"btnIP", "lineEditIP", "192.168.1.10", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    NetworkDevice dev;
    dev.open(true);
    const std::string conf = dev.config(), rcs = dev.box.read("/etc/init.d/rcS"),
                      calls = dev.box.platformCalls();
    dev.retype(c.button, c.field, QString::fromLatin1(c.typed));
    dev.exchange("pB_save");
    if (c.saved) {
      EXPECT_EQ(dev.status(), kSaved);
      EXPECT_TRUE(dev.configHas(std::string("CONFIG_IP=") + c.typed));
      EXPECT_TRUE(has(dev.box.platformCalls(), "ioctl SIOCSIFADDR eth0 192.168.1.10\n"));
      continue;
    }
    EXPECT_EQ(dev.status(), kSaveRefused);
    EXPECT_EQ(dev.config(), conf);
    EXPECT_EQ(dev.box.read("/etc/init.d/rcS"), rcs);
    EXPECT_EQ(dev.box.platformCalls(), calls);
    EXPECT_FALSE(has(dev.box.commands(), "ifconfig"));
    if (std::string(c.typed) == "192.168.1.010") dev.shot("address-refused");
  }
}

// Gateway 0.0.0.0 is a static network without a gateway: a save with it stored or typed
// works, sets address and mask, adds no default route and writes no resolver.
TEST_F(Network1Test, StaticNetworkWithoutGatewaySaves) {
  struct Case {
    const char* what;
    Keys stored;
    const char *button, *field, *typed;  // button nullptr: the DHCP list is set to OFF
  } cases[] = {
      {"address typed, no gateway stored", Keys{{"CONFIG_GW", "0.0.0.0"}}, "btnIP", "lineEditIP",
       "192.168.1.60"},
      {"no gateway typed", Keys(), "btnGW", "lineEditGw", "0.0.0.0"},
      {"DHCP without a route switched to static",
       Keys{{"CONFIG_DHCP", "1"}, {"CONFIG_IP", "192.168.1.77"}, {"CONFIG_GW", "0.0.0.0"}}, nullptr,
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetworkDevice dev(c.stored);
    std::remove(dev.box.path("/etc/resolv.conf").c_str());
    dev.open(true);
    if (c.button)
      dev.retype(c.button, c.field, QString::fromLatin1(c.typed));
    else
      dev.w<QComboBox>("comboBox_DHCP")->setCurrentIndex(0);
    dev.exchange("pB_save");
    EXPECT_EQ(dev.status(), kSaved);
    const std::string address = dev.text("lineEditIP");
    EXPECT_TRUE(dev.configHas("CONFIG_DHCP=0"));
    EXPECT_TRUE(dev.configHas("CONFIG_IP=" + address));
    EXPECT_TRUE(dev.configHas("CONFIG_GW=0.0.0.0"));
    const std::string rcs = dev.box.read("/etc/init.d/rcS"), calls = dev.box.platformCalls();
    EXPECT_TRUE(has(rcs, "/sbin/ifconfig eth0 " + address + " netmask 255.255.255.0\n"));
    EXPECT_FALSE(has(rcs, "udhcpc"));
    EXPECT_FALSE(dev.box.exists("/etc/resolv.conf"));
    EXPECT_TRUE(has(calls, "ioctl SIOCSIFADDR eth0 " + address + "\n"));
    EXPECT_TRUE(has(calls, "ioctl SIOCSIFNETMASK eth0 255.255.255.0\n"));
    EXPECT_FALSE(has(calls, "SIOCADDRT"));
    EXPECT_EQ(dev.text("lineEditGw"), "0.0.0.0");
    if (c.button && std::string(c.button) == "btnIP") dev.shot("saved-without-gateway");
  }

  // Only a Wi-Fi key typed: the stored gateway 0.0.0.0 is checked though not retyped.
  NetworkDevice dev(Keys{{"CONFIG_IFACE", "ra0"}, {"CONFIG_WIFI_TYPE", "1"}, {"CONFIG_GW", "0.0.0.0"}});
  dev.addDongle();
  dev.open(true);
  dev.retype("btn_wifi_key", "lE_wifi_cryptKey", "cle atelier 2");
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), kSaved);
  EXPECT_EQ(dev.core->datas()->getCFG_struct(CFG_WIFI_KEY).stringValue, "cle atelier 2");
  EXPECT_TRUE(has(dev.box.read("/home/WIRELESS/RT2870STA.dat"), "WPAPSK=cle atelier 2\n"));
  EXPECT_FALSE(has(dev.box.platformCalls(), "SIOCADDRT"));
  dev.shot("saved-wifi-key-without-gateway");
}

// Holds the store's key lock from another thread until release(): every write of the page
// meanwhile runs into its timeout, however slow the machine.
class KeyLockHeld {
public:
  explicit KeyLockHeld(orvDatas* store)
      : holder_([this, store] {
          const bool taken = store->lock_ORVconfig() == 1;
          std::unique_lock<std::mutex> lock(mutex_);
          state_ = taken ? kHeld : kFailed;
          changed_.notify_all();
          changed_.wait(lock, [this] { return state_ == kReleasing; });
          if (taken) store->unlock_ORVconfig();
        }) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return state_ != kStarting; });
    held_ = state_ == kHeld;
  }
  bool held() const { return held_; }
  void release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      state_ = kReleasing;
    }
    changed_.notify_all();
    if (holder_.joinable()) holder_.join();
  }
  ~KeyLockHeld() { release(); }

private:
  enum State { kStarting, kHeld, kFailed, kReleasing };
  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = kStarting;
  bool held_ = false;
  std::thread holder_;
};

// A save whose writes cannot reach the store says so, stores and applies nothing; once the
// store is free again, the same typed address is written by the next save.
TEST_F(Network1Test, SaveWithTheStoreLockedReportsNothingSaved) {
  NetworkDevice dev;
  dev.open(true);
  const std::string conf = dev.config(), rcs = dev.box.read("/etc/init.d/rcS");
  dev.retype("btnIP", "lineEditIP", "192.168.1.60");
  {
    KeyLockHeld locked(dev.core->datas());
    ASSERT_TRUE(locked.held());
    dev.exchange("pB_save");
    EXPECT_EQ(dev.status(), kSaveRefused);
  }
  dev.expectNothingWritten(conf, rcs);
  EXPECT_FALSE(dev.w("pB_save")->isEnabled());
  dev.shot("save-store-locked");

  dev.click("btnIP");
  ASSERT_EQ(dev.text("lineEditIP"), "192.168.1.60");
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), kSaved);
  EXPECT_TRUE(dev.configHas("CONFIG_IP=192.168.1.60"));
  EXPECT_TRUE(has(dev.box.platformCalls(), "ioctl SIOCSIFADDR eth0 192.168.1.60\n"));
}

// The network settings the store holds, as one text.
std::string storedNetworkSet(orvDatas* d) {
  std::string set = std::to_string(d->getCFG_struct(CFG_DHCP).charValue) + " " +
                    std::to_string(d->getCFG_struct(CFG_WIFI_TYPE).intValue);
  for (int id : {CFG_IFACE, CFG_IP, CFG_MASK, CFG_GW, CFG_WIFI_SSID, CFG_WIFI_KEY})
    set += " " + d->getCFG_struct(id).stringValue;
  return set;
}

// A save whose one write cannot be made (the file lock held elsewhere) keeps none of its
// fields, whichever field changed: neither in the file nor in memory, where a later save of
// another key would write them. Each field is a case of its own: each save waits out the
// lock's five whole timeouts.
struct FailedSaveCase {
  const char* what;
  std::function<void(NetworkDevice&)> edit;
};
const FailedSaveCase kFailedSaveCases[] = {
  // Without a dongle, the link quality read every 2 s puts its error on the status line,
  // in step with the held lock's 2 s: stopped, so that the line shows the save's outcome.
  {"interface",
   [](NetworkDevice& dev) {
     dev.w<QComboBox>("comboBox_IFaceType")->setCurrentIndex(1);
     dev.page->onStart_WifiQualityMeasure(false);
   }},
  {"DHCP", [](NetworkDevice& dev) { dev.w<QComboBox>("comboBox_DHCP")->setCurrentIndex(1); }},
  {"address", [](NetworkDevice& dev) { dev.retype("btnIP", "lineEditIP", "192.168.1.60"); }},
  {"mask", [](NetworkDevice& dev) { dev.retype("btnMask", "lineEditMask", "255.255.0.0"); }},
  {"gateway", [](NetworkDevice& dev) { dev.retype("btnGW", "lineEditGw", "192.168.1.2"); }},
  {"Wi-Fi name",
   [](NetworkDevice& dev) { dev.retype("btn_wifi_ssid", "lE_wifi_ssid", "Magasin"); }},
};

class Network1FailedSave : public Network1Test, public testing::WithParamInterface<int> {};

TEST_P(Network1FailedSave, KeepsNoFieldOfTheSet) {
  const FailedSaveCase& c = kFailedSaveCases[GetParam()];
  SCOPED_TRACE(c.what);
  const bool wifi = std::string(c.what) == "Wi-Fi name";
  NetworkDevice dev(wifi ? Keys{{"CONFIG_IFACE", "ra0"}, {"CONFIG_WIFI_TYPE", "1"}} : Keys());
  if (wifi) dev.addDongle();
  orvDatas* d = dev.core->datas();
  dev.open(true);
  const std::string conf = dev.config(), rcs = dev.box.read("/etc/init.d/rcS"),
                    set = storedNetworkSet(d);
  c.edit(dev);
  {
    LockHeldElsewhere held([&] { return d->lock_FILEconfig() == 1; },
                           [&] { d->unlock_FILEconfig(); });
    dev.exchange("pB_save");
  }
  EXPECT_EQ(dev.status(), kSaveRefused);
  dev.expectNothingWritten(conf, rcs);
  EXPECT_EQ(storedNetworkSet(d), set);
  int hour = 5;
  ASSERT_EQ(d->setCFG_struct(CFG_SRV_HOUR, &hour), 1);
  EXPECT_EQ(storedNetworkSet(d), set);
  ASSERT_TRUE(dev.configHas("CONFIG_SRV_HOUR=5"));
  EXPECT_TRUE(dev.configHas("CONFIG_DHCP=0"));
  for (int id : {CFG_IFACE, CFG_IP, CFG_MASK, CFG_GW, CFG_WIFI_SSID, CFG_WIFI_KEY})
    EXPECT_TRUE(dev.configHas(std::string(ORV_CFG_TAG[id]) + "=" + d->getCFG_struct(id).stringValue))
        << ORV_CFG_TAG[id];
}
INSTANTIATE_TEST_SUITE_P(Network1Test, Network1FailedSave,
                         testing::Range(0, static_cast<int>(std::size(kFailedSaveCases))),
                         [](const testing::TestParamInfo<int>& info) {
                           std::string name;  // "Wi-Fi name": WiFiname
                           for (const char* c = kFailedSaveCases[info.param].what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// A file write that fails once the whole set goes in, where the set's first field alone
// would still fit (a full flash): nothing of the set is kept, where a save field by field
// would leave the new address with the old mask.
TEST_F(Network1Test, SaveCutShortByAFullFlashKeepsNoFieldOfTheSet) {
  NetworkDevice dev;
  orvDatas* d = dev.core->datas();
  dev.open(true);
  // The file as the store writes it, every key it read so far included.
  ASSERT_EQ(d->writeAllToConfigFile(), 1);
  const std::string conf = dev.config(), rcs = dev.box.read("/etc/init.d/rcS"),
                    set = storedNetworkSet(d);
  dev.retype("btnIP", "lineEditIP", "192.168.1.60");
  dev.retype("btnMask", "lineEditMask", "255.255.255.128");
  // The new address is as long as the old one; the new mask is two characters longer.
  std::string addressOnly = conf;
  const std::string address = "CONFIG_IP=192.168.1.48\n";
  ASSERT_NE(addressOnly.find(address), std::string::npos);
  addressOnly.replace(addressOnly.find(address), address.size(), "CONFIG_IP=192.168.1.60\n");
  {
    FileSizeLimit fullFlash(addressOnly.size());
    dev.exchange("pB_save");
  }
  EXPECT_EQ(dev.status(), kSaveRefused);
  dev.expectNothingWritten(conf, rcs);
  EXPECT_EQ(storedNetworkSet(d), set);
  dev.shot("save-full-flash");
}

// A stored gateway outside the subnet, which older software accepted and the device still
// starts with, does not refuse a save that leaves the set as it is (a new server ID); a save
// that changes the set is judged as new input.
TEST_F(Network1Test, StoredSetOutsideTheNewRulesStillSavesTheRest) {
  NetworkDevice dev(Keys{{"CONFIG_GW", "10.0.0.1"}});
  dev.open(true);
  dev.typeServerId("99");
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), "Changement ID 99 Sauvegarder.");
  EXPECT_TRUE(dev.configHas("CONFIG_SRV_ID=99"));
  EXPECT_TRUE(dev.configHas("CONFIG_GW=10.0.0.1"));
  EXPECT_FALSE(has(dev.box.platformCalls(), "ioctl"));
  dev.shot("saved-id-stored-gateway-outside");

  const std::string conf = dev.config(), rcs = dev.box.read("/etc/init.d/rcS");
  dev.retype("btnIP", "lineEditIP", "192.168.1.60");
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), kSaveRefused);
  dev.expectNothingWritten(conf, rcs);
}

// A set whose file is in place but whose folder the flash could not sync is in force: the
// page takes it, applies it to the boot script and the interface, and says that the flash
// did not confirm the write.
TEST_F(Network1Test, SetInForceThatTheFlashDidNotConfirmIsApplied) {
  NetworkDevice dev;
  dev.open(true);
  dev.retype("btnIP", "lineEditIP", "192.168.1.60");
  const std::string settingsFolder = dev.box.path("/home/ORV");
  fsyncHook = [&](int fd) { return fsyncOfFolder(fd) && fsyncPath(fd) == settingsFolder ? EIO : 0; };
  dev.exchange("pB_save");
  fsyncHook = nullptr;
  EXPECT_EQ(dev.status(), kSavedUnconfirmed);
  EXPECT_TRUE(dev.configHas("CONFIG_IP=192.168.1.60"));
  EXPECT_EQ(dev.core->datas()->getCFG_struct(CFG_IP).stringValue, "192.168.1.60");
  EXPECT_TRUE(has(dev.box.read("/etc/init.d/rcS"),
                  "/sbin/ifconfig eth0 192.168.1.60 netmask 255.255.255.0"));
  EXPECT_TRUE(has(dev.box.platformCalls(), "ioctl SIOCSIFADDR eth0 192.168.1.60\n"));
  dev.shot("saved-unconfirmed");
}

// A new server ID whose file is in place but whose folder the flash could not sync is in
// force as the set is: the typed address is applied with it, the status says that the
// flash did not confirm the write, and the next connection test fetches the ID's backup.
TEST_F(Network1Test, NewServerIdThatTheFlashDidNotConfirmIsInForce) {
  for (bool withAddress : {false, true}) {
    SCOPED_TRACE(withAddress ? "with a new address" : "the ID alone");
    NetworkDevice dev;
    const std::string backupConf = "[General]\nCONFIG_SRV_ID=99\nCONFIG_STFP_IP=127.0.0.1\n";
    server_.write("ORV/99/config.conf", backupConf);
    server_.write("ORV/99/moy.msr", "server means\n");
    dev.open(true);
    dev.typeServerId("99");
    if (withAddress) dev.retype("btnIP", "lineEditIP", "192.168.1.60");
    const std::string settingsFolder = dev.box.path("/home/ORV");
    fsyncHook = [&](int fd) { return fsyncOfFolder(fd) && fsyncPath(fd) == settingsFolder ? EIO : 0; };
    dev.exchange("pB_save");
    fsyncHook = nullptr;
    EXPECT_EQ(dev.status(), kSavedUnconfirmed);
    EXPECT_TRUE(dev.configHas("CONFIG_SRV_ID=99"));
    EXPECT_EQ(dev.core->datas()->getCFG_struct(CFG_SRV_ID).intValue, 99);
    EXPECT_EQ(has(dev.box.platformCalls(), "ioctl SIOCSIFADDR eth0 192.168.1.60\n"), withAddress);
    if (withAddress) {
      dev.shot("saved-id-unconfirmed");
      continue;
    }
    dev.exchange("testButton");
    EXPECT_EQ(dev.config(), backupConf) << dev.status();
  }
}

// Every write of the page to the store (the save, the server address, the identity the
// connection test fetches) runs in a thread of its own under a notice: a slow flash does
// not stop the screen, and the file lock held by another writer longer than its 2-s wait
// does not fail a sound save.
TEST_F(Network1Test, StoreWritesLeaveTheScreenAnswering) {
  const struct {
    const char* what;
    Keys keys;
    std::function<void(NetworkDevice&)> start;
    std::string status;
    const char* stored;
  } cases[] = {
      {"address", Keys(),
       [](NetworkDevice& dev) {
         dev.retype("btnIP", "lineEditIP", "192.168.1.60");
         dev.click("pB_save");
       },
       kSaved, "CONFIG_IP=192.168.1.60"},
      {"server ID", Keys(),
       [](NetworkDevice& dev) {
         dev.typeServerId("99");
         dev.click("pB_save");
       },
       "Changement ID 99 Sauvegarder.", "CONFIG_SRV_ID=99"},
      {"server address", Keys(),
       [](NetworkDevice& dev) { dev.page->slot_newSrvIP(QStringLiteral("127.0.0.9")); },
       "Enregistrement de la Nouvelle Adresse IP Serveur(127.0.0.9)", "CONFIG_STFP_IP=127.0.0.9"},
      {"identity", Keys{{"CONFIG_SRV_ID", "0"}}, [](NetworkDevice& dev) { dev.click("testButton"); },
       kTestOk, "CONFIG_SRV_ID=1234"},
  };
  for (const auto& c : cases) {
    for (SlowStore how : {SlowStore::Flash, SlowStore::FileLock}) {
      SCOPED_TRACE(std::string(c.what) + ", " + slowStoreName(how));
      NetworkDevice dev(c.keys);
      if (c.keys.count("CONFIG_SRV_ID")) server_.write("ORV/compteur/numerodossier.txt", "1234\n3\n15\n");
      dev.open(true);
      saveWithSlowStore(how, dev.core->datas(), dev.page.get(), [&] { c.start(dev); });
      EXPECT_EQ(dev.status(), c.status);
      EXPECT_TRUE(dev.configHas(c.stored));
      EXPECT_TRUE(dev.w("testButton")->isEnabled());
    }
  }
}

// A save with nothing changed ends on a final status, not on the one of a save under way.
TEST_F(Network1Test, SaveWithNothingChangedEndsOnAFinalStatus) {
  NetworkDevice dev;
  dev.open(true);
  const std::string conf = dev.config(), rcs = dev.box.read("/etc/init.d/rcS");
  dev.click("btnIP");  // unlocked, left as it is
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), kSaved);
  dev.expectNothingWritten(conf, rcs);
  dev.shot("saved-nothing-changed");
}

// Settings stored but a boot script that could not be written: the next start would go
// back to the old network, so the save is no success.
TEST_F(Network1Test, UnwrittenBootScriptIsAFailedSave) {
  NetworkDevice dev;
  std::remove(dev.box.path("/etc/init.d/rcS").c_str());
  dev.box.mkdirs("/etc/init.d/rcS/in-the-way");
  dev.open(true);
  dev.retype("btnIP", "lineEditIP", "192.168.1.60");
  dev.exchange("pB_save");
  EXPECT_EQ(dev.status(), kSaveRefused);
  EXPECT_TRUE(dev.configHas("CONFIG_IP=192.168.1.60"));
}

TEST_F(Network1Test, DhcpTakesTheLeaseOrStoresNoAddress) {
  for (bool lease : {false, true}) {
    SCOPED_TRACE(lease ? "lease" : "no lease");
    NetworkDevice dev;
    dev.box.write("/sys/class/net/eth0/ipv4", "0.0.0.0 0.0.0.0\n");
    if (lease)
      dev.box.write("/platform_stub/udhcpc.lease", "192.168.1.77 255.255.255.0 192.168.1.1\n");
    dev.open(true);
    dev.w<QComboBox>("comboBox_DHCP")->setCurrentIndex(1);
    for (const char* off : {"lineEditIP", "lineEditMask", "lineEditGw", "btnIP", "btnMask", "btnGW"})
      EXPECT_FALSE(dev.w(off)->isEnabled()) << off;
    EXPECT_EQ(dev.w("pB_save")->styleSheet().toStdString(), kRed);
    dev.exchange("pB_save");
    EXPECT_TRUE(dev.configHas("CONFIG_DHCP=1"));
    EXPECT_TRUE(has(dev.box.commands(), "/usr/sbin/udhcpc -nq -i eth0"));
    if (lease) {
      EXPECT_EQ(dev.text("lineEditIP"), "192.168.1.77");
      EXPECT_TRUE(dev.configHas("CONFIG_IP=192.168.1.77"));
      EXPECT_TRUE(dev.configHas("CONFIG_GW=192.168.1.1"));
      EXPECT_EQ(dev.status(), kSaved);
      dev.shot("saved-dhcp");
    } else {
      EXPECT_EQ(dev.status(), "Aucun Serveur DHCP trouve, ou erreur CONFIG WIFI.");
      EXPECT_TRUE(dev.configHas("CONFIG_IP=0.0.0.0"));
    }
  }
}

TEST_F(Network1Test, WifiSettingsGoToTheDriverFile) {
  {  // No dongle: the interface is stored, the Wi-Fi driver left alone.
    NetworkDevice dev;
    dev.open(true);
    dev.w<QComboBox>("comboBox_IFaceType")->setCurrentIndex(1);
    EXPECT_TRUE(dev.showsPicture("wifi_off.png"));
    // The link quality read every 2 s would put its own error on the status line over the
    // save's outcome on a slow save: stopped, as in the failed-save cases.
    dev.page->onStart_WifiQualityMeasure(false);
    dev.exchange("pB_save");
    EXPECT_EQ(dev.status(), "Veuillez brancher le DONGLE USB WIFI, merci.");
    EXPECT_TRUE(dev.configHas("CONFIG_IFACE=ra0"));
    EXPECT_FALSE(has(dev.box.commands(), "insmod") || has(dev.box.commands(), "rmmod"));
  }
  NetworkDevice dev(Keys{{"CONFIG_IFACE", "ra0"}, {"CONFIG_WIFI_TYPE", "1"}});
  dev.addDongle();
  dev.open(true);
  dev.retype("btn_wifi_ssid", "lE_wifi_ssid", "Magasin Wifi 2");
  dev.click("btn_wifi_type");
  dev.w<QComboBox>("cB_wifi_authType")->setCurrentIndex(4);
  EXPECT_EQ(dev.w<QComboBox>("cB_wifi_authType")->currentText().toStdString(), "WPAPSK2 AES");
  dev.retype("btn_wifi_key", "lE_wifi_cryptKey", "cle secrete 1");
  dev.shot("edit-wifi");
  dev.exchange("pB_save");
  const std::string driver = dev.box.read("/home/WIRELESS/RT2870STA.dat");
  for (const char* line : {"SSID=Magasin Wifi 2\n", "AuthMode=WPA2PSK\n", "EncrypType=AES\n",
                           "WPAPSK=cle secrete 1\n"})
    EXPECT_TRUE(has(driver, line)) << line;
  const std::string commands = dev.box.commands();
  const size_t eth = at(commands, "/sbin/ifconfig eth0 down"),
               ra = at(commands, "/sbin/ifconfig ra0 down"), rm = at(commands, "/bin/rmmod mt7601Usta"),
               ins = at(commands, "/bin/insmod /home/WIRELESS/mt7601Usta.ko");
  ASSERT_NE(ins, std::string::npos) << commands;
  EXPECT_LT(eth, ra);
  EXPECT_LT(ra, rm);
  EXPECT_LT(rm, ins);

  // Names and keys with blanks come back whole.
  dev.open(true);
  EXPECT_EQ(dev.text("lE_wifi_ssid"), "Magasin Wifi 2");
  EXPECT_EQ(dev.text("lE_wifi_cryptKey"), "cle secrete 1");
}

TEST_F(Network1Test, SendQueuesTheUploadAndReceiveRunsOnePass) {
  {
    NetworkDevice dev;
    dev.open(true);
    dev.exchange("testButton");
    ASSERT_EQ(dev.mes(565), 1);
    dev.exchange("sendFilesButton");
    EXPECT_EQ(dev.status(), "OK: Transfert des fichiers reussi.");
    EXPECT_EQ(dev.uploads(), std::vector<int>{0});
    EXPECT_TRUE(dev.page->isEnabled());
    dev.shot("send-ok");

    // The send's own test fails: no success, although an earlier test succeeded.
    ASSERT_TRUE(server_.suspend());
    dev.exchange("sendFilesButton");
    ASSERT_TRUE(server_.resume());
    EXPECT_EQ(dev.status(), noAnswerFrom("127.0.0.1") + kSendQueued);
    EXPECT_EQ(dev.uploads(), std::vector<int>{0});

    server_.write("ORV/12/SversD/actions.xml", kDelayAction);
    dev.exchange("receiveFilesButton");
    EXPECT_EQ(dev.status(), "Reception des fichiers SFTP termine.\n1 fichier(s) reçu(s).");
    EXPECT_FALSE(server_.exists("ORV/12/SversD/actions.xml"));
    EXPECT_TRUE(dev.configHas("ALARME_TEMPORISATION=45"));
    EXPECT_TRUE(dev.journalHas("5000;ALARME_TEMPORISATION;45;NET;"));
    dev.shot("receive-taken");

    // A file the server has for the device and will not hand over: not "nothing to receive".
    server_.write("ORV/12/SversD/actions.xml", kDelayAction);
    ASSERT_EQ(0, ::chmod(server_.path("ORV/12/SversD/actions.xml").c_str(), 0));
    dev.exchange("receiveFilesButton");
    EXPECT_EQ(dev.status(), "Aucun fichier reçu.\n1 fichier(s) du serveur non reçu(s).");
    EXPECT_TRUE(server_.exists("ORV/12/SversD/actions.xml"));
    server_.clearFiles();
  }
  // The last check found no server: the page's receive checks it again, as a check does.
  NetworkDevice offline(Keys(), false);
  offline.open(true);
  offline.exchange("receiveFilesButton");
  EXPECT_EQ(offline.status(), "Aucun fichier à recevoir sur le serveur.");
  EXPECT_EQ(offline.mes(ORV_core::kMesServerReachable), 1);
}

// The server stopped after the page's test reached it: a receive says so in the test's words
// and that nothing was received, a send that its upload waits for the server; each is
// journalled once however often it is tapped, until the server serves the device again. The
// page asks from a thread of its own and shows that it waits.
TEST_F(Network1Test, ReceiveOrSendThatReachesNoServerSaysSoAndJournalsItOnce) {
  NetworkDevice dev;
  dev.open(true);
  dev.exchange("testButton");
  ASSERT_EQ(dev.status(), kTestOk);
  const std::string receiveSaid = "201;SERVEUR 127.0.0.1;Reception Fichiers: nothing received;NOT REACHED;";
  const std::string sendSaid = "201;SERVEUR 127.0.0.1;Envoi Fichiers: queued until the server answers;NOT REACHED;";
  auto said = [&dev](const std::string& line) {
    const std::vector<std::string> journal = dev.journal();
    return std::count(journal.begin(), journal.end(), line);
  };
  ASSERT_TRUE(server_.suspend());
  for (int tap = 0; tap < 2; ++tap) {
    dev.click("receiveFilesButton");
    EXPECT_NE(visibleNotice(dev.page.get()), nullptr);
    EXPECT_EQ(dev.status(), "Reception des fichiers en cours ...");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return offgui::unfinished() == 0 && dev.w("testButton")->isEnabled(); }, timeBound(30000)));
    EXPECT_EQ(dev.status(), noAnswerFrom("127.0.0.1") + "\nAucun fichier reçu.");
    if (tap == 0) dev.shot("receive-no-server");
    dev.exchange("sendFilesButton");
    EXPECT_EQ(dev.status(), noAnswerFrom("127.0.0.1") + kSendQueued);
    if (tap == 0) dev.shot("send-queued");
  }
  EXPECT_EQ(dev.mes(ORV_core::kMesServerReachable), 0);
  EXPECT_EQ(dev.uploads(), std::vector<int>{0});
  EXPECT_EQ(said(receiveSaid), 1);
  EXPECT_EQ(said(sendSaid), 1);

  // The server back: the page's receive finds nothing, and the upload goes at the thread's
  // next turn. Stopped again, the receive is said again.
  ASSERT_TRUE(server_.resume());
  dev.exchange("receiveFilesButton");
  EXPECT_EQ(dev.status(), "Aucun fichier à recevoir sur le serveur.");
  EXPECT_EQ(dev.upd->check_sendFilesToServerList(), 0);
  EXPECT_TRUE(dev.uploads().empty());
  EXPECT_TRUE(server_.exists("ORV/12/config.conf"));
  ASSERT_TRUE(server_.suspend());
  dev.exchange("receiveFilesButton");
  ASSERT_TRUE(server_.resume());
  EXPECT_EQ(said(receiveSaid), 2);
  EXPECT_EQ(said(sendSaid), 1);
}

// The full upload a new version owes is kept through a connection test with the cable out
// and an upload that failed meanwhile: once the link is back, the thread sends it. A send
// tapped with the cable out is refused and leaves the kept request where it is.
TEST_F(Network1Test, KeptUploadOutlivesACableOutAndGoesOnceTheLinkIsBack) {
  NetworkDevice dev;
  ASSERT_TRUE(ORV_UpdThread::keepRequestForNextRun(0));
  dev.upd->init();  // the start takes up what the file owes
  ASSERT_EQ(dev.uploads(), std::vector<int>{0});
  dev.open(true);

  // The cable out, and the server out of reach with it.
  dev.box.write("/sys/class/net/eth0/carrier", "0\n");
  ASSERT_TRUE(server_.suspend());
  dev.exchange("testButton");
  EXPECT_EQ(dev.mes(565), 0);
  dev.exchange("sendFilesButton");
  EXPECT_EQ(dev.status(), "Veuillez verifier que votre cable ethernet est raccorder\n"
                          "OU que votre dongle USB WiFi est brancher.\nERREUR Transfert des fichiers.");
  dev.shot("send-cable-out");
  // The thread tried before its next check saw the link down: the upload fails.
  EXPECT_EQ(dev.upd->check_sendFilesToServerList(), 0);
  EXPECT_EQ(dev.uploads(), std::vector<int>{0});
  EXPECT_TRUE(dev.upd->keepQueue());
  EXPECT_EQ(dev.box.read(ORV_UpdThread::kQueuePath), "0\n");

  dev.box.write("/sys/class/net/eth0/carrier", "1\n");
  ASSERT_TRUE(server_.resume());
  dev.exchange("testButton");
  EXPECT_EQ(dev.status(), kTestOk);
  EXPECT_EQ(dev.mes(565), 1);
  dev.shot("test-link-back");
  EXPECT_EQ(dev.upd->check_sendFilesToServerList(), 0);
  EXPECT_TRUE(dev.uploads().empty());
  EXPECT_TRUE(dev.upd->keepQueue());
  EXPECT_EQ(dev.box.read(ORV_UpdThread::kQueuePath), "");
  EXPECT_EQ(server_.read("ORV/12/config.conf"), dev.config());
  EXPECT_TRUE(server_.exists("ORV/Chargement/zORV_12")) << "the full upload's marker";
  EXPECT_TRUE(server_.exists("ORV/12/traceroute.log")) << "the route traced by the test";
}

// The exchange thread started on a device with no server ID and another server address;
// the page then gives it both. Without an ID, send and receive are refused; once an ID is
// saved, the upload goes into that ID's folder and the receive pass reads from it.
TEST_F(Network1Test, SendAndReceiveGoToTheServerIdAndAddressSavedLast) {
  NetworkDevice dev(Keys{{"CONFIG_SRV_ID", "0"}, {"CONFIG_STFP_IP", "127.0.0.9"}});
  dev.open(true);
  dev.page->slot_newSrvIP(QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(noticeGone(dev.page.get()) && offGuiWorkEnded()) << "the write did not end";
  ASSERT_TRUE(dev.configHas("CONFIG_STFP_IP=127.0.0.1"));

  dev.exchange("sendFilesButton");
  EXPECT_EQ(dev.status(),
            "Le serveur a répondu, mais l'ID serveur n'a pas pu être lu.\nERREUR Transfert des fichiers.");
  EXPECT_TRUE(dev.uploads().empty());
  dev.shot("send-without-id");
  dev.exchange("receiveFilesButton");
  EXPECT_EQ(dev.status(), "Réception impossible : l'appareil n'a pas d'ID serveur.");

  dev.page->OnEnab_serverID();
  QLineEdit* id = dev.w<QLineEdit>("lineEditID");
  id->setFocus();
  id->selectAll();
  QTest::keyClicks(id, "99");
  dev.exchange("pB_save");
  ASSERT_TRUE(dev.configHas("CONFIG_SRV_ID=99"));

  dev.exchange("sendFilesButton");
  EXPECT_EQ(dev.status(), "OK: Transfert des fichiers reussi.");
  ASSERT_EQ(dev.uploads(), std::vector<int>{0});
  // The thread's loop takes the request once the page is left.
  EXPECT_EQ(dev.upd->check_sendFilesToServerList(), 0);
  EXPECT_TRUE(dev.uploads().empty()) << "sent, not put back for a retry";
  EXPECT_TRUE(server_.exists("ORV/99/config.conf"));
  EXPECT_TRUE(server_.list("ORV/0").empty());

  server_.write("ORV/99/SversD/actions.xml", kDelayAction);
  dev.exchange("receiveFilesButton");
  EXPECT_EQ(dev.status(), "Reception des fichiers SFTP termine.\n1 fichier(s) reçu(s).");
  EXPECT_FALSE(server_.exists("ORV/99/SversD/actions.xml"));
  EXPECT_TRUE(dev.configHas("ALARME_TEMPORISATION=45"));
}

TEST_F(Network1Test, ServerAddressDialogStoresOnlyAnAddress) {
  NetworkDevice dev;
  dev.open(true);
  struct Case {
    QString typed;
    const char* status;
    const char* stored;
  };
  const Case cases[] = {
      {QStringLiteral("127.0.0.9"), "Enregistrement de la Nouvelle Adresse IP Serveur(127.0.0.9)",
       "127.0.0.9"},
      {QStringLiteral("127.0.0.9"), "Cette Adresse IP Serveur est deja Configurer", "127.0.0.9"},
      {QString(), "Cette Adresse IP Serveur est deja Configurer", "127.0.0.9"},
      {QStringLiteral("127.0.0.1;touch pwned"), "ERREUR Adresse IP Serveur non valide.",
       "127.0.0.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    std::string shown;
    bool digits = false;
    // The dialog runs modally: answer it from inside its event loop.
    QTimer::singleShot(50, [&] {
      auto* dialog = qobject_cast<changeSrvIpDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_SrvIP_0"));
      shown = field->text().toStdString();
      // The keyboard shows its digits page: its first key types "1".
      QWidget* keyboard = dialog->findChild<QWidget*>(QStringLiteral("keyboard"));
      QPushButton* first = keyboard ? keyboard->findChild<QPushButton*>(QStringLiteral("key0")) : nullptr;
      digits = keyboard && keyboard->isVisible() && first && first->text() == QStringLiteral("1");
      field->setText(c.typed);
      dialog->findChild<QPushButton*>(QStringLiteral("pushButton_SEND"))->click();
    });
    dev.page->OnEnab_serverIP();
    EXPECT_TRUE(noticeGone(dev.page.get()) && offGuiWorkEnded()) << "the write did not end";
    EXPECT_TRUE(digits);
    EXPECT_EQ(dev.status(), c.status);
    EXPECT_TRUE(dev.configHas(std::string("CONFIG_STFP_IP=") + c.stored));
  }
  EXPECT_FALSE(dev.box.exists("/pwned"));
  EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));

  // Cancel sends nothing.
  QTimer::singleShot(50, [] {
    auto* dialog = qobject_cast<changeSrvIpDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_SrvIP_0"))->setText("10.0.0.1");
    dialog->findChild<QPushButton*>(QStringLiteral("pushButton_ANNULER"))->click();
  });
  dev.page->OnEnab_serverIP();
  EXPECT_TRUE(dev.configHas("CONFIG_STFP_IP=127.0.0.9"));
}

const char kPins[] = "/home/ORV/server_hostkeys.txt";
const char kPinnedKey[] = "SHA256:xQ000SIySmzDOrNOlmBu3CheiC9sagqEgrqggve7SGc";
const char kOtherKey[] = "SHA256:4qnKjCr/2QjHU+taQPt1jKfED5vOA+Gz42ulBi0lbHw";

// The address dialog shown in the panel's place, answered by `answer` from inside its event
// loop once it is up.
void withAddressDialog(NetworkDevice& dev, std::function<void(changeSrvIpDialog*)> answer) {
  QTimer::singleShot(50, [&dev, answer] {
    auto* dialog = qobject_cast<changeSrvIpDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->setWindowState(Qt::WindowNoState);
    dialog->setGeometry(0, 0, 640, 480);
    answer(dialog);
    dialog->findChild<QPushButton*>(QStringLiteral("pushButton_ANNULER"))->click();
  });
  dev.page->OnEnab_serverIP();
}

// The address dialog's key row as the dialog shows it once read, then after each tap of
// "Oublier la clé" (the boxes it opens answered beforehand), and whether the button was off
// at the end; the dialog saved as `screen` before the taps and `screen`-forgotten after.
struct ForgetTaps {
  std::vector<std::string> rows;
  bool forgetOff = false;
};
ForgetTaps tapForgetInAddressDialog(NetworkDevice& dev, int taps, const std::string& screen) {
  ForgetTaps seen;
  withAddressDialog(dev, [&](changeSrvIpDialog* dialog) {
    auto* row = dialog->findChild<QLabel*>(QStringLiteral("label_hostKey"));
    auto* forget = dialog->findChild<QPushButton*>(QStringLiteral("pushButton_forgetKey"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return forget->isEnabled(); }, timeBound(30000)));
    seen.rows.push_back(row->text().toStdString());
    QCoreApplication::processEvents();  // the row laid out again for its lines
    EXPECT_EQ(cutLabels(dialog), "");
    saveScreen(dialog, screen);
    for (int tap = 0; tap < taps; ++tap) {
      forget->click();
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return offgui::unfinished() == 0 && !row->text().endsWith(QLatin1String("...")); },
          timeBound(30000)));
      seen.rows.push_back(row->text().toStdString());
    }
    seen.forgetOff = !forget->isEnabled();
    QCoreApplication::processEvents();
    saveScreen(dialog, screen + "-forgotten");
  });
  return seen;
}

// The address dialog shows the host key the device trusts for the server's address (read
// from a thread of its own) and a key a server there offered in vain. "Oublier la clé" asks
// first: "No" keeps the key; "Yes" forgets it, journalled, the other addresses' keys kept,
// and the row then has none to forget.
TEST_F(Network1Test, ServerAddressDialogShowsTheKeyAndForgetsItOnConfirmation) {
  NetworkDevice dev;
  const std::string fallback = std::string("127.0.0.21 ssh-ed25519 ") + kOtherKey + "\n";
  dev.box.write(kPins, std::string("127.0.0.1 ssh-ed25519 ") + kPinnedKey + "\n" + fallback);
  dev.open(true);
  // An impostor refused at the address meanwhile, once the opening's check has ended.
  ASSERT_TRUE(offGuiWorkEnded());
  const ServerHostKey pinned{"127.0.0.1", "ssh-ed25519", kPinnedKey};
  dev.upd->hostKeys().refused(pinned, ServerHostKey{"127.0.0.1", "ssh-ed25519", kOtherKey});
  ModalAnswers boxes;
  boxes.then("&No").then("&Yes", "Network1-forget-hostkey-box");
  const ForgetTaps seen = tapForgetInAddressDialog(dev, 2, "changeSrvIpDialog-hostkey");

  ASSERT_EQ(seen.rows.size(), 3u);
  const std::string shown = std::string("Clé du serveur : ssh-ed25519\n") + kPinnedKey +
                            "\nRefusée : " + kOtherKey;
  EXPECT_EQ(seen.rows[0], shown);
  EXPECT_EQ(seen.rows[1], shown) << "after No";
  EXPECT_EQ(seen.rows[2], "Clé du serveur : aucune retenue") << "after Yes";
  EXPECT_TRUE(seen.forgetOff);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].title, "Oublier la clé du serveur ?");
  EXPECT_NE(boxes.shown[1].text.find("127.0.0.1"), std::string::npos) << boxes.shown[1].text;
  EXPECT_EQ(dev.box.read(kPins), fallback);
  EXPECT_TRUE(dev.journalHas(std::string("200;HOSTKEY 127.0.0.1 ssh-ed25519 ") + kPinnedKey +
                             ";;FORGET ORV;"));
  EXPECT_FALSE(dev.upd->hostKeys().refusing("127.0.0.1"));
  EXPECT_EQ(dev.status(),
            "Clé du serveur 127.0.0.1 oubliée : la prochaine connexion retiendra la sienne.");
}

// A pins file that can no longer be read, with no copy to say what it held: the dialog says
// that no new server is admitted and offers the forget even for an address without a key;
// confirmed, the forget writes a sound file and the row says so.
TEST_F(Network1Test, ServerAddressDialogSaysThePinsFileCannotBeReadAndAForgetMendsIt) {
  NetworkDevice dev;
  dev.box.write(kPins, std::string("127.0.0.1 ssh-ed25519 ") + std::string(kPinnedKey).substr(0, 20));
  dev.open(true);
  ASSERT_TRUE(offGuiWorkEnded());
  ModalAnswers boxes;
  boxes.then("&Yes", "Network1-forget-hostkey-unreadable-box");
  const ForgetTaps seen = tapForgetInAddressDialog(dev, 1, "changeSrvIpDialog-pins-unreadable");

  ASSERT_EQ(seen.rows.size(), 2u);
  EXPECT_EQ(seen.rows[0], "Clé du serveur : aucune retenue\nFichier des clés illisible : aucun "
                          "nouveau serveur admis");
  EXPECT_EQ(seen.rows[1], "Clé du serveur : aucune retenue");
  EXPECT_TRUE(seen.forgetOff);
  EXPECT_EQ(dev.box.read(kPins), "");
  EXPECT_EQ(dev.upd->hostKeys().fileState(), ServerHostKeys::FileState::Intact);
  EXPECT_TRUE(dev.journalHas("201;HOSTKEY /home/ORV/server_hostkeys.txt;line 1;DAMAGED;"));
  EXPECT_TRUE(dev.journalHas("200;HOSTKEY 127.0.0.1;;FORGET ORV;"));
}

// A forget that the pins file cannot take (the file on a read-only mount) is not done: the
// panel says so, the key stays shown and in force, and nothing is journalled as forgotten.
// A folder in the file's place (its copy serving) refuses nothing: the forget replaces it
// with a sound file.
TEST_F(Network1Test, ForgetIsSaidWhetherThePinsFileTookIt) {
  const std::string pins = std::string("127.0.0.1 ssh-ed25519 ") + kPinnedKey + "\n";
  const std::string copy = std::string(kPins) + ".copy";
  const std::string key = std::string("Clé du serveur : ssh-ed25519\n") + kPinnedKey;
  const struct {
    const char* screen;
    bool folder;  // else the file on a read-only mount
    std::string shown;
    bool forgotten;
  } cases[] = {
      {"forget-folder-mended", true, key + "\nFichier des clés endommagé : sa copie est utilisée",
       true},
      {"forget-not-written", false, key, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    NetworkDevice dev;
    std::unique_ptr<ReadOnlyBind> readOnly;
    if (c.folder) {
      dev.box.mkdirs(std::string(kPins) + "/x");
    } else {
      dev.box.write(kPins, pins);
      readOnly.reset(new ReadOnlyBind(dev.box.path(kPins)));
      ASSERT_TRUE(readOnly->applies()) << "no read-only bind here";
    }
    dev.box.write(copy, pins);
    dev.open(true);
    ASSERT_TRUE(offGuiWorkEnded());
    ModalAnswers boxes;
    boxes.then("&Yes");
    const ForgetTaps seen =
        tapForgetInAddressDialog(dev, 1, std::string("changeSrvIpDialog-") + c.screen);

    ASSERT_EQ(seen.rows.size(), 2u);
    EXPECT_EQ(seen.rows[0], c.shown);
    const bool journalled = dev.journalHas("200;HOSTKEY 127.0.0.1 ssh-ed25519 " +
                                           std::string(kPinnedKey) + ";;FORGET ORV;");
    if (c.forgotten) {
      EXPECT_EQ(seen.rows[1], "Clé du serveur : aucune retenue");
      EXPECT_TRUE(seen.forgetOff);
      EXPECT_EQ(dev.status(),
                "Clé du serveur 127.0.0.1 oubliée : la prochaine connexion retiendra la sienne.");
      EXPECT_EQ(dev.box.read(kPins), "");
      EXPECT_EQ(dev.box.read(copy), "");
      EXPECT_EQ(dev.upd->hostKeys().fileState(), ServerHostKeys::FileState::Intact);
      EXPECT_TRUE(journalled);
    } else {
      EXPECT_EQ(seen.rows[1], c.shown) << "the key stays";
      EXPECT_FALSE(seen.forgetOff);
      EXPECT_EQ(dev.status(), "ERREUR: la clé du serveur 127.0.0.1 n'a pas pu être oubliée.");
      EXPECT_EQ(dev.box.read(kPins), pins);
      EXPECT_EQ(dev.box.read(copy), pins);
      EXPECT_TRUE(dev.upd->hostKeys().pinOf("127.0.0.1", nullptr));
      EXPECT_FALSE(journalled);
    }
  }
}

// A server whose host key is not the one pinned for its address fails the connection test
// as an unreachable one, before the password, and the test says why; the server state the
// panel shows goes to 0.
TEST_F(Network1Test, ConnectionTestRefusesAServerWithAnotherKey) {
  NetworkDevice dev;
  dev.box.write(kPins, std::string("127.0.0.1 ssh-ed25519 ") + kPinnedKey + "\n");
  dev.open(true);
  dev.exchange("testButton");
  EXPECT_EQ(dev.status(), "Serveur refusé : sa clé n'est pas celle retenue pour cette adresse." +
                              std::string(kNetworkWorks));
  EXPECT_EQ(dev.mes(ORV_core::kMesServerReachable), 0);
  EXPECT_TRUE(dev.showsPicture("ethernet_on.png")) << "the network is up";
  EXPECT_TRUE(dev.journalHas(std::string("201;HOSTKEY 127.0.0.1 ssh-ed25519 ") + kPinnedKey +
                             ";ssh-ed25519 " + server_.hostKeyFingerprint() + ";REFUSED;"));
  dev.shot("test-hostkey-refused");

  // Forgotten, the next test pins the server met and reaches it.
  ASSERT_EQ(dev.upd->hostKeys().forget("127.0.0.1", "CLI"), ServerHostKeys::Forget::Forgotten);
  dev.exchange("testButton");
  EXPECT_EQ(dev.status(), kTestOk);
  EXPECT_EQ(dev.box.read(kPins),
            "127.0.0.1 ssh-ed25519 " + server_.hostKeyFingerprint() + "\n");
}

// The page's last connection test ended again in each of these languages, each left as a
// picture with no text cut; the page's fields keep what they show.
void shotTheEndInLanguages(NetworkDevice& dev, bool reached, const std::string& state) {
  for (const char* code : {"fr", "de", "ru", "hu"}) {
    SCOPED_TRACE(code);
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    QCoreApplication::processEvents();  // the page's own texts in that language
    EXPECT_EQ(dev.text("lineEditIP"), "192.168.1.48");
    dev.page->onEndTestConnection(reached);
    dev.page->layout()->invalidate();
    dev.page->layout()->activate();
    EXPECT_EQ(cutLabels(dev.page.get()), "");
    dev.shot(state + "-" + code);
  }
}

// A server that answers with the pinned key and refuses the device's account (its
// AllowUsers names someone else), with a server ID stored: the test logs in as the uploads
// do and says that the account was refused, not that all is well. The server counts as
// unreachable, the network picture stays up, no route is traced, a send made meanwhile is
// an error, and the refusal is journalled once however many tests meet it. The account
// allowed again, the test succeeds.
TEST_F(Network1Test, ConnectionTestSaysTheServerRefusedTheAccount) {
  NetworkDevice dev;
  dev.open(true);
  dev.exchange("testButton");
  ASSERT_EQ(dev.status(), kTestOk) << "the server's key pinned";
  ASSERT_TRUE(server_.restartAllowingUser("someone-else"));
  const size_t logFrom = server_.sshdLog().size();
  std::remove(dev.box.path("/platform_calls.log").c_str());

  dev.exchange("testButton");
  const std::string refused =
      "Compte refusé : le serveur n'accepte pas le compte de l'appareil." +
      std::string(kNetworkWorks);
  EXPECT_EQ(dev.status(), refused);
  EXPECT_EQ(dev.mes(ORV_core::kMesNetworkLink), 1);
  EXPECT_EQ(dev.mes(ORV_core::kMesServerReachable), 0);
  EXPECT_TRUE(dev.showsPicture("ethernet_on.png")) << "the network is up";
  EXPECT_FALSE(has(dev.box.platformCalls(), "traceroute"));
  EXPECT_TRUE(has(server_.sshdLog().substr(logFrom),
                  "User Voredane from 127.0.0.1 not allowed because not listed in AllowUsers"));
  dev.shot("test-account-refused");

  // A send queues its upload for when the server takes the account; a receive takes nothing.
  dev.exchange("sendFilesButton");
  EXPECT_EQ(dev.status(), refused + kSendQueued);
  dev.exchange("receiveFilesButton");
  EXPECT_EQ(dev.status(), refused + "\nAucun fichier reçu.");
  dev.exchange("testButton");
  EXPECT_EQ(dev.status(), refused);
  const std::vector<std::string> journal = dev.journal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(),
                       "201;SERVEUR 127.0.0.1;account Voredane;LOGIN REFUSED;"),
            1)
      << "journalled at every test";
  shotTheEndInLanguages(dev, false, "test-account-refused");

  ASSERT_TRUE(server_.allowTheAccount());
  dev.exchange("testButton");
  EXPECT_EQ(dev.status(), kTestOk);
  EXPECT_EQ(dev.mes(ORV_core::kMesServerReachable), 1);
}

// A server that answered and was refused for its key types at first contact (RSA keys
// only, which the SSH layer cannot take), or by a libcurl that cannot check keys: the test
// says the refusal and its reason first and that the network works, the network picture
// stays up, and the server counts as unreachable.
TEST_F(Network1Test, ConnectionTestOfARefusedServerSaysWhyFirstNotNoNetwork) {
  const struct {
    const char* refusal;
    const char* address;
    const char* keys;
    const char* curlOptionRefused;
  } cases[] = {
      {"Serveur refusé : il n'offre aucun type de clé que l'appareil sait vérifier.",
       "127.0.0.21", "rsa", nullptr},
      {"Serveur refusé : sa clé ne peut pas être vérifiée par cet appareil.", "127.0.0.1",
       nullptr, "CURLOPT_SSH_KNOWNHOSTS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    SftpTestServer other;
    if (c.keys) {
      startServerOfTheTest(other, c.address, c.keys);
      if (!other.running()) return;
    }
    NetworkDevice dev(Keys{{"CONFIG_STFP_IP", c.address}});
    if (c.curlOptionRefused)
      dev.box.write(std::string("/platform_stub/curl_") + c.curlOptionRefused + ".status", "1\n");
    dev.open(true);
    dev.exchange("testButton");
    EXPECT_EQ(dev.status(), c.refusal + std::string(kNetworkWorks));
    EXPECT_EQ(dev.mes(ORV_core::kMesServerReachable), 0);
    EXPECT_TRUE(dev.showsPicture("ethernet_on.png"));
    EXPECT_EQ(dev.box.read(kPins), "") << "nothing pinned";
    shotTheEndInLanguages(dev, false, c.keys ? "test-key-types" : "test-key-not-checked");
  }
}


// A pins file that can no longer be read, with no copy to say what it held (a folder in its
// place): the server is refused before the password, and the test names the pins file, not
// a changed key. A forget replaces the folder with a sound file, and the next test pins the
// server met and reaches it.
TEST_F(Network1Test, ConnectionTestNamesAnUnreadablePinsFile) {
  NetworkDevice dev;
  dev.box.mkdirs(std::string(kPins) + "/x");
  dev.open(true);
  dev.exchange("testButton");
  EXPECT_EQ(dev.status(),
            "Serveur refusé : le fichier des clés ne peut pas être lu." + std::string(kNetworkWorks));
  EXPECT_EQ(dev.mes(ORV_core::kMesServerReachable), 0);
  EXPECT_TRUE(dev.showsPicture("ethernet_on.png")) << "the network is up";
  EXPECT_TRUE(dev.journalHas("201;HOSTKEY 127.0.0.1 unknown;ssh-ed25519 " +
                             server_.hostKeyFingerprint() + ";REFUSED;"));
  shotTheEndInLanguages(dev, false, "test-pins-unreadable");

  ASSERT_EQ(dev.upd->hostKeys().forget("127.0.0.1", "CLI"), ServerHostKeys::Forget::Forgotten);
  dev.exchange("testButton");
  EXPECT_EQ(dev.status(), kTestOk);
  EXPECT_EQ(dev.box.read(kPins), "127.0.0.1 ssh-ed25519 " + server_.hostKeyFingerprint() + "\n");
}

// A device without a server ID that the test cannot give one (no ID file on the server, or
// one that cannot be read): the server answered, and the test says so and that the ID could
// not be read, not that all is well; the ID stays 0 and no exchange time is set.
TEST_F(Network1Test, ConnectionTestWithoutAnIdSaysTheIdCouldNotBeRead) {
  for (const char* onServer : {"", "garbage\n"}) {
    SCOPED_TRACE(onServer);
    server_.clearFiles();
    if (*onServer) server_.write("ORV/compteur/numerodossier.txt", onServer);
    NetworkDevice dev(Keys{{"CONFIG_SRV_ID", "0"}});
    dev.open(true);
    dev.exchange("testButton");
    EXPECT_EQ(dev.status(), "Le serveur a répondu, mais l'ID serveur n'a pas pu être lu.");
    EXPECT_EQ(dev.text("lineEditID"), "0");
    EXPECT_TRUE(dev.configHas("CONFIG_SRV_ID=0"));
    EXPECT_EQ(dev.mes(ORV_core::kMesServerReachable), 1);
    EXPECT_TRUE(dev.showsPicture("ethernet_on.png"));
    EXPECT_EQ(dev.alarms->count(), 0);
    if (*onServer) shotTheEndInLanguages(dev, true, "test-without-id");
  }
}

// The visible controls of a page that lie off the 640x480 panel, and its buttons and keys
// pressed under a finger's height or over one another: a page laid out taller than the
// panel pushes its lower rows off it, squeezes them or lays them over each other.
std::string offPanel(QWidget* page) {
  std::string found;
  std::vector<std::pair<QWidget*, QRect>> buttons;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const std::string name = w->objectName().toStdString();
    const QRect at(w->mapTo(page, QPoint()), w->size());
    if (!QRect(0, 0, 640, 480).contains(at)) found += name + " off the panel\n";
    if (!qobject_cast<QAbstractButton*>(w)) continue;
    if (w->height() < ZuvVirtualKeyboard::kFingerKey)
      found += name + " " + std::to_string(w->height()) + " px high\n";
    for (const auto& other : buttons)
      if (other.second.intersects(at))
        found += name + " over " + other.first->objectName().toStdString() + "\n";
    buttons.emplace_back(w, at);
  }
  return found;
}

// Every status the page can show is whole in its label, in every language, at the page's
// own font: on the Ethernet page and with the Wi-Fi block, the keyboard down and up. The
// connection test's texts are shown with a failed backup load under them.
TEST_F(Network1Test, EveryStatusIsWholeInEveryLanguage) {
  const char* const backupFailures[] = {
      "ECHEC Recuperation des fichiers(2) de CONFIG VOREDANE, veuillez reessayer",
      "ERREUR Mise en Place des fichiers de CONFIG, veuillez reessayer"};
  auto translated = [](const char* source, const QString& arg = QString()) {
    const QString text = QCoreApplication::translate("Network1", source);
    return arg.isEmpty() ? text : text.arg(arg);
  };
  auto statuses = [&] {
    QStringList texts;
    for (const char* source :
         {"ERREUR WIFI USB non Configurer",
          "ERREUR Reconfiguration Reseau, veuillez corriger et reessayer.",
          "Reconfiguration Reseau en cours .........",
          "Veuillez brancher le DONGLE USB WIFI, merci.",
          "Aucun Serveur DHCP trouve, ou erreur CONFIG WIFI.",
          "Enregistrement CONFIG Reseau reussie.",
          "CONFIG Reseau appliquee, ecriture en flash non confirmee.",
          "Veuillez verifier que votre cable ethernet est raccorder\n"
          "OU que votre dongle USB WiFi est brancher.",
          "Test de la connexion en cours...",
          "Recuperation des fichiers(2) de CONFIG sur VOREDANE en cours ...",
          "Recuperation des fichiers de CONFIG VOREDANE OK\nMise en Place des fichiers(2) de "
          "CONFIG en cours, ATTENTION Redemarrage ORV ....",
          "Mise en Place des fichiers de CONFIG reussit, REBOOT en cours....",
          "Transfert des fichiers en cours ...", "OK: Transfert des fichiers reussi.",
          "Reception des fichiers en cours ...", "Aucun fichier à recevoir sur le serveur.",
          "Réception des fichiers déjà en cours, veuillez réessayer plus tard.",
          "Réception impossible : l'appareil n'a pas d'ID serveur.",
          "Cette Adresse IP Serveur est deja Configurer", "ERREUR Adresse IP Serveur non valide."})
      texts << translated(source);
    texts << translated("Reception des fichiers SFTP termine.")
          << translated("%1 fichier(s) reçu(s).", QStringLiteral("2147483647"));
    // Files of the server that did not arrive, under what did.
    const QString missed =
        translated("%1 fichier(s) du serveur non reçu(s).", QStringLiteral("2147483647"));
    texts << translated("Reception des fichiers SFTP termine.") + QLatin1Char('\n') +
                 translated("%1 fichier(s) reçu(s).", QStringLiteral("2147483647")) +
                 QLatin1Char('\n') + missed
          << translated("Aucun fichier reçu.") + QLatin1Char('\n') + missed;
    texts << translated("Changement ID %1 Sauvegarder.", QStringLiteral("2147483647"))
          << translated("Enregistrement de la Nouvelle Adresse IP Serveur(%1)",
                        QStringLiteral("255.255.255.255"))
          << translated("Clé du serveur %1 oubliée : la prochaine connexion retiendra la sienne.",
                        QStringLiteral("255.255.255.255"))
          << translated("ERREUR: la clé du serveur %1 n'a pas pu être oubliée.",
                        QStringLiteral("255.255.255.255"));
    for (const char* refusal :
         {"Serveur refusé : sa clé n'est pas celle retenue pour cette adresse.",
          "Serveur refusé : le fichier des clés ne peut pas être lu.",
          "Serveur refusé : il n'offre aucun type de clé que l'appareil sait vérifier.",
          "Serveur refusé : sa clé ne peut pas être vérifiée par cet appareil.",
          "Compte refusé : le serveur n'accepte pas le compte de l'appareil.",
          "Échec de la session SFTP avec le serveur."})
      texts << translated(refusal) + QLatin1Char('\n') +
                   translated("Le réseau fonctionne : le serveur a répondu.");
    QStringList ends;
    for (const char* end : {"Reseau INTERNET OK, Connexion avec le serveur reussie.",
                            "Le serveur a répondu, mais l'ID serveur n'a pas pu être lu.",
                            "AUCUN Reseau INTERNET, Echec de la connexion avec le serveur"})
      ends << translated(end);
    ends << translated("Le serveur %1 n'a pas répondu.", QStringLiteral("255.255.255.255"));
    for (const QString& end : ends) {
      texts << end;
      for (const char* failure : backupFailures)
        texts << end + QLatin1Char('\n') + translated(failure);
    }
    // A send or a receive that reached no server: the test's words, then what became of it.
    QStringList notReached = ends.mid(1);
    notReached << translated("Veuillez verifier que votre cable ethernet est raccorder\n"
                             "OU que votre dongle USB WiFi est brancher.")
               << translated("Compte refusé : le serveur n'accepte pas le compte de l'appareil.") +
                      QLatin1Char('\n') + translated("Le réseau fonctionne : le serveur a répondu.");
    for (const QString& words : notReached)
      for (const char* outcome : {"Envoi en attente : il partira dès que le serveur répondra.",
                                  "ERREUR Transfert des fichiers.", "Aucun fichier reçu."})
        texts << words + QLatin1Char('\n') + translated(outcome);
    // A send whose test reached the server and that queued nothing (no server ID).
    for (const QString& end : ends.mid(0, 2))
      for (const char* failure : backupFailures)
        texts << end + QLatin1Char('\n') + translated(failure) + QLatin1Char('\n') +
                     translated("ERREUR Transfert des fichiers.");
    return texts;
  };

  const struct {
    const char* iface;
    bool keyboard;
  } pages[] = {{"eth0", false}, {"eth0", true}, {"ra0", false}, {"ra0", true}};
  for (const auto& p : pages) {
    NetworkDevice dev(Keys{{"CONFIG_IFACE", p.iface}});
    dev.addDongle();
    dev.open(true);
    const std::string state = std::string(p.iface) + (p.keyboard ? "-keyboard" : "");
    QLabel* status = dev.w<QLabel>("labelStatus");
    for (const char* code : kPanelLanguages) {
      SCOPED_TRACE(state + " " + code);
      PanelLanguage language(code);
      ASSERT_TRUE(language.loaded);
      std::string cut;
      for (const QString& text : statuses()) {
        if (p.keyboard && !dev.w("keyboard")->isVisible()) dev.click("keyboardButton");
        dev.page->resize(640, 480);
        QMetaObject::invokeMethod(dev.page.get(), "setStatus", Q_ARG(QString, text));
        dev.page->layout()->invalidate();
        dev.page->layout()->activate();
        if (!status->isVisible() || status->text() != text)
          cut += "labelStatus not shown (" + text.toStdString() + ")\n";
        cut += cutLabels(dev.page.get()) + offPanel(dev.page.get());
      }
      EXPECT_EQ(cut, "");
      if (std::string(code) == "fr" || std::string(code) == "ru")
        dev.shot("status-" + state + "-" + code);
    }
  }
}

// With the Wi-Fi block and the keyboard up the page has no room for a status: a status puts
// the keyboard down, and the keyboard brought up again hides the status row; every key and
// button stays on the panel.
TEST_F(Network1Test, StatusAndKeyboardShareTheRoomUnderTheFields) {
  NetworkDevice dev(Keys{{"CONFIG_IFACE", "ra0"}});
  dev.addDongle();
  dev.open(true);
  dev.click("keyboardButton");
  ASSERT_TRUE(dev.w("keyboard")->isVisible());
  EXPECT_EQ(offPanel(dev.page.get()), "");

  dev.page->onEndTestConnection(false);
  EXPECT_FALSE(dev.w("keyboard")->isVisible());
  EXPECT_EQ(dev.w<QPushButton>("keyboardButton")->text().toStdString(), "Clavier\nON");
  EXPECT_TRUE(dev.w("labelStatus")->isVisible());
  dev.shot("status-ra0-keyboard-down");

  dev.click("keyboardButton");
  EXPECT_TRUE(dev.w("keyboard")->isVisible());
  EXPECT_FALSE(dev.w("labelStatus")->isVisible());
  EXPECT_EQ(offPanel(dev.page.get()), "");
  dev.shot("status-ra0-keyboard-up");

  // Without the keyboard the status comes back.
  dev.click("keyboardButton");
  EXPECT_TRUE(dev.w("labelStatus")->isVisible());
  EXPECT_EQ(dev.status(), noAnswerFrom("127.0.0.1"));
}

// The address dialog fills the 640x480 panel and no more, in every language: its field,
// every key of its keyboard and both buttons inside it, each a finger high, no text cut.
TEST_F(Network1Test, ServerAddressDialogFitsThePanelInEveryLanguage) {
  NetworkDevice dev;
  dev.open(true);
  const QRect panel(0, 0, 640, 480);
  for (const char* code : kPanelLanguages) {
    SCOPED_TRACE(code);
    PanelLanguage language(code);
    ASSERT_TRUE(language.loaded);
    std::string outside, low, cut;
    QTimer::singleShot(50, [&] {
      auto* dialog = qobject_cast<changeSrvIpDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // The test screen is larger than the panel: the dialog is given the panel's place.
      dialog->setWindowState(Qt::WindowNoState);
      dialog->setGeometry(panel);
      // The key row at its longest, once the page's reading of it has come back: a key
      // pinned, another refused and a pins file that can no longer be read.
      EXPECT_TRUE(offGuiWorkEnded());
      QCoreApplication::processEvents();
      dialog->showHostKey(QStringLiteral("ecdsa-sha2-nistp256"), QLatin1String(kPinnedKey),
                          QLatin1String(kOtherKey), ServerHostKeys::FileState::Unknown);
      QCoreApplication::processEvents();
      const QRect frame = dialog->frameGeometry();
      if (!panel.contains(frame))
        outside += "dialog " + std::to_string(frame.width()) + "x" +
                   std::to_string(frame.height()) + "\n";
      QList<QWidget*> targets;
      targets << dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_SrvIP_0"));
      for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisible()) targets << b;
      for (QWidget* w : targets) {
        const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
        const std::string name = w->objectName().toStdString() + " " +
                                 w->property("text").toString().toStdString();
        if (!panel.contains(at)) outside += name + "\n";
        if (w->height() < 40) low += name + " " + std::to_string(w->height()) + "\n";
      }
      for (const char* name : {"pushButton_ANNULER", "pushButton_forgetKey", "pushButton_SEND"}) {
        auto* button = dialog->findChild<QPushButton*>(QLatin1String(name));
        if (!button->isVisible() ||
            QFontMetrics(button->font()).horizontalAdvance(button->text()) > button->width() - 8)
          cut += std::string(name) + " " + button->text().toStdString() + "\n";
      }
      cut += cutLabels(dialog);
      if (std::string(code) == "fr") saveScreen(dialog, "changeSrvIpDialog-current-address");
      if (std::string(code) == "de") saveScreen(dialog, "changeSrvIpDialog-current-address-de");
      dialog->findChild<QPushButton*>(QStringLiteral("pushButton_ANNULER"))->click();
    });
    dev.page->OnEnab_serverIP();
    EXPECT_EQ(outside, "");
    EXPECT_EQ(low, "");
    EXPECT_EQ(cut, "");
  }
}

// A server address whose connection requests are dropped holds the page about 5 s, not the
// kernel's two minutes (the upper bounds leave a loaded machine its room below those).
TEST_F(Network1Test, SilentServerAddressEndsWithinSeconds) {
  UnansweredAddress silent;
  bool failed = false;
  const std::string why = silent.start(&failed);
  if (failed) FAIL() << why;
  if (!why.empty()) GTEST_SKIP() << why;
  using Clock = std::chrono::steady_clock;
  auto seconds = [](Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
  };

  // The kernel's version as the core's start stores it.
  NetworkDevice dev(Keys{{"CONFIG_STFP_IP", UnansweredAddress::kAddress},
                         {"CONFIG_KERNEL_VER", "2.6.35.3-orv-host"}});
  Clock::time_point start = Clock::now();
  dev.open(true);
  // The page asks the server from a thread of its own: it is open while that check (about
  // 5 s against this address) still runs, and it ran no command to read the stored settings.
  EXPECT_GT(offgui::unfinished(), 0) << "the page waited for the server";
  EXPECT_FALSE(has(dev.box.commands(), "uname")) << dev.box.commands();
  // The link is up: the picture stays up, and the page says that the server did not answer
  // once its check has given up.
  EXPECT_TRUE(dev.showsPicture("ethernet_on.png"));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return dev.status() == noAnswerFrom(UnansweredAddress::kAddress); },
      timeBound(30000)))
      << dev.status();
  EXPECT_TRUE(dev.showsPicture("ethernet_on.png")) << "the link is up";
  ASSERT_TRUE(offGuiWorkEnded());
  // The connection test too: the page's event loop keeps turning while the test runs, under
  // a notice that takes the taps (the exit does nothing meanwhile), and the test ends well
  // before the kernel's two minutes.
  QSignalSpy exits(dev.page.get(), &Network1::esc_network);
  int ticks = 0;
  QTimer ticker;
  ticker.setInterval(10);
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start();
  start = Clock::now();
  dev.click("testButton");
  ASSERT_NE(visibleNotice(dev.page.get()), nullptr);
  EXPECT_GT(offgui::unfinished(), 0) << "the page waited for the test";
  dev.shot("test-running");
  QWidget* esc = dev.w("escButton");
  tapAt(*dev.page, esc->mapTo(dev.page.get(), esc->rect().center()));
  const int before = ticks;
  QTest::qWait(200);
  EXPECT_GT(ticks, before) << "the page stopped answering";
  ASSERT_TRUE(QTest::qWaitFor([&] { return dev.w("testButton")->isEnabled(); }, timeBound(30000)));
  EXPECT_LT(seconds(start), timeBound(30.0));
  EXPECT_EQ(exits.count(), 0);
  EXPECT_EQ(visibleNotice(dev.page.get()), nullptr);
  EXPECT_EQ(dev.status(), noAnswerFrom(UnansweredAddress::kAddress));
  EXPECT_TRUE(dev.showsPicture("ethernet_on.png")) << "the link is up";

  ORV_sysNet net;
  start = Clock::now();
  EXPECT_EQ(net.checkInternet_Status(UnansweredAddress::kAddress, "22"), 0);
  EXPECT_GE(seconds(start), 4.0);
  EXPECT_LT(seconds(start), timeBound(30.0));
}

}  // namespace
