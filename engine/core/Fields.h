#pragma once
// Reflection of a component's editor-set fields. A component lists them once:
//
//   void Reflect(Fields& f) override {
//     f("speed", speed);      // metres per second
//     f("target", target);    // Ref<Transform>, a path inside the template
//   }
//
// Templates load fields through it, Instantiate copies them through it, and
// references into the copied tree are moved to the copy.

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"

namespace engine {

class Fields;

// One value of a template being read into a field. Read errors are reported
// through Warn, which names the template, the object and the field.
class FieldSource {
 public:
  virtual ~FieldSource() = default;
  virtual bool IsNull() const = 0;
  virtual bool GetNumber(double& out) const = 0;
  virtual bool GetBool(bool& out) const = 0;
  virtual bool GetString(std::string& out) const = 0;
  virtual bool IsArray() const = 0;
  virtual std::size_t ArraySize() const = 0;
  virtual void ReadElement(std::size_t index, const std::function<void(FieldSource&)>& read) = 0;
  // Reads a JSON object into a nested reflected value.
  virtual void ReadObject(const std::function<void(Fields&)>& reflect) = 0;
  virtual void Warn(std::string_view message) = 0;
  // Resolved once the whole template is built; `assign` gets null when the path is not found.
  virtual void DeferReference(std::string path, std::function<void(Object*)> assign) = 0;
  virtual std::shared_ptr<Asset> FindAsset(std::string_view name) = 0;
};

// Receives one field's value when a reflected value is written out (as JSON).
class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void Null() = 0;
  virtual void Bool(bool value) = 0;
  virtual void Integer(long long value) = 0;
  virtual void Float(float value) = 0;  // written in its shortest form
  virtual void Number(double value) = 0;
  virtual void String(std::string_view value) = 0;
  virtual void BeginArray() = 0;
  virtual void EndArray() = 0;
  // Writes a nested reflected value as an object.
  virtual void Object(const std::function<void(Fields&)>& reflect) = 0;
};

// Old object to new object, for references inside a copied tree: a sorted
// flat list, cheaper to build than a hash map for the few hundred objects of
// a template.
class RemapTable {
 public:
  void Reserve(std::size_t n) { entries_.reserve(n); }
  void Add(const Object* from, Object* to) { entries_.emplace_back(from, to); }
  // Call once after the last Add.
  void Seal();
  // The copy of `from`, or null when `from` is not in the copied tree.
  Object* Find(const Object* from) const;
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<std::pair<const Object*, Object*>> entries_;
};

struct FieldOps {
  void (*load)(FieldSource& source, void* field);
  void (*assign)(const void* from, void* to);
  void (*remap)(void* field, const RemapTable& table);  // null for kinds without references
  void (*save)(const void* field, FieldSink& sink);
  // References and lists of them only: true when the field (or an entry of the list) names nothing.
  bool (*isUnset)(const void* field) = nullptr;
};

template <class T, class = void>
struct FieldTraits;  // specialised below for every supported kind

struct FieldRef {
  void* ptr;
  const FieldOps* ops;
  template <class T>
  static FieldRef Of(T& value);
};

class Fields {
 public:
  virtual ~Fields() = default;
  template <class T>
  void operator()(std::string_view name, T& value) {
    Visit(name, FieldRef::Of(value));
  }

 protected:
  virtual void Visit(std::string_view name, const FieldRef& field) = 0;
};

// Copies every reflected field of `from` into `to` (same type), then moves
// references found in `table` to their copies.
void CopyReflectedFields(const std::function<void(Fields&)>& reflectFrom, const std::function<void(Fields&)>& reflectTo,
                         const RemapTable& table);
// Moves references found in `table` inside one reflected value.
void RemapReflectedFields(const std::function<void(Fields&)>& reflect, const RemapTable& table);
// The names of the reference fields (and lists of references) of one reflected value that name
// nothing, in declaration order: what a template left unset or a path that did not resolve.
std::vector<std::string> UnsetReferenceFields(const std::function<void(Fields&)>& reflect);

// ---- kinds

namespace detail {
bool LoadNumber(FieldSource& source, double& out);
// Whether `d` converts to T (whole kinds truncate toward zero); a number beyond
// T's range is warned about and the field keeps its value.
template <class T>
bool InRange(FieldSource& source, double d) {
  bool fits;
  if constexpr (std::is_integral_v<T>) {
    fits = d > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
           d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
  } else {
    fits = !(std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()));
  }
  if (!fits) source.Warn("number out of range");
  return fits;
}
void LoadFloats(FieldSource& source, float* out, std::size_t count, std::size_t minimum);
bool LoadColor(FieldSource& source, Color& out);

template <class T>
void LoadArithmetic(FieldSource& source, void* field) {
  T& value = *static_cast<T*>(field);
  if constexpr (std::is_same_v<T, bool>) {
    bool b;
    double d;
    if (source.GetBool(b)) {
      value = b;
    } else if (source.GetNumber(d)) {
      value = d != 0;
    } else {
      source.Warn("expected a bool");
    }
  } else {
    double d;
    if (LoadNumber(source, d) && InRange<T>(source, d)) value = static_cast<T>(d);
  }
}

template <class T>
void SaveArithmetic(const void* field, FieldSink& sink) {
  const T& value = *static_cast<const T*>(field);
  if constexpr (std::is_same_v<T, bool>) {
    sink.Bool(value);
  } else if constexpr (std::is_same_v<T, float>) {
    sink.Float(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    sink.Number(static_cast<double>(value));
  } else {
    sink.Integer(static_cast<long long>(value));
  }
}

void SaveFloats(const float* values, std::size_t count, FieldSink& sink);

template <class T>
void Assign(const void* from, void* to) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
constexpr bool kReflectable = requires(T& t, Fields& f) {
  t.Reflect(f);
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
// Kinds whose values may hold references to remap in a copy.
template <class T>
struct HasReferencesT : std::bool_constant<kReflectable<T>> {};
template <class T>
struct HasReferencesT<Ref<T>> : std::true_type {};
template <class T>
struct HasReferencesT<std::vector<T>> : HasReferencesT<T> {};
template <class T>
constexpr bool kHasReferences = HasReferencesT<T>::value;
}  // namespace detail

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
  static constexpr FieldOps ops{detail::LoadArithmetic<T>, detail::Assign<T>, nullptr, detail::SaveArithmetic<T>};
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Load(FieldSource& source, void* field) {
    using Underlying = std::underlying_type_t<T>;
    double d;
    if (detail::LoadNumber(source, d) && detail::InRange<Underlying>(source, d))
      *static_cast<T*>(field) = static_cast<T>(static_cast<Underlying>(d));
  }
  static void Save(const void* field, FieldSink& sink) {
    sink.Integer(static_cast<long long>(*static_cast<const T*>(field)));
  }
  static constexpr FieldOps ops{Load, detail::Assign<T>, nullptr, Save};
};

template <>
struct FieldTraits<std::string> {
  static void Load(FieldSource& source, void* field) {
    if (!source.GetString(*static_cast<std::string*>(field))) source.Warn("expected a string");
  }
  static void Save(const void* field, FieldSink& sink) { sink.String(*static_cast<const std::string*>(field)); }
  static constexpr FieldOps ops{Load, detail::Assign<std::string>, nullptr, Save};
};

// Vectors, rotations, rectangles: arrays of numbers. A rotation of three
// numbers is Euler degrees, of four a quaternion (x, y, z, w).
template <class T>
struct FloatPackTraits {
  static constexpr std::size_t kCount = sizeof(T) / sizeof(float);
  static void Load(FieldSource& source, void* field) {
    detail::LoadFloats(source, reinterpret_cast<float*>(field), kCount, kCount);
  }
  static void Save(const void* field, FieldSink& sink) {
    detail::SaveFloats(reinterpret_cast<const float*>(field), kCount, sink);
  }
  static constexpr FieldOps ops{Load, detail::Assign<T>, nullptr, Save};
};
template <>
struct FieldTraits<Vector2> : FloatPackTraits<Vector2> {};
template <>
struct FieldTraits<Vector3> : FloatPackTraits<Vector3> {};
template <>
struct FieldTraits<Vector4> : FloatPackTraits<Vector4> {};
template <>
struct FieldTraits<Rect> : FloatPackTraits<Rect> {};
template <>
struct FieldTraits<Quaternion> {
  static void Load(FieldSource& source, void* field);
  static void Save(const void* field, FieldSink& sink) {
    detail::SaveFloats(&static_cast<const Quaternion*>(field)->x, 4, sink);
  }
  static constexpr FieldOps ops{Load, detail::Assign<Quaternion>, nullptr, Save};
};
template <>
struct FieldTraits<Color> {
  static void Load(FieldSource& source, void* field) { detail::LoadColor(source, *static_cast<Color*>(field)); }
  static void Save(const void* field, FieldSink& sink) {
    detail::SaveFloats(&static_cast<const Color*>(field)->r, 4, sink);
  }
  static constexpr FieldOps ops{Load, detail::Assign<Color>, nullptr, Save};
};

// A reference to an object or component of the same template, by path from its root.
template <class T>
struct FieldTraits<Ref<T>> {
  static void Load(FieldSource& source, void* field) {
    auto* ref = static_cast<Ref<T>*>(field);
    if (source.IsNull()) {
      *ref = nullptr;
      return;
    }
    std::string path;
    if (!source.GetString(path)) {
      source.Warn("expected a path");
      return;
    }
    source.DeferReference(path, [ref](Object* target) { *ref = ResolveAs(target); });
  }
  static void Remap(void* field, const RemapTable& table) {
    auto* ref = static_cast<Ref<T>*>(field);
    if (Object* copy = table.Find(ref->get())) *ref = dynamic_cast<T*>(copy);
  }
  static T* ResolveAs(Object* target) {
    auto* go = dynamic_cast<GameObject*>(target);
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return go;
    } else {
      return go->GetComponent<T>();
    }
  }
  // A live reference has no path outside its template.
  static void Save(const void*, FieldSink& sink) { sink.Null(); }
  static bool IsUnset(const void* field) { return *static_cast<const Ref<T>*>(field) == nullptr; }
  static constexpr FieldOps ops{Load, detail::Assign<Ref<T>>, Remap, Save, IsUnset};
};

// An asset by name.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Load(FieldSource& source, void* field) {
    auto* ptr = static_cast<std::shared_ptr<T>*>(field);
    std::string assetName;
    if (source.IsNull() || (source.GetString(assetName) && assetName.empty())) {
      ptr->reset();
      return;
    }
    if (assetName.empty()) {
      source.Warn("expected an asset name");
      return;
    }
    std::shared_ptr<Asset> found = source.FindAsset(assetName);
    auto asset = std::dynamic_pointer_cast<T>(found);
    if (!asset && found) asset = std::dynamic_pointer_cast<T>(found->Underlying());
    if (!asset) source.Warn("asset '" + assetName + "' not found");
    *ptr = std::move(asset);
  }
  static void Save(const void* field, FieldSink& sink) {
    const auto& ptr = *static_cast<const std::shared_ptr<T>*>(field);
    if (ptr) {
      sink.String(ptr->name());
    } else {
      sink.Null();
    }
  }
  static constexpr FieldOps ops{Load, detail::Assign<std::shared_ptr<T>>, nullptr, Save};
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Load(FieldSource& source, void* field) {
    auto& list = *static_cast<std::vector<T>*>(field);
    if (!source.IsArray()) {
      source.Warn("expected a list");
      return;
    }
    list.assign(source.ArraySize(), T{});
    for (std::size_t i = 0; i < list.size(); ++i) {
      source.ReadElement(i, [&](FieldSource& element) {
        if constexpr (std::is_same_v<T, bool>) {
          bool b = false;
          FieldTraits<bool>::ops.load(element, &b);
          list[i] = b;
        } else {
          FieldTraits<T>::ops.load(element, &list[i]);
        }
      });
    }
  }
  static void Remap(void* field, const RemapTable& table) {
    for (T& item : *static_cast<std::vector<T>*>(field)) FieldTraits<T>::ops.remap(&item, table);
  }
  static void Save(const void* field, FieldSink& sink) {
    sink.BeginArray();
    for (const auto& item : *static_cast<const std::vector<T>*>(field)) {
      if constexpr (std::is_same_v<T, bool>) {
        sink.Bool(item);
      } else {
        FieldTraits<T>::ops.save(&item, sink);
      }
    }
    sink.EndArray();
  }
  static bool AnyUnset(const void* field) {
    if constexpr (detail::IsRef<T>::value) {
      for (const T& item : *static_cast<const std::vector<T>*>(field)) {
        if (item == nullptr) return true;
      }
    }
    return false;
  }
  static constexpr FieldOps ops{Load, detail::Assign<std::vector<T>>, detail::kHasReferences<T> ? Remap : nullptr, Save,
                                detail::IsRef<T>::value ? AnyUnset : nullptr};
};

// A plain struct with its own Reflect: a JSON object.
template <class T>
struct FieldTraits<T, std::enable_if_t<detail::kReflectable<T> && !std::is_base_of_v<Object, T>>> {
  static void Load(FieldSource& source, void* field) {
    source.ReadObject([field](Fields& f) { static_cast<T*>(field)->Reflect(f); });
  }
  static void Remap(void* field, const RemapTable& table) {
    RemapReflectedFields([field](Fields& f) { static_cast<T*>(field)->Reflect(f); }, table);
  }
  static void Save(const void* field, FieldSink& sink) {
    auto* value = const_cast<T*>(static_cast<const T*>(field));
    sink.Object([value](Fields& f) { value->Reflect(f); });
  }
  static constexpr FieldOps ops{Load, detail::Assign<T>, Remap, Save};
};

template <class T>
FieldRef FieldRef::Of(T& value) {
  return FieldRef{&value, &FieldTraits<T>::ops};
}

}  // namespace engine
