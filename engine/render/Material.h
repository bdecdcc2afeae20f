#pragma once
// A shader name and the property values it draws with: floats (ints are
// kept as floats, as shaders see them), colours and vectors (one table: a
// colour is four channels), and textures. Renderers share a material until
// one asks for its own copy (Renderer::material).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Asset {
 public:
  explicit Material(std::string name, std::string shaderName_ = {})
      : Asset(std::move(name)), shaderName(std::move(shaderName_)) {}
  // Named after the shader, as a material made in code is.
  explicit Material(const std::shared_ptr<Shader>& shader);
  // Same shader and values, a new identity: an instance for one renderer.
  Material(const Material& source);
  Material& operator=(const Material&) = delete;

  std::string shaderName;
  std::shared_ptr<Shader> shader() const { return Shader::Find(shaderName); }

  // Reads of a property never set give 0, black (0, 0, 0, 0), zero or null.
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetVector(std::string_view property, const Vector4& value);
  Vector4 GetVector(std::string_view property) const;
  void SetColor(std::string_view property, const Color& c) { SetVector(property, {c.r, c.g, c.b, c.a}); }
  Color GetColor(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  // True once a value of any kind was set under that name.
  bool HasProperty(std::string_view property) const;

 private:
  template <class V>
  using Table = std::map<std::string, V, std::less<>>;
  Table<float> floats_;
  Table<Vector4> vectors_;
  Table<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
