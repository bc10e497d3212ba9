// The program update's lock as other programs see it: held by a scope, and by nested scopes
// of one thread for as long as the outermost lives.
#include <gtest/gtest.h>

#include "ORV_programRecord.h"
#include "orv_test_sandbox.h"

namespace {

// Another program's try to take the lock at once (flock -n): true when it had it.
bool anotherProgramTakes(const TestSandbox& box) {
  return box.run("flock -n '" + box.path(ProgramRecordLock::kLockPath) + "' true").status == 0;
}

// An inner scope that ends gives nothing back while the outer one still writes: another
// program still waits, until the outer scope ends.
TEST(ProgramRecordLock, AnInnerScopeThatEndsLeavesTheOuterOneHolding) {
  TestSandbox box;
  box.mkdirs("/home/ORV");
  ASSERT_TRUE(anotherProgramTakes(box));
  {
    const ProgramRecordLock outer;
    ASSERT_TRUE(outer.held());
    {
      const ProgramRecordLock inner;
      EXPECT_TRUE(inner.held());
      EXPECT_FALSE(anotherProgramTakes(box));
    }
    EXPECT_FALSE(anotherProgramTakes(box)) << "the inner scope gave the outer one's hold back";
  }
  EXPECT_TRUE(anotherProgramTakes(box));
}

}  // namespace
