// The configuration file as the store reads it (a restored or server-sent config.conf),
// then written and read again: every setting written back reads as itself.
#include <tuple>

#include "fuzz_input.h"
#include "orv_configFile.h"

namespace {

// The settings of a content, section by section: its comment-only lines left out, which a
// write may lay out anew.
std::vector<std::tuple<std::string, std::string, std::string>> settingsOf(orv_configFile& config) {
  orv_configFile::SectionList sections;
  config.getConfEntryList(sections);
  std::vector<std::tuple<std::string, std::string, std::string>> out;
  for (const auto& section : sections)
    for (const auto& entry : section.entries)
      if (entry.keyword != "-") out.emplace_back(section.name, entry.keyword, entry.value);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orv_configFile config;
  config.readText(fuzz::text(data, size), "fuzz.conf");
  for (const auto& [section, keyword, value] : settingsOf(config)) {
    (void)config.get<int>(keyword, 0, section);
    (void)config.get<double>(keyword, 0.0, section);
    (void)config.get<std::string>(keyword, std::string(), section);
  }
  orv_configFile reread;
  reread.readText(config.fileText(), "fuzz.conf");
  fuzz::require(settingsOf(reread) == settingsOf(config), "every setting written reads back as itself");
  return 0;
}
