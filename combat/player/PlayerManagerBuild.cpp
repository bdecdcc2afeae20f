// The player's construction chain, the gun swap, the tracer and shell pools
// and the teardown.
#include <algorithm>

#include "combat/player/PlayerManager.h"
#include "core/framework/TextFormat.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/SceneController.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AssetBundleManager.h"
#include "core/data/GunBaseConfigData.h"
#include "core/framework/KestleExtensions.h"
#include "core/framework/PluginExtensions.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/mvc/BattleLoadFailure.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/physics/LayerMask.h"

namespace {

using engine::GameObject;
using engine::Transform;

// Handed to the body in OnBodyLoaded before InitFsm runs, so the state machine starts with its key
// already set.
constexpr const char* kFsmKey = "PlayerActor_01";

Transform* BattleLayer() { return UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_75); }

// Turns a config row's list into a vector, and entries the list lacks count as zero: {0.5, 1}
// gives (0.5, 1, 0) and an empty list gives the origin. Entries past the third are ignored.
engine::Vector3 Vector(const std::vector<double>& values) {
  auto at = [&](std::size_t i) { return i < values.size() ? static_cast<float>(values[i]) : 0.0f; };
  return {at(0), at(1), at(2)};
}

// All three values are local, so the caller must set the parent first. The scale is uniform on the
// three axes.
void Place(Transform* t, const std::vector<double>& pos, const std::vector<double>& rot, double scale) {
  t->SetLocalEulerAngles(Vector(rot));
  t->SetLocalPosition(Vector(pos));
  float s = static_cast<float>(scale);
  t->SetLocalScale({s, s, s});
}

// The first-person gun and its effects are drawn only by the camera mask that shows the hand.
void SetToFristPersonLayer(Transform* t) {
  int hand = engine::LayerMask::NameToLayer("Hand");
  // A negative index means no layer has that name, so the objects keep the layer they had.
  if (hand < 0) return;
  t->gameObject()->SetLayer(hand);
  // The layer is set object by object, so the whole subtree is walked. Anything attached later has
  // to be passed through here again, as the muzzle flash and the shell are.
  for (Transform* child : t->children()) SetToFristPersonLayer(child);
}

// Clears the caller's reference as well, so a second call finds null and does nothing.
void DestroyObjectOf(engine::Ref<GunEnity>& gun) {
  if (gun) engine::Object::Destroy(gun->gameObject());
  gun = nullptr;
}

// Under `parent` with an identity local transform.
void Attach(GameObject* copy, Transform* parent) {
  copy->transform()->SetParent(parent, false);
  KestleExtensions::SetTransformOrigin(copy->transform());
}

// Pops until it finds an entry that still refers to an object, and drops empty references on the
// way. A null result means the queue is now empty and the caller has to clone a new item.
template <class T>
T* TakeFront(std::deque<engine::Ref<T>>& queue) {
  while (!queue.empty()) {
    engine::Ref<T> front = queue.front();
    queue.pop_front();
    if (front) return front.get();
  }
  return nullptr;
}

// Takes out every entry for the item and sweeps out null entries in the same pass, so the
// in-flight lists don't collect dead references.
template <class T>
void Forget(std::vector<engine::Ref<T>>& list, const T* item) {
  std::erase_if(list, [item](const engine::Ref<T>& entry) { return entry.get() == item || entry == nullptr; });
}

template <class T>
void DestroyAllOf(std::vector<engine::Ref<T>>& list) {
  for (const auto& item : list)
    if (item) engine::Object::Destroy(item->gameObject());
  list.clear();
}

template <class T>
void DestroyAllOf(std::deque<engine::Ref<T>>& queue) {
  for (const auto& item : queue)
    if (item) engine::Object::Destroy(item->gameObject());
  queue.clear();
}

// A scene the player cannot stand in: the missing item, or empty.
std::string MissingScenePoint() {
  const SceneController& scenes = SceneController::Instance();
  const SceneAreaData& area = scenes.GetCurAreaData();
  std::string scene = "the scene " + scenes.CurSceneData.SceneName;
  if (!area.playerStartPoint) return "a player start point in " + scene;
  bool left = std::any_of(area.playerHidetPointsList.begin(), area.playerHidetPointsList.end(), [](const auto& point) {
    // Null entries in the list are skipped, so a list holding nothing but nulls counts as having
    // no Left point.
    return point && point->LeftOrRightId == PlayerHideDirState::Left;
  });
  // An empty string means the scene will do. Only the Left side is required here; a scene without
  // other cover points still passes.
  return left ? std::string() : "a Left player cover point in " + scene;
}

}  // namespace

// ---- the chain

void PlayerManager::CreatePlayer() {
  // Each attempt gets its own number, and every load carries it along. With build 3 loading, a
  // DestroyAll or another CreatePlayer makes _build 4, and the late callbacks of 3 stop before
  // they instantiate anything.
  int build = ++_build;
  // Starting values for both facings. OnHandLoaded replaces them with the start point's yaw.
  RunRotate = {0, -70, 0};
  IdleRotate = {0, -90, 0};
  if (!CameraManager::Instance().MainCamera) {
    BattleLoadFailure::Report("the camera rig " + CameraManager::Instance().path);
    return;
  }
  // The scene is checked before the first load, so a battle that cannot start leaves no half-built
  // player behind.
  if (std::string missing = MissingScenePoint(); !missing.empty()) {
    BattleLoadFailure::Report(missing);
    return;
  }
  // First link of the chain: body, shadow, hand, main gun, its flash and shell, its tracer, second
  // gun, its flash, its tracer, then CreateGunFinish. Each link is requested from the callback of
  // the one before, except the flash and the shell, which load side by side.
  LoadTemplate(FillFirst(path, playerData.GetCurPlayerSkinPath()), build, false,
               [this](GameObject* body) { OnBodyLoaded(body); });
}

// Shared step of the chain: loads the asset, drops the result if the build is stale, instantiates
// it and hands the copy to `next`. On failure the load is reported and `next` is not called, so
// the chain ends there and "LOAD_PLAYER_FINISH" is not sent.
void PlayerManager::LoadTemplate(const std::string& asset, int build, bool shown,
                                 std::function<void(GameObject*)> next) {
  Game::ABSystem::AssetBundleManager::Instance()->Load(
      asset,
      [this, asset, build, shown, next = std::move(next)](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
        // A teardown or a new battle since the request: this battle's player is no longer wanted.
        if (build != _build) return;
        // A failed load and a failed instantiation both end as a null copy, so one check covers
        // the two.
        GameObject* copy = info ? info->Instantiate(shown) : nullptr;
        if (!copy) {
          BattleLoadFailure::Report("the player's template " + asset);
          return;
        }
        next(copy);
      });
}

void PlayerManager::OnBodyLoaded(GameObject* body) {
  auto* entity = body->GetComponent<PlayerEnity>();
  if (!entity) {
    engine::Object::Destroy(body);
    BattleLoadFailure::Report("the PlayerEnity of the body template " + body->name());
    return;
  }
  playerEnity = entity;
  // The agent stays off while the body is parented and turned; OnHandLoaded switches it on again.
  if (entity->AIAgent) entity->AIAgent->SetEnabled(false);
  body->SetActive(true);
  Attach(body, BattleLayer());
  entity->_fsmKey = kFsmKey;
  entity->InitFsm();
  // Passing _build is enough here and in the later links: LoadTemplate has just checked that it
  // still equals the number this chain began with.
  LoadTemplate(FillFirst(path, playerShadowPath), _build, true,
               [this](GameObject* shadow) { OnShadowLoaded(shadow); });
}

// Unlike the other links, a missing component here doesn't end the chain; the hand is loaded
// either way, and later uses of the projector test it for null.
void PlayerManager::OnShadowLoaded(GameObject* shadow) {
  PlayerProjectorShadow = shadow->GetComponentInChildren<ProjectorShadow>(true);
  // The shadow is a look, not a rule: without its projector the battle goes on unshadowed.
  if (!PlayerProjectorShadow) engine::Debug::LogError("The player's shadow template has no ProjectorShadow");
  shadow->transform()->SetParent(BattleLayer(), false);
  LoadTemplate(FillFirst(path, playerData.GetCurPlayerHandSkinPath()), _build, false,
               [this](GameObject* hand) { OnHandLoaded(hand); });
}

void PlayerManager::OnHandLoaded(GameObject* hand) {
  CurPlayerHand = hand->GetComponent<PlayerHand>();
  if (!CurPlayerHand) {
    engine::Object::Destroy(hand);
    BattleLoadFailure::Report("the PlayerHand of the hand template " + hand->name());
    return;
  }
  engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  // The hand becomes a sibling of the main camera under the rig, so it moves with the rig and not
  // with the body.
  Attach(hand, camera ? camera->transform()->parent() : nullptr);
  if (!playerEnity) return;
  Transform* body = playerEnity->transform();
  const PlayerStartPoint* start = SceneController::Instance().GetCurAreaData().playerStartPoint.get();
  // The body is turned before SetPlayerTran, so the camera receives it already facing the way the
  // start point does.
  if (start) body->SetRotation(start->transform()->rotation());
  CameraManager::Instance().SetPlayerTran(body, static_cast<int>(playerEnity->Side()));
  const ProjectorShadow* sceneShadow = SceneController::Instance().GetCurAreaData().SceneProjectorShadow.get();
  // The player's shadow is cast at the angle of the scene's own projector. In a scene without one,
  // neither the rotation nor the follow target is set here.
  if (sceneShadow && PlayerProjectorShadow) {
    PlayerProjectorShadow->transform()->SetRotation(sceneShadow->transform()->rotation());
    PlayerProjectorShadow->mFollowObj = body;
  }
  // Only the yaw is kept, so a tilted start point cannot tilt the player: angles of (10, 90, 5)
  // give (0, 90, 0) for both running and idling.
  if (start) RunRotate = IdleRotate = {0, start->transform()->eulerAngles().y, 0};
  body->SetEulerAngles(IdleRotate);
  CreateMainGun();
  if (playerEnity && playerEnity->AIAgent) {
    playerEnity->AIAgent->SetEnabled(true);
    // The agent is enabled but held, so it doesn't walk off before something resumes it.
    playerEnity->AIAgent->SetIsStopped(true);
  }
}

// Lookup for the construction chain, where a missing row ends the build and is reported.
// ChangeGunModel looks its rows up without a report, because there a missing row just cancels the
// swap.
const GunConfigStruct* PlayerManager::BattleGunRow(int gunId) const {
  if (const GunConfigStruct* row = playerData.FindGun(gunId)) return row;
  engine::Debug::LogError("[CreateGun] Config Is Error" + std::to_string(gunId));
  BattleLoadFailure::Report("the gun table's row of gun " + std::to_string(gunId));
  return nullptr;
}

// Takes ownership of a loaded copy: it is destroyed if it has no GunEnity, otherwise it is stamped
// with its id and its own copy of the row.
GunEnity* PlayerManager::TakeGun(GameObject* copy, const GunConfigStruct& row) const {
  auto* gun = copy->GetComponent<GunEnity>();
  if (!gun) {
    engine::Object::Destroy(copy);
    BattleLoadFailure::Report("the GunEnity of the gun template " + row.GunPrefabName);
    return nullptr;
  }
  gun->GunId = row.GunID;
  gun->GunData = row;
  return gun;
}

MuzzleFlashes* PlayerManager::TakeMuzzle(GameObject* copy, GunEnity& gun, const GunConfigStruct& row) const {
  auto* muzzle = copy->GetComponent<MuzzleFlashes>();
  if (!muzzle) {
    engine::Object::Destroy(copy);
    BattleLoadFailure::Report("the MuzzleFlashes of the muzzle flash template " + row.MuzzleFlashName);
    return nullptr;
  }
  // The flash hangs on whatever FirePos the gun has at this moment. For the main gun that is
  // already the muzzle of the gun in the hand, because OnMainGunLoaded redirects it first.
  Attach(copy, gun.FirePos.get());
  // The flash lasts as long as the gun's interval, so a held trigger keeps it lit.
  muzzle->t = GunBaseConfigData::Instance().GetShootTime(row);
  gun.MuzzleFire = muzzle;
  return muzzle;
}

void PlayerManager::CreateMainGun() {
  int id = playerData.GetMainId();
  const GunConfigStruct* row = BattleGunRow(id);
  if (!row) return;
  // Set before any gun exists, since ChangeGunModel decides the direction of the swap from this
  // id.
  playerData._curWeaponId = id;
  CameraManager::Instance().SwitchGun(*row);
  // The callback keeps its own copy of the row, so it doesn't depend on the table's pointer
  // staying valid until the load ends.
  LoadTemplate(FillFirst(gunPath, row->GunPrefabName), _build, true,
               [this, gunRow = *row](GameObject* copy) { OnMainGunLoaded(copy, gunRow); });
}

void PlayerManager::OnMainGunLoaded(GameObject* copy, const GunConfigStruct& row) {
  GunEnity* gun = TakeGun(copy, row);
  if (!gun || !playerEnity) return;
  mainGunEnity = gun;
  copy->transform()->SetParent(playerEnity->MainGunBoneTran.get(), false);
  // The main gun exists twice: `copy` on the body's bone and this clone in the first-person hand.
  // The clone is made before the layer change, so only the clone's subtree moves to the hand
  // layer.
  auto* firstPerson = engine::Object::Instantiate(copy)->GetComponent<GunEnity>();
  animBoneGunEnity = firstPerson;
  SetShootGunTranOrgin(row, *firstPerson);
  SetToFristPersonLayer(firstPerson->transform());
  // Shots and shells of the main gun leave from the gun in the hand.
  gun->FirePos = firstPerson->FirePos;
  gun->BulletShellPos = firstPerson->BulletShellPos;
  SetGunTranOrgin(row, *gun);
  playerEnity->CurGunEnity = gun;
  curGunEnity = gun;
  // Has to come after FirePos and BulletShellPos are redirected, because the flash, shell and
  // tracer are attached to those points as they load.
  CreateMainEffects(row);
}

void PlayerManager::CreateMainEffects(const GunConfigStruct& row) {
  // The flash and the shell load together; whichever arrives second goes on to the tracer.
  auto waiting = std::make_shared<int>(2);
  auto arrived = [this, waiting, row] {
    // The shell must be there before the tracer, since InitBulletPool clones bulletShellObj into
    // the shell pool along with the tracers.
    if (--*waiting == 0 && mainGunEnity) CreateGunBullet(*mainGunEnity, row, [this] { CreateSecondGun(); });
  };
  LoadTemplate(FillFirst(muzzleFlashPath, row.MuzzleFlashName), _build, true,
               [this, row, arrived](GameObject* copy) {
                 if (!mainGunEnity || !TakeMuzzle(copy, *mainGunEnity, row)) return;
                 SetToFristPersonLayer(copy->transform());
                 arrived();
               });
  LoadTemplate(bulletShellPath, _build, false, [this, arrived](GameObject* copy) {
    auto* shell = copy->GetComponent<BulletShell>();
    if (!shell || !mainGunEnity) {
      engine::Object::Destroy(copy);
      if (!shell) BattleLoadFailure::Report("the BulletShell of the shell template " + bulletShellPath);
      return;
    }
    Attach(copy, mainGunEnity->BulletShellPos.get());
    SetToFristPersonLayer(copy->transform());
    // Kept as the source that pooled shells are cloned from; it is not put into the pool itself.
    bulletShellObj = shell;
    arrived();
  });
}

void PlayerManager::CreateGunBullet(GunEnity& gun, const GunConfigStruct& row, std::function<void()> next) {
  // Held by reference object so the callback can check for the gun again when the tracer arrives.
  engine::Ref<GunEnity> owner = &gun;
  LoadTemplate(FillFirst(bulletPath, row.BulletName), _build, false,
               [this, owner, row, next = std::move(next)](GameObject* copy) {
                 auto* bullet = copy->GetComponent<BulletProjectile>();
                 if (!bullet || !owner) {
                   engine::Object::Destroy(copy);
                   if (!bullet) BattleLoadFailure::Report("the BulletProjectile of the tracer template " + row.BulletName);
                   return;
                 }
                 Attach(copy, owner->FirePos.get());
                 bullet->Speed = GunBaseConfigData::Instance().GetBulletSpeed(row);
                 bullet->BulletTime = static_cast<float>(row.BulletSpawnTime);
                 // Copied before the pool is filled, because the clones inherit it and both
                 // InstancePool and ReclyBullet use it as the queue's key.
                 bullet->BulletName = row.BulletName;
                 owner->BulletEnity = bullet;
                 InitBulletPool(*bullet);
                 next();
               });
}

// Mirrors the main gun's steps without a first-person clone or hand layer, so this gun's effects
// stay on its own fire point. The shell is already loaded and shared, so flash and tracer simply
// follow one another.
void PlayerManager::CreateSecondGun() {
  const GunConfigStruct* row = BattleGunRow(playerData.GetSecondId());
  if (!row) return;
  LoadTemplate(FillFirst(gunPath, row->GunPrefabName), _build, true, [this, gunRow = *row](GameObject* copy) {
    GunEnity* gun = TakeGun(copy, gunRow);
    if (!gun || !playerEnity) return;
    secondGunEnity = gun;
    copy->transform()->SetParent(playerEnity->SecondGunBoneTran.get(), false);
    SetGunTranOrgin(gunRow, *gun);
    LoadTemplate(FillFirst(muzzleFlashPath, gunRow.MuzzleFlashName), _build, true,
                 [this, gunRow](GameObject* muzzle) {
                   if (!secondGunEnity || !TakeMuzzle(muzzle, *secondGunEnity, gunRow)) return;
                   CreateGunBullet(*secondGunEnity, gunRow, [this] { CreateGunFinish(); });
                 });
  });
}

void PlayerManager::CreateGunFinish() {
  CurGuntype = ChangeGuntype::MainGun;
  ResetData();
  // The build always ends with the main gun in hand, so this call swaps to the second. A second
  // gun on trial forces the swap; otherwise a remembered change applies unless the main gun is on
  // trial.
  if (playerData.isSecondTryUse || (playerData.isChangeGun && !playerData.isMainTryUse)) ChangeGunModel();
  // The guns joined the body after it was made: its shadow takes them in now.
  if (playerEnity && playerEnity->renderVis) playerEnity->renderVis->InitCollectRender();
  ApplicationFacade::Instance().SendNotification("LOAD_PLAYER_FINISH");
  if (playerEnity) playerEnity->ChangeSkillState(PlayerState::Run, PlayerState::None);
}

// ---- guns

void PlayerManager::SetGunTranOrgin(const GunConfigStruct& gunData, GunEnity& gun) const {
  Place(gun.transform(), gunData.gunInitPos, gunData.gunInitRot, gunData.gunInitScale);
  gun.GunData = gunData;
}

// Places the first-person clone with the row's shooting pose, while SetGunTranOrgin uses the init
// pose for guns on the body.
void PlayerManager::SetShootGunTranOrgin(const GunConfigStruct& gunData, GunEnity& gun) const {
  gun.transform()->SetParent(CurPlayerHand ? CurPlayerHand->WeaponPos.get() : nullptr, false);
  Place(gun.transform(), gunData.gunShootPos1, gunData.gunShootRot1, gunData.gunShootScale1);
  gun.GunData = gunData;
}

void PlayerManager::ChangeGunModel() {
  if (!playerEnity || !mainGunEnity || !secondGunEnity) return;
  int oldId = playerData._curWeaponId;
  // With main gun 5 and second gun 9, a current id of 5 gives 9 and SecondGun; the next call sees
  // 9 and goes back to 5 and MainGun.
  bool toSecond = oldId == playerData.GetMainId();
  int newId = toSecond ? playerData.GetSecondId() : playerData.GetMainId();
  // Both rows first, so a missing one changes nothing.
  const GunConfigStruct* newRow = playerData.GetGunDataById(newId);
  const GunConfigStruct* oldRow = playerData.GetGunDataById(oldId);
  if (!newRow || !oldRow) return;
  // Remembered before curGunEnity is overwritten, since it still has to move to the second bone.
  GunEnity* oldGun = curGunEnity.get();
  playerData._curWeaponId = newId;
  CurGuntype = toSecond ? ChangeGuntype::SecondGun : ChangeGuntype::MainGun;
  curGunEnity = toSecond ? secondGunEnity : mainGunEnity;
  // The bones trade guns, and each gun is placed again from its own row because its offsets are
  // relative to the new parent.
  curGunEnity->transform()->SetParent(playerEnity->MainGunBoneTran.get(), false);
  SetGunTranOrgin(*newRow, *curGunEnity);
  if (oldGun) {
    oldGun->transform()->SetParent(playerEnity->SecondGunBoneTran.get(), false);
    SetGunTranOrgin(*oldRow, *oldGun);
  }
  playerEnity->CurGunEnity = curGunEnity;
  CameraManager::Instance().SwitchGun(*newRow);
  playerData.ChangeGunBullect();
}

void PlayerManager::ShowHandActive(bool isShow) {
  // Does nothing when the hand is already in the wanted state, so repeated calls don't toggle the
  // object.
  if (CurPlayerHand && CurPlayerHand->gameObject()->activeSelf() != isShow)
    CurPlayerHand->gameObject()->SetActive(isShow);
}

// ---- pools

void PlayerManager::InitBulletPool(BulletProjectile& bullet) {
  for (int i = 0; i < DefaultBulletCount; ++i) {
    InstancePool(bullet);
    if (bulletShellObj) InstanceBulletShellPool(*bulletShellObj);
  }
}

void PlayerManager::InstancePool(BulletProjectile& bullet) {
  BulletProjectile* copy = CreateBullet(bullet);
  auto& queue = BulletPool[bullet.BulletName];
  // The source is only a template. Once it is inactive, clones made from it start hidden, and
  // SpawnBullet shows them when they are fired.
  bullet.gameObject()->SetActive(false);
  if (copy) queue.emplace_back(copy);
}

void PlayerManager::InstanceBulletShellPool(BulletShell& shell) {
  BulletShell* copy = CreateBulletShell(shell);
  shell.gameObject()->SetActive(false);
  if (copy) BulletShellPool.emplace_back(copy);
}

// Clones go under the battle layer and not under the gun, so a tracer in flight doesn't follow the
// muzzle.
BulletProjectile* PlayerManager::CreateBullet(BulletProjectile& bullet) {
  GameObject* copy = engine::Object::Instantiate(bullet.gameObject());
  Attach(copy, BattleLayer());
  return copy->GetComponent<BulletProjectile>();
}

BulletShell* PlayerManager::CreateBulletShell(BulletShell& shell) {
  GameObject* copy = engine::Object::Instantiate(shell.gameObject());
  Attach(copy, BattleLayer());
  return copy->GetComponent<BulletShell>();
}

// Fires one tracer from the current gun toward the hit point. An empty pool is no limit: a fresh
// clone is made, and it joins the pool when ReclyBullet takes it back.
void PlayerManager::SpawnBullet(const engine::RaycastHit& hit) {
  GunEnity* gun = curGunEnity.get();
  if (!gun || !gun->BulletEnity || !gun->FirePos) return;
  BulletProjectile& source = *gun->BulletEnity;
  if (!BulletPool.contains(source.BulletName)) InstancePool(source);
  BulletProjectile* bullet = TakeFront(BulletPool[source.BulletName]);
  if (!bullet) bullet = CreateBullet(source);
  if (!bullet) return;
  Transform* t = bullet->transform();
  KestleExtensions::SetTransformOrigin(t);
  t->SetPosition(gun->FirePos->position());
  // Aims from the position set just above, so the two calls cannot trade places.
  t->LookAt(hit.point);
  bullet->StartMoveToTarget(hit);
  shootingBulletList.emplace_back(bullet);
  // Shown last, when it is already at the muzzle, turned and given its target, so it isn't seen at
  // its old place.
  bullet->gameObject()->SetActive(true);
}

void PlayerManager::SpawnBulletShell() {
  GunEnity* gun = curGunEnity.get();
  if (!gun || !gun->BulletShellPos) return;
  BulletShell* shell = TakeFront(BulletShellPool);
  if (!shell && bulletShellObj) shell = CreateBulletShell(*bulletShellObj);
  if (!shell) return;
  shell->gameObject()->SetActive(true);
  Transform* t = shell->transform();
  KestleExtensions::SetTransformOrigin(t);
  t->SetPosition(gun->BulletShellPos->position());
  // Shells face opposite to the running direction: a RunRotate yaw of 30 becomes 210.
  t->SetLocalEulerAngles(RunRotate + engine::Vector3{0, 180, 0});
  shell->Init();
  shootingBulletShellList.emplace_back(shell);
}

void PlayerManager::ReclyBullet(BulletProjectile* bullet) {
  // An inactive tracer is already back in its queue. Without this test a second call would queue
  // it twice, and two shots could then share one object.
  if (!bullet || !bullet->gameObject()->activeSelf()) return;
  bullet->gameObject()->SetActive(false);
  BulletPool[bullet->BulletName].emplace_back(bullet);
  Forget(shootingBulletList, bullet);
}

// Keeps the same rule as ReclyBullet: a shell is either active in the shooting list or inactive in
// the pool, not both.
void PlayerManager::ReclyBulletShell(BulletShell* shell) {
  if (!shell || !shell->gameObject()->activeSelf()) return;
  shell->gameObject()->SetActive(false);
  BulletShellPool.emplace_back(shell);
  Forget(shootingBulletShellList, shell);
}

// Waiting and flying items are held in separate containers, so both kinds have to be destroyed to
// reach every clone.
void PlayerManager::ClearBullet() {
  for (auto& [name, queue] : BulletPool) DestroyAllOf(queue);
  BulletPool.clear();
  DestroyAllOf(shootingBulletList);
  DestroyAllOf(BulletShellPool);
  DestroyAllOf(shootingBulletShellList);
}

// ---- teardown

void PlayerManager::DestroyAll() {
  // Cancels loads still under way, since their callbacks compare this number before they touch the
  // player.
  ++_build;
  DestroyObjectOf(secondGunEnity);
  DestroyObjectOf(mainGunEnity);
  DestroyObjectOf(animBoneGunEnity);
  // Only a second reference to the main or second gun, both destroyed above, so it is cleared and
  // not destroyed.
  curGunEnity = nullptr;
  bulletShellObj = nullptr;
  if (playerEnity) {
    playerEnity->OnDestroyAll();
    ClearBullet();
    engine::Object::Destroy(playerEnity->gameObject());
  }
  playerEnity = nullptr;
  // The timers must not fire into a torn-down player; the invincibility callback, for one, writes
  // to this object.
  PluginExtensions::CancelGracefully(ReloadTimer);
  PluginExtensions::CancelGracefully(invincibleTimer);
  PluginExtensions::CancelGracefully(deadDelayTimer);
  // Reset by hand because the timer that would have cleared it has just been cancelled.
  isInvincible = false;
  if (PlayerProjectorShadow) engine::Object::Destroy(PlayerProjectorShadow->gameObject());
  PlayerProjectorShadow = nullptr;
  if (CurPlayerHand) engine::Object::Destroy(CurPlayerHand->gameObject());
  CurPlayerHand = nullptr;
  isNoTime = false;
}
