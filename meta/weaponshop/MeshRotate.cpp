/*
 * Update turns the model unless a drag, a pause or a stopped time scale holds it. A drag sets the
 * hold flag and cancels the pending release; ending the drag starts a timer that clears the flag.
 */
#include "meta/weaponshop/MeshRotate.h"

#include "core/framework/PluginExtensions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Input.h"

void MeshRotate::Update() {
  if (isDrage || isPause || engine::Time::timeScale == 0) return;
  transform()->Rotate(engine::Vector3::up, rotaSpeed, engine::Space::Self);
}

void MeshRotate::OnDrage() {
  // The step is divided by the time scale, which is 0 while an ad is open.
  if (engine::Time::timeScale == 0) return;
  isDrage = true;
  // Dividing by the time scale cancels its effect on the frame time, so slow motion does not slow
  // the drag.
  x = engine::Input::GetAxisRaw("Mouse X") * engine::Time::smoothDeltaTime / engine::Time::timeScale;
  engine::Vector3 euler = transform()->localEulerAngles();
  euler.y -= x * drageSpeed;
  transform()->SetLocalEulerAngles(euler);
  PluginExtensions::CancelGracefully(upTimer);
  upTimer.reset();
}

void MeshRotate::ExitDrage() {
  // Only one release may be pending, so the delay counts from the latest end of a drag.
  PluginExtensions::CancelGracefully(upTimer);
  upTimer = Timer::Register(
      delayTime, [this] { isDrage = false; }, nullptr, false, false, this);
}

void MeshRotate::PauseRotate() {
  isPause = true;
  transform()->SetLocalRotation(engine::Quaternion::identity);
}

// The timer's callback writes to this object, so it must not outlive it.
void MeshRotate::OnDestroy() { PluginExtensions::CancelGracefully(upTimer); }
