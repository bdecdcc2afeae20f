/*
 * Opens SDL's audio device and keeps it fed from a mixer. Two paths meet there: Update hands over
 * the sounds the sources make, while SDL calls Pull on its own thread to fill each buffer.
 */
#include "engine/window/AudioOutput.h"

#include <string>

#include <SDL.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/window/SceneContents.h"

namespace engine {

std::unique_ptr<AudioOutput> AudioOutput::Open() {
  auto noDevice = [] {
    Debug::LogWarning(std::string("window: no audio device (") + SDL_GetError() + "); the run is silent");
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return noDevice();
  auto output = std::unique_ptr<AudioOutput>(new AudioOutput());
  SDL_AudioSpec wanted{}, got{};
  wanted.freq = 48000;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &AudioOutput::Pull;
  wanted.userdata = output.get();
  // The device's own rate is kept (clips are converted to it as they load); it starts paused.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (output->device_ == 0) {
    // Logged before the subsystem is shut down, while SDL_GetError still tells why opening failed.
    auto none = noDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
  }
  output->mixer_ = std::make_unique<Mixer>(got.freq);
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

AudioOutput::~AudioOutput() {
  // Open has already quit the subsystem in this case, so quitting again would unbalance SDL's
  // count.
  if (device_ == 0) return;  // never opened
  // Closing the device ends the callbacks, so Pull can't reach mixer_ once the members are
  // destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Pull(void* self, std::uint8_t* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  // Counts floats over both channels: 1024 stereo frames are 8192 bytes, so 2048 floats.
  const std::span<float> frames(out, static_cast<std::size_t>(bytes) / sizeof(float));
  if (!self) {
    std::fill(frames.begin(), frames.end(), 0.0f);
    return;
  }
  static_cast<AudioOutput*>(self)->mixer_->Mix(frames);
}

void AudioOutput::Collect(const SceneContents& contents, std::vector<Mixer::Sound>& sounds) {
  sounds.clear();
  for (const AudioSource* source : contents.audioSources) {
    // The source's id fills the upper 32 bits and the serial the lower: id 5 with serial 3 gives
    // 0x0000000500000003. Sounds of different sources stay distinct while serials fit 32 bits.
    const auto id = static_cast<std::uint64_t>(static_cast<std::uint32_t>(source->GetInstanceID())) << 32;
    source->ForEachSounding([&](const AudioSource::Sounding& s) {
      if (!s.clip) return;
      sounds.push_back({id | s.serial, DecodedMedia::FindSamples(*s.clip), s.time, s.volume, s.loop});
    });
  }
}

void AudioOutput::Update(const SceneContents& contents) {
  Collect(contents, sounds_);
  mixer_->Update(sounds_, background_ || AudioListener::pause || Time::timeScale == 0);
}

void AudioOutput::SetBackground(bool background) {
  background_ = background;
  SDL_PauseAudioDevice(device_, background ? 1 : 0);
}

}  // namespace engine
