// The configuration store started as a program starts it, its console output (the
// defaults it wrote, the keys it mended) captured instead of printed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvDatas.h"

// Starts the store; its console output goes to `console` when given.
inline std::unique_ptr<orvDatas> startStore(std::string* console = nullptr) {
  testing::internal::CaptureStdout();
  std::unique_ptr<orvDatas> d(new orvDatas());
  std::string out = testing::internal::GetCapturedStdout();
  if (console) *console = out;
  return d;
}
