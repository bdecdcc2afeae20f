#include "engine/render/Material.h"

namespace engine {
namespace {
template <class Map>
auto Read(const Map& map, std::string_view name) -> typename Map::mapped_type {
  auto it = map.find(name);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}
}  // namespace

Material::Material(const Material& other)
    : Asset(other.name()),
      shaderName(other.shaderName),
      floats_(other.floats_),
      ints_(other.ints_),
      colors_(other.colors_),
      vectors_(other.vectors_),
      textures_(other.textures_) {}

float Material::GetFloat(std::string_view name) const { return Read(floats_, name); }
int Material::GetInt(std::string_view name) const { return Read(ints_, name); }
Color Material::GetColor(std::string_view name) const { return Read(colors_, name); }
Vector4 Material::GetVector(std::string_view name) const { return Read(vectors_, name); }
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const { return Read(textures_, name); }

bool Material::HasProperty(std::string_view name) const {
  return floats_.count(name) || ints_.count(name) || colors_.count(name) || vectors_.count(name) ||
         textures_.count(name);
}

}  // namespace engine
