// The templates the player's construction loads: the soldier's body and hand
// of every skin, each gun's battle model, muzzle flash and tracer, and the
// shell. Each is parsed as the bundle loader parses it and instantiated; what
// the construction or the states would miss is a breach.
#include <set>

#include "combat/player/GunEnity.h"
#include "combat/player/PlayerEnity.h"
#include "combat/player/PlayerHand.h"
#include "combat/scene/BulletProjectile.h"
#include "combat/scene/BulletShell.h"
#include "combat/scene/MuzzleFlashes.h"
#include "core/data/GameJson.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "tools/check/ContentCheck.h"
#include "tools/check/ContentFiles.h"
#include "tools/check/ContentRules.h"

namespace {

namespace fs = std::filesystem;

using Complaint = std::function<void(std::string)>;

// What the animator of a template must offer: parameters by type and states on its base layer.
void RequireController(const engine::Animator* animator, const std::string& what,
                       const std::vector<std::pair<const char*, engine::AnimatorControllerParameterType>>& parameters,
                       const std::vector<const char*>& states, const Complaint& complain) {
  // A missing animator and an animator without a controller both end as null here, so they share
  // one complaint and the lookups below can rely on a controller.
  const engine::AnimatorController* controller = animator ? animator->controller().get() : nullptr;
  if (!controller) {
    complain(what + " has no animator controller");
    return;
  }
  for (const auto& [name, type] : parameters) {
    // A negative index means the name is unknown and must be ruled out before the parameter list
    // is indexed. A parameter of the right name but another type is a breach too.
    int index = controller->FindParameter(name);
    if (index < 0 || controller->parameters()[index].type != type)
      complain(what + "'s controller " + controller->name() + " lacks the parameter \"" + name + "\" of its type");
  }
  for (const char* state : states)
    if (controller->FindState(0, state) < 0)
      complain(what + "'s controller " + controller->name() + " has no state \"" + state + "\" on its base layer");
}

}  // namespace

// Walks the skins, then the guns, then the one shell, handing each template to CheckTemplate with
// a lambda for what that kind must hold. The list is cleared first, so the result covers this run
// alone.
std::vector<Breach> ContentCheck::RunPlayerTemplates(const fs::path& content) {
  _breaches.clear();
  // Templates are instantiated and destroyed through the current engine. One is created only if
  // none exists, and it lives until this method returns, so it outlasts every instance made below.
  std::optional<engine::Engine> own;
  if (!engine::Engine::Exists()) own.emplace();
  const auto& skins = GameJson::PlayerConfigJson;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    int row = static_cast<int>(i) + 1;
    CheckTemplate(content, "Player", skins[i].SkinValue, [&](engine::GameObject& root, const Complaint& complain) {
      CheckBody(root, complain);
    }, {"PlayerConfig", row, "SkinValue", ""});
    CheckTemplate(content, "Player", skins[i].HandSkinValue, [&](engine::GameObject& root, const Complaint& complain) {
      const auto* hand = root.GetComponent<PlayerHand>();
      // The return matters: everything after it reads through the pointer. The same pattern guards
      // the gun and the flash below.
      if (!hand) return complain("has no PlayerHand");
      if (!hand->WeaponPos) complain("leaves PlayerHand.WeaponPos unset; the first-person gun has no place");
      // The animator may be null here, because RequireController turns that into a complaint.
      RequireController(hand->AttackAnimator.get(), "the hand",
                        {{"Attack", engine::AnimatorControllerParameterType::Int}}, {"Attack"}, complain);
    }, {"PlayerConfig", row, "HandSkinValue", ""});
  }
  // Guns may share a flash or a tracer. Inserting a name succeeds only the first time, so a flash
  // named by guns 1 and 4 is checked once and its breaches are filed under row 1.
  std::set<std::string> flashes, tracers;
  const auto& guns = GameJson::GunConfigJson;
  for (std::size_t i = 0; i < guns.size(); ++i) {
    int row = static_cast<int>(i) + 1;
    // Gun models are not remembered as flashes and tracers are, so a model named by two guns is
    // checked for both rows.
    CheckTemplate(content, "Gun", guns[i].GunPrefabName, [&](engine::GameObject& root, const Complaint& complain) {
      const auto* gun = root.GetComponent<GunEnity>();
      if (!gun) return complain("has no GunEnity");
      if (!gun->FirePos) complain("leaves GunEnity.FirePos unset; its shots would leave from nowhere");
      if (!gun->BulletShellPos) complain("leaves GunEnity.BulletShellPos unset");
    }, {"GunConfig", row, "GunPrefabName", ""});
    if (flashes.insert(guns[i].MuzzleFlashName).second)
      CheckTemplate(content, "MuzzleFlash", guns[i].MuzzleFlashName, [&](engine::GameObject& root, const Complaint& complain) {
        const auto* flash = root.GetComponent<MuzzleFlashes>();
        if (!flash) return complain("has no MuzzleFlashes");
        if (!flash->obj) complain("leaves MuzzleFlashes.obj unset; it would never show");
      }, {"GunConfig", row, "MuzzleFlashName", ""});
    if (tracers.insert(guns[i].BulletName).second)
      CheckTemplate(content, "Bullet", guns[i].BulletName, [&](engine::GameObject& root, const Complaint& complain) {
        if (!root.GetComponent<BulletProjectile>()) complain("has no BulletProjectile");
      }, {"GunConfig", row, "BulletName", ""});
  }
  // The shell's name is fixed here and comes from no gun row, hence row 0.
  CheckTemplate(content, "Bullet", "BulletShell", [&](engine::GameObject& root, const Complaint& complain) {
    if (!root.GetComponent<BulletShell>()) complain("has no BulletShell");
  }, {"GunConfig", 0, "BulletShell", ""});
  return _breaches;
}

// Goes from asset name to file text, to parsed template, to a live copy for the check. Missing
// text or a missing root ends it early, while complaints from the parse log do not, so one call
// can report several breaches.
void ContentCheck::CheckTemplate(const fs::path& content, const std::string& folder, const std::string& name,
                                 const std::function<void(engine::GameObject&, const Complaint&)>& check,
                                 const Breach& where) {
  // Folder Gun and name X give Assets.Project.Prefabs.Gun.X.prefab, which FileOfAsset maps to
  // Assets/Project/Prefabs/Gun/X.prefab below the content folder. A dot inside the name would
  // therefore become a further folder.
  std::string asset = "Assets.Project.Prefabs." + folder + "." + name + ".prefab";
  // Table, row and field come from the caller's breach; its message is not used, which is why
  // callers leave it empty.
  auto complain = [&](std::string message) { Report(where.table, where.row, where.field, asset + " " + message); };
  // ReadText gives an empty text for an unreadable file as well as for an empty one, so both are
  // reported as not in the content.
  std::string text = contentfiles::ReadText(FileOfAsset(content, asset));
  if (text.empty()) return complain("is not in the content");
  // Whatever the parse logs (an unknown component, a reference or asset not found) is a breach.
  std::shared_ptr<engine::Template> tpl;
  {
    // The sink lives only in this block, so it is gone before the instantiation below. The
    // template is declared outside because it must outlive the block.
    engine::MemoryLogSink log;
    tpl = engine::Template::Parse(text, name, contentfiles::ContentAssets(content));
    for (const engine::LogEntry& entry : log.Entries())
      if (entry.level == engine::LogLevel::Warning || entry.level == engine::LogLevel::Error) complain(entry.message);
  }
  if (!tpl || !tpl->root()) return complain("does not parse as a template");
  // The copy is destroyed when this scope ends, after the check has run and before the template is
  // released. A check must not keep pointers into it.
  contentfiles::Instantiated live{{engine::Object::Instantiate(tpl->root())}};
  check(*live.roots.front(), complain);
}

void ContentCheck::CheckBody(engine::GameObject& root, const std::function<void(std::string)>& complain) {
  const auto* body = root.GetComponent<PlayerEnity>();
  if (!body) return complain("has no PlayerEnity");
  // Each member is reduced to a set-or-unset flag beside its name, so pointers of different types
  // fit one list and every unset one is reported.
  for (const auto& [field, set] :
       {std::pair{"MainGunBoneTran", body->MainGunBoneTran != nullptr},
        std::pair{"SecondGunBoneTran", body->SecondGunBoneTran != nullptr},
        std::pair{"ShootRotTran", body->ShootRotTran != nullptr}, std::pair{"HitTran", body->HitTran != nullptr},
        std::pair{"HideHitTran", body->HideHitTran != nullptr},
        std::pair{"tran_sliderPos", body->tran_sliderPos != nullptr}, std::pair{"renderVis", body->renderVis != nullptr}})
    if (!set) complain(std::string("leaves PlayerEnity.") + field + " unset");
  // The speed can be read only once the agent is known to be set. A speed of 0 is refused along
  // with negative ones.
  if (!body->AIAgent) {
    complain("leaves PlayerEnity.AIAgent unset; the soldier could not run to cover");
  } else if (body->AIAgent->speed() <= 0) {
    complain("has an agent speed of " + std::to_string(body->AIAgent->speed()) + "; the run to cover divides by it");
  }
  using Type = engine::AnimatorControllerParameterType;
  RequireController(body->PlayerAnimator.get(), "the body",
                    {{"PlayerState", Type::Int}, {"Blend", Type::Float}, {"HideFadeBlend", Type::Float},
                     {"HideIdleBlend", Type::Float}, {"StandbyBlend", Type::Float}},
                    {"Fire", "death"}, complain);
  // Enemy shots find the body on its layer.
  int player = engine::LayerMask::NameToLayer("Player");
  // One collider on that layer is enough; colliders on other layers are ignored.
  bool hittable = false;
  for (const engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>())
    hittable |= collider->gameObject()->layer() == player;
  if (!hittable) complain("has no collider on the layer \"Player\"; no enemy shot could reach it");
}
