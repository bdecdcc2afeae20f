// Makes the game's sound clips.
//
//   make_sounds --out <folder>
//
// Writes <folder>/Assets/Project/Sound/<name>.<extension> for every clip the
// game loads, as PCM WAV whatever the extension. Exits with 1 when a clip has
// no recipe or a file cannot be written.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "core/assets/AudioClipList.h"
#include "tools/sound/WaveSynth.h"

namespace {

bool WriteClip(const std::filesystem::path& folder, std::string_view name, std::string_view extension) {
  const sound::SoundRecipe* recipe = sound::FindRecipe(name);
  if (!recipe) {
    std::cerr << "make_sounds: no recipe for the clip " << name << "\n";
    return false;
  }
  std::vector<std::uint8_t> bytes = sound::WavFile(sound::Render(*recipe));
  std::filesystem::path file = folder / (std::string(name) + "." + std::string(extension));
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "make_sounds: cannot write " << file.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "--out") {
    std::cerr << "usage: make_sounds --out <folder>\n";
    return 2;
  }
  std::filesystem::path folder = std::filesystem::path(argv[2]) / "Assets" / "Project" / "Sound";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "make_sounds: cannot make " << folder.string() << ": " << error.message() << "\n";
    return 1;
  }
  bool ok = true;
  for (std::string_view name : AudioClipList::mp3Names)
    ok = WriteClip(folder, name, AudioClipList::kMp3Extension) && ok;
  for (std::string_view name : AudioClipList::wavNames)
    ok = WriteClip(folder, name, AudioClipList::kWavExtension) && ok;
  if (!ok) return 1;
  std::cout << "make_sounds: " << AudioClipList::kClipCount << " clips in " << folder.string() << "\n";
  return 0;
}
