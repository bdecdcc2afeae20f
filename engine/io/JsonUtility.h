#pragma once
// Records to and from JSON text, by field name. A record lists its fields once:
//
//   struct GunRow {
//     int GunID = 0;
//     double Attack = 0;
//     void Reflect(engine::Fields& f) { f("GunID", GunID); f("Attack", Attack); }
//   };
//   std::vector<GunRow> rows;
//   std::string error;
//   if (!engine::JsonUtility::FromJsonArray(text, rows, &error)) ...
//
// Member names match exactly, case included; a number fills an int or a double
// alike (3 and 3.0); members that name no field are ignored. A value of the
// wrong kind fails the whole read with a message naming the member, and the
// output is left as it was.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

class JsonUtility {
 public:
  template <class T>
  static bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    T value = out;
    if (!ReadObject(
            text, [&](Fields& f) { value.Reflect(f); }, error))
      return false;
    out = std::move(value);
    return true;
  }

  template <class T>
  static bool FromJsonArray(std::string_view text, std::vector<T>& out, std::string* error = nullptr) {
    std::vector<T> rows;
    bool ok = ReadArray(
        text, [&](std::size_t count) { rows.assign(count, T{}); },
        [&](std::size_t index, Fields& f) { rows[index].Reflect(f); }, error);
    if (ok) out = std::move(rows);
    return ok;
  }

  template <class T>
  static std::string ToJson(const T& value) {
    return WriteObject([&](Fields& f) { const_cast<T&>(value).Reflect(f); });
  }

  template <class T>
  static std::string ToJsonArray(const std::vector<T>& values) {
    return WriteArray(values.size(), [&](std::size_t index, Fields& f) { const_cast<T&>(values[index]).Reflect(f); });
  }

 private:
  static bool ReadObject(std::string_view text, const std::function<void(Fields&)>& reflect, std::string* error);
  static bool ReadArray(std::string_view text, const std::function<void(std::size_t)>& resize,
                        const std::function<void(std::size_t, Fields&)>& reflectAt, std::string* error);
  static std::string WriteObject(const std::function<void(Fields&)>& reflect);
  static std::string WriteArray(std::size_t count, const std::function<void(std::size_t, Fields&)>& reflectAt);
};

}  // namespace engine
