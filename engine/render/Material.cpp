/*
 * Stores property values in three separate tables that share the Put and Read helpers. A name set
 * as a float and read as a vector therefore gives zero, and one name may hold a value of each
 * kind.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {
// The key is looked up as a string_view, and a std::string is built only for a new entry; an
// existing value is overwritten.
template <class Table, class V>
void Put(Table& table, std::string_view key, V value) {
  auto it = table.find(key);
  if (it == table.end()) {
    table.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

template <class Table>
typename Table::mapped_type Read(const Table& table, std::string_view key) {
  auto it = table.find(key);
  // A missing key gives a value-initialised result and, unlike operator[], adds no entry, so
  // HasProperty stays false after a read.
  return it == table.end() ? typename Table::mapped_type{} : it->second;
}
}  // namespace

Material::Material(const std::shared_ptr<Shader>& shader)
    : Asset(shader ? shader->name() : std::string()), shaderName(shader ? shader->name() : std::string()) {}

// The tables are copied, so later sets on one material don't reach the other, but the textures
// themselves stay shared through their pointers.
Material::Material(const Material& source)
    : Asset(source.name()),
      shaderName(source.shaderName),
      floats_(source.floats_),
      vectors_(source.vectors_),
      textures_(source.textures_) {}

void Material::SetFloat(std::string_view property, float value) { Put(floats_, property, value); }
float Material::GetFloat(std::string_view property) const { return Read(floats_, property); }
void Material::SetVector(std::string_view property, const Vector4& value) { Put(vectors_, property, value); }
Vector4 Material::GetVector(std::string_view property) const { return Read(vectors_, property); }

Color Material::GetColor(std::string_view property) const {
  Vector4 v = GetVector(property);
  return {v.x, v.y, v.z, v.w};
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  Put(textures_, property, std::move(texture));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const { return Read(textures_, property); }

bool Material::HasProperty(std::string_view property) const {
  return floats_.contains(property) || vectors_.contains(property) || textures_.contains(property);
}

}  // namespace engine
