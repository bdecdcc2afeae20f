#pragma once
// The Java side of the bridge: the classes the native layer defines, found by
// their Java names, and the dispatch of every call the game makes on them. A
// method is found by its name and the kinds of the arguments, and its result
// must be of the kind the caller reads, as on the phone; anything that does
// not resolve (no class, no method, other kinds, a null object) is logged
// once per class and method and answers the default of the kind read.
//
// One runtime exists at a time (the simulated native layer owns it); without
// one every call answers its default. Main thread only: native answers come
// back through the main-thread queue.

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaInstance.h"

namespace engine {

// One call the game made, in the journal.
struct JavaCall {
  std::string className;
  std::string method;  // JavaInstance::kConstructor for `new`, the field's name for a field read
  JavaArgs args;
};

class JavaRuntime {
 public:
  JavaRuntime();
  ~JavaRuntime();
  JavaRuntime(const JavaRuntime&) = delete;
  JavaRuntime& operator=(const JavaRuntime&) = delete;

  // Null when no runtime exists.
  static JavaRuntime* Current();

  // The statics of class `name`, made on first use.
  JavaInstance& DefineClass(const std::string& name);
  std::shared_ptr<JavaInstance> FindClass(std::string_view name) const;

  // The bridge's entry points. `wanted` is the kind the caller reads
  // (Void when it reads nothing).
  JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args, JavaKind wanted);
  JavaValue Call(const std::shared_ptr<JavaInstance>& target, std::string_view method, const JavaArgs& args,
                 JavaKind wanted);
  JavaValue GetStatic(std::string_view className, std::string_view field, JavaKind wanted);
  JavaValue Get(const std::shared_ptr<JavaInstance>& target, std::string_view field, JavaKind wanted);
  // `new className(args)`; null when the class or its constructor is missing.
  std::shared_ptr<JavaInstance> New(std::string_view className, const JavaArgs& args);

  // The journal holds at most this many calls, the most recent.
  static constexpr std::size_t kJournalLength = 1024;

  // The calls and field reads the game made, in order: the most recent ones
  // (see Journal.h), so that a long run does not grow it.
  const std::vector<JavaCall>& calls() const { return calls_; }
  // Calls of methods named `method`, on any class, since the start or the last ClearCalls.
  int CallCount(std::string_view method) const;
  // The last call of `method`, null when there was none in the journal.
  const JavaCall* LastCall(std::string_view method) const;
  void ClearCalls() {
    calls_.clear();
    callCounts_.clear();
  }

  // Logs `message` as an error the first time `key` is reported in this runtime.
  void ReportOnce(const std::string& key, std::string_view message);

 private:
  JavaValue Dispatch(const JavaInstance& owner, std::string_view method, const JavaArgs& args, JavaKind wanted);
  JavaValue Read(const JavaInstance& owner, std::string_view field, JavaKind wanted);
  const JavaInstance* ClassOrReport(std::string_view className);
  void Record(std::string_view className, std::string_view method, const JavaArgs& args);

  std::map<std::string, std::shared_ptr<JavaInstance>, std::less<>> classes_;
  std::vector<JavaCall> calls_;
  std::map<std::string, int, std::less<>> callCounts_;  // by method, every call counted
  std::set<std::string, std::less<>> reported_;
};

// Whether a value of `actual`'s kind, from a member declared as `declared`,
// may be read as `wanted`: the same kind; anything as Void (nothing is read);
// null as any reference; and a member declared Object as the kind its value has.
bool JavaReadable(JavaKind declared, const JavaValue& actual, JavaKind wanted);

}  // namespace engine
