/*
 * Registers the Animator component and the loader that turns a packed controller's bytes into an
 * AnimatorController.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Registry.h"
#include "engine/io/AssetKinds.h"

namespace engine {

void RegisterAnimComponents() {
  ComponentRegistry::Register<Animator>("Animator");
  // Controllers are packed as ".controller" files, the JSON AnimatorController::Parse reads.
  AssetKinds::Register(
      "controller",
      [](std::span<const std::uint8_t> payload, const std::string& name,
         const AssetResolver&) -> std::shared_ptr<Asset> {
        // The text is passed with its length, so the payload needs no terminating zero; the
        // resolver goes unused.
        return AnimatorController::Parse({reinterpret_cast<const char*>(payload.data()), payload.size()}, name);
      });
}

}  // namespace engine
