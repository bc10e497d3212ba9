// The stand-in library's fluid files: an alias is followed to the file it names, and a ring
// of aliases, however its paths are written, ends with an error instead of going round.
#include "norfluid_files.h"

#include <gtest/gtest.h>

#include "orv_test_sandbox.h"

TEST(NorfluidFiles, AnAliasIsFollowedAndARingOfAliasesEnds) {
  TestSandbox box;
  box.write("/fluids/R1.FLD",
            "name = R1\nmolar_mass = 50\nt_critical = 350\np_critical = 5000\ncp0 = 300 80 400 97\n");
  struct Case {
    const char* what;
    const char* file;
    const char* text;
    const char* error;  // "" when the fluid loads; else the start of the error
  } cases[] = {
      {"an alias of a fluid file", "/fluids/R2.FLD", "alias = R1\n", ""},
      {"an alias of itself", "/fluids/R3.FLD", "alias = R3\n", "fluid file is an alias of itself"},
      {"itself by another path", "/fluids/R4.FLD", "alias = ./R4\n", "fluid file aliases go round"},
      {"two files naming each other", "/fluids/R5.FLD", "alias = R6\n", "fluid file aliases go round"},
  };
  box.write("/fluids/R6.FLD", "alias = R5\n");
  for (const Case& c : cases) {
    box.write(c.file, c.text);
    norfluid::Component fluid;
    const std::string error = norfluid::loadFluidFile(box.path(c.file), fluid);
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.what << ": " << error;
    if (!*c.error) {
      EXPECT_EQ(fluid.name, "R1") << c.what;
    }
  }
}
