// Bytes written as the frames are read in a trace: "01 7E FF" (two hex digits each, one
// separator between).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<uint8_t> hexBytes(const std::string& text) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < text.size(); i += 3)
    out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return out;
}
