// The configuration file as the store reads it (a restored or server-sent config.conf),
// then written and read again: every setting written back reads as itself. What is read is
// also compared with a small model of the lines the writer writes, read straight from the
// bytes: "[name]", "keyword=value" (a plain value, or one in quotes), each possibly ended by
// "\t #" and a comment, "#" comment lines and empty ones; a keyword or name with the
// writer's backslash escapes. A file of such lines reads as the model says (the sections and
// keywords in the order first met, a value set anew taking the line's comment, "@variant"
// read as 0.0); in any file, what its lines before the first other line set comes first,
// in that order, since later lines only add or change values. A value of whole digits reads
// as that int within an int's bounds, and as none past them.
// An input starting with byte 1 is built into the writer's lines (see built()).
#include <climits>
#include <tuple>

#include "fuzz_input.h"
#include "orv_configFile.h"

namespace {

using Sections = orv_configFile::SectionList;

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

bool printable(char c) { return c >= 0x20 && c <= 0x7e; }

// The character a backslash and `c` stand for in the writer's escapes; 0 for none.
char escaped(char c) {
  static const char kLetters[] = "abtnvfr", kControls[] = "\a\b\t\n\v\f\r";
  for (int i = 0; i < 7; ++i)
    if (c == kLetters[i]) return kControls[i];
  return std::string(" \"\\=#?").find(c) != std::string::npos ? c : 0;
}

// line[*at..] up to the first of `stops` (or the end), unescaped; false for a character
// outside the form (not printable, or one of `banned` unescaped, or an unknown escape).
bool word(const std::string& line, size_t* at, const std::string& stops, const std::string& banned,
          bool escapes, std::string* out) {
  for (; *at < line.size() && stops.find(line[*at]) == std::string::npos; ++*at) {
    char c = line[*at];
    if (c == '\\' && escapes && *at + 1 < line.size() && escaped(line[*at + 1])) {
      c = escaped(line[++*at]);
    } else if (!printable(c) || banned.find(c) != std::string::npos) {
      return false;
    }
    *out += c;
  }
  return true;
}

// The comment that ends a line as the writer writes it: none, or "\t #" and the rest.
bool tail(const std::string& line, size_t at, std::string* comment) {
  if (at == line.size()) return true;
  if (line.compare(at, 3, "\t #") != 0) return false;
  *comment = line.substr(at + 2);
  return true;
}

// One line of the writer's form: a header (`*header`), a setting (keyword "-" for a comment
// line), or nothing (an empty line); false for a line outside the form.
bool formLine(std::string line, bool* header, orv_configFile::ConfigEntry* entry) {
  *header = false;
  *entry = orv_configFile::ConfigEntry();
  if (!line.empty() && line[0] == '#') {
    entry->keyword = "-";
    entry->comment = line;
    return true;
  }
  // A "\r" ends a line without a comment as a line feed does; a comment holds it.
  if (!line.empty() && line.back() == '\r' && line.find("\t #") == std::string::npos) line.pop_back();
  if (line.empty()) return true;
  size_t at = 0;
  if (line[0] == '[') {
    const size_t close = line.find("]\t #") != std::string::npos ? line.find("]\t #") : line.size() - 1;
    if (line[close] != ']' || close < 2) return false;
    at = 1;
    std::string name;
    const std::string inner = line.substr(0, close);
    if (!word(inner, &at, "", "\"\\=#?", true, &name) || !tail(line, close + 1, &entry->comment))
      return false;
    *header = true;
    entry->keyword = name;
    return true;
  }
  if (!word(line, &at, "=", " \"\\=#?", true, &entry->keyword) || entry->keyword.empty() ||
      at == line.size())
    return false;
  ++at;
  if (at < line.size() && line[at] == '"') {
    for (++at; at < line.size() && line[at] != '"'; ++at) {
      char c = line[at];
      if (c == '\\' && at + 1 < line.size() && escaped(line[at + 1]) && line[at + 1] != ' ' &&
          line[at + 1] != '=' && line[at + 1] != '#') {
        c = escaped(line[++at]);
      } else if (!printable(c) || c == '\\') {
        return false;
      }
      entry->value += c;
    }
    if (at == line.size()) return false;
    ++at;
  } else if (!word(line, &at, "\t", " \"\\=#?", false, &entry->value) || entry->value.empty()) {
    return false;
  }
  if (entry->value.find("@variant") != std::string::npos) entry->value = "0.0";
  return tail(line, at, &entry->comment);
}

// What the lines of `bytes` set, up to the first line outside the form (`*whole` false
// when there is one).
Sections model(const std::string& bytes, bool* whole) {
  Sections sections;
  std::string current;
  auto sectionNamed = [&sections](const std::string& name, const std::string& comment) {
    for (auto& s : sections)
      if (s.name == name) return &s;
    sections.push_back({name, comment, {}});
    return &sections.back();
  };
  *whole = true;
  for (size_t from = 0; from < bytes.size();) {
    size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(from, end - from);
    from = end + 1;
    bool header = false;
    orv_configFile::ConfigEntry entry;
    if (!formLine(line, &header, &entry)) {
      *whole = false;
      break;
    }
    if (header) {
      sectionNamed(entry.keyword, entry.comment);
      current = entry.keyword;
      continue;
    }
    if (entry.keyword.empty()) continue;
    auto& entries = sectionNamed(current, "")->entries;
    bool known = false;
    for (auto& e : entries) {
      if (entry.keyword == "-" || e.keyword != entry.keyword) continue;
      known = true;
      if (e.value != entry.value) e = entry;
    }
    if (!known) entries.push_back(entry);
  }
  return sections;
}

bool sameEntry(const orv_configFile::ConfigEntry& a, const orv_configFile::ConfigEntry& b,
               bool values) {
  return a.keyword == b.keyword && (!values || (a.value == b.value && a.comment == b.comment)) &&
         (a.keyword != "-" || a.comment == b.comment);
}

// The int a value gives as the writer writes one (blanks, a sign and up to 18 digits): true
// with `*n` set when it is one; `*n` may lie beyond an int.
bool plainInt(const std::string& value, long long* n) {
  const size_t first = value.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  const std::string text = value.substr(first, value.find_last_not_of(" \t\r\n") + 1 - first);
  const size_t digits = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (text.size() == digits || text.size() - digits > 18 ||
      text.find_first_not_of("0123456789", digits) != std::string::npos)
    return false;
  *n = std::stoll(text);
  return true;
}

// The writer's lines built from the input, a byte of kind then a few of text each: a header,
// a setting with a plain or quoted value, a comment, or the bytes as they are; a plain
// value with kind bit 5 is a number about an int's bounds.
std::string built(const uint8_t* data, size_t size) {
  static const char* const kNumbers[] = {"2147483647",  "2147483648", "-2147483648", "-2147483649",
                                         "+2147483647", "-0",         "0002147483647", "4294967296"};
  static const char* const kWords[] = {"General", "FLAG_PREM_DEMARRAGE", "Module_HPF", "a b",
                                       "x=y",     "@variant",            "-",          "#"};
  std::string out;
  for (size_t at = 0; at + 3 <= size; at += 3) {
    const uint8_t kind = data[at];
    const std::string a = kWords[data[at + 1] % 8], b = kWords[data[at + 2] % 8];
    const std::string comment = (kind & 8) ? "\t #" + b : "";
    switch (kind & 7) {
      case 0: out += "[" + a + "]" + comment; break;
      case 1:
        out += a.substr(0, a.find_first_of(" =#")) + "=" +
               ((kind & 32) ? kNumbers[data[at + 2] % 8] : std::to_string(data[at + 2])) + comment;
        break;
      case 2: out += a.substr(0, a.find_first_of(" =#")) + "=\"" + b + "\"" + comment; break;
      case 3: out += "#" + b; break;
      case 4: out += std::string(reinterpret_cast<const char*>(data + at + 1), 2); break;
      default: out += a.substr(0, 1) + "\\" + static_cast<char>(data[at + 2]) + "=1" + comment;
    }
    out += (kind & 16) ? "\r\n" : "\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool build = size > 0 && data[0] == 1;
  const std::string bytes = build ? built(data + 1, size - 1) : fuzz::text(data, size);
  orv_configFile config;
  config.readText(bytes, "fuzz.conf");

  bool whole = false;
  const Sections expected = model(bytes, &whole);
  Sections read;
  config.getConfEntryList(read);
  fuzz::require(!whole || read.size() == expected.size(), "a file of the form has its sections");
  auto r = read.begin();
  for (const auto& e : expected) {
    fuzz::require(r != read.end() && r->name == e.name && r->comment == e.comment &&
                      r->entries.size() >= e.entries.size() &&
                      (!whole || r->entries.size() == e.entries.size()),
                  "the sections the form's lines name come first, in order");
    auto entry = r->entries.begin();
    for (const auto& want : e.entries)
      fuzz::require(sameEntry(*entry++, want, whole),
                    "the settings of the form's lines come first, in order, as written");
    ++r;
  }

  for (const auto& [section, keyword, value] : settingsOf(config)) {
    // an int as the writer writes one reads as itself within an int's bounds, else as none
    const int a = config.get<int>(keyword, 0, section), b = config.get<int>(keyword, 1, section);
    long long n = 0;
    if (plainInt(value, &n))
      fuzz::require(n >= INT_MIN && n <= INT_MAX ? a == n && b == n : a == 0 && b == 1,
                    "an int reads as the number of its digits, within an int's bounds only");
    (void)config.get<double>(keyword, 0.0, section);
    (void)config.get<std::string>(keyword, std::string(), section);
  }
  orv_configFile reread;
  reread.readText(config.fileText(), "fuzz.conf");
  fuzz::require(settingsOf(reread) == settingsOf(config), "every setting written reads back as itself");
  return 0;
}
