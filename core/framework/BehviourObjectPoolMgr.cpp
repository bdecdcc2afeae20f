/*
 * Logs the error for a component type without a registered pool.
 */
#include "core/framework/BehviourObjectPoolMgr.h"

#include "engine/core/Debug.h"

void BehviourObjectPoolMgr::LogNoPool(const std::string& typeName) {
  engine::Debug::LogError("No pool is registered for " + typeName);
}
