/*
 * Hashes exactly the given bytes; callers must lower-case the path themselves.
 */
#include "core/assets/HashUtil.h"

#include "engine/io/Sha1.h"

namespace Game::ABSystem {

std::string HashUtil::Get(std::string_view s) { return engine::Sha1::Hex(engine::Sha1::Of(s)); }

}  // namespace Game::ABSystem
