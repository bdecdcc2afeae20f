#pragma once
// What a share to a social platform was for.

#include <string>

enum class ShareType { None = 0, NewPlaneCombine = 1, Continue = 2, Clearing = 3 };

// "None", "NewPlaneCombine", "Continue", "Clearing"; the number for any other value.
std::string ShareTypeName(ShareType type);
