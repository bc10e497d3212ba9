// What the fuzz targets share: the input as text or as parts, a sandbox for the parsers that
// read a device file, and a check that stops the run as a crash would.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "orv_test_sandbox.h"

namespace fuzz {

inline std::string text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The input cut at its first `count` - 1 NUL bytes into `count` parts (the last ones empty
// when there are fewer NULs): one input gives a file and its copy, a reply and its chunks.
inline std::vector<std::string> parts(const uint8_t* data, size_t size, size_t count) {
  std::vector<std::string> out;
  std::string rest = text(data, size);
  while (out.size() + 1 < count) {
    const size_t nul = rest.find('\0');
    if (nul == std::string::npos) break;
    out.push_back(rest.substr(0, nul));
    rest.erase(0, nul + 1);
  }
  out.push_back(rest);
  out.resize(count);
  return out;
}

// One ORV_ROOT for the whole run, removed at its end; the targets lay their files in it.
inline TestSandbox& sandbox() {
  static TestSandbox box;
  return box;
}

// A property the parser promises: broken, the run stops as on a crash, with the input kept.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz

namespace fuzz {

// The input as a run of replies, each its length (two bytes, little-endian) and that many
// bytes, the last one cut short where the input ends: the replies a module sends in turn to
// one client.
inline std::vector<std::vector<unsigned char>> replies(const uint8_t* data, size_t size) {
  std::vector<std::vector<unsigned char>> out;
  for (size_t at = 0; at < size;) {
    size_t length = data[at++];
    if (at < size) length |= static_cast<size_t>(data[at++]) << 8;
    const size_t end = at + length < size ? at + length : size;
    out.emplace_back(data + at, data + end);
    at = end;
  }
  return out;
}

}  // namespace fuzz
