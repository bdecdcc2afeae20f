#pragma once
// The platforms the native SDK can log in with.

#include <string>

enum class PlatformDef { GP = 1, FB = 2, GUEST = 3, PT = 4, HMS = 5 };

// "GP", "FB", "GUEST", "PT", "HMS"; the number for any other value.
std::string PlatformDefName(PlatformDef platform);
