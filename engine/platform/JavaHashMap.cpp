/*
 * Simulates a Java map: each construction yields a new JavaInstance whose methods are lambdas over
 * one shared list of pairs. DefineJavaHashMap registers the constructor with a runtime.
 */
#include "engine/platform/JavaHashMap.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/JavaRuntime.h"

namespace engine {
namespace {

constexpr const char* kClass = "java.util.HashMap";
using K = JavaKind;
using Entries = std::vector<std::pair<JavaValue, JavaValue>>;

std::shared_ptr<JavaInstance> NewMap() {
  auto map = std::make_shared<JavaInstance>(kClass);
  // Each lambda holds its own shared_ptr, so the entries outlive this function. None captures
  // `map`, which would make the instance own itself and never be freed.
  auto entries = std::make_shared<Entries>();
  // A linear search by ==, so keys need neither a hash nor an order; put relies on it to keep keys
  // unique.
  auto find = [entries](const JavaValue& key) {
    return std::find_if(entries->begin(), entries->end(), [&](const auto& entry) { return entry.first == key; });
  };
  map->DefineMethod("put", {K::Object, K::Object}, K::Object, [entries, find](const JavaArgs& args) {
    auto it = find(args[0]);
    if (it == entries->end()) {
      entries->emplace_back(args[0], args[1]);
      return JavaValue();
    }
    // Stores the new value and returns the old one: after put("a", 1), put("a", 2) answers 1 and
    // the size stays 1.
    return std::exchange(it->second, args[1]);
  });
  map->DefineMethod("get", {K::Object}, K::Object, [entries, find](const JavaArgs& args) {
    auto it = find(args[0]);
    // A key stored with a null value reads like a missing one here; containsKey tells them apart.
    return it == entries->end() ? JavaValue() : it->second;
  });
  map->DefineMethod("remove", {K::Object}, K::Object, [entries, find](const JavaArgs& args) {
    auto it = find(args[0]);
    if (it == entries->end()) return JavaValue();
    // Copied out first, since erase destroys the entry and invalidates the iterator.
    JavaValue old = it->second;
    entries->erase(it);
    return old;
  });
  map->DefineMethod("containsKey", {K::Object}, K::Bool,
                    [entries, find](const JavaArgs& args) { return JavaValue(find(args[0]) != entries->end()); });
  map->DefineMethod("size", {}, K::Int,
                    [entries](const JavaArgs&) { return JavaValue(static_cast<int>(entries->size())); });
  map->DefineMethod("clear", {}, [entries](const JavaArgs&) { entries->clear(); });
  return map;
}

}  // namespace

void DefineJavaHashMap(JavaRuntime& runtime) {
  runtime.DefineClass(kClass).DefineMethod(std::string(JavaInstance::kConstructor), {}, K::Object,
                                           [](const JavaArgs&) { return JavaValue(NewMap()); });
}

}  // namespace engine
