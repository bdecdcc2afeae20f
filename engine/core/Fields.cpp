/*
 * Copies, remaps, checks and loads the fields an object lists through its Reflect function. Each
 * job is a Fields visitor whose Visit is called per field and acts through the field's ops, so the
 * code needs no knowledge of the object's type. Copying takes two walks: FieldCollector records
 * the source's field addresses, then FieldWriter pairs them by position with the target's. The
 * detail functions turn numbers, lists and colour strings from a FieldSource into values, and warn
 * about input that doesn't fit.
 */
#include "engine/core/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

// Must run after the last entry is added and before Find, whose binary search needs the entries
// ordered by address.
void RemapTable::Seal() {
  std::sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Returns null both for a null input and for an object that has no entry.
Object* RemapTable::Find(const Object* from) const {
  if (!from) return nullptr;
  auto it = std::lower_bound(entries_.begin(), entries_.end(), from,
                             [](const auto& entry, const Object* key) { return entry.first < key; });
  return it != entries_.end() && it->first == from ? it->second : nullptr;
}

namespace {

// Collects the addresses of one object's fields, in Reflect order.
class FieldCollector : public Fields {
 public:
  explicit FieldCollector(std::vector<FieldRef>& fields) : fields_(fields) { fields_.clear(); }

 protected:
  void Visit(std::string_view, const FieldRef& field) override { fields_.push_back(field); }

 private:
  std::vector<FieldRef>& fields_;
};

// Writes the collected fields of another object of the same type into this one.
class FieldWriter : public Fields {
 public:
  FieldWriter(const std::vector<FieldRef>& from, const RemapTable& table) : from_(from), table_(table) {}

 protected:
  void Visit(std::string_view, const FieldRef& field) override {
    if (index_ >= from_.size()) return;
    // The index advances even when the ops differ, so one mismatched field is skipped and the
    // following ones still line up.
    const FieldRef& source = from_[index_++];
    if (source.ops != field.ops) return;  // Reflect lists differ: leave this one as it is
    field.ops->assign(source.ptr, field.ptr);
    // Runs after the assignment because it rewrites the copied references in the target; the
    // source stays untouched.
    if (field.ops->remap && !table_.empty()) field.ops->remap(field.ptr, table_);
  }

 private:
  const std::vector<FieldRef>& from_;
  const RemapTable& table_;
  std::size_t index_ = 0;
};

class FieldRemapper : public Fields {
 public:
  explicit FieldRemapper(const RemapTable& table) : table_(table) {}

 protected:
  void Visit(std::string_view, const FieldRef& field) override {
    if (field.ops->remap) field.ops->remap(field.ptr, table_);
  }

 private:
  const RemapTable& table_;
};

class UnsetReferenceFinder : public Fields {
 public:
  explicit UnsetReferenceFinder(std::vector<std::string>& names) : names_(names) {}

 protected:
  void Visit(std::string_view name, const FieldRef& field) override {
    if (field.ops->isUnset && field.ops->isUnset(field.ptr)) names_.emplace_back(name);
  }

 private:
  std::vector<std::string>& names_;
};

}  // namespace

void CopyReflectedFields(const std::function<void(Fields&)>& reflectFrom, const std::function<void(Fields&)>& reflectTo,
                         const RemapTable& table) {
  // One buffer reused across calls: copies run on the main thread and never nest.
  static std::vector<FieldRef> buffer;
  // The collector empties the buffer first. What it then holds are addresses inside the source
  // object, so that object must stay in place until the writer is done.
  FieldCollector collector(buffer);
  reflectFrom(collector);
  if (buffer.empty()) return;
  FieldWriter writer(buffer, table);
  reflectTo(writer);
}

void RemapReflectedFields(const std::function<void(Fields&)>& reflect, const RemapTable& table) {
  if (table.empty()) return;
  FieldRemapper remapper(table);
  reflect(remapper);
}

std::vector<std::string> UnsetReferenceFields(const std::function<void(Fields&)>& reflect) {
  std::vector<std::string> names;
  UnsetReferenceFinder finder(names);
  reflect(finder);
  return names;
}

namespace detail {

void SaveFloats(const float* values, std::size_t count, FieldSink& sink) {
  sink.BeginArray();
  for (std::size_t i = 0; i < count; ++i) sink.Float(values[i]);
  sink.EndArray();
}

bool LoadNumber(FieldSource& source, double& out) {
  bool b;
  if (source.GetNumber(out)) return true;
  // A boolean is accepted as a number: true loads as 1, false as 0.
  if (source.GetBool(b)) {
    out = b ? 1 : 0;
    return true;
  }
  source.Warn("expected a number");
  return false;
}

void LoadFloats(FieldSource& source, float* out, std::size_t count, std::size_t minimum) {
  // A list shorter than count but not below minimum is accepted, and the entries it doesn't reach
  // keep their values. A list of the wrong size changes nothing.
  if (!source.IsArray() || source.ArraySize() < minimum || source.ArraySize() > count) {
    source.Warn("expected a list of " + std::to_string(count) + " numbers");
    return;
  }
  for (std::size_t i = 0; i < source.ArraySize(); ++i) {
    source.ReadElement(i, [&](FieldSource& element) {
      double d;
      // The range is tested before the cast, since converting a double that float can't hold is
      // undefined. An element that fails leaves its slot as it was.
      if (LoadNumber(element, d) && InRange<float>(element, d)) out[i] = static_cast<float>(d);
    });
  }
}

bool LoadColor(FieldSource& source, Color& out) {
  std::string text;
  if (source.GetString(text)) {
    // "#RRGGBB" or "#RRGGBBAA"
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length is tested first, so text[0] and the alpha digits at index 7 exist when read.
    // "#FF8000" gives 255, 128, 0 and keeps alpha at 255.
    bool ok = text.size() == 7 || text.size() == 9;
    ok = ok && text[0] == '#' && std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
    if (ok && text.size() == 9) ok = std::sscanf(text.c_str() + 7, "%2x", &a) == 1;
    if (!ok) {
      source.Warn("expected a colour as #RRGGBB or #RRGGBBAA");
      return false;
    }
    out = Color::FromBytes(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                           static_cast<std::uint8_t>(a));
    return true;
  }
  // Starts from the current colour, so an unreadable channel keeps its value. A list of three
  // means opaque, hence alpha 1 instead of the old alpha.
  Color c = out;
  if (source.IsArray() && source.ArraySize() == 3) c.a = 1;
  // Writes through &c.r as an array of four, which relies on the colour's channels lying next to
  // each other as floats.
  LoadFloats(source, &c.r, 4, 3);
  out = c;
  return true;
}

}  // namespace detail

void FieldTraits<Quaternion>::Load(FieldSource& source, void* field) {
  auto& q = *static_cast<Quaternion*>(field);
  // Three numbers are read as Euler angles, starting from zero so an unreadable angle counts as 0.
  // Otherwise four components are expected and scaled to unit length: 0, 0, 0, 2 is stored as 0,
  // 0, 0, 1.
  if (source.IsArray() && source.ArraySize() == 3) {
    Vector3 euler = Vector3::zero;
    detail::LoadFloats(source, &euler.x, 3, 3);
    q = Quaternion::Euler(euler);
  } else {
    Quaternion value = q;
    detail::LoadFloats(source, &value.x, 4, 4);
    q = value.normalized();
  }
}

}  // namespace engine
