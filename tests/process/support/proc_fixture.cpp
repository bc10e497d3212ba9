/*
 * Builds the fixture's world and gives typed access to it. The constructor sets the clock first,
 * then puts a fresh store in the registry singleton, then builds the thread, which is destroyed
 * before the registry's pointers are cleared. Typed setters and getters pick char or wider storage
 * from the key's or field's declared type. Input pins are scripted by rewriting one bit of the
 * sandbox's "/dev/mem" register block.
 */
#include "proc_fixture.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "eventually.h"
#include "gpio.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"

ProcFixture::ProcFixture() {
  // A quiet time of day unless a test sets its own: on the real clock a test reaching
  // xx:59:30 or midnight would run the hourly or nightly work it does not expect.
  setClock("2024-03-05 10:15:00");
  store.reset(new orvDatas());
  Singleton<orv_classPtr>::ptr()->datas = store.get();
  makeThread();
}

ProcFixture::~ProcFixture() {
  // The thread goes first, while the store it was built against is still registered.
  thread.reset();
  Singleton<orv_classPtr>::ptr()->datas = nullptr;
  Singleton<orv_classPtr>::ptr()->fluids = nullptr;
}

bool ProcFixture::passThrowsAt(long n) {
  orv::throwAtCall(n);
  bool threw = false;
  try {
    // Only std::runtime_error counts as the scripted throw; any other exception leaves the test.
    thread->update_Process();
  } catch (const std::runtime_error&) {
    threw = true;
  }
  // Set back to 0 whether or not the pass threw, so the test's later passes run with the same
  // setting.
  orv::throwAtCall(0);
  return threw;
}

void ProcFixture::makeThread() {
  // A device on which no stretch of unknown mass stands: a test of a restart in one starts
  // its thread itself.
  for (const char* path : {MassUnknownStretch::kPath, MassUnknownStretch::kRamPath,
                           MassUnknownStretch::kUnknownPassesPath})
    box.remove(path);
  thread.reset(new ProcThreadPeer(&core, &modules));
  thread->setSleepFunction([this](unsigned s) { sleeps.push_back(s); });
}

void ProcFixture::startThread() {
  ASSERT_EQ(thread->start(), 0);
  // Waits for the loop to raise the flag itself, then checks that the value it raised is exactly
  // 1.
  eventually([this] { return thread->get_ThreadRunning() != 0; });
  ASSERT_EQ(thread->get_ThreadRunning(), 1);
}

void ProcFixture::stopThread() {
  thread->set_ThreadRunning(0);
  EXPECT_EQ(thread->join(), 0);
}

void ProcFixture::setCfg(int id, int value) { ASSERT_EQ(store->setCFG_struct(id, &value), 1); }

void ProcFixture::setCfgFloat(int id, float value) {
  ASSERT_EQ(store->setCFG_struct(id, &value), 1);
}

void ProcFixture::setCfgText(int id, const std::string& value) {
  if (cfgKeyType(id) == CFG_CHAR) {
    // A CFG_CHAR key keeps only the first character; an empty text stores 0.
    char c = value.empty() ? 0 : value[0];
    ASSERT_EQ(store->setCFG_struct(id, &c), 1);
  } else {
    ASSERT_EQ(store->setCFG_struct(id, value.c_str()), 1);
  }
}

int ProcFixture::cfgInt(int id) { return store->getCFG_struct(id).intValue; }

void ProcFixture::setMes(int index, int value) {
  if (mesIndexType(index) == MES_CHAR) {
    char c = static_cast<char>(value);
    store->setMES_struct(index, &c);
  } else {
    store->setMES_struct(index, &value);
  }
}

void ProcFixture::setMesFloat(int index, float value) { store->setMES_struct(index, &value); }

int ProcFixture::mesInt(int index) {
  mes_value_t v = store->getMES_struct(index);
  // Char fields are read as signed, so a stored -1 reads back as -1 rather than 255.
  return mesIndexType(index) == MES_CHAR ? static_cast<signed char>(v.charValue) : v.intValue;
}

float ProcFixture::mesFloat(int index) { return store->getMES_struct(index).floatValue; }

int ProcFixture::relay(const char* pin) { return box.pinLevel(pin); }

void ProcFixture::setInput(const char* pin, int level) {
  int probe = -1;
  GPIO(pin, "INPUT", &probe);  // creates the register file when missing
  size_t offset = 0;
  int bit = 0;
  TestSandbox::pinRegister(pin, &offset, &bit);
  std::string block = box.read("/dev/mem");
  // Pads a short or missing file with zeros so the four bytes at offset stay inside the block.
  block.resize(orv::kGpioBlockSize, '\0');
  uint32_t data = 0;
  std::memcpy(&data, block.data() + offset, 4);
  // For bit 8, level 1 ORs in 0x100 and level 0 clears it, leaving the other 31 bits as read.
  data = level ? (data | (1u << bit)) : (data & ~(1u << bit));
  std::memcpy(&block[offset], &data, 4);
  box.write("/dev/mem", block);
}

time_t ProcFixture::localTime(const char* text) {
  struct tm t;
  std::memset(&t, 0, sizeof t);
  strptime(text, "%Y-%m-%d %H:%M:%S", &t);
  // -1 lets mktime work out daylight saving for that date itself.
  t.tm_isdst = -1;
  return mktime(&t);
}

void ProcFixture::setClock(const char* text) { orv::setWallClock(localTime(text)); }
