/*
 * Brings the complete game into one fixed boss fight and then steps it frame by frame. The
 * constructor prepares a throwaway store, builds the engine and plays to the main menu; Start()
 * goes on from there into the battle. Both wait through RunUntil, which polls a condition between
 * calls to Frame(), so the waits run the same steering, engine step and hook as the measured
 * frames. A failed stage records its reason through Fail, which turns ok() false. The destructor
 * takes the engine down before it puts the global store and data folder back.
 */
#include "bench/support/BusiestBattle.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "combat/battle/GuidanceManager.h"
#include "combat/battle/SkillManager.h"
#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/enemies/LevelEnemyConfigManager.h"
#include "combat/player/PlayerManager.h"
#include "combat/scene/CameraManager.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/skill/SkillView.h"
#include "core/app/GameGlobalData.h"
#include "core/app/GameSetup.h"
#include "core/app/Loading.h"
#include "core/app/LoadingScene.h"
#include "core/mvc/ApplicationFacade.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/SimulatedNative.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "meta/levels/LevelManager.h"
#include "services/GamePrivacy.h"

namespace bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kGain = 0.35f;   // of the crosshair's miss the finger makes up each frame
constexpr float kMaxStep = 120;  // pixels the finger moves at most a frame

// The screen's view once its mediator has set it up; null before.
template <class T>
T* ViewOf() {
  // A missing mediator and a view component without a UIView* both end as null. The cast is
  // unchecked, so T must be the view that its own MediatorType holds.
  auto mediator = ApplicationFacade::Instance().RetrieveMediator(T::MediatorType::NAME);
  UIView* const* view = mediator ? mediator->ViewComponent().template TryGet<UIView*>() : nullptr;
  return view ? static_cast<T*>(*view) : nullptr;
}

engine::Vector2 ScreenOf(const engine::Component& widget) {
  const engine::Transform& t = *widget.transform();
  return engine::RectTransformUtility::WorldToScreenPoint(engine::RectTransformUtility::EventCamera(t), t.position());
}

// Pool entries that are null or inactive add 0, so the size of the pool doesn't matter: five
// entries with two active give 2.
int ActiveOf(const std::vector<engine::Ref<engine::Transform>>& pool) {
  int active = 0;
  for (const auto& item : pool) active += item && item->gameObject()->activeSelf();
  return active;
}

int Living(const std::vector<engine::Ref<EnemyEnity>>& enemies) {
  int living = 0;
  for (const auto& enemy : enemies) living += enemy && !enemy->IsDeath() && enemy->gameObject()->activeInHierarchy();
  return living;
}

// Uses the same test as Living, so there is a boss to aim at whenever Count() reports one. With
// several alive, the first in the list is taken.
EnemyEnity* TheBoss() {
  for (const auto& boss : EnemyManager::Instance().GetBossEnitys()) {
    if (boss && !boss->IsDeath() && boss->gameObject()->activeInHierarchy()) return boss.get();
  }
  return nullptr;
}

engine::Engine::Options Stepped() {
  engine::Engine::Options options;
  options.seed = 1;
  options.clock = std::make_unique<engine::SteppedClock>(1'700'000'000'000);
  return options;
}

}  // namespace

// The delegated constructor has stopped at the menu by now. Start() is skipped after a failure,
// which keeps the first error.
BusiestBattle::BusiestBattle() : BusiestBattle(Hooks{}) {
  if (ok()) Start();
}

BusiestBattle::BusiestBattle(Hooks hooks) : hooks_(std::move(hooks)) {
  engine::Debug::SetConsoleLevel(engine::LogLevel::Error);
  // mkdtemp writes the unique name over the X's, so it needs this writable string. If it fails,
  // engine_ stays null, so a caller must check ok() before Frame() or engine().
  std::string pattern = (std::filesystem::temp_directory_path() / "sandbag-battle-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    Fail("no temp folder");
    return;
  }
  folder_ = pattern;
  // The folder is switched before the default store is reset, and both before the engine is built,
  // so the progress written below goes to the temp folder.
  engine::DataFolder::SetOverride(folder_);
  engine::KeyValueStore::ResetDefault();
  engine_ = std::make_unique<engine::Engine>(Stepped());
  // The hook sees a bare engine: the simulated phone, the stored progress and the game's
  // registration all come after it.
  if (hooks_.attach) hooks_.attach(*engine_);
  native_ = std::make_unique<engine::SimulatedNative>();
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  // Must be stored before the game loads: GuidanceManager::Init, for one, reads its finished flag
  // from here.
  store.SetInt(GamePrivacy::saveStr, 1);
  store.SetInt("GameLevelID", kLevel);
  store.SetInt(GuidanceManager::kIsFinishGuidanceKey, 1);
  RegisterGame();
  engine::SceneManager::LoadScene(LoadingScene::kName);
  if (!RunUntil(&BusiestBattle::AtMenu, 30)) Fail("the start-up did not reach the main menu");
}

bool BusiestBattle::Start() {
  LevelManager::Instance().SetCurSelectLv(kLevel);
  ApplicationFacade::Instance().SendNotification("GAME_START");
  if (!RunUntil(&BusiestBattle::InCover, 60)) return Fail("the player never reached the first cover");
  // The start-skill offer is declined, as a player who wants to fight would.
  for (int i = 0; i < 30; ++i) Frame();
  if (SkillView* offer = ViewOf<SkillView>(); offer && offer->IsShow) {
    offer->component->btn_giveUp->onClick.Invoke();
    // One more frame after the click, before the HUD is looked up.
    Frame();
  }
  // Setting hud_ also switches the steering on; until now SteerOntoTheBoss returned at once.
  hud_ = ViewOf<BattleView>() ? ViewOf<BattleView>()->component.get() : nullptr;
  if (!hud_) return Fail("no battle HUD");

  SkillManager& skills = SkillManager::Instance();
  skills.IsInviable = true;
  skills.IsUnlimtBullet = true;
  EnemyManager& enemies = EnemyManager::Instance();
  enemies.SetPlayerShoot();  // the enemies fire from now on
  // The helicopter comes beside them, with hit points to outlive any measure (the level's
  // own would fall to the rifle within seconds).
  LevelEnemyConfigManager::Instance().bossHp = 1'000'000;
  // This call brings the boss, so its hit points are set ahead of it.
  enemies.BossWarning();
  finger_ = ScreenOf(*hud_->img_subGun) + engine::Vector2(-300, -300);
  engine::Input::SimulatePointerDown(finger_);
  // The finger is already down, so the frames played while waiting also steer and fire.
  if (!RunUntil(&BusiestBattle::BossShooting, 60)) {
    const InFlight now = Count();
    return Fail("the boss never launched a missile beside the alive cap (" + std::to_string(now.enemies) + " of " +
                std::to_string(LevelEnemyConfigManager::Instance().tempConfig.MaxEnemyNum) + " enemies, " +
                std::to_string(now.bosses) + " bosses, " + std::to_string(now.missiles) + " missiles, state " +
                GameGlobalData::GameState + ")");
  }
  return true;
}

BusiestBattle::~BusiestBattle() {
  if (engine_) engine::Input::SimulatePointerUp(finger_);
  // Reset by hand, in reverse order of creation. Left to the member destructors, both would go
  // only after the store was reset and the folder deleted.
  native_.reset();
  engine_.reset();
  engine::KeyValueStore::ResetDefault();
  engine::DataFolder::SetOverride({});
  // With an error code, a folder that can't be deleted is ignored instead of throwing out of the
  // destructor.
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

// The finger moves before the engine step, so that step already sees the new position. The hook
// runs last, on the finished frame.
void BusiestBattle::Frame() {
  SteerOntoTheBoss();
  engine_->Frame(kFrame);
  if (hooks_.afterFrame) hooks_.afterFrame();
}

BusiestBattle::InFlight BusiestBattle::Count() const {
  const EnemyManager& enemies = EnemyManager::Instance();
  // Filled by position, so this order must match the fields of InFlight; all are ints, and a swap
  // would compile unnoticed.
  return {Living(enemies.GetEnemyEnities()), Living(enemies.GetBossEnitys()), ActiveOf(enemies.NpcBullets()),
          ActiveOf(enemies.NpcBombs()), ActiveOf(enemies.MissileBullets())};
}

bool BusiestBattle::IsBusy() const {
  const InFlight now = Count();
  return GameGlobalData::IsBattleRunning() && now.bosses > 0 &&
         now.enemies >= LevelEnemyConfigManager::Instance().tempConfig.MaxEnemyNum;
}

bool BusiestBattle::Fail(std::string why) {
  // Logged first, because the move below empties the text. The reason must not be empty, since
  // ok() only tests for that.
  engine::Debug::LogError("The busiest battle: " + why);
  error_ = std::move(why);
  return false;
}

// The limit is game time, not wall time: 30 seconds are about 1800 frames. A condition that
// already holds costs no frame, and the check after the loop catches one met on the last frame.
bool BusiestBattle::RunUntil(bool (BusiestBattle::*done)() const, float seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && !(this->*done)(); ++frame) Frame();
  return (this->*done)();
}

bool BusiestBattle::AtMenu() const {
  const Loading* loading = GameGlobalData::LoadingManager.get();
  return GameGlobalData::IsLoadingFinish && loading && loading->isInit;
}

// The wave count keeps a player idling in cover before the first wave from passing.
bool BusiestBattle::InCover() const {
  const PlayerManager& player = PlayerManager::Instance();
  return EnemyManager::Instance().GetWaveCount() > 0 && player.playerEnity &&
         player.playerEnity->CurPlayerState == PlayerState::HideIdle;
}

bool BusiestBattle::BossShooting() const { return IsBusy() && Count().missiles > 0; }

// A feedback loop: each frame measures how far the crosshair is from the boss and shifts the
// finger by part of that, rather than placing it on the target.
void BusiestBattle::SteerOntoTheBoss() {
  const EnemyEnity* boss = TheBoss();
  engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  if (!hud_ || !boss || !camera) return;
  const engine::Vector3 aim = boss->transform()->position() + engine::Vector3(0, 1.2f, 0);
  const engine::Vector3 screen = camera->WorldToScreenPoint(aim);
  const engine::Vector3& cursor = PlayerManager::Instance().CursorScreenpoint;
  engine::Vector2 miss(screen.x - cursor.x, screen.y - cursor.y);
  // The miss is shortened before the gain is applied: 300 pixels become 120 and move the finger
  // 42, while 100 pixels move it 35.
  if (const float length = miss.magnitude(); length > kMaxStep) miss = miss * (kMaxStep / length);
  finger_ += miss * kGain;
  engine::Input::SimulatePointerMove(finger_);
}

}  // namespace bench
