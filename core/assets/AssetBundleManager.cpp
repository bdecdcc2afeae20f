/*
 * Turns requests for asset paths into loaded bundles and unloads those no longer needed. Load
 * finds or makes a loader and parks it in _nonCompleteLoaderSet; Update starts it on a later
 * frame, and loaders put in by Enqueue get one of a limited number of fetch slots in priority
 * order. Complete and Error both end in LoadComplete, which frees the slot and closes the batch
 * once nothing is waiting or running. Unforced unloading pauses while a batch is open. The
 * dependency table has to be read before Load can find a bundle.
 */
#include "core/assets/AssetBundleManager.h"

#include <algorithm>

#include "core/assets/AssetBundleDataBinaryReader.h"
#include "core/assets/HashUtil.h"
#include "core/assets/MissAssetBundleLoader.h"
#include "core/assets/MobileAssetBundleLoader.h"
#include "core/assets/ObjectPool.h"
#include "core/framework/PrefabLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/AsciiCase.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Template.h"
#include "engine/io/PackageRequest.h"

namespace Game::ABSystem {
namespace {

using engine::Debug;

// Holds the manager weakly: after it is destroyed the reference reads as none, and the next
// Instance call makes a new one.
engine::Ref<AssetBundleManager>& Current() {
  static engine::Ref<AssetBundleManager> manager;
  return manager;
}

// ABDT is the text form; ABD and any other character the packed form.
std::unique_ptr<AssetBundleDataReader> ChooseReader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() <= 4) {
    Debug::LogError("dep.all: only " + std::to_string(bytes.size()) + " bytes; no bundles are listed");
    return nullptr;
  }
  std::size_t start = bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
  // The size is checked again because a byte order mark shifts the header: the mark and "ABD" are
  // six bytes, but seven are needed.
  if (bytes.size() < start + 4 || bytes[start] != 'A' || bytes[start + 1] != 'B' || bytes[start + 2] != 'D') {
    Debug::LogError("dep.all: starts with neither ABDT nor ABDB; no bundles are listed");
    return nullptr;
  }
  if (bytes[start + 3] == 'T') return std::make_unique<AssetBundleDataReader>();
  return std::make_unique<AssetBundleDataBinaryReader>();
}

}  // namespace

AssetBundleManager* AssetBundleManager::Instance() {
  if (AssetBundleManager* manager = Current().get()) return manager;
  engine::GameObject* go = engine::GameObject::Create(NAME);
  auto* manager = go->AddComponent<AssetBundleManager>();
  engine::Object::DontDestroyOnLoad(go);
  Current() = manager;
  return manager;
}

void AssetBundleManager::Awake() { StartCoroutine(CheckUnusedBundle()); }

void AssetBundleManager::OnDestroy() { RemoveAll(); }

// ---- start-up

void AssetBundleManager::Init(std::function<void()> callback) {
  InstallPrefabLoader();
  _initCallback = std::move(callback);
  StartCoroutine(LoadDependFile());
}

engine::Coroutine AssetBundleManager::LoadDependFile() {
  std::string address = pathResolver.GetBundleSourceFile(AssetBundlePathResolver::DependFileName, true);
  auto request = engine::PackageRequest::Get(address);
  co_await engine::WaitForOperation(request);
  if (request->error().empty()) {
    Init(request->bytes(), nullptr);
  } else {
    Debug::LogError(address + " not exist!");
  }
  // Emptied before the call, so a callback that calls Init again does not have its new callback
  // wiped. It runs even when the file could not be read.
  std::function<void()> callback = std::move(_initCallback);
  _initCallback = nullptr;
  if (callback) callback();
}

void AssetBundleManager::Init(std::span<const std::uint8_t> depStream, std::function<void()> callback) {
  if (std::unique_ptr<AssetBundleDataReader> reader = ChooseReader(depStream)) {
    // A rejected header leaves an earlier table in place; an accepted one replaces it before
    // reading, so a file that stops halfway leaves a partial table.
    _depInfoReader = std::move(reader);
    _depInfoReader->Read(depStream);
  }
  if (callback) callback();
}

// The pools below the bundle system get their templates from the bundles: the handler gets the
// template's root, kept loaded for `user`, or null for a missing bundle or a user already gone.
void AssetBundleManager::InstallPrefabLoader() {
  PrefabLoader::Install([](const std::string& assetPath, engine::Object* user, PrefabLoader::Handler handler) {
    // The answer comes on a later frame, when the user may already be destroyed, so it is held
    // weakly and checked again then.
    engine::Ref<engine::Object> owner(user);
    Instance()->Load(assetPath, [owner, handler = std::move(handler)](std::shared_ptr<AssetBundleInfo> info) {
      std::shared_ptr<engine::Template> prefab =
          info && owner != nullptr ? info->Require<engine::Template>(owner.get()) : nullptr;
      handler(prefab ? prefab->root() : nullptr);
    });
  });
}

// ---- requests

AssetBundleLoader* AssetBundleManager::Load(std::string_view path, LoadAssetCompleteHandler handler) {
  return Load(path, 0, std::move(handler));
}

AssetBundleLoader* AssetBundleManager::Load(std::string_view path, int prority, LoadAssetCompleteHandler handler) {
  std::string fileName = HashUtil::Get(engine::ToLowerAscii(path)) + ".strundle";
  std::shared_ptr<AssetBundleLoader> loader = CreateLoader(fileName, path);
  // The latest request decides, even with a lower value, while dependencies raised earlier keep
  // theirs, as RefreshPrority only raises.
  if (prority != loader->prority()) loader->SetPrority(prority);
  if (handler) loader->onComplete.push_back(std::move(handler));
  _isCurrentLoading = true;
  // Only the first request of a waiting loader sets the frame; otherwise a bundle requested every
  // frame would never start. Asked for in frames 10 and 11, it keeps 10 and can start in 11.
  if (!_nonCompleteLoaderSet.Contains(loader.get())) loader->requestFrame = engine::Time::frameCount;
  _nonCompleteLoaderSet.Add(loader);
  _thisTimeLoaderSet.Add(loader);
  return loader.get();
}

std::shared_ptr<AssetBundleLoader> AssetBundleManager::CreateLoader(std::string_view abFileName,
                                                                    std::string_view oriName) {
  if (auto it = _loaderCache.find(abFileName); it != _loaderCache.end()) return it->second;
  std::shared_ptr<const AssetBundleData> data;
  if (_depInfoReader) {
    data = _depInfoReader->GetAssetBundleInfo(abFileName);
    // The table's short names are lower-cased, so the path has to be as well.
    if (!data && !oriName.empty()) data = _depInfoReader->GetAssetBundleInfoByShortName(engine::ToLowerAscii(oriName));
  }
  if (!data) {
    auto missing = std::make_shared<MissAssetBundleLoader>();
    missing->bundleManager = this;
    missing->bundleName = std::string(oriName.empty() ? abFileName : oriName);  // named in the warning
    // Not cached: a name asked for before the table was read can still be found later. The request
    // sets keep this loader alive, so the raw pointer Load returns is good only until they let go
    // of it.
    return missing;
  }
  // Found by its short name, a bundle may already have its loader under the record's full name.
  if (auto it = _loaderCache.find(data->fullName); it != _loaderCache.end()) return it->second;
  std::shared_ptr<AssetBundleLoader> loader = CreateLoader();
  loader->bundleManager = this;
  loader->bundleData = data;
  loader->bundleName = data->fullName;
  _loaderCache.emplace(data->fullName, loader);
  return loader;
}

std::shared_ptr<AssetBundleLoader> AssetBundleManager::CreateLoader() {
  return std::make_shared<MobileAssetBundleLoader>();
}

// ---- the frame's work

void AssetBundleManager::Update() {
  if (!_isCurrentLoading) return;
  StartRequestedLoaders();
  StartFetches();
}

void AssetBundleManager::StartRequestedLoaders() {
  if (_nonCompleteLoaderSet.empty()) return;
  using Loaders = ListPool<std::shared_ptr<AssetBundleLoader>>;
  // Copied out because Remove and Start change the set. The list also owns the loaders, so one
  // that finishes inside Start and leaves the queue is not destroyed while running.
  auto* starting = Loaders::Get();
  for (const auto& loader : _nonCompleteLoaderSet) {
    if (loader->requestFrame < engine::Time::frameCount) starting->push_back(loader);
  }
  // All join the batch before any starts, so one answering at once cannot end it early.
  for (const auto& loader : *starting) {
    _nonCompleteLoaderSet.Remove(loader.get());
    _currentLoadQueue.Add(loader);
  }
  for (const auto& loader : *starting) loader->Start();
  Loaders::Release(starting);
}

void AssetBundleManager::StartFetches() {
  if (_requestRemain <= 0 || _requestQueue.empty()) return;
  // Sorted each time fetches can start, since priorities may change while loaders wait.
  std::stable_sort(_requestQueue.begin(), _requestQueue.end(),
                   [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  std::size_t taken = 0;
  while (_requestRemain > 0 && taken < _requestQueue.size()) {
    // An index and an own pointer stay valid if LoadBundle leads to an Enqueue that makes the
    // vector grow.
    std::shared_ptr<AssetBundleLoader> loader = _requestQueue[taken++];
    if (loader->isComplete()) continue;
    // Recorded before LoadBundle, because a fetch that ends at once calls LoadComplete, which
    // returns a slot only for a recorded holder. With two slots and three loaders queued, two are
    // fetched and the third stays in the queue.
    _slotHolders.insert(loader.get());
    --_requestRemain;
    loader->LoadBundle();
  }
  _requestQueue.erase(_requestQueue.begin(), _requestQueue.begin() + static_cast<std::ptrdiff_t>(taken));
}

void AssetBundleManager::Enqueue(AssetBundleLoader* loader) { _requestQueue.push_back(loader->shared_from_this()); }

void AssetBundleManager::LoadComplete(AssetBundleLoader* loader) {
  // A loader that ended without a fetch holds no slot; counting it would raise the number of
  // parallel fetches.
  if (_slotHolders.erase(loader) > 0) ++_requestRemain;
  _currentLoadQueue.Remove(loader);
  if (_currentLoadQueue.empty() && _nonCompleteLoaderSet.empty()) EndBatch();
}

void AssetBundleManager::LoadError(AssetBundleLoader* loader) {
  Debug::LogWarning("Cant load AB : " + loader->bundleName);
  LoadComplete(loader);
}

void AssetBundleManager::EndBatch() {
  _isCurrentLoading = false;
  for (const auto& loader : _thisTimeLoaderSet) {
    // The minimum life runs from the end of the batch, so a long batch does not use it up.
    // Dependencies that were not requested themselves are kept by their refCount.
    if (loader->bundleInfo && loader->bundleInfo->isReady()) loader->bundleInfo->_readyTime = engine::Time::time;
  }
  _thisTimeLoaderSet.clear();
}

std::shared_ptr<AssetBundleInfo> AssetBundleManager::CreateBundleInfo(
    AssetBundleLoader* loader, std::shared_ptr<engine::AssetBundle> assetBundle) {
  auto info = std::make_shared<AssetBundleInfo>();
  info->bundle = std::move(assetBundle);
  info->bundleName = engine::ToLowerAscii(loader->bundleName);
  info->data = loader->bundleData;
  // The key has to equal bundleName. The info is returned with _isReady still false, and until
  // that is set isUnused keeps it from being unloaded.
  _loadedAssetBundle.insert_or_assign(info->bundleName, info);
  return info;
}

// ---- unloading

engine::Coroutine AssetBundleManager::CheckUnusedBundle() {
  while (true) {
    UnloadUnusedBundle(false);
    co_await engine::WaitForSeconds(UNUSED_CHECK_SECONDS);
  }
}

// Forcing skips only the wait for a running batch: bundles with users, dependents or remaining
// life stay, and the limit per check holds.
void AssetBundleManager::UnloadUnusedBundle(bool force) {
  if (!force && _isCurrentLoading) return;
  // Names are copied because the map changes during the passes, through the erasing here and
  // possibly through onUnloaded handlers.
  auto* keys = ListPool<std::string>::Get();
  for (const auto& [name, info] : _loadedAssetBundle) keys->push_back(name);
  int unloaded = 0;
  // Asked again after each bundle, as an onUnloaded handler may request a load. As for the passes,
  // if A depends on B and B comes first, pass one skips B and removes A, and pass two removes B.
  auto mayGoOn = [&] { return unloaded < MAX_UNLOADS_PER_CHECK && (force || !_isCurrentLoading); };
  // A disposed bundle may leave its dependencies unused: pass again until a pass removes nothing.
  bool removed = true;
  while (removed && mayGoOn()) {
    removed = false;
    for (std::size_t i = 0; i < keys->size() && mayGoOn();) {
      auto it = _loadedAssetBundle.find((*keys)[i]);
      if (it == _loadedAssetBundle.end() || !it->second->isUnused()) {
        ++i;
        continue;
      }
      std::shared_ptr<AssetBundleInfo> info = it->second;
      // Out of the map before Dispose, so its handler cannot find a disposed bundle there; the
      // local pointer keeps the info alive. The index stays put after the key is erased, since the
      // next name moves into its place.
      _loadedAssetBundle.erase(it);
      info->Dispose();
      keys->erase(keys->begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
      ++unloaded;
    }
  }
  ListPool<std::string>::Release(keys);
}

void AssetBundleManager::RemoveAll() {
  StopAllCoroutines();
  _currentLoadQueue.clear();
  _requestQueue.clear();
  _nonCompleteLoaderSet.clear();
  _thisTimeLoaderSet.clear();
  _slotHolders.clear();
  // Neither users nor age count here. The order does not matter for dependencies, since Dispose
  // copes with one that was disposed earlier.
  for (const auto& [name, info] : _loadedAssetBundle) info->Dispose();
  _loadedAssetBundle.clear();
  // Loaders of a dependency cycle hold each other; let go of them here.
  for (const auto& [name, loader] : _loaderCache) loader->depLoaders.reset();
  _loaderCache.clear();
}

}  // namespace Game::ABSystem
