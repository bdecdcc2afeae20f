/*
 * Makes assets from payloads registered by name and keeps them for reuse. Payloads are shared by
 * the whole process, while the assets made from them are held per engine. Load looks among the
 * finished assets, then finds the payload and the loader for its kind, and gives that loader a
 * resolver that calls Load again for the assets it names.
 */
#include "engine/io/Resources.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>

#include "engine/core/PerEngine.h"
#include "engine/io/AssetKinds.h"

namespace engine {
namespace {

struct Payload {
  std::string kind;
  std::string bytes;
};

std::map<std::string, Payload, std::less<>>& Payloads() {
  static std::map<std::string, Payload, std::less<>> payloads;
  return payloads;
}

// Assets made in this engine: their objects must not outlive it.
struct LoadedResources {
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
  std::set<std::string, std::less<>> loading;  // a resource that names itself stops here
};

}  // namespace

void Resources::Register(std::string name, std::string kind, std::string payload) {
  Payloads().insert_or_assign(std::move(name), Payload{std::move(kind), std::move(payload)});
}

std::shared_ptr<Asset> Resources::Load(std::string_view name) {
  LoadedResources& resources = PerEngine<LoadedResources>::Get();
  auto& loaded = resources.assets;
  if (auto it = loaded.find(name); it != loaded.end()) return it->second;
  // Reached when a resource, directly or through others, asks for itself while being made. The
  // inner request gets null, which ends the recursion.
  if (resources.loading.contains(name)) return nullptr;
  auto payload = Payloads().find(name);
  if (payload == Payloads().end()) {
    Debug::LogError("Resources: no built-in resource " + std::string(name));
    return nullptr;
  }
  const AssetKindLoader* loader = AssetKinds::Find(payload->second.kind);
  if (!loader) {
    Debug::LogError("Resources: " + std::string(name) + " has the unknown kind " + payload->second.kind);
    return nullptr;
  }
  const std::string& bytes = payload->second.bytes;
  // Marked before the loader runs, as the loader may come back here through the resolver, and
  // unmarked afterwards so that a resource that failed can be tried again.
  resources.loading.emplace(name);
  std::shared_ptr<Asset> asset =
      (*loader)(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), std::string(name),
                [](std::string_view other) { return Resources::Load(other); });
  resources.loading.erase(resources.loading.find(name));
  if (!asset) {
    Debug::LogError("Resources: " + std::string(name) + " did not load");
    return nullptr;
  }
  // Failures are not remembered, so a later Load of the same name runs the loader anew.
  loaded.emplace(std::string(name), asset);
  return asset;
}

void Resources::UnloadUnusedAssets() {
  // A count of 1 means that this map is the sole owner.
  std::erase_if(PerEngine<LoadedResources>::Get().assets, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
