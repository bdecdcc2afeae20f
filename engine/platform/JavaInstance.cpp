/*
 * Keeps a Java object's methods and fields by name. Methods gather in a list of overloads per
 * name, from which a call's arguments pick one; a field has a single value.
 */
#include "engine/platform/JavaInstance.h"

namespace engine {

void JavaInstance::DefineMethod(std::string name, std::vector<JavaKind> parameters, JavaKind result,
                                std::function<JavaValue(const JavaArgs&)> run) {
  // Appends without replacing: defining the same parameters twice leaves the first definition in
  // force, because FindOverload searches in this order.
  methods_[std::move(name)].push_back(JavaMethod{std::move(parameters), result, std::move(run)});
}

void JavaInstance::DefineMethod(std::string name, std::vector<JavaKind> parameters,
                                std::function<void(const JavaArgs&)> run) {
  // Wraps a function without a result so that all methods share one signature; the empty JavaValue
  // stands for void.
  DefineMethod(std::move(name), std::move(parameters), JavaKind::Void, [run = std::move(run)](const JavaArgs& args) {
    run(args);
    return JavaValue();
  });
}

// Unlike a method, a field set again loses its earlier value.
void JavaInstance::SetField(std::string name, JavaValue value) { fields_[std::move(name)] = std::move(value); }

const std::vector<JavaMethod>* JavaInstance::FindMethods(std::string_view name) const {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

const JavaMethod* JavaInstance::FindOverload(std::string_view name, const JavaArgs& args) const {
  const std::vector<JavaMethod>* overloads = FindMethods(name);
  if (overloads == nullptr) return nullptr;
  for (const JavaMethod& method : *overloads) {
    if (method.parameters.size() != args.size()) continue;
    bool fits = true;
    for (std::size_t i = 0; i < args.size() && fits; ++i) fits = JavaAccepts(method.parameters[i], args[i].kind());
    // Points into the overload list, so defining another method of this name may leave the pointer
    // dangling.
    if (fits) return &method;
  }
  return nullptr;
}

// Null means there is no such field, as distinct from a field that holds an empty value.
const JavaValue* JavaInstance::FindField(std::string_view name) const {
  auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : &it->second;
}

}  // namespace engine
