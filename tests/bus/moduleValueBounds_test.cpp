// The gate of the values a module sends: the range of each kind, what a refused value
// becomes, and the bus speeds a read-back configuration may bring.
#include "moduleValueBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/module_bench.h"

namespace {
using K = ModuleValueKind;
const float kInf = std::numeric_limits<float>::infinity();
}  // namespace

// What every kind keeps: the invalid markers pass as themselves, and the values real
// sensors and settings give (frost, vacuum, a tare below zero, zero, a denormal); what it
// refuses: no number, and the huge finite values that print as 40 digits or overflow a sum.
TEST(ModuleValueBounds, EachKindKeepsWhatItsSensorGivesAndNothingBeyond) {
  const struct {
    K kind;
    std::initializer_list<float> kept;
    std::initializer_list<float> refused;
  } cases[] = {
      {K::Pressure, {-1.0f, 0.0f, 5.641f, 140.0f, 300.0f, 999.0f}, {1001.0f, -11.0f}},
      {K::Temperature, {-273.15f, -40.0f, -5.0f, 23.6f, 150.0f, 850.0f, 999.0f}, {-274.0f, 1001.0f}},
      {K::Differential, {-5.0f, 0.0f, 0.5f, 1.0f, 10.0f}, {1001.0f, -1001.0f}},
      {K::Weight, {-999.0f, -250.0f, 0.0f, 1080.0f, 20000.0f}, {1.1e6f, -1.1e6f}},
      {K::Voltage, {0.0f, 3.6f, 230.0f, 400.0f, 690.0f, 999.0f}, {1001.0f, 1e30f}},
      {K::Current, {-1.0f, 0.0f, 15.0f, 300.0f, 999.0f}, {1.1e4f, -1.1e4f}},
      {K::Power, {-2.5f, 0.0f, 10.0f, 12.0f, 999.0f, 5000.0f}, {1.1e5f, -1.1e5f}},
      {K::Energy, {0.0f, 100.0f, 999.0f, 1e8f}, {1.1e9f, -1.1e9f}},
      {K::Signal, {0.0f, 4.0f, 8.0f, 12.0f, 20.0f, 999.0f}, {1001.0f, -1001.0f}},
      {K::Constant, {-5.0f, 0.2722f, 11.0f, 1500.0f}, {1.1e9f, -1.1e9f}},
      {K::Version, {0.0f, 1.5f, 10.04f, 999.0f}, {1001.0f, -1001.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(moduleValueRange(c.kind).name);
    EXPECT_EQ(moduleValueRange(c.kind).kind, c.kind);
    for (float v : c.kept) EXPECT_TRUE(moduleValueSound(c.kind, v)) << v;
    for (float v : {1e-40f, -1e-40f, 0.0f}) EXPECT_TRUE(moduleValueSound(c.kind, v)) << v;
    for (float v : c.refused) EXPECT_FALSE(moduleValueSound(c.kind, v)) << v;
    for (float v : {std::nanf(""), kInf, -kInf, 3.4e38f, -3.4e38f})
      EXPECT_FALSE(moduleValueSound(c.kind, v)) << v;
  }
}

// A refused value becomes the replacement with a trace naming the module and the value; a
// kept one passes silently.
TEST(ModuleValueBounds, ARefusedValueIsReplacedWithATrace) {
  float taken = 0.0f;
  std::string out = capturedStdout([&] {
    taken = takeModuleValue("EnerModul", "module 1 pt100", K::Temperature, 3.4e38f, 999.0f);
  });
  EXPECT_EQ(taken, 999.0f);
  EXPECT_NE(out.find("[EnerModul] module 1 pt100=3.4e+38 refuse"), std::string::npos) << out;
  out = capturedStdout([&] {
    taken = takeModuleValue("EnerModul", "module 1 pt100", K::Temperature, -12.5f, 999.0f);
  });
  EXPECT_EQ(taken, -12.5f);
  EXPECT_EQ(out, "");
}

// A read-back speed the serial port cannot open gives the held one, with a trace.
TEST(ModuleValueBounds, AReadBackBusSpeedThePortCannotOpenGivesTheHeldOne) {
  const struct {
    uint32_t sent;
    uint32_t taken;
  } cases[] = {{12345, 9600}, {0, 9600},        {4294967295u, 9600}, {2400, 2400},
               {9600, 9600},  {57600, 57600},   {115200, 115200}};
  for (const auto& c : cases) {
    uint32_t taken = 0;
    std::string out = capturedStdout([&] { taken = takeModuleBusSpeed("HpfModul", c.sent, 9600); });
    EXPECT_EQ(taken, c.taken) << c.sent;
    EXPECT_EQ(out.find("refusee par le port serie") != std::string::npos, c.sent != c.taken) << out;
  }
}
