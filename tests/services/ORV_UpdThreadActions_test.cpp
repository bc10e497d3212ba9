// The remote actions file as the receive pass hands it over in "/tmp/": its settings,
// commands and action codes, on a core whose workers are not started.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include <atomic>

#include "FLuidsNorvale.h"
#include "HpfModul.h"
#include "ModulsCenter.h"
#include "MesV2Modul.h"
#include "ORV_ProcScriptedModules.h"
#include "core_device.h"
#include "eventually.h"
#include "file_modes_apply.h"
#include "held_round.h"
#include "joined_thread.h"
#include "lock_holder.h"
#include "orvPlatform.h"
#include "orvbus_sim.h"

namespace {

using Lines = std::vector<std::string>;
const char kActionsPath[] = "/tmp/actions.xml";

// Device 12 with no alarm and `settings` (lines of section General), and its actions file.
class ActionsFileDevice : public CoreDevice {
public:
  explicit ActionsFileDevice(const std::string& settings = "")
      : CoreDevice("CONFIG_SRV_ID=12\nFLAG_ALARM=0\n" + settings) {}

  // Lays the file: a frame line, the inner lines, a frame line.
  void layFile(const Lines& inner) {
    std::string text = "<actions>\n";
    for (const std::string& line : inner) text += line + "\n";
    box.write(kActionsPath, text + "</actions>\n");
  }
  std::string fluid() { return core->datas()->getCFG_struct(CFG_FLUID).stringValue; }
};

// A commissioned R404A plant whose processing pass runs on a scripted V2 card: every pass
// computes the refrigerant states with the core's facade, and rests 2 ms where the program
// rests a second. The pass is stopped before the scripted card goes.
class MeasuringDevice : public ActionsFileDevice {
public:
  MeasuringDevice() : ActionsFileDevice("FLAG_PREM_DEMARRAGE=1709200000\nCONFIG_FLUID=R404A\n") {
    core->start_FLuidsNorvale();
    modules.setExchange(ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20));
    proc->setModulsCenter(&modules);
    proc->setSleepFunction([](unsigned) { usleep(2000); });
    proc->setPauseSleepMs(2);
  }
  ~MeasuringDevice() override { proc->stop(); }


  // Whether no hold is left and a pass runs (within the shared bound).
  bool passesRun() {
    const int rounds = modules.counts().rounds;
    return !proc->get_sleepThreadState() &&
           eventually([&] { return modules.counts().rounds > rounds; });
  }
  // The journal lines of refrigerant changes.
  int fluidChangesJournalled() {
    int count = 0;
    for (const std::string& line : journal()) count += line.rfind("5000;CONFIG_FLUID;", 0) == 0;
    return count;
  }

  ORV_ProcScriptedModules modules;
};

std::string setting(const std::string& key, const std::string& value, int journal) {
  return "  <action type=\"1\" key=\"" + key + "\" value=\"" + value + "\" journal=\"" +
         std::to_string(journal) + "\"/>";
}
std::string action(int code, int journal) {
  return "  <action type=\"" + std::to_string(code) + "\" journal=\"" + std::to_string(journal) + "\"/>";
}

// Each file on a fresh device: the result, what the configuration file holds afterwards,
// the journal and the queued upload requests (sorted). The file is gone in every case.
TEST(ORV_UpdThreadActions, SettingsJournalAndUploads) {
  struct Case {
    const char* what;
    Lines inner;
    int result;
    Lines stored;  // "KEY=VALUE" lines of the configuration file
    Lines journal;
    std::vector<int> uploads;
  } cases[] = {
      {"frame lines only", {}, 0, {}, {}, {}},
      {"one setting", {setting("CONFIG_DIAM_TUBE", "42", 0)}, 1, {"CONFIG_DIAM_TUBE=42"}, {}, {5}},
      {"alarm delay 120 capped and journalled", {setting("ALARME_TEMPORISATION", "120", 1)}, 1,
       {"ALARME_TEMPORISATION=90"}, {"5000;ALARME_TEMPORISATION;90;NET;"}, {5}},
      {"alarm delay 90 kept", {setting("ALARME_TEMPORISATION", "90", 0)}, 1,
       {"ALARME_TEMPORISATION=90"}, {}, {5}},
      {"night delay 91 capped", {setting("ALARME_TEMPORISATION_NUIT", "91", 0)}, 1,
       {"ALARME_TEMPORISATION_NUIT=90"}, {}, {5}},
      {"night delay 45 kept", {setting("ALARME_TEMPORISATION_NUIT", "45", 0)}, 1,
       {"ALARME_TEMPORISATION_NUIT=45"}, {}, {5}},
      {"a delay that is no integer is refused", {setting("ALARME_TEMPORISATION", "abc", 1)}, 1,
       {}, {}, {}},
      {"HPF correction never journalled", {setting("z5_CONFIG_HPF_J", "3", 1)}, 1,
       {"z5_CONFIG_HPF_J=3"}, {}, {5}},
      {"journal flag 2 on a setting: no line", {setting("CONFIG_DIAM_TUBE", "40", 2)}, 1,
       {"CONFIG_DIAM_TUBE=40"}, {}, {5}},
      {"type 14 without cmd= is no action code", {"  <action type=\"14\" journal=\"1\"/>"}, 1, {},
       {}, {}},
      {"type 1 without key= is no action code", {"  <action type=\"1\" journal=\"1\"/>"}, 1, {}, {},
       {}},
      {"action journal flag 2 counts as true, twice in file order",
       {action(2, 2), action(2, 1)}, 2, {}, {"5001;;;NET;", "5001;;;NET;"}, {1, 5}},
      {"malformed lines skipped, the others apply",
       {"  <action type=\"1\" key=\"CONFIG_DIAM_TUBE\" value=\"1; rm -rf /\" journal=\"0\"/>",
        "garbage", setting("CONFIG_HEIGHT", "800", 0)},
       3, {"CONFIG_HEIGHT=800"}, {}, {5}},
      {"value of 63 characters taken",
       {setting("CONFIG_NOM_CLIENT_DU_SITE", std::string(63, 'v'), 0)}, 1,
       {"CONFIG_NOM_CLIENT_DU_SITE=" + std::string(63, 'v')}, {}, {5}},
      {"value of 64 characters refused",
       {setting("CONFIG_NOM_CLIENT_DU_SITE", std::string(64, 'v'), 0)}, 1, {}, {}, {}},
      {"key of 512 characters refused", {setting(std::string(512, 'K'), "1", 1)}, 1, {}, {}, {}},
      // Settings that would forge a line, store an unknown key or a value the key cannot
      // take, or cut the device off its server: refused whole, nothing journalled.
      {"key that reads back as a section header", {setting("[Evil", "]", 1)}, 1, {}, {}, {}},
      {"value holding journal separators",
       {setting("CONFIG_NOM_CLIENT_DU_SITE", "x;5001;;;NET", 1)}, 1, {}, {}, {}},
      {"value holding : < = > ? @ [ \\ ] ^",
       {setting("CONFIG_NOM_CLIENT_DU_SITE", "a:b<c=d>e?f@g[h\\i]j^k", 1)}, 1, {}, {}, {}},
      {"unknown key", {setting("CONFIG_NOT_A_SETTING", "1", 1)}, 1, {}, {}, {}},
      {"ENERGIE module 3 has no section", {setting("z9_ENER_isConfigured", "1", 1)}, 1, {}, {},
       {}},
      {"interface the board does not have", {setting("CONFIG_IFACE", "eth1", 1)}, 1, {}, {}, {}},
      {"address out of range", {setting("CONFIG_IP", "999.1.1.1", 1)}, 1, {}, {}, {}},
      {"mask that is no dotted address", {setting("CONFIG_MASK", "255.255.255", 1)}, 1, {}, {},
       {}},
      {"DHCP flag other than 0 or 1", {setting("CONFIG_DHCP", "2", 1)}, 1, {}, {}, {}},
      {"MAC address cut short", {setting("CONFIG_MACADDR", "00-1A-2B", 1)}, 1, {}, {}, {}},
      {"server name starting with -", {setting("CONFIG_STFP_IP", "-oProxy", 1)}, 1, {}, {}, {}},
      {"number key given letters", {setting("CONFIG_DIAM_TUBE", "abc", 1)}, 1, {}, {}, {}},
      {"whole-number key given a fraction", {setting("CONFIG_HEIGHT", "12.5", 1)}, 1, {}, {}, {}},
      // The receiver geometry enters the mass: only what the wizard allows is taken; what
      // it would not store is journalled as refused, whatever the flag.
      {"receiver diameter 0", {setting("CONFIG_DIAMETRE", "0", 0)}, 1, {},
       {"201;CONFIG_DIAMETRE;0 refuse (valeur hors des limites de l'assistant);NET;"}, {}},
      {"receiver diameter -5", {setting("CONFIG_DIAMETRE", "-5", 1)}, 1, {},
       {"201;CONFIG_DIAMETRE;-5 refuse (valeur hors des limites de l'assistant);NET;"}, {}},
      {"receiver type X", {setting("CONFIG_TANK_TYPE", "X", 1)}, 1, {},
       {"201;CONFIG_TANK_TYPE;X refuse (valeur hors des limites de l'assistant);NET;"}, {}},
      {"no receiver", {setting("CONFIG_TANK_NUMBER", "0", 1)}, 1, {},
       {"201;CONFIG_TANK_NUMBER;0 refuse (valeur hors des limites de l'assistant);NET;"}, {}},
      {"column bore 1.5", {setting("CONFIG_DIAM_TUBE", "1.5", 1)}, 1, {},
       {"201;CONFIG_DIAM_TUBE;1.5 refuse (valeur hors des limites de l'assistant);NET;"}, {}},
      {"horizontal receivers", {setting("CONFIG_TANK_TYPE", "H", 1)}, 1, {"CONFIG_TANK_TYPE=H"},
       {"5000;CONFIG_TANK_TYPE;H;NET;"}, {5}},
      {"receiver diameter 1200", {setting("CONFIG_DIAMETRE", "1200", 1)}, 1,
       {"CONFIG_DIAMETRE=1200"}, {"5000;CONFIG_DIAMETRE;1200;NET;"}, {5}},
      {"one-letter key given a word", {setting("CONFIG_TANK_TYPE", "VH", 1)}, 1, {}, {}, {}},
      {"module byte key above 255", {setting("z2_CM_RS485_ID", "300", 1)}, 1, {}, {}, {}},
      {"module speed below 0", {setting("z0_HPF-CONFIG_uart2_cfg_speed", "-1", 1)}, 1, {}, {},
       {}},
      {"usable network and module settings apply",
       {setting("CONFIG_IFACE", "ra0", 1), setting("CONFIG_IP", "192.168.1.7", 0),
        setting("z7_ENER_isConfigured", "1", 0), setting("z0_HPF-CONFIG_TES", "33.5", 1)},
       4, {"CONFIG_IFACE=ra0", "CONFIG_IP=192.168.1.7", "z7_ENER_isConfigured=1",
           "z0_HPF-CONFIG_TES=33.5"},
       {"5000;CONFIG_IFACE;ra0;NET;", "5000;z0_HPF-CONFIG_TES;33.5;NET;"}, {5}},
      {"hostile lines beside a valid setting: only the valid one",
       {setting("[Evil", "]", 1), setting("CONFIG_NOM_CLIENT_DU_SITE", "x;5001;;;NET", 1),
        setting("CONFIG_NOT_A_SETTING", "1", 1), setting("CONFIG_IFACE", "eth1", 1),
        setting("CONFIG_IP", "999.1.1.1", 1), setting("CONFIG_DIAM_TUBE", "abc", 1),
        setting("CONFIG_HEIGHT", "800", 1)},
       7, {"CONFIG_HEIGHT=800"}, {"5000;CONFIG_HEIGHT;800;NET;"}, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActionsFileDevice device;
    device.layFile(c.inner);
    const std::string configBefore = device.config();

    EXPECT_EQ(c.result, device.upd->decodeActionFile(kActionsPath));

    EXPECT_FALSE(device.box.exists(kActionsPath));
    for (const std::string& keyValue : c.stored) EXPECT_TRUE(device.configHas(keyValue)) << keyValue;
    if (c.stored.empty()) {
      EXPECT_EQ(configBefore, device.config());
    }
    EXPECT_EQ(c.journal, device.journal());
    EXPECT_EQ(c.uploads, device.uploads());
  }
}

// A setting element is read as its format reads it, up to its end ("/> or "></action>",
// blanks before either); what follows the end is not read. One cut short, with anything
// but blanks between its journal flag and its end, or in another order is refused, nothing
// stored or journalled. The flag is the number the format reads; only 1 journals.
TEST(ORV_UpdThreadActions, SettingElementForms) {
  const std::string element =
      "  <action type=\"1\" key=\"CONFIG_DIAM_TUBE\" value=\"40\" journal=";
  const struct {
    const char* what;
    std::string line;
    bool taken, journalled;
  } cases[] = {
      {"whole", element + "\"1\"/>", true, true},
      {"CR of a CRLF file and blanks after it", element + "\"1\"/>  \r", true, true},
      {"blank before the closing", element + "\"1\" />", true, true},
      {"tab before the closing", element + "\"1\"\t/>", true, true},
      {"closed by an end tag", element + "\"1\"></action>", true, true},
      {"closed by an end tag, blanks around its >", element + "\"1\" > \t</action>", true, true},
      {"comment after the closing", element + "\"1\"/> <!-- diametre -->", true, true},
      {"junk after the closing", element + "\"1\"/>#", true, true},
      {"second element after the closing: the first is taken",
       element + "\"1\"/>" + setting("CONFIG_HEIGHT", "800", 1), true, true},
      {"blank before the journal flag", element + "\" 1\"/>", true, true},
      {"journal flag with a plus sign", element + "\"+1\"/>", true, true},
      {"journal flag -1 does not journal", element + "\"-1\"/>", true, false},
      {"blank after the journal flag", element + "\"1 \"/>", true, true},
      {"cut after the journal flag", element + "\"1\"", false, false},
      {"cut before the closing", element + "\"1", false, false},
      {"cut inside the closing", element + "\"1\"/", false, false},
      {"opening tag closed without its end tag", element + "\"1\">", false, false},
      {"junk before the closing", element + "\"1\"#/>", false, false},
      {"junk after the journal flag's number", element + "\"1x\"/>", false, false},
      {"repeated attribute", element + "\"1\" journal=\"1\"/>", false, false},
      {"attributes in another order",
       "  <action type=\"1\" value=\"40\" key=\"CONFIG_DIAM_TUBE\" journal=\"1\"/>", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ActionsFileDevice device;
    device.layFile({c.line});
    testing::internal::CaptureStdout();
    EXPECT_EQ(1, device.upd->decodeActionFile(kActionsPath));
    const std::string console = testing::internal::GetCapturedStdout();

    EXPECT_EQ(c.taken, device.configHas("CONFIG_DIAM_TUBE=40"));
    EXPECT_FALSE(device.configHas("CONFIG_HEIGHT=800"));
    EXPECT_EQ(c.journalled ? Lines{"5000;CONFIG_DIAM_TUBE;40;NET;"} : Lines{}, device.journal());
    EXPECT_EQ(c.taken ? std::vector<int>{5} : std::vector<int>{}, device.uploads());
    EXPECT_EQ(!c.taken, console.find("ligne 2 refusee: reglage mal forme") != std::string::npos)
        << console;
  }
}

// Addresses with leading zeros (octal to the system's converters), no address, broadcast
// and a split mask: refused, nothing stored, journalled or applied. A plain one is taken.
TEST(ORV_UpdThreadActions, UnusableAddressesAreRefused) {
  const std::pair<const char*, const char*> refused[] = {
      {"CONFIG_IP", "192.168.1.010"},   {"CONFIG_IP", "192.168.001.060"},
      {"CONFIG_IP", "192.168.1.08"},    {"CONFIG_IP", "0.0.0.0"},
      {"CONFIG_IP", "255.255.255.255"}, {"CONFIG_GW", "010.001.002.003"},
      {"CONFIG_GW", "192.168.1.08"},    {"CONFIG_GW", "255.255.255.255"},
      {"CONFIG_MASK", "255.0.255.0"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(std::string(r.first) + "=" + r.second);
    ActionsFileDevice device;
    device.layFile({setting(r.first, r.second, 1)});
    const std::string config = device.config(), calls = device.box.platformCalls();
    EXPECT_EQ(1, device.upd->decodeActionFile(kActionsPath));
    EXPECT_EQ(config, device.config());
    EXPECT_EQ(calls, device.box.platformCalls());
    EXPECT_TRUE(device.journal().empty());
    EXPECT_TRUE(device.uploads().empty());
  }
  ActionsFileDevice device;
  device.layFile({setting("CONFIG_IP", "192.168.1.10", 1)});
  EXPECT_EQ(1, device.upd->decodeActionFile(kActionsPath));
  EXPECT_TRUE(device.configHas("CONFIG_IP=192.168.1.10"));
}

// The device's network setting as the store reads it.
Lines networkSetting(ActionsFileDevice& device) {
  orvDatas* store = device.core->datas();
  Lines setting{std::string("CONFIG_DHCP=") + (store->dhcpInUse() ? "1" : "0")};
  for (int id : {CFG_IFACE, CFG_IP, CFG_MASK, CFG_GW})
    setting.push_back(std::string(ORV_CFG_TAG[id]) + "=" + store->getCFG_struct(id).stringValue);
  return setting;
}

// The network keys of one file make one setting with the stored values: taken all or none,
// and only the ones taken are journalled; the file's other keys apply as ever.
TEST(ORV_UpdThreadActions, NetworkKeysOfOneFileAreTakenTogether) {
  struct Case {
    const char* what;
    std::string stored;  // lines of section General before the file
    Lines inner;
    bool networkTaken;
  } cases[] = {
      {"new address with a split mask", "",
       {setting("CONFIG_IP", "10.0.0.5", 1), setting("CONFIG_MASK", "255.0.255.0", 1)}, false},
      {"new address with its mask", "",
       {setting("CONFIG_IP", "192.168.5.5", 1), setting("CONFIG_MASK", "255.255.0.0", 1)}, true},
      {"new address whose subnet leaves out the stored gateway", "",
       {setting("CONFIG_IP", "10.0.0.5", 1), setting("CONFIG_MASK", "255.0.0.0", 1)}, false},
      {"no gateway", "", {setting("CONFIG_GW", "0.0.0.0", 1)}, true},
      {"a usable interface beside a refused address", "",
       {setting("CONFIG_IFACE", "ra0", 1), setting("CONFIG_IP", "192.168.1.010", 1)}, false},
      {"static over a lease without a route",
       "CONFIG_DHCP=1\nCONFIG_IP=192.168.1.77\nCONFIG_MASK=255.255.255.0\nCONFIG_GW=0.0.0.0\n",
       {setting("CONFIG_DHCP", "0", 1)}, true},
      {"static over no lease at all", "CONFIG_DHCP=1\nCONFIG_IP=0.0.0.0\n",
       {setting("CONFIG_DHCP", "0", 1)}, false},
      {"under DHCP the stored lease is no static address to judge",
       "CONFIG_DHCP=1\nCONFIG_IP=0.0.0.0\n", {setting("CONFIG_GW", "192.168.1.254", 1)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActionsFileDevice device(c.stored);
    Lines inner = c.inner;
    inner.push_back(setting("CONFIG_HEIGHT", "800", 1));
    device.layFile(inner);
    const Lines networkBefore = networkSetting(device);
    testing::internal::CaptureStdout();
    EXPECT_EQ(static_cast<int>(inner.size()), device.upd->decodeActionFile(kActionsPath));
    const std::string console = testing::internal::GetCapturedStdout();

    Lines journal;
    for (const std::string& line : c.inner) {
      const size_t key = line.find("key=\"") + 5, value = line.find("value=\"") + 7;
      const std::string k = line.substr(key, line.find('"', key) - key),
                        v = line.substr(value, line.find('"', value) - value);
      EXPECT_EQ(device.configHas(k + "=" + v), c.networkTaken) << k;
      if (c.networkTaken) journal.push_back("5000;" + k + ";" + v + ";NET;");
    }
    if (!c.networkTaken) {
      EXPECT_EQ(networkBefore, networkSetting(device));
    }
    EXPECT_EQ(console.find("refuses ensemble") != std::string::npos, !c.networkTaken) << console;
    journal.push_back("5000;CONFIG_HEIGHT;800;NET;");
    EXPECT_EQ(journal, device.journal());
    EXPECT_TRUE(device.configHas("CONFIG_HEIGHT=800"));
    EXPECT_EQ(std::vector<int>{5}, device.uploads());
    // The interface itself is not touched.
    EXPECT_EQ(device.box.platformCalls().find("ioctl"), std::string::npos);
    EXPECT_EQ(device.box.commands().find("ifconfig"), std::string::npos);
  }
}

// A static device on 192.168.1.48/24 through 192.168.1.1 gets a new address, mask and
// gateway in one file. When the address element is refused, for its form or its value,
// before or after the others, none of the network elements is stored or journalled and the
// console names the refused one; the file's other setting applies as ever.
TEST(ORV_UpdThreadActions, RefusedNetworkElementRefusesTheFileNetworkSetting) {
  const std::string address =
      "  <action type=\"1\" key=\"CONFIG_IP\" value=\"192.168.7.20\" journal=";
  const struct {
    const char* what;
    std::string addressLine;
    bool addressFirst;
    const char* trace;  // "" when the setting is taken
  } cases[] = {
      {"junk before its end", address + "\"1\"#/>", true, "ligne 2 CONFIG_IP: reglage mal forme"},
      {"junk before its end, after the others", address + "\"1\"#/>", false,
       "ligne 4 CONFIG_IP: reglage mal forme"},
      {"cut after its journal flag", address + "\"1\"", true,
       "ligne 2 CONFIG_IP: reglage mal forme"},
      {"attributes in another order",
       "  <action type=\"1\" value=\"192.168.7.20\" key=\"CONFIG_IP\" journal=\"1\"/>", false,
       "ligne 4 CONFIG_IP: reglage mal forme"},
      {"value too long", setting("CONFIG_IP", "192.168.7.20" + std::string(52, '0'), 1), true,
       "ligne 2 CONFIG_IP: champ trop long"},
      {"address no device can have", setting("CONFIG_IP", "192.168.7.256", 1), true,
       "CONFIG_IP: reglage reseau inutilisable"},
      {"sound, a blank before its end: all taken, in file order", address + "\"1\" />", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ActionsFileDevice device(
        "CONFIG_IFACE=eth0\nCONFIG_DHCP=0\nCONFIG_IP=192.168.1.48\nCONFIG_MASK=255.255.255.0\n"
        "CONFIG_GW=192.168.1.1\n");
    Lines inner = {setting("CONFIG_MASK", "255.255.0.0", 1),
                   setting("CONFIG_GW", "192.168.0.1", 1)};
    inner.insert(c.addressFirst ? inner.begin() : inner.end(), c.addressLine);
    inner.push_back(setting("CONFIG_HEIGHT", "800", 1));
    device.layFile(inner);
    const Lines networkBefore = networkSetting(device);
    testing::internal::CaptureStdout();
    EXPECT_EQ(4, device.upd->decodeActionFile(kActionsPath));
    const std::string console = testing::internal::GetCapturedStdout();

    const bool taken = *c.trace == '\0';
    const Lines network = taken ? Lines{"CONFIG_DHCP=0", "CONFIG_IFACE=eth0",
                                        "CONFIG_IP=192.168.7.20", "CONFIG_MASK=255.255.0.0",
                                        "CONFIG_GW=192.168.0.1"}
                                : networkBefore;
    const Lines journal =
        taken ? Lines{"5000;CONFIG_IP;192.168.7.20;NET;", "5000;CONFIG_MASK;255.255.0.0;NET;",
                      "5000;CONFIG_GW;192.168.0.1;NET;", "5000;CONFIG_HEIGHT;800;NET;"}
              : Lines{"5000;CONFIG_HEIGHT;800;NET;"};
    EXPECT_EQ(network, networkSetting(device));
    EXPECT_EQ(journal, device.journal());
    EXPECT_TRUE(device.configHas("CONFIG_HEIGHT=800"));
    EXPECT_EQ(std::vector<int>{5}, device.uploads());
    if (!taken) {
      EXPECT_NE(console.find(std::string("refuses ensemble, ") + c.trace), std::string::npos)
          << console;
    }
  }
}

// The store cannot write the file while the file is read (its lock held elsewhere): no
// setting of the file is applied, and none is journalled.
TEST(ORV_UpdThreadActions, SettingsTheStoreDidNotApplyAreNotJournalled) {
  ActionsFileDevice device;
  orvDatas* store = device.core->datas();
  device.layFile({setting("CONFIG_IP", "10.0.0.5", 1), setting("CONFIG_MASK", "255.255.255.0", 1),
                  setting("CONFIG_GW", "10.0.0.1", 1), setting("CONFIG_HEIGHT", "800", 1)});
  const Lines networkBefore = networkSetting(device), journalBefore = device.journal();
  const std::string conf = device.config();
  {
    LockHeldElsewhere held([&] { return store->lock_FILEconfig() == 1; },
                           [&] { store->unlock_FILEconfig(); });
    testing::internal::CaptureStdout();
    EXPECT_EQ(4, device.upd->decodeActionFile(kActionsPath));
    testing::internal::GetCapturedStdout();
  }
  EXPECT_EQ(journalBefore, device.journal());
  EXPECT_EQ(networkBefore, networkSetting(device));
  EXPECT_FALSE(device.configHas("CONFIG_HEIGHT=800"));
  EXPECT_EQ(conf, device.config());
}

TEST(ORV_UpdThreadActions, MissingOrShortFile) {
  ActionsFileDevice device;
  EXPECT_EQ(0, device.upd->decodeActionFile(kActionsPath));
  device.box.write(kActionsPath, "<actions>\n" + setting("CONFIG_DIAM_TUBE", "42", 0) + "\n");
  EXPECT_EQ(0, device.upd->decodeActionFile(kActionsPath)) << "two lines: both are frame lines";
  EXPECT_FALSE(device.box.exists(kActionsPath));
  EXPECT_FALSE(device.configHas("CONFIG_DIAM_TUBE=42"));
}

// The refrigerant is changed by the core at once and stored by it under its one name (the
// library's and the wizard's "CO2" for "R744"); it is no setting of the list, so no upload
// of the configuration follows for it. Only the key itself changes it, and the journal
// tells of a change in force (also one to the refrigerant in force, which loads nothing) and
// of a name refused, which the server then gets.
TEST(ORV_UpdThreadActions, RefrigerantChangedAtOnceByTheCore) {
  struct Case {
    const char* plant;  // CONFIG_FLUID before
    const char* key;
    const char* value;
    const char* fluid;  // CONFIG_FLUID afterwards
    Lines journal;
    std::vector<int> uploads;
    int loads;  // of the property library by the file that succeeded
  } cases[] = {
      {"R404A", "CONFIG_FLUID", "R134a", "R134a", {"5000;CONFIG_FLUID;R134a;NET;"}, {}, 1},
      {"R404A", "CONFIG_FLUID", "R744", "CO2", {"5000;CONFIG_FLUID;CO2;NET;"}, {}, 1},
      // The one that failed, then the stored one again.
      {"R404A", "CONFIG_FLUID", "NOPE", "R404A",
       {"201;CONFIG_FLUID;NOPE refuse (chargement impossible);NET;"}, {5}, 1},
      {"R404A", "CONFIG_FLUID", "R404A", "R404A", {"5000;CONFIG_FLUID;R404A;NET;"}, {}, 0},
      {"CO2", "CONFIG_FLUID", "R744", "CO2", {"5000;CONFIG_FLUID;CO2;NET;"}, {}, 0},
      {"R744", "CONFIG_FLUID", "CO2", "CO2", {"5000;CONFIG_FLUID;CO2;NET;"}, {}, 0},
      {"R404A", "xxCONFIG_FLUIDyy", "R134a", "R404A", {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plant) + ": " + c.key + "=" + c.value);
    ActionsFileDevice device(std::string("CONFIG_FLUID=") + c.plant + "\n");
    device.core->start_FLuidsNorvale();
    device.layFile({setting(c.key, c.value, 1)});

    testing::internal::CaptureStdout();
    EXPECT_EQ(1, device.upd->decodeActionFile(kActionsPath));
    const std::string console = testing::internal::GetCapturedStdout();

    EXPECT_EQ(c.fluid, device.core->datas()->getCFG_struct(CFG_FLUID).stringValue);
    EXPECT_EQ(c.fluid, device.core->fluids()->get_fluideInUseName());
    EXPECT_EQ(c.journal, device.journal());
    EXPECT_EQ(c.uploads, device.uploads());
    int loads = 0;
    for (size_t at = 0; (at = console.find("loaded OK", at)) != std::string::npos; ++at) ++loads;
    EXPECT_EQ(loads, c.loads) << console;
  }
}

// A refrigerant change that config.conf cannot keep, its folder read-only or the flash full
// (room for a journal line, not for the file), is not loaded: the plant stays on the stored
// refrigerant, in memory, in the file and in the library, and the journal says why, for
// the server, which then gets it, as for the wizard's finish. A change kept for a pass and
// loaded at the next start is refused alike.
TEST(ORV_UpdThreadActions, ARefrigerantChangeTheFileCannotKeepIsNotLoaded) {
  const char kKept[] = "/home/ORV/fluid_pending.conf";
  // A commissioned plant's settings, larger than a journal line.
  const std::string plant =
      "FLAG_PREM_DEMARRAGE=1709200000\nFLAG_DATE_INSTALLATION=1709200000\nCONFIG_FLUID=R404A\n"
      "CONFIG_CHARGE_FLUIDE=350\nCONFIG_DIAMETRE=1200\nCONFIG_HEIGHT=2000\nCONFIG_TANK_TYPE=H\n"
      "CONFIG_TANK_NUMBER=2\nALARME_NIVEAU_MINI_G=200000\nALARME_TEMPORISATION=20\n";
  enum Fault { kReadOnlyFolder, kFullFlash };
  enum Way { kServer, kWizard, kKeptAtStart };
  struct Case {
    Fault fault;
    Way way;
    Lines journal;
    std::vector<int> uploads;
  } cases[] = {
      // An actions file the flash cannot keep is not taken: nothing of it is applied.
      {kReadOnlyFolder, kServer, {}, {}},
      {kFullFlash, kServer, {"201;CONFIG_FLUID;R134a refuse (config.conf non enregistre);NET;"}, {5}},
      {kReadOnlyFolder, kWizard,
       {"201;CONFIG_FLUID;R134a refuse (config.conf non enregistre);ORV;"}, {}},
      {kFullFlash, kWizard, {"201;CONFIG_FLUID;R134a refuse (config.conf non enregistre);ORV;"}, {}},
      // Its try is counted in its own file before the load: the read-only folder takes none.
      {kReadOnlyFolder, kKeptAtStart,
       {"201;CONFIG_FLUID;R134a refuse (essai de chargement non enregistre);NET;"}, {5}},
      {kFullFlash, kKeptAtStart,
       {"201;CONFIG_FLUID;R134a refuse (config.conf non enregistre);NET;"}, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault == kFullFlash ? "full flash" : "read-only folder") +
                 (c.way == kServer ? ", server" : c.way == kWizard ? ", wizard" : ", kept"));
    ActionsFileDevice device(plant);
    device.box.write("/home/ORV/journal.log", "");
    if (c.way == kKeptAtStart)
      device.box.write(kKept, "fluid=R134a\norigin=NET\njournal=1\ntries=0\n");
    else
      device.core->start_FLuidsNorvale();
    device.layFile({setting("CONFIG_FLUID", "R134a", 1)});
    const std::string fileBefore = device.config();
    if (c.fault == kFullFlash) {
      const std::string space = std::to_string(fileBefore.size() - 1) + " 104857600\n";
      device.box.write("/platform_stub/diskspace", space);
    }
    {
      FileModesApply modes;
      ASSERT_TRUE(modes.applies());
      if (c.fault == kReadOnlyFolder) chmod(device.box.path("/home/ORV").c_str(), 0555);
      testing::internal::CaptureStdout();
      switch (c.way) {
        case kServer:
          EXPECT_EQ(c.fault == kFullFlash ? 1 : 0, device.upd->decodeActionFile(kActionsPath));
          break;
        case kWizard:
          EXPECT_EQ(device.core->change_FLuid("R134a"), ORV_core::FluidChange::Refused);
          break;
        case kKeptAtStart:
          device.core->start_FLuidsNorvale();
          break;
      }
      testing::internal::GetCapturedStdout();
      chmod(device.box.path("/home/ORV").c_str(), 0755);
    }
    EXPECT_EQ(device.config(), fileBefore);
    EXPECT_EQ(device.fluid(), "R404A");
    EXPECT_EQ(device.core->fluids()->get_fluideInUseName(), "R404A");
    EXPECT_TRUE(device.core->fluids()->isFluidLoaded());
    EXPECT_EQ(device.journal(), c.journal);
    EXPECT_EQ(device.uploads(), c.uploads);
    // Dropped, but where the read-only folder keeps it for the next start.
    if (c.way == kKeptAtStart) {
      EXPECT_EQ(device.box.exists(kKept), c.fault == kReadOnlyFolder);
    }
  }
}

// A refrigerant change that meets a pass outlasting the load's wait is never lost: it is
// kept on the flash and loaded between two passes once the pass has ended (a second change
// kept meanwhile takes its place), the journal telling the server each step; or, when the
// flash does not take it, refused with a journal line that the server gets.
TEST(ORV_UpdThreadActions, ARefrigerantChangeMeetingALongPassIsKeptForIt) {
  const char kKept[] = "/home/ORV/fluid_pending.conf";
  struct Case {
    const char* what;
    Lines changes;
    bool flashTakesIt;
    const char* fluid;  // once the pass has ended
    Lines journal;
    std::vector<int> uploads;
  } cases[] = {
      {"kept, then loaded", {"R134a"}, true, "R134a",
       {"200;CONFIG_FLUID;R134a en attente (passe de mesure en cours);NET;",
        "5000;CONFIG_FLUID;R134a;NET;"},
       {}},
      {"kept, replaced by a later change", {"R134a", "R407C"}, true, "R407C",
       {"200;CONFIG_FLUID;R134a en attente (passe de mesure en cours);NET;",
        "200;CONFIG_FLUID;R134a remplace par R407C;NET;",
        "200;CONFIG_FLUID;R407C en attente (passe de mesure en cours);NET;",
        "5000;CONFIG_FLUID;R407C;NET;"},
       {}},
      {"the flash takes no kept change", {"R134a"}, false, "R404A",
       {"201;CONFIG_FLUID;R134a refuse (passe de mesure en cours, attente non enregistree);NET;"},
       {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MeasuringDevice device;
    if (!c.flashTakesIt) device.box.mkdirs(kKept);
    device.proc->setPassWaitBound(std::chrono::milliseconds(50));
    HeldRound round(device.modules);
    ASSERT_EQ(device.proc->start(), 0);
    ASSERT_TRUE(round.waitEntered());
    Lines inner;
    for (const std::string& fluid : c.changes) inner.push_back(setting("CONFIG_FLUID", fluid, 1));
    device.layFile(inner);
    EXPECT_EQ(static_cast<int>(c.changes.size()), device.upd->decodeActionFile(kActionsPath));
    EXPECT_EQ(device.fluid(), "R404A") << "loaded under the pass";
    if (c.flashTakesIt) {
      EXPECT_TRUE(device.box.exists(kKept));
    }

    round.release();
    EXPECT_TRUE(device.passesRun()) << device.proc->heldByNames();
    EXPECT_TRUE(eventually([&] {
      return device.fluid() == c.fluid && !(c.flashTakesIt && device.box.exists(kKept));
    })) << device.fluid();
    EXPECT_EQ(device.core->fluids()->get_fluideInUseName(), c.fluid);
    EXPECT_EQ(device.journal(), c.journal);
    EXPECT_EQ(device.uploads(), c.uploads);
  }
}

// A change kept when the controller stopped is loaded by the start-up, before any pass, and
// tried a bounded number of times: each load is counted on the flash first, and a change
// tried three times (a load that ended the program each time) is given up. A file that is
// not what the program writes is dropped; either way the journal says so.
TEST(ORV_UpdThreadActions, AKeptRefrigerantChangeOutlivesARestart) {
  const char kKept[] = "/home/ORV/fluid_pending.conf";
  struct Case {
    const char* what;
    std::string file;
    const char* fluid;
    Lines journal;
  } cases[] = {
      {"kept by the server", "fluid=R134a\norigin=NET\njournal=1\ntries=0\n", "R134a",
       {"5000;CONFIG_FLUID;R134a;NET;"}},
      {"kept by the wizard, tried once", "fluid=R407C\norigin=ORV\njournal=0\ntries=1\n",
       "R407C", {}},
      {"a name the library does not load", "fluid=NOPE\norigin=NET\njournal=1\ntries=0\n",
       "R404A", {"201;CONFIG_FLUID;NOPE refuse (chargement impossible);NET;"}},
      {"tried three times", "fluid=R134a\norigin=NET\njournal=1\ntries=3\n", "R404A",
       {"201;CONFIG_FLUID;R134a abandonne (3 essais de chargement);NET;"}},
      {"not the program's file", "fluid=R134a\n", "R404A",
       {"201;CONFIG_FLUID;fluid_pending.conf illisible, supprime;AUTO;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActionsFileDevice device("CONFIG_FLUID=R404A\n");
    device.box.write(kKept, c.file);
    device.core->start_FLuidsNorvale();
    EXPECT_EQ(device.core->datas()->getCFG_struct(CFG_FLUID).stringValue, c.fluid);
    EXPECT_EQ(device.core->fluids()->get_fluideInUseName(), c.fluid);
    EXPECT_FALSE(device.box.exists(kKept));
    EXPECT_EQ(device.journal(), c.journal);
  }
}

// The load of a refrigerant received from the server replaces the property object that the
// processing pass computes with: it waits for the pass in progress to end, and no pass
// starts while it loads; the passes go on afterwards.
TEST(ORV_UpdThreadActions, ARefrigerantChangeWaitsForThePassInProgress) {
  MeasuringDevice device;
  HeldRound round(device.modules);
  ASSERT_EQ(device.proc->start(), 0);
  ASSERT_TRUE(round.waitEntered());
  device.layFile({setting("CONFIG_FLUID", "R134a", 1)});
  std::atomic<bool> decoded{false};
  JoinedThread server([&] {
    device.upd->decodeActionFile(kActionsPath);
    decoded = true;
  });
  ASSERT_TRUE(eventually(
      [&] { return decoded || device.proc->heldBy(PauseHold::FluidChange); }));
  EXPECT_FALSE(decoded) << "loaded while a pass was under way";
  EXPECT_EQ(device.fluid(), "R404A");

  round.release();
  server.join();
  EXPECT_EQ(device.fluid(), "R134a");
  EXPECT_EQ(device.fluidChangesJournalled(), 1);
  EXPECT_TRUE(device.passesRun()) << device.proc->heldByNames();
}

// A kept command that finds the bus held by a pass stays kept for the next receive pass,
// and is given up, journalled, at its last try; the steps after it wait, then go on, and
// nothing done before is done again.
TEST(ORV_UpdThreadActions, AKeptCommandWaitsForTheBusAndIsGivenUpAtItsLastTry) {
  MeasuringDevice device;
  device.proc->setPassWaitBound(std::chrono::milliseconds(50));
  HeldRound round(device.modules);
  ASSERT_EQ(device.proc->start(), 0);
  ASSERT_TRUE(round.waitEntered());
  device.layFile({setting("ALARME_TEMPORISATION", "45", 1), "  <action type=\"14\" cmd=\"echo one\"/>",
                  "  <action type=\"14\" cmd=\"echo two\"/>", action(2, 1)});
  auto runs = [&](const std::string& command) {
    const std::string calls = device.box.platformCalls();
    return calls.find("server-command " + command + "\n") != std::string::npos;
  };
  const Lines settingOnly{"5000;ALARME_TEMPORISATION;45;NET;"};

  EXPECT_EQ(4, device.upd->decodeActionFile(kActionsPath));
  for (int pass = 2; pass < ORV_UpdThread::kCommandTries; ++pass) device.upd->CheckActions();
  EXPECT_TRUE(ORV_UpdThread::actionsKept());
  EXPECT_FALSE(runs("echo one"));
  EXPECT_EQ(settingOnly, device.journal());

  device.upd->CheckActions();  // its last try
  EXPECT_FALSE(runs("echo one"));
  const Lines givenUp{"5000;ALARME_TEMPORISATION;45;NET;", "201;ACTIONS ligne 3;bus busy;GIVEN UP;"};
  EXPECT_EQ(givenUp, device.journal());
  EXPECT_TRUE(ORV_UpdThread::actionsKept()) << "the next command waits in turn";

  round.release();
  device.proc->setPassWaitBound(ORV_ProcThread::kPassWait);
  device.upd->CheckActions();
  EXPECT_FALSE(ORV_UpdThread::actionsKept());
  EXPECT_FALSE(runs("echo one"));
  EXPECT_TRUE(runs("echo two"));
  EXPECT_EQ((Lines{givenUp[0], givenUp[1], "5001;;;NET;"}), device.journal());
}

// Forty alternating refrigerants in one file while the passes run: each is loaded between
// two passes (the sanitizer builds see any load that overlaps a pass's computation).
TEST(ORV_UpdThreadActions, FortyRefrigerantChangesWhilePassesRun) {
  MeasuringDevice device;
  ASSERT_EQ(device.proc->start(), 0);
  ASSERT_TRUE(device.passesRun()) << "no pass ran";
  Lines inner;
  for (int i = 0; i < 40; ++i) inner.push_back(setting("CONFIG_FLUID", i % 2 ? "R404A" : "R134a", 1));
  device.layFile(inner);

  EXPECT_EQ(40, device.upd->decodeActionFile(kActionsPath));

  EXPECT_EQ(device.fluid(), "R404A");
  EXPECT_EQ(device.fluidChangesJournalled(), 40);
  EXPECT_TRUE(device.passesRun()) << device.proc->heldByNames();
}

// Settings first, then the commands, then the action codes; the command is recorded and
// never run in the host build.
TEST(ORV_UpdThreadActions, CommandsAndActionCodesGoToTheCore) {
  ActionsFileDevice device;
  const std::string marker = "/tmp/orv-actions-file-command-ran";
  device.layFile({action(4, 1), "  <action type=\"14\" cmd=\"touch " + marker + "; echo $HOME\"/>",
                  setting("CONFIG_DIAM_TUBE", "42", 1),
                  "  <action type=\"14\" cmd=\"rm -rf /home/ORV/config.conf"});

  EXPECT_EQ(4, device.upd->decodeActionFile(kActionsPath));
  EXPECT_EQ(std::string::npos, device.box.platformCalls().find("rm -rf"))
      << "an element cut short before its closing \"/> is refused";

  EXPECT_NE(std::string::npos,
            device.box.platformCalls().find("server-command touch " + marker + "; echo $HOME\n"));
  EXPECT_FALSE(device.box.exists(marker));
  EXPECT_NE(0, access(marker.c_str(), F_OK));
  EXPECT_EQ((Lines{"5000;CONFIG_DIAM_TUBE;42;NET;", "5003;;;NET;"}), device.journal());
  EXPECT_TRUE(device.box.exists("/home/ORV/yORV.12"));
  EXPECT_EQ((std::vector<int>{1, 5}), device.uploads());
}

// A file with a setting and a reboot of each of the V2 card, the HPF module and ENERGIE
// module 0, on a device whose module centre found them on the simulated bus. The journal
// says that each setting and each reboot took place, and so they do: the passes that follow
// give each module its setting, then its reboot. The program's own waits (a module's 4 s
// to restart after a setting) at a tenth, the passes' rest with them: only their order counts.
TEST(ORV_UpdThreadActions, ModuleSettingsAndRebootsOfOneFileReachTheModules) {
  ActionsFileDevice device;
  device.box.shortenWaits("0.1");
  BusSimulator sim(device.box, "module 1 mesv2\nmodule 5 hpf\nmodule 6 energie\n" +
                                   garbledModules({0, 7, 8}));
  ASSERT_TRUE(sim.ready());
  device.core->start_ModulsCenter();
  ModulsCenter* centre = device.core->modulsCenter();
  ASSERT_NE(centre, nullptr);
  for (int type : {0, 1, 2}) ASSERT_EQ(centre->isModul_connected(type), 1) << type;
  device.layFile({setting("z2_CM_JAUGE_TARE_gr", "150", 1), action(10, 1),
                  setting("z0_HPF-CONFIG_DifUp", "2.5", 1), action(12, 1),
                  setting("z6_ENER_PT100_cableCorrection", "1.5", 1), action(13, 1)});
  EXPECT_EQ(6, device.upd->decodeActionFile(kActionsPath));
  EXPECT_EQ((Lines{"5000;z2_CM_JAUGE_TARE_gr;150;NET;", "5000;z0_HPF-CONFIG_DifUp;2.5;NET;",
                   "5000;z6_ENER_PT100_cableCorrection;1.5;NET;", "5006;;;NET;", "5008;;;NET;",
                   "5009;;;NET;"}),
            device.journal());

  struct Module {
    const char* name;
    int address, writeCode, rebootCode;
    size_t offset;  // of the setting in the configuration write
    float value;
  } modules[] = {
      {"V2 card", 1, MesV2Modul::CMD_SET_CONFIG, MesV2Modul::CMD_REBOOT,
       offsetof(cm_config_t, jaugeTare), 150.0f},
      {"HPF", 5, 'j', 'l', offsetof(hp_global_config_t, difUp), 2.5f},
      {"ENERGIE 0", 6, '8', ':', offsetof(ener_global_config_t, pt100CableCorrection), 1.5f},
  };
  // Positions in the frame log of the module's first write carrying its setting and of its
  // first reboot; -1 for none.
  auto sent = [&sim](const Module& m, long* written, long* rebooted) {
    *written = *rebooted = -1;
    std::vector<BusSimulator::LoggedFrame> frames = sim.frames();
    for (long i = 0; i < static_cast<long>(frames.size()); ++i) {
      const std::vector<unsigned char>& b = frames[i].bytes;
      if (frames[i].direction != "RX" || b.size() < 7 || b[0] != m.address) continue;
      float value = 0;
      if (b[3] == m.writeCode && *written < 0 && b.size() >= 6 + m.offset + 4 + 1) {
        std::memcpy(&value, b.data() + 6 + m.offset, sizeof value);
        if (value == m.value) *written = i;
      }
      if (b[3] == m.rebootCode && *rebooted < 0) *rebooted = i;
    }
  };
  // The processing thread's passes on the bus, with their second's rest.
  ProcToHpfValues plant{};
  EXPECT_TRUE(eventually(
      [&] {
        centre->sendTo_AllModuls();
        centre->sendTo_HpfModul(plant);
        std::this_thread::sleep_for(std::chrono::milliseconds(orv::waitLengthMs(1000)));
        for (const Module& m : modules) {
          long written, rebooted;
          sent(m, &written, &rebooted);
          if (written < 0 || rebooted < 0) return false;
        }
        return true;
      },
      60000));
  for (const Module& m : modules) {
    long written, rebooted;
    sent(m, &written, &rebooted);
    EXPECT_GE(written, 0) << m.name << ": the setting reached the module";
    EXPECT_GT(rebooted, written) << m.name << ": rebooted after the setting";
  }
}

}  // namespace
