/*
 * Carries reflected fields to and from JSON through two visitors behind the same Fields interface.
 * On load, the reflect callback names each field, the loader finds the member and the field's own
 * load operation pulls the value from a source. On save, the field's save operation pushes its
 * value into a sink that builds the JSON. Nested objects go back through LoadJsonFields and
 * SaveJsonFields. Problems go to the JsonReadContext with a path such as ".gun.barrels[2]", and
 * reading carries on unless the caller stops it.
 */
#include "engine/io/JsonFields.h"

#include <charconv>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// The `assign` callback is dropped without being called; a context that supports references has to
// override this.
void JsonReadContext::DeferReference(std::string, std::function<void(Object*)>, const std::string& where) {
  Warn(where, "references are only allowed in templates");
}

std::shared_ptr<Asset> JsonReadContext::FindAsset(std::string_view name, const std::string& where) {
  Warn(where, "assets are only allowed in templates");
  return nullptr;
}

namespace {

// One JSON value as a field's load operation sees it. The getters check the kind first and leave
// `out` untouched when they return false. It borrows the value and the context, so it must not
// outlive the document, but it owns its path because callers build that from temporaries.
class JsonFieldSource : public FieldSource {
 public:
  JsonFieldSource(const json& value, JsonReadContext& context, std::string where)
      : value_(value), context_(context), where_(std::move(where)) {}

  bool IsNull() const override { return value_.is_null(); }
  // Integers and floats both pass, so 3 and 3.0 each give 3.0; an integer beyond 2^53 may be
  // rounded.
  bool GetNumber(double& out) const override {
    if (!value_.is_number()) return false;
    out = value_.get<double>();
    return true;
  }
  bool GetBool(bool& out) const override {
    if (!value_.is_boolean()) return false;
    out = value_.get<bool>();
    return true;
  }
  bool GetString(std::string& out) const override {
    if (!value_.is_string()) return false;
    out = value_.get<std::string>();
    return true;
  }
  bool IsArray() const override { return value_.is_array(); }
  std::size_t ArraySize() const override { return value_.is_array() ? value_.size() : 0; }
  // at() throws for a bad index, so callers stay below ArraySize(). The element source lives only
  // for the duration of the callback.
  void ReadElement(std::size_t index, const std::function<void(FieldSource&)>& read) override {
    JsonFieldSource element(value_.at(index), context_, where_ + "[" + std::to_string(index) + "]");
    read(element);
  }
  void ReadObject(const std::function<void(Fields&)>& reflect) override {
    if (!value_.is_object()) {
      Warn("expected an object");
      return;
    }
    LoadJsonFields(value_, reflect, context_, where_, true);
  }
  void Warn(std::string_view message) override { context_.Warn(where_, message); }
  void DeferReference(std::string path, std::function<void(Object*)> assign) override {
    context_.DeferReference(std::move(path), std::move(assign), where_);
  }
  std::shared_ptr<Asset> FindAsset(std::string_view name) override { return context_.FindAsset(name, where_); }

 private:
  const json& value_;
  JsonReadContext& context_;
  std::string where_;
};

class JsonFieldsLoader : public Fields {
 public:
  JsonFieldsLoader(const json& object, JsonReadContext& context, const std::string& where)
      : object_(object), context_(context), where_(where) {}

  // Must run after reflect: `seen_` is filled by Visit, and before that every member would count
  // as unknown.
  void WarnUnknown() {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      if (!seen_.count(it.key())) context_.Warn(where_, "unknown field '" + it.key() + "'");
    }
  }

 protected:
  // An absent member returns early, so the field keeps the value it had. The name is marked as
  // seen before loading, so a member whose value is refused is not reported as unknown too.
  void Visit(std::string_view name, const FieldRef& field) override {
    std::string key(name);
    auto it = object_.find(key);
    if (it == object_.end()) return;
    seen_.insert(key);
    JsonFieldSource source(*it, context_, where_ + "." + key);
    field.ops->load(source, field.ptr);
  }

 private:
  const json& object_;
  JsonReadContext& context_;
  const std::string& where_;
  std::set<std::string> seen_;
};

// Builds JSON values; arrays and objects nest through a stack of open containers.
class JsonSink : public FieldSink {
 public:
  explicit JsonSink(json& target) { stack_.push_back(&target); }

  void Null() override { Put(nullptr); }
  void Bool(bool value) override { Put(value); }
  void Integer(long long value) override { Put(value); }
  void Float(float value) override {
    // Through its shortest text, so 0.1f is written 0.1 and not 0.100000001.
    char text[32];
    // A float's shortest text fits easily in 32 characters; parsing it as a double gives the
    // double nearest to that text.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, end, shortest);
    Put(ec == std::errc() ? shortest : static_cast<double>(value));
  }
  void Number(double value) override { Put(value); }
  void String(std::string_view value) override { Put(std::string(value)); }
  // The stored pointer stays valid because a parent array grows only after EndArray has popped its
  // child.
  void BeginArray() override { stack_.push_back(&Put(json::array())); }
  void EndArray() override { stack_.pop_back(); }
  // The nested object is built by a saver with its own sink, so `key_` here still names the outer
  // field when Put runs.
  void Object(const std::function<void(Fields&)>& reflect) override { Put(SaveJsonFields(reflect)); }

  void SetKey(std::string key) { key_ = std::move(key); }

 private:
  // Appends when the open container is an array; otherwise stores under `key_`, where a repeated
  // name replaces the earlier value.
  json& Put(json value) {
    json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(value));
      return top.back();
    }
    json& slot = top[key_];
    slot = std::move(value);
    return slot;
  }

  std::vector<json*> stack_;
  std::string key_;
};

class JsonFieldsSaver : public Fields {
 public:
  explicit JsonFieldsSaver(json& object) : sink_(object) {}

 protected:
  void Visit(std::string_view name, const FieldRef& field) override {
    sink_.SetKey(std::string(name));
    field.ops->save(field.ptr, sink_);
  }

 private:
  JsonSink sink_;
};

}  // namespace

void LoadJsonFields(const json& object, const std::function<void(Fields&)>& reflect, JsonReadContext& context,
                    const std::string& where, bool warnUnknown) {
  if (!object.is_object()) {
    context.Warn(where, "expected an object");
    return;
  }
  JsonFieldsLoader loader(object, context, where);
  reflect(loader);
  if (warnUnknown) loader.WarnUnknown();
}

// With no fields listed the result is {} and not null. This JSON type sorts members by name, so
// the order of listing is not kept.
json SaveJsonFields(const std::function<void(Fields&)>& reflect) {
  json object = json::object();
  JsonFieldsSaver saver(object);
  reflect(saver);
  return object;
}

}  // namespace engine
