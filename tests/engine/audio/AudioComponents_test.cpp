/*
 * Loads a listener and a source from one template and checks the clip, the volume limit and the
 * start of playback.
 */
#include "engine/audio/AudioComponents.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Template.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

TEST(AudioComponents, SourceLoadsItsClipAndKeepsTheVolumeInRange) {
  EngineFixture e;
  auto clip = AudioClip::Create("bgm_main1", 44100, 2, 44100, false);
  // Looks the clip up by the text in the clip field and gives null for other names.
  AssetResolver assets = [&](std::string_view name) -> std::shared_ptr<Asset> {
    return name == "bgm_main1" ? clip : nullptr;
  };
  auto tpl = Template::Parse(R"({"format": "sandbag-template", "version": 1, "root": {"name": "Music",
    "components": [{"type": "AudioListener"},
                   {"type": "AudioSource", "fields": {"clip": "bgm_main1", "volume": 3, "loop": true}}]}})",
                             "Music.prefab", assets);
  ASSERT_NE(tpl, nullptr);
  GameObject* music = Object::Instantiate(tpl->root());
  EXPECT_NE(music->GetComponent<AudioListener>(), nullptr);
  auto* source = music->GetComponent<AudioSource>();
  // The source shares the resolved clip and holds no copy.
  EXPECT_EQ(source->clip, clip);
  // The template asks for 3, and the upper limit is 1.
  EXPECT_FLOAT_EQ(source->volume(), 1);
  EXPECT_TRUE(source->loop);
  EXPECT_TRUE(source->isPlaying());  // plays on awake
}

}  // namespace
}  // namespace engine
