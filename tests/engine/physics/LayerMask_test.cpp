/*
 * Checks how layer names, layer numbers and bit masks turn into one another, and how a mask loads
 * from template data. The fixture writes a known name table before each test, since the names are
 * static state that SetLayerName changes. The loading test feeds FieldTraits a small in-memory
 * source and reads back both the mask and the warnings it collected.
 */
#include "engine/physics/LayerMask.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// The position in the array is the layer number: "Enemy" is entry 10, so its bit is 1 << 10. Empty
// strings hold the place of unnamed layers, and removing one would shift every later layer.
const char* const kGameLayers[] = {
    "Default", "TransparentFX", "Ignore Raycast", "",     "Water",      "UI",     "",          "",     "Bullet",
    "Obs",     "Enemy",         "Plane",          "Bomb", "BattleGold", "Player", "BattleGun", "Hand", "Defence"};

class LayerMasks : public ::testing::Test {
 protected:
  LayerMasks() {
    // Clears the whole table first, as the list below fills only layers 0 to 17; a name such as
    // "Top" on layer 31 would otherwise stay for the next test.
    for (int i = 0; i < LayerMask::kLayerCount; ++i) LayerMask::SetLayerName(i, "");
    int layer = 0;
    for (const char* name : kGameLayers) LayerMask::SetLayerName(layer++, name);
  }
};

TEST_F(LayerMasks, NamesAndLayersMapBothWays) {
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 10);
  EXPECT_EQ(LayerMask::LayerToName(10), "Enemy");
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("enemy"), -1);
  // Layers 3, 6 and 7 have empty names, yet an empty name must not find them.
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMasks, GetMaskSkipsUnknownNames) {
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Default", "Obs", "Defence"}), (1 << 10) | 1 | (1 << 9) | (1 << 17));
  EXPECT_EQ(LayerMask::GetMask({"Enemy", "Nothing"}), 1 << 10);
  EXPECT_EQ(LayerMask::GetMask({}), 0);
  std::vector<std::string> names{"Plane", "Player"};
  EXPECT_EQ(LayerMask::GetMask(names), (1 << 11) | (1 << 14));
}

TEST_F(LayerMasks, TheTopLayerMakesTheSignBit) {
  LayerMask::SetLayerName(31, "Top");
  // Bit 31 is the sign bit of a 32-bit int, so this mask is negative; code that tests a mask with
  // > 0 would miss it.
  EXPECT_EQ(LayerMask::GetMask({"Top"}), static_cast<int>(0x80000000u));
  EXPECT_EQ(LayerMask::Bit(32), 0);
}

TEST_F(LayerMasks, NamingALayerOutOfRangeIsAnError) {
  MemoryLogSink log;
  LayerMask::SetLayerName(40, "Far");
  EXPECT_TRUE(log.Contains("Far", LogLevel::Error));
  EXPECT_EQ(LayerMask::NameToLayer("Far"), -1);
}

// A template value: a number, or a list of strings.
class ValueSource : public FieldSource {
 public:
  explicit ValueSource(double number) : number_(number), isNumber_(true) {}
  explicit ValueSource(std::vector<std::string> names) : names_(std::move(names)) {}
  explicit ValueSource(std::string text) : text_(std::move(text)), isText_(true) {}

  bool IsNull() const override { return false; }
  // The comma expression writes out only when the source holds a number; otherwise out keeps its
  // value and the result is false.
  bool GetNumber(double& out) const override { return isNumber_ && (out = number_, true); }
  bool GetBool(bool&) const override { return false; }
  bool GetString(std::string& out) const override { return isText_ && (out = text_, true); }
  // A list is the kind with neither flag set, so an empty list still counts as an array.
  bool IsArray() const override { return !isNumber_ && !isText_; }
  std::size_t ArraySize() const override { return names_.size(); }
  void ReadElement(std::size_t index, const std::function<void(FieldSource&)>& read) override {
    ValueSource element(names_[index]);
    // The element lives only during the read call. Sharing the pointer puts its warnings in the
    // parent's list, where the test looks for them.
    element.warnings_ = warnings_;
    read(element);
  }
  void ReadObject(const std::function<void(Fields&)>&) override {}
  void Warn(std::string_view message) override { warnings_->emplace_back(message); }
  void DeferReference(std::string, std::function<void(Object*)>) override {}
  std::shared_ptr<Asset> FindAsset(std::string_view) override { return nullptr; }

  std::shared_ptr<std::vector<std::string>> warnings_ = std::make_shared<std::vector<std::string>>();

 private:
  double number_ = 0;
  bool isNumber_ = false;
  std::vector<std::string> names_;
  std::string text_;
  bool isText_ = false;
};

TEST_F(LayerMasks, TemplatesGiveAMaskAsANumberOrAsLayerNames) {
  LayerMask mask;
  // 4294967295 is 2^32 - 1, all 32 bits set, which reads as -1 in a signed int.
  ValueSource number(4294967295.0);
  FieldTraits<LayerMask>::ops.load(number, &mask);
  EXPECT_EQ(mask.value, -1);

  ValueSource names(std::vector<std::string>{"Enemy", "Plane", "Missing"});
  FieldTraits<LayerMask>::ops.load(names, &mask);
  // The names replace the -1 loaded before; had they been OR-ed into it, the mask would still be
  // -1.
  EXPECT_EQ(mask.value, (1 << 10) | (1 << 11));
  ASSERT_EQ(names.warnings_->size(), 1u);
  EXPECT_NE(names.warnings_->front().find("Missing"), std::string::npos);

  ValueSource text(std::string("Enemy"));
  FieldTraits<LayerMask>::ops.load(text, &mask);
  EXPECT_EQ(mask.value, (1 << 10) | (1 << 11));  // left as it was
  EXPECT_EQ(text.warnings_->size(), 1u);
}

}  // namespace
}  // namespace engine
