#pragma once
// The breaches of a content check, one a line, for a failing expectation's message.

#include <string>
#include <vector>

#include "tools/check/ContentCheck.h"

inline std::string Describe(const std::vector<Breach>& breaches) {
  std::string text;
  for (const Breach& b : breaches) text += "\n  " + b.ToString();
  return text;
}
