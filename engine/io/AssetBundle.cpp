/*
 * Keeps opened bundles in memory and turns their entries into assets on demand. LoadFromMemory
 * parses the table, lists the bundle among the loaded ones and registers its scenes; Unload undoes
 * this and also runs from the destructor. LoadAsset finds the entry, has the loader for its kind
 * build the asset and caches the result by entry index. Loaders are handed a resolver that leads
 * back through FindLoadedAsset into LoadAsset, so one load can recurse across bundles, and state
 * may have changed when a loader returns.
 */
#include "engine/io/AssetBundle.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/AsciiCase.h"
#include "engine/io/AssetKinds.h"
#include "engine/io/BundleFile.h"

namespace engine {

// Shared with the scene builders, so a scene load queued before Unload still builds.
struct AssetBundle::Contents {
  std::vector<std::uint8_t> bytes;
  // The payload spans in its entries point into `bytes`, so that vector must not change once the
  // table is parsed.
  BundleFile table;
};

namespace {

constexpr std::string_view kSceneKind = "scene";

// Bundles in load order, as plain pointers that own nothing; Unload removes a bundle's pointer
// before the object goes away.
std::vector<AssetBundle*>& LoadedBundles() {
  static std::vector<AssetBundle*> bundles;
  return bundles;
}

// "Assets/Project/Sound/battle_win.mp3" -> "battle_win".
std::string OwnName(const BundleFile::Entry& entry) {
  std::string path = entry.path.empty() ? entry.name : entry.path;
  return std::filesystem::path(path).stem().string();
}

AssetResolver LoadedAssets() {
  // Captures nothing: the loaded bundles are searched when a loader asks for a name, not when the
  // resolver is made.
  return [](std::string_view name) { return AssetBundle::FindLoadedAsset(name); };
}

std::shared_ptr<Asset> MakeAsset(const std::string& bundleName, const BundleFile::Entry& entry) {
  const AssetKindLoader* loader = AssetKinds::Find(entry.kind);
  if (!loader) {
    Debug::LogError("AssetBundle " + bundleName + ": no loader for the kind '" + entry.kind + "' of " + entry.name);
    return nullptr;
  }
  std::shared_ptr<Asset> asset = (*loader)(entry.payload, OwnName(entry), LoadedAssets());
  if (!asset) Debug::LogError("AssetBundle " + bundleName + ": " + entry.name + " did not load");
  return asset;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
  auto contents = std::make_shared<Contents>();
  // The bytes move to their final place before parsing, since the table will hold views into them.
  contents->bytes = std::move(bytes);
  std::string error;
  std::optional<BundleFile> table = BundleFile::Parse(contents->bytes, error);
  if (!table) {
    Debug::LogError("AssetBundle " + name + ": " + error);
    return nullptr;
  }
  contents->table = std::move(*table);
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(contents)));
  LoadedBundles().push_back(bundle.get());
  bundle->RegisterScenes();
  return bundle;
}

// The two per-entry vectors are sized from contents_, not from the parameter, which has been moved
// from by then. This relies on contents_ being declared before them.
AssetBundle::AssetBundle(std::string name, std::shared_ptr<const Contents> contents)
    : name_(std::move(name)),
      contents_(std::move(contents)),
      loaded_(contents_->table.entries().size()),
      loading_(contents_->table.entries().size()) {}

AssetBundle::~AssetBundle() { Unload(); }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!contents_) return names;
  for (const auto& entry : contents_->table.entries()) {
    if (entry.kind != kSceneKind) names.push_back(entry.name);
  }
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> paths;
  if (!contents_) return paths;
  for (const auto& entry : contents_->table.entries()) {
    if (entry.kind == kSceneKind) paths.push_back(entry.path);
  }
  return paths;
}

// A linear search in table order, so the first of several names that differ in letter case wins.
// Scene entries are found too, although GetAllAssetNames leaves them out.
int AssetBundle::IndexOf(std::string_view assetName) const {
  if (!contents_) return -1;
  const auto& entries = contents_->table.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (EqualsIgnoreCaseAscii(entries[i].name, assetName)) return static_cast<int>(i);
  }
  return -1;
}

bool AssetBundle::Contains(std::string_view assetName) const { return IndexOf(assetName) >= 0; }

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName) {
  int index = IndexOf(assetName);
  if (index < 0) {
    Debug::LogError("AssetBundle " + name_ + ": no asset " + std::string(assetName));
    return nullptr;
  }
  if (loaded_[index]) return loaded_[index];
  if (loading_[index]) {
    Debug::LogError("AssetBundle " + name_ + ": " + std::string(assetName) + " refers to itself");
    return nullptr;
  }
  // The loader may reach other bundles, or unload this one; keep the bytes alive.
  std::shared_ptr<const Contents> contents = contents_;
  // Marks the entry for the length of the load. If A refers to B and B back to A, the second
  // request for A sees the mark, logs and gets null instead of recursing without end.
  loading_[index] = true;
  std::shared_ptr<Asset> asset = MakeAsset(name_, contents->table.entries()[index]);
  // The loader unloaded this bundle, which emptied both vectors, so writing at `index` would run
  // past their end. The asset is still handed out.
  if (!contents_) return asset;
  loading_[index] = false;
  // A failed load stores null, which reads as not loaded, so the next request tries again.
  loaded_[index] = asset;
  return asset;
}

// A second call returns at once, so the destructor may follow an explicit Unload. Scenes are
// unregistered first because their paths are read from contents_.
void AssetBundle::Unload() {
  if (!contents_) return;
  UnregisterScenes();
  std::erase(LoadedBundles(), this);
  contents_.reset();
  loaded_.clear();
  loading_.clear();
}

std::shared_ptr<Asset> AssetBundle::FindLoadedAsset(std::string_view assetName) {
  // A copy: loading an asset may load or unload bundles.
  std::vector<AssetBundle*> bundles = LoadedBundles();
  for (AssetBundle* bundle : bundles) {
    if (std::find(LoadedBundles().begin(), LoadedBundles().end(), bundle) == LoadedBundles().end()) continue;
    // The first bundle that has the name decides: if its asset fails to load, the result is null
    // and later bundles are not tried.
    if (bundle->Contains(assetName)) return bundle->LoadAsset(assetName);
  }
  return nullptr;
}

void AssetBundle::RegisterScenes() {
  const auto& entries = contents_->table.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].kind != kSceneKind) continue;
    // The builder holds the shared contents and a copy of the name rather than `this`. Each scene
    // load parses the payload anew, without going through the loaded_ cache.
    SceneManager::RegisterScene(
        OwnName(entries[i]), entries[i].path, [contents = contents_, i, bundleName = name_](Scene) {
          auto scene = std::dynamic_pointer_cast<Template>(MakeAsset(bundleName, contents->table.entries()[i]));
          if (scene) scene->InstantiateRoots();
        });
  }
}

void AssetBundle::UnregisterScenes() {
  // A bundle held past its engine has nothing left to unregister from.
  if (!Engine::Exists()) return;
  for (const std::string& path : GetAllScenePaths()) SceneManager::UnregisterScene(path);
}

}  // namespace engine
