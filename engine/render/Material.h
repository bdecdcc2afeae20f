#pragma once
// A material asset: a shader name and named properties. Copies are separate
// instances (a renderer's own material, a mask's stencil variant).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Asset {
 public:
  explicit Material(std::string assetName, std::string shader = "")
      : Asset(std::move(assetName)), shaderName(std::move(shader)) {}
  // A new instance with the same shader and properties.
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  std::string shaderName;

  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { ints_[std::string(name)] = value; }
  int GetInt(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value) { colors_[std::string(name)] = value; }
  Color GetColor(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value) { vectors_[std::string(name)] = value; }
  Vector4 GetVector(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    textures_[std::string(name)] = std::move(value);
  }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const;

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
