#pragma once
// Readable full type names ("MerrowGames::Framework::Fsm::Fsm<PlayerEnity>"),
// used as keys of state machines and in log lines.

#include <string>
#include <typeinfo>

std::string DemangledTypeName(const std::type_info& type);

// Computed once per type.
template <class T>
const std::string& TypeName() {
  static const std::string name = DemangledTypeName(typeid(T));
  return name;
}
