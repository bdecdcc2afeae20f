/*
 * Checks that a material stores values by property name, that a copy has its own values, and that
 * a shader looked up by name can be used to make one.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Material, PropertiesByKindAndName) {
  Material m("Enemy", "Custom/Dissolve");
  auto texture = std::make_shared<Texture>("noise", 64, 64);
  m.SetFloat("_Threshold", 0.25f);
  m.SetInt("_Stencil", 3);
  m.SetColor("_Color", Color::red);
  m.SetVector("_Rect", {1, 2, 3, 4});
  m.SetTexture("_NoiseTex", texture);

  EXPECT_FLOAT_EQ(m.GetFloat("_Threshold"), 0.25f);
  EXPECT_EQ(m.GetInt("_Stencil"), 3);
  EXPECT_FLOAT_EQ(m.GetFloat("_Stencil"), 3);  // ints are floats to the shader
  EXPECT_EQ(m.GetColor("_Color"), Color::red);
  EXPECT_EQ(m.GetVector("_Color"), Vector4(1, 0, 0, 1));  // a colour is a vector
  EXPECT_EQ(m.GetVector("_Rect"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(m.GetTexture("_NoiseTex"), texture);
  for (const char* name : {"_Threshold", "_Stencil", "_Color", "_Rect", "_NoiseTex"}) EXPECT_TRUE(m.HasProperty(name));

  EXPECT_FALSE(m.HasProperty("_Missing"));
  // Reading a name that was not set gives zero or null instead of failing, and the missing colour
  // is transparent, with alpha 0. HasProperty is the way to tell a missing value from a stored
  // zero.
  EXPECT_EQ(m.GetFloat("_Missing"), 0);
  EXPECT_EQ(m.GetColor("_Missing"), Color(0, 0, 0, 0));
  EXPECT_EQ(m.GetTexture("_Missing"), nullptr);
}

TEST(Material, CopyHasTheValuesAndItsOwnIdentity) {
  Material original("Hull", "Standard");
  original.SetFloat("_Threshold", 1);
  Material copy(original);
  EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
  EXPECT_EQ(copy.shaderName, "Standard");
  EXPECT_FLOAT_EQ(copy.GetFloat("_Threshold"), 1);
  // Changes the copy after both held 1, so shared storage would show up in the original.
  copy.SetFloat("_Threshold", 0);
  EXPECT_FLOAT_EQ(original.GetFloat("_Threshold"), 1);
}

TEST(Material, MadeFromAShaderFoundByName) {
  auto shader = Shader::Find("ProjectorShadow/ShadowCaster");
  ASSERT_NE(shader, nullptr);
  // A second lookup returns the same shader object, not an equal one, so shaders can be compared
  // by pointer.
  EXPECT_EQ(Shader::Find("ProjectorShadow/ShadowCaster"), shader);
  Material m(shader);
  EXPECT_EQ(m.shaderName, "ProjectorShadow/ShadowCaster");
  EXPECT_EQ(m.shader(), shader);
  EXPECT_EQ(Shader::Find(""), nullptr);
}

}  // namespace
}  // namespace engine
