/*
 * Issues order ids and tracks granted orders in memory and in the store; Load has to run first,
 * because NewOrderId and MarkGranted write back what memory holds and would replace the stored
 * values.
 */
#include "services/PayOrders.h"

#include <cstdint>
#include <string_view>

#include "core/data/StoredInt.h"
#include "core/framework/GameUtils.h"
#include "engine/io/KeyValueStore.h"

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

}  // namespace

void PayOrders::Load() {
  _serial = StoredInt::Read(kSerialKey, 0, StoredInt::IsCount);
  _granted.clear();
  const std::string text = Store().GetString(kGrantedKey, "");
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view id = rest.substr(0, comma);
    // Empty parts are skipped, so "a,,b" gives two ids.
    if (!id.empty()) _granted.emplace(id);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
}

std::string PayOrders::NewOrderId() {
  Store().SetInt(kSerialKey, ++_serial);
  Store().Save();
  const auto seconds = static_cast<std::int64_t>(GameUtils::GetCurrentTime());
  return "sb-" + std::to_string(seconds) + "-" + std::to_string(_serial);
}

void PayOrders::MarkGranted(const std::string& orderId) {
  _granted.insert(orderId);
  std::string text;
  // The whole list is rewritten from the set, so marking an order twice leaves one entry.
  for (const std::string& id : _granted) text += (text.empty() ? "" : ",") + id;
  Store().SetString(kGrantedKey, text);
}
