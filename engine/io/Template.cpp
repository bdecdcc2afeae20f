/*
 * Builds a detached tree of game objects from a JSON template or scene, to be copied into the game
 * later. Parse checks format and version, then a TemplateReader works in passes: it creates all
 * objects and components while queueing their field blocks, loads those fields, settles the
 * references put off meanwhile, and runs the after-load hooks. The Template owns the objects
 * through nodes_, and roots_ points at the top ones. Most faults inside a node are warnings that
 * skip just that part, while a bad document gives null.
 */
#include "engine/io/Template.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/ObjectCopier.h"
#include "engine/core/Registry.h"
#include "engine/io/JsonFields.h"

namespace engine {

using nlohmann::json;

class TemplateReader : public JsonReadContext {
 public:
  TemplateReader(Template& tpl, const AssetResolver& assets) : tpl_(tpl), assets_(assets) {}

  void ReadRoots(const json& nodes);

  void Warn(const std::string& where, std::string_view message) override {
    Debug::LogWarning("Template " + tpl_.name() + ": " + where + ": " + std::string(message));
  }
  std::shared_ptr<Asset> FindAsset(std::string_view assetName, const std::string&) override {
    return assets_ ? assets_(assetName) : nullptr;
  }
  // Kept until all fields are loaded; `assign` then receives the object found at `path`, or null.
  void DeferReference(std::string path, std::function<void(Object*)> assign, const std::string& where) override {
    deferred_.push_back({std::move(path), std::move(assign), where});
  }

 private:
  struct Deferred {
    std::string path;
    std::function<void(Object*)> assign;
    std::string where;
  };

  GameObject* ReadNode(const json& node, const std::string& parentPath);
  std::unique_ptr<Transform> ReadTransformType(const json& node, const std::string& where);
  GameObject* FindByPath(std::string_view path) const;
  void ResolveReferences();

  Template& tpl_;
  const AssetResolver& assets_;
  std::vector<Deferred> deferred_;
  struct PendingFields {
    Component* component;
    // Points into the JSON given to ReadRoots, which must stay alive and unchanged until that call
    // has loaded the fields.
    const json* fields;
    std::string where;
  };
  std::vector<PendingFields> pendingFields_;
};

namespace {

const std::set<std::string> kNodeKeys = {"name", "active", "layer", "tag", "transform", "components", "children"};

}  // namespace

std::unique_ptr<Transform> TemplateReader::ReadTransformType(const json& node, const std::string& where) {
  auto it = node.find("transform");
  if (it == node.end() || !it->is_object()) return std::make_unique<Transform>();
  std::string typeName = it->value("type", std::string("Transform"));
  const ComponentType* type = ComponentRegistry::Find(typeName);
  std::unique_ptr<Component> made = type ? type->create() : nullptr;
  // Ownership is released after the cast has succeeded; a component that is no transform stays
  // with `made` and is destroyed with it.
  if (auto* t = dynamic_cast<Transform*>(made.get())) {
    made.release();
    return std::unique_ptr<Transform>(t);
  }
  Warn(where, "unknown transform type '" + typeName + "'");
  return std::make_unique<Transform>();
}

// Creates one object and, by recursion, those below it. The path is built from names, so a "Bar"
// under "Hud" is reported as "Hud/Bar". Null means that the node was no JSON object, and the
// callers then leave it out.
GameObject* TemplateReader::ReadNode(const json& node, const std::string& parentPath) {
  if (!node.is_object()) {
    Warn(parentPath.empty() ? "/" : parentPath, "an object node must be a JSON object");
    return nullptr;
  }
  std::string name = node.value("name", std::string("GameObject"));
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  for (auto it = node.begin(); it != node.end(); ++it) {
    // An unknown key draws a warning, so a misspelt name shows up, but the rest of the node is
    // still read.
    if (!kNodeKeys.count(it.key())) Warn(path, "unknown key '" + it.key() + "'");
  }

  // The transform comes first because the object is created around it; its type cannot be chosen
  // later.
  auto owned = ObjectCopier::NewDetached(name, ReadTransformType(node, path));
  GameObject* go = owned.get();
  // The template owns the object from here on. `go` stays valid as nodes_ grows, since the vector
  // moves the owning pointers and not the objects.
  tpl_.nodes_.push_back(std::move(owned));
  if (auto it = node.find("layer"); it != node.end() && it->is_number_integer()) go->SetLayer(it->get<int>());
  if (auto it = node.find("tag"); it != node.end() && it->is_string()) go->SetTag(it->get<std::string>());
  if (auto it = node.find("active"); it != node.end() && it->is_boolean() && !it->get<bool>()) go->SetActive(false);
  // The test for "fields" is needed: indexing a const JSON object with a missing key is undefined.
  if (auto it = node.find("transform"); it != node.end() && it->is_object() && it->contains("fields")) {
    pendingFields_.push_back({go->transform(), &(*it)["fields"], path + " Transform"});
  }

  if (auto it = node.find("components"); it != node.end()) {
    for (const json& entry : *it) {
      std::string typeName = entry.is_object() ? entry.value("type", std::string()) : std::string();
      const ComponentType* type = ComponentRegistry::Find(typeName);
      if (!type) {
        Warn(path, "unknown component type '" + typeName + "'");
        continue;
      }
      std::unique_ptr<Component> made = type->create();
      // The object already got its transform when it was created, so a second one is dropped here.
      if (dynamic_cast<Transform*>(made.get())) {
        Warn(path, "a transform goes in \"transform\", not in \"components\"");
        continue;
      }
      Component* component = ObjectCopier::AttachDetached(go, std::move(made));
      if (auto fields = entry.find("fields"); fields != entry.end()) {
        pendingFields_.push_back({component, &*fields, path + " " + typeName});
      }
    }
  }
  if (auto it = node.find("children"); it != node.end()) {
    for (const json& child : *it) {
      if (GameObject* c = ReadNode(child, path)) ObjectCopier::LinkDetached(go, c);
    }
  }
  return go;
}

void TemplateReader::ReadRoots(const json& nodes) {
  for (const json& node : nodes) {
    if (GameObject* root = ReadNode(node, "")) tpl_.roots_.push_back(root);
  }
  // Fields load once every object exists, so references can find their targets.
  for (auto& pending : pendingFields_) {
    // Fields load in the order they were queued: a node's transform, its components, then its
    // children.
    Component* component = pending.component;
    LoadJsonFields(
        *pending.fields, [component](Fields& f) { component->Reflect(f); }, *this, pending.where, true);
  }
  // References come before the hooks, so that OnAfterDeserialize sees fields that already have
  // their targets.
  ResolveReferences();
  for (auto& node : tpl_.nodes_) {
    for (auto& c : node->components()) c->OnAfterDeserialize();
  }
  for (GameObject* root : tpl_.roots_) ObjectCopier::RefreshDetachedFlags(root);
}

// In a template the path starts below the single root, so "Bar" is a child of it. In a scene the
// first part picks the root: "Hud/Bar" looks for "Bar" under the root "Hud". Roots may share a
// name, so the search goes on to the next "Hud" when the first has no such child.
GameObject* TemplateReader::FindByPath(std::string_view path) const {
  if (tpl_.roots_.empty()) return nullptr;
  if (!tpl_.isScene_) {
    Transform* t = tpl_.roots_.front()->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (GameObject* root : tpl_.roots_) {
    if (root->name() != first) continue;
    if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
  }
  return nullptr;
}

void TemplateReader::ResolveReferences() {
  for (auto& d : deferred_) {
    GameObject* target = FindByPath(d.path);
    if (!target) Warn(d.where, "reference '" + d.path + "' not found");
    // Called with null as well, so a reference that was not found is set to nothing after its
    // warning.
    d.assign(target);
  }
  deferred_.clear();
}

Template::~Template() = default;

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string name, const AssetResolver& assets) {
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    Debug::LogError("Template " + name + ": not valid JSON");
    return nullptr;
  }
  std::string format = document.value("format", std::string());
  bool isScene = format == "sandbag-scene";
  if (format != "sandbag-template" && !isScene) {
    Debug::LogError("Template " + name + ": unknown format '" + format + "'");
    return nullptr;
  }
  int version = document.value("version", 0);
  if (version != kVersion) {
    Debug::LogError("Template " + name + ": unsupported version " + std::to_string(version));
    return nullptr;
  }
  std::shared_ptr<Template> tpl(new Template(std::move(name)));
  tpl->isScene_ = isScene;
  TemplateReader reader(*tpl, assets);
  if (isScene) {
    // A scene may have no roots: a missing list, or one that is not an array, is read as empty.
    const json& roots = document.contains("roots") ? document["roots"] : json::array();
    reader.ReadRoots(roots.is_array() ? roots : json::array());
  } else if (document.contains("root")) {
    // Wrapped in an array so both formats share ReadRoots. The temporary lives until the call
    // returns, which is as long as the queued field pointers need it.
    reader.ReadRoots(json::array({document["root"]}));
  }
  // Also true when "root" was there but was no JSON object. The name was moved into the template
  // above, so the message takes it from there.
  if (tpl->roots_.empty() && !isScene) {
    Debug::LogError("Template " + tpl->name() + ": no root object");
    return nullptr;
  }
  return tpl;
}

std::vector<GameObject*> Template::InstantiateRoots() const {
  std::vector<GameObject*> copies;
  // Copies come in the order of the roots; the template keeps its own objects and can be
  // instantiated again.
  for (GameObject* root : roots_) copies.push_back(Object::Instantiate(root));
  return copies;
}

}  // namespace engine
