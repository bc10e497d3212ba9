#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "cli.h"
#include "orvDatas.h"
#include "orv_classPtr.h"

namespace {
struct Entry {
  const char* usage;
  CliHandler run;
  CliGroup::Access access;
};
std::map<std::string, Entry>& groups() {
  static std::map<std::string, Entry> table;
  return table;
}

bool readOnlyRun = false;
// Where the "key=value" lines go: stdout, or for a read-only group the stdout the command
// was given while its own stdout goes to stderr.
FILE* out = stdout;

// For a read-only group: the command's stdout kept for its lines, and stdout pointed at
// stderr for anything else printed. False when a descriptor could not be had.
bool keepStdoutForLines() {
  std::fflush(stdout);
  const int lines = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (lines < 0) return false;
  FILE* stream = ::fdopen(lines, "w");
  if (!stream || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    if (stream)
      std::fclose(stream);
    else
      ::close(lines);
    return false;
  }
  out = stream;
  return true;
}
}  // namespace

CliGroup::CliGroup(const char* name, const char* usage, CliHandler run, Access access) {
  groups()[name] = Entry{usage, run, access};
}

void cliPrint(const std::string& key, const std::string& value) {
  std::fprintf(out, "%s=%s\n", key.c_str(), value.c_str());
}
void cliPrint(const std::string& key, long long value) {
  std::fprintf(out, "%s=%lld\n", key.c_str(), value);
}
void cliPrint(const std::string& key, double value) {
  std::fprintf(out, "%s=%g\n", key.c_str(), value);
}

int cliUsage(const char* group) {
  auto it = groups().find(group);
  if (it != groups().end()) std::fprintf(stderr, "usage: orvcore-cli %s\n", it->second.usage);
  return 2;
}

int cliFail(const char* group, const std::string& reason) {
  std::fprintf(stderr, "orvcore-cli %s: %s\n", group, reason.c_str());
  return 1;
}

bool cliParseInt(const std::string& text, int* out) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end) return false;
  *out = static_cast<int>(v);
  return true;
}

orvDatas* cliStore() {
  orv_classPtr* registry = Singleton<orv_classPtr>::ptr();
  if (!registry->datas)
    registry->datas = readOnlyRun ? new orvDatas(orvDatas::ReadOnly()) : new orvDatas();
  return registry->datas;
}

int main(int argc, char** argv) {
  if (argc < 2 || groups().find(argv[1]) == groups().end()) {
    std::fprintf(stderr, "usage: orvcore-cli GROUP ARGS...\n");
    for (const auto& g : groups()) std::fprintf(stderr, "  orvcore-cli %s\n", g.second.usage);
    return 2;
  }
  const Entry& group = groups()[argv[1]];
  readOnlyRun = group.access == CliGroup::kReadOnly;
  if (readOnlyRun && !keepStdoutForLines())
    return cliFail(argv[1], "stdout could not be kept for its lines");
  CliArgs args(argv + 2, argv + argc);
  int rc = group.run(args);
  std::fflush(stdout);
  std::fflush(out);
  return rc;
}
