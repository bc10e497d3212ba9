// The host-key pins file and its copy, as every connection reads them: the input is the
// file, then (after a NUL byte) its copy; without a NUL there is no copy. The keys in force
// are compared with a small model of the files' rule read straight from the bytes: lines
// "ADDRESS TYPE SHA256:FINGERPRINT\n" as the writer writes them (a name or IP of letters,
// digits, "-" and "." not starting with either; a type of lower-case letters, digits, "-",
// "." and "@", 64 at most; 43 base64 characters), within 16 kB; a file with another line,
// a cut last line, an address twice or more is damaged and keeps its other keys. The file's
// keys hold when it has some, or when neither file has keys or damage; else the copy's when
// it has some; else both files' keys, and the state is unknown.
// An input starting with byte 1 is built into the writer's lines (see built()).
#include <map>
#include <set>

#include "ORV_fileManip.h"
#include "ServerHostKeys.h"
#include "fuzz_input.h"

namespace {

bool alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool allOf(const std::string& s, const char* others, bool upper) {
  for (char c : s)
    if (!(alnum(c) && (upper || !(c >= 'A' && c <= 'Z'))) && std::string(others).find(c) == std::string::npos)
      return false;
  return true;
}

bool keyLine(const std::string& line, ServerHostKey* key) {
  const size_t a = line.find(' '), b = a == std::string::npos ? a : line.find(' ', a + 1);
  if (b == std::string::npos) return false;
  key->address = line.substr(0, a);
  key->type = line.substr(a + 1, b - a - 1);
  key->fingerprint = line.substr(b + 1);
  return !key->address.empty() && key->address.size() <= 253 && key->address[0] != '-' &&
         key->address[0] != '.' && allOf(key->address, "-.", true) && !key->type.empty() &&
         key->type.size() <= 64 && allOf(key->type, "-.@", false) &&
         key->fingerprint.size() == 50 && key->fingerprint.compare(0, 7, "SHA256:") == 0 &&
         allOf(key->fingerprint.substr(7), "+/", true);
}

struct ModelFile {
  bool damaged = false;
  std::vector<ServerHostKey> keys;
};

ModelFile modelFile(const std::string& bytes) {
  ModelFile m;
  const std::string text = bytes.substr(0, 16384);
  m.damaged = bytes.size() > text.size();
  std::map<std::string, int> seen;
  for (size_t from = 0; from < text.size();) {
    const size_t end = text.find('\n', from);
    ServerHostKey key;
    if (end == std::string::npos || !keyLine(text.substr(from, end - from), &key)) {
      m.damaged = true;
      if (end == std::string::npos) break;
    } else {
      m.keys.push_back(key);
      if (++seen[key.address] > 1) m.damaged = true;
    }
    from = end + 1;
  }
  std::vector<ServerHostKey> once;
  for (const ServerHostKey& k : m.keys)
    if (seen[k.address] == 1) once.push_back(k);
  m.keys.swap(once);
  return m;
}

// The writer's lines built from the input, 4 bytes a line: flags, address, type and key
// picked from a few; bit 0 of the flags cuts the line, bit 1 leaves out its line feed, bit 2
// puts the copy after it, bit 3 a changed character; bit 4 makes the type 60 to 67 letters
// long (the type byte % 8 over 60), bit 5 the address 250 to 257, bit 6 the fingerprint 42
// to 44 characters (the key byte % 3 over 42), about their bounds; bit 7 puts key lines of
// their own addresses before the line, as many and as long as end the line at the 16 kB
// reading bound moved by the address byte % 8 less 4.
std::string built(const uint8_t* data, size_t size) {
  static const char* const kAddresses[] = {"10.8.0.1", "srv.example.net", "a", "-x", "10.8.0.2", "b.c", "", "x y"};
  static const char* const kTypes[] = {"ssh-ed25519", "ecdsa-sha2-nistp256", "ssh-rsa",
                                       "sk-ssh-ed25519@openssh.com", "SSH-RSA", "", "a", "ssh_rsa"};
  const std::string kKey = "SHA256:Xafc3nd0bV6tqvXH0vTmwP3c1Zqj9pQ8Yb3d6cWZ1kE";
  std::string out;
  bool copied = false;
  size_t fileStart = 0, fillers = 0;
  for (size_t at = 0; at + 4 <= size; at += 4) {
    const uint8_t flags = data[at];
    std::string key = kKey;
    key[7 + data[at + 3] % 43] = "aZ09+/=_"[data[at + 3] >> 5];
    if (flags & 0x40) key.resize(49 + data[at + 3] % 3, 'k');
    const std::string address = (flags & 0x20) ? std::string(250 + data[at + 1] % 8, 'h') : kAddresses[data[at + 1] % 8];
    const std::string type = (flags & 0x10) ? std::string(60 + data[at + 2] % 8, 't') : kTypes[data[at + 2] % 8];
    std::string line = address + " " + type + " " + key;
    if (flags & 8) line[data[at + 3] % line.size()] = static_cast<char>(data[at + 2]);
    if (flags & 1) line.resize(data[at + 1] % line.size());
    if (!(flags & 2)) line += "\n";
    if (flags & 0x80) {
      // filler lines "fN-xx... ssh-ed25519 KEY" of 80 to 317 bytes (addresses of 16 to
      // 253) up to the line's start
      const size_t end = 16384 + data[at + 1] % 8 - 4;
      for (size_t gap; out.size() - fileStart + line.size() < end &&
                       (gap = end - line.size() - (out.size() - fileStart)) >= 80;) {
        const size_t length = gap <= 317 ? gap : gap - 317 >= 80 ? 317 : gap - 80;
        const std::string name = "f" + std::to_string(fillers++) + "-";
        out += name + std::string(length - 64 - name.size(), 'x') + " ssh-ed25519 " + kKey + "\n";
      }
    }
    out += line;
    if ((flags & 4) && !copied) {
      out += '\0';
      copied = true;
      fileStart = out.size();
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const std::string file = ServerHostKeys::kPath;
  const std::string copy = file + ".copy";
  const bool build = size > 0 && data[0] == 1;
  const std::string input = build ? built(data + 1, size - 1) : fuzz::text(data, size);
  const std::vector<std::string> parts =
      fuzz::parts(reinterpret_cast<const uint8_t*>(input.data()), input.size(), 2);
  const bool hasCopy = input.find('\0') != std::string::npos;
  box.write(file, parts[0]);
  box.remove(copy);
  if (hasCopy) box.write(copy, parts[1]);
  box.remove(ORV_fileManip::kJournalPath);  // the damage lines of one input only

  const ModelFile f = modelFile(parts[0]);
  ModelFile c = modelFile(parts[1]);
  if (!hasCopy) c = ModelFile();
  const bool fileKeys = !f.damaged && !f.keys.empty(), copyKeys = !c.damaged && !c.keys.empty();
  std::vector<ServerHostKey> expected = f.keys;
  bool unknown = false;
  if (!fileKeys && (copyKeys || f.damaged || c.damaged)) {
    if (copyKeys) {
      expected = c.keys;
    } else {
      unknown = true;
      for (const ServerHostKey& k : c.keys) {
        bool known = false;
        for (const ServerHostKey& e : f.keys) known = known || e.address == k.address;
        if (!known) expected.push_back(k);
      }
    }
  }

  ServerHostKeys keys;
  const std::vector<ServerHostKey> pins = keys.pins();
  fuzz::require(pins.size() == expected.size(), "the keys in force are those the rule gives");
  for (size_t i = 0; i < pins.size(); ++i)
    fuzz::require(pins[i].address == expected[i].address && pins[i].sameKey(expected[i]),
                  "each key in force is the rule's, in the file's order");
  std::set<std::string> addresses;
  for (const ServerHostKey& pin : pins) {
    ServerHostKey again;
    fuzz::require(ServerHostKeys::parseLine(pin.address + " " + pin.text(), &again) &&
                      again.sameKey(pin),
                  "every key in force is a line of the file's one form");
    fuzz::require(addresses.insert(pin.address).second, "one key per address");
  }
  // What the read wrote back reads the same, and the file believed whole stays so.
  const ServerHostKeys::FileState state = keys.fileState();
  fuzz::require((state == ServerHostKeys::FileState::Unknown) == unknown,
                "no first contact exactly when neither file can say which keys were held");
  ServerHostKeys again;
  fuzz::require(again.fileState() == state, "the state read again is the same");
  fuzz::require(again.pins().size() == addresses.size(), "the keys read again are the same");
  return 0;
}
