#pragma once
// A long document in pieces that one text widget can show: each piece has at
// most `maxCharacters` characters (UTF-8 code points). A piece ends at the last
// newline of the stretch, else at its last space, and that character is
// dropped; a stretch with neither is cut at the limit, on a character boundary.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitPrivacyText(std::string_view text, std::size_t maxCharacters);
