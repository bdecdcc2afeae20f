#pragma once
// What the device reports about itself.

#include <string>

namespace engine {

struct SystemInfo {
  // The operating system as Android describes it; the API level follows "API-".
  // A test sets another to stand for an older or newer phone.
  static inline std::string operatingSystem = "Android OS 11 / API-30 (RP1A.200720.012/V12.5.1.0)";
};

}  // namespace engine
