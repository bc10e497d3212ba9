// The address checks that every typed or received network setting passes.
#include "orvSafeText.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

namespace {

TEST(AddressCheck, DottedDeviceAddressAndMask) {
  struct Case {
    const char* text;
    bool dotted, device, mask;
  } cases[] = {
      {"192.168.1.10", true, true, false},
      {"10.0.0.0", true, true, false},
      {"0.0.0.0", true, false, false},
      {"255.255.255.255", true, false, true},
      {"255.255.255.0", true, true, true},
      {"255.255.254.0", true, true, true},
      {"128.0.0.0", true, true, true},
      {"255.0.255.0", true, true, false},
      {"0.255.255.255", true, true, false},
      // Leading zeros: octal to inet_addr and ifconfig, never taken.
      {"192.168.1.010", false, false, false},
      {"192.168.001.060", false, false, false},
      {"192.168.1.08", false, false, false},
      {"010.001.002.003", false, false, false},
      {"255.255.255.00", false, false, false},
      {"192.168.1.256", false, false, false},
      {"192.168.1.", false, false, false},
      {"192.168.1.1.1", false, false, false},
      {"0x7f.0.0.1", false, false, false},
      {" 192.168.1.1", false, false, false},
      {"", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isDottedIPv4(c.text), c.dotted) << c.text;
    EXPECT_EQ(isDeviceAddress(c.text), c.device) << c.text;
    EXPECT_EQ(isNetmask(c.text), c.mask) << c.text;
  }
}

TEST(AddressCheck, ConversionIsDecimalInNetworkOrder) {
  uint32_t address = 7;
  ASSERT_TRUE(parseDottedIPv4("192.168.1.10", &address));
  EXPECT_EQ(address, inet_addr("192.168.1.10"));
  EXPECT_FALSE(parseDottedIPv4("192.168.1.010", &address));
  EXPECT_EQ(address, inet_addr("192.168.1.10"));  // untouched
}

TEST(AddressCheck, StaticSettingsNameTheFirstUnusableKey) {
  EXPECT_EQ(staticNetworkRefusal("192.168.1.10", "255.255.255.0", "192.168.1.1"), nullptr);
  EXPECT_STREQ(staticNetworkRefusal("192.168.1.010", "255.0.255.0", "0.0.0.0"), "CONFIG_IP");
  EXPECT_STREQ(staticNetworkRefusal("192.168.1.10", "255.0.255.0", "0.0.0.0"), "CONFIG_MASK");
  EXPECT_STREQ(staticNetworkRefusal("192.168.1.10", "255.255.255.0", "255.255.255.255"),
               "CONFIG_GW");
}

// "0.0.0.0" as gateway is a network without one; every other gateway is a device address.
TEST(AddressCheck, GatewayIsADeviceAddressOrNone) {
  struct Case {
    const char* gw;
    bool usable;
  } cases[] = {
      {"192.168.1.1", true},     {"0.0.0.0", true},         {"10.0.0.0", true},
      {"255.255.255.255", false}, {"192.168.1.08", false},   {"010.001.002.003", false},
      {"0.0.0.00", false},       {"0", false},              {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isGatewayAddress(c.gw), c.usable) << c.gw;
    EXPECT_EQ(staticNetworkRefusal("192.168.1.48", "255.255.255.0", c.gw) == nullptr, c.usable)
        << c.gw;
  }
  // No gateway does not make a missing address or a split mask usable.
  EXPECT_STREQ(staticNetworkRefusal("0.0.0.0", "255.255.255.0", "0.0.0.0"), "CONFIG_IP");
  EXPECT_STREQ(staticNetworkRefusal("192.168.1.48", "255.0.255.0", "0.0.0.0"), "CONFIG_MASK");
}

// Typed or received settings must also make a network the kernel routes; stored settings
// are judged without that, so that a device keeps starting with what it has.
TEST(AddressCheck, NewStaticSettingsMakeARoutableNetwork) {
  struct Case {
    const char *ip, *mask, *gw;
    const char* refused;  // by the check of new settings
    bool storedUsable;
  } cases[] = {
      {"10.0.0.7", "255.255.255.0", "10.0.0.1", nullptr, true},
      {"10.0.0.7", "255.255.255.0", "0.0.0.0", nullptr, true},
      {"10.0.0.7", "255.255.255.0", "192.168.1.1", "CONFIG_GW", true},
      {"10.0.0.7", "255.255.255.0", "10.0.0.7", "CONFIG_GW", true},
      {"10.0.0.0", "255.255.255.0", "0.0.0.0", "CONFIG_IP", true},
      {"10.0.0.255", "255.255.255.0", "10.0.0.1", "CONFIG_IP", true},
      {"10.0.0.5", "255.255.255.252", "10.0.0.6", nullptr, true},
      {"10.0.0.7", "255.255.255.252", "0.0.0.0", "CONFIG_IP", true},
      {"10.0.0.4", "255.255.255.254", "10.0.0.5", nullptr, true},  // a point-to-point pair
      {"10.0.0.4", "255.255.255.255", "0.0.0.0", nullptr, true},
      {"10.0.0.4", "255.255.255.255", "10.0.0.5", "CONFIG_GW", true},
      {"10.0.0.7", "255.0.255.0", "0.0.0.0", "CONFIG_MASK", false},
      // The gateway on the subnet's own network or broadcast address.
      {"10.0.0.7", "255.255.255.0", "10.0.0.255", "CONFIG_GW", true},
      {"10.0.0.7", "255.255.255.0", "10.0.0.0", "CONFIG_GW", true},
      {"10.0.0.6", "255.255.255.252", "10.0.0.5", nullptr, true},  // a /30's first host
      {"10.0.0.6", "255.255.255.252", "10.0.0.7", "CONFIG_GW", true},
      {"10.0.0.5", "255.255.255.254", "10.0.0.4", nullptr, true},  // the /31's peer
      // Addresses no interface takes: this network, loopback, multicast, reserved.
      {"0.1.2.3", "255.0.0.0", "0.0.0.0", "CONFIG_IP", true},
      {"127.0.0.5", "255.0.0.0", "0.0.0.0", "CONFIG_IP", true},
      {"224.0.0.5", "255.255.255.0", "0.0.0.0", "CONFIG_IP", true},
      {"239.1.1.5", "255.255.255.0", "239.1.1.1", "CONFIG_IP", true},
      {"240.0.0.5", "255.255.255.0", "0.0.0.0", "CONFIG_IP", true},
      {"223.255.255.5", "255.255.255.0", "223.255.255.1", nullptr, true},
      {"126.0.0.5", "255.255.255.0", "0.0.0.0", nullptr, true},
      // A gateway there, inside a subnet wide enough to hold it.
      {"1.0.0.5", "128.0.0.0", "0.0.0.1", "CONFIG_GW", true},
      {"126.0.0.5", "254.0.0.0", "127.0.0.1", "CONFIG_GW", true},
      {"200.0.0.5", "192.0.0.0", "224.0.0.1", "CONFIG_GW", true},
      {"200.0.0.5", "192.0.0.0", "240.0.0.1", "CONFIG_GW", true},
      {"200.0.0.5", "192.0.0.0", "200.0.0.1", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ip) + "/" + c.mask + " gw " + c.gw);
    EXPECT_STREQ(newStaticNetworkRefusal(c.ip, c.mask, c.gw), c.refused);
    EXPECT_EQ(staticNetworkRefusal(c.ip, c.mask, c.gw) == nullptr, c.storedUsable);
  }
}

// The new-input rules judge a set that changes; the stored set itself is judged as at
// start-up, and nothing is judged under DHCP.
TEST(AddressCheck, OnlyAChangedStaticSetIsJudgedAsNewInput) {
  // Accepted by older software and still started: the gateway outside the subnet.
  const NetworkSet oldStored{false, "10.0.0.7", "255.255.255.0", "192.168.1.1"};
  const NetworkSet leased{true, "10.0.0.7", "255.255.255.0", "192.168.1.1"};
  struct Case {
    const char* what;
    NetworkSet next, stored;
    const char* refused;
  } cases[] = {
      {"the stored set itself", oldStored, oldStored, nullptr},
      {"its address changed", {false, "10.0.0.8", "255.255.255.0", "192.168.1.1"}, oldStored,
       "CONFIG_GW"},
      {"DHCP chosen", {true, "10.0.0.7", "255.255.255.0", "0.0.0.0"}, oldStored, nullptr},
      {"the lease's address taken as static", oldStored, leased, "CONFIG_GW"},
      {"a stored split mask", {false, "10.0.0.7", "255.0.255.0", "0.0.0.0"},
       {false, "10.0.0.7", "255.0.255.0", "0.0.0.0"}, "CONFIG_MASK"},
      {"a new routable set", {false, "10.0.0.8", "255.255.255.0", "10.0.0.1"}, oldStored, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_STREQ(networkSetRefusal(c.next, c.stored), c.refused);
  }
}

// Outside text as one field of one line: field marks and control characters replaced, bytes
// that are no UTF-8 marked, a long text cut on a whole character with a visible mark.
TEST(PrintableField, OneLineOneFieldWithinItsBound) {
  struct Case {
    const char* what;
    std::string text;
    size_t longest;
    std::string field;
  } cases[] = {
      {"plain text", "Défaut sonde Température", 200, "Défaut sonde Température"},
      {"field marks", "a;b;;c", 200, "a,b,,c"},
      {"line ends, tab, DEL", "a\r\nb\tc\x7f", 200, "a  b c "},
      {"a C1 control", "a\xc2\x85" "b", 200, "a b"},
      {"bytes of no character", "a\xff\xc3(\xe2\x82", 200, "a?" "?(?" "?"},
      {"an overlong and a surrogate form", "\xc0\xaf\xed\xa0\x80", 200, "?????"},
      {"just the bound", std::string(200, 'x'), 200, std::string(200, 'x')},
      {"one byte past it", std::string(201, 'x'), 200, std::string(197, 'x') + "..."},
      {"cut inside a character", "ab" + std::string(4, '\0') + "\xc3\xa9\xc3\xa9", 9, "ab    ..."},
      {"Hungarian cut whole", "árvíztűrő tükörfúrógép", 12, "árvízt..."},
      {"empty", "", 200, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(printableField(c.text, c.longest), c.field);
  }
  std::string many;
  for (int i = 0; i < 3000; ++i) many += "name-" + std::to_string(i) + ";\n";
  const std::string field = printableField(many);
  EXPECT_EQ(field.size(), kLongestPrintableField);
  EXPECT_EQ(field.find_first_of(";\r\n"), std::string::npos);
}

}  // namespace
