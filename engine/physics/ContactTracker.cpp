/*
 * Collects the collider pairs that touch during one fixed step, compares them with the pairs of
 * the step before, and turns the difference into calls on behaviours. The order is BeginStep, then
 * Touch for what touches, then EndStep, which lists all its calls before it makes the first one.
 * Both maps use the ordered pair of instance ids as key, so a pair has one entry whichever way
 * round it is reported.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
bool BothInWorld(const Collider* a, const Collider* b) { return a && b && a->IsInWorld() && b->IsInWorld(); }

using TriggerHook = void (Behaviour::*)(Collider*);
using CollisionHook = void (Behaviour::*)(const Collision&);
// Indexed by the value of Phase, here and in the table below, so the rows must stay in the order
// Enter, Stay, Exit.
constexpr std::pair<const char*, TriggerHook> kTriggerHooks[] = {{"OnTriggerEnter", &Behaviour::OnTriggerEnter},
                                                                 {"OnTriggerStay", &Behaviour::OnTriggerStay},
                                                                 {"OnTriggerExit", &Behaviour::OnTriggerExit}};
constexpr std::pair<const char*, CollisionHook> kCollisionHooks[] = {{"OnCollisionEnter", &Behaviour::OnCollisionEnter},
                                                                     {"OnCollisionStay", &Behaviour::OnCollisionStay},
                                                                     {"OnCollisionExit", &Behaviour::OnCollisionExit}};
}  // namespace

void ContactTracker::Touch(const Side& a, const Side& b, bool trigger, const ContactPoint* contact) {
  // With ids 12 and 7 the key is (7, 12), the collider with id 7 becomes side a, and the normal is
  // negated so that it still points from b to a.
  bool swap = b.collider->GetInstanceID() < a.collider->GetInstanceID();
  Key key = swap ? Key(b.collider->GetInstanceID(), a.collider->GetInstanceID())
                 : Key(a.collider->GetInstanceID(), b.collider->GetInstanceID());
  auto [it, added] = current_.try_emplace(key);
  Touching& touching = it->second;
  // A pair is touched once per contact point; the first touch sets the sides and the trigger flag,
  // later ones only add points.
  if (added) {
    touching.a = swap ? b : a;
    touching.b = swap ? a : b;
    touching.trigger = trigger;
  }
  if (contact) {
    ContactPoint point = *contact;
    if (swap) point.normal = -point.normal;
    touching.contacts.push_back(point);
  }
}

void ContactTracker::EndStep() {
  std::vector<Call> calls;
  for (auto& [key, now] : current_) {
    Phase phase = previous_.contains(key) ? Phase::Stay : Phase::Enter;
    calls.push_back({phase, now.trigger, now.a.collider, now.b.collider, now.a.body, now.b.body, now.contacts});
  }
  for (auto& [key, before] : previous_) {
    if (current_.contains(key)) continue;
    calls.push_back(
        {Phase::Exit, before.trigger, before.a.collider, before.b.collider, before.a.body, before.b.body, {}});
  }
  // Done before the calls go out: Forget erases from previous_ alone, so a collider that a
  // behaviour removes during the calls is also gone from what the next step compares with.
  previous_ = std::move(current_);
  current_.clear();
  for (const Call& call : calls) {
    if (BothInWorld(call.a.get(), call.b.get())) Send(call, true);
    // Asked again because the calls to the first side may have taken either collider out of the
    // world.
    if (BothInWorld(call.a.get(), call.b.get())) Send(call, false);
  }
}

// A collider that leaves and comes back before the next step gets Enter again, not Stay.
void ContactTracker::Forget(const Collider* collider) {
  std::erase_if(previous_, [collider](const auto& entry) {
    return entry.second.a.collider == collider || entry.second.b.collider == collider;
  });
}

void ContactTracker::Send(const Call& call, bool fromA) const {
  Collider* self = fromA ? call.a.get() : call.b.get();
  Collider* other = fromA ? call.b.get() : call.a.get();
  Rigidbody* body = fromA ? call.bodyA.get() : call.bodyB.get();
  std::vector<ContactPoint> contacts = call.contacts;
  if (!fromA) {
    for (ContactPoint& point : contacts) point.normal = -point.normal;
  }
  const Collision collision(other, std::move(contacts));
  // Gathered before the first hook runs, since a hook may add or destroy components on these
  // objects.
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* b : self->gameObject()->GetComponents<Behaviour>()) receivers.emplace_back(b);
  if (body && body->gameObject() != self->gameObject()) {
    for (Behaviour* b : body->gameObject()->GetComponents<Behaviour>()) receivers.emplace_back(b);
  }
  for (const Ref<Behaviour>& receiver : receivers) {
    if (!BothInWorld(call.a.get(), call.b.get())) return;
    Behaviour* b = receiver.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    const auto phase = static_cast<std::size_t>(call.phase);
    if (call.trigger) {
      const auto hook = kTriggerHooks[phase].second;
      Engine::SafeHook(b, kTriggerHooks[phase].first, [&] { (b->*hook)(other); });
    } else {
      const auto hook = kCollisionHooks[phase].second;
      Engine::SafeHook(b, kCollisionHooks[phase].first, [&] { (b->*hook)(collision); });
    }
  }
}

}  // namespace engine
