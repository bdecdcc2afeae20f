#pragma once
// Bundle file names come from this digest of the lower-cased asset path.

#include <string>
#include <string_view>

namespace Game::ABSystem {

class HashUtil {
 public:
  // The SHA-1 of the UTF-8 bytes of `s` as 40 lower-case hexadecimal digits.
  static std::string Get(std::string_view s);
};

}  // namespace Game::ABSystem
