/*
 * Resolves the game's calls, constructions and field reads against the tables in classes_, and
 * turns whatever does not resolve into a null JavaValue. Each entry point journals the request
 * first, then finds the owner and hands over to Dispatch for methods or Read for fields. Both end
 * with JavaReadable, which weighs the declared kind, the actual value and the kind the caller
 * wants. Failures go through ReportOnce, whose key set keeps a call repeated every frame from
 * flooding the log.
 */
#include "engine/platform/JavaRuntime.h"

#include <cassert>

#include "engine/core/Debug.h"
#include "engine/platform/Journal.h"

namespace engine {
namespace {

JavaRuntime* g_current = nullptr;

// Gives the choices for an error message, such as "(int) -> void or (String) -> boolean".
std::string Describe(const std::vector<JavaMethod>& overloads) {
  std::string out;
  for (const JavaMethod& method : overloads) {
    if (!out.empty()) out += " or ";
    out += JavaSignature(method.parameters) + " -> " + JavaKindName(method.result);
  }
  return out;
}

}  // namespace

// The declared kind counts as well as the value's: a null from a String method reads as String but
// not as long[], while a null from an Object member reads as any reference. A null never reads as
// a primitive, and nothing widens: an int read as a long is refused.
bool JavaReadable(JavaKind declared, const JavaValue& actual, JavaKind wanted) {
  if (wanted == JavaKind::Void) return true;
  if (actual.IsNull()) return IsJavaReference(wanted) && (declared == wanted || declared == JavaKind::Object);
  if (declared == JavaKind::Object) return actual.kind() == wanted || wanted == JavaKind::Object;
  return declared == wanted && actual.kind() == wanted;
}

JavaRuntime::JavaRuntime() {
  assert(g_current == nullptr && "one Java runtime at a time");
  g_current = this;
}

JavaRuntime::~JavaRuntime() {
  // Unregisters only itself, so destroying a runtime that is not the current one leaves g_current
  // alone.
  if (g_current == this) g_current = nullptr;
}

JavaRuntime* JavaRuntime::Current() { return g_current; }

JavaInstance& JavaRuntime::DefineClass(const std::string& name) {
  // operator[] leaves an empty pointer for a new name, filled on the next line. A later call with
  // the same name returns the same instance, so definitions add up rather than start over.
  auto& slot = classes_[name];
  if (!slot) slot = std::make_shared<JavaInstance>(name);
  return *slot;
}

std::shared_ptr<JavaInstance> JavaRuntime::FindClass(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

void JavaRuntime::ReportOnce(const std::string& key, std::string_view message) {
  if (reported_.insert(key).second) Debug::LogError(std::string("Java: ") + std::string(message));
}

void JavaRuntime::Record(std::string_view className, std::string_view method, const JavaArgs& args) {
  // A journal that already holds 1024 entries loses its oldest 512 before this one goes in,
  // leaving 513. The counts are kept apart so that this trimming does not lower them.
  AppendToJournal(calls_, JavaCall{std::string(className), std::string(method), args}, kJournalLength);
  auto count = callCounts_.find(method);
  if (count == callCounts_.end()) count = callCounts_.emplace(std::string(method), 0).first;
  ++count->second;
}

int JavaRuntime::CallCount(std::string_view method) const {
  auto count = callCounts_.find(method);
  return count == callCounts_.end() ? 0 : count->second;
}

const JavaCall* JavaRuntime::LastCall(std::string_view method) const {
  // Searches from the newest entry back. The result points into calls_, so use it before another
  // call is recorded or the journal is cleared.
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->method == method) return &*it;
  }
  return nullptr;
}

const JavaInstance* JavaRuntime::ClassOrReport(std::string_view className) {
  auto it = classes_.find(className);
  if (it != classes_.end()) return it->second.get();
  std::string name(className);
  ReportOnce("class " + name, "no class " + name + "; its calls answer defaults");
  return nullptr;
}

JavaValue JavaRuntime::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                                  JavaKind wanted) {
  // Recorded before the lookup, so a call that fails to resolve still shows in the journal and the
  // counts.
  Record(className, method, args);
  const JavaInstance* statics = ClassOrReport(className);
  return statics ? Dispatch(*statics, method, args, wanted) : JavaValue();
}

JavaValue JavaRuntime::Call(const std::shared_ptr<JavaInstance>& target, std::string_view method, const JavaArgs& args,
                            JavaKind wanted) {
  if (!target) {
    Record("null", method, args);
    ReportOnce("null." + std::string(method), std::string(method) + " called on a null object; it answers defaults");
    return JavaValue();
  }
  Record(target->className(), method, args);
  return Dispatch(*target, method, args, wanted);
}

JavaValue JavaRuntime::GetStatic(std::string_view className, std::string_view field, JavaKind wanted) {
  // A field read is journaled with empty arguments and counted under the field's name, so
  // CallCount sees it too.
  Record(className, field, {});
  const JavaInstance* statics = ClassOrReport(className);
  return statics ? Read(*statics, field, wanted) : JavaValue();
}

JavaValue JavaRuntime::Get(const std::shared_ptr<JavaInstance>& target, std::string_view field, JavaKind wanted) {
  if (!target) {
    Record("null", field, {});
    ReportOnce("null." + std::string(field), "field " + std::string(field) + " read from a null object");
    return JavaValue();
  }
  Record(target->className(), field, {});
  return Read(*target, field, wanted);
}

std::shared_ptr<JavaInstance> JavaRuntime::New(std::string_view className, const JavaArgs& args) {
  Record(className, JavaInstance::kConstructor, args);
  const JavaInstance* statics = ClassOrReport(className);
  if (!statics) return nullptr;
  // Asking for Object means a constructor has to be declared with that result. A null or refused
  // answer becomes a null pointer in AsObject.
  return Dispatch(*statics, JavaInstance::kConstructor, args, JavaKind::Object).AsObject();
}

JavaValue JavaRuntime::Dispatch(const JavaInstance& owner, std::string_view method, const JavaArgs& args,
                                JavaKind wanted) {
  const std::string name = owner.className() + "." + std::string(method);
  const std::vector<JavaMethod>* overloads = owner.FindMethods(method);
  if (overloads == nullptr) {
    ReportOnce(name, "no method " + name + "; it answers defaults");
    return JavaValue();
  }
  const JavaMethod* found = owner.FindOverload(method, args);
  if (found == nullptr) {
    const std::string signature = JavaSignature(args);
    // The signature is part of the key, so each different wrong argument list is reported once,
    // while a missing name is reported once whatever the arguments.
    ReportOnce(name + signature, "no method " + name + signature + "; there is " + Describe(*overloads));
    return JavaValue();
  }
  // An empty run counts as a method that answered null, which the check below still refuses when a
  // primitive is wanted.
  JavaValue result = found->run ? found->run(args) : JavaValue();
  if (!JavaReadable(found->result, result, wanted)) {
    ReportOnce(name + "->" + JavaKindName(wanted), name + " answers " + JavaKindName(found->result) + ", read as " +
                                                       JavaKindName(wanted) + "; the default is used");
    return JavaValue();
  }
  return result;
}

JavaValue JavaRuntime::Read(const JavaInstance& owner, std::string_view field, JavaKind wanted) {
  const std::string name = owner.className() + "." + std::string(field);
  const JavaValue* value = owner.FindField(field);
  if (value == nullptr) {
    ReportOnce(name, "no field " + name + "; it reads as the default");
    return JavaValue();
  }
  // A field's declared kind is the kind of its value; a null field is an Object.
  JavaKind declared = value->IsNull() ? JavaKind::Object : value->kind();
  if (!JavaReadable(declared, *value, wanted)) {
    ReportOnce(name + "->" + JavaKindName(wanted),
               "field " + name + " is " + JavaKindName(declared) + ", read as " + JavaKindName(wanted));
    return JavaValue();
  }
  return *value;
}

}  // namespace engine
