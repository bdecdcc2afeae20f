#pragma once
// An object on the Java side of the bridge: its class name, its methods by
// name and signature, and its fields. A class is kept the same way, as the
// instance that holds its static methods and fields; its constructor is the
// method named kConstructor. The native layer fills these tables; the game
// reaches them only through AndroidJavaObject and AndroidJavaClass.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace engine {

struct JavaMethod {
  std::vector<JavaKind> parameters;
  JavaKind result = JavaKind::Void;
  // Called with arguments that match `parameters`; answers a value of `result` (null for void).
  std::function<JavaValue(const JavaArgs&)> run;
};

class JavaInstance {
 public:
  static constexpr std::string_view kConstructor = "<init>";

  explicit JavaInstance(std::string className) : className_(std::move(className)) {}
  virtual ~JavaInstance() = default;
  JavaInstance(const JavaInstance&) = delete;
  JavaInstance& operator=(const JavaInstance&) = delete;

  const std::string& className() const { return className_; }

  // Adds an overload; overloads are tried in the order they were defined.
  void DefineMethod(std::string name, std::vector<JavaKind> parameters, JavaKind result,
                    std::function<JavaValue(const JavaArgs&)> run);
  // A void method.
  void DefineMethod(std::string name, std::vector<JavaKind> parameters, std::function<void(const JavaArgs&)> run);
  void SetField(std::string name, JavaValue value);

  // The overloads of `name`, null when there are none.
  const std::vector<JavaMethod>* FindMethods(std::string_view name) const;
  // The first overload that takes `args`, null when none does.
  const JavaMethod* FindOverload(std::string_view name, const JavaArgs& args) const;
  const JavaValue* FindField(std::string_view name) const;

 private:
  std::string className_;
  std::map<std::string, std::vector<JavaMethod>, std::less<>> methods_;
  std::map<std::string, JavaValue, std::less<>> fields_;
};

}  // namespace engine
