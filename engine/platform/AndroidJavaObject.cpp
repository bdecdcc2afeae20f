/*
 * Forwards the calls, field reads and constructions of the header's templates to the current
 * JavaRuntime, which is looked up anew each time. Without a runtime the answer is an empty
 * JavaValue, which FromJava then reads as the caller's type, or a null instance from New.
 */
#include "engine/platform/AndroidJavaObject.h"

#include <atomic>

#include "engine/core/Debug.h"
#include "engine/platform/JavaInstance.h"
#include "engine/platform/JavaRuntime.h"

namespace engine {
namespace {

// The runtime, or null after one log line for the whole run: a build without
// a native layer keeps going on defaults.
JavaRuntime* RuntimeOrReport() {
  JavaRuntime* runtime = JavaRuntime::Current();
  static std::atomic<bool> reported = false;
  // exchange returns the earlier value, so when several threads find no runtime at once, only one
  // of them logs.
  if (runtime == nullptr && !reported.exchange(true)) {
    Debug::LogError("Java: no native layer; every Java call answers its default");
  }
  return runtime;
}

}  // namespace

// className_ is declared before instance_ and so initialised first: the name is read before the
// pointer is moved from.
AndroidJavaObject::AndroidJavaObject(std::shared_ptr<JavaInstance> instance)
    : className_(instance ? instance->className() : std::string()), instance_(std::move(instance)) {}

namespace java_bridge {

// Only the instance goes over, not the class name, so a handle whose construction failed is passed
// as a null instance.
JavaValue ToJava(const AndroidJavaObject& object) { return JavaValue(object.instance()); }

JavaValue CallStatic(std::string_view className, std::string_view method, JavaArgs args, JavaKind wanted) {
  JavaRuntime* runtime = RuntimeOrReport();
  return runtime ? runtime->CallStatic(className, method, args, wanted) : JavaValue();
}

JavaValue Call(const std::shared_ptr<JavaInstance>& target, std::string_view method, JavaArgs args, JavaKind wanted) {
  JavaRuntime* runtime = RuntimeOrReport();
  return runtime ? runtime->Call(target, method, args, wanted) : JavaValue();
}

JavaValue GetStatic(std::string_view className, std::string_view field, JavaKind wanted) {
  JavaRuntime* runtime = RuntimeOrReport();
  return runtime ? runtime->GetStatic(className, field, wanted) : JavaValue();
}

JavaValue Get(const std::shared_ptr<JavaInstance>& target, std::string_view field, JavaKind wanted) {
  JavaRuntime* runtime = RuntimeOrReport();
  return runtime ? runtime->Get(target, field, wanted) : JavaValue();
}

// After a null result the handle still has its class name, so its CallStatic and GetStatic keep
// working by name while IsNull() is true.
std::shared_ptr<JavaInstance> New(std::string_view className, JavaArgs args) {
  JavaRuntime* runtime = RuntimeOrReport();
  return runtime ? runtime->New(className, args) : nullptr;
}

}  // namespace java_bridge
}  // namespace engine
